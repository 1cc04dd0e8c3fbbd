/*
 * Specialises a QTableView for the relationship windows: whole-row single selection, and editing
 * started by double click, the edit key or any typed key. The selection uses GridColors' colour
 * with black text, and a HeadingItemDelegate draws every cell. F2 is taken from the default
 * editing and reported as f2Pressed, and each key release is reported after the view has handled
 * it.
 */
#include "relationships/ui/relationship_grid.h"

#include <QTimer>

#include "relationships/ui/grid_colors.h"
#include "relationships/ui/heading_item_delegate.h"

#include <QHeaderView>
#include <QKeyEvent>

RelationshipGrid::RelationshipGrid(QWidget *parent) : QTableView(parent)
{
    setObjectName(QStringLiteral("DBGrid1"));
    // The whole current row stands out, whatever the colour of its code cell.
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);

    QPalette palette = this->palette();
    // Setting both the Active and Inactive groups keeps the selection colour the same when the
    // window loses focus.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, GridColors::kSelected);
        palette.setColor(group, QPalette::HighlightedText, Qt::black);
    }
    setPalette(palette);
    setItemDelegate(new HeadingItemDelegate(this));
}

void RelationshipGrid::commitOpenEditor()
{
    // Only in EditingState is there an editor to commit, and it is looked up at the current index.
    if (state() != QAbstractItemView::EditingState)
        return;
    if (QWidget *editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void RelationshipGrid::keyPressEvent(QKeyEvent *event)
{
    // F2 is the view's usual edit key; catching it first means F2 never opens an editor by itself,
    // and the owner decides what it does.
    if (event->key() == Qt::Key_F2) {
        emit f2Pressed();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void RelationshipGrid::keyReleaseEvent(QKeyEvent *event)
{
    QTableView::keyReleaseEvent(event);
    emit keyReleased();
}

void RelationshipGrid::showCentred(const QModelIndex &index)
{
    setCurrentIndex(index);
    // Scrolling is deferred to the event loop, so it runs once pending layout has given the
    // viewport its size.
    QTimer::singleShot(0, this, [this, index] { scrollTo(index, QAbstractItemView::PositionAtCenter); });
}
