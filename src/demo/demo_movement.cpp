/*
 * Generates a year of budget execution for each entity in the context. It writes opening balances,
 * then commitments with their reversals, liquidations, payments, retentions and travel records.
 * After those come earlier years' payables, revenue, and bank-only fees and interest. run() plans
 * every commitment first, sorts the plans by date and only then numbers them, so PKEMP and the
 * per-entity NEMPG rise with the commitment date. Every money movement goes through
 * DemoContext::ledger and bankEntry, and all draws come from the context's single generator, so
 * changing the order of calls changes the data produced. Amounts are integer cents, converted by
 * reais when written.
 */
#include "demo/demo_data.h"
#include "demo/demo_people.h"

#include <QVariant>

#include <algorithm>
#include <functional>

namespace {

// Ledger entry kinds of the daily movement.
constexpr int kOpening = 1;
// Also used for partial reversals and for cancellations of earlier years' payables, with the
// accounts arranged differently for each.
constexpr int kCommitted = 5;
constexpr int kLiquidated = 6;
constexpr int kPaid = 7;
constexpr int kCollected = 8;
constexpr int kRetained = 9;

// A commitment before it is numbered, with its contract, tender and description. parcels is how
// many liquidations it gets, monthlyParcels spaces them 30 days apart, and travel 0 means no
// travel record.
struct Planned
{
    DemoCommitment commitment;
    QString contrato, numlic, produ;
    int parcels = 1;
    bool monthlyParcels = false;
    int travel = 0; // 'D' daily allowance, 'V' ticket, 'A' advance
};

// paid stays invalid when the parcel is not paid within the year.
struct Parcel
{
    int numsub = 0;
    QDate liquidated, paid;
    qint64 value = 0;
};

bool startsWith(const QString &catec, const char *prefix)
{
    return catec.startsWith(QLatin1String(prefix));
}

// The first matching prefix wins; any catec not starting with "3.1" or "4." goes to 511102.
QString expenseAccount(const QString &catec)
{
    if (startsWith(catec, "3.1"))
        return QStringLiteral("511101");
    if (startsWith(catec, "4."))
        return QStringLiteral("511103");
    return QStringLiteral("511102");
}

QString payableAccount(const QString &catec)
{
    return startsWith(catec, "3.1") ? QStringLiteral("211102") : QStringLiteral("211101");
}

// Invoiced categories get NOTA rows at liquidation and may carry a tender number.
bool invoiced(const QString &catec)
{
    return startsWith(catec, "3.3.90.30") || startsWith(catec, "3.3.90.39") || startsWith(catec, "3.3.90.40")
        || startsWith(catec, "4.4.90.5");
}

QString description(DemoRandom &r, const DemoSheet &sheet, const QString &creditor)
{
    const QString &c = sheet.catec;
    QString what;
    if (startsWith(c, "3.1.90.11"))
        what = QStringLiteral("Folha de pagamento dos servidores - vencimentos e vantagens");
    else if (startsWith(c, "3.1.90.13"))
        what = QStringLiteral("Obrigações patronais - contribuição previdenciária sobre a folha");
    else if (startsWith(c, "3.3.90.14"))
        what = QStringLiteral("Diárias para viagem a serviço ao Rio de Janeiro - reunião na Secretaria de Estado");
    else if (startsWith(c, "3.3.90.33"))
        what = QStringLiteral("Passagens rodoviárias para capacitação de servidores em Niterói");
    else if (startsWith(c, "3.3.90.30"))
        what = r.chance(50) ? QStringLiteral("Aquisição de material de consumo para manutenção das atividades")
                            : QStringLiteral("Aquisição de gêneros alimentícios e material de limpeza");
    else if (startsWith(c, "3.3.90.36"))
        what = QStringLiteral("Serviços prestados por pessoa física - aulas de música e oficinas");
    else if (startsWith(c, "3.3.90.40"))
        what = QStringLiteral("Locação de sistema de gestão e suporte técnico de informática");
    else if (startsWith(c, "3.3.50.43"))
        what = QStringLiteral("Subvenção social à Associação Beneficente São Vicente de Paulo");
    else if (startsWith(c, "4.4.90.51"))
        what = QStringLiteral("Execução de obra conforme boletim de medição");
    else if (startsWith(c, "4.4.90.52"))
        what = QStringLiteral("Aquisição de equipamentos e mobiliário para as unidades");
    else if (startsWith(c, "4.6"))
        what = QStringLiteral("Amortização de parcelamento junto à Caixa Econômica Federal");
    else
        what = QStringLiteral("Prestação de serviços de manutenção e conservação");
    // Ends with the creditor's name, for example "Execução de obra conforme boletim de medição -
    // <creditor>."
    return QStringLiteral("%1 - %2.").arg(what, creditor);
}

// The first matching prefix decides the range passed to cents; any other category falls back to
// 300 to 25000.
qint64 amountFor(DemoRandom &r, const QString &catec)
{
    if (startsWith(catec, "3.1.90.11"))
        return r.cents(60000, 220000);
    if (startsWith(catec, "3.1.90.13"))
        return r.cents(12000, 45000);
    if (startsWith(catec, "3.3.90.14") || startsWith(catec, "3.3.90.33"))
        return r.cents(150, 1800);
    if (startsWith(catec, "4.4.90.51"))
        return r.cents(40000, 250000);
    if (startsWith(catec, "4.6"))
        return r.cents(20000, 60000);
    return r.cents(300, 25000);
}

class MovementWriter
{
public:
    // Maps creditor code to name and document, from the entities first and then the suppliers and
    // servants; a later insert with the same code replaces the earlier one.
    explicit MovementWriter(DemoContext &c) : m_c(c)
    {
        for (const DemoEntity &e : m_c.entities) {
            m_creditorNames.insert(e.creditor, e.nome);
            m_creditorDocuments.insert(e.creditor, e.cnpj);
        }
        for (const QList<DemoCreditor> *list : {&m_c.suppliers, &m_c.servants})
            for (const DemoCreditor &d : *list) {
                m_creditorNames.insert(d.codif, d.nome);
                m_creditorDocuments.insert(d.codif, d.insmf);
            }
    }

