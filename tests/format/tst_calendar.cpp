#include "common/sigfis_error.h"
#include "format/calendar.h"

#include <QTest>

class TestCalendar : public QObject
{
    Q_OBJECT

private slots:
    void dates_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("ddmmyyyy");
        QTest::newRow("ordinary") << QDate(2024, 3, 5) << true << "05032024";
        QTest::newRow("zero date") << QDate(1899, 12, 30) << false << "";
        QTest::newRow("NULL date") << QDate() << false << "";
        QTest::newRow("day after the zero date") << QDate(1899, 12, 31) << true << "31121899";
        QTest::newRow("year 1") << QDate(1, 1, 1) << true << "01010001";
        QTest::newRow("year 9999") << QDate(9999, 12, 31) << true << "31129999";
    }
    void dates()
    {
        QFETCH(QDate, date);
        QFETCH(bool, valid);
        QFETCH(QString, ddmmyyyy);
        QCOMPARE(DATA_VALIDA(date), valid);
        QCOMPARE(DATA_DDMMAAAA(date), ddmmyyyy);
    }

    // The hand-written digits must give what Qt's own format gives.
    void dayMonthYear_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::newRow("ordinary") << QDate(2024, 3, 5);
        QTest::newRow("end of year") << QDate(2023, 12, 31);
        QTest::newRow("three-digit year") << QDate(999, 7, 4);
        QTest::newRow("year 1") << QDate(1, 1, 1);
        QTest::newRow("year 9999") << QDate(9999, 12, 31);
        QTest::newRow("five-digit year") << QDate(10000, 1, 2);
        QTest::newRow("before year 1") << QDate(-44, 3, 15);
        QTest::newRow("NULL date") << QDate();
    }
    void dayMonthYear()
    {
        QFETCH(QDate, date);
        QCOMPARE(::dayMonthYear(date, u"/"), date.toString(QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(::dayMonthYear(date, {}), date.toString(QStringLiteral("ddMMyyyy")));
    }

    void ultimoDiaMes_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("day");
        QTest::newRow("leap February") << 2 << 2024 << 29;
        QTest::newRow("common February") << 2 << 2023 << 28;
        QTest::newRow("century not leap") << 2 << 1900 << 28;
        QTest::newRow("400 years leap") << 2 << 2000 << 29;
        QTest::newRow("December") << 12 << 2023 << 31;
        QTest::newRow("December of 9999") << 12 << 9999 << 31;
        QTest::newRow("April") << 4 << 2024 << 30;
        QTest::newRow("January of year 1") << 1 << 1 << 31;
    }
    void ultimoDiaMes()
    {
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(int, day);
        QCOMPARE(ULTIMO_DIA_MES(month, year), day);
    }

    void ultimoDiaMesOutOfRange_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::newRow("month 0") << 0 << 2024;
        QTest::newRow("month 13") << 13 << 2024;
        QTest::newRow("year 0") << 1 << 0;
        QTest::newRow("year 10000") << 1 << 10000;
    }
    void ultimoDiaMesOutOfRange()
    {
        QFETCH(int, month);
        QFETCH(int, year);
        QVERIFY_THROWS_EXCEPTION(SigfisError, ULTIMO_DIA_MES(month, year));
    }

    void nomeMes_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("name");
        QTest::newRow("1") << "1" << "Janeiro";
        QTest::newRow("03 with a leading zero") << "03" << "Março";
        QTest::newRow("12") << "12" << "Dezembro";
        QTest::newRow("0") << "0" << "";
        QTest::newRow("13") << "13" << "";
        QTest::newRow("negative") << "-1" << "";
    }
    void nomeMes()
    {
        QFETCH(QString, number);
        QFETCH(QString, name);
        QCOMPARE(NOME_MES(number), name);
    }

    void nomeMesOfNonInteger_data()
    {
        QTest::addColumn<QString>("number");
        QTest::newRow("empty") << "";
        QTest::newRow("letters") << "Jan";
        QTest::newRow("decimal") << "1.5";
    }
    void nomeMesOfNonInteger()
    {
        QFETCH(QString, number);
        QVERIFY_THROWS_EXCEPTION(SigfisError, NOME_MES(number));
    }
};

QTEST_GUILESS_MAIN(TestCalendar)
#include "tst_calendar.moc"
