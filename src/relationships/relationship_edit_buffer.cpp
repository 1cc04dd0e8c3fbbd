/*
 * Holds the rows of one query in memory as read values plus per-column edits, and writes the edits
 * back as UPDATE statements. load runs the query and records the field names, types and key
 * columns; setValue converts each edit and stores it. pendingChanges turns each edited row into
 * one UPDATE found by its key and, under KeyAndReadValues, guarded by the values read. save
 * applies these updates in a WriteTransaction. On success the edits become the read values; on
 * failure the transaction is rolled back, each failed row keeps its edits and a message, and the
 * rows are reread.
 */
#include "relationships/relationship_edit_buffer.h"

#include "common/sigfis_error.h"
#include "shell/read_failure.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

namespace {

// Null equals only null; otherwise the string forms are compared, so an integer 7 read from the
// database equals an edit of "7".
bool sameValue(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a.toString() == b.toString();
}

QString shown(const QVariant &value)
{
    return value.isNull() ? QStringLiteral("(vazio)") : value.toString();
}

} // namespace

RelationshipEditBuffer::RelationshipEditBuffer(QString table, QStringList keyFields, QStringList editableFields,
                                               UpdateCondition condition)
    : m_table(std::move(table)), m_keyFields(std::move(keyFields)), m_editableFields(std::move(editableFields)),
      m_condition(condition)
{
}

// m_rows, m_sql and m_sqlValues are replaced only after readRows returns, so a read that throws
// leaves the previous rows in place; the query and its values are kept for rereadAfterFailure.
void RelationshipEditBuffer::load(QSqlDatabase database, const QString &sql, const QVariantList &values)
{
    m_database = std::move(database);
    QList<Row> rows = readRows(sql, values);
    m_sql = sql;
    m_sqlValues = values;
    m_rows = std::move(rows);
}

QList<RelationshipEditBuffer::Row> RelationshipEditBuffer::readRows(const QString &sql, const QVariantList &values)
{
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw SigfisError(QStringLiteral("Erro ao ler os dados:\n") + query.lastError().text());
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw SigfisError(QStringLiteral("Erro ao ler os dados:\n") + query.lastError().text());

    const QSqlRecord record = query.record();
    QStringList fields;
    QList<QMetaType> types;
    for (int i = 0; i < record.count(); ++i) {
        // Names are uppercased, so key, editable and court-check fields must be given in upper
        // case to be found.
        fields.append(record.fieldName(i).toUpper());
        types.append(record.field(i).metaType());
    }
    QList<int> keyColumns;
    for (const QString &key : m_keyFields) {
        // Every key field must appear in the result, or no update could find its row.
        const int index = int(fields.indexOf(key));
        if (index < 0)
            throw SigfisError(QStringLiteral("A consulta não devolve a chave %1.").arg(key));
        keyColumns.append(index);
    }
    m_fields = fields;
    m_types = types;
    m_keyColumns = keyColumns;

    QList<Row> rows;
    while (query.next()) {
        Row row;
        for (int i = 0; i < record.count(); ++i)
            row.read.append(query.value(i));
        rows.append(row);
    }
    throwIfReadFailed(query, QStringLiteral("Erro ao ler os dados:"));
    return rows;
}

int RelationshipEditBuffer::column(const QString &field) const
{
    return int(m_fields.indexOf(field));
}

bool RelationshipEditBuffer::isEditable(int column) const
{
    return column >= 0 && column < m_fields.size() && m_editableFields.contains(m_fields[column]);
}

QVariant RelationshipEditBuffer::value(int row, int column) const
{
    const Row &r = m_rows.at(row);
    const auto edited = r.edited.constFind(column);
    return edited != r.edited.cend() ? *edited : r.read.at(column);
}

QVariant RelationshipEditBuffer::readValue(int row, int column) const
{
    return m_rows.at(row).read.at(column);
}

bool RelationshipEditBuffer::isEdited(int row, int column) const
{
    return m_rows.at(row).edited.contains(column);
}

