/*
 * Turns a report definition and its rows into pages of drawing primitives. The Walker flattens
 * groups and rows into a flow of bands, each with its current row, group range and carried end;
 * evaluate() fills a band's element values from a Context, and layOut() places the elements,
 * letting growing texts and sub-reports push down what lies below. The Paginator puts the laid
 * bands on pages between the page header and footer, cutting splittable bands, moving group starts
 * to a new page and repeating headers. Pagination counts the pages once, recording where each
 * starts, and later lays out only the pages asked for from those starts; paint() draws them.
 */
#include "report/report_layout.h"

#include "report/display_format.h"
#include "common/sigfis_error.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <limits>
#include <map>
#include <optional>

namespace report::layout {

namespace {

// Tolerance for comparing millimetre positions, so that a sum of heights off by rounding still
// fits or still lies above a line.
constexpr double kEpsilon = 0.01; // mm
// Text is measured and drawn in tenths of a point (720 per inch): fonts get
// whole pixel sizes at every point size of a statement.
constexpr double kTextUnitsPerMm = 720.0 / 25.4;

QFont fontFor(const Style &style)
{
    QFont font(style.family);
    // The painter is scaled to tenths of a point, so a size of 8 points becomes 80 pixels; sizes
    // round to at least 1 pixel.
    font.setPixelSize(std::max(1, qRound(style.pointSize * 10)));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Any letter spacing turns the shaper's ligatures off: "fi" stays two
    // letters, so the PDF's text is found when searched for. The spacing
    // itself is the smallest there is (1/64 of a tenth of a point).
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0 / 64);
    if (style.fixedPitch) {
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
    } else {
        font.setStyleHint(QFont::SansSerif);
    }
    return font;
}

double lineSpacing(const QFont &font)
{
    // Font metrics come in tenths of a point: a spacing of 100 units is 100 / 28.35 ≈ 3.53 mm.
    return QFontMetricsF(font).lineSpacing() / kTextUnitsPerMm;
}

// The lines of a text broken at its line breaks and, when wrapping, at the width.
QStringList textLines(const QString &text, const QFont &font, double width, bool wrap)
{
    QStringList lines;
    // Windows line ends are made plain before splitting, and an empty paragraph stays an empty
    // line so that blank lines keep their height.
    const QStringList paragraphs = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(u'\n');
    for (const QString &paragraph : paragraphs) {
        if (!wrap || paragraph.isEmpty()) {
            lines << paragraph;
            continue;
        }
        QTextLayout textLayout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        textLayout.setTextOption(option);
        textLayout.beginLayout();
        for (QTextLine line = textLayout.createLine(); line.isValid(); line = textLayout.createLine()) {
            // The width is handed to the text layout in tenths of a point, the unit the font was
            // sized in.
            line.setLineWidth(width * kTextUnitsPerMm);
            // The blanks where a line wraps are not drawn; leading ones (an indent) are.
            QString text = paragraph.mid(line.textStart(), line.textLength());
            while (text.endsWith(u' '))
                text.chop(1);
            lines << text;
        }
        textLayout.endLayout();
    }
    return lines;
}

// The lines of a text that does not grow, cut to its element: the lines
// beyond its height are left out (but never the first) and a line wider
// than it ends in "…" where it was cut, so nothing is drawn over a neighbour.
QStringList fittedLines(QStringList lines, const QFont &font, const QSizeF &size, double spacing)
{
    // Lines that fit the height, at least one: 7 mm at a spacing of 3.5 holds 2 lines (the
    // tolerance keeps a quotient just under 2 from dropping one), and a third line goes, with "…"
    // added to the second.
    const qsizetype fit = std::max<qsizetype>(1, qsizetype((size.height() + kEpsilon) / spacing));
    const QChar ellipsis(0x2026);
    if (lines.size() > fit) {
        lines.resize(fit);
        lines.last() += ellipsis;
    }
    const QFontMetricsF metrics(font);
    const double width = size.width() * kTextUnitsPerMm;
    for (QString &line : lines) {
        // Most texts are far narrower than their element: not measured.
        if (line.size() * metrics.maxWidth() <= width)
            continue;
        if (metrics.horizontalAdvance(line) > width)
            line = metrics.elidedText(line, Qt::ElideRight, width);
    }
    return lines;
}

// A band that names a field its rows lack would print it empty: refused.
void requireFields(const QList<const Band *> &bands, const QStringList &groupFields, const Rows &rows,
                   const QString &reportName)
{
    // Only the first row's fields are checked, and a report without rows is never refused.
    if (rows.isEmpty())
        return;
    const Row &row = rows.first();
    QStringList names = groupFields;
    for (const Band *band : bands)
        for (const Element &element : band->elements)
            if (element.kind == Element::Kind::Field || element.kind == Element::Kind::Sum)
                names << element.text;
    for (const QString &name : names)
        if (!row.contains(name))
            throw SigfisError(QStringLiteral("O relatório \"%1\" usa o campo \"%2\", que os seus dados não têm.")
                                  .arg(reportName, name));
}

// Produces the flow in printing order: the title, then the group headers, details and footers
// nested as the groups are, then the summary.
class Walker
{
public:
    Walker(const ReportDefinition &definition, const RowSet &rows) : m_definition(definition), m_rows(rows) {}

