/*
 * Shows a report in a modal dialog that draws one page at a time as a pixmap inside a scroll area,
 * with a toolbar for printing, PDF and spreadsheet export, zoom and page navigation. The
 * constructor builds and connects the widgets, then calls showPage(0). showPage clamps the index,
 * updates the label and the navigation buttons, and calls render, which asks the report for the
 * page image at a resolution taken from zoomFactor. The fitted zooms depend on the scroll
 * viewport's size, so an event filter on that viewport renders again on each resize. The export
 * handlers start the file dialog at suggestedPath and show any SigfisError in a message box.
 */
#include "report/ui/report_preview.h"

#include "common/sigfis_error.h"
#include "report/report.h"
#include "widgets/file_dialogs.h"
#include "widgets/message_box.h"
#include "widgets/screen_fit.h"

#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Pixels per inch at 100% zoom: zoomFactor uses it to turn the paper size into screen pixels, and
// render multiplies it by the zoom.
constexpr double kScreenDpi = 96;
// Zoom choices: a percentage, or 0 for the page width and -1 for the whole page.
const struct
{
    const char16_t *caption;
    int percent;
} kZoomChoices[] = {{u"Largura da página", 0}, {u"Página inteira", -1}, {u"50%", 50},  {u"75%", 75},
                    {u"100%", 100},           {u"150%", 150},          {u"200%", 200}};

// The button is owned by parent, so it is deleted with the dialog.
QToolButton *toolButton(const QString &text, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

} // namespace

// Only a reference to the report is kept, so the report must outlive the dialog.
ReportPreview::ReportPreview(const report::Report &report, QWidget *parent)
    : QDialog(parent), m_report(report)
{
    fitToScreen(this);
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(report.definition().name.isEmpty() ? QStringLiteral("Visualização")
                                                      : report.definition().name);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);

    auto *tools = new QHBoxLayout;
    auto *btnImprimir = toolButton(QStringLiteral("Imprimir"), this);
    auto *btnPdf = toolButton(QStringLiteral("PDF"), this);
    auto *btnPlanilha = toolButton(QStringLiteral("Planilha"), this);
    btnImprimir->setObjectName(QStringLiteral("btnImprimir"));
    btnPdf->setObjectName(QStringLiteral("btnPdf"));
    btnPlanilha->setObjectName(QStringLiteral("btnPlanilha"));
    btnPdf->setToolTip(QStringLiteral("Exportar para PDF"));
    btnPlanilha->setToolTip(QStringLiteral("Exportar para planilha (XLSX)"));
    // These four are members because showPage enables and disables them.
    btnPrimeira = toolButton(QStringLiteral("|<"), this);
    btnAnterior = toolButton(QStringLiteral("<"), this);
    btnProxima = toolButton(QStringLiteral(">"), this);
    btnUltima = toolButton(QStringLiteral(">|"), this);
    btnPrimeira->setToolTip(QStringLiteral("Primeira página"));
    btnAnterior->setToolTip(QStringLiteral("Página anterior"));
    btnProxima->setToolTip(QStringLiteral("Próxima página"));
    btnUltima->setToolTip(QStringLiteral("Última página"));
    lblPagina = new QLabel(this);
    lblPagina->setObjectName(QStringLiteral("lblPagina"));
    cboZoom = new QComboBox(this);
    cboZoom->setObjectName(QStringLiteral("cboZoom"));
    // Each choice's percent is stored as the item's data, which zoomFactor and eventFilter read;
    // the first item added, page width, is the one selected when the dialog opens.
    for (const auto &choice : kZoomChoices)
        cboZoom->addItem(QString::fromUtf16(choice.caption), choice.percent);
    auto *btnFechar = toolButton(QStringLiteral("Fechar"), this);

    tools->addWidget(btnImprimir);
    tools->addWidget(btnPdf);
    tools->addWidget(btnPlanilha);
    tools->addSpacing(16);
    tools->addWidget(cboZoom);
    tools->addSpacing(16);
    tools->addWidget(btnPrimeira);
    tools->addWidget(btnAnterior);
    tools->addWidget(lblPagina);
    tools->addWidget(btnProxima);
    tools->addWidget(btnUltima);
    tools->addStretch();
    tools->addWidget(btnFechar);

    // Created without a parent; the scroll area takes ownership once it is set as its widget.
    m_pageView = new QLabel;
    m_pageView->setAlignment(Qt::AlignCenter);
    m_scroll = new QScrollArea(this);
    m_scroll->setWidget(m_pageView);
    // With a resizable widget the label fills the viewport, so a page smaller than the viewport is
    // centred.
    m_scroll->setWidgetResizable(true);
    m_scroll->setBackgroundRole(QPalette::Dark);
    // The filter is on the viewport rather than the dialog because the fitted zooms depend on the
    // page area's size.
    m_scroll->viewport()->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(m_scroll, 1);

    connect(btnImprimir, &QToolButton::clicked, this, &ReportPreview::btnImprimirClick);
    connect(btnPdf, &QToolButton::clicked, this, &ReportPreview::btnPdfClick);
    connect(btnPlanilha, &QToolButton::clicked, this, &ReportPreview::btnPlanilhaClick);
    connect(btnFechar, &QToolButton::clicked, this, &QDialog::accept);
    connect(btnPrimeira, &QToolButton::clicked, this, [this] { showPage(0); });
    // The indexes are passed unchecked; showPage clamps them, so -1 on the first page stays at 0.
    connect(btnAnterior, &QToolButton::clicked, this, [this] { showPage(m_page - 1); });
    connect(btnProxima, &QToolButton::clicked, this, [this] { showPage(m_page + 1); });
    connect(btnUltima, &QToolButton::clicked, this, [this] { showPage(m_report.pageCount() - 1); });
    // Connected only after the items were added, so filling the combo renders nothing before
    // showPage(0).
    connect(cboZoom, &QComboBox::currentIndexChanged, this, [this] { render(); });

    showPage(0);
}

