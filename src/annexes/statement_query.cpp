#include "annexes/statement_query.h"

#include "common/sigfis_error.h"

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
    report::Rows rows;
    while (query.next()) {
        const QSqlRecord record = query.record();
        report::Row row;
        for (int i = 0; i < record.count(); ++i)
            row.insert(record.fieldName(i), record.value(i));
        rows.append(row);
    }
    return rows;
}
