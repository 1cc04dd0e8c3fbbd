#include "common/sigfis_error.h"
#include "report/amount_in_words.h"

#include <QTest>

using report::amountInWords;

class TestAmountInWords : public QObject
{
    Q_OBJECT

private slots:
    void words_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("expected");

        QTest::newRow("zero") << 0.0 << "zero reais";
        QTest::newRow("one real") << 1.0 << "um real";
        QTest::newRow("two reais") << 2.0 << "dois reais";
        QTest::newRow("one cent") << 0.01 << "um centavo";
        QTest::newRow("cents only") << 0.5 << "cinquenta centavos";
        QTest::newRow("real and cent") << 1.01 << "um real e um centavo";
        QTest::newRow("teens") << 14.15 << "quatorze reais e quinze centavos";
        QTest::newRow("tens and units") << 21.99 << "vinte e um reais e noventa e nove centavos";
        QTest::newRow("one hundred") << 100.0 << "cem reais";
        QTest::newRow("hundred and one") << 101.0 << "cento e um reais";
        QTest::newRow("hundreds, tens and units") << 999.0 << "novecentos e noventa e nove reais";
        QTest::newRow("one thousand") << 1000.0 << "um mil reais";
        QTest::newRow("thousand and units") << 1001.0 << "um mil e um reais";
        QTest::newRow("thousand and whole hundred") << 2100.0 << "dois mil e cem reais";
        QTest::newRow("thousand and hundreds") << 1234.56
                                               << "um mil, duzentos e trinta e quatro reais e cinquenta e seis "
                                                  "centavos";
        QTest::newRow("hundreds of thousands") << 115000.0 << "cento e quinze mil reais";
        QTest::newRow("one million") << 1000000.0 << "um milhão de reais";
        QTest::newRow("millions") << 3000000.0 << "três milhões de reais";
        QTest::newRow("million with cents") << 1000000.5 << "um milhão de reais e cinquenta centavos";
        QTest::newRow("million and thousands") << 1200000.0 << "um milhão e duzentos mil reais";
        QTest::newRow("million and units") << 1000050.0 << "um milhão e cinquenta reais";
        QTest::newRow("every group") << 2345678.9
                                     << "dois milhões, trezentos e quarenta e cinco mil, seiscentos e setenta e "
                                        "oito reais e noventa centavos";
        QTest::newRow("billion") << 1000000000.0 << "um bilhão de reais";
        QTest::newRow("billions and a thousand") << 2000001000.0 << "dois bilhões e um mil reais";
        QTest::newRow("trillions") << 5e12 << "cinco trilhões de reais";
        QTest::newRow("rounded to cents") << 0.125 << "treze centavos";
        QTest::newRow("binary value below the half") << 1.005 << "um real";
        QTest::newRow("negative") << -2.5 << "menos dois reais e cinquenta centavos";
    }

    void words()
    {
        QFETCH(double, amount);
        QFETCH(QString, expected);
        QCOMPARE(amountInWords(amount), expected);
    }

    void tooLargeIsRefused()
    {
        QVERIFY_THROWS_EXCEPTION(SigfisError, amountInWords(1e15));
        QCOMPARE(amountInWords(999999999999999.0).left(36), QStringLiteral("novecentos e noventa e nove trilhões"));
    }
};

QTEST_GUILESS_MAIN(TestAmountInWords)
#include "tst_amount_in_words.moc"
