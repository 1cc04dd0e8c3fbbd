#pragma once

#include "common/sigfis_error.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>

#include "shell/installation.h"

class QSqlQuery;

// The accounting database could not be opened: the program cannot go on.
class DatabaseNotFound : public SigfisError
{
public:
    DatabaseNotFound();
};

// The installation record (CADCLI).
struct ClientRecord
{
    QString mexer; // exercise year, four characters
    QString clnt1; // name of the municipality
    QString endere;
    QString cgc;
};

// An accounting entity (TABEMPRESA).
struct EntityRecord
{
    int empresa = 0;
    QString nome;
    QString codaudesp; // the court's management-unit code, empty when not related
};

// The entity of a query's current row whose first columns are EMPRESA, NOME
// and CODAUDESP.
EntityRecord entityRecordOf(const QSqlQuery &query);

// The program's one connection to the accounting database of the exercise
// year: the year's database file in the database folder, embedded when
// Kebo.ini names no server, over the network when it does.
class DatabaseSession
{
public:
    static inline const QString kConnectionName = QStringLiteral("FBConnection");
    // Kebo.ini keys of the login; the defaults are the accounting system's.
    static inline const QString kUserKey = QStringLiteral("BD_USUARIO");
    static inline const QString kPasswordKey = QStringLiteral("BD_SENHA");

    explicit DatabaseSession(const Installation &installation, const QString &connectionName = kConnectionName);
    ~DatabaseSession();
    DatabaseSession(const DatabaseSession &) = delete;
    DatabaseSession &operator=(const DatabaseSession &) = delete;

    // Opens a throw-away connection to the database folder of the kind
    // (with every "D" read as "B") + the file name; true when it opened.
    bool TESTA_CONEXAO(const QString &fileName, const QString &kind) const;

    // Checks that the year's database exists, then connects. Throws
    // DatabaseNotFound when the check fails, SigfisError with the driver's
    // message when the connection itself fails. Does nothing when connected.
    void connect();
    void disconnect();
    bool isConnected() const;

    // The connection, connected first when it is not.
    QSqlDatabase database();

    // The path handed to the database client: [host:]folder/KEBO<year>.FDB.
    QString databasePath() const;

    ClientRecord cliente();
    // An accounting entity, nothing when it does not exist.
    std::optional<EntityRecord> entidade(int empresa);

    // The login of Kebo.ini, or the accounting system's default.
    struct Login
    {
        QString user;
        QString password;
    };
    Login login() const;

private:

    Installation m_installation;
    QString m_connectionName;
};
