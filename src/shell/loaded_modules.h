#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A module of the running process, for the package-information window.
struct LoadedModule
{
    QString fileName;
    QStringList contains;  // what is known of its contents: the main unit, a Qt plugin's IID and keys
    QStringList needed;    // the modules it requires
    QString description;   // Qt plugins: their class and Qt version
};

// The executable first, then every shared object loaded in the process.
QList<LoadedModule> loadedModules();
