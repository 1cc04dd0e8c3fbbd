/*
 * Lays out model 12, the fixed-asset movement, as a landscape framed statement.
 * assetMovementStatement loads AssetMovementData from 1 January of the period's year to the
 * period's last day. buildAssetMovementReport turns each AssetMovementRow into a report row,
 * places four amount columns against the body's right edge, and lets the account code and title
 * fill the rest. The summary print puts the column headings in the page header and ends with one
 * report total. The analytic print groups by entity and by unit, with captions and headings in
 * each unit header and totals per unit and for the report.
 */
#include "annexes/asset_movement_report.h"

#include "annexes/signature_grid.h"
#include "annexes/statement_frame.h"
#include "format/decimal.h"

using namespace report;

namespace {

const QString kUnidade = QStringLiteral("DESCR_UNIDADE");
const QString kChaveUnidade = QStringLiteral("CHAVE_UNIDADE");
const QString kBalance = QStringLiteral("#,0.00;-#,0.00");
const QString kMovement = QStringLiteral("#,0.00;(#,0.00)");
const QStringList kAmounts = {QStringLiteral("SALDO_ANTERIOR"), QStringLiteral("ENTRADAS0"), QStringLiteral("SAIDAS"),
                              QStringLiteral("SALDO_ATUAL")};

constexpr double kAccountWidth = 24;
constexpr double kAmountWidth = 40;

// Columns are counted from the right edge: with four amounts 40 wide, index 0 starts at width −
// 160 and index 3 at width − 40.
double amountLeft(double width, int index)
{
    return width - kAmountWidth * (kAmounts.size() - index);
}

// The summary prints movements and balance with negatives in brackets; the
// analytic print, and the previous balance of both, with a minus sign.
QString amountFormat(bool sintetico, int index)
{
    return sintetico && index > 0 ? kMovement : kBalance;
}

// "Classificação", "Saldo Anterior em", "Movimento do Período" and "Saldo em"
// over the dates and the column names.
Band columnHeadings(double width, bool sintetico, const QString &saldoAnt, const QString &saldoGlo)
{
    // The band has three text rows: captions on the first, the dates on the second and the column
    // names on the third, inside one box 3 × 3.6 + 0.5 high.
    const Style style = bold(7, Qt::AlignHCenter);
    constexpr double row = 3.6;
    Band band;
    band.height = 3 * row + 1.5;
    // The space left of the amounts holds "Classificação", with the account and "Interpretação"
    // under it on the third row.
    const double title = width - kAmountWidth * kAmounts.size();
    band.elements = {
        box({0, 0.5, width, 3 * row + 0.5}, 0.3),
        text({0, 0.5, title, row}, QStringLiteral("Classificação"), style),
        text({0, 0.5 + 2 * row, kAccountWidth, row}, sintetico ? QStringLiteral("Plano") : QStringLiteral("Plano Contas"),
             style),
        text({kAccountWidth, 0.5 + 2 * row, title - kAccountWidth, row}, QStringLiteral("Interpretação"), style),
        text({amountLeft(width, 0), 0.5, kAmountWidth, row}, QStringLiteral("Saldo Anterior em"), style),
        text({amountLeft(width, 0), 0.5 + row, kAmountWidth, row}, saldoAnt, style),
        text({amountLeft(width, 0), 0.5 + 2 * row, kAmountWidth, row}, QStringLiteral("Unitário"), style),
        text({amountLeft(width, 1), 0.5, 2 * kAmountWidth, row}, QStringLiteral("Movimento do Período"), style),
        text({amountLeft(width, 1), 0.5 + 2 * row, kAmountWidth, row}, QStringLiteral("Entradas"), style),
        text({amountLeft(width, 2), 0.5 + 2 * row, kAmountWidth, row}, QStringLiteral("Saídas"), style),
        text({amountLeft(width, 3), 0.5, kAmountWidth, row}, QStringLiteral("Saldo em"), style),
        text({amountLeft(width, 3), 0.5 + row, kAmountWidth, row}, saldoGlo, style),
        text({amountLeft(width, 3), 0.5 + 2 * row, kAmountWidth, row}, QStringLiteral("Global"), style),
    };
    // The rule between "Entradas" and "Saídas" starts under the heading they share.
    band.elements.append(line({amountLeft(width, 1), 0.5 + row}, {amountLeft(width, 3), 0.5 + row}));
    // A vertical rule at each amount column's left edge. The rule at index 2 starts at the
    // horizontal rule, so it does not cut through "Movimento do Período", which spans two columns.
    for (int i = 0; i < kAmounts.size(); ++i) {
        const double top = i == 2 ? 0.5 + row : 0.5;
        band.elements.append(line({amountLeft(width, i), top}, {amountLeft(width, i), 0.5 + 3 * row}));
    }
    return band;
}

// A caption and the four sums under their columns.
Band totals(double width, const QString &caption, SumScope scope, double pointSize, bool sintetico)
{
    Band band;
    band.height = 6;
    // The caption ends 2 short of the first amount column. Each sum is one narrower than its
    // column, which leaves a gap before the next one.
    band.elements = {
        line({0, 0.5}, {width, 0.5}),
        text({kAccountWidth, 1, amountLeft(width, 0) - kAccountWidth - 2, 5}, caption,
             bold(pointSize, Qt::AlignRight)),
    };
    for (int i = 0; i < kAmounts.size(); ++i)
        band.elements.append(sum({amountLeft(width, i), 1, kAmountWidth - 1, 5}, kAmounts.at(i), scope,
                                 bold(pointSize, Qt::AlignRight), amountFormat(sintetico, i)));
    return band;
}

// CHAVE_UNIDADE joins the entity name and the unit code with a 0x1f separator, so units are told
// apart by both. For example, "PREFEITURA" and 12 give "PREFEITURA\x1f12". A null unit code adds
// an empty text.
Rows rowsOf(const AssetMovementData &data)
{
    Rows rows;
    rows.reserve(data.rows.size());
    for (const AssetMovementRow &row : data.rows)
        rows.append({{kUnidade, row.descrUnidade},
                     {QStringLiteral("CODIGO_SET_MOV"), row.codigoSetMov},
                     {QStringLiteral("DESCR_SUBUNIDADE"), row.descrSubunidade},
                     {kChaveUnidade, row.descrUnidade + QLatin1Char('\x1f') + row.codigoSetMov.toString()},
                     {QStringLiteral("BALCO"), row.balco},
                     {QStringLiteral("TITCO"), row.titco},
                     {QStringLiteral("BALCOTITULO"), row.balcoTitulo},
                     {QStringLiteral("TITULO"), row.titulo},
                     {kAmounts.at(0), row.saldoAnterior.toString()},
                     {kAmounts.at(1), row.entradas0.toString()},
                     {kAmounts.at(2), row.saidas.toString()},
                     {kAmounts.at(3), row.saldoAtual.toString()}});
    return rows;
}

} // namespace

