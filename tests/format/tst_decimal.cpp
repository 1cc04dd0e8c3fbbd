#include "format/decimal.h"
#include "common/sigfis_error.h"

#include <QTest>

class TestDecimal : public QObject
{
    Q_OBJECT

private slots:
    void parsesAndWritesBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty is zero") << "" << "0";
        QTest::newRow("cents kept") << "1234.50" << "1234.50";
        QTest::newRow("negative below one") << "-0.5" << "-0.5";
        QTest::newRow("integer") << "12" << "12";
        QTest::newRow("plus sign and blanks") << " +7.25 " << "7.25";
        QTest::newRow("no integer digits") << ".75" << "0.75";
        QTest::newRow("beyond 18 places rounds half away from zero")
            << "-0.1234567890123456785" << "-0.123456789012345679";
        QTest::newRow("twenty integer digits") << "12345678901234567890.12" << "12345678901234567890.12";
    }
    void parsesAndWritesBack()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(Decimal::parse(text).toString(), expected);
    }

    void refusesWhatIsNotANumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("comma") << "1,5";
        QTest::newRow("letters") << "12a";
        QTest::newRow("two points") << "1.2.3";
        QTest::newRow("sign alone") << "-";
        QTest::newRow("exponent") << "1e5";
    }
    void refusesWhatIsNotANumber()
    {
        QFETCH(QString, text);
        QVERIFY_THROWS_EXCEPTION(SigfisError, Decimal::parse(text));
    }

    void takesVariants_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("null") << QVariant() << "0";
        QTest::newRow("int") << QVariant(-42) << "-42";
        QTest::newRow("long long") << QVariant(qlonglong(9007199254740993)) << "9007199254740993";
        // The decimal the double was written from, not its binary expansion.
        QTest::newRow("double 0.1") << QVariant(0.1) << "0.1";
        QTest::newRow("double cents") << QVariant(1234.56) << "1234.56";
        QTest::newRow("exact text") << QVariant(QStringLiteral("0.005")) << "0.005";
    }
    void takesVariants()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, expected);
        QCOMPARE(Decimal::fromVariant(value).toString(), expected);
    }

    void roundsToPlaces_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("places");
        QTest::addColumn<QString>("expected");
        QTest::newRow("pads") << "12" << 2 << "12.00";
        QTest::newRow("half up") << "0.125" << 2 << "0.13";
        QTest::newRow("half away from zero") << "-0.125" << 2 << "-0.13";
        QTest::newRow("below half") << "2.344999" << 2 << "2.34";
        QTest::newRow("carries") << "9.995" << 2 << "10.00";
        QTest::newRow("to whole") << "-0.5" << 0 << "-1";
    }
    void roundsToPlaces()
    {
        QFETCH(QString, value);
        QFETCH(int, places);
        QFETCH(QString, expected);
        QCOMPARE(Decimal::parse(value).rounded(places).toString(), expected);
    }

    // Amounts come back as stored, whatever way the driver gives them.
    void takesStoredAmounts_data()
    {
        QTest::addColumn<QVariant>("amount");
        QTest::addColumn<QString>("expected");
        QTest::newRow("null") << QVariant() << "0.00";
        QTest::newRow("double of a NUMERIC") << QVariant(1234.56) << "1234.56";
        QTest::newRow("sum of doubles") << QVariant(0.1 + 0.2) << "0.30";
        QTest::newRow("negative double") << QVariant(-250.1) << "-250.10";
        QTest::newRow("cents only") << QVariant(-0.05) << "-0.05";
        QTest::newRow("billions") << QVariant(1234567890.12) << "1234567890.12";
        QTest::newRow("largest NUMERIC(15,2)") << QVariant(9999999999999.99) << "9999999999999.99";
        QTest::newRow("exact text") << QVariant(QStringLiteral("1234.5")) << "1234.50";
        QTest::newRow("negative text") << QVariant(QStringLiteral("-0.05")) << "-0.05";
        QTest::newRow("whole text") << QVariant(QStringLiteral("12")) << "12.00";
        QTest::newRow("integer") << QVariant(qlonglong(7)) << "7.00";
    }
    void takesStoredAmounts()
    {
        QFETCH(QVariant, amount);
        QFETCH(QString, expected);
        QCOMPARE(Decimal::fromAmount(amount).toString(), expected);
    }

    void sumsStoredAmountsExactly()
    {
        Decimal total;
        for (int i = 0; i < 1000; ++i)
            total += Decimal::fromAmount(0.1);
        total += Decimal::fromAmount(1234567890.12);
        QCOMPARE(total.toString(), QStringLiteral("1234567990.12"));
    }

    void addsExactly()
    {
        // As doubles, 0.1 + 0.2 is not 0.3 and cents vanish beside 9e13.
        QCOMPARE((Decimal::fromVariant(0.1) + Decimal::fromVariant(0.2)).toString(), QStringLiteral("0.3"));
        Decimal total = Decimal::parse(QStringLiteral("90071992547409.91"));
        for (int i = 0; i < 10; ++i)
            total += Decimal::parse(QStringLiteral("0.01"));
        QCOMPARE(total.toString(), QStringLiteral("90071992547410.01"));
        QCOMPARE((Decimal::parse(QStringLiteral("1.5")) - Decimal::parse(QStringLiteral("2.25"))).toString(),
                 QStringLiteral("-0.75"));
    }

    void comparesAcrossScales()
    {
        QVERIFY(Decimal::parse(QStringLiteral("1.50")) == Decimal::parse(QStringLiteral("1.5")));
        QVERIFY(Decimal::parse(QStringLiteral("-0.01")) < Decimal());
        QVERIFY(Decimal::parse(QStringLiteral("10")) > Decimal::parse(QStringLiteral("9.999")));
        QVERIFY(Decimal::parse(QStringLiteral("0.00")).isZero());
    }

    void dividesRoundingTheLastPlace_data()
    {
        QTest::addColumn<QString>("dividend");
        QTest::addColumn<QString>("divisor");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a third") << "100.00" << "3.000" << "33.33";
        QTest::newRow("half up") << "0.25" << "2" << "0.13";
        QTest::newRow("half away from zero") << "-0.25" << "2" << "-0.13";
        QTest::newRow("negative divisor") << "10" << "-4" << "-2.50";
        QTest::newRow("fraction of a unit") << "1.00" << "0.5" << "2.00";
        QTest::newRow("just under half") << "0.0149" << "1" << "0.01";
    }

    void dividesRoundingTheLastPlace()
    {
        QFETCH(QString, dividend);
        QFETCH(QString, divisor);
        QFETCH(QString, expected);
        QCOMPARE(Decimal::parse(dividend).dividedBy(Decimal::parse(divisor), 2).toString(), expected);
    }

    void divisionByZeroIsRefused()
    {
        QVERIFY_THROWS_EXCEPTION(SigfisError, Decimal::parse(QStringLiteral("1")).dividedBy(Decimal(), 2));
    }
};

QTEST_MAIN(TestDecimal)
#include "tst_decimal.moc"
