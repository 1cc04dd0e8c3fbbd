#include "report/report_definition.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace report {

Style plain(double pointSize, Qt::Alignment horizontal)
{
    Style style;
    style.pointSize = pointSize;
    style.alignment = horizontal | Qt::AlignVCenter;
    return style;
}

Style bold(double pointSize, Qt::Alignment horizontal)
{
    Style style = plain(pointSize, horizontal);
    style.bold = true;
    return style;
}

Element Element::growing() const
{
    Element copy = *this;
    copy.grows = true;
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

Element sum(const QRectF &rect, const QString &name, SumScope scope, const Style &style, const QString &format)
{
    Element element = field(rect, name, style, format);
    element.kind = Element::Kind::Sum;
    element.scope = scope;
    return element;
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
    element.subReport = std::make_shared<const SubReport>(subReport);
    return element;
}

QSizeF PageSetup::paperSize() const
{
    const QSizeF portrait = QPageSize(paper).size(QPageSize::Millimeter);
    return orientation == QPageLayout::Landscape ? portrait.transposed() : portrait;
}

double PageSetup::bodyWidth() const
{
    return paperSize().width() - margins.left() - margins.right();
}

Context::Context(const Rows &rows, int current, Range group, int carriedEnd)
    : m_rows(&rows), m_current(current), m_group(group), m_carriedEnd(carriedEnd)
{
}

const Row &Context::row() const
{
    static const Row none;
    return m_current >= 0 && m_current < m_rows->size() ? m_rows->at(m_current) : none;
}

QVariant Context::value(const QString &field) const
{
    return row().value(field);
}

double Context::sum(const QString &field, SumScope scope) const
{
    Range range = m_group;
    if (scope == SumScope::Report)
        range = {0, int(m_rows->size())};
    else if (scope == SumScope::Carried)
        range = {0, m_carriedEnd};
    double total = 0;
    for (int i = range.first; i < range.end && i < m_rows->size(); ++i)
        total += m_rows->at(i).value(field).toDouble();
    return total;
}

int Context::rowNumber() const
{
    return m_current >= 0 && m_current < m_rows->size() ? m_current + 1 : 0;
}

Rows rowsOf(QSqlQuery &query)
{
    Rows rows;
    while (query.next()) {
        const QSqlRecord record = query.record();
        Row row;
        for (int i = 0; i < record.count(); ++i)
            row.insert(record.fieldName(i), record.value(i));
        rows.append(row);
    }
    return rows;
}

} // namespace report
