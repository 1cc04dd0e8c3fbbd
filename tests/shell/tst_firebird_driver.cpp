/*
 * Exercises the project's Firebird Qt SQL driver against test installations whose databases
 * declare NONE, WIN1252 or UTF8 as their character set. Text tests check that stored and bound
 * strings decode and encode in each column's set, that CHAR columns and undeclared literals keep
 * their width and blanks, and that characters outside Windows-1252 still read. Other tests check
 * type conversion, rebinding on each run of a prepared query, TIMESTAMP wall-clock handling, BLOB
 * read failures, scrolling, transactions, visibility of other connections' commits, recovery after
 * a failed fetch, and the server's error text. The helper single() runs one statement and returns
 * its first value, and addCharacterSets() gives a test one row per set.
 */
#include "shell/database_creator.h"
#include "shell/firebird_driver.h"
#include "test_installation.h"

#include <QDate>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QUuid>

#include <ctime>
#include <memory>

// The enum needs registering so QTest can use it as a data column type.
Q_DECLARE_METATYPE(DeclaredCharacterSet)

namespace {

// The text mixes plain ASCII with characters that take two or three bytes in UTF-8 (for example
// "€" takes three), so byte and character counts differ in a UTF8 database.
const QString kAccented = QStringLiteral("GESTÃO ADMINISTRATIVA – Câmara “Nº 1” €");
// The three declared sets that each set-driven test runs against.
const QList<DeclaredCharacterSet> kCharacterSets = {DeclaredCharacterSet::None, DeclaredCharacterSet::Win1252,
                                                    DeclaredCharacterSet::Utf8};

// Adds a "set" column and one row per entry of kCharacterSets, with each row named by
// characterSetName.
void addCharacterSets()
{
    QTest::addColumn<DeclaredCharacterSet>("set");
    for (const auto set : kCharacterSets)
        QTest::newRow(qPrintable(characterSetName(set))) << set;
}

// Returns the first column of the first row, with values bound positionally in list order. Because
// the helper returns a value rather than a test result, a failed prepare, failed exec or empty
// result calls qFatal and stops the whole test binary.
QVariant single(QSqlDatabase db, const QString &sql, const QVariantList &values = {})
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        qFatal("%s", qPrintable(query.lastError().text()));
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec() || !query.next())
        qFatal("%s", qPrintable(query.lastError().text()));
    return query.value(0);
}

// The NULL a column of that type reads as.
template <typename T>
QVariant nullOf()
{
    // Builds a null variant that still carries T's metatype, matching the typed NULLs the driver
    // returns (see convertsValuesAsQtsDriver).
    return QVariant(QMetaType::fromType<T>());
}

} // namespace

