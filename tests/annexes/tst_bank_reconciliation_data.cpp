#include "annexes/bank_reconciliation_data.h"
#include "annexes/statement_input_error.h"
#include "test_database.h"

#include <QTest>

#include <functional>

// The reconciliation of one account at the end of March 2024.
class TstBankReconciliationData : public QObject
{
    Q_OBJECT

private:
    TestInstallation m_db;

    void entry(int reg, const QString &conta, const QDate &dtlan, const QVariant &cheqn, const QVariant &nome,
               double credi, double debit, const QVariant &dtconcilia)
    {
        m_db.exec(QStringLiteral("INSERT INTO ORDCAI (REG, CONTA, DTLAN, CHEQN, NOME, CREDI, DEBIT, DTCONCILIA) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                  {reg, conta, dtlan, cheqn, nome, credi, debit, dtconcilia});
    }

    void bankEntry(int nlanc, const QDate &dtlan, const QVariant &booked, const QVariant &cheqn,
                   const QString &nome, double credi, double debit, const QVariant &dtconcilia)
    {
        m_db.exec(QStringLiteral("INSERT INTO ORDCAIBANCO (NLANC, CONTA, DTLAN, DTCONTABILIZADO, CHEQN, NOME, "
                                 "CREDI, DEBIT, DTCONCILIA) VALUES (?, '0001', ?, ?, ?, ?, ?, ?, ?)"),
                  {nlanc, dtlan, booked, cheqn, nome, credi, debit, dtconcilia});
    }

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
    void initTestCase()
    {
        const QString account = QStringLiteral(
            "INSERT INTO DESCON (CONTA, CONTAC, BANCO, EMPRESA, RECUR) VALUES (?, ?, ?, ?, ?)");
        m_db.exec(account, {"0001", "12345-6", "001", 1, "MOVIMENTO"});
        m_db.exec(account, {"0002", "65432-1", "104", 1, "SEM MOVIMENTO"});
        m_db.exec(account, {"0003", "11111-1", "237", 2, "OUTRA ENTIDADE"});
        const QVariant none;
        entry(1, "0001", QDate(2024, 1, 1), none, "Saldo de Banco anterior", 5000.00, 0, QDate(2024, 1, 1));
        entry(2, "0001", QDate(2024, 3, 5), "000101", "PAGTO FORNECEDOR", 0, 1200.00, QDate(2024, 3, 10));
        entry(3, "0001", QDate(2024, 3, 25), "000102", "PAGTO ALUGUEL", 0, 800.00, none);
        entry(4, "0001", QDate(2024, 3, 28), "000103", none, 0, 150.50, QDate(2024, 4, 3));
        entry(5, "0001", QDate(2024, 3, 30), none, "DEPOSITO ARRECADACAO", 2000.00, 0, none);
        entry(6, "0001", QDate(2024, 4, 2), "000104", "PAGTO ABRIL", 0, 99.00, none);
        entry(7, "0003", QDate(2024, 3, 2), "000001", "OUTRA CONTA", 0, 77.77, none);
        bankEntry(1, QDate(2024, 3, 10), QDate(2024, 3, 5), "000101", "CHEQUE COMPENSADO", 0, 1200.00,
                  QDate(2024, 3, 10));
        bankEntry(2, QDate(2024, 3, 29), none, none, "TARIFA BANCARIA", 0, 35.90, QDate(2024, 3, 29));
        bankEntry(3, QDate(2024, 3, 31), QDate(2024, 4, 5), none, "RENDIMENTO APLICACAO", 12.34, 0,
                  QDate(2024, 3, 31));
        bankEntry(4, QDate(2023, 12, 28), QDate(2023, 12, 28), "009999", "CHEQUE DE 2023", 0, 300.00,
                  QDate(2024, 4, 10));
    }

    void blocksAndSummary()
    {
        const BankReconciliationData data =
            BankReconciliationData::load(m_db.database(), QStringLiteral("0001"), 1, QDate(2024, 3, 31), 2024);
        QVERIFY(data.accountFound);
        QCOMPARE(data.contac, QStringLiteral("12345-6"));
        QCOMPARE(data.banco, QStringLiteral("001"));

        // Cheques: the two not matched by the month's end (one without a
        // history) and the bank's cheque of 2023 matched in April.
        QCOMPARE(data.cheques.size(), 3);
        QCOMPARE(data.cheques[0].data, QDate(2023, 12, 28));
        QCOMPARE(data.cheques[0].cheqn, QStringLiteral("009999"));
        QCOMPARE(data.cheques[2].nome, QString());
        QCOMPARE(data.totalCheques, 125050);

        QCOMPARE(data.depositos.size(), 1); // the opening balance line never shows
        QCOMPARE(data.depositos[0].nome, QStringLiteral("DEPOSITO ARRECADACAO"));
        QCOMPARE(data.totalDepositos, 200000);

        QCOMPARE(data.debitos.size(), 1);
        QCOMPARE(data.debitos[0].nome, QStringLiteral("TARIFA BANCARIA"));
        QCOMPARE(data.totalDebitos, 3590);

        QCOMPARE(data.creditos.size(), 1);
        QCOMPARE(data.totalCreditos, 1234);

        QCOMPARE(data.somar(), 203590);
        QCOMPARE(data.subtrair(), 126284);
        QCOMPARE(data.subTotal(), 77306);
        // The books: 5.000,00 + 2.000,00 - 1.200,00 - 800,00 - 150,50.
        QCOMPARE(data.saldoContabil, 484950);
        // The bank's items of 2024 matched by the month's end and not booked
        // by then: 12,34 - 35,90.
        QCOMPARE(data.saldoBanco, -2356);
        QCOMPARE(data.mes, QStringLiteral("Março"));
        QCOMPARE(data.ultimo, QStringLiteral("( 31/03/2024 )"));
    }

    void monthEndMovesTheCut()
    {
        // At the end of February the March entries do not exist yet.
        const BankReconciliationData data =
            BankReconciliationData::load(m_db.database(), QStringLiteral("0001"), 1, QDate(2024, 2, 29), 2024);
        QCOMPARE(data.cheques.size(), 1); // the 2023 cheque, still not matched
        QCOMPARE(data.totalCheques, 30000);
        QVERIFY(data.depositos.isEmpty());
        QCOMPARE(data.saldoContabil, 500000);
        QCOMPARE(data.saldoBanco, 0);
        QCOMPARE(data.ultimo, QStringLiteral("( 29/02/2024 )"));
    }

    void accountWithoutEntriesHasZeroBalances()
    {
        const BankReconciliationData data =
            BankReconciliationData::load(m_db.database(), QStringLiteral("0002"), 1, QDate(2024, 3, 31), 2024);
        QVERIFY(data.accountFound);
        QVERIFY(data.cheques.isEmpty() && data.depositos.isEmpty() && data.debitos.isEmpty()
                && data.creditos.isEmpty());
        QCOMPARE(data.saldoContabil, 0);
        QCOMPARE(data.saldoBanco, 0);
        QCOMPARE(data.subTotal(), 0);
    }

    void accountsOfAnEntity()
    {
        QCOMPARE(BankReconciliationData::accountsOf(m_db.database(), 1), QStringList({"0001", "0002"}));
        QCOMPARE(BankReconciliationData::entityOfAccount(m_db.database(), QStringLiteral("0003")), 2);
    }

    void choicesThatCannotPrint()
    {
        const QSqlDatabase database = m_db.database();
        expectInputError([&] { BankReconciliationData::accountsOf(database, 0); },
                         QStringLiteral("Selecione uma Empresa Antes de Continuar!"));
        expectInputError([&] { BankReconciliationData::accountsOf(database, 9); },
                         QStringLiteral("Nenhuma Conta Encontrada para Essa Entidade!"));
        // An account that is not in DESCON has no entity to print it with.
        expectInputError([&] { BankReconciliationData::entityOfAccount(database, QStringLiteral("9999")); },
                         QStringLiteral("Empresa Não Localizada!"));
    }
};

QTEST_GUILESS_MAIN(TstBankReconciliationData)
#include "tst_bank_reconciliation_data.moc"
