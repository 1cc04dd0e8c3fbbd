/*
 * Tests CourtTable over a packet parsed from in-memory XML: values read as text, with null kept
 * apart from empty; exact lookups through find, which builds an index on first use; the TIPO of a
 * code; and the filter grammar of filteredRows, including the expressions it refuses with
 * SigfisError. sampleTable supplies five rows. Row 1 has an empty SEQ_TCE, row 2 has none at all,
 * and row 4 mixes case and holds a percent sign.
 */
#include "common/sigfis_error.h"
#include "relationships/court_table.h"

#include <QTest>

namespace {

// A table with the fields of the court's revenue items and chart of accounts
// together, as the filters of the consultation windows use them. Row numbers
// in the comments.
CourtTable sampleTable()
{
    // Row 2 has no SEQ_TCE attribute, which makes it null, while row 1 sets it to an empty string;
    // both CODIGO 11120200 rows exist so that duplicate lookups can be tested.
    const QByteArray bytes =
        "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
        "<FIELD attrname=\"ANO\" fieldtype=\"string\" WIDTH=\"4\"/>"
        "<FIELD attrname=\"CODIGO\" fieldtype=\"string\" WIDTH=\"8\"/>"
        "<FIELD attrname=\"CONTA\" fieldtype=\"string\" WIDTH=\"20\"/>"
        "<FIELD attrname=\"DESCRICAO\" fieldtype=\"string\" WIDTH=\"80\"/>"
        "<FIELD attrname=\"TIPO\" fieldtype=\"string\" WIDTH=\"1\"/>"
        "<FIELD attrname=\"SEQ_TCE\" fieldtype=\"string\" WIDTH=\"10\"/>"
        "</FIELDS><PARAMS/></METADATA><ROWDATA>"
        "<ROW ANO=\"2008\" CODIGO=\"11120200\" CONTA=\"1110\" DESCRICAO=\"Taxa de \xc1gua\" TIPO=\"1\" SEQ_TCE=\"10\"/>"
        "<ROW ANO=\"2008\" CODIGO=\"11000000\" CONTA=\"1\" DESCRICAO=\"RECEITA TRIBUT\xc1RIA\" TIPO=\"0\" SEQ_TCE=\"\"/>"
        "<ROW ANO=\"2007\" CODIGO=\"11120200\" CONTA=\"2110\" DESCRICAO=\"TAXA DE AGUA\" TIPO=\"0\"/>"
        "<ROW ANO=\"2008\" CODIGO=\"17210000\" CONTA=\"2111\" DESCRICAO=\"AGUAS E ESGOTO D'OESTE\" TIPO=\"1\" SEQ_TCE=\"7\"/>"
        "<ROW ANO=\"2008\" CODIGO=\"abc\" CONTA=\"31\" DESCRICAO=\"agua 50%\" TIPO=\"1\" SEQ_TCE=\"8\"/>"
        "</ROWDATA></DATAPACKET>";
    return CourtTable(DataPacket::parse(bytes, QStringLiteral("ESP_RECEITA_RJ.XML")));
}

} // namespace

class TestCourtTable : public QObject
{
    Q_OBJECT

private slots:
    void valuesAreText()
    {
        const CourtTable table = sampleTable();
        QCOMPARE(table.rowCount(), 5);
        QCOMPARE(table.fieldNames(),
                 QStringList({"ANO", "CODIGO", "CONTA", "DESCRICAO", "TIPO", "SEQ_TCE"}));
        QCOMPARE(table.value(0, "DESCRICAO"), QStringLiteral("Taxa de Água"));
        // A missing attribute reads as null and returns a null QString; an empty attribute is not
        // null.
        QVERIFY(table.isNull(2, "SEQ_TCE"));
        QCOMPARE(table.value(2, "SEQ_TCE"), QString());
        QVERIFY(!table.isNull(1, "SEQ_TCE"));
        // Asking for a field that the packet lacks throws rather than returning empty text.
        QVERIFY_THROWS_EXCEPTION(SigfisError, table.value(0, "NOME"));
    }