class TestFirebirdDriver : public QObject
{
    Q_OBJECT

private slots:
    // What the accounting system stored, bytes as they lie in each set, reads
    // as the same text.
    void readsStoredBytesInEverySet_data()
    {
        QTest::addColumn<DeclaredCharacterSet>("set");
        QTest::addColumn<QByteArray>("stored");
        // The stored bytes go in as an SQL binary literal, so they reach the column without
        // passing through the driver's encoding.
        const QByteArray windows1252 = "x'47455354C34F20C0204EBA203180'"; // "GESTÃO À Nº 1€"
        const QByteArray utf8 = "x'47455354C3834F20C380204EC2BA2031E282AC'";
        // NONE and WIN1252 rows share the single-byte form; only the UTF8 row stores the
        // multi-byte form.
        QTest::newRow("NONE") << DeclaredCharacterSet::None << windows1252;
        QTest::newRow("WIN1252") << DeclaredCharacterSet::Win1252 << windows1252;
        QTest::newRow("UTF8") << DeclaredCharacterSet::Utf8 << utf8;
    }
    void readsStoredBytesInEverySet()
    {
        QFETCH(DeclaredCharacterSet, set);
        QFETCH(QByteArray, stored);
        TestInstallation installation(QStringLiteral("2024"), set);
        // fromLatin1 only carries the ASCII text of the literal into the statement.
        installation.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, %1)")
                              .arg(QString::fromLatin1(stored)));
        QCOMPARE(single(installation.database(), QStringLiteral("SELECT NOME FROM TABEMPRESA")).toString(),
                 QStringLiteral("GESTÃO À Nº 1€"));
    }

    // A bound text is stored in the column's own set and reads back the same.
    void writesTextInTheColumnsSet_data() { addCharacterSets(); }
    void writesTextInTheColumnsSet()
    {
        QFETCH(DeclaredCharacterSet, set);
        TestInstallation installation(QStringLiteral("2024"), set);
        // Binding through parameters makes the driver encode the text, instead of the server
        // parsing a literal.
        installation.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (?, ?)"), {1, kAccented});
        QSqlDatabase db = installation.database();
        // Because the bound comparison value must be encoded exactly as the stored one, a mismatch
        // finds no row, and single() then aborts.
        QCOMPARE(single(db, QStringLiteral("SELECT NOME FROM TABEMPRESA WHERE NOME = ?"), {kAccented}).toString(),
                 kAccented);
        // Every character of kAccented is one UTF-16 unit, so size() is its character count. That
        // is one byte per character in NONE and WIN1252, while UTF-8 needs more, for example "Ã"
        // takes 2 bytes and "€" takes 3.
        const int bytes = set == DeclaredCharacterSet::Utf8 ? kAccented.toUtf8().size() : kAccented.size();
        QCOMPARE(single(db, QStringLiteral("SELECT OCTET_LENGTH(NOME) FROM TABEMPRESA")).toInt(), bytes);
    }

    // CHAR columns read as their declared width, whatever the bytes per
    // character of the set.
    void fixedWidthTextKeepsItsWidth_data() { addCharacterSets(); }
    void fixedWidthTextKeepsItsWidth()
    {
        QFETCH(DeclaredCharacterSet, set);
        TestInstallation installation(QStringLiteral("2024"), set);
        // "Ç" takes two bytes in UTF-8 but one in the other sets, and the read must give exactly
        // "Ç" in all three.
        installation.exec(QStringLiteral("INSERT INTO CADCLI (CGC, SEN0) VALUES ('1', ?)"), {QStringLiteral("Ç")});
        QCOMPARE(single(installation.database(), QStringLiteral("SELECT SEN0 FROM CADCLI")).toString(), QStringLiteral("Ç"));
    }

    // A literal of the statement declares no set: it reads as it was written.
    void literalsReadAsWritten_data() { addCharacterSets(); }
    void literalsReadAsWritten()
    {
        QFETCH(DeclaredCharacterSet, set);
        TestInstallation installation(QStringLiteral("2024"), set);
        // RDB$DATABASE always has one row, so the literal is read once.
        QCOMPARE(single(installation.database(), QStringLiteral("SELECT 'Orçamentário' FROM RDB$DATABASE")).toString(),
                 QStringLiteral("Orçamentário"));
    }

    // A character Windows-1252 lacks reads from a UTF8 database without
    // failing; the remittance's codec writes it as "?".
    void readsWhatWindows1252Lacks()
    {
        // This test runs on UTF8 only, because WIN1252 cannot store Ω.
        TestInstallation installation(QStringLiteral("2024"), DeclaredCharacterSet::Utf8);
        installation.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, ?)"), {QStringLiteral("Ωmega")});
        QCOMPARE(single(installation.database(), QStringLiteral("SELECT NOME FROM TABEMPRESA")).toString(),
                 QStringLiteral("Ωmega"));
    }

    void convertsValuesAsQtsDriver()
    {
        TestInstallation installation;
        QSqlQuery query(installation.database());
        QVERIFY(query.exec(QStringLiteral(
            "SELECT CAST(12.34 AS NUMERIC(15,2)), CAST(NULL AS NUMERIC(15,2)), CAST(7 AS INTEGER), "
            "CAST(8 AS BIGINT), DATE '2024-03-31', TIMESTAMP '2024-03-31 10:20:30', CAST(NULL AS DATE), "
            "CAST(NULL AS VARCHAR(5)) FROM RDB$DATABASE")));
        QVERIFY(query.next());
        // NUMERIC(15,2) reads as double, and the field reports its scale, 2, as its precision.
        QCOMPARE(query.value(0).metaType(), QMetaType::fromType<double>());
        // The expected value is the scaled integer 1234 times 0.01, compared as an exact double.
        QCOMPARE(query.value(0).toDouble(), 1234 * 0.01);
        QCOMPARE(query.record().field(0).precision(), 2);
        QVERIFY(query.value(1).isNull());
        // A NULL NUMERIC stays typed as double.
        QCOMPARE(query.value(1).metaType(), QMetaType::fromType<double>());
        QCOMPARE(query.value(2), QVariant(7));
        // INTEGER reads as int and BIGINT reads as qlonglong.
        QCOMPARE(query.value(3), QVariant(qlonglong(8)));
        QCOMPARE(query.value(4), QVariant(QDate(2024, 3, 31)));
        // A TIMESTAMP reads with its stored date and time fields, marked as UTC.
        QCOMPARE(query.value(5).toDateTime(), QDateTime(QDate(2024, 3, 31), QTime(10, 20, 30), Qt::UTC));
        QVERIFY(query.value(6).isNull());
        // A NULL DATE still reads typed as QDate.
        QCOMPARE(query.value(6).metaType(), QMetaType::fromType<QDate>());
        QVERIFY(query.value(7).isNull());
        QVERIFY(!query.next());
    }

    void bindsValuesOfEveryType()
    {
        TestInstallation installation;
        QSqlQuery query(installation.database());
        QVERIFY(query.prepare(QStringLiteral(
            "SELECT CAST(? AS NUMERIC(15,2)), CAST(? AS DATE), CAST(? AS INTEGER), CAST(? AS VARCHAR(10)) "
            "FROM RDB$DATABASE")));
        query.addBindValue(1234.5);
        query.addBindValue(QDate(2024, 2, 29));
        // A typed null int must be sent as NULL into the INTEGER parameter.
        query.addBindValue(QVariant(QMetaType::fromType<int>()));
        query.addBindValue(QStringLiteral("Ação"));
        QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toDouble(), 1234.5);
        QCOMPARE(query.value(1).toDate(), QDate(2024, 2, 29));
        QVERIFY(query.value(2).isNull());
        QCOMPARE(query.value(3).toString(), QStringLiteral("Ação"));
    }

    // Every run of a prepared query sends its values as the server described
    // the parameters, whatever an earlier run sent; an empty value of a type
    // with a null (Qt's rule) is NULL.
    void bindsEveryRunAsDescribed_data()
    {
        QTest::addColumn<DeclaredCharacterSet>("set");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QVariantList>("runs");
        QTest::addColumn<QVariantList>("reads");
        // Bound in local time, read as the same wall-clock time.
        const QDateTime morning(QDate(2024, 3, 31), QTime(10, 20, 30));
        const QDateTime evening(QDate(2024, 12, 1), QTime(18, 5, 0, 250));
        // Converts a local date-time into the same date and time fields marked UTC, which is how a
        // TIMESTAMP reads back.
        const auto wallClock = [](const QDateTime &local) { return QDateTime(local.date(), local.time(), Qt::UTC); };
        // The explicit length 4 keeps every byte; without it the char* constructor stops at the
        // first zero byte.
        const QByteArray bytes("\xff\x00\x80\x81", 4);
        // Each row is named "name (set)" and fills the set column, using WIN1252 when no set is
        // given.
        auto row = [](const char *name, DeclaredCharacterSet set = DeclaredCharacterSet::Win1252) -> QTestData & {
            return QTest::addRow("%s (%s)", name, qPrintable(characterSetName(set))) << set;
        };
        // A bool bound into SMALLINT reads back as 1 or 0.
        row("bool into SMALLINT") << QStringLiteral("SMALLINT") << QVariantList{true, false} << QVariantList{1, 0};
        row("date-time into TIMESTAMP") << QStringLiteral("TIMESTAMP") << QVariantList{morning, evening}
                                        << QVariantList{wallClock(morning), wallClock(evening)};
        row("date-time into DATE") << QStringLiteral("DATE") << QVariantList{morning, evening}
                                   << QVariantList{morning.date(), evening.date()};
        // The first run sends a typed NULL, and the second run must still send the bytes as a
        // BLOB.
        for (const auto set : kCharacterSets)
            row("bytes into BLOB after NULL", set) << QStringLiteral("BLOB SUB_TYPE BINARY")
                                                   << QVariantList{nullOf<QByteArray>(), bytes}
                                                   << QVariantList{nullOf<QByteArray>(), bytes};
        // A null QString binds as NULL and an empty one as empty text. The third run checks that
        // the empty text of the second run does not carry over.
        for (const auto set : kCharacterSets)
            row("null and empty text", set) << QStringLiteral("VARCHAR(10)")
                                            << QVariantList{QString(), QLatin1String(""), QString()}
                                            << QVariantList{nullOf<QString>(), QString(QLatin1String("")), nullOf<QString>()};
        row("null bytes") << QStringLiteral("BLOB SUB_TYPE BINARY") << QVariantList{QByteArray(), bytes}
                          << QVariantList{nullOf<QByteArray>(), bytes};
        // An invalid QDate, QDateTime or QTime binds as NULL.
        row("null date") << QStringLiteral("DATE") << QVariantList{QDate()} << QVariantList{nullOf<QDate>()};
        row("null date-time") << QStringLiteral("TIMESTAMP") << QVariantList{QDateTime()}
                              << QVariantList{nullOf<QDateTime>()};
        row("null time") << QStringLiteral("TIME") << QVariantList{QTime()} << QVariantList{nullOf<QTime>()};
    }
    void bindsEveryRunAsDescribed()
    {
        QFETCH(DeclaredCharacterSet, set);
        QFETCH(QString, type);
        QFETCH(QVariantList, runs);
        QFETCH(QVariantList, reads);
        TestInstallation installation(QStringLiteral("2024"), set);
        QSqlQuery query(installation.database());
        query.setForwardOnly(true);
        QVERIFY(query.prepare(QStringLiteral("SELECT CAST(? AS %1) FROM RDB$DATABASE").arg(type)));
        for (qsizetype run = 0; run < runs.size(); ++run) {
            query.addBindValue(runs.at(run));
            QVERIFY2(query.exec(), qPrintable(QStringLiteral("run %1: %2").arg(run + 1).arg(query.lastError().text())));
            QVERIFY(query.next());
            // Nullness is checked on its own because a null QString and an empty one compare
            // equal, so QCOMPARE alone cannot tell NULL from empty text.
            QCOMPARE(query.value(0).isNull(), reads.at(run).isNull());
            QCOMPARE(query.value(0), reads.at(run));
        }
    }

    // A TIMESTAMP reads as the wall-clock time it holds, a midnight the local
    // clock skipped too (daylight saving began at 00:00 in Brazil until 2019),
    // and is written back unchanged.
    void timestampsKeepTheirWallClock_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("skipped midnight") << QStringLiteral("2018-11-04 00:00:00.000");
        QTest::newRow("inside the skipped hour") << QStringLiteral("2018-11-04 00:59:59.999");
        QTest::newRow("ordinary") << QStringLiteral("2024-03-31 10:20:30.250");
    }
    void timestampsKeepTheirWallClock()
    {
        QFETCH(QString, stored);
        // The old TZ value and whether it was set at all are both saved, so the guard can restore
        // or unset it exactly.
        const QByteArray zone = qgetenv("TZ");
        const bool hadZone = qEnvironmentVariableIsSet("TZ");
        qputenv("TZ", "America/Sao_Paulo");
        // tzset makes the C library take the new TZ for local-time conversions.
        tzset();
        const auto restoreZone = qScopeGuard([&] {
            if (hadZone)
                qputenv("TZ", zone);
            else
                qunsetenv("TZ");
            tzset();
        });
        TestInstallation installation;
        QSqlDatabase db = installation.database();
        const QDateTime read =
            single(db, QStringLiteral("SELECT TIMESTAMP '%1' FROM RDB$DATABASE").arg(stored)).toDateTime();
        QVERIFY(read.isValid());
        // Reading back the local fields must give the stored text unchanged, so a midnight the
        // zone skipped is not moved to another hour.
        QCOMPARE(read.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")), stored);
        // Binding the read value must return the same value.
        QCOMPARE(single(db, QStringLiteral("SELECT CAST(? AS TIMESTAMP) FROM RDB$DATABASE"), {read}).toDateTime(), read);
        // The server compares the bound value with the literal itself, so a count of 1 means it
        // received the same wall-clock time.
        QCOMPARE(single(db, QStringLiteral("SELECT COUNT(*) FROM RDB$DATABASE WHERE CAST(? AS TIMESTAMP) = TIMESTAMP '%1'")
                                .arg(stored),
                        {read})
                     .toInt(),
                 1);
    }

    // Fixed-width text that declares no set (a literal, a CAST) keeps its
    // trailing blanks, though a UTF8 database reads it as UTF-8.
    void undeclaredFixedTextKeepsItsBlanks_data() { addCharacterSets(); }
    void undeclaredFixedTextKeepsItsBlanks()
    {
        QFETCH(DeclaredCharacterSet, set);
        TestInstallation installation(QStringLiteral("2024"), set);
        QSqlQuery query(installation.database());
        // 'AB  ' and 'Ç ' are undeclared CHAR literals, and the CAST gives an explicit CHAR(4);
        // every one keeps its trailing blanks.
        QVERIFY(query.exec(QStringLiteral("SELECT 'AB  ', CAST('AB  ' AS CHAR(4)), 'Ç ' FROM RDB$DATABASE")));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("AB  "));
        QCOMPARE(query.value(1).toString(), QStringLiteral("AB  "));
        QCOMPARE(query.value(2).toString(), QStringLiteral("Ç "));
    }

    // A BLOB of a row that cannot be read fails the row, never reads as
    // NULL. Updating a row its own transaction wrote drops the old BLOB, so
    // OLD of the update names one that is gone.
    void unreadableBlobFailsTheRow_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::newRow("cursor") << QStringLiteral(
            "EXECUTE BLOCK RETURNS (CONTEUDO BLOB SUB_TYPE BINARY) AS BEGIN "
            "UPDATE ANEXO SET CONTEUDO = 'novo' RETURNING OLD.CONTEUDO INTO CONTEUDO; SUSPEND; END");
        QTest::newRow("single row") << QStringLiteral("UPDATE ANEXO SET CONTEUDO = 'novo' RETURNING OLD.CONTEUDO");
    }
    void unreadableBlobFailsTheRow()
    {
        QFETCH(QString, sql);
        TestInstallation installation;
        installation.exec(QStringLiteral("CREATE TABLE ANEXO (CONTEUDO BLOB SUB_TYPE BINARY)"));
        QSqlDatabase db = installation.database();
        // The insert and the update must share one transaction for OLD to name the dropped BLOB.
        // The guard rolls that transaction back at the end.
        QVERIFY(db.transaction());
        const auto rollBack = qScopeGuard([&] { db.rollback(); });
        QSqlQuery insert(db);
        QVERIFY(insert.prepare(QStringLiteral("INSERT INTO ANEXO (CONTEUDO) VALUES (?)")));
        insert.addBindValue(QByteArray("antigo"));
        QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
        QSqlQuery query(db);
        query.setForwardOnly(true);
        // The failure may surface either at exec or at fetching the row; either one satisfies the
        // check.
        QVERIFY(!(query.exec(sql) && query.next()));
        // The driver's own message is expected, not a generic error.
        QVERIFY2(query.lastError().text().contains(QStringLiteral("Não foi possível ler o BLOB")),
                 qPrintable(query.lastError().text()));
    }

    // A query may run again with other values, and scroll when asked.
    void preparedQueryRunsAgainAndScrolls()
    {
        TestInstallation installation;
        for (int empresa = 1; empresa <= 3; ++empresa)
            installation.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (?, ?)"),
                              {empresa, QStringLiteral("E%1").arg(empresa)});
        QSqlQuery lookup(installation.database());
        lookup.setForwardOnly(true);
        QVERIFY(lookup.prepare(QStringLiteral("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = :EMPRESA")));
        // The values run out of order, so each run must use the newly bound value rather than an
        // earlier one.
        for (int empresa : {2, 3, 1}) {
            lookup.bindValue(QStringLiteral(":EMPRESA"), empresa);
            QVERIFY(lookup.exec());
            QVERIFY(lookup.next());
            QCOMPARE(lookup.value(0).toString(), QStringLiteral("E%1").arg(empresa));
        }

        // This query is left scrollable, so last, first and seek are allowed.
        QSqlQuery all(installation.database());
        QVERIFY(all.exec(QStringLiteral("SELECT EMPRESA FROM TABEMPRESA ORDER BY EMPRESA")));
        QVERIFY(all.last());
        QCOMPARE(all.value(0).toInt(), 3);
        QVERIFY(all.first());
        QCOMPARE(all.value(0).toInt(), 1);
        // seek is zero-based, so position 1 is the second row, EMPRESA 2.
        QVERIFY(all.seek(1));
        QCOMPARE(all.value(0).toInt(), 2);
    }

    void transactionsCommitAndRollBack()
    {
        TestInstallation installation;
        QSqlDatabase db = installation.database();
        QVERIFY(db.transaction());
        QSqlQuery insert(db);
        QVERIFY(insert.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'A')")));
        QCOMPARE(insert.numRowsAffected(), 1);
        QVERIFY(db.rollback());
        // The rollback discarded the insert, so the count is 0.
        QCOMPARE(single(db, QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA")).toInt(), 0);
        QVERIFY(db.transaction());
        QVERIFY(insert.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'A')")));
        QVERIFY(db.commit());
        QCOMPARE(single(db, QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA")).toInt(), 1);
    }

    // Reads share one transaction for the whole connection: they must still
    // see what another connection committed after it began.
    void readsSeeLaterCommits()
    {
        TestInstallation installation;
        QSqlDatabase reader = installation.database();
        // This first read starts the connection's shared read transaction before the writer
        // exists.
        QCOMPARE(single(reader, QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA")).toInt(), 0);
        const QString name = QUuid::createUuid().toString();
        {
            QSqlDatabase writer = QSqlDatabase::addDatabase(FirebirdDriver::kName, name);
            writer.setDatabaseName(installation.databasePath());
            writer.setUserName(QStringLiteral("ZRDKEBO8"));
            writer.setPassword(QStringLiteral("mxwq"));
            QVERIFY(writer.open());
            QSqlQuery insert(writer);
            QVERIFY(insert.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'A')")));
            writer.close();
        }
        QSqlDatabase::removeDatabase(name);
        QCOMPARE(single(reader, QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA")).toInt(), 1);
    }

    // A read that failed at its row leaves nothing behind: the next query
    // of the same result runs.
    void failedReadDoesNotFailTheNext()
    {
        TestInstallation installation;
        QSqlQuery query(installation.database());
        // exec succeeds; the division by zero is raised only when the row is fetched.
        QVERIFY(query.exec(QStringLiteral("SELECT 1 / 0 FROM RDB$DATABASE")));
        QVERIFY(!query.next());
        QVERIFY(query.lastError().isValid());
        // The same QSqlQuery runs a new statement after the failed fetch.
        QVERIFY2(query.exec(QStringLiteral("SELECT 1 FROM RDB$DATABASE")), qPrintable(query.lastError().text()));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 1);
    }

    void reportsTheServersError()
    {
        TestInstallation installation;
        QSqlQuery query(installation.database());
        // The server's message names the unknown column, and it must appear in databaseText.
        QVERIFY(!query.exec(QStringLiteral("SELECT NAO_EXISTE FROM TABEMPRESA")));
        QVERIFY2(query.lastError().databaseText().contains(QStringLiteral("NAO_EXISTE")),
                 qPrintable(query.lastError().text()));
    }
};

QTEST_GUILESS_MAIN(TestFirebirdDriver)
#include "tst_firebird_driver.moc"
