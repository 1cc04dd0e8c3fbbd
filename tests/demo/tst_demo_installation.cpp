/*
 * Builds the demo installation for 2024 once in a temporary folder, opens one database session on
 * it, and checks what the program later relies on. The checks cover the Kebo.ini settings and
 * files, the court's XML tables and how the database's codes relate to them, the system queries,
 * creditor documents, accented text, the relations a copy from 2023 would bring, and rebuilding.
 * The tests that query the database share the session that initTestCase opens and cleanupTestCase
 * drops. rerunLeavesCompleteInstallation disconnects that session, so it must stay the last slot,
 * since Qt Test runs slots in the order they are declared.
 */
#include "system_queries.h"

#include "demo/demo_installation.h"
#include "format/documents.h"
#include "relationships/court_table.h"
#include "relationships/previous_exercise.h"
#include "shell/database_session.h"
#include "shell/ini_file.h"
#include "shell/installation.h"
#include "shell/kebo_registry.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Size and modification time of every file under the folder.
QMap<QString, QPair<qint64, QDateTime>> snapshot(const QString &folder)
{
    // Keyed by full path, so two snapshots compare equal only when the same files exist with the
    // same sizes and modification times.
    QMap<QString, QPair<qint64, QDateTime>> files;
    // QDir::Files with Subdirectories walks every level but records only files, so an added or
    // removed empty folder does not change the snapshot.
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        files.insert(info.filePath(), {info.size(), info.lastModified()});
    }
    return files;
}

} // namespace

class TestDemoInstallation : public QObject
{
    Q_OBJECT

private:
    // Removed with its contents when the test object is destroyed, which happens after
    // cleanupTestCase has closed the session.
    QTemporaryDir m_dir;
    // Held by pointer so the session can be closed before the folder goes, and disconnected early
    // by the last test.
    std::unique_ptr<DatabaseSession> m_session;

    // Carries a trailing slash because keboIniInLocalMode compares Caminho_Base_Dados against this
    // exact string.
    QString root() const { return m_dir.path() + QLatin1Char('/'); }

    // A failing statement ends the whole process through qFatal, printing the driver's error and
    // the SQL, instead of failing one check. Forward-only, since callers read each row once.
    QSqlQuery run(const QString &sql)
    {
        QSqlQuery query(m_session->database());
        query.setForwardOnly(true);
        if (!query.exec(sql))
            qFatal("%s\n%s", qPrintable(query.lastError().text()), qPrintable(sql));
        return query;
    }

    // First column of the first row as an int, or -1 when the query returns no row.
    int count(const QString &sql)
    {
        QSqlQuery query = run(sql);
        return query.next() ? query.value(0).toInt() : -1;
    }

private slots:
    void initTestCase()
    {
        // Without a usable temporary folder nothing can be built, so the test case stops here.
        QVERIFY(m_dir.isValid());
        DemoOptions options;
        options.ano = 2024;
        buildDemoInstallation(m_dir.path(), options);
        // The connection name demo keeps this session apart from other named connections in the
        // process.
        m_session = std::make_unique<DatabaseSession>(Installation(root()), QStringLiteral("demo"));
    }

    void cleanupTestCase()
    {
        // Closes the database before m_dir deletes its files.
        m_session.reset();
    }

    // The program finds the year's database through Kebo.ini alone.
    void keboIniInLocalMode()
    {
        const IniFile kebo(root() + QStringLiteral("Kebo.ini"));
        QCOMPARE(kebo.readString(QStringLiteral("KEBO"), QStringLiteral("Ano")), QStringLiteral("2024"));
        QCOMPARE(kebo.readString(QStringLiteral("KEBO"), QStringLiteral("Caminho_Base_Dados")), root());
        // An empty Servidor next to a local Caminho_Base_Dados is what the test takes as local
        // mode.
        QVERIFY(kebo.readString(QStringLiteral("KEBO"), QStringLiteral("Servidor")).isEmpty());
        QCOMPARE(m_session->cliente().mexer, QStringLiteral("2024"));
        QVERIFY(QFile::exists(root() + QStringLiteral("ARQ2024/TCERJMODELO17.txt")));
        QVERIFY(QFile::exists(root() + QStringLiteral("TABDEF/rj/Modelo.26.doc")));
    }

