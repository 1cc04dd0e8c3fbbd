#include "common/sigfis_error.h"
#include "format/decimal_format.h"
#include "format/text_format.h"
#include "test_installation.h"

#include <QSqlQuery>
#include <QTest>

#include <limits>

class TestDecimalFormat : public QObject
{
    Q_OBJECT

private slots:
    void fromDouble_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << 2 << 0.0 << "0,00";
        QTest::newRow("negative zero has no sign") << 2 << -0.0 << "0,00";
        QTest::newRow("padded decimals") << 2 << 1234.5 << "1234,50";
        QTest::newRow("no thousands separator") << 2 << 1234567.891 << "1234567,89";
        QTest::newRow("negative") << 2 << -12.3 << "-12,30";
        QTest::newRow("below one") << 2 << 0.07 << "0,07";
        QTest::newRow("exact half rounds away from zero") << 2 << 0.125 << "0,13";
        QTest::newRow("negative half rounds away from zero") << 2 << -0.125 << "-0,13";
        QTest::newRow("integer half") << 0 << 2.5 << "3";
        QTest::newRow("no separator without decimals") << 0 << 1234.4 << "1234";
        // 1.005 is stored as 1.00499999999999989...: the true value rounds down.
        QTest::newRow("binary value below the half") << 2 << 1.005 << "1,00";
        QTest::newRow("carry into a new digit") << 2 << 999.996 << "1000,00";
        QTest::newRow("negative rounding to zero has no sign") << 2 << -0.004 << "0,00";
        QTest::newRow("tiny") << 2 << 1e-300 << "0,00";
        QTest::newRow("four decimals") << 4 << 0.1 << "0,1000";
        QTest::newRow("decimals above 18 are 18") << 25 << 0.5 << "0,500000000000000000";
        QTest::newRow("negative decimals are 0") << -1 << 7.6 << "8";
        // 0.1 is 0.1000000000000000055511...; its 18 significant digits end in 6.
        QTest::newRow("18 significant digits") << 18 << 0.1 << "0,100000000000000006";
        QTest::newRow("integer part beyond 18 digits") << 2 << 1e20 << "100000000000000000000,00";
        QTest::newRow("large amount") << 2 << 9876543210.12 << "9876543210,12";
        QTest::newRow("not a number") << 2 << std::numeric_limits<double>::quiet_NaN() << "NAN";
        QTest::newRow("infinite") << 2 << -std::numeric_limits<double>::infinity() << "-INF";
    }
    void fromDouble()
    {
        QFETCH(int, decimals);
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(FORMATA_DECIMAL(decimals, value), expected);
    }

    void fromExactDecimal_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("null amount") << 2 << "" << "0,00";
        QTest::newRow("more decimals than asked") << 2 << "1234.5678" << "1234,57";
        // Exact here, unlike the double 1.005.
        QTest::newRow("half rounds away from zero") << 2 << "1.005" << "1,01";
        QTest::newRow("negative half") << 2 << "-2.345" << "-2,35";
        QTest::newRow("negative rounding to zero") << 2 << "-0.001" << "0,00";
        QTest::newRow("leading zeros") << 2 << "000012.30" << "12,30";
        QTest::newRow("plus sign") << 1 << "+3" << "3,0";
        QTest::newRow("point without decimals") << 2 << "12." << "12,00";
        QTest::newRow("point without integer part") << 3 << ".5" << "0,500";
        QTest::newRow("19 significant digits cut at 18 first")
            << 2 << "0.1249999999999999999" << "0,13";
        QTest::newRow("big numeric(18,2)") << 2 << "-1234567890123456.78" << "-1234567890123456,78";
    }
    void fromExactDecimal()
    {
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(FORMATA_DECIMAL(decimals, text), expected);
    }

    void notANumberIsRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("letters") << "abc";
        QTest::newRow("comma") << "1,5";
        QTest::newRow("two points") << "1.2.3";
        QTest::newRow("lone sign") << "-";
        QTest::newRow("lone point") << ".";
        QTest::newRow("blank") << " 1";
    }
    void notANumberIsRefused()
    {
        QFETCH(QString, text);
        QVERIFY_THROWS_EXCEPTION(SigfisError, FORMATA_DECIMAL(2, text));
    }

    // The two forms give the same text for every value a double holds exactly.
    void bothFormsAgree_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        for (const char *text : {"0", "12", "-0.5", "1234.5", "0.125", "-0.375", "2.5", "-999.875",
                                 "0.0625", "1048576.75", "-0.0009765625", "123456789012.25"}) {
            for (int decimals : {0, 1, 2, 4}) {
                QTest::addRow("%s with %d decimals", text, decimals)
                    << decimals << QString::fromLatin1(text);
            }
        }
    }
    void bothFormsAgree()
    {
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(FORMATA_DECIMAL(decimals, text), FORMATA_DECIMAL(decimals, text.toDouble()));
    }

    // The money field of the remittance files, from the values the driver
    // gives for NUMERIC columns in high precision.
    void moneyFieldFromTheDatabase()
    {
        TestInstallation installation;
        QSqlQuery query(installation.database());
        query.setNumericalPrecisionPolicy(QSql::HighPrecision);
        QVERIFY(query.exec(QStringLiteral(
            "SELECT CAST(1234.5 AS NUMERIC(15,2)), CAST(-12.3 AS NUMERIC(15,2)), "
            "CAST(-0.05 AS NUMERIC(15,2)), CAST(NULL AS NUMERIC(15,2)), "
            "CAST(0.125 AS NUMERIC(15,4)) FROM RDB$DATABASE")));
        QVERIFY(query.next());
        const auto money = [&query](int column) {
            return FORMATA_VALOR(FORMATA_DECIMAL(2, query.value(column).toString()), 16);
        };
        QCOMPARE(money(0), QStringLiteral("0000000000123450"));
        QCOMPARE(money(1), QStringLiteral("-000000000001230"));
        QCOMPARE(money(2), QStringLiteral("-000000000000005"));
        QCOMPARE(money(3), QStringLiteral("0000000000000000"));
        QCOMPARE(money(4), QStringLiteral("0000000000000013"));
    }
};

QTEST_GUILESS_MAIN(TestDecimalFormat)
#include "tst_decimal_format.moc"
