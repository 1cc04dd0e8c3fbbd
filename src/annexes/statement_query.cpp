#include "annexes/statement_query.h"

#include "common/sigfis_error.h"

#include <QSet>
#include <QSqlError>
#include <QSqlRecord>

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
        throw SigfisError(QStringLiteral("Erro ao ler os dados do demonstrativo:\n%1").arg(query.lastError().text()));
    return query;
}

report::Rows rowsOf(QSqlQuery &query)
{
    // The names are read once and every row shares them, as rows share each
    // text that repeats (a unit's name on thousands of rows): a long
    // statement holds one copy of each, not one per row.
    const QSqlRecord record = query.record();
    QStringList names;
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i);
    QSet<QString> texts;
    report::Rows rows;
    while (query.next()) {
        report::Row row;
        for (int i = 0; i < names.size(); ++i) {
            QVariant value = query.value(i);
            if (value.typeId() == QMetaType::QString && !value.isNull())
                value = *texts.insert(value.toString());
            row.insert(names.at(i), value);
        }
        rows.append(row);
    }
    return rows;
}
