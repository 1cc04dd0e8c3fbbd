/*
 * Builds the advances statement from loaded data and the heading. framedStatement gives the
 * landscape frame, and the signature grid is stacked with the frame's page footer. One group on
 * NOME opens a page per entity and repeats the entity lines and the column headings. A single pass
 * over the column table places the heading cells, the dividers and the detail fields side by side.
 * The rows are flattened into values keyed by the same field names the columns use, so a column
 * whose field has no key in the rows prints nothing.
 */
#include "annexes/advances_report.h"

#include "annexes/signature_grid.h"
#include "annexes/statement_column.h"
#include "annexes/statement_frame.h"
#include "format/decimal.h"

using namespace report;

Report buildAdvancesReport(const AdvancesData &data, const StatementHeading &heading)
{
    ReportDefinition definition = framedStatement(
        heading, {QStringLiteral("DEMONSTRATIVO DOS ADIANTAMENTOS CONCEDIDOS"),
                  QStringLiteral("Deliberação TCE-RJ Nº 200/96 - Modelo 2"), QPageLayout::Landscape});
    const double width = definition.page.bodyWidth();
    // The grid is taken as the new footer and the frame's own footer is appended below it, so the
    // signatures come first.
    Band footer = signatureGrid(width);
    appendBelow(footer, definition.pageFooter);
    definition.pageFooter = footer;

    const QString money = QStringLiteral("#,0.00;-#,0.00");
    // The eight fixed widths add up to 232 (60+28+28+20+26+28+20+22), so OBS gets width - 232 and
    // the columns fill the body width exactly. PROC_AD and DTPRESTACAO_AD are fed the same values
    // as PROC and DTPRESTACAO under their own names.
    const QList<StatementColumn> columns = {
        {QStringLiteral("RESPONSÁVEL"), QStringLiteral("FORNECEDOR"), 60, Qt::AlignLeft, {}},
        {QStringLiteral("VALOR\nCONCEDIDO R$"), QStringLiteral("VADEM"), 28, Qt::AlignRight, money},
        {QStringLiteral("PROCESSO Nº"), QStringLiteral("PROC"), 28, Qt::AlignHCenter, {}},
        {QStringLiteral("DATA"), QStringLiteral("DATAE"), 20, Qt::AlignHCenter, kStatementDate},
        {QStringLiteral("DATA LIMITE\nPARA APLICAÇÃO"), QStringLiteral("DTLIMITE"), 26, Qt::AlignHCenter, kStatementDate},
        {QStringLiteral(" PROCESSO Nº"), QStringLiteral("PROC_AD"), 28, Qt::AlignHCenter, {}},
        {QStringLiteral("DATA"), QStringLiteral("DTPRESTACAO"), 20, Qt::AlignHCenter, kStatementDate},
        {QStringLiteral("DATA DA\nAPROVAÇÃO"), QStringLiteral("DTPRESTACAO_AD"), 22, Qt::AlignHCenter, kStatementDate},
        {QStringLiteral("OBSERVAÇÕES"), QStringLiteral("OBS"), width - 232, Qt::AlignLeft, {}},
    };

    // The entity's heading, then the column headings, at the top of each of
    // its pages.
    Group byEntity;
    byEntity.field = QStringLiteral("NOME");
    byEntity.newPage = true;
    byEntity.repeatHeader = true;
    Band &header = byEntity.header;
    header.elements = {
        text({0, 1, 45, 5}, QStringLiteral("Órgão / Entidade / Fundo"), plain(8)),
        field({45, 1, 150, 5}, QStringLiteral("NOME"), bold(9)),
        text({0, 6, 45, 5}, QStringLiteral("Município"), plain(8)),
        text({45, 6, 150, 5}, heading.value(QStringLiteral("CID")), plain(8)),
        text({0, 11, 45, 5}, QStringLiteral("Exercício"), plain(8)),
        text({45, 11, 50, 5}, heading.value(QStringLiteral("MEXER")), plain(8)),
    };
    constexpr double headingsTop = 17;
    constexpr double headingsHeight = 14;
    header.elements.append(box({0, headingsTop, width, headingsHeight}, 0.3));
    // "COMPROVAÇÃO" over the rendering's process and date.
    const double proofLeft = 60 + 28 + 28 + 20 + 26;
    header.elements.append(text({proofLeft, headingsTop, 48, 5}, QStringLiteral("COMPROVAÇÃO"), bold(7, Qt::AlignHCenter)));
    header.elements.append(line({proofLeft, headingsTop + 5}, {proofLeft + 48, headingsTop + 5}));
    Band &detail = definition.detail;
    detail.height = 4.5;
    double left = 0;
    for (const StatementColumn &column : columns) {
        // The 0.1 margins absorb rounding in the summed lefts. PROC_AD at 162 and DTPRESTACAO at
        // 190 fall in [162, 210), but DTPRESTACAO_AD at 210 does not. The two columns inside the
        // span start 5 lower, under the COMPROVAÇÃO rule.
        const bool proof = left >= proofLeft - 0.1 && left < proofLeft + 48 - 0.1;
        const double top = headingsTop + (proof ? 5 : 0);
        header.elements.append(text({left, top, column.width, headingsTop + headingsHeight - top}, column.heading,
                                    bold(7, Qt::AlignHCenter)));
        // The first column needs no divider because the box draws its edge. Only the divider at
        // 190, strictly inside the span, starts at the rule (22). The ones at 162 and 210 run from
        // the top of the box so they frame the span.
        if (left > 0)
            header.elements.append(line({left, left > proofLeft + 1 && left < proofLeft + 47 ? headingsTop + 5 : headingsTop},
                                        {left, headingsTop + headingsHeight}));
        // Each detail cell is inset 1 on each side of its column and matches the detail band's 4.5
        // height.
        const QRectF rect(left + 1, 0, column.width - 2, 4.5);
        detail.elements.append(column.field == QStringLiteral("OBS")
                                   ? memo(rect, column.field, plain(8))
                                   : field(rect, column.field, plain(8, column.alignment), column.format));
        left += column.width;
    }
    // The header height is 17 + 14 + 1 = 32: the entity lines, the headings box and a gap of 1.
    header.height = headingsTop + headingsHeight + 1;
    definition.groups = {byEntity};

    Rows rows;
    // The rows keep the order of data.rows, which load sorts by entity name first. VADEM is passed
    // as the Decimal's string, and CODIF is carried although no column shows it.
    for (const AdvanceRow &row : data.rows)
        rows.append({{QStringLiteral("NOME"), row.nome},
                     {QStringLiteral("CODIF"), row.codif},
                     {QStringLiteral("FORNECEDOR"), row.fornecedor},
                     {QStringLiteral("VADEM"), row.vadem.toString()},
                     {QStringLiteral("PROC"), row.proc},
                     {QStringLiteral("DATAE"), row.datae},
                     {QStringLiteral("DTLIMITE"), row.dtlimite},
                     {QStringLiteral("PROC_AD"), row.proc},
                     {QStringLiteral("DTPRESTACAO"), row.dtprestacao},
                     {QStringLiteral("DTPRESTACAO_AD"), row.dtprestacao},
                     {QStringLiteral("OBS"), row.obs}});
    return Report(std::move(definition), std::move(rows));
}

Report advancesStatement(const QSqlDatabase &database)
{
    // The data and the heading are both read from the same database before the build.
    return buildAdvancesReport(AdvancesData::load(database), StatementHeading::read(database));
}