    std::vector<FlowBand> run()
    {
        QList<const Band *> bands{&m_definition.pageHeader, &m_definition.title, &m_definition.detail,
                                  &m_definition.summary, &m_definition.pageFooter};
        QStringList groupFields;
        for (const Group &group : m_definition.groups) {
            bands << &group.header << &group.footer;
            groupFields << group.field;
        }
        requireFields(bands, groupFields, m_rows.rows(), m_definition.name);

        const int count = m_rows.size();
        // Without rows the title has no current row (−1) and the summary's current row is count −
        // 1, which is −1 as well.
        add(m_definition.title, BandKind::Title, count ? 0 : -1, {0, count}, 0);
        if (count)
            walkGroups(0, {0, count});
        add(m_definition.summary, BandKind::Summary, count - 1, {0, count}, count);
        return std::move(m_flow);
    }

private:
    FlowBand &add(const Band &band, BandKind kind, int current, Context::Range range, int carriedEnd)
    {
        FlowBand flow;
        flow.kind = kind;
        flow.band = &band;
        flow.current = current;
        flow.range = range;
        flow.carriedEnd = carriedEnd;
        m_flow.push_back(flow);
        return m_flow.back();
    }

    void walkGroups(int level, Context::Range range)
    {
        // At the innermost level each row becomes a detail whose carried end counts its own row:
        // row 4 carries rows 0 to 4.
        if (level == m_definition.groups.size()) {
            for (int row = range.first; row < range.end; ++row)
                add(m_definition.detail, BandKind::Detail, row, range, row + 1);
            return;
        }
        const Group &group = m_definition.groups.at(level);
        // A group is a run of consecutive rows with equal keys; rows are not sorted here, so keys
        // A, A, B, A make the groups [0, 2), [2, 3) and [3, 4).
        for (int first = range.first; first < range.end;) {
            const QVariant key = m_rows.rows().at(first).value(group.field);
            int end = first + 1;
            while (end < range.end && m_rows.rows().at(end).value(group.field) == key)
                ++end;
            const size_t header = m_flow.size();
            // A header carries the rows before its group and its footer the rows up to the group's
            // end.
            FlowBand &added = add(group.header, BandKind::GroupHeader, first, {first, end}, first);
            added.keepTogether = group.keepTogether;
            added.newPage = group.newPage;
            added.repeatHeader = group.repeatHeader;
            walkGroups(level + 1, {first, end});
            add(group.footer, BandKind::GroupFooter, end - 1, {first, end}, end);
            // Indexed rather than through `added`: the recursion pushes more bands and may
            // reallocate the vector that reference points into.
            m_flow[header].groupEnd = int(m_flow.size() - 1);
            first = end;
        }
    }

