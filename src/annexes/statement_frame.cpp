/*
 * Builds the page frame shared by the statements. framedStatement sets the paper, orientation and
 * margins, and installs the header and footer bands. appendBelow stacks one band under another by
 * shifting its elements down by the current height. Statements use it to put their own rows under
 * the frame and to compose footers.
 */
#include "annexes/statement_frame.h"

using namespace report;

namespace {

constexpr double kFrameHeight = 27;
constexpr double kTextLeft = 21; // right of the coat of arms
constexpr double kPageNumberWidth = 50;

Band frameHeader(const StatementHeading &heading, const QString &title, double width)
{
    // On portrait A4 the body is 210 − 12.7 = 197.3 mm wide, leaving 197.3 − 21 − 50 = 126.3 mm
    // for the texts.
    const double textWidth = width - kTextLeft - kPageNumberWidth;
    Band band;
    band.height = kFrameHeight;
    // The four text rows end at 17.4 mm, beside the 17.5 mm picture. The rule follows at 19 mm and
    // the title fills 20–26 mm, inside the 27 mm band.
    band.elements = {
        image({0, 0, 18, 17.5}, heading.logo),
        text({kTextLeft, 0, textWidth, 6}, heading.value(QStringLiteral("CLNT1")), bold(12)),
        text({kTextLeft, 6, textWidth, 3.8}, heading.value(QStringLiteral("ENDERE")), plain(8)),
        text({kTextLeft, 9.8, textWidth, 3.8}, heading.value(QStringLiteral("CGC")), plain(8)),
        text({kTextLeft, 13.6, textWidth, 3.8},
             QStringLiteral("Exercício: ") + heading.value(QStringLiteral("MEXER")), plain(8)),
        pageNumber({width - kPageNumberWidth, 0, kPageNumberWidth, 5}, plain(9, Qt::AlignRight)),
        line({0, 19}, {width, 19}, 0.3),
        text({0, 20, width, 6}, title, bold(10, Qt::AlignHCenter)),
    };
    return band;
}

Band frameFooter(const QString &footer, double width)
{
    Band band;
    band.height = 5;
    // The rule sits at 0.5 mm and the 4 mm text below it, filling the 5 mm band.
    band.elements = {line({0, 0.5}, {width, 0.5}, 0.2), text({0, 1, width, 4}, footer, plain(7))};
    return band;
}

} // namespace

ReportDefinition framedStatement(const StatementHeading &heading, const StatementPage &page)
{
    ReportDefinition definition;
    definition.name = page.title;
    definition.page.paper = QPageSize::A4;
    definition.page.orientation = page.orientation;
    definition.page.margins = {6.35, 6.35, 6.35, 6.35};
    const double width = definition.page.bodyWidth();
    definition.pageHeader = frameHeader(heading, page.title, width);
    definition.pageFooter = frameFooter(page.footer, width);
    return definition;
}

void appendBelow(Band &band, const Band &below)
{
    // Each element is copied and shifted by the band's height before that height grows. Bands
    // therefore stack in the order of the calls, and `below` itself is left unchanged.
    for (Element element : below.elements) {
        element.rect.translate(0, band.height);
        band.elements.append(element);
    }
    band.height += below.height;
}
