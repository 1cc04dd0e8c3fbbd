/*
 * Checks DataPacket's reading and writing of XML data packets. It covers text decoding, round
 * trips for every field type, accepted alternative value forms, exact serializer output, and
 * change-log replay on load. It also checks error messages that name the file and line, refusal of
 * values that do not fit a field, and file saving under both durability modes. Most cases build a
 * packet in memory, call serialize, and parse the bytes back. Broken input is routed through
 * errorOf, so each failure can be compared as message text.
 */
#include "common/sigfis_error.h"
#include "relationships/data_packet.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>

// Lets QTest::addColumn and QFETCH carry DataPacketField through data-driven tests as a QVariant
// payload.
Q_DECLARE_METATYPE(DataPacketField)

namespace {

using Type = DataPacketFieldType;

// Builds a field definition from the attributes the tests vary; required and decimals keep
// DataPacketField's defaults unless a test sets them afterwards.
DataPacketField field(const QString &name, Type type, int width = 0, const QString &subtype = {})
{
    DataPacketField f;
    f.name = name;
    f.type = type;
    f.width = width;
    f.subtype = subtype;
    return f;
}

// Shared packet prefix with no encoding declaration and two text fields, CODIGO and DESCRICAO. It
// ends with ROWDATA left open, so a test appends its own ROW elements and closing tags.
const QByteArray kHeader = "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                           "<FIELD attrname=\"CODIGO\" fieldtype=\"string\" WIDTH=\"8\"/>"
                           "<FIELD attrname=\"DESCRICAO\" fieldtype=\"string\" WIDTH=\"80\"/>"
                           "</FIELDS><PARAMS/></METADATA><ROWDATA>";

// Returns the message of the SigfisError thrown by parse, or an empty string when parsing
// succeeds. An empty result then fails the prefix check in brokenPacketsNameFileAndLine. The path
// given here is the one expected in the message prefix.
QString errorOf(const QByteArray &bytes)
{
    try {
        DataPacket::parse(bytes, QStringLiteral("C:/TABDEF/TESTE.XML"));
    } catch (const SigfisError &e) {
        return e.message();
    }
    return {};
}

} // namespace

