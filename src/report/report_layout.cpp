#include "report/report_layout.h"

#include "report/display_format.h"
#include "common/sigfis_error.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace report::layout {

namespace {

constexpr double kEpsilon = 0.01; // mm
// Text is measured and drawn in tenths of a point (720 per inch): fonts get
// whole pixel sizes at every point size of a statement.
constexpr double kTextUnitsPerMm = 720.0 / 25.4;

QFont fontFor(const Style &style)
{
    QFont font(style.family);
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
    return QFontMetricsF(font).lineSpacing() / kTextUnitsPerMm;
}

// The lines of a text broken at its line breaks and, when wrapping, at the width.
QStringList textLines(const QString &text, const QFont &font, double width, bool wrap)
{
    QStringList lines;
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

class Walker
{
public:
    Walker(const ReportDefinition &definition, const RowSet &rows) : m_definition(definition), m_rows(rows) {}

    std::vector<BandInstance> run()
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
        add(m_definition.title, BandKind::Title, Context(m_rows, count ? 0 : -1, {0, count}, 0));
        if (count)
            walkGroups(0, {0, count});
        add(m_definition.summary, BandKind::Summary, Context(m_rows, count - 1, {0, count}, count));
        return std::move(m_instances);
    }

private:
    void add(const Band &band, BandKind kind, const Context &context)
    {
        m_instances.push_back(evaluate(band, kind, context));
    }

    void walkGroups(int level, Context::Range range)
    {
        if (level == m_definition.groups.size()) {
            for (int row = range.first; row < range.end; ++row) {
                add(m_definition.detail, BandKind::Detail, Context(m_rows, row, range, row + 1));
                m_instances.back().row = row;
            }
            return;
        }
        const Group &group = m_definition.groups.at(level);
        for (int first = range.first; first < range.end;) {
            const QVariant key = m_rows.rows().at(first).value(group.field);
            int end = first + 1;
            while (end < range.end && m_rows.rows().at(end).value(group.field) == key)
                ++end;
            const size_t header = m_instances.size();
            add(group.header, BandKind::GroupHeader, Context(m_rows, first, {first, end}, first));
            m_instances.back().keepTogether = group.keepTogether;
            m_instances.back().newPage = group.newPage;
            m_instances.back().repeatHeader = group.repeatHeader;
            walkGroups(level + 1, {first, end});
            add(group.footer, BandKind::GroupFooter, Context(m_rows, end - 1, {first, end}, end));
            m_instances[header].groupEnd = int(m_instances.size() - 1);
            first = end;
        }
    }

    const ReportDefinition &m_definition;
    const RowSet &m_rows;
    std::vector<BandInstance> m_instances;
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
        double top = element.rect.top();
        if (element.grows) {
            placement.extra = std::max(0.0, block - element.rect.height());
        } else if (element.style.alignment & Qt::AlignBottom) {
            top = element.rect.bottom() - block;
        } else if (!(element.style.alignment & Qt::AlignTop)) {
            top += (element.rect.height() - block) / 2;
        }
        primitive.kind = Primitive::Kind::Text;
        for (int i = 0; i < lines.size(); ++i) {
            primitive.text = lines.at(i);
            primitive.rect = QRectF(element.rect.left(), top + i * spacing, element.rect.width(), spacing);
            placement.primitives.push_back(primitive);
        }
        break;
    }
    case Element::Kind::PageNumber:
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
            if (i == 0 && element.subReport->repeatHeader) {
                header.height = laid.height;
                header.primitives = laid.primitives;
                for (Primitive &primitive : header.primitives)
                    primitive.rect.translate(0, -top);
                header.detailTop = top + laid.height;
            }
            if (i + 1 == value.subBands.size() && element.subReport->repeatHeader) {
                header.detailEnd = top;
                placement.repeatedHeaders.push_back(std::move(header));
            }
            placement.primitives.insert(placement.primitives.end(), laid.primitives.begin(), laid.primitives.end());
            top += laid.height;
        }
        placement.extra = std::max(0.0, top - element.rect.bottom());
        break;
    }
    }
    return placement;
}

bool isStretchable(const Element &element)
{
    return element.kind == Element::Kind::Box
        || (element.kind == Element::Kind::Line && element.rect.height() > kEpsilon);
}

} // namespace

