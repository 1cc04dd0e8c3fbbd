/*
 * Builds the monthly operations statement (model 21) as one detail band with every element at a
 * fixed position, fed by StockOperationsData. The report gets a single row, so the band prints
 * once; its amounts are constants, not fields read from rows. stockOperationsStatement loads the
 * totals for the month's first to last day, reads the heading and the signers, and builds the
 * report. stockDeclaration supplies the keeper's sentence placed in the band.
 */
#include "annexes/stock_operations_report.h"

#include "annexes/signature_block.h"
#include "annexes/statement_frame.h"
#include "format/decimal.h"
#include "report/amount_in_words.h"
#include "report/display_format.h"

#include <QLocale>

#include <optional>

using namespace report;

namespace {

// Ambos leaves the switch, and so would any value outside the enum; both end with the combined
// name below.
QString kindName(StockKind kind)
{
    switch (kind) {
    case StockKind::Consumo:
        return QStringLiteral("Material de Consumo");
    case StockKind::Permanente:
        return QStringLiteral("Material Permanente");
    case StockKind::Ambos:
        break;
    }
    return QStringLiteral("Material de Consumo e Material Permanente");
}

} // namespace

QString stockDeclaration(const StockOperationsData &data, StockKind kind, const QString &dataSaldo)
{
    // The stock value appears twice: once formatted with thousands separators and two decimals,
    // and once in upper-case words built from its double value.
    return QStringLiteral("Declaro que o estoque em ") + dataSaldo + QStringLiteral(" de ") + kindName(kind)
        + QStringLiteral(", importa em R$ ")
        + formatDisplay(data.saldoAtual.toString(), QStringLiteral("#,0.00"))
        + QStringLiteral(" ( ") + amountInWords(data.saldoAtual.toDouble()).toUpper() + QStringLiteral(" )");
}

