/*
 * Presents a loaded court table through m_rows, a list of table row numbers in display order.
 * Filtering and sorting reorder that list and never the table. setTable and setFilter rebuild the
 * list and then sort it by the field given to setTable, so a filtered view keeps that order.
 * setHeadingRule emits no signal; it takes effect as rows are next painted.
 */
#include "relationships/ui/court_table_model.h"

#include "relationships/ui/grid_colors.h"

#include <QBrush>

#include <algorithm>
#include <numeric>

CourtTableModel::CourtTableModel(QList<GridColumn> columns, QObject *parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns))
{
}

void CourtTableModel::setTable(CourtTable table, const QString &sortField)
{
    beginResetModel();
    m_table = std::move(table);
    m_sortField = sortField;
    m_rows.resize(m_table->rowCount());
    // Identity mapping: with three table rows m_rows becomes {0, 1, 2}.
    std::iota(m_rows.begin(), m_rows.end(), 0);
    sortRows();
    endResetModel();
}

void CourtTableModel::setFilter(const QString &expression)
{
    beginResetModel();
    // Blank text, such as spaces alone, also counts as no filter.
    if (expression.trimmed().isEmpty()) {
        m_rows.resize(m_table->rowCount());
        std::iota(m_rows.begin(), m_rows.end(), 0);
    } else {
        m_rows = m_table->filteredRows(expression);
    }
    sortRows();
    endResetModel();
}

void CourtTableModel::sortRows()
{
    if (m_sortField.isEmpty())
        return;
    // Values compare as text, so "10" sorts before "9"; the stable sort keeps table order among
    // equal values.
    std::stable_sort(m_rows.begin(), m_rows.end(), [this](int a, int b) {
        return m_table->value(a, m_sortField) < m_table->value(b, m_sortField);
    });
}

void CourtTableModel::setHeadingRule(const QString &field, const QString &value)
{
    m_headingField = field;
    m_headingValue = value;
}

QString CourtTableModel::value(int row, const QString &field) const
{
    return m_table->value(m_rows.at(row), field);
}

bool CourtTableModel::isHeading(int row) const
{
    // An empty heading field turns the rule off.
    return !m_headingField.isEmpty() && value(row, m_headingField) == m_headingValue;
}

int CourtTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int CourtTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant CourtTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return value(index.row(), m_columns.at(index.column()).field);
    case Qt::BackgroundRole:
        // Stripes follow the displayed row, so they stay alternating after a filter.
        return QBrush(isHeading(index.row()) ? GridColors::kHeading : GridColors::row(index.row()));
    case Qt::ForegroundRole:
        return QBrush(isHeading(index.row()) ? Qt::white : Qt::black);
    case GridColors::kHeadingRole:
        return isHeading(index.row());
    default:
        return {};
    }
}

QVariant CourtTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The bounds check keeps an unknown section from reaching m_columns.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_columns.size())
        return m_columns[section].title;
    return QAbstractTableModel::headerData(section, orientation, role);
}
