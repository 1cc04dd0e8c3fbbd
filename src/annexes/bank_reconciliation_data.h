#pragma once

#include "format/decimal.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// One item of a block of the reconciliation.
struct BankReconciliationItem
{
    QDate data; // entry date, or the date the bank entry was booked
    QString cheqn;
    QString nome;
    Decimal credi;
    Decimal debit;
};

// The reconciliation of one bank account at the end of a month: the four
// blocks that explain the difference between the bank statement and the
// books, and the summary box.
struct BankReconciliationData
{
    // Printing one account without naming it.
    static inline const QString kContaAusente = QStringLiteral("Selecione a Conta Bancária Antes de Continuar!");

    QString conta;
    QString contac; // the account number as the bank prints it
    QString banco;
    QString recur;
    int empresa = 0;

    QList<BankReconciliationItem> cheques;   // issued and not yet presented
    QList<BankReconciliationItem> depositos; // ANEXO I, not yet credited
    QList<BankReconciliationItem> debitos;   // ANEXO II, bank debits not booked
    QList<BankReconciliationItem> creditos;  // ANEXO III, bank credits not booked

    Decimal totalCheques;   // sum of the debits of the cheques
    Decimal totalDepositos; // sum of the credits of ANEXO I
    Decimal totalDebitos;   // sum of the debits of ANEXO II
    Decimal totalCreditos;  // sum of the credits of ANEXO III

    // Balances; an account without entries has zero balances.
    Decimal saldoContabil; // the books up to the month's end
    Decimal saldoBanco;    // the bank statement's items up to the month's end

    Decimal somar() const { return totalDepositos + totalDebitos; }
    Decimal subtrair() const { return totalCheques + totalCreditos; }
    Decimal subTotal() const { return somar() - subtrair(); }

    QString mes;     // the month's name ("Março")
    QString ultimo;  // "( 31/03/2024 )"

    // Reads the reconciliation of `account` of `entity` for the month that
    // ends on `monthEnd`; `exercise` is the installation's exercise year.
    // Throws SigfisError when a query fails.
    static BankReconciliationData load(const QSqlDatabase &database, const QString &account, int entity,
                                       const QDate &monthEnd, int exercise);

    // The entity of an account. Throws StatementInputError naming the
    // account when it is blank, not in DESCON or of no entity.
    static int entityOfAccount(const QSqlDatabase &database, const QString &account);

    // The accounts of an entity in the order of their codes. Throws
    // StatementInputError when the entity is missing or has no account.
    static QStringList accountsOf(const QSqlDatabase &database, int entity);
};
