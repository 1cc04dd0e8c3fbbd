#pragma once

// The inside of the report engine: the rows walked into bands with their
// values, the bands laid out into drawing primitives, and the pages.

#include "report/report_definition.h"

#include <vector>

class QPainter;

namespace report::layout {

enum class BandKind { PageHeader, Title, GroupHeader, Detail, GroupFooter, Summary, PageFooter, SubReport };

struct BandInstance;

// The value of one element where its band is printed.
struct ElementValue
{
    bool shown = true;
    QVariant value;
    QString text;
    std::vector<BandInstance> subBands; // of a sub-report element
};

// One band to print, with the values of its elements.
struct BandInstance
{
    BandKind kind = BandKind::Detail;
    const Band *band = nullptr;
    int row = -1;      // the row of a detail
    int groupEnd = -1; // of a group header: the index of its footer
    bool keepTogether = false;
    bool newPage = false;
    bool repeatHeader = false; // of a group header
    bool shown = true;
    std::vector<ElementValue> values; // one per element of the band
};

// The title, groups, details and summary in print order. Throws SigfisError
// when a band names a field that the rows lack.
std::vector<BandInstance> walk(const ReportDefinition &definition, const RowSet &rows);

BandInstance evaluate(const Band &band, BandKind kind, const Context &context);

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

std::vector<Page> paginate(const ReportDefinition &definition, const RowSet &rows,
                           const std::vector<BandInstance> &instances);

// The painter's unit must be the millimetre, its origin the paper's corner.
void paint(QPainter &painter, const Page &page, int number, int count);

} // namespace report::layout
