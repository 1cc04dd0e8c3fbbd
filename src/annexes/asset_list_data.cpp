#include "annexes/asset_list_data.h"

#include "annexes/statement_query.h"
#include "format/decimal.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

const QString kAssetColumns = QStringLiteral(
    " P.CODIGO_PAT, P.DISCR_PAT, P.BALCO_PAT, P.CODIGO_GRU_PAT, P.CHAPA_PAT, P.QUAN_PAT, P.OBS_PAT, ");

// What the lists print of an asset: its unit's fields, the inventory number
// as printed, the group in three digits before the tag; the value as an
// exact text and the unit value beside it; the quantity as a number, so
// that it prints as "3" and not as "3.000". The codes behind the number are
// let go: a list of every asset of a municipality holds what it prints and
// no more.
class PrintedAsset
{
public:
    explicit PrintedAsset(QStringList units)
        : m_units(std::move(units)),
          m_fields(std::make_shared<const report::RowFields>(
              m_units
              + QStringList{QStringLiteral("DISCR_PAT"), QStringLiteral("BALCO_PAT"), QStringLiteral("INVENTARIO"),
                            QStringLiteral("UNIDADE_MEDIDA"), QStringLiteral("QUAN_PAT"), QStringLiteral("OBS_PAT"),
                            QStringLiteral("VALOR"), QStringLiteral("UNITARIO")}))
    {
    }

    report::Row operator()(const report::Row &asset) const
    {
        QList<QVariant> values;
        values.reserve(m_fields->names().size());
        for (const QString &unit : m_units)
            values << asset.value(unit);
        const QVariant grupo = asset.value(QStringLiteral("CODIGO_GRU_PAT"));
        const Decimal valor = Decimal::fromVariant(asset.value(QStringLiteral("VALOR")));
        const QVariant quantidade = asset.value(QStringLiteral("QUAN_PAT"));
        const Decimal quantity = Decimal::fromVariant(quantidade);
        values << asset.value(QStringLiteral("DISCR_PAT")) << asset.value(QStringLiteral("BALCO_PAT"))
               << (grupo.isNull() ? QString() : QStringLiteral("%1 ").arg(grupo.toInt(), 3, 10, QLatin1Char('0')))
                      + asset.value(QStringLiteral("CHAPA_PAT")).toString()
               << QStringLiteral("UN") << (quantidade.isNull() ? QVariant() : QVariant(quantity.toDouble()))
               << asset.value(QStringLiteral("OBS_PAT")) << valor.toString()
               << (quantity > Decimal() ? valor.dividedBy(quantity, 2).toString() : valor.toString());
        return report::Row(m_fields, std::move(values));
    }

private:
    QStringList m_units;
    std::shared_ptr<const report::RowFields> m_fields;
};

// Where an asset goes in the listing: per current unit (none first, as
// Firebird orders), then by first addition and by code, which is unique.
struct ListingPlace
{
    QVariant unit;
    QDate firstAddition;
    qlonglong asset = 0;

    bool operator<(const ListingPlace &other) const
    {
        if (unit.isNull() != other.unit.isNull())
            return unit.isNull();
        if (!unit.isNull()) {
            const QPartialOrdering units = QVariant::compare(unit, other.unit);
            if (units != QPartialOrdering::Equivalent)
                return units == QPartialOrdering::Less;
        }
        if (firstAddition != other.firstAddition)
            return firstAddition < other.firstAddition;
        return asset < other.asset;
    }
};

} // namespace

report::Rows loadAssetListing(const QSqlDatabase &database, const QDate &data)
{
    // Put in order here, not by the engine: Firebird sorts whole rows, long
    // notes included, and at a municipality's thousands of assets that sort
    // alone took more memory than the listing.
    const QString sql = QStringLiteral(
        "SELECT P.CODIGO_SET_ATU_PAT, A.PRIMEIRA, CAST(P.CODIGO_SET_ATU_PAT AS VARCHAR(20)) AS UNIDADE,"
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
            "                  WHERE B.CODIGO_PAT_MOV = P.CODIGO_PAT AND B.TIPO_MOV = 'B' AND B.DATA_MOV <= ?)");
    QSqlQuery query = runStatementQuery(database, sql, {data, data, data});
    const PrintedAsset printed({QStringLiteral("UNIDADE"), QStringLiteral("DESCR_UNIDADE"),
                                QStringLiteral("DESCR_SUBUNIDADE")});
    std::vector<ListingPlace> places;
    const report::Rows rows = rowsOf(query, [&](const report::Row &asset) {
        places.push_back({asset.value(QStringLiteral("CODIGO_SET_ATU_PAT")),
                          asset.value(QStringLiteral("PRIMEIRA")).toDate(),
                          asset.value(QStringLiteral("CODIGO_PAT")).toLongLong()});
        return printed(asset);
    });
    std::vector<qsizetype> order(places.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&places](qsizetype a, qsizetype b) { return places[a] < places[b]; });
    report::Rows ordered;
    ordered.reserve(rows.size());
    for (const qsizetype index : order)
        ordered.append(rows.at(index));
    return ordered;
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
    return rowsOf(query, PrintedAsset({QStringLiteral("UNIDADE"), QStringLiteral("DESCR_UNIDADE"),
                                       QStringLiteral("DESCR_SUBUNIDADE"), QStringLiteral("CODIGO_SET")}));
}
