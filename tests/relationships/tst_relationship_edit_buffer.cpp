/*
 * Tests RelationshipEditBuffer. The buffer loads rows of one table, accepts edits only to its
 * editable columns, and saves pending edits inside a WriteTransaction, locating each row by its
 * key columns. addFontes seeds three sources, one of them with a null court code. EditedFontes
 * prepares two unsaved edits for the tests that involve another user. The tests cover each
 * declared character set, revert, conflicts under KeyAndReadValues versus KeyOnly, rows locked by
 * another connection, integer validation, and court-code states checked against a CourtTable.
 */
#include "relationships/court_table.h"
#include "relationships/relationship_edit_buffer.h"
#include "shell/database_session.h"
#include "shell/installation.h"
#include "shell/write_transaction.h"
#include "format/text_format.h"
#include "test_installation.h"

#include <QSqlQuery>
#include <QTest>

namespace {

// Ordered by key, so buffer rows 0, 1 and 2 are sources 100, 200 and 300.
const QString kFontes = QStringLiteral("SELECT * FROM FONCODIGO ORDER BY FONCODIGO");

void addFontes(TestInstallation &installation)
{
    // A nullptr code becomes a null QVariant typed as a string, so source 200 starts with no court
    // code rather than empty text.
    const char *const rows[][3] = {{"100", "Ordinários", "001"}, {"200", "Saúde", nullptr}, {"300", "Educação", "9"}};
    for (const auto &row : rows)
        installation.exec(QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, TIPO, FONCODIGOTCE) "
                                         "VALUES (?, ?, '1', ?)"),
                          {QString::fromUtf8(row[0]), QString::fromUtf8(row[1]),
                           row[2] ? QVariant(QString::fromUtf8(row[2])) : QVariant(QMetaType(QMetaType::QString))});
}

// Reads through the installation's connection, apart from the session the buffer saves through, so
// it shows what was actually stored. A null reads back as an empty string.
QString fonteTce(TestInstallation &installation, const QString &fonte)
{
    return scalar(installation.database(),
                  QStringLiteral("SELECT FONCODIGOTCE FROM FONCODIGO WHERE FONCODIGO = '%1'").arg(fonte))
        .toString();
}

// FONCODIGO is the key and only FONCODIGOTCE is editable. With the default condition, a row is
// updated only if it still holds the values that were read.
RelationshipEditBuffer fonteBuffer(UpdateCondition condition = UpdateCondition::KeyAndReadValues)
{
    return RelationshipEditBuffer(QStringLiteral("FONCODIGO"), {QStringLiteral("FONCODIGO")},
                                  {QStringLiteral("FONCODIGOTCE")}, condition);
}

// The fontes read into a buffer, the first two rows' court codes edited to
// "111" and "222", not yet saved.
struct EditedFontes
{
    EditedFontes()
    {
        // Rows 0 and 1 are sources 100 and 200. Their codes "001" and null are replaced by "111"
        // and "222" in the buffer only.
        addFontes(installation);
        buffer.load(session.database(), kFontes);
        tce = buffer.column("FONCODIGOTCE");
        buffer.setValue(0, tce, QStringLiteral("111"));
        buffer.setValue(1, tce, QStringLiteral("222"));
    }

    // Members are initialised in declaration order, so the installation exists before the session
    // opens its folder, and the constructor body runs after both.
    TestInstallation installation;
    DatabaseSession session{Installation(installation.folder())};
    RelationshipEditBuffer buffer = fonteBuffer();
    int tce = -1;
};

} // namespace

// Registers DeclaredCharacterSet so it can be used as a QTest data column.
Q_DECLARE_METATYPE(DeclaredCharacterSet)

