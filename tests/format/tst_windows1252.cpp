#include "format/windows1252.h"

#include <QTest>

class TestWindows1252 : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << QStringLiteral("ABC 123") << QByteArray("ABC 123");
        QTest::newRow("accents") << QStringLiteral("Ação é já") << QByteArray("A\xe7\xe3o \xe9 j\xe1");
        QTest::newRow("euro and quotes") << QStringLiteral("€ “x” – ž")
                                         << QByteArray("\x80 \x93x\x94 \x96 \x9e");
        QTest::newRow("ordinals") << QStringLiteral("1º 2ª") << QByteArray("1\xba 2\xaa");
    }
    void roundTrip()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(toWindows1252(text), bytes);
        QCOMPARE(fromWindows1252(bytes), text);
    }

    void unmappableBecomesQuestionMark()
    {
        QCOMPARE(toWindows1252(QStringLiteral("a→b 中")), QByteArray("a?b ?"));
        // Widths count UTF-16 units, so a character outside the basic plane
        // becomes two marks and a record keeps its length.
        QCOMPARE(toWindows1252(QStringLiteral("x😀")), QByteArray("x??"));
    }
};

QTEST_GUILESS_MAIN(TestWindows1252)
#include "tst_windows1252.moc"
