/*
 * Presents a RelationshipEditBuffer as a Qt table whose columns are the fields listed in the
 * GridColumn list, in that order. Each grid column is resolved to a buffer column by field name on
 * every access. Values are read from and written to the buffer, so the buffer keeps the edits and
 * the model only signals. The model learns of changes made directly to the buffer only through
 * refresh and valuesChanged, which the owner must call. sizeGridColumns turns the character widths
 * into pixel widths.
 */
#include "relationships/ui/relationship_table_model.h"

#include "relationships/ui/grid_colors.h"

#include <QBrush>
#include <QFont>
#include <QHeaderView>
#include <QTableView>

RelationshipTableModel::RelationshipTableModel(RelationshipEditBuffer &buffer, QList<GridColumn> columns,
                                               QObject *parent)
    : QAbstractTableModel(parent), m_buffer(buffer), m_columns(std::move(columns))
{
}

int RelationshipTableModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent has no children.
    return parent.isValid() ? 0 : m_buffer.rowCount();
}

int RelationshipTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

int RelationshipTableModel::bufferColumn(int gridColumn) const
{
    // Resolving by field name each time means the grid's column order need not match the buffer's.
    return m_buffer.column(m_columns.at(gridColumn).field);
}

int RelationshipTableModel::gridColumn(const QString &field) const
{
    // Linear search over the shown columns; a field not shown gives -1.
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].field == field)
            return i;
    return -1;
}

bool RelationshipTableModel::isMarked(int row, int column) const
{
    // Only the buffer's court-check column can be marked, and only when the row's state is
    // anything other than Related.
    return column == m_buffer.courtCheckColumn() && m_buffer.courtCodeState(row) != CourtCodeState::Related;
}

void RelationshipTableModel::setSelectedColours(const QColor &cell, const QColor &missingCode)
{
    m_selectedCell = cell;
    m_selectedMissingCode = missingCode;
}

QVariant RelationshipTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int column = bufferColumn(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        const QVariant value = m_buffer.value(index.row(), column);
        // A null buffer value is shown and edited as an empty string, so an editor opens with
        // empty text.
        return value.isNull() ? QVariant(QString()) : value;
    }
    case Qt::BackgroundRole:
        if (isMarked(index.row(), column))
            return QBrush(GridColors::kMissingCode);
        return QBrush(GridColors::row(index.row()));
    // A selected marked cell takes the missing-code colour when one was set; any other selected
    // cell takes m_selectedCell. An invalid colour returns an empty variant, so the grid's own
    // highlight applies.
    case GridColors::kSelectedBackgroundRole:
        if (isMarked(index.row(), column) && m_selectedMissingCode.isValid())
            return m_selectedMissingCode;
        return m_selectedCell.isValid() ? QVariant(m_selectedCell) : QVariant();
    case Qt::ForegroundRole:
        return QBrush(Qt::black);
    case Qt::ToolTipRole:
        return m_buffer.failure(index.row()).isEmpty() ? QVariant() : QVariant(m_buffer.failure(index.row()));
    default:
        return {};
    }
}

bool RelationshipTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    // The buffer decides whether the value fits its column. On refusal the column title and the
    // typed text are emitted for the window to report, and the edit is dropped.
    if (!m_buffer.setValue(index.row(), bufferColumn(index.column()), value)) {
        emit valueRefused(m_columns.at(index.column()).title, value.toString());
        return false;
    }
    // The whole row is reported changed, not just the edited cell, so every cell of the row
    // repaints.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    return true;
}

Qt::ItemFlags RelationshipTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Editability comes from the buffer per field, not from GridColumn.
    if (m_buffer.isEditable(bufferColumn(index.column())))
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant RelationshipTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and out-of-range sections fall back to the default.
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    const GridColumn &column = m_columns[section];
    switch (role) {
    case Qt::DisplayRole:
        return column.title;
    case Qt::FontRole: {
        if (!column.boldTitle)
            return {};
        QFont font;
        font.setBold(true);
        font.setUnderline(true);
        return font;
    }
    case Qt::ForegroundRole:
        return column.boldTitle ? QVariant(QBrush(Qt::white)) : QVariant();
    case Qt::BackgroundRole:
        return column.boldTitle ? QVariant(QBrush(GridColors::kHeading)) : QVariant();
    default:
        return QAbstractTableModel::headerData(section, orientation, role);
    }
}

void RelationshipTableModel::refresh()
{
    // An empty reset pair tells views that the rows and their count may have changed entirely,
    // since the buffer was reloaded outside the model.
    beginResetModel();
    endResetModel();
}

void RelationshipTableModel::valuesChanged()
{
    // The rows are the same and only the values changed; with no rows there is no valid range to
    // report.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void sizeGridColumns(QTableView *grid, const QList<GridColumn> &columns)
{
    // Stretching the last section is turned off, so only the zero-width columns share the free
    // space.
    grid->horizontalHeader()->setStretchLastSection(false);
    // Widths count advances of '0' plus 16 pixels: width 8 with a 7-pixel digit gives 8 × 7 + 16 =
    // 72 pixels.
    const int digit = grid->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    for (int i = 0; i < columns.size(); ++i) {
        if (columns[i].width > 0)
            grid->setColumnWidth(i, digit * columns[i].width + 16);
        else
            grid->horizontalHeader()->setSectionResizeMode(i, QHeaderView::Stretch);
    }
}