class TestRelationshipEditBuffer : public QObject
{
    Q_OBJECT

private slots:
    // In every character set a database may declare.
    void editsStayUntilSaved_data()
    {
        QTest::addColumn<DeclaredCharacterSet>("set");
        for (const auto set : {DeclaredCharacterSet::Win1252, DeclaredCharacterSet::None, DeclaredCharacterSet::Utf8})
            QTest::newRow(qPrintable(characterSetName(set))) << set;
    }
    void editsStayUntilSaved()
    {
        QFETCH(DeclaredCharacterSet, set);
        // Each character set gets a new installation. "Educação" must read back intact in every
        // one.
        TestInstallation installation(QStringLiteral("2024"), set);
        addFontes(installation);
        DatabaseSession session{Installation(installation.folder())};
        RelationshipEditBuffer buffer = fonteBuffer();
        buffer.load(session.database(), kFontes);
        QCOMPARE(buffer.rowCount(), 3);
        QCOMPARE(buffer.value(2, buffer.column(QStringLiteral("FONCODIGODESC"))).toString(), QStringLiteral("Educação"));
        const int tce = buffer.column(QStringLiteral("FONCODIGOTCE"));
        // FONCODIGODESC is not an editable column, so the edit is refused.
        QVERIFY(!buffer.setValue(0, buffer.column(QStringLiteral("FONCODIGODESC")), QStringLiteral("x")));

        QVERIFY(buffer.setValue(1, tce, QStringLiteral("002")));
        // Empty text is stored as null, as the check after the save confirms.
        QVERIFY(buffer.setValue(2, tce, QString())); // emptied: null
        // Setting row 0 back to the value it was read with undoes the edit, so only rows 1 and 2
        // remain pending.
        QVERIFY(buffer.setValue(0, tce, QStringLiteral("001"))); // the value read: no edit
        QVERIFY(!buffer.isEdited(0, tce));
        QCOMPARE(buffer.value(1, tce).toString(), QStringLiteral("002"));
        // readValue keeps the loaded value (null for source 200) while value returns the edit.
        QVERIFY(buffer.readValue(1, tce).isNull());
        QCOMPARE(buffer.pendingChanges().size(), 2);
        // The database still holds null until save runs.
        QVERIFY(fonteTce(installation, "200").isEmpty());

        WriteTransaction transaction(session.database());
        QVERIFY(buffer.save(transaction));
        // save ends the transaction itself, committing when every row was written.
        QVERIFY(!transaction.isActive());
        QVERIFY(!buffer.hasChanges());
        QCOMPARE(fonteTce(installation, "200"), QStringLiteral("002"));
        QVERIFY(scalar(installation.database(), "SELECT FONCODIGOTCE FROM FONCODIGO WHERE FONCODIGO = '300'").isNull());
        // Saving again changes nothing and still succeeds.
        QVERIFY(buffer.save(transaction));
    }

    void revertDropsEdits()
    {
        TestInstallation installation;
        addFontes(installation);
        DatabaseSession session{Installation(installation.folder())};
        RelationshipEditBuffer buffer = fonteBuffer();
        buffer.load(session.database(), kFontes);
        buffer.setValue(0, buffer.column("FONCODIGOTCE"), QStringLiteral("777"));
        buffer.revert();
        QVERIFY(!buffer.hasChanges());
        QCOMPARE(buffer.value(0, "FONCODIGOTCE").toString(), QStringLiteral("001"));
    }

