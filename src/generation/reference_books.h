#pragma once

#include "generation/reference_check.h"
#include "shell/installation.h"

#include <QHash>
#include <QSet>
#include <QSqlDatabase>

#include <memory>
#include <optional>

class DatabaseSession;

// The books a run's references are placed in: the exercise's database
// and, when the installation has it, the previous exercise's, opened the
// first time it is asked for. The exercise's books answer one code per query,
// kept; the previous ones every code of a kind in one query.
class DatabaseReferenceBooks
{
public:
    DatabaseReferenceBooks(const Installation &installation, QSqlDatabase current, int exercicio, int empresa);
    ~DatabaseReferenceBooks();

    // Database errors of the current books throw SigfisError; previous books
    // that cannot be opened are not at hand.
    ReferenceBooks books();

private:
    std::optional<int> yearOf(LogTargetKind kind, const QString &code) const;
    QSet<QString> codesOf(QSqlDatabase database, LogTargetKind kind) const;
    std::optional<QSqlDatabase> previous();

    Installation m_installation;
    QSqlDatabase m_current;
    int m_exercicio;
    int m_empresa;
    std::unique_ptr<DatabaseSession> m_previousSession;
    bool m_previousTried = false;
    QHash<QString, std::optional<int>> m_years;
    QHash<int, QSet<QString>> m_previousCodes; // comparable codes, by kind
};
