#pragma once

#include "format/month_period.h"
#include "annexes/statement_heading.h"
#include "report/report.h"

#include <QSqlDatabase>
#include <QStringList>

// The choices of "Bens Patrimoniais (Termo de Baixa Definitiva)".
struct WriteOffTermChoices
{
    MonthPeriod period;         // the reference month
    QStringList justificativa;  // the lines of " Tendo em vista:"
};

// "Tendo em vista: " and the lines joined as they are, with nothing between
// them, trimmed.
QString tendoEmVista(const QStringList &justificativa);

// "BENS PATRIMONIAS - TERMO DE BAIXA DEFINITIVA" (model 17), A4 landscape:
// per entity and control unit on pages of their own, the month, the
// justification and the assets written off in the month, with a blank
// signature grid under each control unit.
report::Report buildWriteOffTermReport(report::Rows rows, const WriteOffTermChoices &choices,
                                       const StatementHeading &heading);

// The statement as the window and the command line print it. Throws
// SigfisError when a query fails.
report::Report writeOffTermStatement(const QSqlDatabase &database, const WriteOffTermChoices &choices);
