/*
 * Runs the command-line remittance generator on the demo installation twice, first against the
 * database file directly and then through a Firebird server, and checks that the two runs match
 * byte for byte. initTestCase builds the demo and keeps the local run's outcome in m_local. It
 * then starts the server and rewrites Kebo.ini to point at it, so every later session and run goes
 * through the server and is compared with the LOCAL folder. One test drives RemittanceRun
 * in-process while a second connection commits a change between files. The data-driven test points
 * a fresh installation at a closed port or a refused login and checks the failure output.
 */
#include "demo/demo_installation.h"
#include "demo/firebird_server.h"
#include "generation/file_step.h"
#include "generation/remittance_run.h"
#include "shell/database_session.h"
#include "shell/ini_file.h"
#include "shell/installation.h"
#include "sigfis_files/remittance_files.h"
#include "commit_after_first_file.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

// The remittance beside the accounting system, through a Firebird server that
// keeps the exercise database open for everyone.
class TestServerRemittance : public QObject
{
    Q_OBJECT

private:
    // What a finished generator process left: its exit code and both output streams, decoded as
    // UTF-8 so they compare with QString literals.
    struct Outcome
    {
        int exitCode;
        QString out;
        QString err;
    };

    // Builds the generator's command line for month 03 of entity 1 with the responsible officer's
    // details. installation is the folder holding Kebo.ini, and saida is the output folder, so two
    // runs differ only in where they write.
    static QStringList arguments(const QString &installation, const QString &saida)
    {
        return {QStringLiteral("--instalacao"), installation, QStringLiteral("--mes"), QStringLiteral("03"),
                QStringLiteral("--entidade"), QStringLiteral("1"), QStringLiteral("--responsavel"),
                QStringLiteral("Márcia Conceição Simões"), QStringLiteral("--cpf"), QStringLiteral("111.444.777-35"),
                QStringLiteral("--inicio-mandato"), QStringLiteral("01/01/2021"), QStringLiteral("--tipo-ato"),
                QStringLiteral("1 - Lei"), QStringLiteral("--saida"), saida};
    }

