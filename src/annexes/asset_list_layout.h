#pragma once

#include "report/report_definition.h"

// The columns of the asset lists (models 11 and 17): classification code,
// inventory number, the description, the quantity, "Valor R$" "Unitário"
// and "Global"; the listing of existing assets adds the unit of measure and
// the notes.
enum class AssetListColumns { Arrolamento, Baixa };

// Their headings at `top` of `header`, and one asset per line in `detail`,
// whose description and notes wrap and grow it.
void appendAssetListColumns(report::Band &header, double top, report::Band &detail, double width,
                            AssetListColumns columns);
