/*
 * Checks the budget-structure steps by seeding a fresh TestInstallation, running one step through
 * StepHarness and comparing the fixed-width records it writes with strings built field by field in
 * the test. Each test builds its own database and harness, so no state passes between tests. The
 * harness is built after the inserts, and its inputs are set before run is called. Record widths
 * are asserted alongside the content, so a field that grows or shrinks fails the test even when
 * the compared part still matches.
 */
#include "sigfis_files/budget_structure_files.h"
#include "step_harness.h"
#include "test_installation.h"

#include <QTest>

class TestBudgetStructureFiles : public QObject
{
    Q_OBJECT

private slots:
    // Only the DESORC row of EMPRESA 1 (CODLO '0201', power '2') is expected to yield a record, so
    // the organ of power '1' used by EMPRESA 2 is left out. The unit input 'UG-12' keeps only its
    // digits, right-aligned in four columns as '  12'. The name loses its accents and is
    // upper-cased.
    void orgao()
    {
        TestInstallation db;
        db.exec(QStringLiteral("INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('2', '01', 'Secretaria de Educação')"));
        db.exec(QStringLiteral("INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('1', '01', 'Câmara Municipal')"));
        db.exec(QStringLiteral("INSERT INTO DESORC (EMPRESA, PODER, CODLO) VALUES (1, '2', '0201')"));
        db.exec(QStringLiteral("INSERT INTO DESORC (EMPRESA, PODER, CODLO) VALUES (2, '1', '0101')"));
        StepHarness harness(db);
        harness.inputs.unidade = QStringLiteral("UG-12");
        const auto result = harness.run<OrgaoStep>(QStringLiteral("Orgao.txt"));

        QCOMPARE(result.status.size(), 1);
        QCOMPARE(result.status[0].status, FileStatus::Gerado);
        // The line count is reported as text, not as a number.
        QCOMPARE(result.status[0].lines, QStringLiteral("1"));
        const QString expected = QStringLiteral("2024")                    // reference year
            + QStringLiteral("  12")                                           // unit: digits only, right-aligned
            + QStringLiteral(" 201")                                           // power and organ
            + QStringLiteral("SECRETARIA DE EDUCACAO").leftJustified(50)       // cleaned name
            + QStringLiteral("000000")
            + QStringLiteral("11144477735")                                    // responsible's CPF
            + QStringLiteral("1")
            + QStringLiteral("01012021")                                       // mandate start
            + QStringLiteral("1");
        QCOMPARE(harness.records(QStringLiteral("Orgao.txt")), QStringList{expected});
        // Widths 4+4+4+50+6+11+1+8+1 add up to 89 columns.
        QCOMPARE(expected.size(), 89);
        // records() gives lines without terminators, so the CRLF ending is checked on the raw
        // bytes.
        QVERIFY(harness.bytes(QStringLiteral("Orgao.txt")).endsWith("1\r\n"));
    }

