/*
 * Manages one named Qt SQL connection, through the Firebird driver, to the accounting database of
 * an exercise year, and reads two records from it. The constructor registers the driver and adds
 * the named connection; connect first checks the file with a throw-away probe connection, then
 * opens the named connection with the login from Kebo.ini. database() connects on demand, so the
 * query methods need no explicit connect. The year, file name, folder and kind code all derive
 * from the installation's year and yearsBack. The destructor closes the connection and removes it
 * from Qt's registry.
 */
#include "shell/database_session.h"

#include "format/month_period.h"
#include "shell/firebird_driver.h"
#include "shell/ini_file.h"
#include "shell/installation.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace {

// The Kebo.ini section that holds the login keys.
const QString kZadud = QStringLiteral("ZADUD");

SigfisError databaseError(const QString &what, const QSqlError &error)
{
    // The fixed message and the driver's text go on separate lines.
    return SigfisError(QStringLiteral("%1\n%2").arg(what, error.text()));
}

} // namespace

// Columns are read by position, so the query must select EMPRESA, NOME and CODAUDESP first.
EntityRecord entityRecordOf(const QSqlQuery &query)
{
    // A null code reads as 0 through the driver: not related is empty.
    const QVariant codaudesp = query.value(2);
    return {query.value(0).toInt(), query.value(1).toString(), codaudesp.isNull() ? QString() : codaudesp.toString()};
}

// The user sees only the fixed message; the technical detail is kept apart.
DatabaseNotFound::DatabaseNotFound(QString detail)
    : SigfisError(QStringLiteral("Base de Dados do sistema não encontrada !!! O Sistema será finalizado.")),
      m_detail(std::move(detail))
{
}

DatabaseSession::DatabaseSession(const Installation &installation, const QString &connectionName, int yearsBack)
    : m_installation(installation), m_connectionName(connectionName), m_yearsBack(yearsBack)
{
    // The driver is registered before the connection is added, so its name resolves.
    FirebirdDriver::registerDriver();
    QSqlDatabase::addDatabase(FirebirdDriver::kName, m_connectionName);
}

DatabaseSession::~DatabaseSession()
{
    disconnect();
    // Qt warns when a connection is removed while copies from database() are still held, so none
    // may outlive the session.
    QSqlDatabase::removeDatabase(m_connectionName);
}

DatabaseSession::Login DatabaseSession::login() const
{
    // Each key falls back to the accounting system's default when absent.
    const IniFile kebo = m_installation.keboIni();
    return {kebo.readString(kZadud, kUserKey, QStringLiteral("ZRDKEBO8")),
            kebo.readString(kZadud, kPasswordKey, QStringLiteral("mxwq"))};
}

bool DatabaseSession::TESTA_CONEXAO(const QString &fileName, const QString &kind, QString *failure) const
{
    QString databaseKind = kind;
    // "D" becomes "B" and "DA2" becomes "BA2" before the code is mapped to a folder.
    databaseKind.replace(QLatin1Char('D'), QLatin1Char('B'));
    const QString path = m_installation.DIRETORIO(folderFromCode(databaseKind)) + fileName;
    const Login credentials = login();
    // A fresh UUID name keeps the probe from clashing with the session's connection or with
    // another probe.
    const QString name = QUuid::createUuid().toString();
    bool opened = false;
    {
        QSqlDatabase probe = QSqlDatabase::addDatabase(FirebirdDriver::kName, name);
        probe.setDatabaseName(path);
        probe.setUserName(credentials.user);
        probe.setPassword(credentials.password);
        opened = probe.open();
        if (!opened && failure) {
            // The server line appears only when one is configured.
            const QString servidor = m_installation.settings().Servidor;
            *failure = (servidor.isEmpty() ? QString() : QStringLiteral("Servidor: %1\n").arg(servidor))
                + QStringLiteral("Banco de dados: %1\n%2").arg(path, probe.lastError().text());
        }
        probe.close();
    }
    // The probe handle went out of scope in the block above, so removing the connection leaves no
    // copy in use.
    QSqlDatabase::removeDatabase(name);
    return opened;
}

