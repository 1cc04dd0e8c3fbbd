/*
 * Entry point of the desktop program. It reads the startup arguments, opens one installation and
 * one database session, and builds the main window with a factory for each secondary window its
 * menus open. The factories capture the installation and session by reference; both live on main's
 * stack until exec returns, so windows created from them may keep those references. Termination
 * signals and the window's own termination request both end the event loop. In design mode,
 * package information is shown modally before the main window appears.
 */
#include "annexes/ui/tfrm_rj_anexos.h"
#include "app/clean_exit.h"
#include "generation/file_step.h"
#include "generation/ui/generation_reports.h"
#include "generation/ui/remittance_history_window.h"
#include "generation/ui/tfrm_gera_arquivo_txt.h"
#include "registries/ui/tfrm_date_desdis.h"
#include "relationships/ui/relationship_menu.h"
#include "relationships/ui/relationship_copy_window.h"
#include "registries/ui/tfrm_cad_responsavel.h"
#include "registries/ui/tfrm_cad_responsavel_almox.h"
#include "registries/ui/tfrm_cad_responsavel_cont.h"
#include "shell/database_session.h"
#include "shell/installation.h"
#include "shell/startup_arguments.h"
#include "shell/ui/guarded_application.h"
#include "widgets/message_box.h"
#include "shell/ui/package_information.h"
#include "shell/ui/program_icon.h"
#include "shell/qt_translations.h"
#include "shell/ui/tfrm_principal_rj.h"
#include "sigfis_files/record_keys.h"
#include "sigfis_files/file_references.h"
#include "sigfis_files/remittance_files.h"

#include <QApplication>

namespace {

// The generation window with its prints: the window only asks for them.
QWidget *createGenerationWindow(const Installation &installation, DatabaseSession &dm)
{
    // The window gets the steps function and the file references. Its two print requests are
    // connected here, with the window as context, so each connection ends when the window is
    // destroyed.
    auto *geracao = new TfrmGeraArquivoTXT(installation, dm, remittanceSteps, fileReferences());
    QObject::connect(geracao, &TfrmGeraArquivoTXT::imprimirErrosSolicitado, geracao,
                     [geracao, &dm](const QList<ErrorLogRow> &rows) {
                         // The client record is read when printing is asked for, not earlier. A
                         // failing read shows an error box instead of throwing out of the slot.
                         try {
                             const ClientRecord cliente = dm.cliente();
                             previewErrorReport(geracao, rows, cliente, cliente.mexer);
                         } catch (const SigfisError &error) {
                             MessageBox::error(geracao, QApplication::applicationDisplayName(), error.message());
                         }
                     });
    // The import guide is shown for whichever output folder the window reports with the request.
    QObject::connect(geracao, &TfrmGeraArquivoTXT::sequenciaImportacaoSolicitada, geracao,
                     [geracao](const QString &outputFolder) { showImportGuide(geracao, outputFolder); });
    return geracao;
}

} // namespace

int main(int argc, char *argv[])
{
    // This is installed before the application object exists.
    quitOnTerminationSignals();
    GuardedApplication app(argc, argv);
    // The application's title, the caption of its error boxes. Not a display
    // name: the toolkit would append that to every window title.
    QApplication::setApplicationName(QStringLiteral("TCE-RJ"));
    QApplication::setWindowIcon(programIcon());
    QApplication::setApplicationVersion(QStringLiteral(SIGFIS_VERSION));
    installQtPortuguese();

    StartupArguments arguments;
    try {
        // No window exists yet, so a parse error shows a box with no parent and ends with exit
        // code 2.
        arguments = StartupArguments::parse(QApplication::arguments(), Installation::executableFolder());
    } catch (const SigfisError &error) {
        MessageBox::error(nullptr, QApplication::applicationDisplayName(), error.message());
        return 2;
    }

    // The installation and session both come from the folder the arguments name, and every factory
    // below shares them.
    const Installation installation(arguments.installationFolder);
    DatabaseSession dm(installation);
    TFrmPrincipalRJ window(dm, installation);
    // The generation window is built only when the main window asks for it, each time through
    // createGenerationWindow.
    window.setGeraArquivoFactory([&] { return createGenerationWindow(installation, dm); });
    window.setMenuWindow(QStringLiteral("Acertar Envio de Dotação Orçamentária"),
                         [&dm](QWidget *parent) { return new TfrmDateDesdis(dm, parent); });
    window.setMenuWindow(QStringLiteral("Copiar Relacionamentos do Exercício Anterior"),
                         [&](QWidget *parent) { return new RelationshipCopyWindow(installation, dm, parent); });
    window.setMenuWindow(QStringLiteral("Remessas do Exercício"), [&](QWidget *parent) {
        return new RemittanceHistoryWindow(installation, dm, remittanceSteps, recordKeyFields, parent);
    });
    window.setAnexosFactory([&] { return new TfrmRJ_ANEXOS(installation, dm); });
    window.setMenuWindow(QStringLiteral("Responsáveis pelo Patrimônio"),
                         [&](QWidget *parent) { return new TfrmCadResponsavel(installation, parent); });
    window.setMenuWindow(QStringLiteral("Responsáveis pelo Almoxarifado"),
                         [&](QWidget *parent) { return new TfrmCadResponsavelAlmox(installation, parent); });
    window.setMenuWindow(QStringLiteral("Responsáveis pela Contábilidade"),
                         [&](QWidget *parent) { return new TfrmCadResponsavelCont(installation, parent); });
    // Further relationship windows are added to the menus by addRelationshipWindows, with the same
    // installation and session.
    addRelationshipWindows(window, installation, dm);
    // Queued, so the request takes effect once the message loop runs.
    QObject::connect(&window, &TFrmPrincipalRJ::terminationRequested, &app, &QApplication::quit,
                     Qt::QueuedConnection);

    // The package information dialog runs modally, so the main window appears only after it is
    // closed.
    if (arguments.design) {
        PackageInformation packages;
        packages.exec();
    }

    window.show();
    // Declared last, it is destroyed first when main returns, before the window and the session it
    // is given.
    const CleanExit cleanExit(dm);
    return app.exec();
}