    const ReportDefinition &m_definition;
    const RowSet &m_rows;
    std::vector<FlowBand> m_flow;
};

// Where each element of a band ends up once the growing ones have grown.
struct ElementPlacement
{
    std::vector<Primitive> primitives; // relative to the band, before shifting
    double extra = 0;                  // growth of the element itself
    double shift = 0;                  // moved down by growing elements above it
    double stretch = 0;                // a vertical line or box grown with what it spans
    std::vector<RepeatedHeader> repeatedHeaders;
};

ElementPlacement placeElement(const Element &element, const ElementValue &value, const QString &fontFamily)
{
    ElementPlacement placement;
    // A hidden element yields no primitives and no growth, so it takes no room.
    if (!value.shown)
        return placement;
    Primitive primitive;
    primitive.rect = element.rect;
    primitive.style = element.style;
    if (primitive.style.family.isEmpty())
        primitive.style.family = fontFamily;
    primitive.penWidth = element.penWidth;
    primitive.keepTogether = element.keepTogether;

    switch (element.kind) {
    case Element::Kind::Text:
    case Element::Kind::Field:
    case Element::Kind::Expression:
    case Element::Kind::Sum: {
        const QFont font = fontFor(primitive.style);
        const double spacing = lineSpacing(font);
        QStringList lines = textLines(value.text, font, element.rect.width(), element.grows);
        if (!element.grows)
            lines = fittedLines(lines, font, element.rect.size(), spacing);
        const double block = spacing * lines.size();
        const double height = element.rect.height();
        // A text taller than its element starts where one line of it would
        // stand and keeps below it the room one line leaves there: a row
        // whose cell wraps stays level with its other cells and apart from
        // the next row.
        const bool grown = element.grows && block > height;
        // A growing element 4 mm high with 3 lines at 3.5 mm spacing: block 10.5 > 4, room = 0.5,
        // centred top moves down 0.25 and the extra growth is 10.5 + 0.5 − 4 = 7.
        const double room = grown ? std::max(0.0, height - spacing) : height - block;
        double top = element.rect.top();
        if (element.style.alignment & Qt::AlignBottom)
            top += room;
        else if (!(element.style.alignment & Qt::AlignTop))
            top += room / 2;
        if (grown)
            placement.extra = block + room - height;
        primitive.kind = Primitive::Kind::Text;
        for (int i = 0; i < lines.size(); ++i) {
            primitive.text = lines.at(i);
            // Each line is its own primitive one spacing high, so a page break can fall between
            // the lines of one text.
            primitive.rect = QRectF(element.rect.left(), top + i * spacing, element.rect.width(), spacing);
            placement.primitives.push_back(primitive);
        }
        break;
    }
    case Element::Kind::PageNumber:
        // The text of a page number is only known when drawing (paint()).
        primitive.kind = Primitive::Kind::PageNumber;
        placement.primitives.push_back(primitive);
        break;
    case Element::Kind::Line:
        primitive.kind = Primitive::Kind::Line;
        placement.primitives.push_back(primitive);
        break;
    case Element::Kind::Box:
        primitive.kind = Primitive::Kind::Box;
        placement.primitives.push_back(primitive);
        break;
    case Element::Kind::Image:
        primitive.kind = Primitive::Kind::Image;
        primitive.image = element.image;
        placement.primitives.push_back(primitive);
        break;
    case Element::Kind::SubReport: {
        // The header first, the details, the footer last (evaluate()).
        double top = element.rect.top();
        RepeatedHeader header;
        for (size_t i = 0; i < value.subBands.size(); ++i) {
            // Each sub-band is laid out at the element's width from its own top and moved to where
            // the stack has reached; repeated headers of nested sub-reports are moved into this
            // element's coordinates too.
            LaidBand laid = layOut(value.subBands[i], fontFamily);
            for (Primitive &inner : laid.primitives)
                inner.rect.translate(element.rect.left(), top);
            for (RepeatedHeader &inner : laid.repeatedHeaders) {
                inner.detailTop += top;
                inner.detailEnd += top;
                for (Primitive &primitive : inner.primitives)
                    primitive.rect.translate(element.rect.left(), 0);
                placement.repeatedHeaders.push_back(std::move(inner));
            }
            // The first sub-band is the header; it is kept relative to its own top, and the rows
            // it repeats over start right under it.
            if (i == 0 && element.subReport->repeatHeader) {
                header.height = laid.height;
                header.primitives = laid.primitives;
                for (Primitive &primitive : header.primitives)
                    primitive.rect.translate(0, -top);
                header.detailTop = top + laid.height;
            }
            if (i + 1 == value.subBands.size() && element.subReport->repeatHeader) {
                // The last sub-band is the footer: the rows the header repeats over end where it
                // starts.
                header.detailEnd = top;
                placement.repeatedHeaders.push_back(std::move(header));
            }
            placement.primitives.insert(placement.primitives.end(), laid.primitives.begin(), laid.primitives.end());
            top += laid.height;
        }
        // How far the stacked bands reach below the rectangle: a rectangle from 10 to 20 mm
        // holding 25 mm of bands grows by 15.
        placement.extra = std::max(0.0, top - element.rect.bottom());
        break;
    }
    }
    return placement;
}

bool isStretchable(const Element &element)
{
    // Boxes and lines with some height stretch with what grows inside them; a horizontal rule
    // keeps its height.
    return element.kind == Element::Kind::Box
        || (element.kind == Element::Kind::Line && element.rect.height() > kEpsilon);
}

} // namespace

