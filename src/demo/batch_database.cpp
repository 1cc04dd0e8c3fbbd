/*
 * TableWriter buffers the rows of one table. A full buffer is written as one prepared EXECUTE
 * BLOCK of m_blockRows INSERTs; a partial one is written row by row through a single prepared
 * INSERT. BatchDatabase keeps one writer per table name and one open transaction. Each flush
 * reports its rows, and once the transaction holds rowsPerTransaction rows it commits, opens the
 * next one and raises a generation number that makes every writer prepare again. finish flushes
 * what remains and commits; without finish the destructor rolls back.
 */
#include "demo/batch_database.h"

#include "common/sigfis_error.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>

namespace {

// Firebird's limits for one statement: 255 table contexts and a message of
// 64 KB; text parameters travel in UTF-8, up to four bytes a character.
constexpr int kMaxBlockRows = 100;
// This is a byte budget kept below the message limit.
constexpr int kMessageBytes = 60000;

// The user's message comes first, with the driver's error text on the next line.
SigfisError failure(const QString &what, const QSqlError &error)
{
    return SigfisError(QStringLiteral("%1\n%2").arg(what, error.text()));
}

} // namespace

TableWriter::TableWriter(BatchDatabase &database, QString table, QStringList columns)
    : m_database(database), m_table(std::move(table)), m_columns(std::move(columns))
{
    // The column types and lengths are read from the table itself, and a column it lacks throws.
    const QSqlRecord record = m_database.database().record(m_table);
    int rowBytes = 0;
    for (const QString &column : m_columns) {
        const QSqlField field = record.field(column);
        if (!field.isValid())
            throw SigfisError(QStringLiteral("Coluna %1.%2 inexistente.").arg(m_table, column));
        // Each column is estimated at 8 bytes, plus four bytes per declared character (at least
        // one) for text or 8 otherwise. A VARCHAR(50) and an INTEGER give 208 + 16 = 224 bytes,
        // and 60000 / 224 = 267 is bounded to 100 rows.
        rowBytes += 8 + (field.metaType().id() == QMetaType::QString ? 4 * qMax(field.length(), 1) : 8);
    }
    // At least one row per block, even when one row exceeds the budget, and at most kMaxBlockRows.
    m_blockRows = qBound(1, kMessageBytes / qMax(rowBytes, 1), kMaxBlockRows);
}

void TableWriter::prepare()
{
    // Nothing is prepared again while the statements belong to the current transaction.
    if (m_preparedGeneration == m_database.generation())
        return;
    // A prepared statement keeps the transaction it first ran in, so every
    // new transaction needs the statements prepared again.
    QStringList params;
    QString inserts;
    QStringList placeholders;
    for (int row = 0; row < m_blockRows; ++row) {
        QStringList names;
        for (int column = 0; column < m_columns.size(); ++column) {
            // Parameters are named P<row>_<column>, each typed after its own column.
            const QString name = QStringLiteral("P%1_%2").arg(row).arg(column);
            params << QStringLiteral("%1 TYPE OF COLUMN %2.%3 = ?").arg(name, m_table, m_columns.at(column));
            names << QLatin1Char(':') + name;
        }
        // The block holds one INSERT per buffered row.
        inserts += QStringLiteral("INSERT INTO %1 (%2) VALUES (%3);\n")
                       .arg(m_table, m_columns.join(QLatin1Char(',')), names.join(QLatin1Char(',')));
    }
    // The single-row INSERT takes one positional placeholder per column.
    for (int column = 0; column < m_columns.size(); ++column)
        placeholders << QStringLiteral("?");

    m_block = std::make_unique<QSqlQuery>(m_database.database());
    // A failure to prepare throws with the driver's message.
    if (!m_block->prepare(QStringLiteral("EXECUTE BLOCK (%1) AS BEGIN\n%2END").arg(params.join(QStringLiteral(", ")), inserts)))
        throw failure(QStringLiteral("Erro ao preparar a gravação de %1.").arg(m_table), m_block->lastError());
    m_single = std::make_unique<QSqlQuery>(m_database.database());
    if (!m_single->prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(m_table, m_columns.join(QLatin1Char(',')), placeholders.join(QLatin1Char(',')))))
        throw failure(QStringLiteral("Erro ao preparar a gravação de %1.").arg(m_table), m_single->lastError());
    // The generation is recorded only after both statements are prepared, so a throw leaves the
    // writer to prepare again on the next flush.
    m_preparedGeneration = m_database.generation();
}

