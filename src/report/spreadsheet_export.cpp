/*
 * Writes a report to a one-sheet workbook instead of pages: the page header, then each band of the
 * walked flow evaluated one at a time, then the page footer, each turned into sheet rows by
 * SheetWriter. Within a band, texts whose tops lie within kSameLine of the first one's form a
 * sheet row. Each text goes to the column that ColumnGrid finds from a detail band's left edges,
 * and a sub-report's bands use a grid of their own detail. Cell formats are cached per bold flag
 * and number format, and column widths grow with the longest text but are set only in close().
 */
#include "report/spreadsheet_export.h"

#include "common/sigfis_error.h"
#include "report/report_layout.h"

#include <QDate>
#include <QFile>
#include <QHash>

#include <xlsxwriter.h>

#include <algorithm>
#include <map>

namespace report {

namespace {

using layout::BandInstance;
using layout::ElementValue;

constexpr double kSameLine = 1.0; // mm: texts whose tops are this close share a row
constexpr double kSameColumn = 1.5; // mm: a heading or total this far left of a cell is in its column
constexpr double kMaxColumnWidth = 60;

bool isTextual(Element::Kind kind)
{
    return kind == Element::Kind::Text || kind == Element::Kind::Field || kind == Element::Kind::Expression
        || kind == Element::Kind::Sum;
}

// A format naming a day or year counts as a date, so writeCell does not treat such strings as
// numbers.
bool isDateFormat(const QString &format)
{
    return format.contains(u'd', Qt::CaseInsensitive) || format.contains(u'y', Qt::CaseInsensitive);
}

// The worksheet's number format for a display format: its currency,
// thousands grouping, decimals and negatives in parentheses.
QString numberFormat(const QString &format)
{
    // Only the part before the first ';' gives grouping, decimals and currency. For example
    // '$#,##0.00;($#,##0.00)' has two '0' after its point, a comma and '$', which gives '#,##0.00'
    // with the quoted currency prefix, then ';(', the same again and ')'.
    const QString positive = format.section(u';', 0, 0);
    const qsizetype point = positive.indexOf(u'.');
    int decimals = 0;
    for (qsizetype i = point + 1; point >= 0 && i < positive.size(); ++i)
        if (positive.at(i) == u'0' || positive.at(i) == u'#')
            ++decimals;
    QString excel = positive.contains(u',') ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (decimals > 0)
        excel += u'.' + QString(decimals, u'0');
    if (positive.contains(u'$'))
        excel.prepend(QStringLiteral("\"R$ \""));
    if (format.section(u';', 1, 1).contains(u'('))
        excel += QStringLiteral(";(") + excel + u')';
    return excel;
}

// The sheet's columns are those of a detail band (the report's, or a
// sub-report's for the sub-report's own bands), so that headings and totals
// land over and under the values they name.
class ColumnGrid
{
public:
    explicit ColumnGrid(const Band &detail)
    {
        for (const Element &element : detail.elements)
            if (isTextual(element.kind))
                m_lefts.push_back(element.rect.left());
        // Sorted lefts closer than kSameColumn to the one kept before them merge into it: lefts
        // 10, 11 and 30 give columns starting at 10 and 30.
        std::sort(m_lefts.begin(), m_lefts.end());
        m_lefts.erase(std::unique(m_lefts.begin(), m_lefts.end(),
                                  [](double kept, double next) { return next - kept < kSameColumn; }),
                      m_lefts.end());
    }

    // The column that a right-aligned text's right edge, or any other
    // text's left edge, falls in.
    lxw_col_t columnOf(const Element &element) const
    {
        const bool right = (element.style.alignment & Qt::AlignHorizontal_Mask) == Qt::AlignRight;
        // The anchor is nudged kSameColumn inside the edge, and the column is the last left not
        // after it. With lefts 10 and 30, a left-aligned text at 29 anchors at 30.5 and takes
        // column 1, while one left of every column takes column 0.
        const double anchor = right ? element.rect.right() - kSameColumn : element.rect.left() + kSameColumn;
        const auto after = std::upper_bound(m_lefts.begin(), m_lefts.end(), anchor);
        return lxw_col_t(std::max<std::ptrdiff_t>(0, after - m_lefts.begin() - 1));
    }

private:
    std::vector<double> m_lefts;
};

class SheetWriter
{
public:
    SheetWriter(const QString &path, const QString &sheetName)
        : m_path(path), m_workbook(workbook_new(QFile::encodeName(path).constData()))
    {
        if (!m_workbook)
            fail(QString());
        m_sheet = workbook_add_worksheet(m_workbook, sheetName.toUtf8().constData());
    }