void ReportPreview::preview(QWidget *parent, const report::Report &report)
{
    // The dialog lives on the stack and exec blocks until it closes, so the report reference stays
    // valid for its whole life.
    ReportPreview window(report, parent);
    // Without a window manager the maximised state is not applied: the
    // window takes the screen's work area itself.
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    window.setGeometry(screen->availableGeometry());
    window.setWindowState(Qt::WindowMaximized);
    window.exec();
}

void ReportPreview::showPage(int index)
{
    // With 5 pages, 7 becomes 4 and -1 becomes 0; with no pages the upper bound is still 0, which
    // keeps std::clamp's lower bound no greater than its upper one.
    m_page = std::clamp(index, 0, std::max(0, m_report.pageCount() - 1));
    lblPagina->setText(QStringLiteral("Página %1 de %2").arg(m_page + 1).arg(m_report.pageCount()));
    btnPrimeira->setEnabled(m_page > 0);
    btnAnterior->setEnabled(m_page > 0);
    // On the last page, e.g. index 4 of 5, 4 + 1 < 5 is false, so next and last are disabled.
    btnProxima->setEnabled(m_page + 1 < m_report.pageCount());
    btnUltima->setEnabled(m_page + 1 < m_report.pageCount());
    render();
}

double ReportPreview::zoomFactor() const
{
    // Fixed choices map directly, 150 giving 1.5. For the fitted ones the paper size is divided by
    // 25.4 per inch and scaled to 96 dpi: 210 × 297 becomes about 794 × 1123 pixels; a 1024 × 768
    // viewport less the 24-pixel margin leaves 1000 × 744, so page width gives 1.26 and whole page
    // the smaller 0.66.
    const int percent = cboZoom->currentData().toInt();
    if (percent > 0)
        return percent / 100.0;
    const QSizeF paper = m_report.definition().page.paperSize() * (kScreenDpi / 25.4);
    const QSize room = m_scroll->viewport()->size() - QSize(24, 24);
    const double byWidth = room.width() / paper.width();
    return percent == 0 ? byWidth : std::min(byWidth, room.height() / paper.height());
}

