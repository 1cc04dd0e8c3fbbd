#pragma once

#include "format/month_period.h"
#include "generation/query_listener.h"
#include "generation/run_inputs.h"

#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <map>
#include <memory>

class CourtTable;
class ErrorLog;
#include "shell/installation.h"

// What every file step of one run may read: the inputs, the period, the
// database, the court tables and the run's lookup caches. Lookups that the
// accounting system answered with one query per row are answered here from
// one query per run.
class RunContext
{
public:
    // Throws SigfisError when the inputs lack the month or the entity, or
    // the exercise is not a year.
    RunContext(const Installation &installation, QSqlDatabase database, RunInputs inputs, int exercicio,
               ErrorLog &errorLog);
    ~RunContext();

    const RunInputs &inputs() const { return m_inputs; }
    const MonthPeriod &period() const { return m_period; }
    int entidade() const { return m_entidade; }
    int exercicio() const { return m_period.year(); }
    QString unidade() const { return m_inputs.unidade; }
    QString anoReferencia() const { return QString::number(m_period.year()); }
    bool ignorarContasSemRelacionamento() const { return m_inputs.ignorarContasSemRelacionamento; }
    QSqlDatabase database() const { return m_database; }
    ErrorLog &errorLog() const { return m_errorLog; }

    // Told of every query the run executes from here on; none by default.
    void setQueryListener(QueryListener *listener) { m_queryListener = listener; }
    void queryExecuted(const ExecutedQuery &query) const;

    // The court code related to an accounting funding source, "0" when the
    // source does not exist.
    QString DEVOLVE_FONTE(const QString &fonte) const;

    // Whether the first column of a query has a row equal to the value, as
    // "WHERE column = 'value'" would find it. The query runs once per run.
    bool exists(const QString &sql, const QString &value) const;

    // The first column of the query's first row; null when it has none.
    QVariant firstValue(const QString &sql) const;

    // Answers that the accounting system looked up with one query per row,
    // taken from one set query: each of its rows is a key (every column but
    // the last, as StepRow::text gives them) and a value (the last column).
    // The query runs the first time it is asked, with :EMPRESA, :DTINI and
    // :DTFIM bound as in a step's query; of each key only the first
    // kValuesKept values are kept, in the order the rows came. A key is
    // compared as SQL compares texts, trailing blanks aside; a row with a
    // null key column is no one's, as "column = key" never finds it.
    static constexpr int kValuesKept = 3;
    QVariantList lookedUp(const QString &sql, const QStringList &key) const;
    // Forgets the set queries' answers: a file's rows are written.
    void forgetLookups() { m_setLookups.clear(); }

    // A court table of the parameter-table folder, loaded once per run.
    const CourtTable &courtTable(const QString &fileName) const;

private:
    QSqlQuery runQuery(const QString &sql) const;

    Installation m_installation;
    QSqlDatabase m_database;
    RunInputs m_inputs;
    MonthPeriod m_period;
    int m_entidade;
    ErrorLog &m_errorLog;
    QueryListener *m_queryListener = nullptr;

    mutable std::optional<QHash<QString, QString>> m_fontes;
    mutable QHash<QString, QSet<QString>> m_valueSets;
    // A set query's answers: each key's values by their number in a table
    // of the distinct values, which in a month repeat a lot.
    struct SetLookup
    {
        QHash<QString, QList<qsizetype>> valuesByKey;
        QVariantList values;
    };
    mutable std::map<QString, SetLookup> m_setLookups;
    mutable std::map<QString, std::unique_ptr<CourtTable>> m_courtTables;
};

// Binds the run's values that the prepared query names: :EMPRESA (entity
// code), :DTINI and :DTFIM (first and last day of the month).
void bindRunValues(QSqlQuery &query, const RunContext &run);

// The text of an SQL value as Firebird compares it: trailing blanks do not count.
QString comparableText(const QString &text);
