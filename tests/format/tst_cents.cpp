#include "format/cents.h"

#include <QTest>

class TstCents : public QObject
{
    Q_OBJECT

private slots:
    void centsOfAnAmount_data()
    {
        QTest::addColumn<QVariant>("amount");
        QTest::addColumn<qint64>("cents");
        QTest::newRow("null") << QVariant() << qint64(0);
        QTest::newRow("double of a NUMERIC") << QVariant(1234.56) << qint64(123456);
        QTest::newRow("double just under") << QVariant(0.1 + 0.2) << qint64(30);
        QTest::newRow("negative double") << QVariant(-250.1) << qint64(-25010);
        QTest::newRow("large") << QVariant(9999999999999.99) << qint64(999999999999999);
        QTest::newRow("exact text") << QVariant(QStringLiteral("1234.5")) << qint64(123450);
        QTest::newRow("negative text") << QVariant(QStringLiteral("-0.05")) << qint64(-5);
        QTest::newRow("whole text") << QVariant(QStringLiteral("12")) << qint64(1200);
    }

    void centsOfAnAmount()
    {
        QFETCH(QVariant, amount);
        QTEST(centsOf(amount), "cents");
    }

    void decimalTextOfCents_data()
    {
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "0.00";
        QTest::newRow("cents only") << qint64(-5) << "-0.05";
        QTest::newRow("reais") << qint64(123450) << "1234.50";
    }

    void decimalTextOfCents()
    {
        QFETCH(qint64, cents);
        QTEST(decimalText(cents), "text");
    }
};

QTEST_GUILESS_MAIN(TstCents)
#include "tst_cents.moc"
