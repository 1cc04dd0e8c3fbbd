#pragma once

#include "report/report_definition.h"

#include <QImage>

#include <map>
#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace report {

namespace layout {
class Pagination;
struct Primitive;
}

// A report laid out on its pages for its rows: drawn on screen, printed,
// written as PDF or as a spreadsheet. Laying out measures text, so a
// QGuiApplication must exist (the offscreen platform will do). Its pages
// are counted once and laid out again when drawn, a few at a time: the
// memory of a report of thousands of pages does not grow with its pages.
class Report
{
public:
    // Throws SigfisError when a band names a field that the rows lack or sums
    // a value that is not a number.
    Report(ReportDefinition definition, Rows rows);
    ~Report();
    Report(Report &&) noexcept;
    Report &operator=(Report &&) noexcept;

    const ReportDefinition &definition() const { return *m_definition; }
    const Rows &rows() const { return m_rows->rows(); }
    int pageCount() const;

    // Draws one page (from 0); the painter's unit must be the millimetre and
    // its origin the paper's top left corner.
    void paintPage(QPainter &painter, int index) const;
    QImage pageImage(int index, double dotsPerInch) const;

    // The pages from `first` to `last` (from 1; 0 for the last page) on a
    // printer or PDF writer, whose page layout it sets (no margins: the
    // report keeps its own). A QPrinter must be full-page.
    void print(QPagedPaintDevice &device, int first = 1, int last = 0) const;

    // Throw SigfisError when the file cannot be written.
    void exportPdf(const QString &path) const;
    // One row per band line (headers once, groups, details, sub-reports,
    // sums), one cell per text; numbers and dates as such.
    void exportSpreadsheet(const QString &path) const;

private:
    using Page = std::vector<layout::Primitive>;

    const Page &nearPage(int index) const;

    // On the heap: the pagination points into them, and a report is moved.
    std::unique_ptr<const ReportDefinition> m_definition;
    std::unique_ptr<const RowSet> m_rows;
    std::unique_ptr<const layout::Pagination> m_pagination;
    // The page last drawn and its neighbours, so that paging back and forth
    // and zooming lay out one page at a time.
    mutable std::map<int, Page> m_nearPages;
};

} // namespace report
