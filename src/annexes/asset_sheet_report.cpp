/*
 * Builds the landscape individual asset sheet over rows shaped by loadAssetSheets. One group on
 * CODIGO_PAT starts a new page per asset and repeats a header with the asset's entity,
 * municipality, control unit, description, inventory number and classification. The detail band
 * has one line per movement, in five columns. assetSheetStatement feeds this builder with the
 * loaded rows and the heading read from the same database.
 */
#include "annexes/asset_sheet_report.h"

#include "annexes/statement_column.h"
#include "annexes/statement_frame.h"

using namespace report;

Report buildAssetSheetReport(Rows rows, const StatementHeading &heading)
{
    ReportDefinition definition = framedStatement(
        heading, {QStringLiteral("FICHA INDIVIDUAL DE BENS PATRIMONIAIS - FBP"),
                  QStringLiteral("Deliberação TCE-RJ Nº 200/96 - Modelo 18"), QPageLayout::Landscape});
    // The Historico column takes whatever the body width leaves after the four fixed columns (24 +
    // 50 + 50 + 34 = 158); for example, a body 270 wide leaves it 112.
    const double width = definition.page.bodyWidth();
    const QList<StatementColumn> columns = {
        {QStringLiteral("Data"), QStringLiteral("DATA_MOV"), 24, Qt::AlignHCenter, kStatementDate},
        {QStringLiteral("Operação"), QStringLiteral("DESCRICAO_TMV"), 50, Qt::AlignLeft, {}},
        {QStringLiteral("Documento"), QStringLiteral("DOCUMENTO_MOV"), 50, Qt::AlignLeft, {}},
        {QStringLiteral("Historico"), QStringLiteral("HISTORICO_MOV"), width - 24 - 50 - 50 - 34, Qt::AlignLeft, {}},
        {QStringLiteral("Valor"), QStringLiteral("VALOR_MOV"), 34, Qt::AlignRight, QStringLiteral("#,0.00;-#,0.00")},
    };

    Group asset;
    // Grouping on CODIGO_PAT matches the blocks loadAssetSheets builds, where each asset's
    // movements are adjacent, so each asset gets a single sheet.
    asset.field = QStringLiteral("CODIGO_PAT");
    asset.newPage = true;
    asset.repeatHeader = true;
    Band &header = asset.header;
    // CID is fixed text from the heading, the same on every sheet, while the other values are
    // fields of the rows. DISCR_PAT is the only growing field, so a long description can exceed
    // its 9 units.
    header.elements = {
        text({0, 1, 45, 4.5}, QStringLiteral("Órgão / Entidade"), plain(8)),
        field({45, 1, 130, 4.5}, QStringLiteral("NOME"), plain(8)),
        text({180, 1, 22, 4.5}, QStringLiteral("Município"), plain(8)),
        text({202, 1, width - 202, 4.5}, heading.value(QStringLiteral("CID")), plain(8)),
        text({0, 5.5, 45, 4.5}, QStringLiteral("Unidade de Controle"), plain(8)),
        field({45, 5.5, width - 45, 4.5}, QStringLiteral("NOSET_SET"), bold(8)),
        text({0, 11, 45, 4.5}, QStringLiteral("Identificação:"), plain(8)),
        field({45, 11, width - 45, 9}, QStringLiteral("DISCR_PAT"), bold(10)).growing(),
        text({0, 21, 45, 4.5}, QStringLiteral("Nº de Inventário:"), plain(8)),
        field({45, 21, 8, 4.5}, QStringLiteral("CODIGO_GRU_PAT"), bold(8), QStringLiteral("000")),
        field({54, 21, 30, 4.5}, QStringLiteral("CHAPA_PAT"), bold(8)),
        text({90, 21, 45, 4.5}, QStringLiteral("Código de Classificação:"), plain(8)),
        field({135, 21, 40, 4.5}, QStringLiteral("BALCO_PAT"), bold(8)),
    };
    // The detail height is set before layOutColumns receives the band, alongside the group header
    // that gets the column headings.
    definition.detail.height = 4.5;
    layOutColumns(columns, 27, 5, 7, header, definition.detail, {QStringLiteral("HISTORICO_MOV")});
    definition.groups = {asset};
    return Report(std::move(definition), std::move(rows));
}

Report assetSheetStatement(const QSqlDatabase &database, int exercicio, AssetSheetItems items)
{
    // Both the rows and the heading come from the same database connection.
    return buildAssetSheetReport(loadAssetSheets(database, exercicio, items), StatementHeading::read(database));
}
