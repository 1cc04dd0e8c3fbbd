#pragma once

#include "format/month_period.h"
#include "annexes/statement_heading.h"
#include "annexes/stock_operations_data.h"
#include "registries/signer_settings.h"
#include "report/report.h"
#include "shell/ini_file.h"

// The choices of "Bens em Almoxarifado - Demonstrativo Mensal das Operações".
struct StockOperationsChoices
{
    StockKind kind = StockKind::Consumo;
    MonthPeriod period;                            // the reference month
    QString classMask = QStringLiteral("%");      // item codes, a LIKE mask
    QString empresa;                               // the entity code printed as "Órgão / Entidade"
};

// The three officials of the stock room, each with the last day of the month.
struct StockSigners
{
    Signer responsavel; // ALMOX_RESP...
    Signer conferencia; // the keys ending in VISTO
    Signer visto;       // the keys ending in CONF
};

// The stock-room signers kept in `keboIni`.
StockSigners readStockSigners(const IniFile &keboIni);

// "BENS EM ALMOXARIFADO" / "DEMONSTRATIVO MENSAL DAS OPERAÇÕES" (model 21),
// one A4 portrait page: the marks of the kind of goods, the month's
// totals, the keeper's declaration with the stock value in words, and the
// three signature blocks.
report::Report buildStockOperationsReport(const StockOperationsData &data, const StockOperationsChoices &choices,
                                          const StatementHeading &heading, const StockSigners &signers);

// "Declaro que o estoque em ..." naming the kind of goods chosen.
QString stockDeclaration(const StockOperationsData &data, StockKind kind, const QString &dataSaldo);

// The statement as the window and the command line print it. Throws
// SigfisError when a query fails.
report::Report stockOperationsStatement(const QSqlDatabase &database, const StockOperationsChoices &choices,
                                        const IniFile &keboIni);