    void run()
    {
        writeOpeningBalances();
        QList<Planned> plan = planCommitments();
        // The stable sort keeps commitments of the same date in planning order, so numbering stays
        // the same from run to run.
        std::stable_sort(plan.begin(), plan.end(), [](const Planned &a, const Planned &b) {
            return a.commitment.date < b.commitment.date;
        });
        // NEMPG counts from 1 separately for each entity, while PKEMP comes from the context's
        // counter shared by all.
        QHash<int, int> nempg;
        for (Planned &p : plan) {
            p.commitment.pkemp = m_c.nextPkemp++;
            p.commitment.nempg = ++nempg[p.commitment.sheet->empresa];
            writeCommitment(p);
        }
        writeRemainingPayables();
        writeRevenue();
        writeBankOnlyEntries();
    }

private:
    // Extra sheets are always excluded; the returned pointers point into m_c.sheets and are only
    // valid while that list is unchanged.
    QList<const DemoSheet *> sheetsOf(int empresa, const std::function<bool(const DemoSheet &)> &accept) const
    {
        QList<const DemoSheet *> found;
        for (const DemoSheet &s : m_c.sheets)
            if (s.empresa == empresa && !s.extra && accept(s))
                found.append(&s);
        return found;
    }

    // Draws in a fixed order: amount, then description, then the parcel roll; callers that later
    // overwrite the value or parcels still consume these draws.
    Planned planned(const DemoSheet &sheet, const QDate &date, const DemoCreditor &creditor, const QString &tpem)
    {
        Planned p;
        p.commitment.sheet = &sheet;
        p.commitment.codif = creditor.codif;
        p.commitment.date = date;
        p.commitment.value = amountFor(m_c.random, sheet.catec);
        p.commitment.tpem = tpem;
        p.commitment.catec = sheet.catec;
        p.produ = description(m_c.random, sheet, creditor.nome);
        const int roll = m_c.random.between(1, 100);
        // A roll of 1–75 gives one parcel, 76–92 gives two and 93–100 gives three.
        p.parcels = roll <= 75 ? 1 : (roll <= 92 ? 2 : 3);
        return p;
    }

