#include "report/report.h"

#include "common/sigfis_error.h"
#include "report/report_layout.h"
#include "report/spreadsheet_export.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>

namespace report {

namespace {

constexpr double kMmPerInch = 25.4;

void scaleToMillimetres(QPainter &painter, const QPaintDevice &device)
{
    painter.scale(device.logicalDpiX() / kMmPerInch, device.logicalDpiY() / kMmPerInch);
}

} // namespace

Report::Report(ReportDefinition definition, Rows rows)
    : m_definition(std::move(definition)), m_rows(std::move(rows))
{
    m_pages = layout::paginate(m_definition, m_rows, layout::walk(m_definition, m_rows));
}

Report::~Report() = default;
Report::Report(Report &&) noexcept = default;
Report &Report::operator=(Report &&) noexcept = default;

int Report::pageCount() const
{
    return int(m_pages.size());
}

void Report::paintPage(QPainter &painter, int index) const
{
    layout::paint(painter, m_pages.at(index), index + 1, pageCount());
}

QImage Report::pageImage(int index, double dotsPerInch) const
{
    const QSizeF paper = m_definition.page.paperSize() * (dotsPerInch / kMmPerInch);
    QImage image(paper.toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(dotsPerInch / kMmPerInch, dotsPerInch / kMmPerInch);
    paintPage(painter, index);
    return image;
}

void Report::print(QPagedPaintDevice &device, int first, int last) const
{
    first = std::max(first, 1);
    last = last <= 0 ? pageCount() : std::min(last, pageCount());
    const PageSetup &page = m_definition.page;
    device.setPageLayout(QPageLayout(QPageSize(page.paper), page.orientation, QMarginsF()));
    QPainter painter(&device);
    for (int i = first - 1; i < last; ++i) {
        if (i > first - 1)
            device.newPage();
        painter.save();
        scaleToMillimetres(painter, device);
        paintPage(painter, i);
        painter.restore();
    }
}

void Report::exportPdf(const QString &path) const
{
    {
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly))
            throw SigfisError(QStringLiteral("Não foi possível gravar o arquivo ") + path + QStringLiteral(":\n")
                              + probe.errorString());
    }
    QPdfWriter writer(path);
    writer.setResolution(1200);
    writer.setTitle(m_definition.name);
    writer.setCreator(QStringLiteral("SIGFIS TCE-RJ"));
    print(writer);
}

void Report::exportSpreadsheet(const QString &path) const
{
    writeSpreadsheet(m_definition, m_rows, path);
}

} // namespace report