    // Another user changes a row after it was read: the save fails as a
    // whole, names the row, keeps the edits, and a second save overwrites.
    void changeBehindTheBuffersBackFails()
    {
        EditedFontes fixture;
        TestInstallation &installation = fixture.installation;
        DatabaseSession &session = fixture.session;
        RelationshipEditBuffer &buffer = fixture.buffer;
        const int tce = fixture.tce;
        // Another connection sets source 100 to 555 after the load. The update guarded by the
        // values read then matches no row.
        installation.exec(QStringLiteral("UPDATE FONCODIGO SET FONCODIGOTCE = '555' WHERE FONCODIGO = '100'"));

        WriteTransaction transaction(session.database());
        QVERIFY(!buffer.save(transaction));
        QVERIFY(!transaction.isActive());
        // Only row 0 fails. The report names the key, the value now stored (555) and the edit that
        // was kept (111).
        QCOMPARE(buffer.failedRows(), QList<int>{0});
        QCOMPARE(buffer.failure(0), RelationshipEditBuffer::kChangedByAnotherUser);
        QVERIFY(buffer.failureReport().contains(QStringLiteral("FONCODIGO 100")));
        QVERIFY(buffer.failureReport().contains(QStringLiteral("555")));
        QVERIFY(buffer.failureReport().contains(QStringLiteral("111")));
        QCOMPARE(fonteTce(installation, "100"), QStringLiteral("555"));
        QVERIFY(fonteTce(installation, "200").isEmpty()); // rolled back with the failed row
        QCOMPARE(buffer.value(0, tce).toString(), QStringLiteral("111"));
        // After the failure the read value is refreshed to 555, so the second save's guard matches
        // and overwrites it.
        QCOMPARE(buffer.readValue(0, tce).toString(), QStringLiteral("555"));
        QCOMPARE(buffer.value(1, tce).toString(), QStringLiteral("222"));

        QVERIFY(buffer.save(transaction));
        QVERIFY(buffer.failedRows().isEmpty());
        QCOMPARE(fonteTce(installation, "100"), QStringLiteral("111"));
        QCOMPARE(fonteTce(installation, "200"), QStringLiteral("222"));
    }

    // Another user's open transaction holds a row: the save waits a bounded
    // time, then fails as a whole naming who holds it, and keeps the edits.
    void rowLockedByAnotherUserFails()
    {
        EditedFontes fixture;
        TestInstallation &installation = fixture.installation;
        DatabaseSession &session = fixture.session;
        RelationshipEditBuffer &buffer = fixture.buffer;
        const int tce = fixture.tce;

        // A separate connection opens a transaction and changes source 200's description. Its
        // court code is untouched, but the row stays locked.
        QSqlDatabase holder = installation.database();
        QVERIFY(holder.transaction());
        QSqlQuery hold(holder);
        QVERIFY(hold.exec(QStringLiteral("UPDATE FONCODIGO SET FONCODIGODESC = 'Em edição' WHERE FONCODIGO = '200'")));

        WriteTransaction transaction(session.database());
        QVERIFY(!buffer.save(transaction));
        QVERIFY(!transaction.isActive());
        QCOMPARE(buffer.failedRows(), QList<int>{1});
        // The failure names the user holding the lock and says the write was undone.
        QVERIFY2(buffer.failure(1).startsWith(QStringLiteral("O registro está em uso por outro usuário (usuário ZRDKEBO8")),
                 qPrintable(buffer.failure(1)));
        QVERIFY(buffer.failure(1).contains(QStringLiteral("A gravação foi desfeita")));
        QCOMPARE(buffer.value(0, tce).toString(), QStringLiteral("111"));
        QCOMPARE(buffer.value(1, tce).toString(), QStringLiteral("222"));
        QVERIFY(holder.rollback());
        // The lock is released, and source 100 still holds 001: its update was rolled back
        // together with the locked row.
        QCOMPARE(fonteTce(installation, "100"), QStringLiteral("001")); // undone with the locked row

        // With the lock gone, the same buffer saves both edits.
        QVERIFY(buffer.save(transaction));
        QCOMPARE(fonteTce(installation, "100"), QStringLiteral("111"));
        QCOMPARE(fonteTce(installation, "200"), QStringLiteral("222"));
    }

    void keyOnlyUpdatesOverwrite()
    {
        TestInstallation installation;
        addFontes(installation);
        DatabaseSession session{Installation(installation.folder())};
        // KeyOnly locates the row by key alone, so another user's 555 is overwritten without any
        // failure.
        RelationshipEditBuffer buffer = fonteBuffer(UpdateCondition::KeyOnly);
        buffer.load(session.database(), kFontes);
        buffer.setValue(0, buffer.column("FONCODIGOTCE"), QStringLiteral("111"));
        installation.exec(QStringLiteral("UPDATE FONCODIGO SET FONCODIGOTCE = '555' WHERE FONCODIGO = '100'"));
        WriteTransaction transaction(session.database());
        QVERIFY(buffer.save(transaction));
        QCOMPARE(fonteTce(installation, "100"), QStringLiteral("111"));
    }