void ReportPreview::render()
{
    // An empty report leaves the page view blank and never asks for a page image.
    if (m_report.pageCount() == 0)
        return;
    // The zoom is floored at 0.1 so a tiny viewport, whose room can go negative, never yields a
    // zero or negative resolution; at 150% on a screen with ratio 2 the image is drawn at 288 dpi.
    const double dpi = kScreenDpi * std::max(0.1, zoomFactor()) * devicePixelRatioF();
    QPixmap page = QPixmap::fromImage(m_report.pageImage(m_page, dpi));
    // Marking the pixmap with the ratio makes it display at its logical size while staying sharp
    // on high-density screens.
    page.setDevicePixelRatio(devicePixelRatioF());
    m_pageView->setPixmap(page);
}

bool ReportPreview::eventFilter(QObject *watched, QEvent *event)
{
    // The fitted zooms follow the page's room, which is laid out after the
    // window itself when it is first shown.
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize && cboZoom->currentData().toInt() <= 0)
        render();
    // Every event is still passed on, so nothing is consumed here.
    return QDialog::eventFilter(watched, event);
}

QString ReportPreview::suggestedPath(const QString &suffix) const
{
    QString name = m_report.definition().name;
    // Characters not allowed in Windows file names become underscores, so "Receita: Março" gives
    // "Receita_ Março".
    for (const QChar c : QStringLiteral("\\/:*?\"<>|"))
        name.replace(c, u'_');
    if (name.trimmed().isEmpty())
        name = QStringLiteral("Relatorio");
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(name + suffix);
}

void ReportPreview::btnImprimirClick()
{
    // A full page with zero margins, plus the report's paper and orientation, makes the printer's
    // page match the one the report lays out.
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setDocName(m_report.definition().name);
    const report::PageSetup &page = m_report.definition().page;
    printer.setPageLayout(QPageLayout(QPageSize(page.paper), page.orientation, QMarginsF()));
    // Offers pages 1 to the page count as the range in the print dialog.
    printer.setFromTo(1, m_report.pageCount());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The dialog's pages are 1-based; anything other than a page range prints the whole report.
    if (printer.printRange() == QPrinter::PageRange)
        m_report.print(printer, printer.fromPage(), printer.toPage());
    else
        m_report.print(printer);
}

void ReportPreview::btnPdfClick()
{
    const QString path = FileDialogs::saveFileName(this, QStringLiteral("Exportar para PDF"),
                                                   suggestedPath(QStringLiteral(".pdf")),
                                                   QStringLiteral("Arquivo PDF (*.pdf)"), QStringLiteral("pdf"));
    // An empty path means the user cancelled the file dialog.
    if (path.isEmpty())
        return;
    try {
        m_report.exportPdf(path);
    } catch (const SigfisError &error) {
        MessageBox::error(this, QStringLiteral("Atenção"), error.message());
        // Returning here skips the success message.
        return;
    }
    MessageBox::information(this, QStringLiteral("Atenção"),
                            QStringLiteral("PDF gravado em:\r") + QDir::toNativeSeparators(path));
}

void ReportPreview::btnPlanilhaClick()
{
    const QString path = FileDialogs::saveFileName(this, QStringLiteral("Exportar para planilha"),
                                                   suggestedPath(QStringLiteral(".xlsx")),
                                                   QStringLiteral("Planilha do Excel (*.xlsx)"), QStringLiteral("xlsx"));
    if (path.isEmpty())
        return;
    try {
        // The path comes from the user, so a write failure surfaces as SigfisError and is shown
        // the same way as for PDF.
        m_report.exportSpreadsheet(path);
    } catch (const SigfisError &error) {
        MessageBox::error(this, QStringLiteral("Atenção"), error.message());
        return;
    }
    MessageBox::information(this, QStringLiteral("Atenção"),
                            QStringLiteral("Planilha gravada em:\r") + QDir::toNativeSeparators(path));
}
