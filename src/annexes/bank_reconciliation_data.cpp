/*
 * Reads from the database everything one month's reconciliation of a bank account prints, and
 * checks the account and entity choices that come before it. load reads the account's DESCON row,
 * then runs four item queries built from two SQL templates that differ only in the amount column.
 * It sums each block and runs two balance queries. Finally it derives the month name and a
 * bracketed date text from monthEnd. entityOfAccount and accountsOf reject bad input with
 * StatementInputError, which carries the name of the input control. Every query goes through
 * runStatementQuery.
 */
#include "annexes/bank_reconciliation_data.h"

#include "format/decimal.h"
#include "annexes/statement_input_error.h"
#include "annexes/statement_query.h"
#include "format/calendar.h"

namespace {

// Cheques issued (debits) and deposits (credits) of the books not matched
// by the month's end, and the bank's entries of earlier years matched
// after it. `amountColumn` is DEBIT or CREDI.
QString pendingEntriesSql(const QString &amountColumn)
{
    // The first branch takes book entries up to the month's end that were not reconciled by then.
    // It skips names beginning "Saldo de B" but keeps rows whose NOME is null. Grouping on date,
    // cheque and name adds up the split lines of one cheque. The second branch takes bank entries
    // of any age that are not reconciled, or entries booked in an earlier year and reconciled
    // after the month's end. UNION drops identical rows, and ORDER BY 1, 2 sorts by date, then by
    // cheque number.
    return QStringLiteral(
               "SELECT CAST(DTLAN AS DATE) AS DTLAN, CHEQN, NOME, SUM(CREDI) AS CREDI, SUM(DEBIT) AS DEBIT "
               "FROM ORDCAI WHERE (DTCONCILIA IS NULL OR DTCONCILIA > ?) AND CONTA = ? AND DTLAN <= ? "
               "AND %1 <> 0 AND ((NOME NOT LIKE 'Saldo de B%') OR (NOME IS NULL)) "
               "GROUP BY CONTA, DTLAN, CHEQN, NOME "
               "UNION "
               "SELECT CAST(DTCONTABILIZADO AS DATE), CHEQN, NOME, SUM(CREDI), SUM(DEBIT) FROM ORDCAIBANCO "
               "WHERE CONTA = ? AND %1 <> 0 AND (DTCONCILIA IS NULL OR "
               "(EXTRACT(YEAR FROM DTCONTABILIZADO) < ? AND DTCONCILIA > ?)) "
               "GROUP BY CONTA, DTCONTABILIZADO, CHEQN, NOME "
               "ORDER BY 1, 2")
        .arg(amountColumn);
}

// The bank's entries matched by the month's end and not booked by then, by
// the date they print (those not booked at all first), then as entered.
QString unbookedEntriesSql(const QString &amountColumn)
{
    // There is no grouping here, so each bank entry is its own line, and NLANC orders entries that
    // fall on the same date.
    return QStringLiteral(
               "SELECT CAST(DTCONTABILIZADO AS DATE), CHEQN, NOME, CREDI, DEBIT FROM ORDCAIBANCO "
               "WHERE CONTA = ? AND ((DTCONCILIA <= ? AND (DTCONTABILIZADO > ? OR DTCONTABILIZADO IS NULL))) "
               "AND %1 <> 0 ORDER BY DTCONTABILIZADO, NLANC")
        .arg(amountColumn);
}

// Columns are read by position (date, cheque, name, credit, debit), which is why both templates
// select in that order.
QList<BankReconciliationItem> readItems(QSqlQuery query)
{
    QList<BankReconciliationItem> items;
    while (query.next())
        items.append({query.value(0).toDate(), query.value(1).toString(), query.value(2).toString(),
                      Decimal::fromAmount(query.value(3)), Decimal::fromAmount(query.value(4))});
    checkStatementRows(query);
    return items;
}

// The member pointer picks which amount is summed; an empty block gives a default-constructed
// Decimal.
Decimal sumOf(const QList<BankReconciliationItem> &items, Decimal BankReconciliationItem::*amount)
{
    Decimal total;
    for (const BankReconciliationItem &item : items)
        total += item.*amount;
    return total;
}

// SUM over no matching rows yields a null; a missing row passes an empty QVariant; both go to
// Decimal::fromAmount.
Decimal balance(QSqlQuery query)
{
    return Decimal::fromAmount(query.next() ? query.value(0) : QVariant());
}

} // namespace

