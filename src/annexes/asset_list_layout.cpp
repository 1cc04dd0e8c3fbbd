/*
 * Builds the column list of the two asset lists and passes it to layOutColumns, which puts the
 * headings in `header` from `top` down and the fields in `detail`. Only the listing kind adds the
 * unit of measure and the notes; the description takes whatever width the fixed columns leave.
 */
#include "annexes/asset_list_layout.h"

#include "annexes/statement_column.h"

void appendAssetListColumns(report::Band &header, double top, report::Band &detail, double width,
                            AssetListColumns kind)
{
    const bool arrolamento = kind == AssetListColumns::Arrolamento;
    const QString money = QStringLiteral("#,0.00;-#,0.00");
    // Zero widths for the columns the write-off list lacks keep the description's width formula
    // the same for both kinds.
    const double notes = arrolamento ? 56 : 0;
    const double measure = arrolamento ? 14 : 0;
    // For a body 277 wide, the listing gives the description 277 − 24 − 24 − 14 − 14 − 56 − 56 =
    // 89, and the write-off list, with no measure or notes, 277 − 24 − 24 − 14 − 56 = 159.
    QList<StatementColumn> columns = {
        {QStringLiteral("Código de\nClassificação"), QStringLiteral("BALCO_PAT"), 24, Qt::AlignLeft, {}},
        {QStringLiteral("Número de\nInventário"), QStringLiteral("INVENTARIO"), 24, Qt::AlignLeft, {}},
        {QStringLiteral("Características de Identificação"), QStringLiteral("DISCR_PAT"),
         width - 24 - 24 - measure - 14 - 2 * 28 - notes, Qt::AlignLeft, {}},
    };
    if (arrolamento)
        columns.append({QStringLiteral("Unidade\nMedida"), QStringLiteral("UNIDADE_MEDIDA"), measure, Qt::AlignHCenter, {}});
    columns.append({QStringLiteral("Quant."), QStringLiteral("QUAN_PAT"), 14, Qt::AlignHCenter, {}});
    columns.append({QStringLiteral("Valor R$\nUnitário"), QStringLiteral("UNITARIO"), 28, Qt::AlignRight, money});
    columns.append({QStringLiteral("Valor R$\nGlobal"), QStringLiteral("VALOR"), 28, Qt::AlignRight, money});
    if (arrolamento)
        columns.append({QStringLiteral("Observações"), QStringLiteral("OBS_PAT"), notes, Qt::AlignLeft, {}});
    // The detail line starts 4 high; the wrapping description and notes are what make it taller.
    detail.height = 4;
    layOutColumns(columns, top, 8, 7, header, detail, {QStringLiteral("DISCR_PAT"), QStringLiteral("OBS_PAT")});
}
