#include "annexes/statement_query.h"

#include "common/sigfis_error.h"
#include "shell/read_failure.h"

#include <QSet>
#include <QSqlError>
#include <QSqlRecord>

namespace {

const QString kReadError = QStringLiteral("Erro ao ler os dados do demonstrativo:");

} // namespace

QSqlQuery runStatementQuery(const QSqlDatabase &database, const QString &sql, const QVariantList &values)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw SigfisError(QStringLiteral("Erro ao preparar a consulta do demonstrativo:\n%1")
                              .arg(query.lastError().text()));
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw SigfisError(QStringLiteral("%1\n%2").arg(kReadError, query.lastError().text()));
    return query;
}

void checkStatementRows(const QSqlQuery &query)
{
    throwIfReadFailed(query, kReadError);
}

report::Rows rowsOf(QSqlQuery &query, const std::function<report::Row(const report::Row &)> &shape)
{
    const QSqlRecord record = query.record();
    QStringList names;
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i);
    const auto fields = std::make_shared<const report::RowFields>(names);
    // Rows share the names, and each text that repeats (a unit's name on
    // thousands of rows): a long statement holds one copy of each. Texts are
    // shared once shaped, so that what a shape lets go is let go at once.
    QSet<QString> texts;
    report::Rows rows;
    QList<QVariant> values(names.size());
    while (query.next()) {
        for (int i = 0; i < names.size(); ++i)
            values[i] = query.value(i);
        report::Row row = shape ? shape(report::Row(fields, values)) : report::Row(fields, values);
        row.shareTexts(texts);
        rows.append(row);
    }
    checkStatementRows(query);
    return rows;
}
