#pragma once

#include "format/decimal.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// A bank account of the account lookup (DESCON).
struct BankAccountRow
{
    QString banco;
    QString conta;
    QVariant empresa; // null when the account has no entity
    QString recur;
    Decimal debit;
    Decimal credi;
    Decimal saldo;
    QString balco;
    QString tipo;
    QString vingrupo;
    QString vincodigo;
};

namespace bank_account_lookup {

// Every account whose code matches the search terms (MONTA_FILTRO_LIKE)
// and whose bank is `banco`, blank texts meaning any; ordered by their
// description. Throws SigfisError when the query fails.
QList<BankAccountRow> search(const QSqlDatabase &database, const QString &contaTerms = {},
                             const QString &banco = {});

// The description of one account; empty when there is no such account.
QString description(const QSqlDatabase &database, const QString &conta);

} // namespace bank_account_lookup
