#pragma once

#include "annexes/education_payments_data.h"
#include "annexes/statement_heading.h"
#include "report/report.h"

// "RELAÇÃO DE PAGAMENTOS REALIZADOS" of education: A4 landscape, one line
// per commitment, payment day and creditor, the grand totals and the
// signatures.
report::Report buildEducationPaymentsReport(const EducationPaymentsData &data, const StatementHeading &heading);

// The list as the window and the command line print it: read with the
// choices, signed by the installation's officials.
report::Report educationPaymentsStatement(const QSqlDatabase &database, const EducationPaymentsChoices &choices,
                    const QString &previousNatureLine = QStringLiteral("Filtro"));
