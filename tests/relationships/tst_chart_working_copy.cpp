/*
 * Tests the chart working copy: reading the accounts to relate from the database, the cache file
 * that keeps edits between openings, typing a court account against a CourtTable, exchanging
 * relations through a packet file in the court's format, and saving relations back by account key.
 * addChart seeds a small database. courtChart builds a three-account court chart. codes flattens
 * accounts into "balco/empresa=code:seq" strings so that a whole list compares in one QCOMPARE.
 */
#include "relationships/chart_working_copy.h"
#include "relationships/data_packet.h"
#include "shell/database_session.h"
#include "shell/installation.h"
#include "test_installation.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Entity 1 moves 111101 and 211201; 111102 has no movement; the general
// chart holds the title account 110000 and the account 111101.
void addChart(TestInstallation &installation)
{
    // Only 111101 starts with a court code and sequence, so it is the one account that reads back
    // already related.
    installation.exec("INSERT INTO CONPLA_KEBO (BALCO, EMPRESA, TITCO, CODIGO_TCE, SEQ_TCE) VALUES ('111101', 1, 'Caixa', '1111101', '15')");
    installation.exec("INSERT INTO CONPLA_KEBO (BALCO, EMPRESA, TITCO) VALUES ('211201', 1, 'Fornecedores')");
    installation.exec("INSERT INTO CONPLA_KEBO (BALCO, EMPRESA, TITCO) VALUES ('111102', 1, 'Bancos')");
    installation.exec("INSERT INTO CONDIA (BALCO, EMPRESA, DATAE, DEBIT) VALUES ('111101', 1, '2024-01-05', 10)");
    installation.exec("INSERT INTO CONDIA (BALCO, EMPRESA, DATAE, DEBIT) VALUES ('111101', 1, '2024-01-06', 10)");
    installation.exec("INSERT INTO CONDIA (BALCO, EMPRESA, DATAE, CREDI) VALUES ('211201', 1, '2024-01-05', 10)");
    // CONPLA rows have no EMPRESA and are read as entity 0, as the expected "110000/0=:" shows.
    installation.exec("INSERT INTO CONPLA (BALCO, TITCO) VALUES ('110000', 'ATIVO CIRCULANTE')");
    installation.exec("INSERT INTO CONPLA (BALCO, TITCO) VALUES ('111101', 'Caixa')");
}

CourtTable courtChart()
{
    DataPacket packet;
    packet.fields = {{"CONTA", DataPacketFieldType::String, 20}, {"DESCRICAO", DataPacketFieldType::String, 80},
                     {"TIPO", DataPacketFieldType::String, 1}, {"SEQ", DataPacketFieldType::String, 10}};
    // The sequences 15 and 41 are the ones that setCourtAccount is expected to copy when their
    // codes are typed.
    packet.rows = {{"1111101", "CAIXA", "S", "15"}, {"2130000", "FORNECEDORES", "N", "40"},
                   {"2131101", "FORNECEDORES DO EXERCICIO", "S", "41"}};
    return CourtTable(packet);
}

QStringList codes(const QList<ChartAccount> &accounts)
{
    QStringList list;
    for (const ChartAccount &account : accounts)
        list << QStringLiteral("%1/%2=%3:%4").arg(account.balco).arg(account.empresa).arg(account.codigoTce, account.seqTce);
    return list;
}

} // namespace

class TestChartWorkingCopy : public QObject
{
    Q_OBJECT

private slots:
    void accountsToRelate()
    {
        TestInstallation installation;
        addChart(installation);
        DatabaseSession session{Installation(installation.folder())};
        // 111102 is left out because it has no CONDIA movement; the title account 110000 joins
        // with entity 0, and the list comes in account order.
        QCOMPARE(codes(readChartAccounts(session.database())),
                 (QStringList{"110000/0=:", "111101/1=1111101:15", "211201/1=:"}));
    }

    // The database's relation wins over the kept one at every opening; new
    // accounts are added, accounts gone stay.
    void cacheRefreshRules()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(kChartCacheFile);
        // An empty account list writes no cache file at all.
        refreshChartCache(path, {});
        QVERIFY(!QFile::exists(path));

        refreshChartCache(path, {{"111101", "Caixa", "1111101", "15", 1}});
        QList<ChartAccount> cache = loadChartCache(path);
        QCOMPARE(codes(cache), QStringList{"111101/1=1111101:15"});