LaidBand layOut(const BandInstance &instance, const QString &fontFamily)
{
    // A hidden band gives a default LaidBand, without primitives.
    if (!instance.shown)
        return {};
    const QList<Element> &elements = instance.band->elements;
    std::vector<ElementPlacement> placements;
    placements.reserve(elements.size());
    for (int i = 0; i < elements.size(); ++i)
        placements.push_back(placeElement(elements.at(i), instance.values.at(i), fontFamily));

    // Growing elements push down what starts below their design bottom.
    std::vector<int> order(elements.size());
    for (int i = 0; i < elements.size(); ++i)
        order[i] = i;
    // Sorted by top, so that any element pushing this one, whose bottom lies above its top, has
    // its own shift settled first; a memo from 0 to 4 mm growing 7 moves a field at 5 mm down 7.
    std::stable_sort(order.begin(), order.end(), [&elements](int a, int b) {
        return elements.at(a).rect.top() < elements.at(b).rect.top();
    });
    double growth = 0;
    for (const int i : order) {
        const QRectF &rect = elements.at(i).rect;
        for (const int g : order) {
            if (g == i || placements[g].extra <= 0)
                continue;
            const QRectF &grower = elements.at(g).rect;
            if (grower.bottom() <= rect.top() + kEpsilon)
                placements[i].shift = std::max(placements[i].shift, placements[g].shift + placements[g].extra);
        }
        // The band grows by the lowest reach of any element's shift plus its own growth.
        growth = std::max(growth, placements[i].shift + placements[i].extra);
    }
    for (int i = 0; i < elements.size(); ++i) {
        if (!isStretchable(elements.at(i)))
            continue;
        const QRectF &rect = elements.at(i).rect.normalized();
        for (int g = 0; g < elements.size(); ++g) {
            const QRectF &grower = elements.at(g).rect;
            if (placements[g].extra > 0 && grower.top() >= rect.top() - kEpsilon
                && grower.bottom() <= rect.bottom() + kEpsilon)
                placements[i].stretch = std::max(placements[i].stretch, placements[g].shift + placements[g].extra
                                                                            - placements[i].shift);
        }
    }

    LaidBand laid;
    laid.height = instance.band->height + growth;
    // Only a band that grew can be cut across pages; one at its design height moves whole.
    laid.splittable = growth > 0;
    for (ElementPlacement &placement : placements) {
        for (Primitive &primitive : placement.primitives) {
            primitive.rect.translate(0, placement.shift);
            if (primitive.kind == Primitive::Kind::Box || primitive.kind == Primitive::Kind::Line)
                primitive.rect.setBottom(primitive.rect.bottom() + placement.stretch);
            laid.primitives.push_back(primitive);
        }
        for (RepeatedHeader &header : placement.repeatedHeaders) {
            header.detailTop += placement.shift;
            header.detailEnd += placement.shift;
            laid.repeatedHeaders.push_back(std::move(header));
        }
    }
    return laid;
}

