#include "shell/installation.h"


#include <QCoreApplication>
#include <QDir>

Installation::Installation(QString folder)
    : m_folder(QDir::toNativeSeparators(folder))
{
    if (!m_folder.endsWith(QDir::separator()))
        m_folder += QDir::separator();
}

QString Installation::executableFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString Installation::folder() const
{
    return m_folder;
}

QString Installation::keboIniPath() const
{
    return m_folder + QStringLiteral("Kebo.ini");
}

IniFile Installation::keboIni() const
{
    return IniFile(keboIniPath());
}

KeboSettings Installation::settings() const
{
    return KeboSettings::read(keboIni());
}

QString Installation::DIRETORIO(Folder folder) const
{
    return ::DIRETORIO(settings(), folder, QDir::separator());
}
