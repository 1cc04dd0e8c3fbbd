#pragma once

// The inside of the report engine: the rows walked into bands with their
// values, the bands laid out into drawing primitives, and the pages.

#include "report/report_definition.h"

#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace report::layout {

enum class BandKind { Title, GroupHeader, Detail, GroupFooter, Summary };

struct BandInstance;

// The value of one element where its band is printed.
struct ElementValue
{
    bool shown = true;
    QVariant value;
    QString text;
    std::vector<BandInstance> subBands; // of a sub-report element
};

// One band evaluated where it prints, with the values of its elements.
struct BandInstance
{
    const Band *band = nullptr;
    bool shown = true;
    std::vector<ElementValue> values; // one per element of the band
};

// One band in print order and where it prints, not yet evaluated: a report
// of any length is walked without holding the values of all its bands.
struct FlowBand
{
    BandKind kind = BandKind::Detail;
    const Band *band = nullptr;
    int current = -1; // the row of its context (of a detail: its row)
    Context::Range range;
    int carriedEnd = 0;
    int groupEnd = -1; // of a group header: the index of its footer
    bool keepTogether = false;
    bool newPage = false;
    bool repeatHeader = false; // of a group header

    BandInstance evaluate(const RowSet &rows) const;
};

// The title, groups, details and summary in print order. Throws SigfisError
// when a band names a field that the rows lack.
std::vector<FlowBand> walk(const ReportDefinition &definition, const RowSet &rows);

BandInstance evaluate(const Band &band, const Context &context);

// Something to draw, in millimetres from the paper's top left corner (from
// the band's top left corner while a band is laid out).
struct Primitive
{
    enum class Kind { Text, PageNumber, Line, Box, Image };
    Kind kind = Kind::Text;
    QRectF rect; // Text: one line of text; Line: from top left to bottom right
    QString text;
    Style style; // with its family resolved
    double penWidth = 0;
    QImage image;
    bool keepTogether = false; // of its element
};

// A sub-report header to print again when its rows are cut by a page
// break between `detailTop` and `detailEnd` (band coordinates).
struct RepeatedHeader
{
    double detailTop = 0;
    double detailEnd = 0;
    double height = 0;
    std::vector<Primitive> primitives; // from the header's top
};

struct LaidBand
{
    double height = 0;
    std::vector<Primitive> primitives;
    bool splittable = false; // grew: may continue on the next page
    std::vector<RepeatedHeader> repeatedHeaders;
};

LaidBand layOut(const BandInstance &instance, const QString &fontFamily);

using Page = std::vector<Primitive>;

// The pages of a report, counted once and laid out again on demand, a few
// at a time: only the pages being drawn are ever held, so the memory does
// not grow with the length of the report.
class Pagination
{
public:
    // Lays the whole report out once to count its pages.
    Pagination(const ReportDefinition &definition, const RowSet &rows);
    ~Pagination();

    int pageCount() const { return int(m_starts.size()); }
    // Lays out the pages `first` to `last` (from 0), handing each over when done.
    void layOutPages(int first, int last, const std::function<void(int index, Page &&page)> &take) const;

    // Where the layout of a page starts: enough to lay it out alone.
    struct PageStart
    {
        size_t band = 0;                                  // the flow band it starts with
        std::shared_ptr<const std::vector<double>> cuts; // where page breaks cut that band before
        size_t cutCount = 0;                             // of them, those on earlier pages
        std::vector<size_t> openGroups;                  // headers of the groups going on
        int carriedEnd = 0;
    };

private:
    const ReportDefinition &m_definition;
    const RowSet &m_rows;
    std::vector<FlowBand> m_flow;
    std::vector<PageStart> m_starts;
};

// The painter's unit must be the millimetre, its origin the paper's corner.
void paint(QPainter &painter, const Page &page, int number, int count);

} // namespace report::layout
