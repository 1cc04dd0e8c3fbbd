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
    explicit DatabaseNotFound(QString detail = {});

    // The server and database that could not be opened and the client's
    // reason, for the one who sets the installation up; never the password.
    QString detail() const { return m_detail; }

private:
    QString m_detail;
};

// The installation record (CADCLI).
struct ClientRecord
{
    QString mexer; // exercise year, four characters
    QString clnt1; // name of the municipality
    QString endere;
    QString cgc;

    // The exercise year as a number. Throws SigfisError when MEXER is not a
    // year.
    int exercicio() const;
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
// Kebo.ini names no server, over the network when it does. With yearsBack
// the connection is to an earlier exercise's database instead, found in the
// earlier year's database folder (kind "BA").
class DatabaseSession
{
public:
    static inline const QString kConnectionName = QStringLiteral("FBConnection");
    // Kebo.ini keys of the login; the defaults are the accounting system's.
    static inline const QString kUserKey = QStringLiteral("BD_USUARIO");
    static inline const QString kPasswordKey = QStringLiteral("BD_SENHA");

    explicit DatabaseSession(const Installation &installation, const QString &connectionName = kConnectionName,
                             int yearsBack = 0);
    ~DatabaseSession();
    DatabaseSession(const DatabaseSession &) = delete;
    DatabaseSession &operator=(const DatabaseSession &) = delete;

    // Opens a throw-away connection to the database folder of the kind
    // (with every "D" read as "B") + the file name; true when it opened.
    // When it did not, `failure` (if given) gets the server, the database and
    // the client's reason.
    bool TESTA_CONEXAO(const QString &fileName, const QString &kind, QString *failure = nullptr) const;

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
    // The exercise year of the database; throws SigfisError when Kebo.ini's
    // year is not a number and an earlier exercise is asked for.
    QString year() const;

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
    QString databaseFileName() const;
    Folder databaseFolder() const;
    // The kind code TESTA_CONEXAO takes for this database.
    QString existenceTestKind() const;

    Installation m_installation;
    QString m_connectionName;
    int m_yearsBack;
};
