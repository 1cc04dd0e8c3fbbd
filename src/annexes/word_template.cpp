/*
 * Finds an annex template in the tables folder's rj subfolder and, if the data folder's rj
 * subfolder has no copy yet, copies it there and makes it writable. It returns the local copy's
 * path, together with whether that copy exists.
 */
#include "annexes/word_template.h"

#include "shell/installation.h"

#include <QDir>
#include <QFile>

WordTemplate::LocalCopy WordTemplate::prepare(const Installation &installation, const QString &fileName)
{
    const QString shared = QDir(installation.DIRETORIO(FolderKind::Tabelas)).filePath(QStringLiteral("rj/") + fileName);
    const QDir localFolder(QDir(installation.DIRETORIO(FolderKind::Dados)).filePath(QStringLiteral("rj")));
    const QString local = localFolder.filePath(fileName);
    if (!QFile::exists(shared))
        return {Status::Missing, local};
    // mkdir creates only the last level; the data folder itself must already exist.
    if (!localFolder.exists())
        QDir().mkdir(localFolder.path());
    if (!QFile::exists(local))
        if (QFile::copy(shared, local)) // fails harmlessly when the copy appeared meanwhile
            QFile(local).setPermissions(QFile(local).permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    // Checking for the file again also counts a copy made earlier or by another process as Ready.
    return {QFile::exists(local) ? Status::Ready : Status::CopyFailed, local};
}
