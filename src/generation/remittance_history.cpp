/*
 * Keeps each run as a zip under the exercise's folder and lists them back. keep writes through
 * RemittanceArchive under a temporary name and then renames the result. list reads every archive's
 * manifest and its sent mark. markSent, latestRun and sentRun pick the runs of one month and
 * entity from that oldest-first listing. The sent mark is a separate file whose name replaces the
 * archive's .zip with .enviada, so the archives themselves stay unchanged.
 */
#include "generation/remittance_history.h"

#include "common/sigfis_error.h"
#include "shell/installation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

const QString kArchiveSuffix = QStringLiteral(".zip");
const QString kSentSuffix = QStringLiteral(".enviada");

// The archive path must end with .zip: x.zip gives x.enviada.
QString sentMarkPath(const QString &archivePath)
{
    return archivePath.chopped(kArchiveSuffix.size()) + kSentSuffix;
}

// None when the mark is missing, unreadable or not an ISO date; surrounding whitespace is trimmed
// first.
std::optional<QDate> sentDate(const QString &archivePath)
{
    QFile mark(sentMarkPath(archivePath));
    if (!mark.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QDate date = QDate::fromString(QString::fromLatin1(mark.readAll().trimmed()), Qt::ISODate);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

// The runs of the month and entity, oldest first.
QList<KeptRun> runsOf(const QList<KeptRun> &runs, int mes, int entidade)
{
    // Keeps the listing's order, so the result is oldest first only when runs is.
    QList<KeptRun> found;
    std::copy_if(runs.cbegin(), runs.cend(), std::back_inserter(found),
                 [&](const KeptRun &run) { return run.mes() == mes && run.entidade() == entidade; });
    return found;
}

} // namespace

QString noRunMessage(int mes, int entidade)
{
    // The month is padded to two digits: 3 prints as 03.
    return QStringLiteral("Nenhuma remessa do mês %1 da entidade %2 foi gerada neste exercício.")
        .arg(mes, 2, 10, QLatin1Char('0'))
        .arg(entidade);
}

QString KeptRun::name() const
{
    return QFileInfo(path).fileName();
}

// The trailing slash lets file names be appended directly.
RemittanceHistory::RemittanceHistory(const Installation &installation, int exercicio)
    : m_folder(QDir(installation.folder()).filePath(kFolderName + QLatin1Char('/') + QString::number(exercicio))
               + QLatin1Char('/'))
{
}

QString RemittanceHistory::folder() const
{
    return m_folder;
}

QString RemittanceHistory::keep(RemittanceManifest manifest, const QString &outputFolder, const QString &logPath) const
{
    if (!QDir().mkpath(m_folder))
        throw SigfisError(QStringLiteral("Não foi possível criar a pasta das remessas guardadas %1.")
                              .arg(QDir::toNativeSeparators(m_folder)));
    // Month and entity default to 0 when unset; the time, down to the millisecond, separates runs
    // of the same month.
    const QString stem = QStringLiteral("remessa-%1-entidade-%2-%3")
                             .arg(manifest.inputs.mes.value_or(0), 2, 10, QLatin1Char('0'))
                             .arg(manifest.inputs.entidade.value_or(0))
                             .arg(manifest.momento.toString(QStringLiteral("yyyyMMdd-hhmmsszzz")));
    // Written under a name no listing reads, then renamed: a half-written
    // archive is never taken for a run. A rename never replaces a file.
    const QString partial = m_folder + stem + QStringLiteral(".parcial");
    // Clears a partial file left by an earlier failed keep, since write refuses an existing path.
    QFile::remove(partial);
    RemittanceArchive::write(partial, manifest, outputFolder, logPath);
    // Tries stem.zip, then stem-2.zip up to stem-99.zip; QFile::rename fails when the target
    // exists, so a second run in the same millisecond takes the next free name.
    for (int copy = 1; copy < 100; ++copy) {
        const QString path = m_folder + stem + (copy == 1 ? QString() : QStringLiteral("-%1").arg(copy)) + kArchiveSuffix;
        if (QFile::rename(partial, path))
            return path;
    }
    QFile::remove(partial);
    throw SigfisError(QStringLiteral("Não foi possível dar nome à cópia da remessa em %1.")
                          .arg(QDir::toNativeSeparators(m_folder)));
}

HistoryListing RemittanceHistory::list(std::optional<int> entidade) const
{
    HistoryListing listing;
    // Only .zip names are read, so .parcial and .enviada files are never listed; damaged archives
    // are recorded before the entity filter, so they appear whatever entity was asked for.
    const QStringList names = QDir(m_folder).entryList({QLatin1Char('*') + kArchiveSuffix}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        KeptRun run;
        run.path = m_folder + name;
        try {
            run.manifest = RemittanceArchive::readManifest(run.path);
        } catch (const SigfisError &error) {
            listing.damaged.append({name, error.message()});
            continue;
        }
        if (entidade && run.entidade() != *entidade)
            continue;
        run.enviadaEm = sentDate(run.path);
        listing.runs.append(run);
    }
    // Stable, so runs with the same moment keep their file-name order.
    std::stable_sort(listing.runs.begin(), listing.runs.end(), [](const KeptRun &a, const KeptRun &b) {
        return a.manifest.momento < b.manifest.momento;
    });
    return listing;
}

KeptRun RemittanceHistory::markSent(int mes, int entidade, const QDate &date) const
{
    std::optional<KeptRun> run = latestRun(list(entidade).runs, mes, entidade);
    if (!run)
        throw SigfisError(noRunMessage(mes, entidade));
    if (run->enviadaEm)
        return *run;
    QFile mark(sentMarkPath(run->path));
    // NewOnly refuses an existing mark, so a date once written is never replaced.
    if (!mark.open(QIODevice::WriteOnly | QIODevice::NewOnly) || mark.write(date.toString(Qt::ISODate).toLatin1()) < 0
        || !mark.flush())
        throw SigfisError(QStringLiteral("Não foi possível marcar a remessa %1 como enviada:\n%2")
                              .arg(QDir::toNativeSeparators(run->path), mark.errorString()));
    run->enviadaEm = date;
    return *run;
}

std::optional<KeptRun> latestRun(const QList<KeptRun> &runs, int mes, int entidade)
{
    const QList<KeptRun> month = runsOf(runs, mes, entidade);
    // last is the latest only because the listing is sorted oldest first.
    return month.isEmpty() ? std::nullopt : std::optional(month.last());
}

std::optional<KeptRun> sentRun(const QList<KeptRun> &runs, int mes, int entidade)
{
    const QList<KeptRun> month = runsOf(runs, mes, entidade);
    // Searched from the newest back, so the latest sent run wins.
    const auto sent = std::find_if(month.crbegin(), month.crend(), [](const KeptRun &run) { return run.enviadaEm.has_value(); });
    return sent == month.crend() ? std::nullopt : std::optional(*sent);
}
