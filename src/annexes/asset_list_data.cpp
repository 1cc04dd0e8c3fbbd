#include "annexes/asset_list_data.h"

#include "annexes/statement_query.h"
#include "format/decimal.h"

namespace {

const QString kAssetColumns = QStringLiteral(
    " P.CODIGO_PAT, P.DISCR_PAT, P.BALCO_PAT, P.CODIGO_GRU_PAT, P.CHAPA_PAT, P.QUAN_PAT, P.OBS_PAT, ");

// The value as an exact text and the unit value beside it; the quantity as
// a number, so that it prints as "3" and not as "3.000"; the inventory
// number as printed, the group in three digits before the tag.
report::Rows assetRows(QSqlQuery &query)
{
    report::Rows rows = rowsOf(query);
    for (report::Row &row : rows) {
        const QVariant grupo = row.value(QStringLiteral("CODIGO_GRU_PAT"));
        row.insert(QStringLiteral("INVENTARIO"),
                   (grupo.isNull() ? QString() : QStringLiteral("%1 ").arg(grupo.toInt(), 3, 10, QLatin1Char('0')))
                       + row.value(QStringLiteral("CHAPA_PAT")).toString());
        row.insert(QStringLiteral("UNIDADE_MEDIDA"), QStringLiteral("UN"));
        const Decimal valor = Decimal::fromVariant(row.value(QStringLiteral("VALOR")));
        const QVariant quantidade = row.value(QStringLiteral("QUAN_PAT"));
        const Decimal quantity = Decimal::fromVariant(quantidade);
        row.insert(QStringLiteral("VALOR"), valor.toString());
        row.insert(QStringLiteral("UNITARIO"),
                   quantity > Decimal() ? valor.dividedBy(quantity, 2).toString() : valor.toString());
        row.insert(QStringLiteral("QUAN_PAT"), quantidade.isNull() ? QVariant() : QVariant(quantity.toDouble()));
    }
    return rows;
}

} // namespace

report::Rows loadAssetListing(const QSqlDatabase &database, const QDate &data)
{
    const QString sql = QStringLiteral(
        "SELECT CAST(P.CODIGO_SET_ATU_PAT AS VARCHAR(20)) AS UNIDADE,"
        " CAST(S.NOSET_SET AS VARCHAR(100)) AS DESCR_UNIDADE,"
        " CAST(D.NAUNI_DES AS VARCHAR(100)) AS DESCR_SUBUNIDADE,")
        + kAssetColumns
        + QStringLiteral(
            " COALESCE((SELECT SUM(V.VALOR_MOV) FROM PT_MOVBEM V"
            "           WHERE V.CODIGO_PAT_MOV = P.CODIGO_PAT AND V.DATA_MOV <= ?), 0) AS VALOR "
            "FROM PT_CADPAT P"
            " INNER JOIN (SELECT CODIGO_PAT_MOV, MIN(DATA_MOV) AS PRIMEIRA FROM PT_MOVBEM"
            "             WHERE TIPO_MOV = 'A' AND DATA_MOV <= ? GROUP BY CODIGO_PAT_MOV) A"
            "   ON A.CODIGO_PAT_MOV = P.CODIGO_PAT"
            " LEFT JOIN PT_CADPATS S ON S.CODIGO_SET = P.CODIGO_SET_ATU_PAT"
            " LEFT JOIN PT_CADPATD D ON D.CODIGO_DES = S.CODIGO_DES_SET "
            "WHERE NOT EXISTS (SELECT 1 FROM PT_MOVBEM B"
            "                  WHERE B.CODIGO_PAT_MOV = P.CODIGO_PAT AND B.TIPO_MOV = 'B' AND B.DATA_MOV <= ?) "
            "ORDER BY P.CODIGO_SET_ATU_PAT, A.PRIMEIRA, P.CODIGO_PAT");
    QSqlQuery query = runStatementQuery(database, sql, {data, data, data});
    return assetRows(query);
}

report::Rows loadWrittenOffAssets(const QSqlDatabase &database, const QDate &inicio, const QDate &fim)
{
    const QString sql = QStringLiteral(
        "SELECT CAST(S.EMPRESA_SET AS VARCHAR(20)) AS UNIDADE,"
        " CAST(E.NOME AS VARCHAR(100)) AS DESCR_UNIDADE,"
        " CAST(S.NOSET_SET AS VARCHAR(100)) AS DESCR_SUBUNIDADE, S.CODIGO_SET,")
        + kAssetColumns
        + QStringLiteral(
            " COALESCE((SELECT ABS(SUM(V.VALOR_MOV)) FROM PT_MOVBEM V"
            "           WHERE V.CODIGO_PAT_MOV = P.CODIGO_PAT AND V.TIPO_MOV = 'B'), 0) AS VALOR "
            "FROM PT_CADPAT P"
            " INNER JOIN (SELECT CODIGO_PAT_MOV, MIN(DATA_MOV) AS BAIXA FROM PT_MOVBEM"
            "             WHERE TIPO_MOV = 'B' AND DATA_MOV BETWEEN ? AND ? GROUP BY CODIGO_PAT_MOV) B"
            "   ON B.CODIGO_PAT_MOV = P.CODIGO_PAT"
            " LEFT JOIN PT_CADPATS S ON S.CODIGO_SET = P.CODIGO_SET_ATU_PAT"
            " LEFT JOIN TABEMPRESA E ON E.EMPRESA = S.EMPRESA_SET "
            "ORDER BY S.EMPRESA_SET, S.NOSET_SET, S.CODIGO_SET, B.BAIXA, P.CODIGO_PAT");
    QSqlQuery query = runStatementQuery(database, sql, {inicio, fim});
    return assetRows(query);
}