BankReconciliationData BankReconciliationData::load(const QSqlDatabase &database, const QString &account,
                                                    int entity, const QDate &monthEnd, int exercise)
{
    BankReconciliationData data;
    // If the account has no DESCON row for this entity, the heading fields keep their defaults and
    // loading still goes on, because the item queries filter by account only.
    QSqlQuery row = runStatementQuery(
        database,
        QStringLiteral("SELECT CONTA, CONTAC, BANCO, RECUR, EMPRESA FROM DESCON "
                       "WHERE DESCON.CONTA = ? AND DESCON.EMPRESA = ? ORDER BY DESCON.CONTA"),
        {account, entity});
    if (row.next()) {
        data.conta = row.value(0).toString();
        data.contac = row.value(1).toString();
        data.banco = row.value(2).toString();
        data.recur = row.value(3).toString();
        data.empresa = row.value(4).toInt();
    }

    // The earlier-year test uses the year of monthEnd, not exercise: with 31/03/2024, bank entries
    // booked in 2023 or before and reconciled after 31 March still appear.
    const int year = monthEnd.year();
    // The bindings follow the placeholders in order: reconciliation cutoff, account and entry
    // cutoff for the books branch, then account, year and reconciliation cutoff for the bank
    // branch.
    data.cheques = readItems(runStatementQuery(database, pendingEntriesSql(QStringLiteral("DEBIT")),
                                               {monthEnd, account, monthEnd, account, year, monthEnd}));
    data.depositos = readItems(runStatementQuery(database, pendingEntriesSql(QStringLiteral("CREDI")),
                                                 {monthEnd, account, monthEnd, account, year, monthEnd}));
    data.debitos = readItems(
        runStatementQuery(database, unbookedEntriesSql(QStringLiteral("DEBIT")), {account, monthEnd, monthEnd}));
    data.creditos = readItems(
        runStatementQuery(database, unbookedEntriesSql(QStringLiteral("CREDI")), {account, monthEnd, monthEnd}));

    // Each block is summed over the same column its query required to be non-zero.
    data.totalCheques = sumOf(data.cheques, &BankReconciliationItem::debit);
    data.totalDepositos = sumOf(data.depositos, &BankReconciliationItem::credi);
    data.totalDebitos = sumOf(data.debitos, &BankReconciliationItem::debit);
    data.totalCreditos = sumOf(data.creditos, &BankReconciliationItem::credi);

    // The book balance is credits minus debits of every entry up to monthEnd, with no lower date
    // bound.
    data.saldoContabil = balance(runStatementQuery(
        database,
        QStringLiteral("SELECT (SUM(CREDI)-SUM(DEBIT)) AS SALDO_CONT FROM ORDCAI WHERE DTLAN <= ? AND CONTA = ?"),
        {monthEnd, account}));
    // This counts the bank's entries reconciled by monthEnd in a year no earlier than exercise,
    // that are either unbooked by monthEnd or booked in a year before exercise. The procedure
    // receives the account, 1 January of exercise and monthEnd.
    data.saldoBanco = balance(runStatementQuery(
        database,
        QStringLiteral("SELECT (SUM(CREDI)-SUM(DEBIT)) AS SALDO_BANCO FROM PROCEDURE_ORDCAIBANCO(?, ?, ?) "
                       "WHERE DTCONCILIA <= ? "
                       "AND ((DTCONTABILIZADO IS NULL OR DTCONTABILIZADO > ?) "
                       "OR (EXTRACT(YEAR FROM DTCONTABILIZADO) < ?)) "
                       "AND EXTRACT(YEAR FROM DTCONCILIA) >= ?"),
        {account, QDate(exercise, 1, 1), monthEnd, monthEnd, monthEnd, exercise, exercise}));

    // NOME_MES takes the month number as text, such as "3" for March.
    data.mes = NOME_MES(QString::number(monthEnd.month()));
    data.ultimo = QStringLiteral("( ") + monthEnd.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" )");
    return data;
}

int BankReconciliationData::entityOfAccount(const QSqlDatabase &database, const QString &account)
{
    // Every error from this method names the edConta control.
    const QString control = QStringLiteral("edConta");
    // A blank or whitespace-only account is rejected before any query runs.
    if (account.trimmed().isEmpty())
        throw StatementInputError(kContaAusente, control);
    QSqlQuery query =
        runStatementQuery(database, QStringLiteral("SELECT EMPRESA FROM DESCON WHERE CONTA = ?"), {account});
    if (!query.next())
        throw StatementInputError(QStringLiteral("Conta Bancária %1 Não Localizada!").arg(account), control);
    // A null EMPRESA gets its own message instead of turning into entity 0 through toInt.
    if (query.value(0).isNull())
        throw StatementInputError(QStringLiteral("Conta Bancária %1 Sem Entidade Contábil!").arg(account), control);
    // If the account appears more than once, only the first row's entity is used.
    return query.value(0).toInt();
}

QStringList BankReconciliationData::accountsOf(const QSqlDatabase &database, int entity)
{
    // Entity 0, the default of BankReconciliationData::empresa, and negative values count as no
    // entity chosen.
    if (entity <= 0)
        throw StatementInputError(QStringLiteral("Selecione uma Empresa Antes de Continuar!"),
                                  QStringLiteral("edEmpresa"));
    QSqlQuery query = runStatementQuery(
        database, QStringLiteral("SELECT CONTA FROM DESCON WHERE EMPRESA = ? ORDER BY CONTA"), {entity});
    QStringList accounts;
    while (query.next())
        accounts.append(query.value(0).toString());
    checkStatementRows(query);
    // An empty result is an error, so a returned list always holds at least one account.
    if (accounts.isEmpty())
        throw StatementInputError(QStringLiteral("Nenhuma Conta Encontrada para Essa Entidade!"),
                                  QStringLiteral("edEmpresa"));
    return accounts;
}