namespace {

bool isAtomic(const Primitive &primitive)
{
    // Texts, images, page numbers and kept-together frames must not be cut; other boxes and lines
    // may be.
    return primitive.keepTogether
        || (primitive.kind != Primitive::Kind::Box && primitive.kind != Primitive::Kind::Line);
}

// Cuts a band at or above `available`, between lines of text: `first` gets
// what lies above the cut, `band` keeps the rest moved up. Frames and rules
// across the cut are drawn in both parts. False when nothing fits above.
bool splitBand(LaidBand &band, double available, LaidBand &first)
{
    double cut = available;
    // The cut rises to the top of any uncuttable primitive it crosses, and is checked again, as
    // the raised cut may cross another: with 50 mm available and a line of text from 48 to 51.5,
    // the cut goes to 48.
    for (bool moved = true; moved;) {
        moved = false;
        for (const Primitive &primitive : band.primitives) {
            const QRectF rect = primitive.rect.normalized();
            if (isAtomic(primitive) && rect.top() < cut - kEpsilon && rect.bottom() > cut + kEpsilon) {
                cut = rect.top();
                moved = true;
            }
        }
    }
    // A cut at the band's top would leave nothing for this page.
    if (cut <= kEpsilon)
        return false;

    first = {};
    first.height = cut;
    LaidBand rest;
    rest.height = band.height - cut;
    rest.splittable = true;
    // A repeated header whose rows end above the cut is no longer needed below it.
    for (RepeatedHeader header : band.repeatedHeaders) {
        if (header.detailEnd <= cut + kEpsilon)
            continue;
        header.detailTop -= cut;
        header.detailEnd -= cut;
        rest.repeatedHeaders.push_back(std::move(header));
    }
    for (const Primitive &primitive : band.primitives) {
        const QRectF rect = primitive.rect.normalized();
        if (rect.bottom() <= cut + kEpsilon) {
            first.primitives.push_back(primitive);
        } else if (rect.top() >= cut - kEpsilon) {
            Primitive moved = primitive;
            moved.rect.translate(0, -cut);
            rest.primitives.push_back(moved);
        } else {
            // A frame crossing the cut is drawn down to the cut on this page and from the top of
            // the rest on the next.
            Primitive above = primitive;
            above.rect.setBottom(cut);
            first.primitives.push_back(above);
            Primitive below = primitive;
            below.rect.setTop(0);
            below.rect.setBottom(rect.bottom() - cut);
            rest.primitives.push_back(below);
        }
    }
    // Rows of a sub-report cut by the break go on under their header again.
    for (const RepeatedHeader &header : band.repeatedHeaders) {
        // Only a header whose rows the cut falls among is repeated; the rest moves down by the
        // header's height to make room for it.
        if (cut <= header.detailTop + kEpsilon || cut >= header.detailEnd - kEpsilon)
            continue;
        for (Primitive &primitive : rest.primitives)
            primitive.rect.translate(0, header.height);
        rest.primitives.insert(rest.primitives.begin(), header.primitives.begin(), header.primitives.end());
        rest.height += header.height;
        for (RepeatedHeader &moved : rest.repeatedHeaders) {
            moved.detailTop += header.height;
            moved.detailEnd += header.height;
        }
    }
    band = std::move(rest);
    return true;
}

// Lays pages out from where one starts, handing each over when done. When
// counting it goes to the end and records where every page starts.
class Paginator
{
public:
    using Take = std::function<void(int index, Page &&page)>;

    Paginator(const ReportDefinition &definition, const RowSet &rows, const std::vector<FlowBand> &flow)
        : m_definition(definition), m_rows(rows), m_flow(flow)
    {
        const QSizeF paper = definition.page.paperSize();
        // The footer's height is measured once, with no current row and nothing carried, and fixes
        // where the body ends on every page.
        const double footer = layOutPageBand(definition.pageFooter, -1).height;
        m_bodyBottom = paper.height() - definition.page.margins.bottom() - footer;
    }

    std::vector<Pagination::PageStart> count()
    {
        std::vector<Pagination::PageStart> starts;
        // With starts to fill, startPage records each page's state; m_last keeps its default, so
        // the run goes to the end.
        m_starts = &starts;
        run({}, 0);
        return starts;
    }

    void layOut(const Pagination::PageStart &start, int index, int last, const Take &take)
    {
        // The run stops once the page after `last` would begin; each finished page goes to `take`.
        m_last = last;
        m_take = &take;
        run(start, index);
    }

private:
    void run(const Pagination::PageStart &start, int index)
    {
        // The state recorded when the page was counted: open groups and rows carried before it.
        m_openGroups = start.openGroups;
        m_carried = start.carriedEnd;
        // startPage increments the index before using it.
        m_index = index - 1;
        std::optional<LaidBand> rest;
        if (start.cutCount > 0) {
            // The band cut by the breaks before this page, cut again the same way.
            rest = layOutFlow(start.band);
            LaidBand above;
            for (size_t i = 0; i < start.cutCount; ++i)
                splitBand(*rest, start.cuts->at(i), above);
        }
        startPage(start.band, start.cutCount);
        for (size_t i = start.band; i < m_flow.size() && !m_done; ++i) {
            const FlowBand &flow = m_flow[i];
            // The first band's start was kept before its page began.
            if (flow.kind == BandKind::GroupHeader && i != start.band) {
                keepGroupStart(i);
                if (m_done)
                    return;
            }
            if (i == start.band && rest)
                place(std::move(*rest), i, start.cutCount);
            else
                place(takeLaid(i), i, 0);
            if (m_done)
                return;
            // Groups are tracked after the band is placed: a footer closes the innermost group and
            // drops its cached repeated header.
            if (flow.kind == BandKind::GroupHeader) {
                m_openGroups.push_back(i);
            } else if (flow.kind == BandKind::GroupFooter) {
                m_repeatedHeaders.erase(m_openGroups.back());
                m_openGroups.pop_back();
            } else if (flow.kind == BandKind::Detail) {
                // Rows up to and including this detail are carried from here on.
                m_carried = flow.current + 1;
            }
        }
        // The last page of the flow ends here; a run stopped by m_done returned above, its pages
        // already handed over.
        endPage();
    }

