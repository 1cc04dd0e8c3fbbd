/*
 * Sums the four value columns of BALANCETE_COMPRAS into the month's totals for model 21. When a
 * single kind of goods is asked for, the items are filtered by their account in CADEST.
 */
#include "annexes/stock_operations_data.h"

#include "annexes/statement_query.h"
#include "format/decimal.h"

StockOperationsData StockOperationsData::load(const QSqlDatabase &database, StockKind kind, const QDate &inicio,
                                              const QDate &fim, const QString &classMask)
{
    QString sql = QStringLiteral("SELECT COALESCE(SUM(B.VALOR_ANTERIOR), 0), COALESCE(SUM(B.VALOR_ENTRADA), 0),"
                                 " COALESCE(SUM(B.VALOR_SAIDA), 0), COALESCE(SUM(B.VALOR_ATUAL), 0) "
                                 "FROM BALANCETE_COMPRAS(?, ?, ?) B ");
    // Ambos adds neither the join nor a filter, so every item the procedure returns is counted.
    if (kind == StockKind::Consumo)
        sql += QStringLiteral("INNER JOIN CADEST P ON P.CADPRO = B.PRODUTO "
                              "WHERE ((P.BALCO NOT LIKE '331%') OR (P.BALCO IS NULL))");
    else if (kind == StockKind::Permanente)
        sql += QStringLiteral("INNER JOIN CADEST P ON P.CADPRO = B.PRODUTO WHERE (P.BALCO LIKE '331%')");
    QSqlQuery query = runStatementQuery(database, sql, {inicio, fim, classMask});
    StockOperationsData data;
    // Because of COALESCE, the sums come back as zero when nothing matches. If no row comes back
    // at all, the totals keep Decimal's default values.
    if (query.next()) {
        data.saldoAnterior = Decimal::fromAmount(query.value(0));
        data.entradas = Decimal::fromAmount(query.value(1));
        data.saidas = Decimal::fromAmount(query.value(2));
        data.saldoAtual = Decimal::fromAmount(query.value(3));
    }
    return data;
}
