#include "shell/database_session.h"
#include "shell/installation.h"
#include "shell/startup_arguments.h"
#include "shell/ui/main_window.h"
#include "shell/ui/message_box.h"
#include "shell/ui/package_information.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("sigfis-tce"));
    QApplication::setApplicationDisplayName(QStringLiteral("TCE-RJ"));
    QApplication::setApplicationVersion(QStringLiteral(SIGFIS_VERSION));

    StartupArguments arguments;
    try {
        arguments = StartupArguments::parse(QApplication::arguments(), Installation::executableFolder());
    } catch (const SigfisError &error) {
        MessageBox::error(nullptr, QApplication::applicationDisplayName(), error.message());
        return 2;
    }

    const Installation installation(arguments.installationFolder);
    DatabaseSession dm(installation);
    TFrmPrincipalRJ window(dm, installation);
    // Queued, so the request takes effect once the message loop runs.
    QObject::connect(&window, &TFrmPrincipalRJ::terminationRequested, &app, &QApplication::quit,
                     Qt::QueuedConnection);

    if (arguments.design) {
        PackageInformation packages;
        packages.exec();
    }

    window.show();
    return app.exec();
}