QString DatabaseSession::year() const
{
    const QString ano = m_installation.settings().Ano;
    // With no years back, the text is returned unchecked and is never parsed.
    if (m_yearsBack == 0)
        return ano;
    bool ok = false;
    const int year = ano.toInt(&ok);
    if (!ok)
        throw SigfisError(QStringLiteral("'%1' não é um valor inteiro válido").arg(ano));
    // With yearsBack 2, this is Kebo.ini's year minus two.
    return QString::number(year - m_yearsBack);
}

QString DatabaseSession::databaseFileName() const
{
    return QStringLiteral("KEBO") + year() + QStringLiteral(".FDB");
}

Folder DatabaseSession::databaseFolder() const
{
    return m_yearsBack == 0 ? Folder(FolderKind::Banco) : Folder(FolderKind::BancoAnterior, m_yearsBack);
}

QString DatabaseSession::existenceTestKind() const
{
    // "D" or "DA<n>", which TESTA_CONEXAO turns into "B" or "BA<n>".
    return m_yearsBack == 0 ? QStringLiteral("D") : QStringLiteral("DA%1").arg(m_yearsBack);
}

QString DatabaseSession::databasePath() const
{
    return m_installation.DIRETORIO(databaseFolder()) + databaseFileName();
}

void DatabaseSession::connect()
{
    if (isConnected())
        return;
    QString failure;
    // Probing first tells a missing database, DatabaseNotFound, apart from a failed connection.
    if (!TESTA_CONEXAO(databaseFileName(), existenceTestKind(), &failure))
        throw DatabaseNotFound(failure);
    // Passing false fetches the handle without opening it.
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    const Login credentials = login();
    db.setDatabaseName(databasePath());
    db.setUserName(credentials.user);
    db.setPassword(credentials.password);
    if (!db.open())
        throw databaseError(QStringLiteral("Não foi possível conectar ao banco de dados."), db.lastError());
}

void DatabaseSession::disconnect()
{
    QSqlDatabase::database(m_connectionName, false).close();
}

bool DatabaseSession::isConnected() const
{
    return QSqlDatabase::database(m_connectionName, false).isOpen();
}

QSqlDatabase DatabaseSession::database()
{
    connect();
    return QSqlDatabase::database(m_connectionName, false);
}

int ClientRecord::exercicio() const
{
    // Throws SigfisError when MEXER is not a year.
    return MonthPeriod::yearOfText(mexer);
}

ClientRecord DatabaseSession::cliente()
{
    // Only the first row is read; an empty table gives an empty record.
    QSqlQuery query(database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT MEXER, CLNT1, ENDERE, CGC FROM CADCLI")))
        throw databaseError(QStringLiteral("Erro ao ler o cadastro do cliente."), query.lastError());
    if (!query.next()) {
        if (query.lastError().isValid()) // a fetch that failed is no empty table
            throw databaseError(QStringLiteral("Erro ao ler o cadastro do cliente."), query.lastError());
        return {};
    }
    return {query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
            query.value(3).toString()};
}

std::optional<EntityRecord> DatabaseSession::entidade(int empresa)
{
    QSqlQuery query(database());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("select EMPRESA, NOME, CODAUDESP from TABEMPRESA WHERE EMPRESA =:EMPRESA"));
    // The code is bound rather than spliced into the SQL text.
    query.bindValue(QStringLiteral(":EMPRESA"), empresa);
    if (!query.exec())
        throw databaseError(QStringLiteral("Erro ao ler a entidade."), query.lastError());
    if (!query.next()) {
        if (query.lastError().isValid())
            throw databaseError(QStringLiteral("Erro ao ler a entidade."), query.lastError());
        return std::nullopt;
    }
    return entityRecordOf(query);
}
