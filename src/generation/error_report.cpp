/*
 * Builds the printed error report from log rows. The definition is fixed: an A4 page header naming
 * the client, two nested groups, a two-line detail band and a footer rule. Each log row becomes
 * one data row, in the order given.
 */
#include "generation/error_report.h"

#include "report/report.h"

namespace {

const QString kTipo = QStringLiteral("TIPO");
const QString kId = QStringLiteral("ID");

} // namespace

report::Report buildErrorReport(const QList<ErrorLogRow> &rows, const ClientRecord &cliente, const QString &mexer)
{
    using namespace report;
    ReportDefinition definition;
    definition.name = QStringLiteral("RELATORIO DE ERROS EXPORTAÇÃO DIDADI");
    definition.page.paper = QPageSize::A4;
    definition.page.orientation = QPageLayout::Portrait;
    definition.page.margins = {6.35, 6.35, 6.35, 6.35};
    // Every element's x and width derive from the printable body width, so the layout follows the
    // margins set above.
    const double width = definition.page.bodyWidth();

    definition.pageHeader.height = 31;
    definition.pageHeader.elements = {
        text({0, 0, width, 7}, definition.name, bold(12, Qt::AlignHCenter)),
        text({0, 8, 100, 5}, QStringLiteral("Exercício: ") + mexer, plain(9)),
        pageNumber({width - 60, 8, 60, 5}, plain(9, Qt::AlignRight)),
        text({0, 14, width, 5}, cliente.clnt1, bold(10)),
        text({0, 19, width, 4}, cliente.endere, plain(8)),
        text({0, 23, width, 4}, cliente.cgc, plain(8)),
        line({0, 29}, {width, 29}, 0.3),
    };

    // A group breaks only when its field changes from one row to the next, so rows must already be
    // adjacent to share a header. The outer TIPO group has no band of its own and only keeps its
    // rows together; the ID header prints both values.
    Group byTipo;
    byTipo.field = kTipo;
    byTipo.keepTogether = true;
    Group byId;
    byId.field = kId;
    byId.keepTogether = true;
    byId.header.height = 9;
    byId.header.elements = {
        box({0, 1, width, 7}),
        text({2, 1, 12, 7}, QStringLiteral("Tipo:"), bold(9)),
        field({14, 1, 100, 7}, kTipo, plain(9)),
        text({116, 1, 8, 7}, QStringLiteral("ID:"), bold(9)),
        field({124, 1, width - 126, 7}, kId, plain(9)),
    };
    definition.groups = {byTipo, byId};

    Style label = bold(8);
    label.alignment = Qt::AlignLeft | Qt::AlignTop;
    Style value = plain(8);
    value.alignment = Qt::AlignLeft | Qt::AlignTop;
    definition.detail.height = 10;
    definition.detail.elements = {
        text({2, 0.5, 16, 4}, QStringLiteral("Erro:"), label),
        memo({18, 0.5, width - 20, 4}, QStringLiteral("ERRO"), value),
        text({2, 5, 16, 4}, QStringLiteral("Solução:"), label),
        memo({18, 5, width - 20, 4}, QStringLiteral("SOLUCAO"), value),
    };

    definition.pageFooter.height = 4;
    definition.pageFooter.elements = {line({0, 2}, {width, 2}, 0.3)};

    // The row keys SEQ, TIPO, ID, ERRO and SOLUCAO must match the names that the group and detail
    // elements read. SEQ is a variant: a step's error shows its number, e.g. 12, and a reference
    // row shows its status text.
    Rows data;
    data.reserve(rows.size());
    for (const ErrorLogRow &row : rows)
        // A reference between files has no step's number: its kind shows.
        data.append(Row{{QStringLiteral("SEQ"), row.status == ErrorLogRow::kReferencia ? QVariant(row.status)
                                                                                        : QVariant(row.seq)},
                        {kTipo, row.tipo},
                        {kId, row.id},
                        {QStringLiteral("ERRO"), row.erro},
                        {QStringLiteral("SOLUCAO"), row.solucao}});
    return Report(std::move(definition), std::move(data));
}
