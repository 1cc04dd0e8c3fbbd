#pragma once

#include "app/native_connection.h"
#include "generation/query_listener.h"

#include <QList>
#include <QSqlDatabase>

#include <vector>

class FileStep;
class RunContext;

// A query a run executed, in the file it belongs to.
struct RecordedQuery
{
    int file;
    ExecutedQuery query;
};

// Each step's own query, without the lookups the run makes for its rows.
std::vector<RecordedQuery> stepQueries(const std::vector<std::unique_ptr<FileStep>> &steps, const RunContext &run);

struct ReplayTimes
{
    QList<double> files; // seconds, by file
    double stepQueries = 0; // seconds of the steps' own queries alone
    qint64 rows = 0;
};

// Executes the queries in order and fetches every column of every row
// through Qt, as the run does but without formatting or writing.
ReplayTimes replayThroughQt(QSqlDatabase database, const RunContext &run, const std::vector<RecordedQuery> &queries,
                            int fileCount);

// The same queries for the Firebird client's own interface.
std::vector<NativeQuery> nativeQueries(const std::vector<RecordedQuery> &queries, const RunContext &run);
