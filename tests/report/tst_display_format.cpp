#include "report/display_format.h"

#include <QDate>
#include <QTest>

using report::formatDisplay;

class TestDisplayFormat : public QObject
{
    Q_OBJECT

private slots:
    void format_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");

        QTest::newRow("thousands and decimals") << QVariant(1234567.891) << "#,0.00" << "1.234.567,89";
        QTest::newRow("below a thousand") << QVariant(999.5) << "#,0.00" << "999,50";
        QTest::newRow("zero") << QVariant(0.0) << "#,0.00" << "0,00";
        QTest::newRow("below one") << QVariant(0.07) << "#,0.00" << "0,07";
        QTest::newRow("negative without its section") << QVariant(-1234.5) << "#,0.00" << "-1.234,50";
        QTest::newRow("negative section") << QVariant(-1234.5) << "#,0.00;-#,0.00" << "-1.234,50";
        QTest::newRow("parentheses") << QVariant(-1234.5) << "#,0.00;(#,0.00)" << "(1.234,50)";
        QTest::newRow("parentheses, positive") << QVariant(1234.5) << "#,0.00;(#,0.00)" << "1.234,50";
        QTest::newRow("currency") << QVariant(1234.56) << "$#,0.00;-$#,0.00" << "R$ 1.234,56";
        QTest::newRow("negative currency") << QVariant(-0.5) << "$#,0.00;-$#,0.00" << "-R$ 0,50";
        QTest::newRow("rounds half away from zero") << QVariant(0.125) << "#,0.00" << "0,13";
        QTest::newRow("binary value below the half") << QVariant(1.005) << "#,0.00" << "1,00";
        QTest::newRow("carry into a thousand") << QVariant(999.996) << "#,0.00" << "1.000,00";
        QTest::newRow("negative rounding to zero") << QVariant(-0.004) << "#,0.00;(#,0.00)" << "0,00";
        QTest::newRow("zero section") << QVariant(0) << "#,0.00;-#,0.00;'-'" << "-";
        QTest::newRow("millions") << QVariant(qlonglong(12345678)) << "#,0" << "12.345.678";
        QTest::newRow("two digits") << QVariant(3) << "00" << "03";
        QTest::newRow("optional decimals") << QVariant(2.5) << "0.##" << "2,5";
        QTest::newRow("quoted text") << QVariant(7) << "0 'dias'" << "7 dias";
        QTest::newRow("exact decimal text") << QVariant(QStringLiteral("1234567.895")) << "#,0.00"
                                            << "1.234.567,90";
        QTest::newRow("text that is no number") << QVariant(QStringLiteral("ABC")) << "#,0.00" << "ABC";
        QTest::newRow("null") << QVariant() << "#,0.00" << "";
        QTest::newRow("null number") << QVariant(QMetaType(QMetaType::Double)) << "#,0.00" << "";

        QTest::newRow("date") << QVariant(QDate(2012, 3, 5)) << "dd/mm/yyyy" << "05/03/2012";
        QTest::newRow("date time") << QVariant(QDateTime(QDate(2012, 12, 31), QTime(23, 59))) << "dd/mm/yyyy"
                                   << "31/12/2012";
        QTest::newRow("short date") << QVariant(QDate(2012, 3, 5)) << "d/m/yy" << "5/3/12";
        QTest::newRow("month name") << QVariant(QDate(2012, 3, 5)) << "'Mês de 'mmmm' de 'yyyy"
                                    << "Mês de março de 2012";
        QTest::newRow("null date") << QVariant(QDate()) << "dd/mm/yyyy" << "";

        QTest::newRow("plain date") << QVariant(QDate(2024, 1, 2)) << "" << "02/01/2024";
        QTest::newRow("plain number") << QVariant(1234.5) << "" << "1234,5";
        QTest::newRow("plain text") << QVariant(QStringLiteral("Prefeitura")) << "" << "Prefeitura";
    }

    void format()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, format);
        QFETCH(QString, expected);
        QCOMPARE(formatDisplay(value, format), expected);
    }
};

QTEST_GUILESS_MAIN(TestDisplayFormat)
#include "tst_display_format.moc"
