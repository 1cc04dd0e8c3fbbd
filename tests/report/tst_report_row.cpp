/*
 * Tests report::Row: rows that gain the same fields in the same order share one names object, and
 * equality compares field sets and values whatever their order.
 */
#include "report/report_row.h"

#include <QTest>

using report::Row;

class TestReportRow : public QObject
{
    Q_OBJECT

private slots:
    void rowsBuiltAlikeShareTheirNames()
    {
        Row first;
        Row second;
        for (Row *row : {&first, &second}) {
            row->insert(QStringLiteral("UNIDADE"), 1);
            row->insert(QStringLiteral("VALOR"), QStringLiteral("10.00"));
        }
        // Addresses are compared, so both rows must point at the very same names object, not at
        // two equal ones.
        QCOMPARE(&first.fields(), &second.fields());

        // Setting a field again keeps its place and the shared names.
        second.insert(QStringLiteral("UNIDADE"), 2);
        QCOMPARE(&first.fields(), &second.fields());
        // Names keep their first insertion order; inserting UNIDADE a second time added no name.
        QCOMPARE(second.fields().names(), (QStringList{QStringLiteral("UNIDADE"), QStringLiteral("VALOR")}));
        QCOMPARE(first.value(QStringLiteral("UNIDADE")).toInt(), 1);
        QCOMPARE(second.value(QStringLiteral("UNIDADE")).toInt(), 2);

        QVERIFY(!first.contains(QStringLiteral("HISTORICO")));
        // An absent field reads as a null QVariant, with no error.
        QVERIFY(first.value(QStringLiteral("HISTORICO")).isNull());
    }

    void equality_data()
    {
        QTest::addColumn<Row>("a");
        QTest::addColumn<Row>("b");
        QTest::addColumn<bool>("equal");
        const Row ab{{QStringLiteral("A"), 1}, {QStringLiteral("B"), QStringLiteral("x")}};
        QTest::newRow("same order") << ab << Row{{QStringLiteral("A"), 1}, {QStringLiteral("B"), QStringLiteral("x")}}
                                    << true;
        QTest::newRow("other order") << ab << Row{{QStringLiteral("B"), QStringLiteral("x")}, {QStringLiteral("A"), 1}}
                                     << true;
        QTest::newRow("other value") << ab << Row{{QStringLiteral("A"), 2}, {QStringLiteral("B"), QStringLiteral("x")}}
                                     << false;
        QTest::newRow("a field less") << ab << Row{{QStringLiteral("A"), 1}} << false;
        QTest::newRow("other field") << ab << Row{{QStringLiteral("A"), 1}, {QStringLiteral("C"), QStringLiteral("x")}}
                                     << false;
        // A field holding a null QVariant still counts as present, so this row differs from an
        // empty one.
        QTest::newRow("null is not absent") << Row{{QStringLiteral("A"), QVariant()}} << Row() << false;
        QTest::newRow("empty") << Row() << Row() << true;
    }

    void equality()
    {
        QFETCH(Row, a);
        QFETCH(Row, b);
        QFETCH(bool, equal);
        // Both operand orders are checked, since one side may have fields the other lacks.
        QCOMPARE(a == b, equal);
        QCOMPARE(b == a, equal);
    }
};

QTEST_GUILESS_MAIN(TestReportRow)
#include "tst_report_row.moc"
