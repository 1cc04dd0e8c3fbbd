#pragma once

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

    // The court code related to an accounting funding source, "0" when the
    // source does not exist.
    QString DEVOLVE_FONTE(const QString &fonte) const;

    // Whether the first column of a query has a row equal to the value, as
    // "WHERE column = 'value'" would find it. The query runs once per run.
    bool exists(const QString &sql, const QString &value) const;

    // The largest second-column value among the rows that the query gives for
    // the key (its one parameter :CHAVE) whose first column equals the subkey,
    // a text of StepRow::text (dates dd/mm/yyyy); null when there is none, as
    // SQL's MAX would give. The query runs once per distinct key asked, so the
    // cache holds only what the month's rows ask for.
    QVariant largest(const QString &sql, const QString &key, const QString &subkey) const;
    // The second-column values of the rows whose first column equals the key,
    // in the order the rows came: one query per run instead of one per key.
    // The query may use :EMPRESA, :DTINI and :DTFIM as a step's query does.
    QStringList groupedValues(const QString &sql, const QString &key) const;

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

    mutable std::optional<QHash<QString, QString>> m_fontes;
    mutable QHash<QString, QSet<QString>> m_valueSets;
    mutable QHash<QString, QHash<QString, QStringList>> m_valueGroups;
    struct KeyedLookup
    {
        QSqlQuery query; // prepared once
        QHash<QString, QHash<QString, QVariant>> values; // key -> subkey -> largest value
    };
    mutable std::map<QString, KeyedLookup> m_keyedLookups;
    mutable std::map<QString, std::unique_ptr<CourtTable>> m_courtTables;
};

// Binds the run's values that the prepared query names: :EMPRESA (entity
// code), :DTINI and :DTFIM (first and last day of the month).
void bindRunValues(QSqlQuery &query, const RunContext &run);

// The text of an SQL value as Firebird compares it: trailing blanks do not count.
QString comparableText(const QString &text);
