#pragma once

#include <QList>
#include <QString>

// One text of tests/shell/system_queries.sql: every SQL text the program
// sends, written out for entity 1 and March 2024.
struct SystemQuery
{
    QString label; // the "-- <window or file>: <what>" line
    QString sql;
};

// Reads the query file: each text ends at a line holding only ";;" and is
// named by the last comment line before it. A fault in the file is fatal.
QList<SystemQuery> readSystemQueries(const QString &path);
