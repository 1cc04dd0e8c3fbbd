/*
 * Loads BankReconciliationData from the bank fixture for account 0001 at the end of March and of
 * February 2024. The checks cover its blocks of cheques, deposits, debits and credits, their
 * totals, the derived sums and the book and bank balances. Other cases cover the printed order of
 * bank items not yet booked, an account with no entries, an entity's account list and the
 * StatementInputError messages for choices that cannot print. The shared database is filled once
 * in initTestCase, and one case adds an account to it.
 */
#include "annexes/bank_reconciliation_data.h"
#include "annexes/statement_input_error.h"
#include "decimal_compare.h"
#include "statement_fixtures.h"

#include <QTest>

#include <functional>

// The reconciliation of one account at the end of March 2024.
class TstBankReconciliationData : public QObject
{
    Q_OBJECT

private:
    TestInstallation m_db;

    // Runs the call and requires a StatementInputError with exactly this message; if the call
    // returns normally, the test fails.
    static void expectInputError(const std::function<void()> &call, const QString &message)
    {
        try {
            call();
            QFAIL("the choice was accepted");
        } catch (const StatementInputError &error) {
            QCOMPARE(error.message(), message);
        }
    }

private slots:
    void initTestCase() { fillBankFixture(m_db); }

    void blocksAndSummary()
    {
        // The arguments are the account, its entity 1, the month's last day and the year 2024.
        const BankReconciliationData data =
            BankReconciliationData::load(m_db.database(), QStringLiteral("0001"), 1, QDate(2024, 3, 31), 2024);
        QCOMPARE(data.conta, QStringLiteral("0001"));
        QCOMPARE(data.contac, QStringLiteral("12345-6"));
        QCOMPARE(data.banco, QStringLiteral("001"));

        // Cheques: the two not matched by the month's end (one without a
        // history) and the bank's cheque of 2023 matched in April.
        QCOMPARE(data.cheques.size(), 3);
        QCOMPARE(data.cheques[0].data, QDate(2023, 12, 28));
        QCOMPARE(data.cheques[0].cheqn, QStringLiteral("009999"));
        QCOMPARE(data.cheques[2].nome, QString());
        // 1.250,50 is the 2023 cheque of 300,00 plus March's 800,00 and 150,50, which the books
        // line below also deducts; the 1.200,00 cheque was matched.
        QCOMPARE(data.totalCheques, Decimal::parse("1250.50"));

        QCOMPARE(data.depositos.size(), 1); // the opening balance line never shows
        QCOMPARE(data.depositos[0].nome, QStringLiteral("DEPOSITO ARRECADACAO"));
        QCOMPARE(data.totalDepositos, Decimal::parse("2000.00"));

        QCOMPARE(data.debitos.size(), 1);
        QCOMPARE(data.debitos[0].nome, QStringLiteral("TARIFA BANCARIA"));
        QCOMPARE(data.totalDebitos, Decimal::parse("35.90"));

        QCOMPARE(data.creditos.size(), 1);
        QCOMPARE(data.totalCreditos, Decimal::parse("12.34"));

        // somar adds deposits and debits: 2.000,00 + 35,90 = 2.035,90. subtrair adds cheques and
        // credits: 1.250,50 + 12,34 = 1.262,84. subTotal is their difference, 773,06.
        QCOMPARE(data.somar(), Decimal::parse("2035.90"));
        QCOMPARE(data.subtrair(), Decimal::parse("1262.84"));
        QCOMPARE(data.subTotal(), Decimal::parse("773.06"));
        // The books: 5.000,00 + 2.000,00 - 1.200,00 - 800,00 - 150,50.
        QCOMPARE(data.saldoContabil, Decimal::parse("4849.50"));
        // The bank's items of 2024 matched by the month's end and not booked
        // by then: 12,34 - 35,90.
        QCOMPARE(data.saldoBanco, Decimal::parse("-23.56"));
        QCOMPARE(data.mes, QStringLiteral("Março"));
        QCOMPARE(data.ultimo, QStringLiteral("( 31/03/2024 )"));
    }

    void monthEndMovesTheCut()
    {
        // At the end of February the March entries do not exist yet.
        const BankReconciliationData data =
            BankReconciliationData::load(m_db.database(), QStringLiteral("0001"), 1, QDate(2024, 2, 29), 2024);
        // Cut at 29/02, only the 2023 cheque is outstanding and the March entries fall after the
        // cut, so the books hold just the 5.000,00 opening and the bank side is zero.
        QCOMPARE(data.cheques.size(), 1); // the 2023 cheque, still not matched
        QCOMPARE(data.totalCheques, Decimal::parse("300.00"));
        QVERIFY(data.depositos.isEmpty());
        QCOMPARE(data.saldoContabil, Decimal::parse("5000.00"));
        QCOMPARE(data.saldoBanco, Decimal());
        QCOMPARE(data.ultimo, QStringLiteral("( 29/02/2024 )"));
    }