// Returns false, changing nothing, for a column that is not editable, a row out of range, or text
// that will not convert to the column's type.
bool RelationshipEditBuffer::setValue(int row, int column, const QVariant &value)
{
    if (!isEditable(column) || row < 0 || row >= m_rows.size())
        return false;
    QVariant stored;
    const QString text = value.toString();
    // Null or empty input is stored as null, so clearing a cell writes NULL rather than an empty
    // string.
    if (!value.isNull() && !text.isEmpty()) {
        stored = value;
        const QMetaType type = m_types.at(column);
        // A typed column keeps the converted value; a text column, or one whose type was not
        // reported, keeps the input as a string.
        if (type.isValid() && type.id() != QMetaType::QString) {
            if (!stored.convert(type))
                return false;
        } else {
            stored = text;
        }
    }
    Row &r = m_rows[row];
    // Setting a value back to what was read drops the edit: in an integer column read as 7,
    // setValue("7") converts to 7, matches, and the row is no longer edited.
    if (sameValue(stored, r.read.at(column)))
        r.edited.remove(column);
    else
        r.edited.insert(column, stored);
    return true;
}

bool RelationshipEditBuffer::hasChanges() const
{
    return std::any_of(m_rows.cbegin(), m_rows.cend(), [](const Row &row) { return !row.edited.isEmpty(); });
}

// Read values are left as they are, so after a failed save and reread, reverting shows what is now
// in the database.
void RelationshipEditBuffer::revert()
{
    for (Row &row : m_rows) {
        row.edited.clear();
        row.failure.clear();
    }
}

QList<PendingChange> RelationshipEditBuffer::pendingChanges() const
{
    QList<PendingChange> changes;
    for (const Row &row : m_rows) {
        if (row.edited.isEmpty())
            continue;
        // Sorting makes the SQL text and its parameter order independent of the container's
        // iteration order.
        QList<int> columns = row.edited.keys();
        std::sort(columns.begin(), columns.end());
        PendingChange change;
        QStringList assignments;
        // With edits to A and C, key ID and KeyAndReadValues, the statement is UPDATE T SET A = ?,
        // C = ? WHERE ID = ? AND A IS NOT DISTINCT FROM ? AND C IS NOT DISTINCT FROM ?, bound to
        // new A, new C, then the read ID, A and C.
        for (const int column : columns) {
            assignments.append(m_fields[column] + QStringLiteral(" = ?"));
            change.values.append(row.edited.value(column));
        }
        QStringList conditions;
        for (const int column : m_keyColumns) {
            conditions.append(m_fields[column] + QStringLiteral(" = ?"));
            change.values.append(row.read.at(column));
        }
        // The guard makes the update match no row once another user has changed a value since it
        // was read; IS NOT DISTINCT FROM lets a null read value match a null column.
        if (m_condition == UpdateCondition::KeyAndReadValues) {
            for (const int column : columns) {
                conditions.append(m_fields[column] + QStringLiteral(" IS NOT DISTINCT FROM ?"));
                change.values.append(row.read.at(column));
            }
            change.noRowError = kChangedByAnotherUser;
        } else {
            change.noRowError = QStringLiteral("a linha não existe mais no banco de dados");
        }
        change.sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                         .arg(m_table, assignments.join(QStringLiteral(", ")), conditions.join(QStringLiteral(" AND ")));
        changes.append(change);
    }
    return changes;
}

// editedRows follows the same row order in which pendingChanges emits its changes, so a
// FailedChange index maps back to the buffer row.
bool RelationshipEditBuffer::save(WriteTransaction &transaction)
{
    QList<int> editedRows;
    for (int row = 0; row < m_rows.size(); ++row) {
        m_rows[row].failure.clear();
        if (!m_rows[row].edited.isEmpty())
            editedRows.append(row);
    }
    // On success each edit is folded into the read values, so the saved values become the guard
    // for the next save.
    if (transaction.apply(pendingChanges()) == 0) {
        for (const int row : editedRows) {
            Row &r = m_rows[row];
            for (auto edit = r.edited.cbegin(); edit != r.edited.cend(); ++edit)
                r.read[edit.key()] = edit.value();
            r.edited.clear();
        }
        return true;
    }
    // Rolled back before the reread, so the reread does not see this attempt's own writes.
    transaction.rollback();
    for (const FailedChange &failed : transaction.lastErrors())
        m_rows[editedRows.at(failed.index)].failure = failed.error;
    rereadAfterFailure();
    return false;
}

