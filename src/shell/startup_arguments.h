#pragma once

#include <QString>
#include <QStringList>

// What the desktop program takes from its command line. "--instalacao DIR"
// (or "--instalacao=DIR") names the installation folder and is not counted
// among the positional parameters, so "design" keeps its place as the second
// one (the program itself being the zeroth).
struct StartupArguments
{
    QString installationFolder; // the default folder when not given
    bool design = false;        // show the package information first

    // Throws SigfisError when "--instalacao" has no folder.
    static StartupArguments parse(const QStringList &arguments, const QString &defaultFolder);
};