    QList<Planned> planCommitments()
    {
        DemoRandom &r = m_c.random;
        QList<Planned> plan;
        for (const DemoEntity &entity : m_c.entities) {
            const int e = entity.empresa;
            // Payroll, daily allowances and tickets are excluded here because each has its own
            // loop below.
            const auto ordinary = sheetsOf(e, [](const DemoSheet &s) {
                return !startsWith(s.catec, "3.1") && !startsWith(s.catec, "3.3.90.14") && !startsWith(s.catec, "3.3.90.33");
            });
            const auto payroll = sheetsOf(e, [](const DemoSheet &s) { return startsWith(s.catec, "3.1") && s.dotac > 0; });
            const auto allowances = sheetsOf(e, [](const DemoSheet &s) { return startsWith(s.catec, "3.3.90.14"); });
            const auto tickets = sheetsOf(e, [](const DemoSheet &s) { return startsWith(s.catec, "3.3.90.33"); });
            const auto consumption = sheetsOf(e, [](const DemoSheet &s) { return startsWith(s.catec, "3.3.90.30") && s.dotac > 0; });
            // Payroll is committed to the entity itself as creditor.
            const DemoCreditor payrollCreditor{entity.creditor, entity.nome, entity.cnpj, false};

            for (int month = 1; month <= 12; ++month) {
                // The count is multiplied by scaleOf(month); 10 monthly commitments with a factor
                // of 3 give 30 that month.
                for (int i = 0; i < entity.monthlyCommitments * m_c.scaleOf(month); ++i) {
                    const DemoSheet &sheet = *r.pick(ordinary);
                    const QDate date = r.workday(m_c.year, month, 1, 28);
                    const bool person = startsWith(sheet.catec, "3.3.90.36");
                    const DemoCreditor &creditor = person ? r.pick(m_c.servants) : r.pick(m_c.suppliers);
                    Planned p = planned(sheet, date, creditor, startsWith(sheet.catec, "3.3.90.40") ? QStringLiteral("ES") : QStringLiteral("OR"));
                    if (invoiced(sheet.catec) && r.chance(35)) {
                        // A purchase under a tender that has no contract.
                        const QString &numlic = r.pick(m_c.tenders);
                        // The tender is kept only when its number ends with the current year, such
                        // as "012/2024" in 2024; the draw is consumed either way.
                        if (numlic.endsWith(QString::number(m_c.year)))
                            p.numlic = numlic;
                    }
                    // Exactly one commitment, the fifth of March for entity 1, carries a contract
                    // and a tender dated the year before.
                    if (e == 1 && month == 3 && i == 4) {
                        // References the accounting system lets through and
                        // the remittance has to report.
                        p.contrato = QStringLiteral("999/%1").arg(m_c.year - 1);
                        p.numlic = QStringLiteral("099/%1").arg(m_c.year - 1);
                    }
                    plan.append(p);
                }
                // One single-parcel commitment per payroll sheet with a positive dotac per unit of
                // the month's scale, dated between the 20th and the 25th.
                for (const DemoSheet *sheet : payroll)
                    for (int i = 0; i < m_c.scaleOf(month); ++i) {
                        Planned p = planned(*sheet, r.workday(m_c.year, month, 20, 25), payrollCreditor, QStringLiteral("ES"));
                        p.parcels = 1;
                        plan.append(p);
                    }
                // Two allowances per scale unit, skipped when the entity has no such sheet.
                for (int i = 0; i < 2 * m_c.scaleOf(month) && !allowances.isEmpty(); ++i) {
                    Planned p = planned(*r.pick(allowances), r.workday(m_c.year, month, 1, 20), r.pick(m_c.servants), QStringLiteral("OR"));
                    p.parcels = 1;
                    p.travel = 'D';
                    plan.append(p);
                }
                for (int i = 0; i < m_c.scaleOf(month) && !tickets.isEmpty(); ++i) {
                    Planned p = planned(*r.pick(tickets), r.workday(m_c.year, month, 1, 20), r.pick(m_c.suppliers), QStringLiteral("OR"));
                    p.parcels = 1;
                    p.travel = 'V';
                    plan.append(p);
                }
                // Only entity 1 gets advances; the value drawn by planned() is replaced with a
                // smaller one.
                if (e == 1)
                    for (int i = 0; i < m_c.scaleOf(month); ++i) {
                        Planned p = planned(*r.pick(consumption), r.workday(m_c.year, month, 1, 20), r.pick(m_c.servants), QStringLiteral("AD"));
                        p.commitment.value = r.cents(500, 4000);
                        p.produ = QStringLiteral("Adiantamento (suprimento de fundos) para despesas miúdas de pronto pagamento.");
                        p.parcels = 1;
                        p.travel = 'A';
                        plan.append(p);
                    }
            }
        }

        // Every contract in force gets its global commitment, liquidated
        // month by month.
        for (const DemoContract &contract : m_c.contracts) {
            // Contracts that do not overlap the exercise year are skipped.
            if (contract.start.year() > m_c.year || contract.end.year() < m_c.year)
                continue;
            // Contracts started in an earlier year are committed on the first workday from 2
            // January.
            const QDate date = contract.start.year() < m_c.year ? workdayOnOrAfter(QDate(m_c.year, 1, 2)) : contract.start;
            const DemoCreditor *creditor = nullptr;
            // When several suppliers share the code, the last one wins; a contract with no
            // supplier is skipped.
            for (const DemoCreditor &s : m_c.suppliers)
                if (s.codif == contract.codif)
                    creditor = &s;
            if (!creditor)
                continue;
            Planned p = planned(*contract.sheet, date, *creditor, QStringLiteral("GL"));
            p.contrato = contract.codigo;
            p.numlic = contract.numlic;
            p.monthlyParcels = true;
            // At most six monthly parcels, and never past December: a June start gives 6 and an
            // October start gives 3.
            p.parcels = qMin(6, 13 - date.month());
            // The value is capped by the contract value but kept at no less than 10000 cents per
            // parcel.
            p.commitment.value = qMax<qint64>(p.parcels * 10000, qMin(contract.value, m_c.random.cents(20000, 200000)));
            plan.append(p);
        }
        return plan;
    }

