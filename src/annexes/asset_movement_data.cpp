/*
 * Loads the figures of model 12, the fixed-asset movement, with one grouped query over PT_MOVBEM.
 * movementSql builds the SQL for either print, and load binds the dates, turns each result row
 * into an AssetMovementRow with Decimal amounts and fallback titles, and drops accounts whose four
 * amounts are all zero. The analytic print adds the unit columns to the select, the grouping and
 * the ordering, so its rows come per entity, control unit and account.
 */
#include "annexes/asset_movement_data.h"

#include "annexes/statement_query.h"
#include "format/decimal.h"

namespace {

const QString kSemDenominacao = QStringLiteral("SEM DENOMINAÇÃO");

// One pass over the movements up to the end date: the four values are
// sums of the same rows under different conditions. Movements of assets
// missing from the register count in the values, but an account is listed
// only when one of its movements is of a registered asset (in the summary,
// a nonzero addition or write-off of one).
QString movementSql(AssetMovementPrint print)
{
    const bool analitico = print == AssetMovementPrint::Analitico;
    const QString unitColumns = analitico ? QStringLiteral("CAST(EP.NOME AS VARCHAR(100)) AS DESCR_UNIDADE, "
                                                           "M.CODIGO_SET_MOV, "
                                                           "CAST(SP.NOSET_SET AS VARCHAR(100)) AS DESCR_SUBUNIDADE, ")
                                          : QString();
    // The trailing comma lets the same text prefix M.BALCO_MOV in both GROUP BY and ORDER BY; it
    // is empty for the summary.
    const QString unitGroup = analitico ? QStringLiteral("EP.NOME, M.CODIGO_SET_MOV, SP.NOSET_SET, ") : QString();
    // With the left join, P.CODIGO_PAT is null for a movement without a register entry, so COUNT
    // counts only movements of registered assets.
    const QString listed = analitico ? QStringLiteral("COUNT(P.CODIGO_PAT) > 0")
                                     : QStringLiteral("SUM(CASE WHEN P.CODIGO_PAT IS NOT NULL AND M.VALOR_MOV <> 0 "
                                                      "AND M.TIPO_MOV IN ('A', 'B') THEN 1 ELSE 0 END) > 0");
    // The class is the first four digits plus "00", so account 123456 falls under class 123400.
    // When BALCO_MOV is null the concatenation is null and the COALESCE fallbacks apply.
    return QStringLiteral("SELECT %1"
                          " COALESCE(M.BALCO_MOV, '000000') AS BALCO,"
                          " C.TITCO,"
                          " COALESCE(SUBSTRING(M.BALCO_MOV FROM 1 FOR 4) || '00', '00000') AS BALCOTITULO,"
                          " CT.TITCO AS TITULO,"
                          " SUM(CASE WHEN M.DATA_MOV < ? THEN M.VALOR_MOV ELSE 0 END) AS SALDO_ANTERIOR,"
                          " SUM(CASE WHEN M.TIPO_MOV = 'A' AND M.DATA_MOV BETWEEN ? AND ? THEN M.VALOR_MOV ELSE 0 END)"
                          "   AS ENTRADAS0,"
                          " SUM(CASE WHEN M.TIPO_MOV = 'B' AND M.DATA_MOV BETWEEN ? AND ? THEN M.VALOR_MOV ELSE 0 END)"
                          "   AS SAIDAS,"
                          " SUM(M.VALOR_MOV) AS SALDO_ATUAL "
                          "FROM PT_MOVBEM M"
                          " LEFT JOIN PT_CADPAT P ON P.CODIGO_PAT = M.CODIGO_PAT_MOV"
                          " LEFT JOIN PT_CADPATS SP ON SP.CODIGO_SET = M.CODIGO_SET_MOV"
                          " LEFT JOIN TABEMPRESA EP ON EP.EMPRESA = SP.EMPRESA_SET"
                          " LEFT JOIN CONPLA C ON C.BALCO = M.BALCO_MOV"
                          " LEFT JOIN CONPLA CT ON CT.BALCO = SUBSTRING(M.BALCO_MOV FROM 1 FOR 4) || '00' "
                          "WHERE M.DATA_MOV <= ? "
                          "GROUP BY %2 M.BALCO_MOV, C.TITCO, CT.TITCO "
                          "HAVING %3 "
                          "ORDER BY %2 M.BALCO_MOV")
        .arg(unitColumns, unitGroup, listed);
}

QString titleOr(const QVariant &title)
{
    // Only a null title gets the fallback; an empty title from the chart stays empty.
    return title.isNull() ? kSemDenominacao : title.toString();
}

} // namespace

AssetMovementData AssetMovementData::load(const QSqlDatabase &database, AssetMovementPrint print,
                                          const QDate &inicio, const QDate &fim)
{
    // The six placeholders in order: inicio for the previous balance, inicio and fim for the
    // additions, inicio and fim for the write-offs, and fim for the WHERE.
    QSqlQuery query = runStatementQuery(database, movementSql(print), {inicio, inicio, fim, inicio, fim, fim});
    const bool analitico = print == AssetMovementPrint::Analitico;
    AssetMovementData data;
    while (query.next()) {
        AssetMovementRow row;
        // Summary rows keep the unit fields at their defaults: empty strings and a null QVariant.
        if (analitico) {
            row.descrUnidade = query.value(QStringLiteral("DESCR_UNIDADE")).toString();
            row.codigoSetMov = query.value(QStringLiteral("CODIGO_SET_MOV"));
            row.descrSubunidade = query.value(QStringLiteral("DESCR_SUBUNIDADE")).toString();
        }
        row.balco = query.value(QStringLiteral("BALCO")).toString();
        row.titco = titleOr(query.value(QStringLiteral("TITCO")));
        row.balcoTitulo = query.value(QStringLiteral("BALCOTITULO")).toString();
        row.titulo = titleOr(query.value(QStringLiteral("TITULO")));
        row.saldoAnterior = Decimal::fromAmount(query.value(QStringLiteral("SALDO_ANTERIOR")));
        row.entradas0 = Decimal::fromAmount(query.value(QStringLiteral("ENTRADAS0")));
        row.saidas = Decimal::fromAmount(query.value(QStringLiteral("SAIDAS")));
        row.saldoAtual = Decimal::fromAmount(query.value(QStringLiteral("SALDO_ATUAL")));
        // An account whose movements cancel out before the exercise and that has none in it has
        // all four amounts at zero and is dropped. A single nonzero amount keeps it.
        if (!row.saldoAnterior.isZero() || !row.entradas0.isZero() || !row.saidas.isZero() || !row.saldoAtual.isZero())
            data.rows.append(row);
    }
    checkStatementRows(query);
    return data;
}
