#pragma once

#include "annexes/advances_data.h"
#include "annexes/statement_heading.h"
#include "report/report.h"

// "DEMONSTRATIVO DOS ADIANTAMENTOS CONCEDIDOS" (model 2), A4 landscape: the
// advances of each entity on pages of their own.
report::Report buildAdvancesReport(const AdvancesData &data, const StatementHeading &heading);

// The statement as the annex browser and the command line print it.
report::Report advancesStatement(const QSqlDatabase &database);
