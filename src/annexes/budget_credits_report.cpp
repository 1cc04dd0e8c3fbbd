/*
 * Builds the "QUADRO A" report from loaded data. framedStatement gives the landscape frame. A band
 * appended under the page header draws the reference line and the two-level column headings. The
 * detail band prints one line per entry of the Rows handed to Report. The summary band holds the
 * totals, a RESUMO subreport fed from data.resumo, and the signature lines. One column list drives
 * both the headings and the detail fields, which keeps their positions aligned. Amounts travel as
 * Decimal strings and are shaped by kNumber.
 */
#include "annexes/budget_credits_report.h"

#include "annexes/statement_column.h"
#include "annexes/statement_frame.h"
#include "format/decimal.h"

using namespace report;

namespace {

// Positive and negative sections of the number pattern, with thousands grouping and two decimals.
const QString kNumber = QStringLiteral("#,0.00;-#,0.00");
// The heading box starts at 7 and is 16 high, so the column headings fill the band from 7 down to
// 23.
constexpr double kHeadingTop = 7;
constexpr double kHeadingHeight = 16;

// An exact amount printed where the band is, whatever the row.
Element amount(const QRectF &rect, const Decimal &figure, const Style &style)
{
    return constant(rect, figure.toString(), style, kNumber);
}

} // namespace

