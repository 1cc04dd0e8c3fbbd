#pragma once

#include "test_installation.h"

#include <QList>
#include <QString>
#include <QStringList>

// An installation of exercise 2024 with the database of 2023 where the
// earlier year's folder has it, and the court tables in TABDEF. Each
// exercise is filled through its own connection; earlier() is moved into
// place by finish().
class TwoExercises
{
public:
    TwoExercises();

    TestInstallation &current() { return m_current; }
    TestInstallation &earlier() { return m_earlier; }
    QString folder() const { return m_current.folder(); }
    QString earlierDatabasePath() const;

    // The court tables: funding sources and revenue items by CODIGO, chart
    // accounts as {CONTA, SEQ}.
    void writeCourtTables(const QStringList &fontes, const QStringList &receitas, const QList<QStringList> &contas);

    // Relations of both exercises that differ in every way a copy meets,
    // with the court tables to match.
    void fillStandardCase();

    // Puts the earlier exercise's database in the installation and closes
    // every test connection, so a program under test can open them.
    void finish();

private:
    TestInstallation m_current{QStringLiteral("2024")};
    TestInstallation m_earlier{QStringLiteral("2023")};
};