    LaidBand layOutPageBand(const Band &band, int current) const
    {
        const int count = m_rows.size();
        // Page bands see the whole report as their group and the rows carried so far.
        return report::layout::layOut(evaluate(band, Context(m_rows, current, {0, count}, m_carried)),
                                      m_definition.fontFamily);
    }

    LaidBand layOutFlow(size_t index) const
    {
        return report::layout::layOut(m_flow[index].evaluate(m_rows), m_definition.fontFamily);
    }

    // Bands looked at before their turn are kept until placed.
    const LaidBand &laid(size_t index)
    {
        // Bands looked at ahead by keepGroupStart are laid out once and kept until placed.
        auto found = m_ahead.find(index);
        if (found == m_ahead.end())
            found = m_ahead.emplace(index, layOutFlow(index)).first;
        return found->second;
    }

    LaidBand takeLaid(size_t index)
    {
        auto node = m_ahead.extract(index);
        // Taking a band removes it from the cache, so the cache holds only bands not yet placed.
        return node ? std::move(node.mapped()) : layOutFlow(index);
    }

    const LaidBand &repeatedHeader(size_t header)
    {
        auto found = m_repeatedHeaders.find(header);
        // Each repeated group header is laid out once per run and kept while its group is open.
        if (found == m_repeatedHeaders.end())
            found = m_repeatedHeaders.emplace(header, layOutFlow(header)).first;
        return found->second;
    }

    // The row of the next detail from the band on, or the last row.
    int nextRow(size_t from) const
    {
        for (size_t i = from; i < m_flow.size(); ++i)
            if (m_flow[i].kind == BandKind::Detail)
                return m_flow[i].current;
        // After the last detail the page header reads the last row (−1 without rows).
        return m_rows.size() - 1;
    }

    // `cutCount`: page breaks that cut the band before this page.
    void startPage(size_t nextBand, size_t cutCount)
    {
        // A page past the last one asked for ends the run without being recorded or laid out.
        if (++m_index > m_last) {
            m_done = true;
            return;
        }
        if (m_starts)
            m_starts->push_back({nextBand, cutCount ? m_cuts : nullptr, cutCount, m_openGroups, m_carried});
        m_page.clear();
        m_y = m_definition.page.margins.top();
        put(layOutPageBand(m_definition.pageHeader, nextRow(nextBand)));
        m_flowTop = m_y;
        // The room a band would have on a page holding only its header, which decides whether
        // moving to a new page can help.
        m_freshHeight = m_bodyBottom - m_flowTop;
        // Open groups that ask for it get their headers again under the page header, outermost
        // first.
        for (const size_t header : m_openGroups)
            if (m_flow[header].repeatHeader)
                put(repeatedHeader(header));
    }

    void endPage()
    {
        // The footer reads the last row carried so far, the last one placed on this page.
        const int last = m_carried - 1;
        // The footer always stands at the body's bottom, however full the page.
        m_y = m_bodyBottom;
        put(layOutPageBand(m_definition.pageFooter, last));
        if (m_take)
            (*m_take)(m_index, std::move(m_page));
    }

    void newPage(size_t nextBand, size_t cutCount = 0)
    {
        endPage();
        startPage(nextBand, cutCount);
    }

    // True once anything other than the page header stands on the page.
    bool pageHasFlow() const { return m_y > m_flowTop + kEpsilon; }
    double remaining() const { return m_bodyBottom - m_y; }

    void put(const LaidBand &band)
    {
        for (Primitive primitive : band.primitives) {
            primitive.rect.translate(m_definition.page.margins.left(), m_y);
            m_page.push_back(std::move(primitive));
        }
        m_y += band.height;
    }

