/*
 * Gives the file steps a per-run view of the database. runQuery prepares a forward-only query,
 * binds the entity and month dates through bindRunValues and tells the listener. The lookup
 * methods fill mutable caches on first use, so const methods can load them. Keys and values pass
 * through comparableText, so texts match the way SQL compares them, trailing blanks aside. The
 * fund, value-set and court-table caches last as long as the context, while the set lookups are
 * cleared by forgetLookups.
 */
#include "generation/run_context.h"

#include "common/sigfis_error.h"
#include "generation/error_log.h"
#include "generation/step_row.h"
#include "relationships/court_table.h"
#include "shell/installation.h"
#include "shell/read_failure.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

const QString kDatabaseError = QStringLiteral("Erro no banco de dados:");

} // namespace

// Each value is bound only when the query text names its placeholder, so a query without them
// prepares and runs unchanged.
void bindRunValues(QSqlQuery &query, const RunContext &run)
{
    const QString text = query.lastQuery();
    if (text.contains(QLatin1String(":EMPRESA")))
        query.bindValue(QStringLiteral(":EMPRESA"), run.entidade());
    if (text.contains(QLatin1String(":DTINI")))
        query.bindValue(QStringLiteral(":DTINI"), run.period().first());
    if (text.contains(QLatin1String(":DTFIM")))
        query.bindValue(QStringLiteral(":DTFIM"), run.period().last());
}

// A cache's query, with the run's values bound where it uses them.
QSqlQuery RunContext::runQuery(const QString &sql) const
{
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw SigfisError(QStringLiteral("%1\n%2").arg(kDatabaseError, query.lastError().text()));
    bindRunValues(query, *this);
    if (!query.exec())
        throw SigfisError(QStringLiteral("%1\n%2").arg(kDatabaseError, query.lastError().text()));
    queryExecuted({sql});
    return query;
}

void RunContext::queryExecuted(const ExecutedQuery &query) const
{
    if (m_queryListener)
        m_queryListener->queryExecuted(query);
}

// Only trailing blanks are cut: "AB  " becomes "AB", " AB" is kept as it is, and an all-blank text
// becomes empty.
QString comparableText(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.left(end);
}

// The entity check runs after the members are built, so m_entidade is briefly 0 before the
// constructor throws.
RunContext::RunContext(const Installation &installation, QSqlDatabase database, RunInputs inputs, int exercicio,
                       ErrorLog &errorLog)
    : m_installation(installation),
      m_database(std::move(database)),
      m_inputs(std::move(inputs)),
      m_period(MonthPeriod::of(m_inputs.mes.value_or(0), exercicio)),
      m_entidade(m_inputs.entidade.value_or(0)),
      m_errorLog(errorLog)
{
    // Entity 0 would be a run of no entity's rows, written as a good one.
    if (!m_inputs.entidade)
        throw SigfisError(QStringLiteral("Entidade contábil não informada."));
}

RunContext::~RunContext() = default;

QString RunContext::DEVOLVE_FONTE(const QString &fonte) const
{
    // The first call loads the whole table. A code not found afterwards returns "0".
    if (!m_fontes) {
        m_fontes.emplace();
        QSqlQuery query = runQuery(QStringLiteral("SELECT FONCODIGO, FONCODIGOTCE FROM FONCODIGO"));
        while (query.next()) {
            const QString key = comparableText(query.value(0).toString());
            if (!m_fontes->contains(key)) // the first row wins, as the lookup read the first
                m_fontes->insert(key, query.value(1).toString());
        }
        throwIfReadFailed(query, kDatabaseError);
    }
    return m_fontes->value(comparableText(fonte), QStringLiteral("0"));
}

bool RunContext::exists(const QString &sql, const QString &value) const
{
    // The cache key is the SQL text, so the same query asked with different values reuses one
    // loaded set.
    auto found = m_valueSets.find(sql);
    if (found == m_valueSets.end()) {
        QSet<QString> values;
        QSqlQuery query = runQuery(sql);
        while (query.next())
            values.insert(comparableText(query.value(0).toString()));
        throwIfReadFailed(query, kDatabaseError);
        found = m_valueSets.insert(sql, values);
    }
    return found->contains(comparableText(value));
}

// Nothing is cached here: each call runs its query again.
QVariant RunContext::firstValue(const QString &sql) const
{
    QSqlQuery query = runQuery(sql);
    if (query.next())
        return query.value(0);
    throwIfReadFailed(query, kDatabaseError);
    return {};
}

namespace {

// A row's key columns as one text, each as SQL compares it; empty when one
// is null.
QString keyOf(const QSqlQuery &query, int columns)
{
    // The 0x1f separator keeps keys apart: ("AB","C") and ("A","BC") give different keys. A null
    // column gives an empty key, and lookedUp then skips that row.
    QString key;
    for (int i = 0; i < columns; ++i) {
        const QVariant column = query.value(i);
        if (column.isNull())
            return {};
        key += comparableText(StepRow::text(column));
        key += QChar(0x1f); // no text of a key column has it
    }
    return key;
}

QString keyOf(const QStringList &columns)
{
    QString key;
    for (const QString &column : columns) {
        key += comparableText(column);
        key += QChar(0x1f);
    }
    return key;
}

} // namespace

QVariantList RunContext::lookedUp(const QString &sql, const QStringList &key) const
{
    auto lookup = m_setLookups.find(sql);
    if (lookup == m_setLookups.end()) {
        SetLookup answers;
        QHash<QString, qsizetype> numbers; // of the distinct values, by null mark and text
        QSqlQuery query = runQuery(sql);
        // The last column is the value, and every column before it is part of the key.
        const int keyColumns = query.record().count() - 1;
        while (query.next()) {
            const QString rowKey = keyOf(query, keyColumns);
            if (rowKey.isEmpty())
                continue;
            QList<qsizetype> &values = answers.valuesByKey[rowKey];
            // Once a key holds kValuesKept (3) values, its later rows are ignored.
            if (values.size() >= kValuesKept)
                continue;
            const QVariant value = query.value(keyColumns);
            // The '=' prefix keeps a null value apart from an empty text: null maps to "", and an
            // empty text maps to "=".
            const QString valueKey = value.isNull() ? QString() : QLatin1Char('=') + StepRow::text(value);
            auto number = numbers.constFind(valueKey);
            if (number == numbers.constEnd()) {
                number = numbers.insert(valueKey, answers.values.size());
                answers.values.append(value);
            }
            values.append(*number);
        }
        throwIfReadFailed(query, kDatabaseError);
        lookup = m_setLookups.emplace(sql, std::move(answers)).first;
    }
    const SetLookup &answers = lookup->second;
    QVariantList values;
    // A key with no rows returns an empty list.
    for (const qsizetype number : answers.valuesByKey.value(keyOf(key)))
        values.append(answers.values.at(number));
    return values;
}

const CourtTable &RunContext::courtTable(const QString &fileName) const
{
    auto found = m_courtTables.find(fileName);
    if (found == m_courtTables.end()) {
        // Tables are loaded on first request and never removed, so the returned reference stays
        // valid as long as the context.
        auto table = std::make_unique<CourtTable>(CourtTable::load(m_installation.DIRETORIO(FolderKind::Tabelas) + fileName));
        found = m_courtTables.emplace(fileName, std::move(table)).first;
    }
    return *found->second;
}
