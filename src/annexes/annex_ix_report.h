#pragma once

#include "annexes/annex_ix_data.h"
#include "annexes/statement_heading.h"
#include "report/report.h"

// "RELAÇÃO DE PAGAMENTOS REALIZADOS" (ANEXO IX): Letter landscape, one line
// per payment, the grand totals and the signatures.
report::Report buildAnnexIxReport(const AnnexIxData &data, const StatementHeading &heading);

// The list as the window and the command line print it: read with the
// choices, signed by the installation's officials.
report::Report annexIxStatement(const QSqlDatabase &database, const AnnexIxChoices &choices,
                    const QString &previousNatureLine = QStringLiteral("Orçamentário"));
