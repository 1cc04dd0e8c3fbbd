#include "test_installation.h"

#include "shell/database_creator.h"
#include "shell/firebird_driver.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QUuid>

namespace {

// The schema is created once per test program and character set and copied
// for each installation: creating a database takes far longer than copying one.
QString templateDatabase(DeclaredCharacterSet set)
{
    static QTemporaryDir folder;
    static QMap<DeclaredCharacterSet, QString> paths;
    if (!paths.contains(set)) {
        const QString file = folder.path() + QStringLiteral("/TEMPLATE_%1.FDB").arg(characterSetName(set));
        createAccountingDatabase(file, QStringLiteral("ZRDKEBO8"), QStringLiteral("mxwq"), set);
        paths.insert(set, file);
    }
    return paths.value(set);
}

} // namespace

TestInstallation::TestInstallation(const QString &year, DeclaredCharacterSet set)
    : m_year(year), m_connectionName(QUuid::createUuid().toString())
{
    QDir(m_dir.path()).mkpath(QStringLiteral("ARQ") + year);
    QDir(m_dir.path()).mkpath(QStringLiteral("TABDEF"));
    QFile ini(keboIniPath());
    if (ini.open(QIODevice::WriteOnly)) {
        ini.write(QStringLiteral("[KEBO]\r\nAno=%1\r\nCaminho_Base_Dados=%2\r\n").arg(year, folder()).toUtf8());
        ini.close();
    }
    if (!QFile::copy(templateDatabase(set), databasePath()))
        qFatal("could not copy the template database");
    QFile(databasePath()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

TestInstallation::~TestInstallation()
{
    if (QSqlDatabase::contains(m_connectionName)) {
        QSqlDatabase::database(m_connectionName, false).close();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
}

QString TestInstallation::folder() const
{
    return m_dir.path() + QLatin1Char('/');
}

QString TestInstallation::keboIniPath() const
{
    return folder() + QStringLiteral("Kebo.ini");
}

QString TestInstallation::databasePath() const
{
    return folder() + QStringLiteral("ARQ%1/KEBO%1.FDB").arg(m_year);
}

QSqlDatabase TestInstallation::database()
{
    if (QSqlDatabase::contains(m_connectionName))
        return QSqlDatabase::database(m_connectionName);
    FirebirdDriver::registerDriver();
    QSqlDatabase db = QSqlDatabase::addDatabase(FirebirdDriver::kName, m_connectionName);
    db.setDatabaseName(databasePath());
    db.setUserName(QStringLiteral("ZRDKEBO8"));
    db.setPassword(QStringLiteral("mxwq"));
    if (!db.open())
        qFatal("test database: %s", qPrintable(db.lastError().text()));
    return db;
}

void TestInstallation::closeDatabase()
{
    if (QSqlDatabase::contains(m_connectionName))
        QSqlDatabase::database(m_connectionName, false).close();
}

void TestInstallation::exec(const QString &sql, const QVariantList &values)
{
    QSqlDatabase db = database();
    QSqlQuery query(db);
    if (!query.prepare(sql))
        qFatal("prepare failed: %s\n%s", qPrintable(query.lastError().text()), qPrintable(sql));
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        qFatal("exec failed: %s\n%s", qPrintable(query.lastError().text()), qPrintable(sql));
}

QVariant scalar(QSqlDatabase database, const QString &sql)
{
    QSqlQuery query(database);
    if (!query.exec(sql) || !query.next())
        return {};
    return query.value(0);
}
