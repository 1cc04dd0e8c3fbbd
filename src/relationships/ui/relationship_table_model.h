#pragma once

#include "relationships/relationship_edit_buffer.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QString>

// A column of a relationship grid: the buffer's field and its title.
struct GridColumn
{
    QString field;
    QString title;
    int width = 0; // characters; 0 leaves the grid's choice
    bool boldTitle = false; // the title bold, underlined and white, on the heading colour
    // An editable column: the characters its editor takes, the size of the
    // database column, and whether only digits (an integer column).
    int maxLength = 0;
    bool digitsOnly = false;
};

class QTableView;

// Gives each column its width in characters; columns of width 0 share the
// rest of the grid.
void sizeGridColumns(QTableView *grid, const QList<GridColumn> &columns);

// A relationship grid over its edit buffer: the buffer's editable fields
// are editable cells, every edit stays in the buffer until it is saved, and
// a missing or unknown court code is painted.
class RelationshipTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    RelationshipTableModel(RelationshipEditBuffer &buffer, QList<GridColumn> columns, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const QList<GridColumn> &columns() const { return m_columns; }
    int gridColumn(const QString &field) const; // -1 when not shown
    RelationshipEditBuffer &buffer() { return m_buffer; }

    // The buffer's rows were read again.
    void refresh();
    // The buffer's values changed (saved, reread after a failure).
    void valuesChanged();

    // The colours of a selected cell, and of a selected missing or unknown
    // court code; an invalid colour leaves the grid's own.
    void setSelectedColours(const QColor &cell, const QColor &missingCode);

signals:
    // Typed text that the column's type does not take.
    void valueRefused(const QString &title, const QString &text);

private:
    int bufferColumn(int gridColumn) const;
    // The court code of the row is missing or unknown: its cell is marked.
    bool isMarked(int row, int column) const;

    RelationshipEditBuffer &m_buffer;
    QList<GridColumn> m_columns;
    QColor m_selectedCell;
    QColor m_selectedMissingCode;
};
