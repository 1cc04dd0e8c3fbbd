#pragma once

#include "shell/database_creator.h"

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <QVariantList>

// A throw-away accounting installation for tests: a temporary folder with a
// Kebo.ini in local mode and a fresh embedded database of the given year,
// created from the project's schema script in the character set.
class TestInstallation
{
public:
    explicit TestInstallation(const QString &year = QStringLiteral("2024"),
                              DeclaredCharacterSet set = DeclaredCharacterSet::Win1252);
    ~TestInstallation();

    QString folder() const;          // installation folder, ends with "/"
    QString keboIniPath() const;
    QString databasePath() const;    // ARQ<year>/KEBO<year>.FDB
    QString year() const { return m_year; }

    // A connection of the test's own to the database (not the program's session).
    QSqlDatabase database();

    // Closes the test connection: the embedded engine gives a database file
    // to one process at a time, so a program under test can open it.
    void closeDatabase();

    // Runs one statement with bound values on the test connection and
    // commits; fails the test with the driver's message on error.
    void exec(const QString &sql, const QVariantList &values = {});

private:
    QTemporaryDir m_dir;
    QString m_year;
    QString m_connectionName;
};

// The first value of a query's first row; invalid when there is none.
QVariant scalar(QSqlDatabase database, const QString &sql);
