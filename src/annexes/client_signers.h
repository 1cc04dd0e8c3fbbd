#pragma once

#include <QSqlDatabase>
#include <QString>

// The installation record's name and the two officials who sign the
// payment lists: the mayor (PREN, PRE) and the accountant (CONN, CON).
struct ClientSigners
{
    QString clnt1;
    QString pren; // name
    QString pre;  // title
    QString conn;
    QString con;

    // Throws SigfisError when the query fails; empty texts without a record.
    static ClientSigners read(const QSqlDatabase &database);
};
