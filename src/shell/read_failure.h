#pragma once

#include <QString>

class QSqlQuery;

// A fetch that fails ends a loop over QSqlQuery::next() as the last row does
// (a SELECT that writes, refused outside a write transaction, fails only at
// its first row). Called after such a loop, it raises the failure as the
// program's error: the heading, then the server's text. A failed read is
// never an empty or shorter result.
void throwIfReadFailed(const QSqlQuery &query, const QString &heading);
