#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QScrollArea;
class QToolButton;

namespace report {
class Report;
}

// The preview of a report: opens maximised on the first page; zoom, page
// navigation, print, and export to PDF or to a spreadsheet.
class ReportPreview : public QDialog
{
    Q_OBJECT

public:
    ReportPreview(const report::Report &report, QWidget *parent = nullptr);

    // Shows the report modally.
    static void preview(QWidget *parent, const report::Report &report);

    int currentPage() const { return m_page; }
    void showPage(int index);

    void btnImprimirClick();
    void btnPdfClick();
    void btnPlanilhaClick();

protected:
    // The fitted zooms follow the page area, which the layout sizes after
    // the window itself.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    double zoomFactor() const;
    void render();
    QString suggestedPath(const QString &suffix) const;

    const report::Report &m_report;
    int m_page = 0;
    QScrollArea *m_scroll = nullptr;
    QLabel *m_pageView = nullptr;
    QLabel *lblPagina = nullptr;
    QComboBox *cboZoom = nullptr;
    QToolButton *btnPrimeira = nullptr;
    QToolButton *btnAnterior = nullptr;
    QToolButton *btnProxima = nullptr;
    QToolButton *btnUltima = nullptr;
};
