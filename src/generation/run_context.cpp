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
    return query;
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

QVariant RunContext::lookup(const QString &sql, const QStringList &key) const
{
    auto found = m_lookups.find(sql);
    if (found == m_lookups.end()) {
        QHash<QStringList, QVariant> values;
        QSqlQuery query = runQuery(sql);
        const int keyColumns = query.record().count() - 1;
        while (query.next()) {
            QStringList rowKey;
            for (int i = 0; i < keyColumns && !query.isNull(i); ++i)
                rowKey.append(comparableText(StepRow::text(query.value(i))));
            // A null never equals a value; the first row wins, as the lookup read the first.
            if (rowKey.size() == keyColumns && !values.contains(rowKey))
                values.insert(rowKey, query.value(keyColumns));
        }
        found = m_lookups.insert(sql, values);
    }
    QStringList comparableKey;
    for (const QString &part : key)
        comparableKey.append(comparableText(part));
    return found->value(comparableKey);
}

QStringList RunContext::groupedValues(const QString &sql, const QString &key) const
{
    auto found = m_valueGroups.find(sql);
    if (found == m_valueGroups.end()) {
        QHash<QString, QStringList> groups;
        QSqlQuery query = runQuery(sql);
        while (query.next())
            groups[comparableText(query.value(0).toString())].append(query.value(1).toString());
        found = m_valueGroups.insert(sql, groups);
    }
    return found->value(comparableText(key));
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
