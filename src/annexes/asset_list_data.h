#pragma once

#include "report/report_definition.h"

#include <QDate>
#include <QSqlDatabase>

// The lists of fixed assets with their value: the assets held on a day
// (model 11) and those written off in a period (model 17). One row per
// asset with UNIDADE, DESCR_UNIDADE, DESCR_SUBUNIDADE, DISCR_PAT, BALCO_PAT,
// INVENTARIO (the group in three digits and the tag), UNIDADE_MEDIDA
// ("UN"), QUAN_PAT (a number, null when not kept), OBS_PAT, VALOR and
// UNITARIO (exact decimal texts; UNITARIO is VALOR divided by the quantity,
// or VALOR itself for a quantity empty or zero).
// Dates go to the queries as bound values. Throw SigfisError when a query
// fails.

// The assets added on or before `data` and not written off by then, with
// the sum of their movements up to that day; per current control unit
// (UNIDADE, its name in DESCR_UNIDADE and its destination's in
// DESCR_SUBUNIDADE), in the order of their first addition.
report::Rows loadAssetListing(const QSqlDatabase &database, const QDate &data);

// The assets with a write-off from `inicio` to `fim`, with the sum of all
// their write-offs as a positive value (they are kept negative); per entity (UNIDADE its code, DESCR_UNIDADE its name)
// and current control unit (DESCR_SUBUNIDADE, CODIGO_SET), in the order of
// the entity code, the unit's name and the date of the write-off.
report::Rows loadWrittenOffAssets(const QSqlDatabase &database, const QDate &inicio, const QDate &fim);
