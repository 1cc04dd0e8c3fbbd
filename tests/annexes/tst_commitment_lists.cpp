/*
 * Covers two lists of exercise 2012, each over its own fixture: the advances with the dates and
 * remarks of their rendering, and the remaining payables filtered by processed state and by entity
 * or consolidation. The two fixtures live in separate installations, so each list reads only the
 * commitments filled for it. The remaining-payables tests also check that items are numbered from
 * one in listing order and that an unconsolidated request without an entity is refused.
 */
#include "annexes/advances_data.h"
#include "annexes/remaining_payables_data.h"
#include "annexes/statement_input_error.h"
#include "decimal_compare.h"
#include "statement_fixtures.h"

#include <QTest>

// The advances granted and the remaining payables of exercise 2012.
class TstCommitmentLists : public QObject
{
    Q_OBJECT

private:
    TestInstallation m_db{QStringLiteral("2012")};       // remaining payables
    TestInstallation m_advances{QStringLiteral("2012")}; // advances

private slots:
    void initTestCase()
    {
        fillAdvancesFixture(m_advances);
        fillRemainingPayablesFixture(m_db);
    }

    void advancesWithTheirRendering()
    {
        // Unlike the remaining payables, this load takes no choices, only the database.
        const AdvancesData data = AdvancesData::load(m_advances.database());
        QCOMPARE(data.rows.size(), 3); // the advance without rendering and the ordinary commitment are left out
        QCOMPARE(data.rows[0].nome, QStringLiteral("CAMARA"));
        QCOMPARE(data.rows[1].nome, QStringLiteral("PREFEITURA"));
        QCOMPARE(data.rows[1].datae, QDate(2012, 1, 5));
        const AdvanceRow &advance = data.rows[2];
        QCOMPARE(advance.fornecedor, QStringLiteral("JOAO DA SILVA"));
        QCOMPARE(advance.vadem, Decimal::parse("1500.00"));
        QCOMPARE(advance.proc, QStringLiteral("AD-1"));
        QCOMPARE(advance.dtlimite, QDate(2012, 5, 14));
        QCOMPARE(advance.dtprestacao, QDate(2012, 4, 20));
        QCOMPARE(advance.obs, QStringLiteral("PRESTOU CONTAS"));
        QCOMPARE(data.rows[1].vadem, Decimal::parse("300.55"));
    }

    // Entity 0 in these rows means no current entity. Processed lists 101 and 103 in either scope,
    // while unprocessed depends on it: entity 1 gives 101 (400.00), entity 2 gives 102 (300.00)
    // and consolidated gives both, 700.00.
    void remainingPayables_data()
    {
        QTest::addColumn<bool>("processed");
        QTest::addColumn<bool>("consolidated");
        QTest::addColumn<int>("entity");
        QTest::addColumn<QList<int>>("commitments");
        QTest::addColumn<Decimal>("total");
        QTest::newRow("processed, entity 1") << true << false << 1 << QList<int>{101, 103} << Decimal::parse("700.00");
        QTest::newRow("processed, consolidated") << true << true << 0 << QList<int>{101, 103} << Decimal::parse("700.00");
        QTest::newRow("not processed, entity 1") << false << false << 1 << QList<int>{101} << Decimal::parse("400.00");
        QTest::newRow("not processed, consolidated") << false << true << 0 << QList<int>{101, 102} << Decimal::parse("700.00");
        QTest::newRow("not processed, entity 2") << false << false << 2 << QList<int>{102} << Decimal::parse("300.00");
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
        // Leaves currentEntity unset for 0, which the consolidated rows rely on.
        if (entity)
            choices.currentEntity = entity;
        choices.exercise = 2012;
        const RemainingPayablesData data = RemainingPayablesData::load(m_db.database(), choices);
        QList<int> listed;
        // Each row's item must equal its position plus one, so items run 1, 2, 3 with no gaps in
        // listing order.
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
        // With entity 1 both processed states list commitment 101 first, so the default processed
        // flag does not change which row is read here.
        const RemainingPayableRow row = RemainingPayablesData::load(m_db.database(), choices).rows.first();
        QCOMPARE(row.proc, QStringLiteral("P-101"));
        QCOMPARE(row.nome, QStringLiteral("JOAO DA SILVA"));
        QCOMPARE(row.foncodigotce, QStringLiteral("100"));
        QCOMPARE(row.programa, QStringLiteral("0010"));
        QCOMPARE(row.grupo, QStringLiteral("3.3.90"));
        QCOMPARE(row.vadem, Decimal::parse("500.00"));
    }

    void unconsolidatedWithoutCurrentEntityAsksForIt()
    {
        // Neither consolidated nor currentEntity is set, the combination load must refuse.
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
