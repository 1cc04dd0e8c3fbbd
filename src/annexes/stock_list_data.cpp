/*
 * Loads the rows of the stock list (model 20) from one of two stored procedures, after the masks
 * have been checked against the lengths those procedures accept. Both queries select the same
 * columns in the same order, so the report reads either result the same way. The four money
 * columns are then rewritten as exact decimal texts.
 */
#include "annexes/stock_list_data.h"

#include "annexes/statement_input_error.h"
#include "annexes/statement_query.h"
#include "format/decimal.h"


void StockMasks::check() const
{
    // An empty mask is refused as well as a long one, and a refused mask stops the load before any
    // query runs.
    if (classe.isEmpty() || classe.size() > 11)
        throw StatementInputError(QStringLiteral("Máscara de classe inválida: \"%1\" (até 11 caracteres).").arg(classe));
    if (destino.isEmpty() || destino.size() > 9)
        throw StatementInputError(
            QStringLiteral("Máscara de destino inválida: \"%1\" (até 9 caracteres).").arg(destino));
}

report::Rows loadStockList(const QSqlDatabase &database, bool porDestino, const QDate &inicio, const QDate &fim,
                           const StockMasks &masks)
{
    // Checked first, so a bad mask surfaces as StatementInputError rather than as an error from
    // the database.
    masks.check();
    const QString items = QStringLiteral("B.GRUPO, B.NOME_GRUPO, B.SUBGRUPO, B.NOME_SUBGRUPO, B.PRODUTO, B.DESCRICAO,"
                                         " B.UNIDADE, B.DESCRICAO_DETALHADA, ");
    const QString amounts = QStringLiteral(" B.SALDO_ANTERIOR, B.ENTRADA, B.SAIDA, B.SALDO_ATUAL, B.VALOR_ANTERIOR,"
                                           " B.VALOR_ENTRADA, B.VALOR_SAIDA, B.VALOR_ATUAL, B.PRECO_MEDIO, P.BALCO ");
    QString sql;
    // Both procedures take these three values in this order. Only the per-destination procedure
    // takes a fourth, the destination mask, which is appended below.
    QVariantList values{inicio, fim, masks.classe};
    if (porDestino) {
        sql = QStringLiteral("SELECT ") + items
            + QStringLiteral("CAST(B.DESTINO AS VARCHAR(30)) AS DESTINO, CAST(B.DESCDESTINO AS VARCHAR(255)) AS DESCDESTINO,")
            + amounts
            + QStringLiteral("FROM BALANCETE_COMPRAS_DESTINO(?, ?, ?, ?) B INNER JOIN CADEST P ON P.CADPRO = B.PRODUTO "
                             "ORDER BY B.DESTINO, B.DESCRICAO");
        values.append(masks.destino);
    } else {
        // The whole stock room becomes one destination with a fixed code and name, so the report's
        // grouping on DESTINO yields a single group.
        sql = QStringLiteral("SELECT ") + items
            + QStringLiteral("CAST('000000000' AS VARCHAR(30)) AS DESTINO, CAST('GERAL' AS VARCHAR(255)) AS DESCDESTINO,")
            + amounts
            + QStringLiteral("FROM BALANCETE_COMPRAS(?, ?, ?) B INNER JOIN CADEST P ON P.CADPRO = B.PRODUTO "
                             "ORDER BY B.DESCRICAO");
    }
    QSqlQuery query = runStatementQuery(database, sql, values);
    // No shape is passed, so every selected column is kept in each row.
    report::Rows rows = rowsOf(query);
    const QStringList money = {QStringLiteral("VALOR_ANTERIOR"), QStringLiteral("VALOR_ENTRADA"),
                               QStringLiteral("VALOR_SAIDA"), QStringLiteral("VALOR_ATUAL")};
    // Each money column is replaced in place by Decimal::fromAmount(...).toString(), so the report
    // gets exact decimal text rather than the driver's raw value.
    for (report::Row &row : rows)
        for (const QString &name : money)
            row.insert(name, Decimal::fromAmount(row.value(name)).toString());
    return rows;
}
