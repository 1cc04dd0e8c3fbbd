#pragma once

#include "generation/record_comparison.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class FileStep;
class Installation;
class RunObserver;
struct KeptRun;

// The key fields of each file (recordKeyFields, which the layouts' folder keeps).
using RecordKeys = std::function<QList<int>(const QString &fileName)>;

// How a remittance differs from another of the same month: the files that
// differ, in run order.
struct RemittanceComparison
{
    QList<FileComparison> files;

    bool matches() const { return files.isEmpty(); }
    qsizetype records() const;
};

// Two kept runs, file by file. Throws SigfisError when an archive is damaged.
RemittanceComparison compareKeptRuns(const KeptRun &before, const KeptRun &after,
                                     const std::vector<std::unique_ptr<FileStep>> &steps, const RecordKeys &keys);

// A kept run and the books today: a check of its month with its inputs, in
// one moment of the database, whose files are compared in memory one by
// one as they end; nothing is written. Throws SigfisError.
RemittanceComparison compareWithBooks(const Installation &installation, QSqlDatabase database, int exercicio,
                                      std::vector<std::unique_ptr<FileStep>> steps, const RecordKeys &keys,
                                      const KeptRun &kept, RunObserver &observer);
