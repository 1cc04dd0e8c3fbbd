/*
 * Lays out a one-column list report over the given rows, which must carry the CODIGO, DESCRICAO
 * and TIPO fields.
 */
#include "relationships/ui/court_items_report.h"

report::Report courtItemsReport(const QString &title, const report::Rows &items)
{
    using namespace report;
    ReportDefinition definition;
    definition.name = title;
    const double width = definition.page.bodyWidth();

    definition.pageHeader.height = 20;
    // Header bands: the title from 0 to 7, the page number from 8 to 12, the column titles from 14
    // to 19, and the rule at 19.5 closes the 20-high header.
    definition.pageHeader.elements = {
        report::text({0, 0, width, 7}, title, bold(12, Qt::AlignHCenter)),
        pageNumber({width - 50, 8, 50, 4}, plain(8, Qt::AlignRight)),
        report::text({0, 14, 25, 5}, QStringLiteral("CÓDIGO"), bold(9)),
        report::text({27, 14, width - 45, 5}, QStringLiteral("DESCRIÇÃO"), bold(9)),
        report::text({width - 15, 14, 15, 5}, QStringLiteral("LANÇ."), bold(9, Qt::AlignHCenter)),
        line({0, 19.5}, {width, 19.5}),
    };
    definition.detail.height = 4.5;
    // The description spans from 27 to width - 18, leaving a gap of 3 before the entry column at
    // width - 15.
    definition.detail.elements = {
        field({0, 0, 25, 4.5}, QStringLiteral("CODIGO"), plain(8)),
        memo({27, 0, width - 45, 4.5}, QStringLiteral("DESCRICAO"), plain(8)),
        field({width - 15, 0, 15, 4.5}, QStringLiteral("TIPO"), plain(8, Qt::AlignHCenter)),
    };
    definition.pageFooter.height = 4;
    definition.pageFooter.elements = {line({0, 2}, {width, 2})};
    return Report(std::move(definition), items);
}
