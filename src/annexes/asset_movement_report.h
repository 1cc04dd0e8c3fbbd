#pragma once

#include "format/month_period.h"
#include "annexes/asset_movement_data.h"
#include "annexes/statement_heading.h"
#include "registries/signer_settings.h"
#include "report/report.h"
#include "shell/ini_file.h"

// The choices of "Demonstrativo de Movimentação" of the fixed assets.
struct AssetMovementChoices
{
    AssetMovementPrint print = AssetMovementPrint::Analitico;
    bool newPagePerUnit = true; // "Iniciar Nova Página por Órgão/Unidade", analytic print only
    MonthPeriod period;         // the reference month of the exercise
};

// Who prepared and who checked the statement.
struct AssetMovementSigners
{
    Signer elaborador;
    Signer conferidor;
};

// "BENS PATRIMONIAS - DEMONSTRATIVO DA MOVIMENTAÇÃO ..." (model 12), A4
// landscape: per account the balance at the end of the previous exercise,
// the additions and write-offs of the exercise up to the end of the month
// and the balance then; per control unit with its sums and the general
// total (analytic), or one line per account with the total (summary).
report::Report buildAssetMovementReport(const AssetMovementData &data, const AssetMovementChoices &choices,
                                        const StatementHeading &heading, const AssetMovementSigners &signers);

// The statement as the window and the command line print it, signed by the
// officials kept in `keboIni`. Throws SigfisError when a query fails.
report::Report assetMovementStatement(const QSqlDatabase &database, const AssetMovementChoices &choices,
                                      const IniFile &keboIni);
