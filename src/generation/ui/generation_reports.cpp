#include "generation/ui/generation_reports.h"

#include "generation/error_report.h"
#include "generation/import_guide.h"
#include "generation/ui/frm_erros.h"
#include "report/report.h"
#include "report/ui/report_preview.h"

#include <QApplication>

void previewErrorReport(QWidget *parent, const QList<ErrorLogRow> &rows, const ClientRecord &cliente,
                        const QString &mexer)
{
    // Laying out a long log takes a moment.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const report::Report errors = [&] {
        try {
            return buildErrorReport(rows, cliente, mexer);
        } catch (...) {
            QApplication::restoreOverrideCursor();
            throw;
        }
    }();
    QApplication::restoreOverrideCursor();
    TReportPreview::preview(parent, errors);
}

void showImportGuide(QWidget *parent, const QString &outputFolder)
{
    TFrmErros frmErros(parent);
    frmErros.setWindowTitle(QStringLiteral("Relação de Arquivos para Importar"));
    frmErros.setHeading(QStringLiteral("SEQUENCIA DE ARQUIVOS PARA IMPORTAR NO SIGFIS"));
    frmErros.setText(buildImportGuide(outputFolder));
    frmErros.setTag(2);
    frmErros.exec();
}