    ~SheetWriter()
    {
        // Closes only when close() has not already done so, so an exception thrown while writing
        // still releases the workbook.
        if (m_workbook)
            workbook_close(m_workbook);
    }

    void writeBand(const BandInstance &instance, const ColumnGrid &grid)
    {
        if (!instance.shown)
            return;
        // Lines of texts and sub-reports in the order of their tops.
        std::multimap<double, int> byTop;
        const QList<Element> &elements = instance.band->elements;
        // Only shown texts and sub-reports are placed, and the multimap keeps elements that share
        // a top in element order.
        for (int i = 0; i < elements.size(); ++i)
            if ((isTextual(elements.at(i).kind) || elements.at(i).kind == Element::Kind::SubReport)
                && instance.values.at(i).shown)
                byTop.emplace(elements.at(i).rect.top(), i);

        std::vector<int> line;
        double lineTop = 0;
        for (const auto &[top, index] : byTop) {
            // A top more than kSameLine below the line's first top starts a new sheet row: tops
            // 10, 10.8 and 11.2 put the first two in one row and begin another at 11.2.
            if (!line.empty() && top - lineTop > kSameLine)
                writeLine(instance, line, grid);
            if (line.empty())
                lineTop = top;
            if (elements.at(index).kind == Element::Kind::SubReport) {
                // A sub-report first ends the current line, so its rows follow what stands above
                // it.
                writeLine(instance, line, grid);
                const ColumnGrid subGrid(elements.at(index).subReport->detail);
                for (const BandInstance &sub : instance.values.at(index).subBands)
                    writeBand(sub, subGrid);
            } else {
                line.push_back(index);
            }
        }
        writeLine(instance, line, grid);
    }

    void close()
    {
        // Widths are set only once all texts are known: two characters wider than the longest
        // text, capped at kMaxColumnWidth.
        for (const auto &[column, width] : m_widths)
            worksheet_set_column(m_sheet, column, column, std::min(width + 2, kMaxColumnWidth), nullptr);
        const lxw_error error = workbook_close(m_workbook);
        // Nulled before a failure can throw, so the destructor does not close the workbook a
        // second time.
        m_workbook = nullptr;
        if (error != LXW_NO_ERROR)
            fail(QString::fromUtf8(lxw_strerror(error)));
    }

private:
    [[noreturn]] void fail(const QString &reason) const
    {
        throw SigfisError(QStringLiteral("Não foi possível gravar a planilha ") + m_path
                          + (reason.isEmpty() ? QString() : QStringLiteral(":\n") + reason));
    }

    lxw_format *cellFormat(bool bold, const QString &numberFormat)
    {
        // Bold and number format together make the key, so each distinct pair adds one format to
        // the workbook.
        const QString key = (bold ? QStringLiteral("b|") : QStringLiteral("|")) + numberFormat;
        lxw_format *&format = m_formats[key];
        if (!format) {
            format = workbook_add_format(m_workbook);
            if (bold)
                format_set_bold(format);
            if (!numberFormat.isEmpty())
                format_set_num_format(format, numberFormat.toUtf8().constData());
        }
        return format;
    }

