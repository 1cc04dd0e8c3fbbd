#include "app/command_line.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("sigfis-gerar"));
    return runCommandLine(QCoreApplication::arguments());
}