    static Outcome finished(QProcess &process)
    {
        // Allows the whole remittance up to 300000 ms (five minutes) before the exit code and
        // output are read.
        process.waitForFinished(300000);
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    static Outcome gerar(const QStringList &arguments)
    {
        QProcess process;
        // SIGFIS_GERAR is a build-supplied path to the generator program; this blocks until
        // finished() returns.
        process.start(QStringLiteral(SIGFIS_GERAR), arguments);
        return finished(process);
    }

    // The demo's Kebo.ini pointed at a server: the database as the server
    // sees it, the data folders as this machine sees them.
    static void pointAtServer(const QString &keboIni, const QString &servidor, const QString &folder)
    {
        IniFile kebo(keboIni);
        // The year 2024 matches the ARQ2024/KEBO2024.FDB path that sameRemittanceThroughTheServer
        // expects of the session.
        kebo.writeString(QStringLiteral("KEBO"), QStringLiteral("Ano"), QStringLiteral("2024"));
        kebo.writeString(QStringLiteral("KEBO"), QStringLiteral("Servidor"), servidor);
        kebo.writeString(QStringLiteral("KEBO"), QStringLiteral("SO_Servidor"), QStringLiteral("LINUX"));
        kebo.writeString(QStringLiteral("KEBO"), QStringLiteral("Caminho_Base_Dados"), folder);
        kebo.writeString(QStringLiteral("KEBO"), QStringLiteral("Diretorio_Servidor"), folder);
    }

    // Maps each regular file in folder to its bytes; a file that fails to open is left out. QMap
    // keeps the names sorted, so the key lists of two folders compare directly.
    static QMap<QString, QByteArray> contents(const QString &folder)
    {
        QMap<QString, QByteArray> files;
        const QStringList names = QDir(folder).entryList(QDir::Files);
        for (const QString &name : names) {
            QFile file(folder + QLatin1Char('/') + name);
            if (file.open(QIODevice::ReadOnly))
                files.insert(name, file.readAll());
        }
        return files;
    }

    // Ends with a separator so file and folder names append straight on.
    QString root() const { return m_demo.path() + QLatin1Char('/'); }

    // Demo installation folder; it lives as long as the test object and holds LOCAL, SERVIDOR and
    // MOMENTO.
    QTemporaryDir m_demo;
    FirebirdServer m_server;
    // The local run's outcome, taken once in initTestCase, is the reference every server run must
    // equal.
    Outcome m_local;

private slots:
    void initTestCase()
    {
        QVERIFY(m_demo.isValid());
        buildDemoInstallation(m_demo.path(), DemoOptions{});
        // Local mode first, while no server holds the file.
        m_local = gerar(arguments(root(), root() + QStringLiteral("LOCAL")));
        // A local run still writes its files, so LOCAL serves as the reference even with exit code
        // 1.
        QCOMPARE(m_local.exitCode, 1); // the demo logs a few errors on purpose
        // The login is created before start(). Both report failure as a non-empty string, which
        // QVERIFY2 then prints.
        QVERIFY2(m_server.createLogin(QStringLiteral("ZRDKEBO8"), QStringLiteral("mxwq")).isEmpty(), "login");
        const QString started = m_server.start();
        QVERIFY2(started.isEmpty(), qPrintable(started));
        // From here on, root()'s Kebo.ini sends every session and generator run through the
        // server's host.
        pointAtServer(root() + QStringLiteral("Kebo.ini"), m_server.host(), root());
    }

    // Stops the server once all tests are done, after the last session has gone out of scope.
    void cleanupTestCase() { m_server.stop(); }

    // The desktop program's session stays connected while sigfis-gerar runs
    // the whole remittance through the same server, and the 44 files are
    // those of local mode, byte for byte.
    void sameRemittanceThroughTheServer()
    {
        // Read from the rewritten Kebo.ini, the path must be host:path, the form Firebird uses to
        // name a remote database.
        DatabaseSession session{Installation(root())};
        QCOMPARE(session.databasePath(), m_server.host() + QStringLiteral(":") + root() + QStringLiteral("ARQ2024/KEBO2024.FDB"));
        QCOMPARE(session.cliente().mexer, QStringLiteral("2024"));
        QSqlQuery protocol(session.database());
        // Reads this connection's protocol from the monitoring table; TCPv4 shows the session went
        // over the network rather than opening the file in-process.
        QVERIFY(protocol.exec(QStringLiteral("SELECT MON$REMOTE_PROTOCOL FROM MON$ATTACHMENTS "
                                             "WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION")));
        QVERIFY(protocol.next());
        QCOMPARE(protocol.value(0).toString().trimmed(), QStringLiteral("TCPv4"));

        QProcess process;
        // Writes to SERVIDOR so the result can be set beside LOCAL.
        process.start(QStringLiteral(SIGFIS_GERAR), arguments(root(), root() + QStringLiteral("SERVIDOR")));
        bool seenTogether = false;
        // Polls every 10 ms while the generator runs, so at least one pass falls inside its
        // attachment.
        while (!process.waitForFinished(10)) {
            // The monitoring tables are read once per transaction.
            QSqlDatabase db = session.database();
            QVERIFY(db.transaction());
            QSqlQuery others(db);
            QVERIFY(others.exec(QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$REMOTE_PROCESS "
                                               "CONTAINING 'sigfis-gerar'")));
            // Becomes true once exactly one attachment from a process named sigfis-gerar is
            // counted while this session is open, and it never goes back to false.
            seenTogether = seenTogether || (others.next() && others.value(0).toInt() == 1);
            others.finish();
            QVERIFY(db.commit());
        }
        const Outcome server = finished(process);
        // Exit code and standard output must equal the local run's; standard error is not
        // compared.
        QCOMPARE(server.exitCode, m_local.exitCode);
        QCOMPARE(server.out, m_local.out);
        QVERIFY(seenTogether);
        QVERIFY(session.isConnected());

        const QMap<QString, QByteArray> local = contents(root() + QStringLiteral("LOCAL"));
        const QMap<QString, QByteArray> remote = contents(root() + QStringLiteral("SERVIDOR"));
        // The local run wrote 44 files; the server run must write the same names, each with the
        // same bytes.
        QCOMPARE(local.size(), 44);
        QCOMPARE(remote.keys(), local.keys());
        for (auto file = local.cbegin(); file != local.cend(); ++file)
            QVERIFY2(remote.value(file.key()) == file.value(), qPrintable(file.key()));
    }

