#include "test_installation.h"

#include "shell/database_creator.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QUuid>

namespace {

// The schema is created once per test program and copied for each
// installation: creating a database takes far longer than copying one.
QString templateDatabase()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.path() + QStringLiteral("/TEMPLATE.FDB");
        createAccountingDatabase(file, QStringLiteral("ZRDKEBO8"), QStringLiteral("mxwq"));
        return file;
    }();
    return path;
}

} // namespace

TestInstallation::TestInstallation(const QString &year)
    : m_year(year), m_connectionName(QUuid::createUuid().toString())
{
    QDir(m_dir.path()).mkpath(QStringLiteral("ARQ") + year);
    QDir(m_dir.path()).mkpath(QStringLiteral("TABDEF"));
    QFile ini(keboIniPath());
    if (ini.open(QIODevice::WriteOnly)) {
        ini.write(QStringLiteral("[KEBO]\r\nAno=%1\r\nCaminho_Base_Dados=%2\r\n").arg(year, folder()).toUtf8());
        ini.close();
    }
    if (!QFile::copy(templateDatabase(), databasePath()))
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
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_connectionName);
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