    // A group starts on a new page when asked to, or when it (or at least
    // its header with the band that follows) would fit there but not here.
    void keepGroupStart(size_t header)
    {
        const FlowBand &flow = m_flow[header];
        // On a page with nothing yet placed, a new page would gain no room.
        if (!pageHasFlow())
            return;
        if (flow.newPage) {
            newPage(header);
            return;
        }
        // At least the header with the band after it: with 10 mm left, a 5 mm header and an 8 mm
        // detail need 13, so the group moves to a new page if 13 fits there.
        double needed = laid(header).height;
        if (header + 1 < m_flow.size())
            needed += laid(header + 1).height;
        if (flow.keepTogether) {
            // Summed only while it could still fit a page: a long group is never held whole.
            double group = 0;
            // Stops adding as soon as the group exceeds a fresh page.
            for (int i = int(header); i <= flow.groupEnd && group <= m_freshHeight + kEpsilon; ++i)
                group += laid(i).height;
            if (group <= m_freshHeight + kEpsilon)
                needed = group;
        }
        // Moving only when the need fits a fresh page keeps a too-tall start from opening page
        // after page.
        if (needed > remaining() + kEpsilon && needed <= m_freshHeight + kEpsilon)
            newPage(header);
    }

    // `cutCount`: page breaks that cut the band before.
    void place(LaidBand band, size_t index, size_t cutCount)
    {
        for (;;) {
            // A band that fits goes on the page; so does an uncuttable one at the top of a page,
            // since no page would hold it better.
            if (band.height <= remaining() + kEpsilon || (!pageHasFlow() && !band.splittable)) {
                put(band);
                return;
            }
            LaidBand first;
            const double available = remaining();
            // When counting, each cut records the height available, so a later run can cut the
            // band the same way; the first cut of a band starts a new list.
            if (band.splittable && splitBand(band, available, first)) {
                put(first);
                if (m_starts) {
                    if (cutCount == 0)
                        m_cuts = std::make_shared<std::vector<double>>();
                    m_cuts->push_back(available);
                }
                ++cutCount;
            } else if (!pageHasFlow()) {
                put(band); // taller than a page and cannot be cut: drawn as far as it goes
                return;
            }
            // The band resumes on the next page, cut as often as it has been so far.
            newPage(index, cutCount);
            if (m_done)
                return;
        }
    }

    const ReportDefinition &m_definition;
    const RowSet &m_rows;
    const std::vector<FlowBand> &m_flow;
    std::map<size_t, LaidBand> m_ahead;
    std::map<size_t, LaidBand> m_repeatedHeaders;
    std::vector<size_t> m_openGroups; // headers of the groups being printed, outermost first
    std::vector<Pagination::PageStart> *m_starts = nullptr; // when counting
    std::shared_ptr<std::vector<double>> m_cuts;            // of the band being cut, when counting
    const Take *m_take = nullptr;
    // Unbounded while counting, so every page is laid out.
    int m_last = std::numeric_limits<int>::max();
    int m_index = -1;
    bool m_done = false;
    Page m_page;
    double m_bodyBottom = 0;
    double m_flowTop = 0;
    double m_freshHeight = 0;
    double m_y = 0;
    int m_carried = 0;
};

} // namespace

std::vector<FlowBand> walk(const ReportDefinition &definition, const RowSet &rows)
{
    return Walker(definition, rows).run();
}

namespace {

// The header, one detail per row and the footer of a sub-report.
std::vector<BandInstance> evaluateSubReport(const SubReport &sub, const RowSet &rows)
{
    // A sub-report's bands are checked against its own rows, and they see only those rows as both
    // report and group.
    requireFields({&sub.header, &sub.detail, &sub.footer}, {}, rows.rows(), sub.name);
    const int count = rows.size();
    std::vector<BandInstance> bands;
    bands.reserve(count + 2);
    // The header reads the first row (or none) and carries nothing; each detail carries its own
    // row; the footer reads the last row and carries all.
    bands.push_back(evaluate(sub.header, Context(rows, count ? 0 : -1, {0, count}, 0)));
    for (int row = 0; row < count; ++row)
        bands.push_back(evaluate(sub.detail, Context(rows, row, {0, count}, row + 1)));
    bands.push_back(evaluate(sub.footer, Context(rows, count - 1, {0, count}, count)));
    return bands;
}

} // namespace

BandInstance FlowBand::evaluate(const RowSet &rows) const
{
    // The band's Context is rebuilt from the flow entry, so a page can be laid out again without
    // keeping its values.
    return layout::evaluate(*band, Context(rows, current, range, carriedEnd));
}

