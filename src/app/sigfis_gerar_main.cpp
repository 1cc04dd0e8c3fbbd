/*
 * Starts the command-line generator: names the application, installs Portuguese toolkit
 * translations, and returns runCommandLine's exit code.
 */
#include "app/command_line.h"
#include "shell/qt_translations.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("sigfis-gerar"));
    installQtPortuguese();
    return runCommandLine(QCoreApplication::arguments());
}