LaidBand layOut(const BandInstance &instance, const QString &fontFamily)
{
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
    return primitive.keepTogether
        || (primitive.kind != Primitive::Kind::Box && primitive.kind != Primitive::Kind::Line);
}

// Cuts a band at or above `available`, between lines of text: `first` gets
// what lies above the cut, `band` keeps the rest moved up. Frames and rules
// across the cut are drawn in both parts. False when nothing fits above.
bool splitBand(LaidBand &band, double available, LaidBand &first)
{
    double cut = available;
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
    if (cut <= kEpsilon)
        return false;

    first = {};
    first.height = cut;
    LaidBand rest;
    rest.height = band.height - cut;
    rest.splittable = true;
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

class Paginator
{
public:
    Paginator(const ReportDefinition &definition, const RowSet &rows, const std::vector<BandInstance> &instances)
        : m_definition(definition), m_rows(rows), m_instances(instances)
    {
        const QSizeF paper = definition.page.paperSize();
        const double footer = layOutPageBand(definition.pageFooter, BandKind::PageFooter, -1).height;
        m_bodyBottom = paper.height() - definition.page.margins.bottom() - footer;
    }

    std::vector<Page> run()
    {
        m_laid.reserve(m_instances.size());
        for (const BandInstance &instance : m_instances)
            m_laid.push_back(layOut(instance, m_definition.fontFamily));

        startPage(0);
        for (size_t i = 0; i < m_instances.size(); ++i) {
            const BandInstance &instance = m_instances[i];
            if (instance.kind == BandKind::GroupHeader)
                keepGroupStart(i);
            place(m_laid[i], i);
            if (instance.kind == BandKind::GroupHeader)
                m_openGroups.push_back(i);
            else if (instance.kind == BandKind::GroupFooter)
                m_openGroups.pop_back();
            else if (instance.kind == BandKind::Detail)
                m_carried = instance.row + 1;
        }
        endPage();
        return std::move(m_pages);
    }

private:
    LaidBand layOutPageBand(const Band &band, BandKind kind, int current) const
    {
        const int count = m_rows.size();
        return layOut(evaluate(band, kind, Context(m_rows, current, {0, count}, m_carried)),
                      m_definition.fontFamily);
    }

    // The row of the next detail from the instance on, or the last row.
    int nextRow(size_t from) const
    {
        for (size_t i = from; i < m_instances.size(); ++i)
            if (m_instances[i].kind == BandKind::Detail)
                return m_instances[i].row;
        return m_rows.size() - 1;
    }

    void startPage(size_t nextInstance)
    {
        m_pages.emplace_back();
        m_y = m_definition.page.margins.top();
        put(layOutPageBand(m_definition.pageHeader, BandKind::PageHeader, nextRow(nextInstance)));
        m_flowTop = m_y;
        m_freshHeight = m_bodyBottom - m_flowTop;
        for (const size_t header : m_openGroups)
            if (m_instances[header].repeatHeader)
                put(m_laid[header]);
    }

    void endPage()
    {
        const int last = m_carried - 1;
        m_y = m_bodyBottom;
        put(layOutPageBand(m_definition.pageFooter, BandKind::PageFooter, last));
    }

    void newPage(size_t nextInstance)
    {
        endPage();
        startPage(nextInstance);
    }

    bool pageHasFlow() const { return m_y > m_flowTop + kEpsilon; }
    double remaining() const { return m_bodyBottom - m_y; }

    void put(const LaidBand &band)
    {
        for (Primitive primitive : band.primitives) {
            primitive.rect.translate(m_definition.page.margins.left(), m_y);
            m_pages.back().push_back(primitive);
        }
        m_y += band.height;
    }

    // A group starts on a new page when asked to, or when it (or at least
    // its header with the band that follows) would fit there but not here.
    void keepGroupStart(size_t header)
    {
        const BandInstance &instance = m_instances[header];
        if (!pageHasFlow())
            return;
        if (instance.newPage) {
            newPage(header);
            return;
        }
        double needed = m_laid[header].height;
        if (header + 1 < m_laid.size())
            needed += m_laid[header + 1].height;
        if (instance.keepTogether) {
            double group = 0;
            for (int i = int(header); i <= instance.groupEnd; ++i)
                group += m_laid[i].height;
            if (group <= m_freshHeight + kEpsilon)
                needed = group;
        }
        if (needed > remaining() + kEpsilon && needed <= m_freshHeight + kEpsilon)
            newPage(header);
    }

    void place(LaidBand band, size_t index)
    {
        for (;;) {
            if (band.height <= remaining() + kEpsilon || (!pageHasFlow() && !band.splittable)) {
                put(band);
                return;
            }
            LaidBand first;
            if (band.splittable && splitBand(band, remaining(), first)) {
                put(first);
            } else if (!pageHasFlow()) {
                put(band); // taller than a page and cannot be cut: drawn as far as it goes
                return;
            }
            newPage(index);
        }
    }

    const ReportDefinition &m_definition;
    const RowSet &m_rows;
    const std::vector<BandInstance> &m_instances;
    std::vector<LaidBand> m_laid;
    std::vector<size_t> m_openGroups; // headers of the groups being printed, outermost first
    std::vector<Page> m_pages;
    double m_bodyBottom = 0;
    double m_flowTop = 0;
    double m_freshHeight = 0;
    double m_y = 0;
    int m_carried = 0;
};

} // namespace

