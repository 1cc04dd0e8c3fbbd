#include "annexes/advances_data.h"
#include "annexes/remaining_payables_data.h"
#include "annexes/statement_input_error.h"
#include "test_database.h"

#include <QTest>

// The advances granted and the remaining payables of exercise 2012.
class TstCommitmentLists : public QObject
{
    Q_OBJECT

private:
    TestInstallation m_db{QStringLiteral("2012")};       // remaining payables
    TestInstallation m_advances{QStringLiteral("2012")}; // advances

    static void commitment(TestInstallation &db, int pkemp, int nempg, int ficha, int codif, const QDate &datae, double vadem, const QString &tpem,
                    const QString &proc)
    {
        db.exec(QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, CATEC) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, '3.3.90.39.00')"),
                  {pkemp, nempg, ficha, codif, datae, vadem, tpem, proc});
    }

    static void rendering(TestInstallation &db, int codigo, int pkemp, const QDate &dtprestacao, const QString &obs)
    {
        db.exec(QStringLiteral("INSERT INTO DESPESAD (CODIGO, PKEMP, DTPRESTACAO, OBS) VALUES (?, ?, ?, ?)"),
                  {codigo, pkemp, dtprestacao, obs});
    }

    static void entitiesAndSheets(TestInstallation &db)
    {
        db.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA')"));
        db.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'CAMARA')"));
        db.exec(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME) VALUES (20, 'JOAO DA SILVA')"));
        db.exec(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME) VALUES (21, 'MARIA SOUZA')"));
        db.exec(QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, TIPO, FONCODIGOTCE) "
                                 "VALUES ('0001', 'ORDINARIOS', 'O', '100')"));
        const QString sheet = QStringLiteral(
            "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, PROGRAMA, FONCODIGO) VALUES (?, ?, ?, ?, '0010', '0001')");
        db.exec(sheet, {300, 1, "N", "000000"});
        db.exec(sheet, {301, 2, "N", "000000"});
        db.exec(sheet, {302, 1, "S", "321101"}); // extra-budgetary, but a remaining-payables account
        db.exec(sheet, {303, 1, "S", "111111"});
    }

