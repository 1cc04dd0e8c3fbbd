#pragma once

#include "generation/remittance_archive.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class Installation;

// A kept remittance and, when it was marked as the one sent, the date.
struct KeptRun
{
    QString path; // the archive
    RemittanceManifest manifest;
    std::optional<QDate> enviadaEm;

    QString name() const;
    int mes() const { return manifest.inputs.mes.value_or(0); }
    int entidade() const { return manifest.inputs.entidade.value_or(0); }
};

// An archive of the folder that cannot be read: named and skipped.
struct DamagedArchive
{
    QString name;
    QString reason;
};

struct HistoryListing
{
    QList<KeptRun> runs; // oldest first
    QList<DamagedArchive> damaged;
};

// Every remittance generated in an exercise, kept under the installation
// folder in REMESSAS_SIGFIS/<exercise>/, one archive per run. Nothing there
// is ever rewritten: a run is a new archive, and marking it as sent adds a
// small file beside it (<archive name>.enviada, holding the date).
class RemittanceHistory
{
public:
    static inline const QString kFolderName = QStringLiteral("REMESSAS_SIGFIS");

    RemittanceHistory(const Installation &installation, int exercicio);

    QString folder() const; // ends with "/"

    // Archives the files of the manifest from the output folder with the log
    // file under a new name; returns the archive's path. Throws SigfisError.
    QString keep(RemittanceManifest manifest, const QString &outputFolder, const QString &logPath) const;

    // The runs of one entity, or of all; damaged archives are listed apart.
    HistoryListing list(std::optional<int> entidade = std::nullopt) const;

    // Marks the latest run of the month and entity as sent on `date`; a run
    // already marked keeps its date. Throws SigfisError when the month has
    // no kept run.
    KeptRun markSent(int mes, int entidade, const QDate &date) const;

private:
    QString m_folder;
};

// Said when a month and entity have no kept run.
QString noRunMessage(int mes, int entidade);

// The latest run of a month and entity in a listing; none when it has none.
std::optional<KeptRun> latestRun(const QList<KeptRun> &runs, int mes, int entidade);
// The run sent last (the correction, when an earlier one was sent before).
std::optional<KeptRun> sentRun(const QList<KeptRun> &runs, int mes, int entidade);