Report buildBudgetCreditsReport(const BudgetCreditsData &data, const StatementHeading &heading)
{
    ReportDefinition definition = framedStatement(
        heading, {QStringLiteral("QUADRO A - CONSOLIDADO (REF. AO OFÍCIO-CIRCULAR Nº 08/2011 - PRS/GAP)"), QString(),
                  QPageLayout::Landscape});
    const double width = definition.page.bodyWidth();
    // No model line at the foot of this statement.
    definition.pageFooter = {};

    // The fixed widths add up to 250 (32 + 24 + 24 + 5 × 30 + 20). The last column takes width -
    // 250, so a row fills the body width exactly.
    const QList<StatementColumn> columns = {
        // Widths and line breaks that leave each heading clear of its rules.
        {QStringLiteral("LEI\nAUTORIZATIVA"), QStringLiteral("LEI"), 32, Qt::AlignHCenter, {}},
        {QStringLiteral("DECRETO\nNº"), QStringLiteral("DECRETO"), 24, Qt::AlignHCenter, {}},
        {QStringLiteral("DATA DA\nPUBLICAÇÃO\nDO DECRETO"), QStringLiteral("DATAPUB"), 24, Qt::AlignHCenter,
         kStatementDate},
        {QStringLiteral("SUPERÁVIT"), QStringLiteral("SUPERAVIT"), 30, Qt::AlignRight, kNumber},
        {QStringLiteral("CONVÊNIOS"), QStringLiteral("EXCESSO_CONVENIOS"), 30, Qt::AlignRight, kNumber},
        {QStringLiteral("OUTROS"), QStringLiteral("EXCESSO_OUTROS"), 30, Qt::AlignRight, kNumber},
        {QStringLiteral("ANULAÇÃO"), QStringLiteral("ANULACAO"), 30, Qt::AlignRight, kNumber},
        {QStringLiteral("OPERAÇÕES DE\nCRÉDITO"), QStringLiteral("OP_CREDITO"), 30, Qt::AlignRight, kNumber},
        {QStringLiteral("TIPO DE\nCRÉDITO *"), QStringLiteral("TIPO"), 20, Qt::AlignHCenter, {}},
        {QStringLiteral("EXCEÇÕES\nPREVISTAS NA\nLDO (notas\nexplicativa)"), QString(), width - 250,
         Qt::AlignHCenter, {}},
    };

    Band below;
    below.height = kHeadingTop + kHeadingHeight + 1;
    below.elements = {
        text({0, 0.5, width, 5}, data.referencia, bold(8, Qt::AlignHCenter)),
        // Beside the title of the frame.
        text({width - 60, -6, 60, 4}, QStringLiteral("Deliberação TCE-RJ Nº 199"), plain(7, Qt::AlignRight)),
        box({0, kHeadingTop, width, kHeadingHeight}, 0.3),
    };
    // "FONTE DE RECURSO" over the five sources, "EXCESSO DE ARRECADAÇÃO"
    // over the two kinds of excess revenue.
    const double sourcesLeft = 32 + 24 + 24;
    below.elements.append(text({sourcesLeft, kHeadingTop, 150, 5}, QStringLiteral("FONTE DE RECURSO"),
                               bold(8, Qt::AlignHCenter)));
    below.elements.append(line({sourcesLeft, kHeadingTop + 5}, {sourcesLeft + 150, kHeadingTop + 5}));
    below.elements.append(text({sourcesLeft + 30, kHeadingTop + 5, 60, 5}, QStringLiteral("EXCESSO DE ARRECADAÇÃO"),
                               bold(8, Qt::AlignHCenter)));
    below.elements.append(line({sourcesLeft + 30, kHeadingTop + 10}, {sourcesLeft + 90, kHeadingTop + 10}));

    Band &detail = definition.detail;
    detail.height = 5;
    double left = 0;
    for (const StatementColumn &column : columns) {
        // A column counts as a funding source only because it uses kNumber. Giving another column
        // that format would push its heading down under the "FONTE" line.
        const bool source = column.format == kNumber;
        const bool excess = column.field.startsWith(QStringLiteral("EXCESSO"));
        // A heading starts at 7 for a plain column, 12 under "FONTE DE RECURSO", and 17 under both
        // group headings. Its height always reaches the bottom of the box at 23.
        const double headingTop = kHeadingTop + (excess ? 10 : source ? 5 : 0);
        below.elements.append(text({left, headingTop, column.width, kHeadingTop + kHeadingHeight - headingTop},
                                   column.heading, bold(8, Qt::AlignHCenter)));
        // No rule is drawn at the left edge, because the box already draws it.
        if (left > 0) {
            // Worked cases: at 80 (not above 80) and at 230 (not below 230) the rule runs full
            // height from 7. At 110 (not above 110) it starts at 12, so it also frames "EXCESSO".
            // At 140 (an excess column) it starts at 17, and at 170 and 200 it starts at 12.
            const bool insideSources = left > sourcesLeft && left < sourcesLeft + 150;
            const double lineTop = insideSources ? (excess && left > sourcesLeft + 30 ? kHeadingTop + 10 : kHeadingTop + 5)
                                                 : kHeadingTop;
            below.elements.append(line({left, lineTop}, {left, kHeadingTop + kHeadingHeight}));
        }
        // The last column has only a heading, so its cells stay empty on every line.
        if (!column.field.isEmpty())
            detail.elements.append(field({left + 1, 0, column.width - 2, 5}, column.field,
                                         plain(8, column.alignment), column.format));
        left += column.width;
    }
    appendBelow(definition.pageHeader, below);

    Band &summary = definition.summary;
    // Each total sits at the same offset and width (left + 1, width 28) as its column's detail
    // field, so the totals line up under the amounts.
    summary.elements = {
        line({0, 0.5}, {width, 0.5}, 0.3),
        text({0, 1, sourcesLeft - 2, 5}, QStringLiteral("TOTAL"), bold(8, Qt::AlignRight)),
        amount({sourcesLeft + 1, 1, 28, 5}, data.total.superavit, bold(8, Qt::AlignRight)),
        amount({sourcesLeft + 31, 1, 28, 5}, data.total.excessoConvenios, bold(8, Qt::AlignRight)),
        amount({sourcesLeft + 61, 1, 28, 5}, data.total.excessoOutros, bold(8, Qt::AlignRight)),
        amount({sourcesLeft + 91, 1, 28, 5}, data.total.anulacao, bold(8, Qt::AlignRight)),
        amount({sourcesLeft + 121, 1, 28, 5}, data.total.opCredito, bold(8, Qt::AlignRight)),
        text({0, 7, width, 4},
             QStringLiteral("* S - Suplementar             E - Especial              Ex - Extraordinário"), plain(7)),
    };

    SubReport resumo;
    resumo.name = QStringLiteral("RESUMO");
    // For a line with no value, VALOR is a null variant, so that cell prints empty.
    Rows resumoRows;
    for (const BudgetSummaryLine &line : data.resumo)
        resumoRows.append({{QStringLiteral("DESCRICAO"), line.descricao},
                           {QStringLiteral("VALOR"),
                            line.valor ? QVariant(line.valor->toString()) : QVariant()}});
    // The lambda keeps its own copy of the rows and ignores the parent row, so the subreport
    // prints the same six lines whenever it runs.
    resumo.rows = [resumoRows](const Row &) { return resumoRows; };
    const double resumoWidth = 150;
    resumo.header.height = 7;
    resumo.header.elements = {
        box({0, 0.5, resumoWidth, 6}),
        text({2, 1, 100, 5}, QStringLiteral("DESCRIÇÃO"), bold(8)),
        text({resumoWidth - 42, 1, 40, 5}, QStringLiteral("VALOR (R$)"), bold(8, Qt::AlignRight)),
    };
    resumo.detail.height = 5;
    resumo.detail.elements = {
        field({2, 0, 100, 5}, QStringLiteral("DESCRICAO"), plain(8)),
        field({resumoWidth - 42, 0, 40, 5}, QStringLiteral("VALOR"), plain(8, Qt::AlignRight), kNumber),
    };
    resumo.footer.height = 7;
    resumo.footer.elements = {
        box({0, 0.5, resumoWidth, 6}),
        text({2, 1, 100, 5}, QStringLiteral("(D) ORÇAMENTO FINAL APURADO (A+B-C)"), bold(8)),
        amount({resumoWidth - 42, 1, 40, 5}, data.orcamentoFinal, bold(8, Qt::AlignRight)),
    };
    summary.elements.append(subReport({0, 14, resumoWidth, 1}, resumo));

    const double signTop = 40;
    const double signWidth = 80;
    const QStringList signers = {QStringLiteral("Assinatura do Prefeito"),
                                 QStringLiteral("Assinatura do Contador - CRC/RJ"),
                                 QStringLiteral("Assinatura do Controle Interno")};
    for (int i = 0; i < signers.size(); ++i) {
        // Spreads the three captions across the width. The first starts at 0, the second is
        // centred, and the third ends at the right edge. With a width of 277 the starts are 0,
        // 98.5 and 197.
        const double x = i * (width - signWidth) / 2;
        summary.elements.append(line({x, signTop}, {x + signWidth, signTop}));
        summary.elements.append(text({x, signTop + 0.5, signWidth, 4}, signers.at(i), plain(8, Qt::AlignHCenter)));
    }
    summary.height = signTop + 6;

    // The map keys must match the field names of the columns, or a column prints empty. Amounts go
    // as strings from Decimal::toString.
    Rows rows;
    for (const BudgetCreditRow &row : data.rows)
        rows.append({{QStringLiteral("LEI"), row.lei},
                     {QStringLiteral("DECRETO"), row.decreto},
                     {QStringLiteral("DATAPUB"), row.datapub},
                     {QStringLiteral("TIPO"), row.tipo},
                     {QStringLiteral("SUPERAVIT"), row.superavit.toString()},
                     {QStringLiteral("EXCESSO_CONVENIOS"), row.excessoConvenios.toString()},
                     {QStringLiteral("EXCESSO_OUTROS"), row.excessoOutros.toString()},
                     {QStringLiteral("ANULACAO"), row.anulacao.toString()},
                     {QStringLiteral("OP_CREDITO"), row.opCredito.toString()}});
    return Report(std::move(definition), std::move(rows));
}

// The data is loaded before the heading is read, so a load that throws stops the print before the
// heading query runs.
Report budgetCreditsStatement(const QSqlDatabase &database, const BudgetCreditsChoices &choices)
{
    return buildBudgetCreditsReport(BudgetCreditsData::load(database, choices), StatementHeading::read(database));
}
