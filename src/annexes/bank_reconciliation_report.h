#pragma once

#include "annexes/bank_reconciliation_data.h"
#include "annexes/statement_heading.h"
#include "registries/signer_settings.h"
#include "shell/ini_file.h"
#include "report/report.h"

#include <QDate>
#include <QList>

// Who signs the reconciliation: the accountant and the officer of the
// cheques, with the day of the print.
struct BankReconciliationSigners
{
    Signer contador;
    Signer tesoureiro;
    QDate data;
};

// "CONCILIAÇÃO BANCÁRIA" (model 6), A4 portrait: per account the heading
// lines, the four blocks with their totals, the summary box and the
// signatures; each account after the first starts a page.
report::Report buildBankReconciliationReport(const QList<BankReconciliationData> &accounts,
                                             const StatementHeading &heading,
                                             const BankReconciliationSigners &signers);

// The reconciliation of the accounts of one entity at the end of the month,
// signed by the officials kept in `keboIni`, as the window and the command
// line print it. Throws SigfisError when a query fails.
report::Report bankReconciliationStatement(const QSqlDatabase &database, const QStringList &accounts, int entity,
                                           const QDate &monthEnd, int exercise, const IniFile &keboIni);