// The values now in the database become the values read, the edits stay:
// saving again writes them over the other user's change, knowingly.
void RelationshipEditBuffer::rereadAfterFailure()
{
    // Multi-column keys are joined with the 0x1f control character so that their parts stay apart.
    QHash<QString, QVariantList> current;
    for (const Row &row : readRows(m_sql, m_sqlValues)) {
        QStringList key;
        for (const int column : m_keyColumns)
            key.append(row.read.at(column).toString());
        current.insert(key.join(QChar(0x1f)), row.read);
    }
    // Only failed rows take the reread values, and their edits stay; a failed row whose key is no
    // longer found keeps its old read values.
    for (Row &row : m_rows) {
        if (row.failure.isEmpty())
            continue;
        QStringList key;
        for (const int column : m_keyColumns)
            key.append(row.read.at(column).toString());
        const auto found = current.constFind(key.join(QChar(0x1f)));
        if (found != current.cend())
            row.read = *found;
    }
}

QString RelationshipEditBuffer::failure(int row) const
{
    return m_rows.at(row).failure;
}

QList<int> RelationshipEditBuffer::failedRows() const
{
    QList<int> rows;
    for (int row = 0; row < m_rows.size(); ++row)
        if (!m_rows[row].failure.isEmpty())
            rows.append(row);
    return rows;
}

QString RelationshipEditBuffer::keyText(int row) const
{
    QStringList parts;
    for (const int column : m_keyColumns)
        parts.append(m_fields[column] + QLatin1Char(' ') + readValue(row, column).toString());
    return parts.join(QStringLiteral(", "));
}

// After the reread, "gravado" shows the value now in the database beside the user's edit; lines
// are joined with carriage returns.
QString RelationshipEditBuffer::failureReport() const
{
    QStringList lines;
    for (const int row : failedRows()) {
        QStringList values;
        for (auto edit = m_rows[row].edited.cbegin(); edit != m_rows[row].edited.cend(); ++edit)
            values.append(QStringLiteral("%1 gravado: %2, o seu: %3")
                              .arg(m_fields[edit.key()], shown(readValue(row, edit.key())), shown(edit.value())));
        lines.append(QStringLiteral("%1: %2 (%3)").arg(keyText(row), m_rows[row].failure,
                                                        values.join(QStringLiteral("; "))));
    }
    return lines.join(QLatin1Char('\r'));
}

// Only the pointer is kept, so the table must outlive the checks; with an empty normalize, the
// code is looked up as entered.
void RelationshipEditBuffer::setCourtCheck(const QString &field, const CourtTable *table, const QString &keyField,
                                           std::function<QString(const QString &)> normalize)
{
    m_check = {field, table, keyField, std::move(normalize)};
}

// Looks up the displayed value, edits included, so a code is checked as soon as it is typed; gives
// -1 with no check column, no table or no match.
int RelationshipEditBuffer::courtRow(int row) const
{
    if (courtCheckColumn() < 0 || !m_check.table)
        return -1;
    const QString code = value(row, courtCheckColumn()).toString();
    return m_check.table->find(m_check.keyField, m_check.normalize ? m_check.normalize(code) : code);
}

// With a check column but no table, only a blank or whitespace-only value is flagged, as Missing;
// every other value counts as Related.
CourtCodeState RelationshipEditBuffer::courtCodeState(int row) const
{
    if (courtCheckColumn() < 0)
        return CourtCodeState::Related;
    if (value(row, courtCheckColumn()).toString().trimmed().isEmpty())
        return CourtCodeState::Missing;
    if (m_check.table && courtRow(row) < 0)
        return CourtCodeState::Unknown;
    return CourtCodeState::Related;
}
