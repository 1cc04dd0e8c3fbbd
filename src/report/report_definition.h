#pragma once

#include "format/decimal.h"
#include "report/report_row.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>
#include <vector>


// A banded report described in code: page setup, bands and their elements.
// Every position and size is in millimetres, elements relative to the top
// left corner of their band. Report (report.h) lays it out and draws it.
namespace report {

struct Style
{
    double pointSize = 8;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QString family;          // empty: the report's font family
    bool fixedPitch = false; // falls back to the system's monospace font
};

// Style helpers, so that a layout reads as a list: bold(10, Qt::AlignHCenter).
Style plain(double pointSize, Qt::Alignment horizontal = Qt::AlignLeft);
Style bold(double pointSize, Qt::Alignment horizontal = Qt::AlignLeft);

// What a sum adds up.
enum class SumScope {
    Group,   // the rows of the enclosing group (of the band's own group for
             // group headers and footers; the whole report outside groups)
    Report,  // every row of the report (of the sub-report inside one)
    Carried, // the rows printed before this point: in a page header the rows
             // of the previous pages ("TRANSPORTE"), in a page footer those up
             // to the end of the page ("A TRANSPORTAR"), in a detail those up
             // to and including its row
};

class Context;
struct SubReport;

// Whether a band or an element prints where it is reached; an empty
// condition always prints.
using Condition = std::function<bool(const Context &)>;

// A text never leaves its element: one that grows wraps at the width and,
// when taller than its element, grows the band, its first line where one
// line would stand and as much room below its last; any other is cut at the
// width, and at the height, with "…" where it was cut.
struct Element
{
    enum class Kind { Text, Field, Expression, Sum, PageNumber, Line, Box, Image, SubReport };

    Kind kind = Kind::Text;
    QRectF rect;         // Line: from the top left to the bottom right corner
    QString text;        // Text: the text ("\n" breaks lines); Field, Sum: the field
    QString format;      // display format of the value (display_format.h)
    Style style;
    bool grows = false;  // wraps at the width and grows the band downwards
    bool keepTogether = false; // a page break never cuts through it
    SumScope scope = SumScope::Group;
    std::function<QVariant(const Context &)> expression;
    double penWidth = 0.2;
    QImage image;
    std::shared_ptr<const SubReport> subReport;
    Condition visible;

    // Wraps its text and lets the band grow to show all of it (a memo).
    Element growing() const;
    // Printed only where the condition holds; otherwise it takes no room.
    Element shownWhen(Condition condition) const;
    // Moved whole to the next page rather than cut by a page break (a box
    // that closes a statement).
    Element keptTogether() const;
};

Element text(const QRectF &rect, const QString &text, const Style &style = {});
Element field(const QRectF &rect, const QString &name, const Style &style = {}, const QString &format = {});
// A field whose text wraps and grows the band (a memo).
Element memo(const QRectF &rect, const QString &name, const Style &style = {});
Element expression(const QRectF &rect, std::function<QVariant(const Context &)> value, const Style &style = {},
                   const QString &format = {});
// A value known when the report is built, shown in its display format; a
// number stays a number in the spreadsheet.
Element constant(const QRectF &rect, const QVariant &value, const Style &style = {}, const QString &format = {});
Element sum(const QRectF &rect, const QString &name, SumScope scope, const Style &style = {},
            const QString &format = {});
// The sum of a field over the rows of the sub-report named `subReport` of
// the same band (a summary box under several blocks).
Element subReportSum(const QRectF &rect, const QString &subReport, const QString &field, const Style &style = {},
                     const QString &format = {});
// "Página n de m".
Element pageNumber(const QRectF &rect, const Style &style = {});
Element line(const QPointF &from, const QPointF &to, double penWidth = 0.2);
Element box(const QRectF &rect, double penWidth = 0.2);
// Stretched into the rectangle. A picture from the database: QImage::fromData(blob).
Element image(const QRectF &rect, const QImage &picture);
// The sub-report's bands one under the other from the rectangle's top, at
// its width; the band grows with it.
Element subReport(const QRectF &rect, const SubReport &subReport);

// Vertical lines and boxes whose span covers a growing element grow with it.
struct Band
{
    double height = 0;
    QList<Element> elements;
    Condition visible; // a hidden band takes no room
};

// Breaks whenever the field's value changes from one row to the next.
struct Group
{
    QString field;
    Band header;
    Band footer;
    bool keepTogether = false; // moved to a new page when it would fit there
    bool newPage = false;      // each group after the first starts a page
    bool repeatHeader = false; // printed again at the top of each page the group continues on
};

// A block with its own rows inside a detail, e.g. one of several lists of a
// statement. Its sums of scope Report or Group add up its own rows.
struct SubReport
{
    QString name; // how the band that holds it reads its totals
    std::function<Rows(const Row &master)> rows;
    Band header;
    Band detail;
    Band footer;
    bool repeatHeader = false; // the header again at the top of a page its rows continue on
};

struct PageSetup
{
    QPageSize::PageSizeId paper = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins{6.35, 6.35, 6.35, 6.35};

    QSizeF paperSize() const; // oriented, millimetres
    double bodyWidth() const; // between the left and right margins
};

struct ReportDefinition
{
    QString name; // document title, preview caption, spreadsheet sheet name
    PageSetup page;
    QString fontFamily = QStringLiteral("Arial");
    Band pageHeader;   // every page
    Band title;        // once, under the first page header
    QList<Group> groups; // outermost first
    Band detail;       // one per row
    Band summary;      // once, after the last row
    Band pageFooter;   // every page, at the bottom margin
};

// The rows of a report or sub-report with the running totals of the fields
// that are summed: each is added up once, row by row, the first time it is
// asked for, so the sum of any range (a group, the pages printed so far) is
// a difference of two running totals and never a new pass over the rows.
class RowSet
{
public:
    explicit RowSet(Rows rows = {});
    const Rows &rows() const { return m_rows; }
    int size() const { return int(m_rows.size()); }
    // Rows first to end - 1. Throws SigfisError for a value that is not a number.
    Decimal sum(const QString &field, int first, int end) const;

private:
    const std::vector<Decimal> &runningTotals(const QString &field) const;

    Rows m_rows;
    mutable QHash<QString, std::vector<Decimal>> m_running; // [i] = rows 0 to i - 1
};

// What expressions and sums can read where a band is printed.
class Context
{
public:
    // The current row: in a page header the first row of the page, in a
    // page footer the last one; empty when there is none.
    const Row &row() const;
    QVariant value(const QString &field) const;
    Decimal sum(const QString &field, SumScope scope) const;
    // Of the rows of a sub-report of the band being printed.
    Decimal subReportSum(const QString &subReport, const QString &field) const;
    int subReportRowCount(const QString &subReport) const;

    struct Range
    {
        int first = 0;
        int end = 0; // one past the last
    };
    Context(const RowSet &rows, int current, Range group, int carriedEnd);
    void addSubReport(const QString &name, std::shared_ptr<const RowSet> rows);

private:
    const RowSet &subReportRows(const QString &name) const;

    const RowSet *m_rows;
    int m_current;
    Range m_group;
    int m_carriedEnd;
    QHash<QString, std::shared_ptr<const RowSet>> m_subReports;
};


} // namespace report
