/*
 * Reads the VINCODIGO funding link codes with their VINGRUPO group names, using one of three
 * queries, and returns them sorted by group and code for a tree. The two captions join group, code
 * and names into display texts.
 */
#include "registries/funding_link_lookup.h"

#include "format/search_filter.h"
#include "common/sigfis_error.h"
#include "shell/read_failure.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

QString FundingLinkRow::groupCaption() const
{
    // Group, three spaces, group name: group "1" named "A" gives "1   A".
    return vingrupo + QStringLiteral("   ") + vingruponome;
}

QString FundingLinkRow::linkCaption() const
{
    // Group and code with one space between, three spaces, then the code's name: "1", "2" and "B"
    // give "1 2   B".
    return vingrupo + QLatin1Char(' ') + vincodigo + QStringLiteral("   ") + vincodigonome;
}

namespace funding_link_lookup {

QList<FundingLinkRow> load(const QSqlDatabase &database, const QString &terms, bool onlyUsed)
{
    QString sql;
    // Non-empty terms win over onlyUsed. The search looks among all codes, and its LEFT JOIN keeps
    // codes with no VINGRUPO row, showing an empty group name. onlyUsed keeps codes used by a
    // RECDIS, DESDIS or DESCON row, and its INNER JOIN drops codes with no group row.
    if (!terms.isEmpty())
        sql = QStringLiteral("SELECT VINCODIGO.VINGRUPO, VINCODIGO.VINCODIGO, VINCODIGO.VINCODIGONOME, "
                             "VINGRUPO.VINGRUPONOME FROM VINCODIGO LEFT JOIN VINGRUPO "
                             "ON VINGRUPO.VINGRUPO=VINCODIGO.VINGRUPO WHERE ")
            + MONTA_FILTRO_LIKE(QStringLiteral("VINCODIGO.VINCODIGONOME"), terms)
            + QStringLiteral(" ORDER BY VINGRUPO.VINGRUPONOME,VINCODIGO.VINCODIGONOME");
    else if (onlyUsed)
        sql = QStringLiteral(
            "SELECT VINCODIGO.VINGRUPO, VINCODIGO.VINCODIGO, VINCODIGO.VINCODIGONOME, VINGRUPO.VINGRUPONOME "
            "FROM VINCODIGO INNER JOIN VINGRUPO ON VINGRUPO.VINGRUPO = VINCODIGO.VINGRUPO "
            "WHERE EXISTS (SELECT 1 FROM RECDIS WHERE RECDIS.VINGRUPO = VINCODIGO.VINGRUPO "
            "AND RECDIS.VINCODIGO = VINCODIGO.VINCODIGO) "
            "OR EXISTS (SELECT 1 FROM DESDIS WHERE DESDIS.VINGRUPO = VINCODIGO.VINGRUPO "
            "AND DESDIS.VINCODIGO = VINCODIGO.VINCODIGO) "
            "OR EXISTS (SELECT 1 FROM DESCON WHERE DESCON.VINGRUPO = VINCODIGO.VINGRUPO "
            "AND DESCON.VINCODIGO = VINCODIGO.VINCODIGO) "
            "ORDER BY VINCODIGO.VINGRUPO, VINCODIGO.VINCODIGO");
    else
        sql = QStringLiteral("SELECT VINCODIGO.VINGRUPO, VINCODIGO.VINCODIGO, VINCODIGO.VINCODIGONOME, "
                             "VINGRUPO.VINGRUPONOME FROM VINCODIGO LEFT JOIN VINGRUPO "
                             "ON VINGRUPO.VINGRUPO=VINCODIGO.VINGRUPO "
                             "ORDER BY VINCODIGO.VINGRUPO,VINCODIGO.VINCODIGO");

    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.exec(sql))
        throw SigfisError(QStringLiteral("Erro ao ler os vínculos:\n") + query.lastError().text());
    QList<FundingLinkRow> rows;
    while (query.next())
        rows.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                     query.value(3).toString()});
    throwIfReadFailed(query, QStringLiteral("Erro ao ler os vínculos:"));
    // The tree goes by group and code whatever order the search had.
    std::stable_sort(rows.begin(), rows.end(), [](const FundingLinkRow &a, const FundingLinkRow &b) {
        // The sort is stable, so tied rows keep the query's order. Group and code compare as text,
        // which puts group "10" before "9".
        return std::pair(a.vingrupo, a.vincodigo) < std::pair(b.vingrupo, b.vincodigo);
    });
    return rows;
}

} // namespace funding_link_lookup
