/*
 * Checks the RecLanc step. Collections of the month are summed per classification of the entity
 * and written as 35-character records. Each classification is then checked against a court table,
 * which may add error log rows, and a month without collections writes no file. The helpers seed
 * revenue sheets and their collections. The expectations assume the harness's default inputs
 * select March 2024 and entity 1.
 */
#include "sigfis_files/revenue_files.h"
#include "step_harness.h"
#include "test_installation.h"

#include <QTest>

namespace {

// Inserts a revenue sheet that ties a sheet number to an entity and a classification code.
void addSheet(TestInstallation &db, int ficha, int empresa, const QString &codre)
{
    db.exec(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE) VALUES (?, ?, ?)"), {ficha, empresa, codre});
}

// Inserts a collection on a sheet; the amount goes as text, such as "100.10", or a negative
// "-80.00" for a refund.
void addCollection(TestInstallation &db, int ficha, const QString &date, const QString &amount)
{
    db.exec(QStringLiteral("INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (?, ?, ?)"), {ficha, date, amount});
}

// The solution text expected on the log row of an invalid classification.
const QString kSolucao = QStringLiteral(
    "INFORME NO MODULO CONTAS MENU \"RECEITA\" - \"FICHA DA RECEITA\" - \"MANUTENCAO DAS FICHAS\", ORCAMENTARIO");

} // namespace

class TestRevenueFiles : public QObject
{
    Q_OBJECT

private slots:
    // One record per first ten characters of the classification with a
    // non-zero sum in the month; deductions and negative sums are kind "2"
    // with the sum unsigned.
    void recLanc()
    {
        TestInstallation db;
        // Sheets 1 and 2 share "1112020100" as their first ten characters, so their March
        // collections join: 100.10 + 50.25 = 150.35, written "0000000000015035".
        addSheet(db, 1, 1, QStringLiteral("11120201001"));
        addSheet(db, 2, 1, QStringLiteral("11120201002")); // same ten characters as sheet 1
        // Its first ten characters, "1112020199", differ from sheet 1's. Its 10.00 therefore gives
        // a record of its own, although both records show "11120201".
        addSheet(db, 3, 1, QStringLiteral("1112020199"));  // same eight digits, other ten characters
        // A classification starting with 9 is written as kind "2": 150.00 as "0000000000015000",
        // under "91112020".
        addSheet(db, 4, 1, QStringLiteral("9111202010"));  // deduction
        // 80.00 - 80.00 = 0, and a zero sum gives no record.
        addSheet(db, 5, 1, QStringLiteral("1722010100"));  // collections and refunds cancel out
        // The sum is -30.50, so it is written as kind "2" with the amount unsigned,
        // "0000000000003050".
        addSheet(db, 6, 1, QStringLiteral("1990990100"));  // refunds exceed collections
        addSheet(db, 7, 2, QStringLiteral("1325010100"));  // another entity
        addCollection(db, 1, QStringLiteral("2024-03-05"), QStringLiteral("100.10"));
        addCollection(db, 2, QStringLiteral("2024-03-31"), QStringLiteral("50.25"));
        // February falls outside the month, so these 999.00 join no sum.
        addCollection(db, 1, QStringLiteral("2024-02-29"), QStringLiteral("999.00")); // another month
        addCollection(db, 3, QStringLiteral("2024-03-01"), QStringLiteral("10.00"));
        addCollection(db, 4, QStringLiteral("2024-03-10"), QStringLiteral("150.00"));
        addCollection(db, 5, QStringLiteral("2024-03-10"), QStringLiteral("80.00"));
        addCollection(db, 5, QStringLiteral("2024-03-11"), QStringLiteral("-80.00"));
        addCollection(db, 6, QStringLiteral("2024-03-12"), QStringLiteral("-30.50"));
        addCollection(db, 7, QStringLiteral("2024-03-12"), QStringLiteral("70.00"));
        StepHarness harness(db);
        // Only the number of the unit is written, right-aligned in four places: "UG 7" becomes "
        // 7".
        harness.inputs.unidade = QStringLiteral("UG 7");
        const auto result = harness.run<RecLancStep>(QStringLiteral("RecLanc.txt"));

        QCOMPARE(result.status[0].status, FileStatus::Gerado);
        QVERIFY(result.errors.isEmpty());
        QStringList records = harness.records(QStringLiteral("RecLanc.txt"));
        records.sort();
        QStringList expected = {
            QStringLiteral("   7")                 // 1: management unit, right-aligned
                + QStringLiteral("1")              // 2: collection
                + QStringLiteral("11120201")       // 3: classification, first 8 digits
                + QStringLiteral("202403")         // 4: competence of the period
                + QStringLiteral("0000000000015035"), // 5: 100.10 + 50.25
            QStringLiteral("   7") + QStringLiteral("1") + QStringLiteral("11120201") + QStringLiteral("202403")
                + QStringLiteral("0000000000001000"),
            QStringLiteral("   7") + QStringLiteral("2") + QStringLiteral("19909901") + QStringLiteral("202403")
                + QStringLiteral("0000000000003050"),
            QStringLiteral("   7") + QStringLiteral("2") + QStringLiteral("91112020") + QStringLiteral("202403")
                + QStringLiteral("0000000000015000"),
        };
        // The expected list is sorted too, so the order it is written in does not matter.
        expected.sort();
        QCOMPARE(records, expected);
        // 4+1+8+6+16 = 35.
        QCOMPARE(records[0].size(), 35);
    }