BandInstance evaluate(const Band &band, const Context &outer)
{
    BandInstance instance;
    instance.band = &band;
    instance.values.resize(band.elements.size());

    // Sub-reports first: the band's other elements may read their totals.
    Context context = outer;
    for (int i = 0; i < band.elements.size(); ++i) {
        const Element &element = band.elements.at(i);
        if (element.kind != Element::Kind::SubReport)
            continue;
        const SubReport &sub = *element.subReport;
        // The sub-report's rows come from the master row of the band; one without a rows function
        // has none.
        auto rows = std::make_shared<const RowSet>(sub.rows ? sub.rows(outer.row()) : Rows());
        instance.values[i].subBands = evaluateSubReport(sub, *rows);
        if (!sub.name.isEmpty())
            context.addSubReport(sub.name, rows);
    }
    // Visibility is decided after the sub-reports are evaluated, so a band's condition can read
    // their totals.
    instance.shown = !band.visible || band.visible(context);
    if (!instance.shown)
        return instance;

    for (int i = 0; i < band.elements.size(); ++i) {
        const Element &element = band.elements.at(i);
        ElementValue &value = instance.values[i];
        value.shown = !element.visible || element.visible(context);
        if (!value.shown)
            continue;
        switch (element.kind) {
        case Element::Kind::Text:
            value.value = element.text;
            value.text = element.text;
            break;
        case Element::Kind::Field:
            value.value = context.value(element.text);
            break;
        case Element::Kind::Expression:
            value.value = element.expression(context);
            break;
        case Element::Kind::Sum:
            // A sum is kept as its string, the form formatDisplay receives for it.
            value.value = context.sum(element.text, element.scope).toString();
            break;
        case Element::Kind::SubReport:
        case Element::Kind::PageNumber:
        case Element::Kind::Line:
        case Element::Kind::Box:
        case Element::Kind::Image:
            break;
        }
        // A sum without a format shows its string with each "." turned into ",".
        if (element.kind == Element::Kind::Sum && element.format.isEmpty())
            value.text = value.value.toString().replace(u'.', u',');
        else if (element.kind != Element::Kind::Text)
            value.text = formatDisplay(value.value, element.format);
    }
    return instance;
}

Pagination::Pagination(const ReportDefinition &definition, const RowSet &rows)
    : m_definition(definition), m_rows(rows), m_flow(walk(definition, rows))
{
    // The flow is walked once and the pages counted once; only the start of each page is kept, not
    // the pages.
    m_starts = Paginator(definition, rows, m_flow).count();
}

Pagination::~Pagination() = default;

void Pagination::layOutPages(int first, int last, const std::function<void(int index, Page &&page)> &take) const
{
    // The range is clamped to the pages there are, and an empty range lays out nothing.
    first = std::max(first, 0);
    last = std::min(last, pageCount() - 1);
    if (first <= last)
        Paginator(m_definition, m_rows, m_flow).layOut(m_starts.at(first), first, last, take);
}

void paint(QPainter &painter, const Page &page, int number, int count)
{
    painter.setBrush(Qt::NoBrush);
    for (const Primitive &primitive : page) {
        switch (primitive.kind) {
        case Primitive::Kind::Text:
        case Primitive::Kind::PageNumber: {
            const QString text = primitive.kind == Primitive::Kind::Text
                                     ? primitive.text
                                     : QStringLiteral("Página %1 de %2").arg(number).arg(count);
            painter.save();
            // Drawn in tenths of a point, the unit the font's pixel size was set in, with the
            // rectangle scaled to match.
            painter.scale(1 / kTextUnitsPerMm, 1 / kTextUnitsPerMm);
            painter.setFont(fontFor(primitive.style));
            painter.setPen(Qt::black);
            const QRectF rect(primitive.rect.topLeft() * kTextUnitsPerMm, primitive.rect.size() * kTextUnitsPerMm);
            const Qt::Alignment horizontal = primitive.style.alignment & Qt::AlignHorizontal_Mask;
            // Each line's rectangle is one line high, so the text is centred in it vertically
            // whatever the style asks; TextDontClip keeps glyph edges from being cut.
            painter.drawText(rect, int(horizontal | Qt::AlignVCenter) | Qt::TextDontClip, text);
            painter.restore();
            break;
        }
        case Primitive::Kind::Line:
            painter.setPen(QPen(Qt::black, primitive.penWidth));
            // Drawn between the corners as given at the element, so a line keeps its direction.
            painter.drawLine(primitive.rect.topLeft(), primitive.rect.bottomRight());
            break;
        case Primitive::Kind::Box:
            painter.setPen(QPen(Qt::black, primitive.penWidth));
            painter.drawRect(primitive.rect);
            break;
        case Primitive::Kind::Image:
            painter.drawImage(primitive.rect, primitive.image);
            break;
        }
    }
}

} // namespace report::layout
