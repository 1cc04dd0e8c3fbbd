#include "common/sigfis_error.h"
#include "format/month_period.h"

#include <QTest>

class TestMonthPeriod : public QObject
{
    Q_OBJECT

private slots:
    void period_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<QString>("label");
        QTest::newRow("March") << 3 << 2024 << QDate(2024, 3, 31) << "03 - Março";
        QTest::newRow("February of a leap year") << 2 << 2024 << QDate(2024, 2, 29) << "02 - Fevereiro";
        QTest::newRow("February") << 2 << 2023 << QDate(2023, 2, 28) << "02 - Fevereiro";
        QTest::newRow("December") << 12 << 9999 << QDate(9999, 12, 31) << "12 - Dezembro";
    }
    void period()
    {
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(QDate, last);
        QFETCH(QString, label);
        const MonthPeriod period = MonthPeriod::of(month, year);
        QCOMPARE(period.first(), QDate(year, month, 1));
        QCOMPARE(period.last(), last);
        QCOMPARE(period.label(), label);
        QCOMPARE(period.twoDigits(), label.left(2));
    }

    void refused_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::newRow("month 0") << 0 << 2024;
        QTest::newRow("month 13") << 13 << 2024;
        QTest::newRow("year 0") << 1 << 0;
        QTest::newRow("year 10000") << 1 << 10000;
    }
    void refused()
    {
        QFETCH(int, month);
        QFETCH(int, year);
        QVERIFY_THROWS_EXCEPTION(SigfisError, MonthPeriod::of(month, year));
    }

    void monthText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("month");
        QTest::newRow("two digits") << "03" << 3;
        QTest::newRow("one digit") << "3" << 3;
        QTest::newRow("spaces") << " 12 " << 12;
        QTest::newRow("zero") << "00" << 0;
        QTest::newRow("thirteen") << "13" << 0;
        QTest::newRow("label") << "03 - Março" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void monthText()
    {
        QFETCH(QString, text);
        QFETCH(int, month);
        if (month == 0) {
            try {
                MonthPeriod::monthOfText(text);
                QFAIL("accepted");
            } catch (const SigfisError &error) {
                QVERIFY(error.message().contains(text));
            }
        } else {
            QCOMPARE(MonthPeriod::monthOfText(text), month);
        }
    }

    void yearText()
    {
        QCOMPARE(MonthPeriod::yearOfText(QStringLiteral("2024")), 2024);
        QVERIFY_THROWS_EXCEPTION(SigfisError, MonthPeriod::yearOfText(QStringLiteral("2O24")));
        QVERIFY_THROWS_EXCEPTION(SigfisError, MonthPeriod::yearOfText(QString()));
    }
};

QTEST_GUILESS_MAIN(TestMonthPeriod)
#include "tst_month_period.moc"
