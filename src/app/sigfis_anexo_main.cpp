#include "annexes/annex_statements.h"
#include "app/annex_command_line.h"

#include <QGuiApplication>

int main(int argc, char *argv[])
{
    // Laying out a report measures text: a display-less platform will do.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("sigfis-anexo"));
    return runAnnexCommandLine(QGuiApplication::arguments(), annexStatements());
}
