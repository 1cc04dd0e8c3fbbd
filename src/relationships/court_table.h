#pragma once

#include "relationships/data_packet.h"

#include <QBitArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A TCE-RJ parameter table (FONTE_RECURSO_RJ.XML, ESP_DESPESA_RJ.XML, ...)
// loaded whole. Every value is handled as text; comparisons are exact and
// case-sensitive on the whole value.
class CourtTable
{
public:
    static CourtTable load(const QString &path);
    explicit CourtTable(const DataPacket &packet);

    int rowCount() const { return m_rowCount; }
    QStringList fieldNames() const { return m_fieldNames; }

    // Empty for a null value. An unknown field throws SigfisError.
    QString value(int row, const QString &field) const;
    bool isNull(int row, const QString &field) const;

    // First row whose `keyField` equals `value` exactly, -1 when none; the
    // hash index of a key field is built on its first use.
    int find(const QString &keyField, const QString &value) const;

    // Rows, in table order, that a client-dataset filter expression accepts:
    //   FIELD = 'text'        equality; a final "*" means "begins with"
    //   FIELD LIKE '%text%'   "%" matches any run of characters
    //   UPPER(FIELD)          the value in upper case
    //   FIELD IS NULL
    //   AND, OR, parentheses  (AND binds tighter)
    // Keywords in any case; a quote inside a text is written twice. A null
    // value satisfies only IS NULL. An expression that does not parse throws
    // SigfisError.
    QList<int> filteredRows(const QString &expression) const;

    // TIPO of the row whose CODIGO equals `codigo`, for the nearest-code search.
    std::optional<QString> tipoOfCodigo(const QString &codigo) const;

private:
    // Field names are matched regardless of case, as the dataset does.
    int columnOrMissing(const QString &field) const; // -1 when missing
    int column(const QString &field) const;           // throws when missing
    qsizetype cell(int row, int column) const;

    QStringList m_fieldNames;
    int m_rowCount = 0;
    QStringList m_cells; // row-major
    QBitArray m_null;    // parallel to m_cells
    mutable QHash<int, QHash<QString, int>> m_indexes; // column -> value -> first row
};
