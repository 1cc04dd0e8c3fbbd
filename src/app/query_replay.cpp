/*
 * Replays a run's queries for the benchmarks, either through Qt's SQL layer or converted for the
 * Firebird client's own interface. stepQueries gives each step's own query, tagged with its index
 * as the file. replayThroughQt executes a list of such queries, reads every column, and adds each
 * query's elapsed time to its file. nativeQueries rewrites the named markers :EMPRESA, :DTINI and
 * :DTFIM as positional "?" markers, with values taken from the run.
 */
#include "app/query_replay.h"

#include "generation/file_step.h"
#include "generation/run_context.h"

#include <QElapsedTimer>
#include <QHash>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>


std::vector<RecordedQuery> stepQueries(const std::vector<std::unique_ptr<FileStep>> &steps, const RunContext &run)
{
    std::vector<RecordedQuery> queries;
    // The step's index serves as its file index, and every query here is flagged as a step's own.
    for (int i = 0; i < int(steps.size()); ++i)
        queries.push_back({i, {steps[i]->sql(run), true}});
    return queries;
}

namespace {

QSqlQuery prepared(QSqlDatabase database, const RunContext &run, const QString &sql)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    // A prepare failure ends the process through qFatal; the run's values are bound only after a
    // successful prepare.
    if (!query.prepare(sql))
        qFatal("%s", qPrintable(query.lastError().text()));
    bindRunValues(query, run);
    return query;
}

} // namespace

ReplayTimes replayThroughQt(QSqlDatabase database, const RunContext &run, const std::vector<RecordedQuery> &queries,
                            int fileCount)
{
    ReplayTimes times;
    // One zeroed slot per file. Each recorded.file must be below fileCount.
    times.files.fill(0.0, fileCount);
    QElapsedTimer timer;
    for (const RecordedQuery &recorded : queries) {
        // Each query's time covers preparing, executing and fetching.
        timer.start();
        const ExecutedQuery &executed = recorded.query;
        QSqlQuery query = prepared(database, run, executed.sql);
        if (!query.exec())
            qFatal("%s", qPrintable(query.lastError().text()));
        const int columns = query.record().count();
        while (query.next()) {
            // Each value is read and discarded, so the driver converts every column as the run
            // would.
            for (int i = 0; i < columns; ++i)
                query.value(i);
            ++times.rows;
        }
        // next() returns false on an error as well as at the end, so the error is checked after
        // the loop.
        if (query.lastError().isValid())
            qFatal("%s", qPrintable(query.lastError().text()));
        const double seconds = timer.nsecsElapsed() / 1e9;
        times.files[recorded.file] += seconds;
        if (executed.ofStep)
            times.stepQueries += seconds;
    }
    return times;
}

namespace {

// The SQL text with "?" for the named values, and their names in order.
struct Markers
{
    std::string sql;
    QStringList names;
};

Markers markers(const QString &sql)
{
    // The \b keeps a longer name such as :EMPRESAX from matching. The static expression is
    // compiled once.
    static const QRegularExpression marker(QStringLiteral(":(EMPRESA|DTINI|DTFIM)\\b"));
    Markers found;
    QString text;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch &match : marker.globalMatch(sql)) {
        // Text between markers is copied as it is, and each marker becomes "?" with its name
        // appended in order. A name used twice therefore gives two values. Example: "A = :EMPRESA
        // AND D >= :DTINI" becomes "A = ? AND D >= ?" with names EMPRESA, DTINI.
        text += QStringView(sql).mid(copied, match.capturedStart() - copied);
        text += QLatin1Char('?');
        copied = match.capturedEnd();
        found.names.append(match.captured(1));
    }
    // The text after the last marker, or the whole text when there is no marker.
    text += QStringView(sql).mid(copied);
    found.sql = text.toStdString();
    return found;
}

NativeQuery::Date nativeDate(QDate date)
{
    return {date.year(), date.month(), date.day()};
}

} // namespace

std::vector<NativeQuery> nativeQueries(const std::vector<RecordedQuery> &queries, const RunContext &run)
{
    QHash<QString, Markers> texts; // a text the run executes again is converted once
    std::vector<NativeQuery> converted;
    converted.reserve(queries.size());
    for (const RecordedQuery &recorded : queries) {
        const ExecutedQuery &executed = recorded.query;
        auto text = texts.constFind(executed.sql);
        if (text == texts.constEnd())
            text = texts.insert(executed.sql, markers(executed.sql));
        NativeQuery query{text->sql, {}};
        // Values follow the marker order. EMPRESA gets the entity and DTINI the period's first
        // day. Any other name, which the expression allows only as DTFIM, gets the period's last
        // day.
        for (const QString &name : text->names) {
            if (name == QLatin1String("EMPRESA"))
                query.values.emplace_back(run.entidade());
            else if (name == QLatin1String("DTINI"))
                query.values.emplace_back(nativeDate(run.period().first()));
            else
                query.values.emplace_back(nativeDate(run.period().last()));
        }
        converted.push_back(std::move(query));
    }
    return converted;
}
