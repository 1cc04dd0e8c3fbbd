#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Where a generation writes its files until it ends: a folder of its own
// beside the output folder, on the same file system, so that the whole set
// goes into the output folder in one short step of renames. Until then the
// output folder keeps the earlier remittance; a run stopped, failed or killed
// leaves it as it was. Leftovers of interrupted runs are removed by the next.
class StagingFolder
{
public:
    // Throws SigfisError when no folder can be made beside (or, at a drive's
    // root, inside) the output folder.
    explicit StagingFolder(const QString &outputFolder);
    // Removes the folder and whatever is still in it.
    ~StagingFolder();
    StagingFolder(const StagingFolder &) = delete;
    StagingFolder &operator=(const StagingFolder &) = delete;

    // Ends with a separator, as the output folder does.
    QString path() const;

    // Moves every file written here into the output folder, over the earlier
    // run's, and removes the output folder's `runFiles` that this run did not
    // write. Other files of the output folder are left alone. Throws
    // SigfisError naming a file that could not be moved or removed.
    void putInPlace(const QStringList &runFiles);

private:
    QString m_outputFolder;
    QTemporaryDir m_dir;
};
