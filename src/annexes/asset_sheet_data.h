#pragma once

#include "report/report_definition.h"

#include <QSqlDatabase>

// Which movements the individual asset sheets list.
enum class AssetSheetItems {
    Todos,    // "Todos o Itens": additions, write-offs and transfers
    Baixados, // "Somente os Baixados": write-offs only
};

// The movements of the exercise `exercicio` (1 January to 31 December,
// bound as dates) of the kinds chosen, one row each with NOME (entity),
// NOSET_SET (control unit), CODIGO_PAT, DISCR_PAT, CODIGO_GRU_PAT,
// CHAPA_PAT, BALCO_PAT, CODIGO_MOV, DATA_MOV, DESCRICAO_TMV, DOCUMENTO_MOV,
// HISTORICO_MOV and VALOR_MOV (an exact decimal text). The movements of an
// asset come together, by date; the assets in the order of the entity and
// the control unit of their first movement, then of their code, so an asset
// moved between units stays on one sheet. Throws SigfisError when the query
// fails.
report::Rows loadAssetSheets(const QSqlDatabase &database, int exercicio, AssetSheetItems items);