    // No accounting system runs beside the demo: the installation names the
    // prefeitura as the current entity, where the program looks for it.
    void currentEntityOfTheInstallation()
    {
        // Cleared so the result does not depend on a SIGFIS_REGISTRO set in the environment that
        // runs the tests.
        qunsetenv("SIGFIS_REGISTRO");
        const KeboRegistryValues registry = readKeboRegistry(root());
        QCOMPARE(registry.mult, QStringLiteral("SIM"));
        QCOMPARE(registry.empresa, QStringLiteral("1"));
        QVERIFY(m_session->entidade(1));
    }

    void courtTablesLoad_data()
    {
        // Each row names a court table file, a key field and key to look up, and the value
        // expected in another field of that row.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("keyField");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        QTest::newRow("fontes") << "FONTE_RECURSO_RJ.XML" << "CODIGO" << "100" << "DESCRICAO" << "RECURSOS ORDINÁRIOS";
        QTest::newRow("despesa") << "ESP_DESPESA_RJ.XML" << "CODIGO" << "33903900" << "TIPO" << "1";
        QTest::newRow("grupo de despesa") << "ESP_DESPESA_RJ.XML" << "CODIGO" << "33900000" << "TIPO" << "0";
        QTest::newRow("receita") << "ESP_RECEITA_RJ.XML" << "CODIGO" << "11120200" << "ANO" << "2008";
        QTest::newRow("plano de contas") << "PLANO_CONTAS_RJ.XML" << "CONTA" << "1.1.1.1.1.02.00" << "SEQ" << "12";
    }

    void courtTablesLoad()
    {
        QFETCH(QString, file);
        QFETCH(QString, keyField);
        QFETCH(QString, key);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        // find returns a negative row for an absent key, which fails the next check before value
        // is read.
        const CourtTable table = CourtTable::load(Installation(root()).DIRETORIO(FolderKind::Tabelas) + file);
        const int row = table.find(keyField, key);
        QVERIFY(row >= 0);
        QCOMPARE(table.value(row, field), expected);
    }

