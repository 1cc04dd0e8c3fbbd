/*
 * Fills two tables through BatchDatabase and its TableWriter handles. It then reads the tables
 * back with plain queries to check the row counts, nulls, accents and cent values. A second test
 * destroys the batch without calling finish and expects no rows to be kept. Each batch lives in
 * its own scope, so it is gone before the verifying queries run.
 */
#include "test_installation.h"

#include "common/sigfis_error.h"
#include "demo/batch_database.h"

#include <QDate>
#include <QSqlQuery>
#include <QTest>

class TestBatchWriter : public QObject
{
    Q_OBJECT

private slots:
    // Rows go in blocks and one by one for the rest, across several
    // transactions; every value arrives as bound, accents, nulls and cents
    // included.
    void rowsSurviveBlocksAndCommits()
    {
        TestInstallation installation;
        QSqlDatabase db = installation.database();
        // 257 is not a multiple of the 60 given to BatchDatabase, so some rows are left over after
        // the last full group.
        constexpr int kRows = 257;
        {
            BatchDatabase batch(db, 60);
            TableWriter &writer = batch.table(QStringLiteral("DESFOR"), {"CODIF", "NOME", "INSMF"});
            TableWriter &money = batch.table(QStringLiteral("RECALP"), {"FICHA", "DTLAN", "VALOR"});
            for (int i = 1; i <= kRows; ++i) {
                // Every tenth row has a null INSMF: 25 of the 257 rows, which leaves the 232
                // checked as kRows - kRows / 10.
                writer.insert({i, QStringLiteral("Conceição Peçanha Nº %1").arg(i), i % 10 ? QVariant(QStringLiteral("%1").arg(i)) : QVariant()});
                money.insert({i, QDate(2024, 3, 1 + i % 28), double(i) / 100.0 + 0.29});
            }
            batch.finish();
            QCOMPARE(batch.rowCounts().at(QStringLiteral("DESFOR")), qint64(kRows));
            // After finish, asking again for DESFOR's writer throws SigfisError.
            QVERIFY_THROWS_EXCEPTION(SigfisError, batch.table(QStringLiteral("DESFOR"), {"CODIF", "NOME"}));
        }
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("SELECT COUNT(*), COUNT(INSMF), MAX(NOME) FROM DESFOR")));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), kRows);
        QCOMPARE(query.value(1).toInt(), kRows - kRows / 10);
        // MAX compares the names as text, so "Nº 99" ranks above "Nº 257".
        QCOMPARE(query.value(2).toString(), QStringLiteral("Conceição Peçanha Nº 99"));
        QVERIFY(query.exec(QStringLiteral("SELECT CAST(SUM(VALOR) * 100 AS BIGINT), COUNT(*) FROM RECALP")));
        QVERIFY(query.next());
        // Each VALOR times 100 is i + 29, so the sum is 257*258/2 + 29*257 = 33153 + 7453 = 40606.
        QCOMPARE(query.value(0).toLongLong(), qint64(kRows) * (kRows + 1) / 2 + 29 * kRows);
        QCOMPARE(query.value(1).toInt(), kRows);
    }

    // Nothing is kept of a fill that did not finish.
    void unfinishedFillIsRolledBack()
    {
        TestInstallation installation;
        QSqlDatabase db = installation.database();
        {
            // The batch goes out of scope without finish, so none of the 150 inserted rows may
            // remain.
            BatchDatabase batch(db, 1000);
            TableWriter &writer = batch.table(QStringLiteral("DESFOR"), {"CODIF", "NOME", "INSMF"});
            for (int i = 1; i <= 150; ++i)
                writer.insert({i, QStringLiteral("Fornecedor"), QVariant()});
        }
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("SELECT COUNT(*) FROM DESFOR")));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 0);
    }
};

QTEST_GUILESS_MAIN(TestBatchWriter)
#include "tst_batch_database.moc"
