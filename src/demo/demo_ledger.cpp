/*
 * Implements the DemoContext lookups and the two booking primitives the demo writers share. ledger
 * writes a debit row and a credit row to CONDIA. bankEntry writes a cash-book row to ORDCAI and,
 * when the bank matched it, a twin row to ORDCAIBANCO. The generator is seeded with a constant, so
 * the data repeats for the same year and scale as long as callers draw in the same order. The
 * lookups throw SigfisError when nothing matches, except accountFor, which falls back to the
 * entity's main account.
 */
#include "demo/demo_data.h"

#include "common/sigfis_error.h"

#include <QVariant>

namespace {

// Fixed so that the same scale always gives the same installation.
constexpr quint64 kSeed = 20240301;

} // namespace

// structure grows by one for every ten scale steps: scales 1 to 10 give 1, 11 gives 2 and 300
// gives 30.
DemoContext::DemoContext(BatchDatabase &database, int year, int scale)
    : db(database), random(kSeed), year(year), scale(scale), structure(1 + (scale - 1) / 10)
{
}

const DemoEntity &DemoContext::entity(int empresa) const
{
    for (const DemoEntity &e : entities)
        if (e.empresa == empresa)
            return e;
    throw SigfisError(QStringLiteral("Entidade %1 inexistente na demonstração.").arg(empresa));
}

// An account whose balco is "111104" is never returned by the match; when no account matches, the
// entity's main account is used.
DemoAccount &DemoContext::accountFor(int empresa, const QString &vingrupo, const QString &vincodigo)
{
    for (DemoAccount &a : accounts)
        if (a.empresa == empresa && a.vingrupo == vingrupo && a.vincodigo == vincodigo && a.balco != QLatin1String("111104"))
            return a;
    return mainAccount(empresa);
}

// The main account is simply the first account of the entity in list order.
DemoAccount &DemoContext::mainAccount(int empresa)
{
    for (DemoAccount &a : accounts)
        if (a.empresa == empresa)
            return a;
    throw SigfisError(QStringLiteral("Entidade %1 sem conta bancária na demonstração.").arg(empresa));
}

// Only extra sheets are searched, matched by entity and balco.
const DemoRevenueSheet &DemoContext::retentionSheet(int empresa, const QString &balco) const
{
    for (const DemoRevenueSheet &s : revenueSheets)
        if (s.extra && s.empresa == empresa && s.balco == balco)
            return s;
    throw SigfisError(QStringLiteral("Ficha de retenção %1 inexistente na demonstração.").arg(balco));
}

// Writes two rows with the same date and kind: the debit account carrying the value with a zero
// credit, then the credit account the other way round.
void DemoContext::ledger(int empresa, const QDate &date, int ie, const QString &debit, const QString &credit, qint64 cents)
{
    TableWriter &condia = db.table(QStringLiteral("CONDIA"), {"BALCO", "EMPRESA", "DATAE", "IE", "DEBIT", "CREDI"});
    condia.insert({debit, empresa, date, ie, reais(cents), 0});
    condia.insert({credit, empresa, date, ie, 0, reais(cents)});
}

void DemoContext::bankEntry(DemoAccount &account, const QDate &date, const QString &cheque, const QString &nome, qint64 cents)
{
    // Most entries reach the bank within a week; a few never do (cheques
    // kept by the payee), and what falls into the next year waits for it.
    QDate matched = workdayOnOrAfter(date.addDays(random.between(1, 6)));
    // A chance draw, or a match date that falls in the next year, leaves the entry unreconciled.
    if (random.chance(3) || matched.year() != year)
        matched = QDate();
    // The payee name is cut to 50 characters in both tables.
    const QString name = nome.left(50);
    // Positive cents go to CREDI and negative ones to DEBIT as their absolute value, so -12345
    // gives CREDI 0 and DEBIT of 12345 cents.
    db.table(QStringLiteral("ORDCAI"), {"REG", "CONTA", "DTLAN", "CHEQN", "NOME", "CREDI", "DEBIT", "CONCILIADO", "DTCONCILIA"})
        .insert({nextOrdcai++, account.conta, date, cheque.isEmpty() ? QVariant() : QVariant(cheque), name,
                 reais(qMax<qint64>(cents, 0)), reais(qMax<qint64>(-cents, 0)),
                 matched.isValid() ? QStringLiteral("S") : QStringLiteral("N"), matched.isValid() ? QVariant(matched) : QVariant()});
    // Unmatched entries get no bank row at all.
    if (!matched.isValid())
        return;
    db.table(QStringLiteral("ORDCAIBANCO"), {"NLANC", "CONTA", "DTCONTABILIZADO", "CHEQN", "NOME", "CREDI", "DEBIT", "DTCONCILIA"})
        .insert({nextOrdcaibanco++, account.conta, date, cheque.isEmpty() ? QVariant() : QVariant(cheque), name,
                 reais(qMax<qint64>(cents, 0)), reais(qMax<qint64>(-cents, 0)), matched});
}
