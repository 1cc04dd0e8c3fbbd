/*
 * Tests compareRecords, which compares two versions of a fixed-width file by its layout. Records
 * end only at CR LF and are paired by the chosen key fields. Each pair is reported as added,
 * removed or with its changed fields. differences() flattens a comparison into one line per
 * difference, added first, then removed, then changed, so each data row states its expectation as
 * a string list.
 */
#include "generation/record_comparison.h"
#include "generation/record_layout.h"

#include <QTest>

namespace {

// Key "KK", a value of 3 columns and a name of 2.
const RecordLayout &layout()
{
    // Each field is given as number, 1-based start, width, format and source. So CHAVE is columns
    // 1 to 2, VALOR 3 to 5, and field 3, columns 6 to 7, has no column name.
    static const RecordLayout layout{
        {1, 1, 2, FieldFormat::Texto, column(QStringLiteral("CHAVE"))},
        {2, 3, 3, FieldFormat::Texto, column(QStringLiteral("VALOR"))},
        {3, 6, 2, FieldFormat::Texto, noValue()},
    };
    return layout;
}

// One line per difference: "+record", "-record" or "key|field|old|new".
QStringList differences(const FileComparison &comparison)
{
    QStringList lines;
    for (const QString &record : comparison.added)
        lines << QLatin1Char('+') + record;
    for (const QString &record : comparison.removed)
        lines << QLatin1Char('-') + record;
    for (const ChangedRecord &record : comparison.changed) {
        for (const FieldChange &field : record.fields)
            lines << QStringList{record.key, field.name, QString::number(field.start), field.before, field.after}.join(
                QLatin1Char('|'));
    }
    return lines;
}

} // namespace

class TestRecordComparison : public QObject
{
    Q_OBJECT

private slots:
    void compare_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QStringList>("expected");

        // Field numbers that make up the key; {1} pairs records by CHAVE.
        const QList<int> key{1};
        QTest::newRow("iguais") << key << QByteArray("01100ab\r\n02200cd\r\n") << QByteArray("01100ab\r\n02200cd\r\n")
                                << QStringList();
        // Records pair by key, so reordering alone is no difference; only key 01's value 100 to
        // 150 is reported.
        QTest::newRow("valor alterado, na outra ordem")
            << key << QByteArray("01100ab\r\n02200cd\r\n") << QByteArray("02200cd\r\n01150ab\r\n")
            << QStringList{QStringLiteral("Campo 1 (CHAVE): 01|Campo 2 (VALOR)|3|100|150")};
        QTest::newRow("dois campos de um registro")
            << key << QByteArray("01100ab\r\n") << QByteArray("01101xy\r\n")
            << QStringList{QStringLiteral("Campo 1 (CHAVE): 01|Campo 2 (VALOR)|3|100|101"),
                           QStringLiteral("Campo 1 (CHAVE): 01|Campo 3|6|ab|xy")};
        QTest::newRow("incluído e excluído")
            << key << QByteArray("01100ab\r\n02200cd\r\n") << QByteArray("01100ab\r\n03300ef\r\n")
            << QStringList{QStringLiteral("+03300ef"), QStringLiteral("-02200cd")};
        // Records of one key pair in their order; the extra one is new.
        QTest::newRow("chave repetida")
            << key << QByteArray("01100ab\r\n01200ab\r\n") << QByteArray("01100ab\r\n01250ab\r\n01300ab\r\n")
            << QStringList{QStringLiteral("+01300ab"), QStringLiteral("Campo 1 (CHAVE): 01|Campo 2 (VALOR)|3|200|250")};
        // Without key fields a changed record is one removed and one added.
        QTest::newRow("sem chave") << QList<int>() << QByteArray("01100ab\r\n01100ab\r\n")
                                   << QByteArray("01100ab\r\n01150ab\r\n")
                                   << QStringList{QStringLiteral("+01150ab"), QStringLiteral("-01100ab")};
        // Only CR LF ends a record: a line feed inside a field stays in it.
        QTest::newRow("quebra dentro do campo")
            << key << QByteArray("011\n0ab\r\n") << QByteArray("01100ab\r\n")
            << QStringList{QStringLiteral("Campo 1 (CHAVE): 01|Campo 2 (VALOR)|3|1\n0|100")};
        // With an empty old file, every new record is added.
        QTest::newRow("arquivo novo") << key << QByteArray() << QByteArray("01100ab\r\n")
                                      << QStringList{QStringLiteral("+01100ab")};
    }
    void compare()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(QStringList, expected);
        QCOMPARE(differences(compareRecords(QStringLiteral("X.txt"), layout(), keys, before, after)), expected);
    }

    // Accented text is read as the files are written, in Windows-1252.
    void valuesAreWindows1252()
    {
        // The two byte strings differ in the name field. The new value comes out as the single
        // character ç, without the padding blank that follows it.
        const FileComparison comparison = compareRecords(QStringLiteral("X.txt"), layout(), {1},
                                                         QByteArray("01100\xc3\xa7\r\n"), QByteArray("01100\xe7 \r\n"));
        QCOMPARE(comparison.changed.size(), 1);
        QCOMPARE(comparison.changed.first().fields.first().after, QStringLiteral("ç"));
    }
};

QTEST_GUILESS_MAIN(TestRecordComparison)
#include "tst_record_comparison.moc"