std::vector<BandInstance> walk(const ReportDefinition &definition, const RowSet &rows)
{
    return Walker(definition, rows).run();
}

namespace {

// The header, one detail per row and the footer of a sub-report.
std::vector<BandInstance> evaluateSubReport(const SubReport &sub, const RowSet &rows)
{
    requireFields({&sub.header, &sub.detail, &sub.footer}, {}, rows.rows(), sub.name);
    const int count = rows.size();
    std::vector<BandInstance> bands;
    bands.reserve(count + 2);
    bands.push_back(evaluate(sub.header, BandKind::SubReport, Context(rows, count ? 0 : -1, {0, count}, 0)));
    for (int row = 0; row < count; ++row)
        bands.push_back(evaluate(sub.detail, BandKind::SubReport, Context(rows, row, {0, count}, row + 1)));
    bands.push_back(evaluate(sub.footer, BandKind::SubReport, Context(rows, count - 1, {0, count}, count)));
    return bands;
}

} // namespace

BandInstance evaluate(const Band &band, BandKind kind, const Context &outer)
{
    BandInstance instance;
    instance.kind = kind;
    instance.band = &band;
    instance.values.resize(band.elements.size());

    // Sub-reports first: the band's other elements may read their totals.
    Context context = outer;
    for (int i = 0; i < band.elements.size(); ++i) {
        const Element &element = band.elements.at(i);
        if (element.kind != Element::Kind::SubReport)
            continue;
        const SubReport &sub = *element.subReport;
        auto rows = std::make_shared<const RowSet>(sub.rows ? sub.rows(outer.row()) : Rows());
        instance.values[i].subBands = evaluateSubReport(sub, *rows);
        if (!sub.name.isEmpty())
            context.addSubReport(sub.name, rows);
    }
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
            value.value = context.sum(element.text, element.scope).toString();
            break;
        case Element::Kind::SubReport:
        case Element::Kind::PageNumber:
        case Element::Kind::Line:
        case Element::Kind::Box:
        case Element::Kind::Image:
            break;
        }
        if (element.kind == Element::Kind::Sum && element.format.isEmpty())
            value.text = value.value.toString().replace(u'.', u',');
        else if (element.kind != Element::Kind::Text)
            value.text = formatDisplay(value.value, element.format);
    }
    return instance;
}

std::vector<Page> paginate(const ReportDefinition &definition, const RowSet &rows,
                           const std::vector<BandInstance> &instances)
{
    return Paginator(definition, rows, instances).run();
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
            painter.scale(1 / kTextUnitsPerMm, 1 / kTextUnitsPerMm);
            painter.setFont(fontFor(primitive.style));
            painter.setPen(Qt::black);
            const QRectF rect(primitive.rect.topLeft() * kTextUnitsPerMm, primitive.rect.size() * kTextUnitsPerMm);
            const Qt::Alignment horizontal = primitive.style.alignment & Qt::AlignHorizontal_Mask;
            painter.drawText(rect, int(horizontal | Qt::AlignVCenter) | Qt::TextDontClip, text);
            painter.restore();
            break;
        }
        case Primitive::Kind::Line:
            painter.setPen(QPen(Qt::black, primitive.penWidth));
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
