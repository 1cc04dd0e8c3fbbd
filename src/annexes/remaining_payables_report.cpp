/*
 * Turns loaded remaining-payables data into the model 5 report. framedStatement supplies the paper
 * and the frame; the page header then gets the processed/not-processed marks, the entity lines and
 * the column headings through layOutColumns. The page footer carries the running total, the blank
 * signature grid and the frame's model line, stacked with appendBelow. Each data row becomes a map
 * whose keys match the columns' field names. remainingPayablesStatement performs the two database
 * reads and passes their results to the builder, which itself runs no query.
 */
#include "annexes/remaining_payables_report.h"

#include "annexes/signature_grid.h"
#include "annexes/statement_column.h"
#include "annexes/statement_frame.h"
#include "format/decimal.h"

using namespace report;

Report buildRemainingPayablesReport(const RemainingPayablesData &data, bool processed,
                                    const StatementHeading &heading)
{
    ReportDefinition definition = framedStatement(
        heading, {QStringLiteral("RELAÇÃO DE RESTOS A PAGAR"), QStringLiteral("Deliberação TCE-RJ Nº 200/96 - Modelo 5"),
                  QPageLayout::Landscape});
    // On A4 landscape with 6.35 mm margins the body is 297 − 12.7 = 284.3 mm wide. The fixed
    // column widths add up to 208 mm, so the name column takes the remaining 76.3 mm and the
    // columns fill the body.
    const double width = definition.page.bodyWidth();
    const QString money = QStringLiteral("#,0.00;(#,0.00)");

    const QList<StatementColumn> columns = {
        {QStringLiteral("Nº"), QStringLiteral("ITEM"), 14, Qt::AlignHCenter, QStringLiteral("0")},
        {QStringLiteral("Processo\nNº"), QStringLiteral("PROC"), 30, Qt::AlignHCenter, {}},
        {QStringLiteral("Nome / Razão Social"), QStringLiteral("NOME"), width - 208, Qt::AlignLeft, {}},
        {QStringLiteral("Programas\nde Trabalho"), QStringLiteral("PROGRAMA"), 28, Qt::AlignHCenter, {}},
        {QStringLiteral("Natureza da\nTrabalho"), QStringLiteral("GRUPO"), 28, Qt::AlignHCenter, {}},
        {QStringLiteral("Fonte"), QStringLiteral("FONCODIGOTCE"), 20, Qt::AlignHCenter, {}},
        {QStringLiteral("Nº do\nEmpenho"), QStringLiteral("NEMPG"), 24, Qt::AlignHCenter, {}},
        {QStringLiteral("Valor R$"), QStringLiteral("VADEM"), 64, Qt::AlignRight, money},
    };

    // The two choices beside the title, then the entity's lines and the
    // column headings.
    Band below;
    // The X goes into the box of whichever choice is on; the other box stays empty.
    const QString mark = QStringLiteral("X");
    // A top of −6 places these marks 6 mm above the start of `below`, which is appended at the
    // frame's 27 mm. They therefore land at 21 mm, on the title's row.
    below.elements = {
        text({width - 70, -6, 22, 4}, QStringLiteral("Processados"), plain(8, Qt::AlignRight)),
        box({width - 47, -6, 5, 4}),
        text({width - 47, -6, 5, 4}, processed ? mark : QString(), bold(8, Qt::AlignHCenter)),
        text({width - 40, -6, 28, 4}, QStringLiteral("NãoProcessados"), plain(8, Qt::AlignRight)),
        box({width - 11, -6, 5, 4}),
        text({width - 11, -6, 5, 4}, processed ? QString() : mark, bold(8, Qt::AlignHCenter)),
        text({0, 0.5, 45, 5}, QStringLiteral("Órgão / Entidade / Fundo"), plain(8)),
        text({45, 0.5, 150, 5}, heading.value(QStringLiteral("CLNT1")), bold(8)),
        text({0, 5.5, 45, 5}, QStringLiteral("Município"), plain(8)),
        text({45, 5.5, 100, 5}, heading.value(QStringLiteral("CID")), plain(8)),
        text({150, 5.5, 25, 5}, QStringLiteral("Exercício"), plain(8)),
        text({175, 5.5, 30, 5}, heading.value(QStringLiteral("MEXER")), plain(8)),
        text({0, 10.5, 45, 5}, QStringLiteral("Nº da Conta Bancária"), plain(8)),
        field({45, 10.5, 60, 5}, QStringLiteral("FONCODIGOTCE"), bold(8)),
    };
    // The headings start below the three entity lines, which sit at 0.5, 5.5 and 10.5 mm, each 5
    // mm high and ending at 15.5 mm.
    constexpr double headingsTop = 16;
    constexpr double headingsHeight = 9;
    definition.detail.height = 4.5;
    // layOutColumns makes `below` at least 16 + 9 + 1 = 26 mm high, so the page header ends at
    // least 53 mm down. NOME is a memo, so long names wrap and grow the detail line.
    layOutColumns(columns, headingsTop, headingsHeight, 8, below, definition.detail, {QStringLiteral("NOME")});
    appendBelow(definition.pageHeader, below);

    // The footer is built from scratch in stacking order: the total row, then the 21 mm signature
    // grid at 7 mm, then the frame's 5 mm model line, for 33 mm in all.
    Band footer;
    footer.height = 7;
    footer.elements = {
        line({0, 0.5}, {width, 0.5}, 0.3),
        text({width - 120, 1, 54, 5}, QStringLiteral("TOTAL / TRANSPORTE"), bold(10, Qt::AlignRight)),
        sum({width - 64, 1, 63, 5}, QStringLiteral("VADEM"), SumScope::Carried, bold(10, Qt::AlignRight), money),
    };
    appendBelow(footer, signatureGrid(width));
    appendBelow(footer, definition.pageFooter);
    definition.pageFooter = footer;

    Rows rows;
    // The keys must equal the columns' field names. VADEM is passed as its decimal text, which
    // both the money column and the carried sum read.
    for (const RemainingPayableRow &row : data.rows)
        rows.append({{QStringLiteral("ITEM"), row.item},
                     {QStringLiteral("PROC"), row.proc},
                     {QStringLiteral("NOME"), row.nome},
                     {QStringLiteral("FONCODIGOTCE"), row.foncodigotce},
                     {QStringLiteral("PROGRAMA"), row.programa},
                     {QStringLiteral("GRUPO"), row.grupo},
                     {QStringLiteral("NEMPG"), row.nempg},
                     {QStringLiteral("VADEM"), row.vadem.toString()}});
    return Report(std::move(definition), std::move(rows));
}

Report remainingPayablesStatement(const QSqlDatabase &database, const RemainingPayablesChoices &choices)
{
    return buildRemainingPayablesReport(RemainingPayablesData::load(database, choices), choices.processed,
                                        StatementHeading::read(database));
}
