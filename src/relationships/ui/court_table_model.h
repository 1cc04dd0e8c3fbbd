#pragma once

#include "relationships/court_table.h"
#include "relationships/ui/relationship_table_model.h"

#include <QAbstractTableModel>
#include <QList>

#include <optional>

// A court table as a read-only list: all its rows or the rows a filter
// kept, in table order or in the order of a key.
class CourtTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit CourtTableModel(QList<GridColumn> columns, QObject *parent = nullptr);

    // Shows every row of the table; `sortField` orders them by that field.
    void setTable(CourtTable table, const QString &sortField = {});
    // Shows the rows the filter expression keeps (an empty one keeps all).
    void setFilter(const QString &expression);
    // Rows whose `field` equals `value` are painted as headings.
    void setHeadingRule(const QString &field, const QString &value);

    const CourtTable &table() const { return *m_table; }
    QString value(int row, const QString &field) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    bool isHeading(int row) const;
    void sortRows();

    QList<GridColumn> m_columns;
    std::optional<CourtTable> m_table;
    QString m_sortField;
    QList<int> m_rows;
    QString m_headingField;
    QString m_headingValue;
};
