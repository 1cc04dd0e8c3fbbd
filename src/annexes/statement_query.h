#pragma once

#include "report/report_definition.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

// Runs one statement query with its values bound in order, forward only.
// Throws SigfisError with the driver's message when it fails.
QSqlQuery runStatementQuery(const QSqlDatabase &database, const QString &sql, const QVariantList &values = {});

// Every row of an executed query, keyed by column name, for a report.
report::Rows rowsOf(QSqlQuery &query);
