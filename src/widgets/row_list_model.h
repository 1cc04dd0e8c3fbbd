#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

// A read-only table over a list of rows that the model holds: one row per
// item, the columns named by their titles. Subclasses give the cells.
template<typename Row>
class RowListModel : public QAbstractTableModel
{
public:
    explicit RowListModel(QStringList titles, QObject *parent = nullptr)
        : QAbstractTableModel(parent), m_titles(std::move(titles))
    {
    }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_titles.size());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QAbstractTableModel::headerData(section, orientation, role);
        return m_titles.value(section);
    }

    const QList<Row> &rows() const { return m_rows; }

    void append(const QList<Row> &rows)
    {
        if (rows.isEmpty())
            return;
        beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + rows.size() - 1));
        m_rows.append(rows);
        endInsertRows();
    }

    void replace(int row, const Row &value)
    {
        m_rows[row] = value;
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    }

    void clear()
    {
        beginResetModel();
        m_rows.clear();
        endResetModel();
    }

protected:
    // The row of a valid index, null past the end.
    const Row *rowAt(const QModelIndex &index) const
    {
        return index.isValid() && index.row() < m_rows.size() ? &m_rows.at(index.row()) : nullptr;
    }

private:
    QStringList m_titles;
    QList<Row> m_rows;
};
