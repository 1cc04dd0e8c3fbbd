#pragma once

#include <QHash>
#include <QList>
#include <QPoint>
#include <QString>

#include <optional>

// The first worksheet of an XLSX file read back as a spreadsheet program
// reads it: each cell's text or number and its number format.
class XlsxSheet
{
public:
    struct Cell
    {
        QString text;        // of a text cell
        bool number = false; // numbers and dates
        double value = 0;
        QString format;      // the number format's code, empty for "General"
    };

    // An empty sheet when the file cannot be read.
    explicit XlsxSheet(const QString &path);

    int rowCount() const { return m_rowCount; }
    // Rows and columns from 0; null where there is no cell.
    const Cell *cell(int row, int column) const;
    // The first cell, row by row from `fromRow`, whose text is `text`.
    std::optional<QPoint> find(const QString &text, int fromRow = 0) const; // x: column, y: row

private:
    static qint64 key(int row, int column) { return qint64(row) << 32 | column; }

    QHash<qint64, Cell> m_cells;
    int m_rowCount = 0;
    int m_columnCount = 0;
};