    void findsExactly_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("row");
        // 11120200 appears in rows 0 and 2, and find returns the lower row.
        QTest::newRow("first of duplicates") << "CODIGO" << "11120200" << 0;
        QTest::newRow("unique") << "CODIGO" << "17210000" << 3;
        // Matching is exact and case-sensitive: "ABC" misses row 4's "abc", and "1112" is not a
        // prefix match.
        QTest::newRow("case differs") << "CODIGO" << "ABC" << -1;
        QTest::newRow("same case") << "CODIGO" << "abc" << 4;
        QTest::newRow("prefix only") << "CODIGO" << "1112" << -1;
        QTest::newRow("other key") << "CONTA" << "2111" << 3;
        QTest::newRow("empty text is not null") << "SEQ_TCE" << "" << 1;
    }
    void findsExactly()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(int, row);
        const CourtTable table = sampleTable();
        QCOMPARE(table.find(key, value), row);
        QCOMPARE(table.find(key, value), row); // through the index built by the first call
    }

    void tipoOfCodigo()
    {
        const CourtTable table = sampleTable();
        // tipoOfCodigo takes the TIPO of the first row with that CODIGO (row 0, "1"); an absent
        // code gives nullopt.
        QCOMPARE(table.tipoOfCodigo("11120200"), std::optional<QString>("1"));
        QCOMPARE(table.tipoOfCodigo("11000000"), std::optional<QString>("0"));
        QCOMPARE(table.tipoOfCodigo("99999999"), std::nullopt);
    }

    void filters_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QList<int>>("rows");
        // The expressions exactly as the windows build them.
        QTest::newRow("year") << " ANO = '2008' " << QList<int>{0, 1, 3, 4};
        // Inside an equality, a trailing '*' means "begins with", so '1112*' matches row 0 only
        // among the 2008 rows.
        QTest::newRow("code begins with, year") << "CODIGO = '1112*' AND ANO = '2008' " << QList<int>{0};
        QTest::newRow("begins with, case-sensitive") << "CODIGO = 'AB*' AND ANO = '2008' " << QList<int>{};
        // LIKE '%AGUA%' is a case-sensitive "contains": rows 2 and 3 match, while row 0's accented
        // text and row 4's lower case do not.
        QTest::newRow("account prefix and contains")
            << "CONTA = '2*' AND DESCRICAO LIKE '%AGUA%' " << QList<int>{2, 3};
        QTest::newRow("account prefix") << "CONTA = '1*' " << QList<int>{0, 1};
        QTest::newRow("account prefix, no blank") << "CONTA = '1*'" << QList<int>{0, 1};
        QTest::newRow("contains, case-sensitive") << "DESCRICAO LIKE '%AGUA%' " << QList<int>{2, 3};
        // UPPER turns row 0's text into "TAXA DE ÁGUA", which contains ÁGUA; row 1 also starts
        // with 1 but does not contain it.
        QTest::newRow("upper contains with prefix")
            << "CONTA = '1*' AND UPPER(DESCRICAO) LIKE '%ÁGUA%' " << QList<int>{0};
        // UPPER makes row 4's "agua 50%" match as well; row 0 still fails because its Á is not an
        // A.
        QTest::newRow("upper contains") << " UPPER(DESCRICAO) LIKE '%AGUA%' " << QList<int>{2, 3, 4};
        // Only row 4 contains "50", so a % within the pattern's text must not break the match.
        QTest::newRow("percent in the text") << " UPPER(DESCRICAO) LIKE '%50%%' " << QList<int>{4};
        // Row 2 matches as null and row 1 as empty, so both tests are needed to find the unrelated
        // rows.
        QTest::newRow("no relation") << " (SEQ_TCE IS NULL) OR (SEQ_TCE = '') " << QList<int>{1, 2};
        // Combinations and spellings of the same grammar.
        QTest::newRow("and binds tighter than or")
            << "ANO = '2007' OR TIPO = '0' AND ANO = '2008'" << QList<int>{1, 2};
        // Without parentheses the previous row reads as ANO='2007' OR (TIPO='0' AND ANO='2008'),
        // which gives rows 2 and 1; with the OR grouped first, row 2 drops out because it is from
        // 2007.
        QTest::newRow("parentheses") << "(ANO = '2007' OR TIPO = '0') AND ANO = '2008'" << QList<int>{1};
        QTest::newRow("lower-case keywords and names") << "upper(descricao) like '%AGUA%' and ano = '2007'"
                                                       << QList<int>{2};
        // A doubled quote inside a literal stands for one quote, matching row 3's D'OESTE.
        QTest::newRow("doubled quote") << "DESCRICAO = 'AGUAS E ESGOTO D''OESTE'" << QList<int>{3};
        // '*' alone matches every non-null value, empty included, so only row 2, which is null, is
        // left out.
        QTest::newRow("null matches no equality") << "SEQ_TCE = '*'" << QList<int>{0, 1, 3, 4};
        QTest::newRow("nothing matches") << "CODIGO = '9*'" << QList<int>{};
    }
    void filters()
    {
        QFETCH(QString, expression);
        QFETCH(QList<int>, rows);
        QCOMPARE(sampleTable().filteredRows(expression), rows);
    }

    void refusesExpressionsItCannotRead_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::newRow("unknown field") << "NOME = 'X'";
        // Literals must be quoted; a bare number is refused.
        QTest::newRow("unquoted text") << "CODIGO = 11";
        // The single quote after D ends the literal early and leaves the rest unreadable.
        QTest::newRow("open quote") << "DESCRICAO LIKE '%D'AGUA%'";
        QTest::newRow("open parenthesis") << "(ANO = '2008'";
        QTest::newRow("no operator") << "ANO '2008'";
        QTest::newRow("dangling and") << "ANO = '2008' AND";
        QTest::newRow("is without null") << "SEQ_TCE IS ''";
        // An empty expression is refused rather than taken to mean all rows.
        QTest::newRow("empty") << "";
    }
    void refusesExpressionsItCannotRead()
    {
        QFETCH(QString, expression);
        QVERIFY_THROWS_EXCEPTION(SigfisError, sampleTable().filteredRows(expression));
    }
};

QTEST_GUILESS_MAIN(TestCourtTable)
#include "tst_court_table.moc"
