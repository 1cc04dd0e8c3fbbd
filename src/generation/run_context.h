#pragma once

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
    RunContext(const Installation &installation, QSqlDatabase database, RunInputs inputs, QString mexer,
               ErrorLog &errorLog);
    ~RunContext();

    const RunInputs &inputs() const { return m_inputs; }
    const RemittancePeriod &period() const { return m_period; }
    int entidade() const { return m_entidade; }
    QString mexer() const { return m_mexer; }
    QString unidade() const { return m_inputs.unidade; }
    QString anoReferencia() const { return m_period.anoReferencia(); }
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

    // Lookups by a key, the query's parameter :CHAVE; the query may also use
    // :EMPRESA, :DTINI and :DTFIM as a step's query does. It is prepared once
    // and runs once per key asked; the answers of the last keys asked are
    // kept, so rows that repeat a key cost one query and the memory held does
    // not grow with the month.

    // The largest second-column value among the key's rows whose first column
    // equals the subkey, a text of StepRow::text (dates dd/mm/yyyy); null
    // when there is none, as SQL's MAX would give.
    QVariant largest(const QString &sql, const QString &key, const QString &subkey) const;
    // The key's first-column values as StepRow::text gives them, in the
    // order the rows came.
    QStringList keyedValues(const QString &sql, const QString &key) const;

    // A court table of the parameter-table folder, loaded once per run.
    const CourtTable &courtTable(const QString &fileName) const;

private:
    QSqlQuery runQuery(const QString &sql) const;

    Installation m_installation;
    QSqlDatabase m_database;
    RunInputs m_inputs;
    RemittancePeriod m_period;
    int m_entidade;
    QString m_mexer;
    ErrorLog &m_errorLog;
    QueryListener *m_queryListener = nullptr;

    struct KeyedRow
    {
        QString first; // the first column as StepRow::text gives it, trailing blanks kept
        bool firstIsNull = false;
        QVariant second; // null when the query has one column
    };
    using KeyedRows = QList<KeyedRow>;
    const KeyedRows &keyedRows(const QString &sql, const QString &key) const;

    mutable std::optional<QHash<QString, QString>> m_fontes;
    mutable QHash<QString, QSet<QString>> m_valueSets;
    struct KeyedLookup
    {
        QSqlQuery query; // prepared once
        int columns = 0; // known after the first key
        QHash<QString, KeyedRows> rows; // by comparable key, the last keys asked
    };
    mutable std::map<QString, KeyedLookup> m_keyedLookups;
    mutable std::map<QString, std::unique_ptr<CourtTable>> m_courtTables;
};

// Binds the run's values that the prepared query names: :EMPRESA (entity
// code), :DTINI and :DTFIM (first and last day of the month).
void bindRunValues(QSqlQuery &query, const RunContext &run);

// The text of an SQL value as Firebird compares it: trailing blanks do not count.
QString comparableText(const QString &text);