class TestDataPacket : public QObject
{
    Q_OBJECT

private slots:
    void decodesText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Both rows must decode to the same string, whether the encoding is declared in the XML
        // prolog or left for the parser to work out.
        const QByteArray utf8Row = "<ROW CODIGO=\"1\" DESCRICAO=\"Ação é Água º €\"/></ROWDATA></DATAPACKET>";
        const QByteArray ansiRow = "<ROW CODIGO=\"1\" DESCRICAO=\"A\xe7\xe3o \xe9 \xc1gua \xba \x80\"/></ROWDATA></DATAPACKET>";
        QByteArray declared = kHeader + utf8Row;
        declared.replace("version=\"1.0\"", "version=\"1.0\" encoding=\"UTF-8\"");
        QByteArray declaredAnsi = kHeader + ansiRow;
        declaredAnsi.replace("version=\"1.0\"", "version=\"1.0\" encoding=\"windows-1252\"");
        QTest::newRow("utf-8 declared") << declared;
        // A byte order mark with no declaration must still be read as UTF-8.
        QTest::newRow("utf-8 with BOM") << QByteArray("\xEF\xBB\xBF") + kHeader + utf8Row;
        QTest::newRow("utf-8 undeclared") << kHeader + utf8Row;
        QTest::newRow("windows-1252 undeclared") << kHeader + ansiRow;
        QTest::newRow("windows-1252 declared") << declaredAnsi;
    }
    void decodesText()
    {
        QFETCH(QByteArray, bytes);
        const DataPacket packet = DataPacket::parse(bytes, QStringLiteral("TESTE.XML"));
        QCOMPARE(packet.rows.size(), 1);
        // Index 1 is DESCRICAO, the second field in kHeader.
        QCOMPARE(packet.rows.at(0).at(1).toString(), QStringLiteral("Ação é Água º €"));
    }

    void fieldTypesRoundTrip_data()
    {
        QTest::addColumn<DataPacketField>("definition");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        // Quotes, ampersands and angle brackets must be escaped as entities inside the attribute
        // value.
        QTest::newRow("string") << field("F", Type::String, 20) << QVariant(QStringLiteral("São \"x\" & <y>"))
                                << QStringLiteral("São &quot;x&quot; &amp; &lt;y&gt;");
        QTest::newRow("fixed char") << field("F", Type::String, 1, "FixedChar") << QVariant(QStringLiteral("E"))
                                    << QStringLiteral("E");
        QTest::newRow("string.uni") << field("F", Type::WideString, 40) << QVariant(QStringLiteral("Ω ç"))
                                    << QStringLiteral("Ω ç");
        QTest::newRow("i1") << field("F", Type::Int8) << QVariant(qint64(-128)) << QStringLiteral("-128");
        QTest::newRow("i2") << field("F", Type::Int16) << QVariant(qint64(32767)) << QStringLiteral("32767");
        // Written as an arithmetic expression because the literal 2147483648 does not fit an int
        // before negation.
        QTest::newRow("i4") << field("F", Type::Int32) << QVariant(qint64(-2147483647 - 1))
                            << QStringLiteral("-2147483648");
        // This value is 2^53 + 1, which a double cannot hold exactly, so the round trip shows i8
        // values are not passed through floating point.
        QTest::newRow("i8") << field("F", Type::Int64) << QVariant(qint64(9007199254740993LL))
                            << QStringLiteral("9007199254740993");
        QTest::newRow("ui1") << field("F", Type::UInt8) << QVariant(qint64(255)) << QStringLiteral("255");
        QTest::newRow("ui2") << field("F", Type::UInt16) << QVariant(qint64(65535)) << QStringLiteral("65535");
        QTest::newRow("ui4") << field("F", Type::UInt32) << QVariant(qint64(4294967295LL))
                             << QStringLiteral("4294967295");
        QTest::newRow("r8") << field("F", Type::Float) << QVariant(0.1) << QStringLiteral("0.1");
        QTest::newRow("r8 large") << field("F", Type::Float) << QVariant(-1234567.25)
                                  << QStringLiteral("-1234567.25");
        // A Bcd field keeps its decimals on the definition; the later comparison of back.fields
        // with packet.fields checks that this survives the trip.
        DataPacketField bcd = field("F", Type::Bcd, 32);
        bcd.decimals = 2;
        QTest::newRow("fixed") << bcd << QVariant(98765.43) << QStringLiteral("98765.43");
        QTest::newRow("fixedFMT") << field("F", Type::FmtBcd, 18) << QVariant(10.5) << QStringLiteral("10.5");
        QTest::newRow("date") << field("F", Type::Date) << QVariant(QDate(2024, 3, 5)) << QStringLiteral("20240305");
        // Expected text shows the time format: the milliseconds are appended to the seconds as
        // three digits with no separator, so 7 ms gives "00007".
        QTest::newRow("time") << field("F", Type::Time) << QVariant(QTime(14, 30, 0, 7))
                              << QStringLiteral("14:30:00007");
        QTest::newRow("dateTime") << field("F", Type::DateTime)
                                  << QVariant(QDateTime(QDate(2024, 3, 5), QTime(14, 30)))
                                  << QStringLiteral("20240305T14:30:00000");
        QTest::newRow("SQLdateTime") << field("F", Type::SqlDateTime)
                                     << QVariant(QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59, 999)))
                                     << QStringLiteral("19991231T23:59:59999");
        QTest::newRow("boolean true") << field("F", Type::Boolean) << QVariant(true) << QStringLiteral("TRUE");
        QTest::newRow("boolean false") << field("F", Type::Boolean) << QVariant(false) << QStringLiteral("FALSE");
        // CR, LF and tab are written as numeric character references. XML attribute normalization
        // would otherwise turn them into spaces on reading.
        QTest::newRow("memo") << field("F", Type::Blob, 0, "Text")
                              << QVariant(QStringLiteral("Cadastros\r\n\tFornecedores"))
                              << QStringLiteral("Cadastros&#013;&#010;&#009;Fornecedores");
        QTest::newRow("wide memo") << field("F", Type::Blob, 0, "WideText") << QVariant(QStringLiteral("ação"))
                                   << QStringLiteral("ação");
        // Binary blobs are written as base64 text; these three bytes give "AAH/".
        QTest::newRow("binary") << field("F", Type::Blob, 0, "Binary") << QVariant(QByteArray("\x00\x01\xff", 3))
                                << QStringLiteral("AAH/");
    }
    void fieldTypesRoundTrip()
    {
        QFETCH(DataPacketField, definition);
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        DataPacket packet;
        // A second field, NULO, copies the definition and holds a null value, so the same test
        // also checks that nulls are left out of ROW and read back as invalid.
        packet.fields = {definition, field("NULO", definition.type, definition.width, definition.subtype)};
        packet.rows = {{value, QVariant()}};
        const QByteArray bytes = packet.serialize();
        // Matching the whole ROW element proves NULO has no attribute at all, not even an empty
        // one.
        QVERIFY2(bytes.contains(QStringLiteral("<ROW F=\"%1\"/>").arg(text).toUtf8()), bytes.constData());

        const DataPacket back = DataPacket::parse(bytes, QStringLiteral("TESTE.XML"));
        // Field metadata must survive serialization unchanged, including width, subtype and
        // decimals.
        QCOMPARE(back.fields, packet.fields);
        QCOMPARE(back.rows.size(), 1);
        QCOMPARE(back.rows.at(0).at(0), value);
        QVERIFY(!back.rows.at(0).at(1).isValid());
    }

    // Forms other writers use, which the loader also takes.
    void readsOtherValueForms_data()
    {
        QTest::addColumn<DataPacketField>("definition");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("iso date") << field("F", Type::Date) << "2024-03-05" << QVariant(QDate(2024, 3, 5));
        QTest::newRow("iso dateTime") << field("F", Type::DateTime) << "2024-03-05T14:30:00"
                                      << QVariant(QDateTime(QDate(2024, 3, 5), QTime(14, 30)));
        QTest::newRow("dateTime of a date") << field("F", Type::DateTime) << "20240305"
                                            << QVariant(QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
        QTest::newRow("lower-case boolean") << field("F", Type::Boolean) << "true" << QVariant(true);
        QTest::newRow("exponent") << field("F", Type::Float) << "1.5E3" << QVariant(1500.0);
        // An empty attribute reads back as an empty string value, not as a null:
        // QVariant(QString()) is valid, unlike QVariant().
        QTest::newRow("empty string") << field("F", Type::String, 5) << "" << QVariant(QString());
    }
    void readsOtherValueForms()
    {
        QFETCH(DataPacketField, definition);
        QFETCH(QString, text);
        QFETCH(QVariant, value);
        DataPacket packet;
        packet.fields = {definition};
        // Serializing a packet that has no rows yields a valid header. The replace relies on that
        // output containing an open ROWDATA tag, into which a hand-written ROW is spliced.
        QByteArray bytes = packet.serialize();
        bytes.replace("<ROWDATA>", "<ROWDATA><ROW F=\"" + text.toUtf8() + "\"/>");
        const DataPacket back = DataPacket::parse(bytes, QStringLiteral("TESTE.XML"));
        QCOMPARE(back.rows.at(0).at(0), value);
    }

    // Pins the serializer's output byte for byte. The expected text shows the following. The
    // prolog gains encoding="UTF-8". Two spaces separate the prolog from DATAPACKET. required
    // appears only when set. SUBTYPE comes before WIDTH. A Text blob is written with fieldtype
    // bin.hex. Params become attributes of PARAMS in list order.
    void writesTheDelphiForm()
    {
        DataPacket log;
        DataPacketField solucao = field("SOLUCAO", Type::Blob, 0, "Text");
        log.fields = {field("SEQ", Type::Int32),
                      field("STATUS", Type::String, 1, "FixedChar"),
                      field("TIPO", Type::String, 60, "FixedChar"),
                      field("ID", Type::String, 60, "FixedChar"),
                      field("ERRO", Type::String, 256, "FixedChar"),
                      solucao};
        // Only SEQ is marked required, so only its FIELD element carries required="true".
        log.fields[0].required = true;
        log.params = {{"LCID", "1046"}};
        // The second row ends with two nulls, which is why its ROW element in the expected text
        // stops after ID.
        log.rows = {{26, "E", "EMPENHOS", "2024/0001", "CPF \"inválido\" <x> & y",
                     QStringLiteral("Cadastros\r\nCredores")},
                    {3, "E", "FONTE", "01", QVariant(), QVariant()}};
        const QByteArray expected =
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
            "<FIELD attrname=\"SEQ\" fieldtype=\"i4\" required=\"true\"/>"
            "<FIELD attrname=\"STATUS\" fieldtype=\"string\" SUBTYPE=\"FixedChar\" WIDTH=\"1\"/>"
            "<FIELD attrname=\"TIPO\" fieldtype=\"string\" SUBTYPE=\"FixedChar\" WIDTH=\"60\"/>"
            "<FIELD attrname=\"ID\" fieldtype=\"string\" SUBTYPE=\"FixedChar\" WIDTH=\"60\"/>"
            "<FIELD attrname=\"ERRO\" fieldtype=\"string\" SUBTYPE=\"FixedChar\" WIDTH=\"256\"/>"
            "<FIELD attrname=\"SOLUCAO\" fieldtype=\"bin.hex\" SUBTYPE=\"Text\"/>"
            "</FIELDS><PARAMS LCID=\"1046\"/></METADATA><ROWDATA>"
            "<ROW SEQ=\"26\" STATUS=\"E\" TIPO=\"EMPENHOS\" ID=\"2024/0001\" "
            "ERRO=\"CPF &quot;inv\xc3\xa1lido&quot; &lt;x&gt; &amp; y\" SOLUCAO=\"Cadastros&#013;&#010;Credores\"/>"
            "<ROW SEQ=\"3\" STATUS=\"E\" TIPO=\"FONTE\" ID=\"01\"/>"
            "</ROWDATA></DATAPACKET>";
        QCOMPARE(log.serialize(), expected);
    }

    // An error logged for a record whose key is empty in the database.
    void writesEmptyTexts()
    {
        DataPacket log;
        log.fields = {field("ID", Type::String, 60, "FixedChar"), field("SOLUCAO", Type::Blob, 0, "Text")};
        // Empty strings differ from nulls here: they must still be written, as empty attributes.
        log.rows = {{QString(), QString()}};
        QVERIFY(log.serialize().contains("<ROW ID=\"\" SOLUCAO=\"\"/>"));
    }

    void keepsParamsAndAppliesTheChangeLog()
    {
        // Rows 1 and 2 loaded, row 3 inserted; row 4 changes row 1; row 2 deleted.
        const QByteArray bytes =
            "<?xml version=\"1.0\" standalone=\"yes\"?>\r\n<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
            "<FIELD attrname=\"BALCO\" fieldtype=\"string\" WIDTH=\"20\"/>"
            "<FIELD attrname=\"SIGFIS\" fieldtype=\"string\" WIDTH=\"30\"/>"
            "</FIELDS><PARAMS CHANGE_LOG=\"3 0 4 4 1 8 2 0 2\" DEFAULT_ORDER=\"1\" LCID=\"1046\"/></METADATA><ROWDATA>"
            "<ROW RowState=\"1\" BALCO=\"111\" SIGFIS=\"A\"/>"
            "<ROW RowState=\"2\" BALCO=\"222\" SIGFIS=\"B\"/>"
            "<ROW RowState=\"4\" BALCO=\"333\"/>"
            "<ROW RowState=\"8\" SIGFIS=\"Z\"/>"
            "</ROWDATA></DATAPACKET>";
        const DataPacket packet = DataPacket::parse(bytes, QStringLiteral("plano.xml"));
        const QList<QPair<QString, QString>> params = {{"DEFAULT_ORDER", "1"}, {"LCID", "1046"}};
        // CHANGE_LOG is consumed during parsing and removed from params; the other params keep
        // their order.
        QCOMPARE(packet.params, params);
        QCOMPARE(packet.rows.size(), 2);
        // After replay, row 1 carries row 4's SIGFIS value and keeps its own BALCO.
        QCOMPARE(packet.rows.at(0), (QVariantList{"111", "Z"}));
        // The deleted row 2 is gone, and the inserted row 3 has a null SIGFIS because its element
        // omits that attribute.
        QCOMPARE(packet.rows.at(1), (QVariantList{"333", QVariant()}));
        // Re-serializing writes only the remaining params, with no CHANGE_LOG.
        QVERIFY(packet.serialize().contains("<PARAMS DEFAULT_ORDER=\"1\" LCID=\"1046\"/>"));
    }

    void brokenPacketsNameFileAndLine_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("reason");
        const QByteArray good = kHeader + "\n<ROW CODIGO=\"1\" DESCRICAO=\"x\"/>\n</ROWDATA></DATAPACKET>";
        QTest::newRow("truncated") << good.left(good.size() - 20) << 3 << "fim inesperado";
        QByteArray badTag = good;
        badTag.replace("<ROW CODIGO=\"1\" DESCRICAO=\"x\"/>", "<ROW CODIGO=\"1\" DESCRICAO=\"x\"</ROW>");
        QTest::newRow("bad tag") << badTag << 2 << "XML mal formado";
        QByteArray badInteger = good;
        badInteger.replace("fieldtype=\"string\" WIDTH=\"8\"", "fieldtype=\"i4\"");
        badInteger.replace("CODIGO=\"1\"", "CODIGO=\"1a\"");
        QTest::newRow("bad integer") << badInteger << 2 << "valor inválido para o campo CODIGO (i4): \"1a\"";
        QByteArray outOfRange = badInteger;
        // 2147483648 is one more than the largest i4 value, so the text parses as a number but is
        // still refused.
        outOfRange.replace("CODIGO=\"1a\"", "CODIGO=\"2147483648\"");
        QTest::newRow("integer out of range") << outOfRange << 2 << "campo CODIGO (i4)";
        QByteArray badDate = good;
        badDate.replace("fieldtype=\"string\" WIDTH=\"8\"", "fieldtype=\"date\"");
        // February 31 does not exist, so a well-formed eight-digit date is still rejected.
        badDate.replace("CODIGO=\"1\"", "CODIGO=\"20240231\"");
        QTest::newRow("bad date") << badDate << 2 << "campo CODIGO (date)";
        QTest::newRow("no metadata") << QByteArray("<?xml version=\"1.0\"?>\n<DATAPACKET Version=\"2.0\">\n"
                                                   "<ROWDATA><ROW CODIGO=\"1\"/></ROWDATA></DATAPACKET>")
                                     << 3 << "ROWDATA antes de METADATA";
        QTest::newRow("no fields") << QByteArray("<?xml version=\"1.0\"?>\n<DATAPACKET Version=\"2.0\"><METADATA>"
                                                 "<PARAMS/></METADATA>\n<ROWDATA/></DATAPACKET>")
                                   << 2 << "METADATA/FIELDS ausente";
        QByteArray noRows = kHeader;
        noRows.replace("<ROWDATA>", "</DATAPACKET>");
        QTest::newRow("no rowdata") << noRows << 1 << "ROWDATA ausente";
        QTest::newRow("other root") << QByteArray("<?xml version=\"1.0\"?><TABELA/>") << 1 << "DATAPACKET ausente";
        QByteArray unknownType = good;
        unknownType.replace("fieldtype=\"string\" WIDTH=\"8\"", "fieldtype=\"nested\"");
        QTest::newRow("nested dataset") << unknownType << 1 << "tipo de campo não suportado: nested (CODIGO)";
        QByteArray badUtf8 = good;
        badUtf8.replace("version=\"1.0\"", "version=\"1.0\" encoding=\"UTF-8\"");
        badUtf8.replace("DESCRICAO=\"x\"", "DESCRICAO=\"\xe7\xe3o\"");
        QTest::newRow("latin bytes declared UTF-8") << badUtf8 << 2 << "não é UTF-8 válido";
        // Even empty input gets a line number of 1 and the end-of-input reason.
        QTest::newRow("empty file") << QByteArray() << 1 << "fim inesperado";
    }
    void brokenPacketsNameFileAndLine()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, line);
        QFETCH(QString, reason);
        const QString message = errorOf(bytes);
        // Every parse error has to start with this prefix, naming the path passed to parse and a
        // one-based line.
        const QString prefix = QStringLiteral("Arquivo XML inválido: C:/TABDEF/TESTE.XML, linha %1: ").arg(line);
        QVERIFY2(message.startsWith(prefix), qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
    }

    void refusesValuesThatDoNotFitTheField_data()
    {
        QTest::addColumn<DataPacketField>("definition");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("text in i4") << field("F", Type::Int32) << QVariant(QStringLiteral("abc"));
        // 70000 is above the Int16 maximum of 32767.
        QTest::newRow("i2 overflow") << field("F", Type::Int16) << QVariant(70000);
        QTest::newRow("text in boolean") << field("F", Type::Boolean) << QVariant(QStringLiteral("S"));
        QTest::newRow("invalid date") << field("F", Type::Date) << QVariant(QDate());
        // An infinite double has no textual r8 form here, so serialize must throw instead of
        // writing it.
        QTest::newRow("infinite r8") << field("F", Type::Float) << QVariant(qInf());
    }
    void refusesValuesThatDoNotFitTheField()
    {
        QFETCH(DataPacketField, definition);
        QFETCH(QVariant, value);
        DataPacket packet;
        packet.fields = {definition};
        packet.rows = {{value}};
        // Validation happens in serialize itself, so no bytes are produced for a row that does not
        // fit.
        QVERIFY_THROWS_EXCEPTION(SigfisError, packet.serialize());
    }

    // XML 1.0 has no way to carry the other control characters.
    void dropsCharactersXmlCannotCarry()
    {
        DataPacket packet;
        packet.fields = {field("F", Type::String, 10)};
        // U+0001 and U+001F are control characters XML 1.0 forbids, and U+FFFF is not an XML
        // character. Serializing drops them silently rather than throwing.
        packet.rows = {{QString::fromUtf16(u"a\u0001b\u001Fc\uFFFFd")}};
        const DataPacket back = DataPacket::parse(packet.serialize(), QStringLiteral("TESTE.XML"));
        QCOMPARE(back.rows.at(0).at(0).toString(), QStringLiteral("abcd"));
    }

    void savesAndLoadsFiles_data()
    {
        QTest::addColumn<DataPacket::Durability>("durability");
        QTest::newRow("forced to disk") << DataPacket::Durability::Synced;
        QTest::newRow("renamed only") << DataPacket::Durability::NotSynced;
    }

    void savesAndLoadsFiles()
    {
        QFETCH(DataPacket::Durability, durability);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("LOG_ERROS.XML"));
        DataPacket packet;
        packet.fields = {field("ID", Type::String, 60)};
        packet.rows = {{QStringLiteral("Niterói")}};
        // The same path is saved twice, so the second save exercises replacing an existing file.
        packet.save(path, durability);
        packet.rows = {{QStringLiteral("São Gonçalo")}};
        packet.save(path, durability); // replaces the file
        QCOMPARE(DataPacket::load(path).rows, packet.rows);
        // No other file may be left in the directory after the replacing save.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("LOG_ERROS.XML")});

        // A failing write leaves the previous file whole.
        packet.rows = {{1}};
        // An integer value in a Boolean field makes serialize throw, so the save fails before the
        // old file is touched.
        packet.fields = {field("ID", Type::Boolean)};
        QVERIFY_THROWS_EXCEPTION(SigfisError, packet.save(path, durability));
        QCOMPARE(DataPacket::load(path).rows.at(0).at(0).toString(), QStringLiteral("São Gonçalo"));

        try {
            DataPacket::load(dir.filePath(QStringLiteral("FALTA.XML")));
            QFAIL("no error for a missing file");
        } catch (const SigfisError &e) {
            // A missing file gets its own message, with this exact text and no line number.
            QCOMPARE(e.message(), QStringLiteral("Arquivo XML não encontrado: ") + dir.filePath("FALTA.XML"));
        }
        packet.rows = {{true}};
        // Saving into a directory that does not exist must throw SigfisError in both durability
        // modes.
        QVERIFY_THROWS_EXCEPTION(SigfisError, packet.save(dir.filePath(QStringLiteral("nao/existe.xml")), durability));
    }
};

// Supplies a main that runs the test object without a GUI application. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestDataPacket)
#include "tst_data_packet.moc"
