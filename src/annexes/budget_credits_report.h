#pragma once

#include "annexes/budget_credits_data.h"
#include "annexes/statement_heading.h"
#include "report/report.h"

// "QUADRO A - CONSOLIDADO", A4 landscape: a line per decree and credit type
// with its funding sources, the totals, the budget summary from the initial
// appropriation to the final figure, and three signature captions.
report::Report buildBudgetCreditsReport(const BudgetCreditsData &data, const StatementHeading &heading);

// The statement as the window and the command line print it. Throws
// StatementInputError without a period, SigfisError when a query fails.
report::Report budgetCreditsStatement(const QSqlDatabase &database, const BudgetCreditsChoices &choices);