        // Simulates edits kept in the cache: a changed code for 111101/1 and an account, 999999,
        // that the database never had.
        cache[0].codigoTce = "9999";
        cache.append({"999999", "Conta extinta", "2131101", "41", 1});
        saveChartCache(path, cache);
        // Expected after the refresh: 111101/1 gets back the database's 1111101:15, 111101/2 and
        // 110000/0 are added unrelated, and 999999 stays with its kept relation, all in account
        // order.
        refreshChartCache(path, {{"111101", "Caixa", "1111101", "15", 1}, {"111101", "Caixa", "", "", 2},
                                 {"110000", "ATIVO", "", "", 0}});
        QCOMPARE(codes(loadChartCache(path)), (QStringList{"110000/0=:", "111101/1=1111101:15", "111101/2=:",
                                                           "999999/1=2131101:41"}));
    }

    void typingACourtAccount_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("seq");
        QTest::newRow("found brings its sequence") << "2131101" << true << "41";
        QTest::newRow("unknown keeps the sequence") << "7777" << false << "15";
        // In all three rows the typed code is stored as given; only the return value and the
        // sequence differ, and an emptied code counts as found.
        QTest::newRow("emptied clears it") << "" << true << "";
    }
    void typingACourtAccount()
    {
        QFETCH(QString, code);
        QFETCH(bool, found);
        QFETCH(QString, seq);
        const CourtTable chart = courtChart();
        ChartAccount account{"111101", "Caixa", "1111101", "15", 1};
        // The account starts with sequence 15, so the "unknown" row shows that a failed lookup
        // leaves the sequence unchanged.
        QCOMPARE(setCourtAccount(account, code, &chart), found);
        QCOMPARE(account.codigoTce, code);
        QCOMPARE(account.seqTce, seq);
    }

    void exchangeRoundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("plano.xml");
        const QList<ChartAccount> related = {{"111101", "Caixa", "1111101", "15", 1},
                                             {"211201", "Fornecedores", "  ", "", 1},
                                             {"211201", "Fornecedores", "2131101", "41", 2}};
        // The blank code "  " of 211201/1 is not exported, so only two of the three accounts
        // become rows.
        exportChartRelation(path, related);
        // The court tables' reader reads it.
        const CourtTable file = CourtTable::load(path);
        QCOMPARE(file.fieldNames(), (QStringList{"BALCO", "SIGFIS", "SEQTCE"}));
        QCOMPARE(file.rowCount(), 2);

        QList<ChartAccount> other = {{"111101", "Caixa", "", "", 3},
                                     {"211201", "Fornecedores", "", "", 3},
                                     {"211201", "Fornecedores", "", "", 4},
                                     {"311100", "Despesa", "", "", 3}};
        // The return value counts the accounts that took a relation. 311100 is not in the file,
        // and 211201/4 loses to 211201/3 because it comes later in the list.
        QCOMPARE(importChartRelation(path, other), 2);
        // Only the first account of a code takes the file's relation.
        QCOMPARE(codes(other), (QStringList{"111101/3=1111101:15", "211201/3=2131101:41", "211201/4=:", "311100/3=:"}));
    }

    // A file written as the court's tables are (another program's packet)
    // imports too.
    void importsAPacketWrittenElsewhere()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("plano.xml");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The XML is written by hand rather than through DataPacket, so the import is shown to
        // read a packet that this code did not produce.
        file.write("<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                   "<FIELD attrname=\"BALCO\" fieldtype=\"string\" WIDTH=\"20\"/>"
                   "<FIELD attrname=\"SIGFIS\" fieldtype=\"string\" WIDTH=\"30\"/>"
                   "<FIELD attrname=\"SEQTCE\" fieldtype=\"string\" WIDTH=\"10\"/>"
                   "</FIELDS><PARAMS/></METADATA><ROWDATA><ROW BALCO=\"111101\" SIGFIS=\"1111101\" SEQTCE=\"15\"/>"
                   "</ROWDATA></DATAPACKET>");
        file.close();
        QList<ChartAccount> accounts = {{"111101", "Caixa", "", "", 1}};
        QCOMPARE(importChartRelation(path, accounts), 1);
        QCOMPARE(codes(accounts), QStringList{"111101/1=1111101:15"});
    }

    void exportWithoutRelationsWritesAnEmptyFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("vazio.xml");
        // The only account has no code, so the file holds the field layout with zero rows.
        exportChartRelation(path, {{"111101", "Caixa", "", "", 1}});
        QCOMPARE(CourtTable::load(path).rowCount(), 0);
    }

    // Each account in its own transaction: a failed one does not stop the
    // others; accounts the database lacks are skipped, named and taken out
    // of the list.
    void savesEveryAccountByItsKey()
    {
        TestInstallation installation;
        addChart(installation);
        DatabaseSession session{Installation(installation.folder())};
        // One account for each outcome: 211201/1 lives in CONPLA_KEBO, 110000/0 lives in CONPLA,
        // 111101/1 carries a 30-character code that the test expects the database to refuse, and
        // 555555 exists in neither table.
        QList<ChartAccount> accounts{{"211201", "Fornecedores", "2131101", "41", 1},
                                     {"110000", "ATIVO CIRCULANTE", "1100000", "3", 0},
                                     {"111101", "Caixa", QString(30, '9'), "15", 1},
                                     {"555555", "Extinta", "2131101", "41", 1}};
        const ChartSaveResult result = saveChartRelation(session.database(), accounts);
        QCOMPARE(result.saved, 2);
        QCOMPARE(result.skipped, QStringList{"555555 (entidade 1)"});
        // 555555 is removed from the list, while the failed 111101 keeps its long code in memory.
        QCOMPARE(codes(accounts), (QStringList{"211201/1=2131101:41", "110000/0=1100000:3",
                                               "111101/1=" + QString(30, '9') + ":15"}));
        QCOMPARE(result.failed.size(), 1);
        QVERIFY(result.failed[0].startsWith("111101 (entidade 1): "));
        QSqlDatabase db = installation.database();
        QCOMPARE(scalar(db, "SELECT SEQ_TCE FROM CONPLA_KEBO WHERE BALCO = '211201' AND EMPRESA = 1").toString(), "41");
        QCOMPARE(scalar(db, "SELECT CODIGO_TCE FROM CONPLA WHERE BALCO = '110000'").toString(), "1100000");
        // The failed update leaves the stored 1111101 in place and does not spill into CONPLA's
        // row for 111101.
        QCOMPARE(scalar(db, "SELECT CODIGO_TCE FROM CONPLA_KEBO WHERE BALCO = '111101'").toString(), "1111101");
        QVERIFY(scalar(db, "SELECT CODIGO_TCE FROM CONPLA WHERE BALCO = '111101'").isNull());
    }
};

QTEST_GUILESS_MAIN(TestChartWorkingCopy)
#include "tst_chart_working_copy.moc"