Report buildStockOperationsReport(const StockOperationsData &data, const StockOperationsChoices &choices,
                                  const StatementHeading &heading, const StockSigners &signers)
{
    ReportDefinition definition = framedStatement(heading, {QStringLiteral("BENS EM ALMOXARIFADO"), QString(),
                                                            QPageLayout::Portrait});
    const double width = definition.page.bodyWidth();
    // The frame's page footer is cleared, and the statement is laid out to fit one page.
    definition.pageFooter = {};
    Band subtitle;
    subtitle.height = 6;
    subtitle.elements = {
        text({0, 0, width, 6}, QStringLiteral("DEMONSTRATIVO MENSAL DAS OPERAÇÕES"), bold(10, Qt::AlignHCenter))};
    appendBelow(definition.pageHeader, subtitle);

    const QDate final = choices.period.last();
    const QString dataSaldo = final.toString(QStringLiteral("dd/MM/yyyy"));
    const QString mes = QStringLiteral("Mês de ") + QLocale(QLocale::Portuguese, QLocale::Brazil).monthName(final.month())
        + QStringLiteral(" de ") + QString::number(final.year());
    // Ambos marks both boxes, Consumo marks only the consumption box, and Permanente marks only
    // the permanent one.
    const bool permanente = choices.kind != StockKind::Consumo;
    const bool consumo = choices.kind != StockKind::Permanente;

    Band &detail = definition.detail;
    const Style label = plain(9);
    detail.elements = {
        text({0, 2, 35, 5}, QStringLiteral("Órgão / Entidade"), label),
        text({35, 2, 100, 5}, choices.empresa, bold(9)),
        text({0, 7, 35, 5}, QStringLiteral("Município"), label),
        text({35, 7, 100, 5}, heading.value(QStringLiteral("CID")), bold(9)),
        text({140, 7, width - 140, 5}, mes, bold(9, Qt::AlignRight)),
        box({0, 14, width / 2 - 2, 7}),
        text({2, 14, width / 2 - 14, 7}, QStringLiteral("01 - MATERIAL PERMANENTE"), bold(9)),
        box({width / 2 - 10, 15, 6, 5}),
        text({width / 2 - 10, 15, 6, 5}, permanente ? QStringLiteral("x") : QString(), bold(10, Qt::AlignHCenter)),
        box({width / 2 + 2, 14, width / 2 - 2, 7}),
        text({width / 2 + 4, 14, width / 2 - 14, 7}, QStringLiteral("02 - MATERIAL DE CONSUMO"), bold(9)),
        box({width - 8, 15, 6, 5}),
        text({width - 8, 15, 6, 5}, consumo ? QStringLiteral("x") : QString(), bold(10, Qt::AlignHCenter)),
    };
    constexpr double amountWidth = 40;
    // Two amount columns, 40 wide each, sit at the right edge: the left one starts 80 before the
    // body's end and the right one 40 before it. The description takes the rest.
    const double left = width - 2 * amountWidth;
    const double right = width - amountWidth;
    double top = 24;
    detail.elements.append(box({0, top, width, 6}, 0.3));
    detail.elements.append(text({0, top, left, 6}, QStringLiteral("DISCRIMINAÇÃO"), bold(9, Qt::AlignHCenter)));
    detail.elements.append(text({left, top, amountWidth, 6}, QStringLiteral("R$"), bold(9, Qt::AlignHCenter)));
    detail.elements.append(text({right, top, amountWidth, 6}, QStringLiteral("R$"), bold(9, Qt::AlignHCenter)));
    top += 6;
    // The amounts stay numbers, so that the spreadsheet can add them up.
    struct Line
    {
        QString text;
        std::optional<Decimal> left;
        std::optional<Decimal> right;
    };
    // Each line prints its label plus an optional amount, either in the left column (Compras,
    // Requisições) or the right column (the balances and the sum). Lines without an amount are
    // labels only, and each line moves down 5, so the 13 lines take 65.
    const QList<Line> lines = {
        {QStringLiteral("01 - Saldo do mês anterior"), {}, data.saldoAnterior},
        {QStringLiteral("02 - ENTRADAS"), {}, {}},
        {QStringLiteral(" - Compras (1)"), data.entradas, {}},
        {QStringLiteral(" - Doações (2)"), {}, {}},
        {QStringLiteral(" - Transferências (3)"), {}, {}},
        {QStringLiteral(" - Devoluções (4)"), {}, {}},
        {QStringLiteral("03 - SOMA (01 + 02)"), {}, data.saldoEntradas()},
        {QStringLiteral("04 - SAÍDAS"), {}, {}},
        {QStringLiteral(" - Requisições para uso (5)"), data.saidas, {}},
        {QStringLiteral(" - Baixas (6)"), {}, {}},
        {QStringLiteral("04 - VALORES EM ESTOQUE"), {}, {}},
        {QStringLiteral("EM ") + dataSaldo, {}, {}},
        {QStringLiteral("(03 - 04)"), {}, data.saldoAtual},
    };
    const double linesTop = top;
    for (const Line &row : lines) {
        detail.elements.append(text({2, top, left - 4, 5}, row.text, plain(9)));
        // An empty optional prints nothing, so only the cells listed above get a value.
        for (const auto &[x, value] : {std::pair{left, row.left}, std::pair{right, row.right}})
            if (value)
                detail.elements.append(constant({x, top, amountWidth - 2, 5}, value->toString(),
                                                plain(9, Qt::AlignRight), kStatementAmount));
        top += 5;
    }
    // The frame and the two rules are drawn after the loop because their height depends on how
    // many lines were placed. The rules start 6 above linesTop, so they also divide the
    // DISCRIMINAÇÃO / R$ header row.
    detail.elements.append(box({0, linesTop, width, top - linesTop + 1}));
    detail.elements.append(line({left, linesTop - 6}, {left, top + 1}));
    detail.elements.append(line({right, linesTop - 6}, {right, top + 1}));
    top += 4;
    detail.elements.append(
        text({0, top, width, 12}, stockDeclaration(data, choices.kind, dataSaldo), plain(8)).growing());
    top += 16;
    // The first caption is the longest: its block is wider, so that it keeps to one line.
    const double first = 70;
    // The other two signature blocks share what is left of the width equally; each block gives up
    // 2 as a gap to its neighbour.
    const double other = (width - first) / 2;
    const QString matricula = QStringLiteral("Matrícula:");
    appendSignatureBlock(detail, top, 0, first - 2, QStringLiteral("Responsável pelos Bens em Almoxarifado"),
                         signers.responsavel, dataSaldo, matricula);
    appendSignatureBlock(detail, top, first, other - 2, QStringLiteral("Responsável pela Conferência"),
                         signers.conferencia, dataSaldo, matricula);
    appendSignatureBlock(detail, top, first + other, other - 2, QStringLiteral("Responsável pelo Visto"),
                         signers.visto, dataSaldo, matricula);
    // The band must reach past the signature blocks, which start at top, or they would be cut off.
    detail.height = top + 36;
    // The single row makes the detail print once and carries the stock value as data under "SALDO
    // ATUAL".
    return Report(std::move(definition), Rows{Row{{QStringLiteral("SALDO ATUAL"), data.saldoAtual.toString()}}});
}

StockSigners readStockSigners(const IniFile &keboIni)
{
    // The three signers are read in the order responsible, conference, visto, matching the fields
    // of StockSigners.
    const SignerSettings settings(keboIni);
    return {settings.read(SignerSettings::kAlmoxarifado), settings.read(SignerSettings::kAlmoxConferencia),
            settings.read(SignerSettings::kAlmoxVisto)};
}

Report stockOperationsStatement(const QSqlDatabase &database, const StockOperationsChoices &choices,
                                const IniFile &keboIni)
{
    // Unlike the stock list, these totals cover only the reference month, from its first day to
    // its last.
    const StockOperationsData data = StockOperationsData::load(database, choices.kind, choices.period.first(),
                                                               choices.period.last(), choices.classMask);
    return buildStockOperationsReport(data, choices, StatementHeading::read(database), readStockSigners(keboIni));
}