    QList<Parcel> parcelsOf(const Planned &p)
    {
        DemoRandom &r = m_c.random;
        QList<Parcel> parcels;
        const QDate date = p.commitment.date;
        // Only OR commitments after the 15th can be left unliquidated, and the return comes before
        // any liquidation date is drawn.
        if (date.day() > 15 && r.chance(8) && p.commitment.tpem == QLatin1String("OR"))
            return parcels; // left to be liquidated next year
        // The first liquidation falls 0–4 days after the commitment, moved to a workday.
        QDate liquidated = workdayOnOrAfter(date.addDays(r.between(0, 4)));
        qint64 left = p.commitment.value;
        for (int n = 1; n <= p.parcels; ++n) {
            // Parcels that would fall into the next year are dropped, leaving part of the
            // commitment unliquidated.
            if (liquidated.year() != m_c.year)
                break;
            Parcel parcel;
            parcel.numsub = n;
            parcel.liquidated = liquidated;
            // The remainder is split evenly, with the last parcel taking what is left: 1000 cents
            // over 3 parcels gives 333, 333 and 334.
            parcel.value = n == p.parcels ? left : left / (p.parcels - n + 1);
            left -= parcel.value;
            QDate paid = workdayOnOrAfter(liquidated.addDays(r.between(0, 5)));
            // Parcels liquidated after the 15th may be kept unpaid; a payment date in the next
            // year also leaves the parcel unpaid.
            const bool keptUnpaid = liquidated.day() > 15 && r.chance(5);
            if (!keptUnpaid && paid.year() == m_c.year)
                parcel.paid = paid;
            parcels.append(parcel);
            // Contract parcels follow 30 days apart and others 15–25 days apart, each moved to a
            // workday.
            liquidated = workdayOnOrAfter(liquidated.addDays(p.monthlyParcels ? 30 : r.between(15, 25)));
        }
        return parcels;
    }

    void writeCommitment(Planned &p)
    {
        DemoRandom &r = m_c.random;
        DemoCommitment &cm = p.commitment;
        const DemoSheet &sheet = *cm.sheet;
        const int e = sheet.empresa;

        // A few commitments are partly reversed before anything else.
        qint64 reversed = 0;
        QDate reversalDate;
        // Global (GL) commitments are never reversed; others may lose 10–50%, so 20000 cents at
        // 30% reverses 6000.
        if (cm.tpem != QLatin1String("GL") && r.chance(7)) {
            reversed = cm.value * r.between(10, 50) / 100;
            reversalDate = workdayOnOrAfter(cm.date.addDays(r.between(0, 3)));
            // A reversal that would fall into the next year is dropped, though its dates were
            // already drawn.
            if (reversalDate.year() != m_c.year)
                reversed = 0;
        }
        const qint64 committed = cm.value;
        // Parcels are cut from the reduced value, so liquidations never exceed what stays
        // committed.
        cm.value -= reversed;
        const QList<Parcel> parcels = parcelsOf(p);

        QDate firstLiquidation, firstPayment;
        // DTLIQ and DTPAG in DESPES take the first liquidation date and the first payment date,
        // null when there is none.
        for (const Parcel &parcel : parcels) {
            if (!firstLiquidation.isValid())
                firstLiquidation = parcel.liquidated;
            if (!firstPayment.isValid() && parcel.paid.isValid())
                firstPayment = parcel.paid;
        }
        TableWriter &despes = m_c.db.table(QStringLiteral("DESPES"),
            {"PKEMP", "PKEMPA", "NEMPG", "FICHA", "CODIF", "DATAE", "VADEM", "DESCO", "PRODU", "TPEM", "CATEC", "SUBEM", "PROC",
             "NUMLIC", "CONTRATO", "VINGRUPO", "VINCODIGO", "DTLIQ", "DTPAG"});
        // SUBEM is null for OR commitments and 1 for the other types.
        const QVariant subem = cm.tpem == QLatin1String("OR") ? QVariant() : QVariant(1);
        // VADEM holds the value before the reversal; PROC pads the number to four digits, so NEMPG
        // 7 in 2024 gives "0007/2024".
        despes.insert({cm.pkemp, QVariant(), cm.nempg, sheet.ficha, cm.codif, cm.date, reais(committed), 0, p.produ, cm.tpem,
                       sheet.catec, subem, QStringLiteral("%1/%2").arg(cm.nempg, 4, 10, QLatin1Char('0')).arg(m_c.year),
                       p.numlic.isEmpty() ? QVariant() : QVariant(p.numlic), p.contrato.isEmpty() ? QVariant() : QVariant(p.contrato),
                       sheet.vingrupo, sheet.vincodigo, firstLiquidation.isValid() ? QVariant(firstLiquidation) : QVariant(),
                       firstPayment.isValid() ? QVariant(firstPayment) : QVariant()});
        m_c.ledger(e, cm.date, kCommitted, QStringLiteral("611101"), QStringLiteral("611102"), committed);
        if (reversed > 0) {
            // The reversal is its own DESPES row with a new PKEMP, PKEMPA pointing at the original
            // and a negative value.
            despes.insert({m_c.nextPkemp++, cm.pkemp, cm.nempg, sheet.ficha, cm.codif, reversalDate, reais(-reversed), 0,
                           QStringLiteral("Anulação parcial do empenho por redução do quantitativo."), cm.tpem, sheet.catec, subem,
                           QVariant(), QVariant(), QVariant(), sheet.vingrupo, sheet.vincodigo, QVariant(), QVariant()});
            m_c.ledger(e, reversalDate, kCommitted, QStringLiteral("611102"), QStringLiteral("611101"), reversed);
        }

        // Each parcel is liquidated, and paid only when it has a payment date, through the account
        // matching the sheet's vingrupo and vincodigo.
        for (const Parcel &parcel : parcels) {
            writeLiquidation(cm, parcel, p);
            if (parcel.paid.isValid())
                writePayment(cm, parcel, m_c.accountFor(e, sheet.vingrupo, sheet.vincodigo), sheet.catec, true);
        }
        writeTravel(p, parcels);
    }