private slots:
    void initTestCase()
    {
        entitiesAndSheets(m_advances);
        // Advances: one per entity with its rendering, one without.
        commitment(m_advances, 10, 1, 300, 20, QDate(2012, 3, 15), 1500.00, "AD", "AD-1");
        commitment(m_advances, 11, 2, 301, 21, QDate(2012, 1, 10), 800.00, "AD", "AD-2");
        commitment(m_advances, 12, 3, 300, 20, QDate(2012, 2, 1), 200.00, "AD", "AD-3");
        commitment(m_advances, 13, 4, 300, 21, QDate(2012, 1, 20), 90.00, "OR", "OR-4");
        commitment(m_advances, 14, 5, 300, 21, QDate(2012, 1, 5), 300.55, "AD", "AD-5");
        rendering(m_advances, 1, 10, QDate(2012, 4, 20), "PRESTOU CONTAS");
        rendering(m_advances, 2, 11, QDate(2012, 2, 1), QString());
        rendering(m_advances, 3, 13, QDate(2012, 2, 1), QString());
        rendering(m_advances, 4, 14, QDate(2012, 2, 10), QString());

        // Remaining payables at 31/12/2012.
        entitiesAndSheets(m_db);
        commitment(m_db, 20, 101, 300, 20, QDate(2012, 2, 1), 1000.00, "OR", "P-101");
        m_db.exec(QStringLiteral("INSERT INTO DESLIQ (PKEMP, NUMSUB, DTLIQ, VALIQ) VALUES (20, 1, '2012-03-01', 600)"));
        m_db.exec(QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, DTPAG, VAPAG) VALUES (20, 1, '2012-04-01', 100)"));
        commitment(m_db, 21, 102, 301, 21, QDate(2012, 5, 1), 300.00, "OR", "P-102");
        commitment(m_db, 22, 103, 302, 20, QDate(2012, 6, 1), 200.00, "OR", "P-103");
        m_db.exec(QStringLiteral("INSERT INTO DESLIQ (PKEMP, NUMSUB, DTLIQ, VALIQ) VALUES (22, 1, '2012-06-02', 200)"));
        commitment(m_db, 23, 104, 303, 20, QDate(2012, 6, 1), 50.00, "OR", "P-104");
        commitment(m_db, 24, 105, 300, 20, QDate(2013, 1, 5), 100.00, "OR", "P-105");
    }

    void advancesWithTheirRendering()
    {
        const AdvancesData data = AdvancesData::load(m_advances.database());
        QCOMPARE(data.rows.size(), 3); // the advance without rendering and the ordinary commitment are left out
        QCOMPARE(data.rows[0].nome, QStringLiteral("CAMARA"));
        QCOMPARE(data.rows[1].nome, QStringLiteral("PREFEITURA"));
        QCOMPARE(data.rows[1].datae, QDate(2012, 1, 5));
        const AdvanceRow &advance = data.rows[2];
        QCOMPARE(advance.fornecedor, QStringLiteral("JOAO DA SILVA"));
        QCOMPARE(advance.vadem, 150000);
        QCOMPARE(advance.proc, QStringLiteral("AD-1"));
        QCOMPARE(advance.dtlimite, QDate(2012, 5, 14));
        QCOMPARE(advance.dtprestacao, QDate(2012, 4, 20));
        QCOMPARE(advance.obs, QStringLiteral("PRESTOU CONTAS"));
        QCOMPARE(data.rows[1].vadem, 30055);
    }

    void remainingPayables_data()
    {
        QTest::addColumn<bool>("processed");
        QTest::addColumn<bool>("consolidated");
        QTest::addColumn<int>("entity");
        QTest::addColumn<QList<int>>("commitments");
        QTest::addColumn<qint64>("total");
        QTest::newRow("processed, entity 1") << true << false << 1 << QList<int>{101, 103} << qint64(70000);
        QTest::newRow("processed, consolidated") << true << true << 0 << QList<int>{101, 103} << qint64(70000);
        QTest::newRow("not processed, entity 1") << false << false << 1 << QList<int>{101} << qint64(40000);
        QTest::newRow("not processed, consolidated") << false << true << 0 << QList<int>{101, 102} << qint64(70000);
        QTest::newRow("not processed, entity 2") << false << false << 2 << QList<int>{102} << qint64(30000);
    }

    void remainingPayables()
    {
        QFETCH(bool, processed);
        QFETCH(bool, consolidated);
        QFETCH(int, entity);
        QFETCH(QList<int>, commitments);
        RemainingPayablesChoices choices;
        choices.processed = processed;
        choices.consolidated = consolidated;
        if (entity)
            choices.currentEntity = entity;
        choices.exercise = 2012;
        const RemainingPayablesData data = RemainingPayablesData::load(m_db.database(), choices);
        QList<int> listed;
        for (int i = 0; i < data.rows.size(); ++i) {
            listed.append(data.rows[i].nempg);
            QCOMPARE(data.rows[i].item, i + 1);
        }
        QCOMPARE(listed, commitments);
        QTEST(data.total, "total");
    }

    void remainingPayableColumns()
    {
        RemainingPayablesChoices choices;
        choices.currentEntity = 1;
        choices.exercise = 2012;
        const RemainingPayableRow row = RemainingPayablesData::load(m_db.database(), choices).rows.first();
        QCOMPARE(row.proc, QStringLiteral("P-101"));
        QCOMPARE(row.nome, QStringLiteral("JOAO DA SILVA"));
        QCOMPARE(row.foncodigotce, QStringLiteral("100"));
        QCOMPARE(row.programa, QStringLiteral("0010"));
        QCOMPARE(row.grupo, QStringLiteral("3.3.90"));
        QCOMPARE(row.vadem, 50000);
    }

    void unconsolidatedWithoutCurrentEntityAsksForIt()
    {
        RemainingPayablesChoices choices;
        choices.exercise = 2012;
        try {
            RemainingPayablesData::load(m_db.database(), choices);
            QFAIL("the list was printed without an entity");
        } catch (const StatementInputError &error) {
            QVERIFY(error.message().contains(QStringLiteral("Imprimir Consolidado")));
        }
    }
};

QTEST_GUILESS_MAIN(TstCommitmentLists)
#include "tst_commitment_lists.moc"
