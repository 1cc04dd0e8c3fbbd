/*
 * Reads bank accounts from DESCON through prepared, forward-only queries. search builds a WHERE
 * from whichever filters are not blank, joined with AND, and maps each row to a BankAccountRow.
 * description returns the RECUR of one account. Failures to run the query or to fetch a row both
 * end in a SigfisError that starts with kReadError.
 */
#include "registries/bank_account_lookup.h"

#include "format/decimal.h"
#include "format/search_filter.h"
#include "common/sigfis_error.h"
#include "shell/read_failure.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace bank_account_lookup {

namespace {

const QString kReadError = QStringLiteral("Erro ao ler as contas bancárias:");

// Values are bound positionally and in order, so they must follow the ? marks of the SQL. A failed
// prepare short-circuits exec and throws with the driver's text.
QSqlQuery run(const QSqlDatabase &database, const QString &sql, const QVariantList &values)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    bool ok = query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!ok || !query.exec())
        throw SigfisError(QStringLiteral("%1\n%2").arg(kReadError, query.lastError().text()));
    return query;
}

} // namespace

QList<BankAccountRow> search(const QSqlDatabase &database, const QString &contaTerms, const QString &banco)
{
    QStringList conditions;
    QVariantList values;
    // The LIKE condition carries no ? mark, so values holds only the bank, which keeps
    // placeholders and bound values matched.
    if (!contaTerms.trimmed().isEmpty())
        conditions.append(MONTA_FILTRO_LIKE(QStringLiteral("DESCON.CONTA"), contaTerms));
    if (!banco.trimmed().isEmpty()) {
        conditions.append(QStringLiteral("DESCON.BANCO = ?"));
        values.append(banco);
    }
    QString sql = QStringLiteral("SELECT BANCO, CONTA, EMPRESA, RECUR, DEBIT, CREDI, SALDO, BALCO, TIPO, VINGRUPO, "
                                 "VINCODIGO FROM DESCON ");
    // With both filters blank there is no WHERE, and every account comes back.
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY RECUR");

    QSqlQuery query = run(database, sql, values);
    QList<BankAccountRow> rows;
    // EMPRESA stays a QVariant so a null entity comes back as null; DEBIT, CREDI and SALDO become
    // Decimals.
    while (query.next())
        rows.append({query.value(0).toString(), query.value(1).toString(), query.value(2), query.value(3).toString(),
                     Decimal::fromAmount(query.value(4)), Decimal::fromAmount(query.value(5)), Decimal::fromAmount(query.value(6)),
                     query.value(7).toString(), query.value(8).toString(), query.value(9).toString(),
                     query.value(10).toString()});
    // next() is false both after the last row and when a fetch fails, so the query is checked
    // before the rows are returned.
    throwIfReadFailed(query, kReadError);
    return rows;
}

QString description(const QSqlDatabase &database, const QString &conta)
{
    // Only the first matching row is read; its column 1 is RECUR.
    QSqlQuery query =
        run(database, QStringLiteral("select conta, recur from descon where conta = ?"), {conta.trimmed()});
    if (query.next())
        return query.value(1).toString();
    throwIfReadFailed(query, kReadError);
    return {};
}

} // namespace bank_account_lookup
