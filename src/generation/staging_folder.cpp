/*
 * Gives a generation a temporary folder next to its output folder, then moves what was written
 * there into the output folder. The constructor first deletes folders left beside it with the same
 * ".<name>.gerando-" prefix, then QTemporaryDir makes a new one from the template. putInPlace
 * renames each written file across. It then deletes the listed run files that this run did not
 * write.
 */
#include "generation/staging_folder.h"

#include "common/sigfis_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace {

// Beside the output folder; inside it when it has no parent (a drive's root).
// Leftovers of interrupted runs of the same output folder go first.
QString stagingTemplate(const QString &outputFolder)
{
    // cleanPath drops a trailing separator, so fileName and cdUp act on the last folder: "C:/out/"
    // gives parent "C:/" and prefix ".out.gerando-".
    const QString cleaned = QDir::cleanPath(outputFolder);
    QDir parent(cleaned);
    // When cdUp fails, the template goes inside the folder itself.
    if (!parent.cdUp())
        parent = QDir(cleaned);
    const QString prefix = QStringLiteral(".") + QFileInfo(cleaned).fileName() + QStringLiteral(".gerando-");
    for (const QString &name :
         parent.entryList({prefix + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        QDir(parent.filePath(name)).removeRecursively();
    // QTemporaryDir replaces the trailing XXXXXX with random characters.
    return parent.filePath(prefix + QStringLiteral("XXXXXX"));
}

} // namespace

StagingFolder::StagingFolder(const QString &outputFolder)
    : m_outputFolder(QDir(outputFolder).absolutePath()), m_dir(stagingTemplate(outputFolder))
{
    if (!m_outputFolder.endsWith(QLatin1Char('/'))) // a drive's root already ends with one
        m_outputFolder += QLatin1Char('/');
    // QTemporaryDir makes the folder in its constructor; isValid is false when it could not be
    // made.
    if (!m_dir.isValid())
        throw SigfisError(QStringLiteral("Não foi possível criar a pasta temporária da remessa ao lado de %1:\n%2")
                              .arg(QDir::toNativeSeparators(m_outputFolder), m_dir.errorString()));
}

StagingFolder::~StagingFolder() = default;

QString StagingFolder::path() const
{
    return m_dir.path() + QLatin1Char('/');
}

void StagingFolder::putInPlace(const QStringList &runFiles)
{
    // The list is taken before any rename. That way the second loop still knows which names this
    // run wrote after they have left the staging folder.
    const QStringList written = QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : written) {
        // Unlike QFile::rename, replaces the earlier file in one step.
        std::error_code error;
        // A failure throws at that file, and the files already moved stay in the output folder.
        std::filesystem::rename((path() + name).toStdU16String(), (m_outputFolder + name).toStdU16String(), error);
        if (error)
            throw SigfisError(QStringLiteral("Não foi possível gravar o arquivo %1:\n%2")
                                  .arg(QDir::toNativeSeparators(m_outputFolder + name),
                                       QString::fromLocal8Bit(error.message())));
    }
    for (const QString &name : runFiles) {
        const QString earlier = m_outputFolder + name;
        // A run file absent from this run is deleted so the folder does not mix two runs; a file
        // that is not there is no error.
        if (!written.contains(name) && QFileInfo::exists(earlier) && !QFile::remove(earlier))
            throw SigfisError(QStringLiteral("Não foi possível substituir o arquivo %1.")
                                  .arg(QDir::toNativeSeparators(earlier)));
    }
}
