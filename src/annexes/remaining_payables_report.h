#pragma once

#include "annexes/remaining_payables_data.h"
#include "annexes/statement_heading.h"
#include "report/report.h"

// "RELAÇÃO DE RESTOS A PAGAR" (model 5), A4 landscape: the commitments to be
// paid, processed or not, with the total carried from page to page.
report::Report buildRemainingPayablesReport(const RemainingPayablesData &data, bool processed,
                                            const StatementHeading &heading);

// The statement as the window and the command line print it. Throws
// StatementInputError without an entity to print, SigfisError when a query
// fails.
report::Report remainingPayablesStatement(const QSqlDatabase &database, const RemainingPayablesChoices &choices);
