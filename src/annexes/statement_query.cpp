#include "annexes/statement_query.h"

#include "common/sigfis_error.h"

#include <QSqlError>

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
