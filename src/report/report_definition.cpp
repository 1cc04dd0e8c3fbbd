/*
 * Builds the pieces of a banded report definition and answers the questions its expressions ask
 * while it is printed. Each element builder returns a fresh Element with its kind and the fields
 * that kind reads, and the modifiers return changed copies, so a layout is written as one chained
 * expression. RowSet keeps, per summed field, a running total built on the first request, so any
 * range sum is one subtraction. Context pairs a RowSet with the current row, the group range and
 * the carried end, and looks up the named sub-reports of the band being printed. rowsOf reads a
 * SQL query into rows that share repeated strings.
 */
#include "report/report_definition.h"

#include "common/sigfis_error.h"

#include <QSqlQuery>
#include <QSet>
#include <QSqlRecord>

#include <algorithm>

namespace report {

Style plain(double pointSize, Qt::Alignment horizontal)
{
    Style style;
    style.pointSize = pointSize;
    // The vertical centring is always added to the horizontal alignment given: plain(10,
    // Qt::AlignRight) gives AlignRight | AlignVCenter.
    style.alignment = horizontal | Qt::AlignVCenter;
    return style;
}

Style bold(double pointSize, Qt::Alignment horizontal)
{
    // Built on plain() so that a bold style keeps the same vertical centring.
    Style style = plain(pointSize, horizontal);
    style.bold = true;
    return style;
}

Element Element::growing() const
{
    // Each modifier changes a copy and leaves the element it is called on as it was, so calls
    // chain: field(...).growing().shownWhen(c).
    Element copy = *this;
    copy.grows = true;
    return copy;
}

Element Element::shownWhen(Condition condition) const
{
    Element copy = *this;
    copy.visible = std::move(condition);
    return copy;
}

Element Element::keptTogether() const
{
    Element copy = *this;
    copy.keepTogether = true;
    return copy;
}

Element text(const QRectF &rect, const QString &text, const Style &style)
{
    Element element;
    element.kind = Element::Kind::Text;
    element.rect = rect;
    element.text = text;
    element.style = style;
    return element;
}

Element field(const QRectF &rect, const QString &name, const Style &style, const QString &format)
{
    // The field's name is kept in `text`, which is where evaluation and the field check read it.
    Element element = text(rect, name, style);
    element.kind = Element::Kind::Field;
    element.format = format;
    return element;
}

Element memo(const QRectF &rect, const QString &name, const Style &style)
{
    return field(rect, name, style).growing();
}

Element expression(const QRectF &rect, std::function<QVariant(const Context &)> value, const Style &style,
                   const QString &format)
{
    Element element = text(rect, QString(), style);
    element.kind = Element::Kind::Expression;
    element.expression = std::move(value);
    element.format = format;
    return element;
}

Element constant(const QRectF &rect, const QVariant &value, const Style &style, const QString &format)
{
    // The value is captured by copy, so every place the element prints shows the same value.
    return expression(rect, [value](const Context &) { return value; }, style, format);
}

Element sum(const QRectF &rect, const QString &name, SumScope scope, const Style &style, const QString &format)
{
    // Like field(), the summed field's name goes in `text`; the scope chooses which rows are
    // added.
    Element element = field(rect, name, style, format);
    element.kind = Element::Kind::Sum;
    element.scope = scope;
    return element;
}

Element subReportSum(const QRectF &rect, const QString &subReport, const QString &field, const Style &style,
                     const QString &format)
{
    // Reads the named sub-report through the band's context, which throws when the band has no
    // sub-report of that name; the total is handed on as its string.
    return expression(
        rect, [subReport, field](const Context &context) { return context.subReportSum(subReport, field).toString(); },
        style, format);
}

Element pageNumber(const QRectF &rect, const Style &style)
{
    Element element = text(rect, QString(), style);
    element.kind = Element::Kind::PageNumber;
    return element;
}

Element line(const QPointF &from, const QPointF &to, double penWidth)
{
    Element element;
    element.kind = Element::Kind::Line;
    // The two points become the rectangle's corners as given, so the line is later drawn from
    // `from` to `to`.
    element.rect = QRectF(from, to);
    element.penWidth = penWidth;
    return element;
}

Element box(const QRectF &rect, double penWidth)
{
    Element element;
    element.kind = Element::Kind::Box;
    element.rect = rect;
    element.penWidth = penWidth;
    return element;
}

Element image(const QRectF &rect, const QImage &picture)
{
    Element element;
    element.kind = Element::Kind::Image;
    element.rect = rect;
    element.image = picture;
    return element;
}

Element subReport(const QRectF &rect, const SubReport &subReport)
{
    Element element;
    element.kind = Element::Kind::SubReport;
    element.rect = rect;
    // Copied once into shared ownership, so copies of the element share one SubReport.
    element.subReport = std::make_shared<const SubReport>(subReport);
    return element;
}

QSizeF PageSetup::paperSize() const
{
    const QSizeF portrait = QPageSize(paper).size(QPageSize::Millimeter);
    // QPageSize gives portrait sizes; a landscape A4 of 210 × 297 mm becomes 297 × 210.
    return orientation == QPageLayout::Landscape ? portrait.transposed() : portrait;
}

double PageSetup::bodyWidth() const
{
    // With the default margins of 6.35 mm, an A4 portrait body is 210 − 12.7 = 197.3 mm wide.
    return paperSize().width() - margins.left() - margins.right();
}

RowSet::RowSet(Rows rows) : m_rows(std::move(rows)) {}

Decimal RowSet::sum(const QString &field, int first, int end) const
{
    // Out-of-range or reversed bounds sum fewer rows, or none, instead of reading outside: with 5
    // rows, sum(f, 3, 10) adds rows 3 and 4.
    first = std::clamp(first, 0, size());
    end = std::clamp(end, first, size());
    const std::vector<Decimal> &running = runningTotals(field);
    return running[end] - running[first];
}

const std::vector<Decimal> &RowSet::runningTotals(const QString &field) const
{
    // Totals are cached per field; only the first request for a field makes a pass over the rows.
    auto found = m_running.find(field);
    if (found != m_running.end())
        return *found;
    std::vector<Decimal> running;
    running.reserve(m_rows.size() + 1);
    // The leading entry makes running[i] the sum of the rows before i: values 2, 3, 5 give 0, 2,
    // 5, 10, and sum(f, 1, 3) is 10 − 2 = 8.
    running.push_back(Decimal());
    for (const Row &row : m_rows)
        running.push_back(running.back() + Decimal::fromVariant(row.value(field)));
    // Stored only after a full pass, so a conversion that throws leaves nothing cached and the
    // next request tries again.
    return *m_running.insert(field, std::move(running));
}

Context::Context(const RowSet &rows, int current, Range group, int carriedEnd)
    : m_rows(&rows), m_current(current), m_group(group), m_carriedEnd(carriedEnd)
{
}

void Context::addSubReport(const QString &name, std::shared_ptr<const RowSet> rows)
{
    m_subReports.insert(name, std::move(rows));
}

const Row &Context::row() const
{
    // Returned for a current row out of range, such as the −1 of a title in a report without rows.
    static const Row none;
    return m_current >= 0 && m_current < m_rows->size() ? m_rows->rows().at(m_current) : none;
}

QVariant Context::value(const QString &field) const
{
    return row().value(field);
}

Decimal Context::sum(const QString &field, SumScope scope) const
{
    switch (scope) {
    case SumScope::Group:
        return m_rows->sum(field, m_group.first, m_group.end);
    case SumScope::Report:
        return m_rows->sum(field, 0, m_rows->size());
    // Rows 0 to carriedEnd − 1: a carried end of 40 sums the first 40 rows.
    case SumScope::Carried:
        return m_rows->sum(field, 0, m_carriedEnd);
    }
    return {};
}

int Context::rowNumber() const
{
    // One-based; 0 when there is no current row.
    return m_current >= 0 && m_current < m_rows->size() ? m_current + 1 : 0;
}

const RowSet &Context::subReportRows(const QString &name) const
{
    const auto found = m_subReports.constFind(name);
    // Only named sub-reports of the band are registered (evaluate), so an unnamed one cannot be
    // read here.
    if (found == m_subReports.constEnd())
        throw SigfisError(QStringLiteral("O relatório não tem o sub-relatório \"%1\" nesta faixa.").arg(name));
    return **found;
}

Decimal Context::subReportSum(const QString &subReport, const QString &field) const
{
    const RowSet &rows = subReportRows(subReport);
    return rows.sum(field, 0, rows.size());
}

int Context::subReportRowCount(const QString &subReport) const
{
    return subReportRows(subReport).size();
}

Rows rowsOf(QSqlQuery &query)
{
    // The names are read once and every row shares them, as rows share each
    // text that repeats (a unit's name on thousands of rows): a long
    // statement holds one copy of each, not one per row.
    const QSqlRecord record = query.record();
    QStringList names;
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i);
    QSet<QString> texts;
    Rows rows;
    while (query.next()) {
        Row row;
        for (int i = 0; i < names.size(); ++i) {
            QVariant value = query.value(i);
            // QSet::insert leaves an equal text already in the set where it is and returns it, so
            // the row takes the shared copy; null strings stay null.
            if (value.typeId() == QMetaType::QString && !value.isNull())
                value = *texts.insert(value.toString());
            // Values are read by column index, in the order the names were read.
            row.insert(names.at(i), value);
        }
        rows.append(row);
    }
    return rows;
}

} // namespace report
