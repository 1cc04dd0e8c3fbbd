#pragma once

#include "annexes/asset_sheet_data.h"
#include "annexes/statement_heading.h"
#include "report/report.h"

#include <QSqlDatabase>

// "FICHA INDIVIDUAL DE BENS PATRIMONIAIS - FBP" (model 18), A4 landscape:
// one sheet per asset with its entity, municipality and control unit (of
// its first movement), its description, inventory number and
// classification, then its movements.
report::Report buildAssetSheetReport(report::Rows rows, const StatementHeading &heading);

// The sheets of the exercise `exercicio` as the window and the command line
// print them. Throws SigfisError when the query fails.
report::Report assetSheetStatement(const QSqlDatabase &database, int exercicio, AssetSheetItems items);
