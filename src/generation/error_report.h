#pragma once

#include "generation/error_log.h"
#include "shell/database_session.h"

#include <QList>

namespace report {
class Report;
}

// The printed error log: A4 portrait, the client in the page header, the
// rows in log order grouped by TIPO and then ID (a new group whenever one of
// them changes from a row to the next), each with its error and solution.
report::Report buildErrorReport(const QList<ErrorLogRow> &rows, const ClientRecord &cliente, const QString &mexer);