    // A programme whose budget-law and allocation totals differ gives two
    // records; the amount is zero-filled with the sign in front.
    void programa()
    {
        TestInstallation db;
        db.exec(QStringLiteral("INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0012', 'Gestão Fiscal')"));
        db.exec(QStringLiteral("INSERT INTO DESORC (EMPRESA, PROGRAMA, DOTAC) VALUES (1, '0012', 1234.50)"));
        db.exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, PROGRAMA, DOTAC) VALUES (1, 1, '0012', -12.30)"));
        StepHarness harness(db);
        harness.run<ProgramaStep>(QStringLiteral("Programa.txt"));
        // Both records share these first 184 columns: 4 + 2 + 50 + 4 + 4 + 120.
        const QString head = QStringLiteral("0012") + QStringLiteral("00") + QStringLiteral("GESTAO FISCAL").leftJustified(50)
            + QStringLiteral("1234") + QStringLiteral("2024") + QString(120, QLatin1Char(' '));
        QStringList records = harness.records(QStringLiteral("Programa.txt"));
        // Sorting puts the negative amount first, since '-' sorts before '0'.
        records.sort();
        // 1234.50 becomes 123450 cents, zero-filled to 16 columns. -12.30 becomes '-' followed by
        // 1230 zero-filled to 15, so the sign takes the first column.
        QCOMPARE(records, (QStringList{head + QStringLiteral("-000000000001230"), head + QStringLiteral("0000000000123450")}));
        QCOMPARE(records[0].size(), 200);
    }

    // Amounts reach the file exactly, however large, and cents that binary
    // floating point cannot hold keep their value.
    void amounts_data()
    {
        // The amounts are kept as text and bound that way, so the database stores the exact
        // decimal and the expected field is its cents. For example, -9999999.99 gives '-' plus
        // 999999999 padded to 15 digits.
        QTest::addColumn<QString>("dotac");
        QTest::addColumn<QString>("field");
        QTest::newRow("cents") << "0.57" << "0000000000000057";
        QTest::newRow("millions") << "18000000.00" << "0000001800000000";
        QTest::newRow("billions") << "123456789012.34" << "0012345678901234";
        QTest::newRow("negative") << "-9999999.99" << "-000000999999999";
    }
    void amounts()
    {
        QFETCH(QString, dotac);
        QFETCH(QString, field);
        TestInstallation db;
        db.exec(QStringLiteral("INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0001', 'Programa')"));
        db.exec(QStringLiteral("INSERT INTO DESORC (EMPRESA, PROGRAMA, DOTAC) VALUES (1, '0001', ?)"), {dotac});
        StepHarness harness(db);
        harness.run<ProgramaStep>(QStringLiteral("Programa.txt"));
        const QStringList records = harness.records(QStringLiteral("Programa.txt"));
        QCOMPARE(records.size(), 1);
        // Columns 185-200 hold the amount, the same field as in programa.
        QCOMPARE(records[0].mid(184, 16), field);
    }

    // The kind in column 9 follows the first digit of PROJATIV: 1 and 7 give '1', 2 gives '2', and
    // 0 and 9 give '3'.
    void projetoAtividadeKind_data()
    {
        QTest::addColumn<QString>("projativ");
        QTest::addColumn<QString>("kind");
        QTest::newRow("project") << QStringLiteral("1001") << QStringLiteral("1");
        QTest::newRow("odd") << QStringLiteral("7001") << QStringLiteral("1");
        QTest::newRow("activity") << QStringLiteral("2001") << QStringLiteral("2");
        QTest::newRow("special") << QStringLiteral("0001") << QStringLiteral("3");
        QTest::newRow("nine") << QStringLiteral("9001") << QStringLiteral("3");
    }
    void projetoAtividadeKind()
    {
        QFETCH(QString, projativ);
        QFETCH(QString, kind);
        TestInstallation db;
        db.exec(QStringLiteral("INSERT INTO TABPROJATIV (PROJATIV, NOME) VALUES (?, 'Manutenção')"), {projativ});
        db.exec(QStringLiteral("INSERT INTO DESORC (EMPRESA, PROJATIV, FUNCAO, SUBFUNCAO, PROGRAMA) "
                               "VALUES (1, ?, '04', '122', '0012')"),
                {projativ});
        StepHarness harness(db);
        harness.run<ProjAtvStep>(QStringLiteral("ProjAtv.txt"));
        const QStringList records = harness.records(QStringLiteral("ProjAtv.txt"));
        QCOMPARE(records.size(), 1);
        QCOMPARE(records[0].size(), 644);
        QCOMPARE(records[0].mid(8, 1), kind);
        QCOMPARE(records[0].mid(9, 4), projativ);
        // Columns 389-404 hold six zeros, FUNCAO, SUBFUNCAO right-aligned in four columns, then
        // PROGRAMA, all taken from the DESORC row.
        QCOMPARE(records[0].mid(388, 16), QStringLiteral("000000") + QStringLiteral("04") + QStringLiteral(" 122")
                                              + QStringLiteral("0012"));
    }

    // With no rows, the step reports SemDados and creates no Programappa.txt at all, not even an
    // empty one.
    void programappaWithoutPlanWritesNoFile()
    {
        TestInstallation db;
        StepHarness harness(db);
        const auto result = harness.run<ProgramappaStep>(QStringLiteral("Programappa.txt"));
        QCOMPARE(result.status[0].status, FileStatus::SemDados);
        QVERIFY(!harness.exists(QStringLiteral("Programappa.txt")));
    }
};

QTEST_GUILESS_MAIN(TestBudgetStructureFiles)
#include "tst_budget_structure_files.moc"
