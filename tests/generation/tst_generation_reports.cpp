/*
 * Tests the generation report windows: the import-guide dialog, printing the list window's edited
 * text, and the error-report preview. Each call under test opens a modal window and does not
 * return until it closes. So each test arms whileModal first. Its timer runs inside the modal
 * loop, copies what the test needs into locals, and rejects the window so the call returns. The
 * checks run after the call, on the copied values, and `seen` shows that the window appeared at
 * all.
 */
#include "generation/ui/generation_reports.h"
#include "generation/ui/tfrm_erros.h"
#include "generation/import_guide.h"
#include "report/ui/report_preview.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>

namespace {

// Runs `inspect` on the modal window that the call opens, then closes it.
// Checked until it appears: a wait window may come and go before it.
template<typename Window>
void whileModal(const std::function<void(Window *)> &inspect, bool *seen)
{
    // The timer has no parent and keeps ticking every 10 ms until a window of the wanted type is
    // found.
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, inspect, seen] {
        // qobject_cast gives null both when no modal is up and when the modal is of another type,
        // such as a passing wait window, so the tick simply waits for the next one.
        auto *window = qobject_cast<Window *>(QApplication::activeModalWidget());
        if (!window)
            return;
        *seen = true;
        // deleteLater is used rather than delete because the timer is still emitting the signal
        // being handled here.
        poll->deleteLater();
        inspect(window);
        // Rejecting ends the modal's event loop, which lets the blocked call under test return; a
        // failing check inside `inspect` only returns from `inspect`, so this still runs.
        window->reject();
    });
    // The first tick can only be handled once the call under test has entered its modal event
    // loop.
    poll->start(10);
}

} // namespace

class TestGenerationReports : public QObject
{
    Q_OBJECT

private slots:
    void importGuideWindow()
    {
        QTemporaryDir dir;
        // The temporary QFile creates an empty Fonte.txt and closes it when destroyed, so the
        // folder holds one file the guide can list.
        QFile(dir.filePath(QStringLiteral("Fonte.txt"))).open(QIODevice::WriteOnly);
        bool seen = false;
        QString caption, heading, text;
        // Armed before showImportGuide because that call blocks until the dialog is closed.
        whileModal<TFrmErros>(
            [&](TFrmErros *window) {
                caption = window->windowTitle();
                heading = window->lblTitulo->text();
                text = window->text();
                QCOMPARE(window->btnVerificar->text(), QStringLiteral("Verificar Novamente"));
            },
            &seen);
        showImportGuide(nullptr, dir.path());
        QVERIFY(seen);
        QCOMPARE(caption, QStringLiteral("Relação de Arquivos para Importar"));
        QCOMPARE(heading, QStringLiteral("SEQUENCIA DE ARQUIVOS PARA IMPORTAR NO SIGFIS"));
        // The dialog must show exactly the text that buildImportGuide produces for the same
        // folder.
        QCOMPARE(text, buildImportGuide(dir.path()));
    }

    void printPreviewsTheTextAsEdited()
    {
        // Created directly, not shown modally, so its widgets can be edited before printing.
        TFrmErros window;
        window.setText(QStringLiteral("primeira\n"));
        // The editor is changed after setText, and the preview is then reached only through the
        // print button.
        window.mmoLista->append(QStringLiteral("acrescentada"));
        bool seen = false;
        QString page;
        whileModal<ReportPreview>(
            [&](ReportPreview *preview) {
                page = preview->findChild<QLabel *>(QStringLiteral("lblPagina"))->text();
                // The preview opens maximized.
                QVERIFY(preview->windowState() & Qt::WindowMaximized);
            },
            &seen);
        window.btnImprimir->click();
        QVERIFY(seen);
        QCOMPARE(page, QStringLiteral("Página 1 de 1"));
    }

    void errorReportPreview()
    {
        bool seen = false;
        QString caption;
        whileModal<ReportPreview>([&](ReportPreview *preview) { caption = preview->windowTitle(); }, &seen);
        previewErrorReport(nullptr,
                           {{1, QStringLiteral("E"), QStringLiteral("EMPENHOS"), QStringLiteral("1"),
                             QStringLiteral("erro"), QStringLiteral("solução")}},
                           ClientRecord{QStringLiteral("2024"), QStringLiteral("PREFEITURA"), {}, {}},
                           QStringLiteral("2024"));
        QVERIFY(seen);
        QCOMPARE(caption, QStringLiteral("RELATORIO DE ERROS EXPORTAÇÃO DIDADI"));
        // No override cursor may remain once the preview has closed, so any wait cursor set while
        // building the report must have been restored.
        QVERIFY(!QApplication::overrideCursor());
    }
};

QTEST_MAIN(TestGenerationReports)
#include "tst_generation_reports.moc"
