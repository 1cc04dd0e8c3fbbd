/*
 * Loads one year's asset movements of the chosen kinds and regroups them into per-asset blocks for
 * the asset sheets. The query returns the movements ordered by asset code, date and movement code.
 * The loop turns each amount into exact decimal text and starts a new block whenever the asset
 * code changes. The blocks are then stably sorted by the entity name, control-unit name and code
 * of their first row, and flattened back into one list.
 */
#include "annexes/asset_sheet_data.h"

#include "annexes/statement_query.h"
#include "format/decimal.h"

#include <QDate>

#include <algorithm>

report::Rows loadAssetSheets(const QSqlDatabase &database, int exercicio, AssetSheetItems items)
{
    // The kind filter is spliced into the SQL from one of two fixed literals, while the year's
    // dates are bound as parameters.
    const QString tipos = items == AssetSheetItems::Todos
        ? QStringLiteral("(M.TIPO_MOV = 'A' OR M.TIPO_MOV = 'B' OR M.TIPO_MOV = 'R')")
        : QStringLiteral("(M.TIPO_MOV = 'B')");
    const QString sql = QStringLiteral(
        "SELECT E.NOME, S.NOSET_SET, P.CODIGO_PAT, P.DISCR_PAT, P.CODIGO_GRU_PAT, P.CHAPA_PAT, P.BALCO_PAT,"
        " M.CODIGO_MOV, M.DATA_MOV, T.DESCRICAO_TMV, M.DOCUMENTO_MOV, M.HISTORICO_MOV, M.VALOR_MOV "
        "FROM PT_MOVBEM M"
        " INNER JOIN PT_CADPAT P ON P.CODIGO_PAT = M.CODIGO_PAT_MOV"
        " LEFT JOIN PT_TIPOMOV T ON T.CODIGO_TMV = M.TIPO_MOV"
        " LEFT JOIN PT_CADPATS S ON S.CODIGO_SET = M.CODIGO_SET_MOV"
        " LEFT JOIN TABEMPRESA E ON E.EMPRESA = S.EMPRESA_SET "
        "WHERE %1 AND M.DATA_MOV BETWEEN ? AND ? "
        "ORDER BY P.CODIGO_PAT, M.DATA_MOV, M.CODIGO_MOV")
                            .arg(tipos);
    // For exercicio 2023 the bounds are 2023-01-01 and 2023-12-31; BETWEEN includes both ends.
    QSqlQuery query = runStatementQuery(database, sql, {QDate(exercicio, 1, 1), QDate(exercicio, 12, 31)});
    report::Rows rows = rowsOf(query);

    // One block of rows per asset, placed by its first row.
    QList<report::Rows> assets;
    // Comparing with the first row of the last block only works because the query sorts by
    // CODIGO_PAT, so all movements of one asset arrive adjacent.
    for (report::Row &row : rows) {
        row.insert(QStringLiteral("VALOR_MOV"), Decimal::fromVariant(row.value(QStringLiteral("VALOR_MOV"))).toString());
        if (assets.isEmpty()
            || assets.last().first().value(QStringLiteral("CODIGO_PAT")) != row.value(QStringLiteral("CODIGO_PAT")))
            assets.append(report::Rows());
        assets.last().append(row);
    }
    // NOME and NOSET_SET compare as text, and the code compares as an integer, so asset 9 comes
    // before asset 10.
    const auto place = [](const report::Rows &asset) {
        const report::Row &first = asset.first();
        return std::make_tuple(first.value(QStringLiteral("NOME")).toString(),
                               first.value(QStringLiteral("NOSET_SET")).toString(),
                               first.value(QStringLiteral("CODIGO_PAT")).toLongLong());
    };
    // Only whole blocks move, so the movements inside a block keep the date order of the query.
    std::stable_sort(assets.begin(), assets.end(),
                     [&place](const report::Rows &a, const report::Rows &b) { return place(a) < place(b); });
    // Flattening neither adds nor drops rows, so the original row count is the final size.
    report::Rows ordered;
    ordered.reserve(rows.size());
    for (const report::Rows &asset : assets)
        ordered.append(asset);
    return ordered;
}