    // The sheet's classification begins "11120201". Each row loads a one-item court table with the
    // given CODIGO and TIPO and says whether a log row is expected. An exact item passes with TIPO
    // "1" and logs with "0". Item "11120200" logs only with TIPO "2", and a code missing from the
    // table logs nothing.
    void recLancCheck_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<bool>("logged");
        QTest::newRow("accepted item") << QStringLiteral("11120201") << QStringLiteral("1") << false;
        QTest::newRow("grouping item") << QStringLiteral("11120201") << QStringLiteral("0") << true;
        QTest::newRow("nearest item of another level") << QStringLiteral("11120200") << QStringLiteral("2") << true;
        QTest::newRow("nearest item accepted") << QStringLiteral("11120200") << QStringLiteral("1") << false;
        QTest::newRow("nearest item grouping") << QStringLiteral("11120200") << QStringLiteral("0") << false;
        QTest::newRow("not in the table") << QStringLiteral("21120201") << QStringLiteral("0") << false;
    }
    // The classification, or its nearest court item, must be at the level
    // the court accepts ("1"); a classification the table lacks logs nothing.
    void recLancCheck()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, tipo);
        QFETCH(bool, logged);
        TestInstallation db;
        addSheet(db, 1, 1, QStringLiteral("1112020100"));
        addCollection(db, 1, QStringLiteral("2024-03-05"), QStringLiteral("1.00"));
        StepHarness harness(db);
        // Replaces the court table with a single row for the year 2024.
        harness.setCourtTable(QStringLiteral("ESP_RECEITA_RJ.XML"),
                              {QStringLiteral("ANO"), QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"),
                               QStringLiteral("TIPO")},
                              {{QStringLiteral("2024"), codigo, QStringLiteral("Receita"), tipo}});
        const auto result = harness.run<RecLancStep>(QStringLiteral("RecLanc.txt"));

        // A record is written in every row; the check changes only the status and the log.
        QCOMPARE(harness.records(QStringLiteral("RecLanc.txt")).size(), 1);
        QCOMPARE(result.status[0].status, logged ? FileStatus::ComErros : FileStatus::Gerado);
        QCOMPARE(result.errors.size(), logged ? 1 : 0);
        if (logged) {
            const ErrorLogRow &error = result.errors[0];
            // The log row names the sheet's full ten-character classification, not the eight
            // digits written in the record.
            QCOMPARE(error.seq, 56);
            QCOMPARE(error.tipo, QStringLiteral("PREVEISAO DA RECEITA"));
            QCOMPARE(error.id, QStringLiteral("1112020100"));
            QCOMPARE(error.erro, QStringLiteral("CODIGO INVALIDO (1112020100)"));
            QCOMPARE(error.solucao, kSolucao);
        }
    }

    // The only collection falls in February, so nothing is written and the file is reported
    // SemDados.
    void recLancMonthWithoutCollections()
    {
        TestInstallation db;
        addSheet(db, 1, 1, QStringLiteral("1112020100"));
        addCollection(db, 1, QStringLiteral("2024-02-05"), QStringLiteral("1.00"));
        StepHarness harness(db);
        const auto result = harness.run<RecLancStep>(QStringLiteral("RecLanc.txt"));
        QCOMPARE(result.status[0].status, FileStatus::SemDados);
        QVERIFY(!harness.exists(QStringLiteral("RecLanc.txt")));
    }
};

QTEST_GUILESS_MAIN(TestRevenueFiles)
#include "tst_revenue_files.moc"
