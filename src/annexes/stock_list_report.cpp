/*
 * Lays out the stock list statement (model 20) over rows from loadStockList: a framed landscape
 * page, nine columns, and one group per DESTINO. Each group starts a page, repeats its header and
 * closes with the destination's total and a signature grid. stockListStatement chains the steps:
 * it loads rows from 1 January of the reference year to the month's last day, reads the heading
 * and the signers, then builds the report.
 */
#include "annexes/stock_list_report.h"

#include "annexes/signature_grid.h"
#include "annexes/statement_column.h"
#include "annexes/statement_frame.h"

using namespace report;

Report buildStockListReport(Rows rows, const StockListChoices &choices, const StatementHeading &heading,
                            const StockSigners &signers)
{
    // The last day of the reference month appears both in the title and in the date cell of the
    // signature grid.
    const QString data = choices.period.last().toString(QStringLiteral("dd/MM/yyyy"));
    ReportDefinition definition = framedStatement(
        heading, {QStringLiteral("BENS EM ALMOXARIFADO - ARROLAMENTO DAS EXISTÊNCIAS EM ") + data,
                  QStringLiteral("Deliberação TCE-RJ Nº 200/96 - Modelo 20"), QPageLayout::Landscape});
    const double width = definition.page.bodyWidth();
    const QString money = QStringLiteral("#,0.00;(#,0.00)");
    // The fixed widths add up to 204 (24+16+26+26+26+24+28+34), so the description column takes
    // whatever body width remains; a wider page grows only that column.
    const QList<StatementColumn> columns = {
        {QStringLiteral("Código de\nClassificação"), QStringLiteral("BALCO"), 24, Qt::AlignLeft, {}},
        {QStringLiteral("Especificação"), QStringLiteral("DESCRICAO"), width - 204, Qt::AlignLeft, {}},
        {QStringLiteral("Unidade\nMedida"), QStringLiteral("UNIDADE"), 16, Qt::AlignHCenter, {}},
        {QStringLiteral("Saldo do\nPeríodo Anterior"), QStringLiteral("SALDO_ANTERIOR"), 26, Qt::AlignHCenter, {}},
        {QStringLiteral("Movimentação em QTD\nEntradas"), QStringLiteral("ENTRADA"), 26, Qt::AlignHCenter, {}},
        {QStringLiteral("Movimentação em QTD\nSaidas"), QStringLiteral("SAIDA"), 26, Qt::AlignHCenter, {}},
        {QStringLiteral("Quantidade\nInventariada"), QStringLiteral("SALDO_ATUAL"), 24, Qt::AlignHCenter, {}},
        {QStringLiteral("Valor R$\nUnitário"), QStringLiteral("PRECO_MEDIO"), 28, Qt::AlignRight, money},
        {QStringLiteral("Valor R$\nTotal"), QStringLiteral("VALOR_ATUAL"), 34, Qt::AlignRight, money},
    };

    Group destino;
    destino.field = QStringLiteral("DESTINO");
    // Each destination starts on a page of its own, and its header (entity, municipality, control
    // unit) repeats on every page the destination runs over.
    destino.newPage = true;
    destino.repeatHeader = true;
    Band &header = destino.header;
    header.elements = {
        text({0, 1, 35, 4.5}, QStringLiteral("Órgão / Entidade"), plain(8)),
        text({35, 1, 60, 4.5}, choices.empresa, bold(8)),
        text({100, 1, 25, 4.5}, QStringLiteral("Município"), plain(8)),
        text({125, 1, width - 125, 4.5}, heading.value(QStringLiteral("CID")), bold(8)),
        text({0, 5.5, 35, 4.5}, QStringLiteral("Unidade de Controle"), plain(8)),
        field({35, 5.5, width - 35, 4.5}, QStringLiteral("DESCDESTINO"), bold(8)),
    };
    constexpr double headingsTop = 11;
    constexpr double headingsHeight = 8;
    definition.detail.height = 4.5;
    // The column headings go into the group header below the entity lines (top 11, height 8), and
    // the cells go into the detail band of height 4.5.
    layOutColumns(columns, headingsTop, headingsHeight, 7, header, definition.detail);

    // The total sums VALOR_ATUAL within the group only. Its x of width - 34 lines it up with the
    // last column, "Valor R$ Total", which is 34 wide.
    Band &footer = destino.footer;
    footer.height = 7;
    footer.elements = {
        line({0, 0.5}, {width, 0.5}, 0.3),
        text({width - 120, 1, 84, 5}, QStringLiteral("A TRANSPORTAR/TOTAL"), bold(9, Qt::AlignRight)),
        sum({width - 34, 1, 33, 5}, QStringLiteral("VALOR_ATUAL"), SumScope::Group, bold(9, Qt::AlignRight), money),
    };
    // The grid sits below the total in the same footer, so it closes every destination; its fourth
    // cell holds only the date.
    appendBelow(footer, signatureGrid(width, {{signers.responsavel.nome, signers.responsavel.matricula},
                                              {signers.conferencia.nome, signers.conferencia.matricula},
                                              {signers.visto.nome, signers.visto.matricula},
                                              {data}}));
    definition.groups = {destino};
    return Report(std::move(definition), std::move(rows));
}

Report stockListStatement(const QSqlDatabase &database, const StockListChoices &choices, const IniFile &keboIni)
{
    // The list runs from 1 January, not from the first of the month: a March choice covers 1
    // January to 31 March.
    Rows rows = loadStockList(database, choices.porDestino, QDate(choices.period.year(), 1, 1),
                              choices.period.last(), choices.masks);
    return buildStockListReport(std::move(rows), choices, StatementHeading::read(database),
                                readStockSigners(keboIni));
}
