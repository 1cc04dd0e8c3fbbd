#pragma once

#include "format/month_period.h"
#include "annexes/statement_heading.h"
#include "annexes/stock_list_data.h"
#include "annexes/stock_operations_report.h"
#include "report/report.h"
#include "shell/ini_file.h"

// The choices of "Bens em Almoxarifado (Arrolamento das Existências)".
struct StockListChoices
{
    bool porDestino = true; // "(UNIDADE SETOR)"; false: "(GERAL)"
    MonthPeriod period;     // the reference month; the list runs from 1 January
    StockMasks masks;
    QString empresa;        // the entity code printed as "Órgão / Entidade"
};

// "BENS EM ALMOXARIFADO - ARROLAMENTO DAS EXISTÊNCIAS EM dd/mm/yyyy" (model
// 20), A4 landscape: per destination on pages of its own, the items with
// their quantities and values, "A TRANSPORTAR/TOTAL" and the signature grid.
report::Report buildStockListReport(report::Rows rows, const StockListChoices &choices,
                                    const StatementHeading &heading, const StockSigners &signers);

// The statement as the window and the command line print it. Throws
// StatementInputError for a bad mask, SigfisError when a query fails.
report::Report stockListStatement(const QSqlDatabase &database, const StockListChoices &choices,
                                  const IniFile &keboIni);
