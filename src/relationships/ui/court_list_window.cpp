/*
 * Builds the common frame of the court list dialogs: a title label, a top area, a grid over a
 * CourtTableModel, a button row and a status bar with the row count. Subclasses fill the top and
 * button areas, load or filter the table through the protected helpers, and answer chooseRow. Both
 * helpers put the grid on its first row, so currentValue has a row to read.
 */
#include "relationships/ui/court_list_window.h"

#include "widgets/lookup_grid.h"
#include "relationships/ui/heading_item_delegate.h"
#include "widgets/screen_fit.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

CourtListWindow::CourtListWindow(QList<GridColumn> columns, QWidget *parent)
    : QDialog(parent), m_model(new CourtTableModel(columns, this)), m_grid(new QTableView(this)),
      m_lblTitulo(new QLabel(this)), m_topArea(new QVBoxLayout), m_buttonArea(new QHBoxLayout),
      m_statusBar(new QStatusBar(this))
{
    fitToScreen(this);
    resize(760, 560);
    m_lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    m_lblTitulo->setStyleSheet(QStringLiteral("QLabel { background: #1f3f73; color: white; font-weight: bold; "
                                              "font-size: 13pt; padding: 8px; }"));

    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setModel(m_model);
    styleLookupGrid(m_grid);
    m_grid->setItemDelegate(new HeadingItemDelegate(m_grid));
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    sizeGridColumns(m_grid, columns);
    // activated fires on Enter or a click or double click, depending on the platform's style.
    connect(m_grid, &QTableView::activated, this, [this] { chooseRow(); });

    m_statusBar->setSizeGripEnabled(false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_lblTitulo);
    layout->addLayout(m_topArea);
    layout->addWidget(m_grid, 1);
    layout->addLayout(m_buttonArea);
    layout->addWidget(m_statusBar);
    // The stretch comes first, so buttons a subclass adds later sit at the right end.
    m_buttonArea->addStretch(1);
}

void CourtListWindow::setTitleLine(const QString &title)
{
    m_lblTitulo->setText(title);
}

QString CourtListWindow::currentValue(const QString &field) const
{
    const QModelIndex index = m_grid->currentIndex();
    return index.isValid() ? m_model->value(index.row(), field) : QString();
}

void CourtListWindow::showCount()
{
    m_statusBar->showMessage(QString::number(m_model->rowCount()) + QStringLiteral(" Registro Encontrados"));
}

void CourtListWindow::loadTable(const QString &path, const QString &sortField)
{
    m_model->setTable(CourtTable::load(path), sortField);
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, 0));
    showCount();
}

void CourtListWindow::applyFilter(const QString &expression)
{
    m_model->setFilter(expression);
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, 0));
    showCount();
}

QString CourtListWindow::quoted(const QString &text)
{
    QString literal = text;
    // Doubles each single quote: D'água becomes D''água.
    return literal.replace(QLatin1Char('\''), QStringLiteral("''"));
}
