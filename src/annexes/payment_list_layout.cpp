/*
 * Builds a landscape report definition from the layout's fields alone, so callers fill the heading
 * lines, columns, reference text and signers before calling definition(). The page header stacks
 * the centred lines, then a row with the page number and `referencia`, then a boxed row of column
 * headings. Each column also yields one detail cell, with rules between cells. The summary prints
 * each column's `total` text as a constant, not a sum the report computes, and closes with the two
 * signatures.
 */
#include "annexes/payment_list_layout.h"

using namespace report;

namespace {

// Height in millimetres of the boxed heading row; the page header ends 0.5 mm below it.
constexpr double kHeadingHeight = 8;
constexpr double kDetailHeight = 4;

} // namespace

ReportDefinition PaymentListLayout::definition() const
{
    ReportDefinition report;
    report.name = name;
    report.page.paper = paper;
    report.page.orientation = QPageLayout::Landscape;
    const double width = report.page.bodyWidth();

    double top = 0;
    for (const auto &[text, pointSize] : headingLines) {
        // A line takes half its point size in millimetres, plus 0.5 mm of gap: a 14 pt line takes
        // 7 mm and the next starts 7.5 mm lower.
        const double height = pointSize * 0.5;
        report.pageHeader.elements.append(report::text({0, top, width, height}, text, bold(pointSize, Qt::AlignHCenter)));
        top += height + 0.5;
    }
    report.pageHeader.elements.append(pageNumber({0, top, 80, 5}, plain(8)));
    report.pageHeader.elements.append(
        report::text({width - 120, top, 120, 5}, referencia, bold(referenciaPointSize, Qt::AlignRight)));
    // Skips the 5 mm page-number row plus 1 mm before the heading box.
    top += 6;
    report.pageHeader.elements.append(box({0, top, width, kHeadingHeight}, 0.3));

    Style detailStyle = plain(7);
    double left = 0;
    for (const Column &column : columns) {
        Style headingStyle = bold(7, Qt::AlignHCenter);
        report.pageHeader.elements.append(report::text({left, top, column.width, kHeadingHeight}, column.heading,
                                                       headingStyle));
        Style cell = detailStyle;
        cell.alignment = column.alignment | Qt::AlignVCenter;
        // Cells are inset 0.8 mm on each side so text clears the rules: a 30 mm column prints in
        // 28.4 mm.
        const QRectF rect(left + 0.8, 0, column.width - 1.6, kDetailHeight);
        Element value = column.wraps ? memo(rect, column.field, cell) : field(rect, column.field, cell, column.format);
        report.detail.elements.append(value);
        // The first column gets no rule here; the box closes its left side in the header, and the
        // detail's outer rule is added after the loop.
        if (left > 0) {
            report.pageHeader.elements.append(line({left, top}, {left, top + kHeadingHeight}));
            report.detail.elements.append(line({left, 0}, {left, kDetailHeight}));
        }
        left += column.width;
    }
    report.detail.elements.append(line({0, 0}, {0, kDetailHeight}));
    // The right rule stands at the body width, so it meets the last column only when the widths
    // add up to that width.
    report.detail.elements.append(line({width, 0}, {width, kDetailHeight}));
    report.detail.height = kDetailHeight;
    // Example: lines of 14 pt and 10 pt put `top` at 13, the skip moves it to 19, and the header
    // is 19 + 8 + 0.5 = 27.5 mm high.
    report.pageHeader.height = top + kHeadingHeight + 0.5;

    report.pageFooter.height = 2;
    report.pageFooter.elements = {line({0, 0}, {width, 0}, 0.3)};

    // "Total Geral" under the first column, each total under its column.
    report.summary.elements.append(line({0, 0}, {width, 0}, 0.3));
    report.summary.elements.append(report::text({0, 1, 40, 5}, QStringLiteral("Total Geral"), bold(8)));
    left = 0;
    for (const Column &column : columns) {
        // A column with an empty total prints nothing in the summary; a filled one is shown
        // right-aligned in the column's own format.
        if (!column.total.isEmpty())
            report.summary.elements.append(constant({left + 0.8, 1, column.width - 1.6, 5}, column.total,
                                                    bold(7, Qt::AlignRight), column.format));
        left += column.width;
    }
    // Signature rules lie 24 mm below the summary's top, with the name at +0.5 mm and the title at
    // +4.5 mm, each 4 mm high, so the summary is 33 mm high.
    const double signTop = 24;
    const double signWidth = 90;
    const Style signStyle = bold(8, Qt::AlignHCenter);
    // The left block starts 20 mm from the left margin and the right block ends 20 mm from the
    // right edge of the body.
    for (const auto &[x, name, title] :
         {std::tuple{20.0, heading.value(QStringLiteral("PREN")), heading.value(QStringLiteral("PRE"))},
          std::tuple{width - 20 - signWidth, heading.value(QStringLiteral("CONN")), heading.value(QStringLiteral("CON"))}}) {
        report.summary.elements.append(line({x, signTop}, {x + signWidth, signTop}));
        report.summary.elements.append(report::text({x, signTop + 0.5, signWidth, 4}, name, signStyle));
        report.summary.elements.append(report::text({x, signTop + 4.5, signWidth, 4}, title, signStyle));
    }
    report.summary.height = signTop + 9;
    return report;
}
