#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <map>
#include <memory>

class BatchDatabase;

// Inserts the rows of one table with bound values, many rows per statement:
// an EXECUTE BLOCK of as many INSERTs as the block's message allows, so the
// per-statement cost of the client is paid once for the whole block.
class TableWriter
{
public:
    TableWriter(BatchDatabase &database, QString table, QStringList columns);

    void insert(const QVariantList &values);
    void flush();
    qint64 rowCount() const { return m_rowCount; }

private:
    void prepare();
    void execute(QSqlQuery &query, qsizetype first, int rows);

    BatchDatabase &m_database;
    QString m_table;
    QStringList m_columns;
    int m_blockRows = 1;
    int m_preparedGeneration = -1;
    std::unique_ptr<QSqlQuery> m_block;
    std::unique_ptr<QSqlQuery> m_single;
    QList<QVariantList> m_pending;
    qint64 m_rowCount = 0;
};

// One connection filled inside transactions of a bounded number of rows; the
// writers are kept per table so that every generator appends to the same one.
class BatchDatabase
{
public:
    // Commits every `rowsPerTransaction` rows, at the end of a block.
    explicit BatchDatabase(QSqlDatabase database, int rowsPerTransaction = 50000);
    ~BatchDatabase();
    BatchDatabase(const BatchDatabase &) = delete;
    BatchDatabase &operator=(const BatchDatabase &) = delete;

    QSqlDatabase database() const { return m_database; }

    // The writer of the table; asking again with other columns is a fault.
    TableWriter &table(const QString &name, const QStringList &columns);

    // Flushes every writer and commits.
    void finish();

    // Rows per table, in table-name order.
    std::map<QString, qint64> rowCounts() const;

private:
    friend class TableWriter;
    void rowsWritten(int rows);
    int generation() const { return m_generation; }

    QSqlDatabase m_database;
    std::map<QString, std::pair<QStringList, std::unique_ptr<TableWriter>>> m_writers;
    int m_rowsPerTransaction;
    int m_rowsInTransaction = 0;
    int m_generation = 0;
    bool m_finished = false;
};
