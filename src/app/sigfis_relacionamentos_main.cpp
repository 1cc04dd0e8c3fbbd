/*
 * Runs the relationship-copy command on the program's arguments and returns that command's exit
 * code.
 */
#include "app/relationship_copy_command.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("sigfis-relacionamentos"));
    return runRelationshipCopy(QCoreApplication::arguments());
}