void TableWriter::insert(const QVariantList &values)
{
    // Each row must have exactly one value per column.
    if (values.size() != m_columns.size())
        throw SigfisError(QStringLiteral("%1: %2 valores para %3 colunas.").arg(m_table).arg(values.size()).arg(m_columns.size()));
    m_pending.append(values);
    // The buffer is flushed as soon as it reaches a block, so it never holds more than m_blockRows
    // rows.
    if (m_pending.size() >= m_blockRows)
        flush();
}

void TableWriter::execute(QSqlQuery &query, qsizetype first, int rows)
{
    for (int row = 0; row < rows; ++row) {
        const QVariantList &values = m_pending.at(first + row);
        // Binding is by position: row r, column c is parameter r × columns + c, in the order
        // prepare declared them. With 3 columns, row 2, column 1 is parameter 7.
        for (int column = 0; column < values.size(); ++column)
            query.bindValue(row * int(m_columns.size()) + column, values.at(column));
    }
    if (!query.exec())
        throw failure(QStringLiteral("Erro ao gravar %1.").arg(m_table), query.lastError());
}

void TableWriter::flush()
{
    if (m_pending.isEmpty())
        return;
    prepare();
    // Only a full buffer uses the block; a shorter remainder, such as the one flushed by finish,
    // goes one row at a time.
    if (m_pending.size() == m_blockRows) {
        execute(*m_block, 0, m_blockRows);
    } else {
        for (qsizetype row = 0; row < m_pending.size(); ++row)
            execute(*m_single, row, 1);
    }
    // Rows are counted only after every statement succeeded; a throw leaves them pending.
    const int written = int(m_pending.size());
    m_rowCount += written;
    m_pending.clear();
    // This is reported last, because it may commit and raise the generation.
    m_database.rowsWritten(written);
}

BatchDatabase::BatchDatabase(QSqlDatabase database, int rowsPerTransaction)
    : m_database(std::move(database)), m_rowsPerTransaction(rowsPerTransaction)
{
    // The first transaction opens here, so writers always run inside one.
    if (!m_database.transaction())
        throw failure(QStringLiteral("Erro ao iniciar a transação."), m_database.lastError());
}

BatchDatabase::~BatchDatabase()
{
    // The writers and their queries are freed before the transaction is rolled back.
    m_writers.clear();
    if (!m_finished)
        m_database.rollback();
}

TableWriter &BatchDatabase::table(const QString &name, const QStringList &columns)
{
    auto found = m_writers.find(name);
    // The first request creates the writer and remembers its columns for later comparison.
    if (found == m_writers.end())
        found = m_writers.emplace(name, std::make_pair(columns, std::make_unique<TableWriter>(*this, name, columns))).first;
    else if (found->second.first != columns)
        throw SigfisError(QStringLiteral("%1 gravada com colunas diferentes.").arg(name));
    return *found->second.second;
}

void BatchDatabase::rowsWritten(int rows)
{
    m_rowsInTransaction += rows;
    // This is checked after each flush, so commits fall on block boundaries. With 100-row blocks
    // and 50000 rows, it commits after the 500th block.
    if (m_rowsInTransaction < m_rowsPerTransaction)
        return;
    if (!m_database.commit())
        throw failure(QStringLiteral("Erro ao confirmar a transação."), m_database.lastError());
    if (!m_database.transaction())
        throw failure(QStringLiteral("Erro ao iniciar a transação."), m_database.lastError());
    m_rowsInTransaction = 0;
    // The new generation tells each writer its statements belong to the old transaction.
    ++m_generation;
}

void BatchDatabase::finish()
{
    // A flush here may itself commit partway through.
    for (auto &entry : m_writers)
        entry.second.second->flush();
    if (!m_database.commit())
        throw failure(QStringLiteral("Erro ao confirmar a transação."), m_database.lastError());
    // This is set only after the commit succeeds, so a failing finish still rolls back in the
    // destructor.
    m_finished = true;
}

std::map<QString, qint64> BatchDatabase::rowCounts() const
{
    std::map<QString, qint64> counts;
    // std::map keeps the counts in table-name order.
    for (const auto &entry : m_writers)
        counts[entry.first] = entry.second.second->rowCount();
    return counts;
}