    void writeLiquidation(const DemoCommitment &cm, const Parcel &parcel, const Planned &p)
    {
        // Each liquidation writes one DESLIQ row and two ledger entries of the parcel's value.
        m_c.db.table(QStringLiteral("DESLIQ"), {"PKEMP", "NUMSUB", "DTLIQ", "VALIQ"})
            .insert({cm.pkemp, parcel.numsub, parcel.liquidated, reais(parcel.value)});
        const int e = cm.sheet->empresa;
        m_c.ledger(e, parcel.liquidated, kLiquidated, expenseAccount(cm.catec), payableAccount(cm.catec), parcel.value);
        m_c.ledger(e, parcel.liquidated, kLiquidated, QStringLiteral("611102"), QStringLiteral("611103"), parcel.value);
        // Travel records and non-invoiced categories get no NOTA row.
        if (!invoiced(cm.catec) || p.travel)
            return;
        const bool withoutInvoice = m_c.random.chance(8);
        // The invoice number is twelve zero-padded digits, or all zeros when the parcel is drawn
        // as without an invoice.
        m_c.db.table(QStringLiteral("NOTA"), {"PKEMP", "NOTA", "SERIE", "DTLAN", "VALOR"})
            .insert({cm.pkemp,
                     withoutInvoice ? QStringLiteral("000000000000") : QStringLiteral("%1").arg(m_c.random.between(1, 999999), 12, 10, QLatin1Char('0')),
                     m_c.random.chance(70) ? QStringLiteral("1") : QStringLiteral("A"), parcel.liquidated, reais(parcel.value)});
    }

    // Pays a parcel through the account (a tenth of the payments split over
    // the main account too), retaining taxes where the expense asks for it.
    void writePayment(const DemoCommitment &cm, const Parcel &parcel, DemoAccount &account, const QString &catec, bool budgetary)
    {
        DemoRandom &r = m_c.random;
        const int e = cm.sheet->empresa;
        // One payment order per parcel, shared by every share of a split payment.
        const int ordpg = m_c.nextOrdpg++;
        m_c.db.table(QStringLiteral("DESSUB"), {"PKEMP", "NUMSUB", "DTPAG", "VAPAG", "ORDPG"})
            .insert({cm.pkemp, parcel.numsub, parcel.paid, reais(parcel.value), ordpg});

        QList<std::pair<QString, qint64>> retentions;
        if (budgetary) {
            if (startsWith(catec, "3.3.90.39") || startsWith(catec, "4.4.90.51"))
                retentions.append({QStringLiteral("211203"), parcel.value * 5 / 100});
            if (startsWith(catec, "3.3.90.36") || startsWith(catec, "3.1.90.11")) {
                retentions.append({QStringLiteral("211201"), parcel.value * 11 / 100});
                retentions.append({QStringLiteral("211202"), parcel.value * 75 / 1000});
            }
            if (startsWith(catec, "3.1.90.11") && r.chance(20))
                retentions.append({QStringLiteral("211204"), parcel.value * 3 / 100});
        }
        qint64 net = parcel.value;
        // Budgetary payments settle the category's payable account; earlier years' payables use
        // 321101 or 321102 depending on the sheet's rproc.
        const QString payable = budgetary ? payableAccount(catec) : cm.sheet->rproc == QLatin1String("S") ? QStringLiteral("321101") : QStringLiteral("321102");
        for (const auto &[balco, value] : retentions) {
            // Retentions that round down to zero on small parcels are skipped; for example, 15
            // cents at 5% gives 0.
            if (value <= 0)
                continue;
            m_c.db.table(QStringLiteral("RECEIT"), {"FICHA", "PKEMP", "CONTA", "DTLAN", "VAREC"})
                .insert({m_c.retentionSheet(e, balco).ficha, cm.pkemp, account.conta, parcel.paid, reais(value)});
            m_c.ledger(e, parcel.paid, kRetained, payable, balco, value);
            net -= value;
        }

        QList<std::pair<DemoAccount *, qint64>> shares = {{&account, parcel.value}};
        DemoAccount &main = m_c.mainAccount(e);
        // Only when the paying account is not the main one, a chance draw moves 20–60% of the
        // parcel to the main account.
        if (&main != &account && r.chance(10)) {
            const qint64 part = parcel.value * r.between(20, 60) / 100;
            shares = {{&account, parcel.value - part}, {&main, part}};
        }
        const QString nome = m_creditorNames.value(cm.codif);
        for (const auto &[paying, value] : shares) {
            // Each account numbers its own cheques, as six digits that wrap after 999999.
            const QString cheque = QStringLiteral("%1").arg(paying->nextCheque++ % 1000000, 6, 10, QLatin1Char('0'));
            m_c.db.table(QStringLiteral("RATEIO_PAGAMENTO"), {"PKEMP", "NEMPG", "NUMSUB", "ORDPG", "CONTA", "DTLAN", "VALOR"})
                .insert({cm.pkemp, cm.nempg, parcel.numsub, ordpg, paying->conta, parcel.paid, reais(value)});
            m_c.db.table(QStringLiteral("CHEQORD"), {"ORDPG", "CONTA", "CHEQN"}).insert({ordpg, paying->conta, cheque});
            // Each share pays its proportion of the net; a share of 60000 from a 100000 parcel
            // with a net of 81500 pays 48900.
            const qint64 cash = value * net / qMax<qint64>(parcel.value, 1);
            // A negative amount makes bankEntry book a debit.
            m_c.bankEntry(*paying, parcel.paid, cheque, nome, -cash);
            m_c.ledger(e, parcel.paid, kPaid, payable, paying->balco, cash);
        }
        // Only budgetary payments close the budget stage with a 611103 to 611104 entry.
        if (budgetary)
            m_c.ledger(e, parcel.paid, kPaid, QStringLiteral("611103"), QStringLiteral("611104"), parcel.value);
    }