    void relatedCodesMostlyInCourtTables_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("keyField");
        QTest::addColumn<QString>("sql");
        QTest::newRow("fontes") << "FONTE_RECURSO_RJ.XML" << "CODIGO" << "SELECT FONCODIGOTCE FROM FONCODIGO";
        QTest::newRow("receitas") << "ESP_RECEITA_RJ.XML" << "CODIGO" << "SELECT BALCO_TCE FROM RECDIS WHERE EXTRA = 'N'";
        QTest::newRow("contas") << "PLANO_CONTAS_RJ.XML" << "CONTA" << "SELECT CODIGO_TCE FROM CONPLA_KEBO WHERE EMPRESA = 1";
    }

    // Most codes are related to a code of the court's table; a few are not
    // related or point at a missing code, so the run has errors to log.
    void relatedCodesMostlyInCourtTables()
    {
        QFETCH(QString, file);
        QFETCH(QString, keyField);
        QFETCH(QString, sql);
        const CourtTable table = CourtTable::load(root() + QStringLiteral("TABDEF/") + file);
        int found = 0, missing = 0, unrelated = 0;
        QSqlQuery query = run(sql);
        while (query.next()) {
            const QString code = query.value(0).toString();
            // An empty code counts as unrelated; a non-empty code absent from the table counts as
            // missing.
            if (code.isEmpty())
                ++unrelated;
            else if (table.find(keyField, code) >= 0)
                ++found;
            else
                ++missing;
        }
        // Found codes must outnumber twice the rest: 10 found against 4 missing or unrelated
        // passes (10 > 8), 8 against 4 fails. The message prints the three counts.
        QVERIFY2(found > 2 * (missing + unrelated), qPrintable(QStringLiteral("%1 %2 %3").arg(found).arg(missing).arg(unrelated)));
        // At least one bad code must exist, so generation has errors to log.
        QVERIFY(missing + unrelated > 0);
    }

    void systemQueriesFindRows_data()
    {
        QTest::addColumn<QString>("sql");
        // SYSTEM_QUERIES is a path given at build time. Only statements starting with SELECT, in
        // any case, become rows, each named by its label.
        for (const SystemQuery &query : readSystemQueries(QStringLiteral(SYSTEM_QUERIES)))
            if (query.sql.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive))
                QTest::newRow(qPrintable(query.label)) << query.sql;
    }

    // Every report and file of entity 1 in March has something to show.
    void systemQueriesFindRows()
    {
        QFETCH(QString, sql);
        QSqlQuery query(m_session->database());
        query.setForwardOnly(true);
        // Unlike run(), a failing query here fails only this row.
        QVERIFY2(query.exec(sql), qPrintable(query.lastError().text()));
        QVERIFY(query.next());
    }

    // Creditors carry mostly valid documents, a few wrong or missing ones.
    void creditorDocuments()
    {
        int valid = 0, invalid = 0, missing = 0;
        QSqlQuery query = run(QStringLiteral("SELECT INSMF FROM DESFOR"));
        while (query.next()) {
            const QString document = query.value(0).toString();
            if (document.isEmpty())
                ++missing;
            else if (VALIDA_CPF_CNPJ(document))
                ++valid;
            else
                ++invalid;
        }
        // Valid documents must exceed ten times the rest: 50 valid with 4 invalid or missing
        // passes (50 > 40), 40 with 4 fails.
        QVERIFY(valid > 10 * (invalid + missing));
        QVERIFY(invalid > 0);
        QVERIFY(missing > 0);
    }

    void accentsSurvive_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("expected");
        // Each expected text holds non-ASCII letters, so a wrong conversion while reading shows up
        // as a mismatch.
        QTest::newRow("entidade") << "SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 1"
                                  << "PREFEITURA MUNICIPAL DE SANTO ANTÔNIO DE PÁDUA";
        QTest::newRow("cliente") << "SELECT CLNT1 FROM CADCLI" << "MUNICÍPIO DE SANTO ANTÔNIO DE PÁDUA";
        QTest::newRow("vínculo") << "SELECT VINCODIGONOME FROM VINCODIGO WHERE VINGRUPO = '001' AND VINCODIGO = '002'"
                                 << "Educação - FUNDEB 70% Profissionais do Magistério";
    }

    void accentsSurvive()
    {
        QFETCH(QString, sql);
        QFETCH(QString, expected);
        QSqlQuery query = run(sql);
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), expected);
    }

    // The exercise before has relations the demo year lacks, and every kind
    // of row a copy cannot take as it is.
    void previousExerciseHasRelationsToCopy()
    {
        // Compares the 2023 exercise with the demo year through the same installation and open
        // database.
        const PreviousExercise previous(Installation(root()), m_session->database(), QStringLiteral("2023"));
        const QList<RelationDifference> rows = previous.copy().compare();
        QStringList counts;
        for (const CopiedRelation relation : kCopiedRelations) {
            const RelationCopyCounts c = RelationCopy::count(rows, relation);
            // One string per relation: its name, then the copiar, conflito, ambiguo and ausenteTce
            // counts separated by slashes.
            counts << QStringLiteral("%1 %2/%3/%4/%5")
                          .arg(relationName(relation))
                          .arg(c.copiar)
                          .arg(c.conflito)
                          .arg(c.ambiguo)
                          .arg(c.ausenteTce);
        }
        // Order follows kCopiedRelations. For example, FONTE 1/1/0/1 means one row counted as
        // copiar, one as conflito, none as ambiguo and one as ausenteTce.
        QCOMPARE(counts, (QStringList{"ENTIDADE 1/0/0/0", "FONTE 1/1/0/1", "RECEITA 1/0/1/0", "PLANO 5/1/0/0"}));
    }

    // Runs last: it closes the session. A complete installation is left as
    // it is; one missing a file is built again.
    void rerunLeavesCompleteInstallation()
    {
        // Releases the database before it is built again below.
        m_session->disconnect();
        const auto before = snapshot(m_dir.path());
        DemoOptions options;
        options.ano = 2024;
        buildDemoInstallation(m_dir.path(), options);
        // An equal snapshot means the second build wrote, resized or touched no file.
        QCOMPARE(snapshot(m_dir.path()), before);

        const QString database = root() + QStringLiteral("ARQ2024/KEBO2024.FDB");
        const QDateTime built = QFileInfo(database).lastModified();
        // Removing one table file makes the installation incomplete, so the next build must run
        // again.
        QVERIFY(QFile::remove(root() + QStringLiteral("TABDEF/ESP_RECEITA_RJ.XML")));
        QVERIFY(!isDemoInstallationComplete(m_dir.path(), 2024));
        // Gives the rebuilt database's modification time room to differ from built.
        QTest::qWait(20);
        buildDemoInstallation(m_dir.path(), options);
        QVERIFY(isDemoInstallationComplete(m_dir.path(), 2024));
        QVERIFY(QFileInfo(database).lastModified() > built);
        // The rebuild leaves no file named after the database with a .NOVO suffix.
        QVERIFY(!QFile::exists(database + QStringLiteral(".NOVO")));
    }
};

// Runs the tests under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestDemoInstallation)
#include "tst_demo_installation.moc"
