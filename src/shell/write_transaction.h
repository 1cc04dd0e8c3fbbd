#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <ibase.h>

#include <cstdint>

// A change waiting to be written: one statement with its values bound in
// order to its "?" placeholders. An update whose condition holds the values
// read earlier names, in `noRowError`, why changing no row is a failure.
struct PendingChange
{
    QString sql;
    QVariantList values;
    QString noRowError; // empty: changing no row is fine
};

// A change of an apply that failed: its position in the list and why.
struct FailedChange
{
    int index = 0;
    QString error;
};

// The one write transaction of the program, over the session's connection:
// read committed, begun when none is active, committed only when every change
// of an apply succeeded, otherwise left open for the user to fix or cancel;
// but a row locked by another user for longer than kLockTimeoutSeconds undoes
// the save.
// It speaks to the Firebird client directly, on the connection's handle, to
// tell each failed change apart.
class WriteTransaction
{
public:
    // How long a change waits for a row another user's transaction holds;
    // then the save is undone and the holder named.
    static constexpr int kLockTimeoutSeconds = 5;

    explicit WriteTransaction(QSqlDatabase database);
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction &) = delete;
    WriteTransaction &operator=(const WriteTransaction &) = delete;

    bool isActive() const;

    // Begins a read-committed transaction unless one is active.
    void begin();

    // Applies every change (no limit on failures) inside the transaction,
    // beginning it when needed; commits when none failed. Returns the
    // number of failed changes, also kept in lastErrorCount(). A change
    // that found its row locked ends the apply with the transaction rolled
    // back; a lost connection throws SigfisError.
    int apply(const QList<PendingChange> &changes);

    // Rolls back an active transaction.
    void rollback();

    int lastErrorCount() const { return int(m_lastErrors.size()); }
    const QList<FailedChange> &lastErrors() const { return m_lastErrors; }

private:
    void commit();
    // Who holds the row (from the monitoring tables, where known), and that
    // the save was undone.
    QString lockedRowMessage(ISC_STATUS holderTransaction);
    // Throws the client's failure; a lost connection takes the transaction.
    [[noreturn]] void fail(const QString &what, const ISC_STATUS *status);

    QSqlDatabase m_database;
    std::uintptr_t m_transaction = 0; // the client's handle, 0 when none
    QList<FailedChange> m_lastErrors;
};
