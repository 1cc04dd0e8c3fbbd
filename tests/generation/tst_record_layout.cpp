#include "generation/record_layout.h"
#include "generation/step_row.h"

#include <QTest>

// How a field's value becomes its fixed-width text.
class TestRecordLayout : public QObject
{
    Q_OBJECT

private slots:
    // An amount read from a floating-point column is rounded once, from the
    // binary value: 1.005 is stored as 1.00499999..., so it gives 1,00.
    void floatingPointAmountsRoundOnce_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("exact");
        QTest::newRow("1.005 below the half") << 1.005 << "1.00";
        QTest::newRow("2.675 below the half") << 2.675 << "2.67";
        QTest::newRow("0.615 below the half") << 0.615 << "0.61";
        QTest::newRow("negative") << -1.005 << "-1.00";
        QTest::newRow("exact half away from zero") << 0.125 << "0.13";
        QTest::newRow("above the half") << 1234567.895 << "1234567.90";
    }
    void floatingPointAmountsRoundOnce()
    {
        QFETCH(double, value);
        QFETCH(QString, exact);
        QCOMPARE(formatField(FieldFormat::Valor, 16, value), formatField(FieldFormat::Valor, 16, QVariant::fromValue(Decimal{exact})));
    }
};

QTEST_GUILESS_MAIN(TestRecordLayout)
#include "tst_record_layout.moc"
