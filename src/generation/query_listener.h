#pragma once

#include <QString>

// One query a run executed, with the run's values bound.
struct ExecutedQuery
{
    QString sql;
    bool ofStep = false; // a file's own query, not a lookup
};

// Told of every query a run executes: the benchmark replays them to weigh
// the database's share of the run.
class QueryListener
{
public:
    virtual ~QueryListener();
    virtual void queryExecuted(const ExecutedQuery &query);
};