    void integerColumnsRefuseText()
    {
        TestInstallation installation;
        // CODAUDESP is an integer column.
        installation.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (1, 'Prefeitura', 10)"));
        DatabaseSession session{Installation(installation.folder())};
        RelationshipEditBuffer buffer(QStringLiteral("TABEMPRESA"), {QStringLiteral("EMPRESA")},
                                      {QStringLiteral("CODAUDESP")}, UpdateCondition::KeyAndReadValues);
        buffer.load(session.database(), QStringLiteral("SELECT * FROM TABEMPRESA"));
        const int codaudesp = buffer.column("CODAUDESP");
        // Text that is not a number is refused outright and leaves no pending change.
        QVERIFY(!buffer.setValue(0, codaudesp, QStringLiteral("12a")));
        QVERIFY(!buffer.hasChanges());
        // Empty text is accepted and saved as null.
        QVERIFY(buffer.setValue(0, codaudesp, QString()));
        WriteTransaction transaction(session.database());
        QVERIFY(buffer.save(transaction));
        QVERIFY(scalar(installation.database(), "SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 1").isNull());
    }

    void courtCodeStates_data()
    {
        // With the table, "001" and "0.01" are Related, "999" is Unknown and empty is Missing.
        // Without a table, only emptiness is checked, so "999" counts as Related.
        QTest::addColumn<bool>("withTable");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("state");
        QTest::newRow("related") << true << "001" << int(CourtCodeState::Related);
        QTest::newRow("related through its digits") << true << "0.01" << int(CourtCodeState::Related);
        QTest::newRow("unknown") << true << "999" << int(CourtCodeState::Unknown);
        QTest::newRow("missing") << true << "" << int(CourtCodeState::Missing);
        QTest::newRow("no table: only emptiness") << false << "999" << int(CourtCodeState::Related);
        QTest::newRow("no table, empty") << false << "" << int(CourtCodeState::Missing);
    }
    void courtCodeStates()
    {
        QFETCH(bool, withTable);
        QFETCH(QString, code);
        QFETCH(int, state);
        TestInstallation installation;
        addFontes(installation);
        DatabaseSession session{Installation(installation.folder())};
        // A one-row court table whose CODIGO 001 is the only known code.
        const CourtTable table(DataPacket::parse(
            "<?xml version=\"1.0\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
            "<FIELD attrname=\"CODIGO\" fieldtype=\"string\" WIDTH=\"4\"/>"
            "<FIELD attrname=\"DESCRICAO\" fieldtype=\"string\" WIDTH=\"80\"/>"
            "</FIELDS><PARAMS/></METADATA><ROWDATA><ROW CODIGO=\"001\" DESCRICAO=\"Ordinarios\"/></ROWDATA></DATAPACKET>",
            QStringLiteral("FONTE_RECURSO_RJ.XML")));
        RelationshipEditBuffer buffer = fonteBuffer();
        buffer.load(session.database(), kFontes);
        const int tce = buffer.column("FONCODIGOTCE");
        // SO_NUMEROS is the format applied before looking up the code, under which "0.01" finds
        // 001. Passing nullptr means no table.
        buffer.setCourtCheck(QStringLiteral("FONCODIGOTCE"), withTable ? &table : nullptr, QStringLiteral("CODIGO"), SO_NUMEROS);
        buffer.setValue(0, tce, code);
        // Row 0 is source 100, which has just been edited to the test code.
        QCOMPARE(int(buffer.courtCodeState(0)), state);
    }
};

// No widgets are shown, so the test runs without a GUI.
QTEST_GUILESS_MAIN(TestRelationshipEditBuffer)
#include "tst_relationship_edit_buffer.moc"