Report buildAssetMovementReport(const AssetMovementData &data, const AssetMovementChoices &choices,
                                const StatementHeading &heading, const AssetMovementSigners &signers)
{
    const bool sintetico = choices.print == AssetMovementPrint::Sintetico;
    // The exercise starts on 1 January of the period's year, the same start assetMovementStatement
    // loads from.
    const QDate inicio(choices.period.year(), 1, 1);
    const QString inicial = inicio.toString(QStringLiteral("dd/MM/yyyy"));
    const QString final = choices.period.last().toString(QStringLiteral("dd/MM/yyyy"));
    const QString titulo = sintetico ? QStringLiteral("DEMONSTRATIVO DA MOVIMENTAÇÃO (RESUMO) DE ")
                                     : QStringLiteral("DEMONSTRATIVO DA MOVIMENTAÇÃO DE ");
    ReportDefinition definition = framedStatement(
        heading, {QStringLiteral("BENS PATRIMONIAS - ") + titulo + inicial + QStringLiteral(" A ") + final,
                  QStringLiteral("Deliberação TCE-RJ Nº 200/96 - Modelo 12"), QPageLayout::Landscape});
    const double width = definition.page.bodyWidth();
    // The previous balance is dated the last day of the year before, for example "31/12/2023" for
    // a period in 2024.
    const QString saldoAnt = QStringLiteral("31/12/%1").arg(inicio.year() - 1);

    Band footer = signatureGrid(width, {{signers.elaborador.nome, signers.elaborador.matricula},
                                        {signers.conferidor.nome, signers.conferidor.matricula}});
    // The frame's page footer goes under the signature grid on every page.
    appendBelow(footer, definition.pageFooter);
    definition.pageFooter = footer;

    Band &detail = definition.detail;
    // The account code is inset 1 and made 2 narrower than its column, so it does not touch the
    // title beside it.
    detail.height = 4;
    detail.elements = {
        field({1, 0, kAccountWidth - 2, 4}, QStringLiteral("BALCO"), plain(8)),
        field({kAccountWidth, 0, amountLeft(width, 0) - kAccountWidth - 1, 4}, QStringLiteral("TITCO"), plain(8)),
    };
    for (int i = 0; i < kAmounts.size(); ++i)
        detail.elements.append(field({amountLeft(width, i), 0, kAmountWidth - 1, 4}, kAmounts.at(i),
                                     plain(8, Qt::AlignRight), amountFormat(sintetico, i)));

    // One heading band serves both prints; "Saldo em" carries the period's last day.
    const Band headings = columnHeadings(width, sintetico, saldoAnt, final);
    if (sintetico) {
        appendBelow(definition.pageHeader, headings);
        // The summary print has no groups, so its single report-wide total uses the caption "A
        // TRANSPORTAR/TOTAL".
        definition.summary = totals(width, QStringLiteral("A TRANSPORTAR/TOTAL"), SumScope::Report, 9, true);
    } else {
        // The entity group has no bands of its own. It breaks on the entity name, and the unit
        // group inside it breaks on the combined key, matching the query's ordering by entity and
        // unit.
        Group entity;
        entity.field = kUnidade;
        Group unit;
        unit.field = kChaveUnidade;
        unit.newPage = choices.newPagePerUnit;
        unit.repeatHeader = true;
        unit.header.height = 11;
        unit.header.elements = {
            text({0, 1, 35, 4.5}, QStringLiteral("Órgão / Entidade"), plain(8)),
            field({35, 1, width - 35, 4.5}, kUnidade, bold(8)),
            text({0, 5.5, 35, 4.5}, QStringLiteral("Unidade de Controle"), plain(8)),
            field({35, 5.5, width - 35, 4.5}, QStringLiteral("DESCR_SUBUNIDADE"), bold(8)),
        };
        // The headings are placed below the captions inside the unit header, so they reprint
        // whenever that header does.
        appendBelow(unit.header, headings);
        unit.footer = totals(width, QStringLiteral("A TRANSPORTAR/TOTAL"), SumScope::Group, 9, false);
        definition.groups = {entity, unit};
        definition.summary = totals(width, QStringLiteral("TOTAL GERAL"), SumScope::Report, 10, false);
    }
    return Report(std::move(definition), rowsOf(data));
}

Report assetMovementStatement(const QSqlDatabase &database, const AssetMovementChoices &choices,
                              const IniFile &keboIni)
{
    // The same start date as the report's title, so the loaded figures and the printed dates
    // agree.
    const QDate inicio(choices.period.year(), 1, 1);
    const AssetMovementData data = AssetMovementData::load(database, choices.print, inicio, choices.period.last());
    const SignerSettings settings(keboIni);
    return buildAssetMovementReport(data, choices, StatementHeading::read(database),
                                    {settings.read(SignerSettings::kPatrimonioElaborador),
                                     settings.read(SignerSettings::kPatrimonioConferidor)});
}
