#pragma once

#include "report/report_definition.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <functional>

// Runs one statement query with its values bound in order, forward only.
// Throws SigfisError with the driver's message when it fails.
QSqlQuery runStatementQuery(const QSqlDatabase &database, const QString &sql, const QVariantList &values = {});

// After a loop over the rows of runStatementQuery(): a fetch that failed is
// the statement's error (SigfisError), never a shorter list.
void checkStatementRows(const QSqlQuery &query);

// Every row of an executed query, keyed by column name, for a report; each
// as `shape` makes it when given, so that a long statement holds only what
// it prints. Throws SigfisError when a fetch fails.
report::Rows rowsOf(QSqlQuery &query, const std::function<report::Row(const report::Row &)> &shape = {});
