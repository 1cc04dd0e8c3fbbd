/*
 * Checks AnnexPeriod::of, which turns a month number and a year given as text into a two-digit
 * reference and the first and last day of that month. Each day is given as dd/MM/yyyy text, as
 * dot-separated SQL text and as the QDate fields inicial and final. The data-driven case covers
 * month lengths, the century leap-year rule and a year padded with blanks. A second case shows
 * that a year that is not a number, or is empty, raises SigfisError.
 */
#include "annexes/annex_period.h"
#include "common/sigfis_error.h"

#include <QTest>

class TestAnnexPeriod : public QObject
{
    Q_OBJECT

private slots:
    // The rows cover a 31-day month, both kinds of February, 1900 (divisible by 100, so not leap),
    // 2000 (divisible by 400, so leap), a 30-day month, December, whose last day must stay in the
    // same year, and a year with blanks around it that must still parse.
    void valuesOfTheMonth_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("ano");
        QTest::addColumn<QString>("dataInicial");
        QTest::addColumn<QString>("dataFinal");
        QTest::addColumn<QString>("dataFinalSql");
        QTest::newRow("January") << 1 << "2024" << "01/01/2024" << "31/01/2024" << "31.01.2024";
        QTest::newRow("February of a leap year") << 2 << "2012" << "01/02/2012" << "29/02/2012" << "29.02.2012";
        QTest::newRow("February of a common year") << 2 << "2013" << "01/02/2013" << "28/02/2013" << "28.02.2013";
        QTest::newRow("February of 1900, not leap") << 2 << "1900" << "01/02/1900" << "28/02/1900" << "28.02.1900";
        QTest::newRow("February of 2000, leap") << 2 << "2000" << "01/02/2000" << "29/02/2000" << "29.02.2000";
        QTest::newRow("April has 30 days") << 4 << "2024" << "01/04/2024" << "30/04/2024" << "30.04.2024";
        QTest::newRow("December crosses into January") << 12 << "2024" << "01/12/2024" << "31/12/2024" << "31.12.2024";
        QTest::newRow("year with blanks") << 9 << " 2025 " << "01/09/2025" << "30/09/2025" << "30.09.2025";
    }
    void valuesOfTheMonth()
    {
        QFETCH(int, month);
        QFETCH(QString, ano);
        QFETCH(QString, dataInicial);
        QFETCH(QString, dataFinal);
        QFETCH(QString, dataFinalSql);
        const AnnexPeriod period = AnnexPeriod::of(month, ano);
        // REFERENCIA is the month zero-padded to two digits, so month 9 gives "09" and month 12
        // gives "12".
        QCOMPARE(period.REFERENCIA(), QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0')));
        QCOMPARE(period.DATA_INICIAL(), dataInicial);
        QCOMPARE(period.DATA_FINAL(), dataFinal);
        // The SQL start date is the display start date with its slashes turned into dots, so
        // 01/02/2012 becomes 01.02.2012.
        QCOMPARE(period.DATA_INICIAL_SQL(), QString(dataInicial).replace(u'/', u'.'));
        QCOMPARE(period.DATA_FINAL_SQL(), dataFinalSql);
        // The dates bound to the queries are the same days.
        QCOMPARE(period.inicial.toString(QStringLiteral("dd/MM/yyyy")), dataInicial);
        QCOMPARE(period.final.toString(QStringLiteral("dd/MM/yyyy")), dataFinal);
    }

    void yearThatIsNotANumber()
    {
        // A year with a letter inside and an empty year must both throw from of itself, so no
        // period is built for either.
        QVERIFY_THROWS_EXCEPTION(SigfisError, AnnexPeriod::of(3, QStringLiteral("20X4")));
        QVERIFY_THROWS_EXCEPTION(SigfisError, AnnexPeriod::of(3, QString()));
    }
};

QTEST_MAIN(TestAnnexPeriod)
#include "tst_annex_period.moc"