    void writeTravel(const Planned &p, const QList<Parcel> &parcels)
    {
        // Travel records need a travel kind and at least one liquidated parcel.
        if (!p.travel || parcels.isEmpty())
            return;
        DemoRandom &r = m_c.random;
        const DemoCommitment &cm = p.commitment;
        const Parcel &first = parcels.first();
        // Uses the payment date, falling back to the liquidation date for unpaid parcels.
        const QDate paid = first.paid.isValid() ? first.paid : first.liquidated;
        const QString creditorName = m_creditorNames.value(cm.codif);
        // The matricula is 1000 plus the creditor code, so code 37 gives "1037".
        const QString matricula = QStringLiteral("%1").arg(1000 + cm.codif);
        TableWriter &despesad = m_c.db.table(QStringLiteral("DESPESAD"),
            {"PKEMP", "TIPO", "DTPRESTACAO", "OBS", "MATRICULA", "NOMESERV", "MOTIVO", "DATASAI", "DATACHE", "HORASAI",
             "HORACHE", "NUMBILH", "CNPJEMI", "NOMEEMI", "DATABILH", "DESTINO", "VALORBILH"});
        const QDate leave = workdayOnOrAfter(cm.date.addDays(r.between(1, 5)));
        const QDate back = leave.addDays(r.between(0, 2));
        if (p.travel == 'D') {
            // The accounting falls 0–3 days after payment but never past the end of that month.
            const QDate rendered = qMin(paid.addDays(r.between(0, 3)), QDate(paid.year(), paid.month(), paid.daysInMonth()));
            despesad.insert({cm.pkemp, QStringLiteral("D"), rendered, QVariant(), matricula, creditorName,
                             QStringLiteral("Participação em reunião técnica no Tribunal de Contas do Estado."), leave, back,
                             QStringLiteral("06:00"), QStringLiteral("19:30"), QVariant(), QVariant(), QVariant(), QVariant(),
                             QStringLiteral("Rio de Janeiro - RJ"), QVariant()});
            m_c.db.table(QStringLiteral("TCMCE_DIARIA"), {"PKEMP", "NUMSUB", "MATRICULA", "NOME", "MOTIVO", "DT_SAIDA", "DT_CHEGADA"})
                .insert({cm.pkemp, first.numsub, matricula, creditorName,
                         QStringLiteral("Participação em reunião técnica no Tribunal de Contas do Estado."), leave, back});
        } else if (p.travel == 'V') {
            // The ticket's creditor is a supplier, so the traveller is a separately drawn servant.
            const DemoCreditor &traveller = r.pick(m_c.servants);
            despesad.insert({cm.pkemp, QStringLiteral("V"), QVariant(), QVariant(), QStringLiteral("%1").arg(1000 + traveller.codif),
                             traveller.nome, QStringLiteral("Capacitação em gestão pública na Escola de Contas e Gestão."), leave, back,
                             QStringLiteral("05:40"), QStringLiteral("21:15"), QStringLiteral("%1").arg(r.between(100000, 999999)),
                             m_creditorDocuments.value(cm.codif), creditorName.left(100), first.liquidated,
                             QStringLiteral("Niterói - RJ"), reais(first.value)});
        } else {
            // Advances are accounted for 20–75 days later; a date in the next year is stored as
            // null.
            QDate rendered = cm.date.addDays(r.between(20, 75));
            despesad.insert({cm.pkemp, QVariant(), rendered.year() == m_c.year ? QVariant(rendered) : QVariant(),
                             QStringLiteral("Prestação de contas do suprimento de fundos com notas fiscais anexas."), matricula, creditorName,
                             QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                             QVariant(), QVariant()});
        }
    }

