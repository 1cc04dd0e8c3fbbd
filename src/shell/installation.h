#pragma once

#include "shell/diretorio.h"
#include "shell/ini_file.h"
#include "shell/kebo_settings.h"

#include <QString>

// The accounting installation this program runs in: the folder that holds
// Kebo.ini (normally the executable's folder) and the folders derived from it.
class Installation
{
public:
    explicit Installation(QString folder = executableFolder());

    // The running executable's folder; needs the application object.
    static QString executableFolder();

    QString folder() const; // ends with the native separator
    QString keboIniPath() const;
    IniFile keboIni() const;

    // Read again at every call, so edits made meanwhile are seen.
    KeboSettings settings() const;

    // DIRETORIO with this machine's separator.
    QString DIRETORIO(Folder folder) const;

private:
    QString m_folder;
};
