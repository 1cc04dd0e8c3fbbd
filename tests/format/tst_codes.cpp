#include "format/codes.h"

#include <QHash>
#include <QTest>

class TestCodes : public QObject
{
    Q_OBJECT

private slots:
    void classificaConta_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("expected");
        QTest::newRow("311") << "3110101" << "1";
        QTest::newRow("3121") << "31210" << "1";
        QTest::newRow("312 without the 1") << "3122" << "9";
        QTest::newRow("1111") << "11110000" << "3";
        QTest::newRow("1412") << "1412" << "3";
        QTest::newRow("162") << "162" << "3";
        QTest::newRow("1630") << "1630" << "2";
        QTest::newRow("121") << "1219" << "2";
        QTest::newRow("152") << "152" << "2";
        QTest::newRow("1119") << "1119" << "9";
        QTest::newRow("too short to match") << "15" << "9";
        QTest::newRow("empty") << "" << "9";
    }
    void classificaConta()
    {
        QFETCH(QString, account);
        QFETCH(QString, expected);
        QCOMPARE(CLASSIFICA_CONTA(account), expected);
    }

    void ajustaCodigoTce_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("table"); // CODIGO=TIPO
        QTest::addColumn<QString>("expected");
        QTest::newRow("present") << "33903999" << QStringList{"33903999=1"} << "33903999";
        QTest::newRow("present grouping item") << "33903999" << QStringList{"33903999=0"} << "33903999";
        QTest::newRow("nearest ancestor") << "33903999" << QStringList{"33903900=1", "33000000=1"}
                                          << "33903900";
        QTest::newRow("nearest is a grouping item")
            << "33903999" << QStringList{"33903990=0", "33903900=1"} << "33903999";
        QTest::newRow("ancestor at six zeros") << "33903999" << QStringList{"33000000=1"} << "33000000";
        QTest::newRow("ancestor at seven zeros only") << "33903999" << QStringList{"30000000=1"}
                                                      << "33903999";
        QTest::newRow("not in the table") << "33903999" << QStringList{"44905199=1"} << "33903999";
        QTest::newRow("punctuation") << "3.3.90.30.99" << QStringList{"33903000=1"} << "33903000";
        QTest::newRow("cut to 8 digits") << "3390399901" << QStringList{"33903990=1"} << "33903990";
        QTest::newRow("cut to 8 digits, not found") << "3390399901" << QStringList{} << "33903999";
        QTest::newRow("revenue code") << "1.1.1.2.04.10" << QStringList{"11120400=1"} << "11120400";
        // A shorter code keeps its length: only its own positions are zeroed,
        // so an 8-digit court code never matches it.
        QTest::newRow("short code") << "339030" << QStringList{"33900000=1"} << "339030";
        QTest::newRow("short code, short row") << "339030" << QStringList{"339000=1"} << "339000";
        QTest::newRow("empty") << "" << QStringList{"00000000=1"} << "";
    }
    void ajustaCodigoTce()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, table);
        QFETCH(QString, expected);
        QHash<QString, QString> tipos;
        for (const QString &row : table)
            tipos.insert(row.section(u'=', 0, 0), row.section(u'=', 1));
        QStringList looked;
        const auto lookup = [&](const QString &codigo) -> std::optional<QString> {
            looked << codigo;
            if (!tipos.contains(codigo))
                return std::nullopt;
            return tipos.value(codigo);
        };
        QCOMPARE(AJUSTA_CODIGO_TCE(code, lookup), expected);
        for (const QString &codigo : looked)
            QCOMPARE(codigo.size(), expected.size());
    }

    // Each step zeroes one more position from the right, ending at the second.
    void ajustaCodigoTceSearchOrder()
    {
        QStringList looked;
        const auto lookup = [&](const QString &codigo) -> std::optional<QString> {
            looked << codigo;
            return std::nullopt;
        };
        QCOMPARE(AJUSTA_CODIGO_TCE(QStringLiteral("12345678"), lookup), QStringLiteral("12345678"));
        QCOMPARE(looked, QStringList({"12345678", "12345670", "12345600", "12345000", "12340000",
                                      "12300000", "12000000", "10000000"}));
    }
};

QTEST_GUILESS_MAIN(TestCodes)
#include "tst_codes.moc"