    // The bank's items not booked follow the date they print, those never
    // booked first, then the order they were entered.
    void unbookedBankItemsByTheirPrintedDate()
    {
        // A fresh installation keeps these four debits apart from the shared fixture.
        TestInstallation db;
        db.exec(QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA) VALUES ('0001', 1)"));
        const QString entry = QStringLiteral("INSERT INTO ORDCAIBANCO (NLANC, CONTA, DTCONTABILIZADO, NOME, CREDI, DEBIT, "
                                             "DTCONCILIA) VALUES (?, '0001', ?, ?, 0, 1, '2024-03-20')");
        // Each debit is matched on 20/03/2024 and is booked after 31/03 or never, so all four
        // count as unbooked at the month's end.
        db.exec(entry, {10, QDate(2024, 4, 20), "BOOKED LAST"});
        db.exec(entry, {11, QDate(2024, 4, 2), "BOOKED FIRST"});
        db.exec(entry, {12, QVariant(), "NEVER BOOKED"});
        db.exec(entry, {13, QDate(2024, 4, 2), "BOOKED FIRST, ENTERED LATER"});
        const BankReconciliationData data =
            BankReconciliationData::load(db.database(), QStringLiteral("0001"), 1, QDate(2024, 3, 31), 2024);
        QStringList names;
        for (const BankReconciliationItem &item : data.debitos)
            names.append(item.nome);
        // The null date sorts first, 02/04 comes before 20/04, and the two items of 02/04 keep the
        // order of NLANC 11 and 13.
        QCOMPARE(names, QStringList({"NEVER BOOKED", "BOOKED FIRST", "BOOKED FIRST, ENTERED LATER", "BOOKED LAST"}));
    }

    void accountWithoutEntriesHasZeroBalances()
    {
        const BankReconciliationData data =
            BankReconciliationData::load(m_db.database(), QStringLiteral("0002"), 1, QDate(2024, 3, 31), 2024);
        QCOMPARE(data.conta, QStringLiteral("0002"));
        QVERIFY(data.cheques.isEmpty() && data.depositos.isEmpty() && data.debitos.isEmpty()
                && data.creditos.isEmpty());
        QCOMPARE(data.saldoContabil, Decimal());
        QCOMPARE(data.saldoBanco, Decimal());
        QCOMPARE(data.subTotal(), Decimal());
    }

    void accountsOfAnEntity()
    {
        // Entity 1 owns 0001 and 0002, returned in this order, and 0003 maps back to entity 2.
        QCOMPARE(BankReconciliationData::accountsOf(m_db.database(), 1), QStringList({"0001", "0002"}));
        QCOMPARE(BankReconciliationData::entityOfAccount(m_db.database(), QStringLiteral("0003")), 2);
    }

    void choicesThatCannotPrint()
    {
        const QSqlDatabase database = m_db.database();
        // Entity 0 counts as no entity chosen and gets a different message from entity 9, which
        // has no accounts.
        expectInputError([&] { BankReconciliationData::accountsOf(database, 0); },
                         QStringLiteral("Selecione uma Empresa Antes de Continuar!"));
        expectInputError([&] { BankReconciliationData::accountsOf(database, 9); },
                         QStringLiteral("Nenhuma Conta Encontrada para Essa Entidade!"));
        // An account blank, not in DESCON or of no entity has no entity to
        // print it with: the refusal names it.
        expectInputError([&] { BankReconciliationData::entityOfAccount(database, QStringLiteral(" ")); },
                         QStringLiteral("Selecione a Conta Bancária Antes de Continuar!"));
        expectInputError([&] { BankReconciliationData::entityOfAccount(database, QStringLiteral("9999")); },
                         QStringLiteral("Conta Bancária 9999 Não Localizada!"));
        // A DESCON row with no EMPRESA gives the third refusal; the row stays in the shared
        // database.
        m_db.exec(QStringLiteral("INSERT INTO DESCON (CONTA, RECUR) VALUES ('0009', 'SEM ENTIDADE')"));
        expectInputError([&] { BankReconciliationData::entityOfAccount(database, QStringLiteral("0009")); },
                         QStringLiteral("Conta Bancária 0009 Sem Entidade Contábil!"));
    }
};

QTEST_GUILESS_MAIN(TstBankReconciliationData)
#include "tst_bank_reconciliation_data.moc"