    // Each text in its column; one that finds its column taken (two texts
    // over one column) goes to the next free one.
    void writeLine(const BandInstance &instance, std::vector<int> &line, const ColumnGrid &grid)
    {
        if (line.empty())
            return;
        const QList<Element> &elements = instance.band->elements;
        // Sorted left to right, so when two texts fall in one column the leftmost keeps it and the
        // other moves right to the first free column.
        std::sort(line.begin(), line.end(),
                  [&elements](int a, int b) { return elements.at(a).rect.left() < elements.at(b).rect.left(); });
        std::vector<bool> taken;
        for (const int index : line) {
            lxw_col_t column = grid.columnOf(elements.at(index));
            while (column < taken.size() && taken[column])
                ++column;
            if (column >= taken.size())
                taken.resize(column + 1);
            taken[column] = true;
            writeCell(column, elements.at(index), instance.values.at(index));
        }
        ++m_row;
        line.clear();
    }

    void writeCell(lxw_col_t column, const Element &element, const ElementValue &value)
    {
        const bool bold = element.style.bold;
        const QVariant &data = value.value;
        const int type = data.typeId();
        // A valid date, or a date-time's date part, becomes a day/month/year date cell at least 10
        // characters wide. An invalid one falls through to the number or text path.
        if (type == QMetaType::QDate || type == QMetaType::QDateTime) {
            const QDate date = data.toDate();
            if (date.isValid()) {
                lxw_datetime cell{date.year(), date.month(), date.day(), 0, 0, 0};
                worksheet_write_datetime(m_sheet, m_row, column, &cell,
                                         cellFormat(bold, QStringLiteral("dd/mm/yyyy")));
                widen(column, 10);
                return;
            }
        }
        // Numbers, strings with a non-date display format, and every sum are tried as numbers. A
        // Text element is always written as its text, even when its value converts.
        const bool numeric = type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::UInt
                          || type == QMetaType::ULongLong || type == QMetaType::Double
                          || (type == QMetaType::QString && !element.format.isEmpty()
                              && !isDateFormat(element.format))
                          || element.kind == Element::Kind::Sum;
        bool isNumber = false;
        const double number = numeric && !data.isNull() ? data.toDouble(&isNumber) : 0;
        if (isNumber && element.kind != Element::Kind::Text) {
            worksheet_write_number(m_sheet, m_row, column, number, cellFormat(bold, numberFormat(element.format)));
        } else if (!value.text.isEmpty()) {
            worksheet_write_string(m_sheet, m_row, column, value.text.toUtf8().constData(), cellFormat(bold, {}));
        }
        // Widens by the shown text's length even when a number was written.
        widen(column, value.text.size());
    }

    void widen(lxw_col_t column, qsizetype characters)
    {
        double &width = m_widths[column];
        width = std::max(width, double(characters));
    }

    QString m_path;
    lxw_workbook *m_workbook = nullptr;
    lxw_worksheet *m_sheet = nullptr;
    lxw_row_t m_row = 0;
    QHash<QString, lxw_format *> m_formats;
    std::map<lxw_col_t, double> m_widths;
};

// Strips characters a sheet name may not hold and keeps at most 31, falling back to a fixed name
// when nothing is left.
QString sheetName(const QString &reportName)
{
    QString name = reportName;
    for (const QChar c : QStringLiteral("[]:*?/\\"))
        name.remove(c);
    name = name.trimmed().left(31);
    return name.isEmpty() ? QStringLiteral("Relatório") : name;
}

} // namespace

void writeSpreadsheet(const ReportDefinition &definition, const RowSet &rows, const QString &path)
{
    SheetWriter sheet(path, sheetName(definition.name));
    const ColumnGrid grid(definition.detail);
    const int count = rows.size();
    // The page header is evaluated once, at the first row, or at row -1 when there are no rows,
    // over the range of all rows.
    sheet.writeBand(layout::evaluate(definition.pageHeader, Context(rows, count ? 0 : -1, {0, count}, 0)), grid);
    // One band evaluated at a time: a long report is never held whole.
    for (const layout::FlowBand &flow : layout::walk(definition, rows))
        sheet.writeBand(flow.evaluate(rows), grid);
    // The foot of the last page: its running totals are the report's.
    sheet.writeBand(layout::evaluate(definition.pageFooter, Context(rows, count - 1, {0, count}, count)), grid);
    // close() may throw, so a failed write reaches the caller instead of being lost in the
    // destructor.
    sheet.close();
}

} // namespace report