    // Commitments of earlier years still owed: paid, liquidated or
    // cancelled during the first months of this one.
    void writeRemainingPayables()
    {
        DemoRandom &r = m_c.random;
        QHash<int, int> nempg;
        for (const DemoSheet &sheet : m_c.sheets) {
            if (sheet.rproc.isEmpty())
                continue;
            const bool processed = sheet.rproc == QLatin1String("S");
            // Each sheet with rproc gets 3 × scale payables. The first three fall in February,
            // March and April, and the rest cycle 1 + k % 6, so k = 6 gives January.
            for (int k = 0; k < 3 * m_c.scale; ++k) {
                const int month = k < 3 ? 2 + k : 1 + k % 6;
                DemoCommitment cm;
                cm.pkemp = m_c.nextPkemp++;
                // These NEMPG values count from 1501 per entity, numbered by this loop's own
                // counter.
                cm.nempg = 1500 + ++nempg[sheet.empresa];
                cm.sheet = &sheet;
                cm.catec = sheet.catec;
                const bool person = startsWith(sheet.catec, "3.3.90.36") || startsWith(sheet.catec, "3.3.90.14");
                // The entity itself is the creditor for "3.1" sheets, a servant for person
                // categories and a supplier otherwise.
                const DemoCreditor &creditor = startsWith(sheet.catec, "3.1") ? DemoCreditor{m_c.entity(sheet.empresa).creditor, {}, {}, false}
                                               : person ? r.pick(m_c.servants) : r.pick(m_c.suppliers);
                cm.codif = creditor.codif;
                // Committed on a workday between September and December of the previous year.
                cm.date = r.workday(m_c.year - 1, r.between(9, 12));
                // Half the usual amount plus 1000 cents.
                cm.value = amountFor(r, sheet.catec) / 2 + 1000;
                cm.tpem = QStringLiteral("OR");
                const QDate lastYearLiquidation = workdayOnOrAfter(cm.date.addDays(r.between(0, 10)));
                const QDate due = r.workday(m_c.year, month, 2, 25);
                m_c.db.table(QStringLiteral("DESPES"),
                    {"PKEMP", "PKEMPA", "NEMPG", "FICHA", "CODIF", "DATAE", "VADEM", "DESCO", "PRODU", "TPEM", "CATEC", "SUBEM", "PROC",
                     "NUMLIC", "CONTRATO", "VINGRUPO", "VINCODIGO", "DTLIQ", "DTPAG"})
                    .insert({cm.pkemp, QVariant(), cm.nempg, sheet.ficha, cm.codif, cm.date, reais(cm.value), 0,
                             QStringLiteral("Restos a pagar de %1 - %2").arg(m_c.year - 1).arg(processed ? QStringLiteral("processados") : QStringLiteral("não processados")),
                             cm.tpem, sheet.catec, QVariant(), QStringLiteral("%1/%2").arg(cm.nempg, 4, 10, QLatin1Char('0')).arg(m_c.year - 1),
                             QVariant(), QVariant(), sheet.vingrupo, sheet.vincodigo,
                             processed ? QVariant(lastYearLiquidation) : QVariant(due), QVariant(due)});
                qint64 payable = cm.value;
                // Only the second payable of sheets whose ficha is divisible by 3 is cut, by one
                // fifth.
                if (k == 1 && sheet.ficha % 3 == 0) {
                    // Part of the debt is cancelled.
                    const qint64 cancelled = cm.value / 5;
                    m_c.db.table(QStringLiteral("DESPES"),
                        {"PKEMP", "PKEMPA", "NEMPG", "FICHA", "CODIF", "DATAE", "VADEM", "DESCO", "PRODU", "TPEM", "CATEC", "SUBEM", "PROC",
                         "NUMLIC", "CONTRATO", "VINGRUPO", "VINCODIGO", "DTLIQ", "DTPAG"})
                        .insert({m_c.nextPkemp++, cm.pkemp, cm.nempg, sheet.ficha, cm.codif, due, reais(-cancelled), 0,
                                 QStringLiteral("Cancelamento de restos a pagar prescritos."), cm.tpem, sheet.catec, QVariant(), QVariant(),
                                 QVariant(), QVariant(), sheet.vingrupo, sheet.vincodigo, QVariant(), QVariant()});
                    m_c.ledger(sheet.empresa, due, kCommitted, processed ? QStringLiteral("321101") : QStringLiteral("321102"),
                               QStringLiteral("611101"), cancelled);
                    payable -= cancelled;
                }
                // Processed payables keep last year's liquidation date; unprocessed ones are
                // liquidated on the due date and moved between the two remainder accounts.
                Parcel parcel{1, processed ? lastYearLiquidation : due, due, payable};
                m_c.db.table(QStringLiteral("DESLIQ"), {"PKEMP", "NUMSUB", "DTLIQ", "VALIQ"})
                    .insert({cm.pkemp, 1, parcel.liquidated, reais(payable)});
                if (!processed)
                    m_c.ledger(sheet.empresa, due, kLiquidated, QStringLiteral("321102"), QStringLiteral("321101"), payable);
                // As a non-budgetary payment, it gets no retentions and no final budget-stage
                // entry.
                writePayment(cm, parcel, m_c.accountFor(sheet.empresa, sheet.vingrupo, sheet.vincodigo), sheet.catec, false);
            }
        }
    }

