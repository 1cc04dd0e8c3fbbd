#pragma once

#include <QSqlDatabase>

// One moment of the books for a run: while it lives, every read of the
// connection outside transaction() sees the database as it was when it
// began, whatever other users commit meanwhile. Runs inside a run share the
// outer one's moment. Writes keep their own read-committed transactions.
// Throws SigfisError when the snapshot cannot begin.
class ReadSnapshot
{
public:
    explicit ReadSnapshot(QSqlDatabase database);
    ~ReadSnapshot();
    ReadSnapshot(const ReadSnapshot &) = delete;
    ReadSnapshot &operator=(const ReadSnapshot &) = delete;

private:
    QSqlDatabase m_database;
};