    // At a month close other users go on working: a creditor's document
    // committed by another connection between two files of the run reaches
    // none of them. The remittance is the local one, byte for byte.
    void oneMomentOfTheBooksWhileOthersCommit()
    {
        // session is the connection whose view of the books the run reads; otherUser is a separate
        // connection that commits while the run goes on.
        DatabaseSession session{Installation(root())};
        DatabaseSession otherUser{Installation(root()), QStringLiteral("outro-usuario")};
        const int exercicio = session.cliente().exercicio();
        QSqlQuery busiest(otherUser.database());
        // Picks the creditor with the most March 2024 expenses, so a changed document would show
        // in as many lines as possible. Its current INSMF is kept so it can be put back.
        QVERIFY(busiest.exec(QStringLiteral("SELECT FIRST 1 D.CODIF, F.INSMF FROM DESPES D JOIN DESFOR F "
                                            "ON F.CODIF = D.CODIF WHERE D.DATAE BETWEEN '2024-03-01' AND "
                                            "'2024-03-31' GROUP BY D.CODIF, F.INSMF ORDER BY COUNT(*) DESC")));
        QVERIFY(busiest.next());
        const QVariant codif = busiest.value(0);
        const QString document = busiest.value(1).toString();
        busiest.finish();
        // Updates that creditor's INSMF through otherUser with bound values. There is no explicit
        // transaction, so each call stands on its own.
        const auto setDocument = [&](const QString &insmf) {
            QSqlQuery update(otherUser.database());
            QVERIFY(update.prepare(QStringLiteral("UPDATE DESFOR SET INSMF = ? WHERE CODIF = ?")));
            update.addBindValue(insmf);
            update.addBindValue(codif);
            QVERIFY2(update.exec(), qPrintable(update.lastError().text()));
        };

        // The inputs repeat the command-line arguments, so the output must equal LOCAL.
        RunInputs inputs;
        inputs.mes = 3;
        inputs.entidade = 1;
        inputs.nome = QStringLiteral("Márcia Conceição Simões");
        inputs.cpf = QStringLiteral("111.444.777-35");
        inputs.dataInicioMandato = QStringLiteral("01/01/2021");
        inputs.tipoAto = QStringLiteral("1 - Lei");
        inputs.caminho = root() + QStringLiteral("MOMENTO");
        inputs.unidade = session.entidade(1)->codaudesp;
        // The run reads every file through session.database(), a connection other than otherUser.
        RemittanceRun run(Installation(root()), session.database(), exercicio, remittanceSteps(exercicio));
        // checkInputs must report nothing before the run starts.
        QVERIFY(!run.checkInputs(inputs));
        // The callback changes the creditor's document during the run; the files must still show
        // the document the run saw when it began.
        CommitAfterFirstFile observer([&] { setDocument(QStringLiteral("11.222.333/0001-81")); });
        run.run(inputs, observer);
        // Puts the original document back, so the database is left as the demo built it.
        setDocument(document);

        const QMap<QString, QByteArray> local = contents(root() + QStringLiteral("LOCAL"));
        const QMap<QString, QByteArray> moment = contents(inputs.caminho);
        // Same names and bytes as LOCAL: the change committed mid-run reached no file.
        QCOMPARE(moment.keys(), local.keys());
        for (auto file = local.cbegin(); file != local.cend(); ++file)
            QVERIFY2(moment.value(file.key()) == file.value(), qPrintable(file.key()));
    }

    // A server that is down or refuses the login ends the run with the
    // message and exit 3; the detail names the server, never the password.
    void serverUnreachable_data()
    {
        // down true uses a port with no server; false uses the running server with a password it
        // does not accept. reason is the text expected somewhere in standard error.
        QTest::addColumn<bool>("down");
        QTest::addColumn<QString>("reason");
        QTest::newRow("servidor fora do ar") << true << QStringLiteral("Unable to complete network request");
        QTest::newRow("senha recusada") << false << QStringLiteral("user name and password are not defined");
    }
    void serverUnreachable()
    {
        QFETCH(bool, down);
        QFETCH(QString, reason);
        // A password unlikely to appear by chance, so its absence from standard error means
        // something.
        const QString password = QStringLiteral("senha-secreta-42");
        // A fresh installation folder holding only the Kebo.ini written below; it is removed at
        // the end of each row.
        QTemporaryDir other;
        // The down case takes a port from FirebirdServer::freePort on the loopback address, in the
        // host/port form.
        const QString servidor = down ? QStringLiteral("127.0.0.1/%1").arg(FirebirdServer::freePort()) : m_server.host();
        pointAtServer(other.filePath(QStringLiteral("Kebo.ini")), servidor, root());
        // Written under ZADUD with the session's own key constant, so the generator reads this
        // password.
        IniFile(other.filePath(QStringLiteral("Kebo.ini")))
            .writeString(QStringLiteral("ZADUD"), DatabaseSession::kPasswordKey, password);

        const Outcome outcome = gerar(arguments(other.path(), other.filePath(QStringLiteral("REMESSA"))));
        // Exit 3 stands for a database that cannot be reached.
        QCOMPARE(outcome.exitCode, 3);
        // Line one is the fixed message and line two names the server; the Firebird reason may
        // follow anywhere after.
        const QStringList err = outcome.err.split(QLatin1Char('\n'));
        QCOMPARE(err.constFirst(), QStringLiteral("Base de Dados do sistema não encontrada !!! O Sistema será finalizado."));
        QCOMPARE(err.at(1), QStringLiteral("Servidor: ") + servidor);
        QVERIFY2(outcome.err.contains(reason), qPrintable(outcome.err));
        QVERIFY(!outcome.err.contains(password));
        QVERIFY(outcome.out.isEmpty());
        // The run ends before creating its output folder.
        QVERIFY(!QDir(other.filePath(QStringLiteral("REMESSA"))).exists());
    }
};

// No widgets are used, so a core application is enough for the process and the SQL driver.
QTEST_GUILESS_MAIN(TestServerRemittance)
#include "tst_server_remittance.moc"
