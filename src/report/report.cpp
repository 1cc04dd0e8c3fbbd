#include "report/report.h"

#include "common/sigfis_error.h"
#include "report/report_layout.h"
#include "report/spreadsheet_export.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>

#include <cstdlib>
#include <stdexcept>

namespace report {

namespace {

constexpr double kMmPerInch = 25.4;
// The pages on either side of one drawn that are kept with it.
constexpr int kNearPages = 1;

void scaleToMillimetres(QPainter &painter, const QPaintDevice &device)
{
    painter.scale(device.logicalDpiX() / kMmPerInch, device.logicalDpiY() / kMmPerInch);
}

} // namespace

Report::Report(ReportDefinition definition, Rows rows)
    : m_definition(std::make_unique<const ReportDefinition>(std::move(definition))),
      m_rows(std::make_unique<const RowSet>(std::move(rows))),
      m_pagination(std::make_unique<const layout::Pagination>(*m_definition, *m_rows))
{
}

Report::~Report() = default;
Report::Report(Report &&) noexcept = default;
Report &Report::operator=(Report &&) noexcept = default;

int Report::pageCount() const
{
    return m_pagination->pageCount();
}

const Report::Page &Report::nearPage(int index) const
{
    if (index < 0 || index >= pageCount())
        throw std::out_of_range("report page");
    if (!m_nearPages.contains(index)) {
        std::map<int, Page> near;
        for (auto &[kept, page] : m_nearPages)
            if (std::abs(kept - index) <= kNearPages)
                near.emplace(kept, std::move(page));
        m_pagination->layOutPages(index - kNearPages, index + kNearPages, [&near](int laid, Page &&page) {
            near.try_emplace(laid, std::move(page));
        });
        m_nearPages = std::move(near);
    }
    return m_nearPages.at(index);
}

void Report::paintPage(QPainter &painter, int index) const
{
    layout::paint(painter, nearPage(index), index + 1, pageCount());
}

QImage Report::pageImage(int index, double dotsPerInch) const
{
    const QSizeF paper = m_definition->page.paperSize() * (dotsPerInch / kMmPerInch);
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
    const PageSetup &page = m_definition->page;
    device.setPageLayout(QPageLayout(QPageSize(page.paper), page.orientation, QMarginsF()));
    QPainter painter(&device);
    // Each page drawn as soon as it is laid out, and then let go.
    m_pagination->layOutPages(first - 1, last - 1, [&](int index, layout::Page &&laid) {
        if (index > first - 1)
            device.newPage();
        painter.save();
        scaleToMillimetres(painter, device);
        layout::paint(painter, laid, index + 1, pageCount());
        painter.restore();
    });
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
    writer.setTitle(m_definition->name);
    writer.setCreator(QStringLiteral("SIGFIS TCE-RJ"));
    print(writer);
}

void Report::exportSpreadsheet(const QString &path) const
{
    writeSpreadsheet(*m_definition, *m_rows, path);
}

} // namespace report
