#pragma once

#include <QSqlDriver>
#include <QSqlError>

#include <ibase.h>

#include <optional>

// The program's own Qt driver for the accounting database, in place of Qt's
// Firebird driver, which always attaches in UTF-8 and so cannot read the
// Windows-1252 bytes of a database that declares no character set. It
// attaches without one and reads each column in its own set
// (firebird_text.h).
//
// Transactions are read committed. Reads outside a transaction begun by
// transaction() share one read-only transaction that lasts as long as the
// connection (it holds nothing back on the server), a round trip or two
// fewer per query over the network; other statements commit on their own.
// Only the monitoring tables (MON$), which the server keeps per transaction,
// read as they were at the first look: query them inside transaction().
// Between beginSnapshot() and endSnapshot() those reads share a snapshot
// instead, so a run sees one moment of the books.
class FirebirdDriver : public QSqlDriver
{
public:
    // The name to give QSqlDatabase::addDatabase().
    static const QString kName;
    // Makes the driver known to QSqlDatabase; safe to call more than once.
    static void registerDriver();

    explicit FirebirdDriver(QObject *parent = nullptr);
    ~FirebirdDriver() override;

    bool hasFeature(DriverFeature feature) const override;
    bool open(const QString &database, const QString &user, const QString &password, const QString &host, int port,
              const QString &options) override;
    void close() override;
    QSqlResult *createResult() const override;
    bool beginTransaction() override;
    bool commitTransaction() override;
    bool rollbackTransaction() override;
    QSqlRecord record(const QString &table) const override;
    // The client's isc_db_handle.
    QVariant handle() const override;

    // For the driver's results.
    isc_db_handle *databaseHandle() { return &m_database; }
    // The transaction begun by transaction(), 0 when none.
    isc_tr_handle *userTransaction() { return &m_transaction; }
    // The shared read-only transaction, begun when first needed.
    isc_tr_handle *readTransaction(ISC_STATUS *status);
    // The transaction reads outside transaction() go to: the snapshot while
    // one is open, else the shared read-only one.
    isc_tr_handle *queryTransaction(ISC_STATUS *status);
    // Begins a read-committed read-write transaction.
    bool beginWriteTransaction(ISC_STATUS *status, isc_tr_handle *transaction);

    // A snapshot for a run: until the matching endSnapshot(), reads outside
    // transaction() see the database as it was when the first began (nested
    // calls share it). It may write, as procedures that fill work tables do,
    // and is rolled back at its end: a run changes nothing in the books.
    bool beginSnapshot();
    void endSnapshot();
    // The set of the statements sent and of text that declares none (their
    // literals): UTF-8 in a UTF8 database, Windows-1252 otherwise.
    int undeclaredCharacterSet() const { return m_undeclaredCharacterSet; }
    // The set text of a column declaring this one is read and written in.
    int textCharacterSet(int declared) const { return declared == 0 ? m_undeclaredCharacterSet : declared; }
    // Counts attachments, so a result never frees a handle of an earlier one.
    quint64 attachment() const { return m_attachment; }

    static QSqlError errorOf(const QString &what, const ISC_STATUS *status, QSqlError::ErrorType type);
    static bool failed(const ISC_STATUS *status) { return status[0] == 1 && status[1] != 0; }
    // The number the status gives with the error code (as the transaction
    // an update conflict waited for); none when the code is not listed.
    static std::optional<ISC_STATUS> numberOf(const ISC_STATUS *status, ISC_STATUS code);

    // The error of a failed call on the attachment. When the server dropped
    // the attachment (shut down, killed, out of reach) the attachment is
    // given up, so that the session connects again at its next use, and the
    // error, of type ConnectionError, says so.
    QSqlError failure(const QString &what, const ISC_STATUS *status, QSqlError::ErrorType type);

private:
    bool fail(const QString &what, QSqlError::ErrorType type);
    void endTransactions();

    isc_db_handle m_database = 0;
    isc_tr_handle m_transaction = 0;
    isc_tr_handle m_readTransaction = 0;
    isc_tr_handle m_snapshot = 0;
    int m_snapshotDepth = 0;
    int m_undeclaredCharacterSet = 0;
    quint64 m_attachment = 0;
    ISC_STATUS_ARRAY m_status = {};
};