    void writeRevenue()
    {
        DemoRandom &r = m_c.random;
        TableWriter &receit = m_c.db.table(QStringLiteral("RECEIT"), {"FICHA", "PKEMP", "CONTA", "DTLAN", "VAREC"});
        for (const DemoRevenueSheet &sheet : m_c.revenueSheets) {
            if (sheet.extra)
                continue;
            DemoAccount &account = m_c.accountFor(sheet.empresa, sheet.vingrupo, sheet.vincodigo);
            for (int month = 1; month <= 12; ++month) {
                // The month's scale multiplies the sheet's entries; zero entries skip the loop, so
                // the divisions below never see zero.
                const int entries = sheet.entriesPerMonth * m_c.scaleOf(month);
                for (int i = 0; i < entries; ++i) {
                    // Entries spread over the month, the last one near its end.
                    const int from = 1 + i * 27 / entries;
                    const int to = qMax(from, (i + 1) * 30 / entries);
                    const QDate date = r.workday(m_c.year, month, from, to);
                    // Each entry takes its share of the monthly figure, varied between 80% and
                    // 120%; a negative monthly figure gives negative entries.
                    const qint64 value = sheet.monthly / entries * r.between(80, 120) / 100;
                    receit.insert({sheet.ficha, QVariant(), account.conta, date, reais(value)});
                    m_c.bankEntry(account, date, {}, sheet.nomre, value);
                    // Negative entries swap debit and credit so the ledger always books a positive
                    // amount.
                    if (value >= 0)
                        m_c.ledger(sheet.empresa, date, kCollected, account.balco, sheet.balco, value);
                    else
                        m_c.ledger(sheet.empresa, date, kCollected, sheet.balco, account.balco, -value);
                }
            }
        }
    }

    void writeOpeningBalances()
    {
        // All opening balances are dated on the first workday from 2 January, already reconciled.
        const QDate opening = workdayOnOrAfter(QDate(m_c.year, 1, 2));
        TableWriter &ordcai = m_c.db.table(QStringLiteral("ORDCAI"), {"REG", "CONTA", "DTLAN", "CHEQN", "NOME", "CREDI", "DEBIT", "CONCILIADO", "DTCONCILIA"});
        for (DemoAccount &account : m_c.accounts) {
            // The balance grows with the scale, keeping the accounts funded as the movement grows.
            const qint64 balance = m_c.random.cents(50000, 900000) * m_c.scale;
            ordcai.insert({m_c.nextOrdcai++, account.conta, opening, QVariant(), QStringLiteral("Saldo de Balanço do Exercício Anterior"),
                           reais(balance), 0, QStringLiteral("S"), opening});
            m_c.ledger(account.empresa, opening, kOpening, account.balco, QStringLiteral("321101"), balance);
        }
    }

    // What the bank books before the accounting does: fees and interest at
    // the end of each month, booked early in the next.
    void writeBankOnlyEntries()
    {
        TableWriter &banco = m_c.db.table(QStringLiteral("ORDCAIBANCO"),
            {"NLANC", "CONTA", "DTCONTABILIZADO", "CHEQN", "NOME", "CREDI", "DEBIT", "DTCONCILIA"});
        for (const DemoAccount &account : m_c.accounts)
            for (int month = 1; month <= 12; ++month) {
                // Each account gets a fee and an interest entry per month, dated the 26th–28th and
                // booked on the third of the next month, moved to a workday.
                const QDate date = m_c.random.workday(m_c.year, month, 26, 28);
                const QDate booked = workdayOnOrAfter(QDate(m_c.year, month, 1).addMonths(1).addDays(2));
                // December's booking falls into the next year and is stored as null.
                const QVariant bookedValue = booked.year() == m_c.year ? QVariant(booked) : QVariant();
                banco.insert({m_c.nextOrdcaibanco++, account.conta, bookedValue, QVariant(), QStringLiteral("Tarifa de manutenção de conta"),
                              0, reais(m_c.random.cents(15, 90)), date});
                banco.insert({m_c.nextOrdcaibanco++, account.conta, bookedValue, QVariant(), QStringLiteral("Rendimento de aplicação automática"),
                              reais(m_c.random.cents(20, 900)), 0, date});
            }
    }

private:
    DemoContext &m_c;
    QHash<int, QString> m_creditorNames;
    QHash<int, QString> m_creditorDocuments;
};

} // namespace

// Entry point that runs the whole movement once on the shared context.
void writeMovement(DemoContext &context)
{
    MovementWriter(context).run();
}
