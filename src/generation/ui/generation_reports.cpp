#include "generation/ui/generation_reports.h"

#include "generation/ui/tfrm_erros.h"
#include "generation/error_report.h"
#include "generation/import_guide.h"
#include "report/report.h"
#include "report/ui/report_preview.h"
#include "widgets/tfrmaguarde.h"

#include <optional>

void previewErrorReport(QWidget *parent, const QList<ErrorLogRow> &rows, const ClientRecord &cliente,
                        const QString &mexer)
{
    std::optional<report::Report> errors;
    {
        // Laying out a long log takes a moment.
        WaitWindow wait;
        errors.emplace(buildErrorReport(rows, cliente, mexer));
    }
    ReportPreview::preview(parent, *errors);
}

void showImportGuide(QWidget *parent, const QString &outputFolder)
{
    TFrmErros frmErros(parent);
    frmErros.setWindowTitle(QStringLiteral("Relação de Arquivos para Importar"));
    frmErros.setHeading(QStringLiteral("SEQUENCIA DE ARQUIVOS PARA IMPORTAR NO SIGFIS"));
    frmErros.setText(buildImportGuide(outputFolder));
    frmErros.exec();
}
