/*
 * Compares remittances file by file in run order: either two kept archives, or a kept archive
 * against a fresh verification run over today's books. Only files whose comparison holds records
 * are kept, so an empty list means the two match. Each file's kept bytes come from
 * RemittanceArchive::readFile, empty when that run wrote none.
 */
#include "generation/remittance_comparison.h"

#include "common/sigfis_error.h"
#include "generation/file_step.h"
#include "generation/remittance_history.h"
#include "generation/remittance_run.h"

// Sum of each kept file's records; since only files with records are kept, it is 0 exactly when
// matches holds.
qsizetype RemittanceComparison::records() const
{
    qsizetype count = 0;
    for (const FileComparison &file : files)
        count += file.records();
    return count;
}

RemittanceComparison compareKeptRuns(const KeptRun &before, const KeptRun &after,
                                     const std::vector<std::unique_ptr<FileStep>> &steps, const RecordKeys &keys)
{
    RemittanceComparison comparison;
    for (const auto &step : steps) {
        const QString &name = step->fileName();
        FileComparison file =
            compareRecords(name, step->layout(), keys(name), RemittanceArchive::readFile(before.path, before.manifest, name),
                           RemittanceArchive::readFile(after.path, after.manifest, name));
        if (file.records() > 0)
            comparison.files.append(std::move(file));
    }
    return comparison;
}

RemittanceComparison compareWithBooks(const Installation &installation, QSqlDatabase database, int exercicio,
                                      std::vector<std::unique_ptr<FileStep>> steps, const RecordKeys &keys,
                                      const KeptRun &kept, RunObserver &observer)
{
    RemittanceRun run(installation, database, exercicio, std::move(steps));
    // The kept inputs are checked first; a problem ends the comparison before any file is
    // generated.
    RunInputs inputs = kept.manifest.inputs;
    if (const auto problem = run.checkInputs(inputs, RunMode::Verificacao))
        throw SigfisError(problem->message);
    RemittanceComparison comparison;
    // The sink runs once per file as the run finishes it and fills comparison by reference, so
    // comparison is complete only after run.run returns.
    run.setFileSink([&](const FileStep &step, const QByteArray &contents) {
        const QString &name = step.fileName();
        FileComparison file = compareRecords(name, step.layout(), keys(name),
                                             RemittanceArchive::readFile(kept.path, kept.manifest, name), contents);
        if (file.records() > 0)
            comparison.files.append(std::move(file));
    });
    run.run(inputs, observer, RunMode::Verificacao);
    return comparison;
}
