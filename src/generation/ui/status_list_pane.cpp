/*
 * Shows a run's per-file status as a read-only table over a StatusListModel it owns, one whole row
 * selectable at a time, with a grid of legend pictures and texts beneath it. addFile, setCurrent,
 * showEntries and clear pass straight to the model, and addFile also selects and scrolls to the
 * row it added. A double click takes the row's path from the model and opens it in the
 * installation's text editor, but only for a path that passes the checks in lstStatusDblClick.
 */
#include "generation/ui/status_list_pane.h"

#include "generation/ui/compact_rows.h"
#include "generation/ui/named_widget.h"
#include "generation/ui/status_list_model.h"
#include "shell/ui/text_editor.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Rows the list always shows, whatever the split: enough to follow a run.
constexpr int kStatusRowsShown = 10;

} // namespace

StatusListPane::StatusListPane(const Installation &installation, QWidget *parent)
    : QWidget(parent), m_installation(installation), m_model(new StatusListModel(this))
{
    setObjectName(QStringLiteral("pnlStatus"));
    lstStatus = named(new QTableView(this), "lstStatus");
    lstStatus->setModel(m_model);
    lstStatus->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstStatus->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstStatus->setSelectionMode(QAbstractItemView::SingleSelection);
    lstStatus->verticalHeader()->hide();
    lstStatus->setShowGrid(false);
    lstStatus->setWordWrap(false);
    // Each column's width comes from the model, and the last section then stretches over whatever
    // width is left.
    for (int column = 0; column < StatusListModel::ColumnCount; ++column)
        lstStatus->setColumnWidth(column, StatusListModel::columnWidth(column));
    lstStatus->horizontalHeader()->setStretchLastSection(true);
    compactRows(lstStatus, kStatusRowsShown);

    // The five entries on one line, under the list.
    auto *legend = new QGridLayout;
    legend->setHorizontalSpacing(4);
    constexpr int kPerLine = 5;
    const QList<StatusListModel::LegendEntry> entries = StatusListModel::legend();
    for (int i = 0; i < entries.size(); ++i) {
        auto *picture = new QLabel(this);
        picture->setPixmap(entries[i].picture.pixmap(16, 16));
        // Each entry takes two cells, picture then text: entry i goes to row i / 5, columns 2*(i %
        // 5) and 2*(i % 5)+1, so the seventh entry (i = 6) lands in row 1, columns 2 and 3.
        legend->addWidget(picture, i / kPerLine, 2 * (i % kPerLine));
        legend->addWidget(new QLabel(entries[i].text, this), i / kPerLine, 2 * (i % kPerLine) + 1);
    }
    // Column 9 is the last text column; stretching it keeps the pairs packed to the left instead
    // of spread across the width.
    legend->setColumnStretch(2 * kPerLine - 1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(lstStatus, 1);
    layout->addLayout(legend);

    connect(lstStatus, &QTableView::doubleClicked, this, &StatusListPane::lstStatusDblClick);
}

void StatusListPane::addFile(const QString &fileName)
{
    m_model->addFile(fileName);
    // The row just added is taken to be the last one, rowCount() - 1.
    const QModelIndex row = m_model->index(m_model->rowCount() - 1, 0);
    lstStatus->setCurrentIndex(row);
    lstStatus->scrollTo(row);
}

void StatusListPane::setCurrent(const StatusEntry &entry)
{
    m_model->setCurrent(entry);
}

void StatusListPane::showEntries(const QList<StatusEntry> &entries)
{
    m_model->clear();
    // For each entry the file is added and then given its state, the same order a live run uses
    // through addFile and setCurrent; unlike addFile, no row is selected or scrolled to.
    for (const StatusEntry &entry : entries) {
        m_model->addFile(entry.fileName);
        m_model->setCurrent(entry);
    }
}

void StatusListPane::clear()
{
    m_model->clear();
}

void StatusListPane::lstStatusDblClick(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // The view sits on the model with no proxy, so the index's row is the row in rows().
    const QString path = m_model->rows().at(index.row()).path;
    // A quote would end the file's argument early.
    if (path.trimmed().isEmpty() || path.contains(QLatin1Char('"')) || !QFileInfo::exists(path))
        return;
    // Only a non-blank path with no quote, naming a file that exists, reaches the editor.
    text_editor::openFile(m_installation, path, this);
}
