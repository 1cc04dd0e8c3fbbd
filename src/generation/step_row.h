#pragma once

#include <QHash>
#include <QMetaType>
#include <QString>
#include <QVariant>

class QSqlQuery;
class RunContext;

// An exact decimal of a NUMERIC column, as text with its scale ("1234.50"),
// so amounts are never rounded twice.
struct NumericText
{
    QString text;
};
Q_DECLARE_METATYPE(NumericText)

// The current row of a step's query, with the run's values beside it.
class StepRow
{
public:
    explicit StepRow(const RunContext &run);

    // Takes the columns of a query that has just been executed.
    void attach(const QSqlQuery &query);
    // Reads the query's current row.
    void load(const QSqlQuery &query);

    QVariant value(const QString &column) const;
    QString text(const QString &column) const { return text(value(column)); }
    const RunContext &run() const { return m_run; }

    // A value as text, the way the accounting screens show it: Brazilian
    // decimal comma without trailing zeros, dates as dd/mm/yyyy.
    static QString text(const QVariant &value);
    // A numeric value as a decimal text with "." ("" for null): exact for
    // decimals, the 18 significant digits of FORMATA_DECIMAL for a double.
    static QString decimalText(const QVariant &value);

private:
    const RunContext &m_run;
    QHash<QString, int> m_columns;
    QList<int> m_decimalScale; // decimals of a NUMERIC column, 0 for others
    QList<QVariant> m_values;
};
