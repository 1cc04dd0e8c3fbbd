#pragma once

#include "annexes/statement_heading.h"
#include "registries/signer_settings.h"
#include "report/report.h"
#include "shell/ini_file.h"

#include <QDate>
#include <QSqlDatabase>

// The choices of "Bens Patrimoniais (Arrolamento das Existências)".
struct AssetListingChoices
{
    QDate data;                 // 31 December of the previous or of the current exercise
    bool newPagePerUnit = true; // "Iniciar Nova Página por Órgão/Unidade"
};

// 31 December of the exercise before `exercicio` (the window's first item)
// or of `exercicio` itself.
QDate assetListingDate(int exercicio, bool exercicioAnterior);

// "BENS PATRIMONIAS - ARROLAMENTO DAS EXISTÊNCIAS EM 31/12/AAAA" (model 11),
// A4 landscape: the assets held on the day per control unit, each unit with
// "A TRANSPORTAR/TOTAL", then "TOTAL GERAL"; the signature grid with the
// preparer and the checker at the foot of every page.
report::Report buildAssetListingReport(report::Rows rows, const AssetListingChoices &choices,
                                       const StatementHeading &heading, const Signer &elaborador,
                                       const Signer &conferidor);

// The statement as the window and the command line print it, signed by the
// officials kept in `keboIni`. Throws SigfisError when a query fails.
report::Report assetListingStatement(const QSqlDatabase &database, const AssetListingChoices &choices,
                                     const IniFile &keboIni);
