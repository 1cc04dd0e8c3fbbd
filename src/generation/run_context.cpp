#include "generation/run_context.h"

#include "common/sigfis_error.h"
#include "generation/error_log.h"
#include "generation/step_row.h"
#include "relationships/court_table.h"
#include "shell/installation.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

void bindRunValues(QSqlQuery &query, const RunContext &run)
{
    const QString text = query.lastQuery();
    if (text.contains(QLatin1String(":EMPRESA")))
        query.bindValue(QStringLiteral(":EMPRESA"), run.entidade());
    if (text.contains(QLatin1String(":DTINI")))
        query.bindValue(QStringLiteral(":DTINI"), run.period().inicio);
    if (text.contains(QLatin1String(":DTFIM")))
        query.bindValue(QStringLiteral(":DTFIM"), run.period().fim);
}

// A cache's query, with the run's values bound where it uses them.
QSqlQuery RunContext::runQuery(const QString &sql) const
{
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw SigfisError(QStringLiteral("Erro no banco de dados:\n%1").arg(query.lastError().text()));
    bindRunValues(query, *this);
    if (!query.exec())
        throw SigfisError(QStringLiteral("Erro no banco de dados:\n%1").arg(query.lastError().text()));
    queryExecuted({sql, std::nullopt});
    return query;
}

void RunContext::queryExecuted(const ExecutedQuery &query) const
{
    if (m_queryListener)
        m_queryListener->queryExecuted(query);
}

QString comparableText(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.left(end);
}

RunContext::RunContext(const Installation &installation, QSqlDatabase database, RunInputs inputs, QString mexer,
                       ErrorLog &errorLog)
    : m_installation(installation),
      m_database(std::move(database)),
      m_inputs(std::move(inputs)),
      m_period(RemittancePeriod::of(m_inputs.mes(), mexer)),
      m_entidade(m_inputs.entidade.toInt()),
      m_mexer(std::move(mexer)),
      m_errorLog(errorLog)
{
}

RunContext::~RunContext() = default;

QString RunContext::DEVOLVE_FONTE(const QString &fonte) const
{
    if (!m_fontes) {
        m_fontes.emplace();
        QSqlQuery query = runQuery(QStringLiteral("SELECT FONCODIGO, FONCODIGOTCE FROM FONCODIGO"));
        while (query.next()) {
            const QString key = comparableText(query.value(0).toString());
            if (!m_fontes->contains(key)) // the first row wins, as the lookup read the first
                m_fontes->insert(key, query.value(1).toString());
        }
    }
    return m_fontes->value(comparableText(fonte), QStringLiteral("0"));
}

bool RunContext::exists(const QString &sql, const QString &value) const
{
    auto found = m_valueSets.find(sql);
    if (found == m_valueSets.end()) {
        QSet<QString> values;
        QSqlQuery query = runQuery(sql);
        while (query.next())
            values.insert(comparableText(query.value(0).toString()));
        found = m_valueSets.insert(sql, values);
    }
    return found->contains(comparableText(value));
}

QVariant RunContext::firstValue(const QString &sql) const
{
    QSqlQuery query = runQuery(sql);
    return query.next() ? query.value(0) : QVariant();
}

namespace {

// Enough for the keys that a month's rows repeat close together; the answers
// are forgotten all at once when there are more.
constexpr qsizetype kKeysKept = 1024;

} // namespace

const RunContext::KeyedRows &RunContext::keyedRows(const QString &sql, const QString &key) const
{
    auto lookup = m_keyedLookups.find(sql);
    if (lookup == m_keyedLookups.end()) {
        QSqlQuery query(m_database);
        query.setForwardOnly(true);
        if (!query.prepare(sql))
            throw SigfisError(QStringLiteral("Erro no banco de dados:\n%1").arg(query.lastError().text()));
        bindRunValues(query, *this); // they stay bound from one key to the next
        lookup = m_keyedLookups.emplace(sql, KeyedLookup{std::move(query)}).first;
    }
    KeyedLookup &keyed = lookup->second;
    const QString comparableKey = comparableText(key);
    auto rows = keyed.rows.constFind(comparableKey);
    if (rows != keyed.rows.constEnd())
        return *rows;

    QSqlQuery &query = keyed.query;
    query.bindValue(QStringLiteral(":CHAVE"), key);
    if (!query.exec())
        throw SigfisError(QStringLiteral("Erro no banco de dados:\n%1").arg(query.lastError().text()));
    queryExecuted({sql, key});
    if (keyed.columns == 0) // the driver describes the columns anew on every call
        keyed.columns = query.record().count();
    KeyedRows found;
    while (query.next()) {
        const QVariant first = query.value(0);
        found.append({StepRow::text(first), first.isNull(), keyed.columns > 1 ? query.value(1) : QVariant()});
    }
    if (query.lastError().isValid())
        throw SigfisError(QStringLiteral("Erro no banco de dados:\n%1").arg(query.lastError().text()));
    if (keyed.rows.size() >= kKeysKept)
        keyed.rows.clear();
    return *keyed.rows.insert(comparableKey, found);
}

QVariant RunContext::largest(const QString &sql, const QString &key, const QString &subkey) const
{
    const QString wanted = comparableText(subkey);
    QVariant best;
    for (const KeyedRow &row : keyedRows(sql, key)) {
        // Nulls never match and never count, as in SQL.
        if (row.firstIsNull || row.second.isNull() || comparableText(row.first) != wanted)
            continue;
        if (best.isNull() || QVariant::compare(row.second, best) == QPartialOrdering::Greater)
            best = row.second;
    }
    return best;
}

QStringList RunContext::keyedValues(const QString &sql, const QString &key) const
{
    QStringList values;
    for (const KeyedRow &row : keyedRows(sql, key))
        values.append(row.first);
    return values;
}

const CourtTable &RunContext::courtTable(const QString &fileName) const
{
    auto found = m_courtTables.find(fileName);
    if (found == m_courtTables.end()) {
        auto table = std::make_unique<CourtTable>(CourtTable::load(m_installation.DIRETORIO(FolderKind::Tabelas) + fileName));
        found = m_courtTables.emplace(fileName, std::move(table)).first;
    }
    return *found->second;
}
