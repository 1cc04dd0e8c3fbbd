/*
 * Tests that EXECUTA_PROGRAMA and startDetachedProgram start a program as a detached child and
 * return without waiting for it. They check that a quoted program path with blanks and a quoted
 * argument reach the program intact, and that the child inherits no descriptor beyond 0 to 2 while
 * the parent holds a database session open. They also check that missing, empty or blank command
 * lines return false. Child processes are inspected through /proc, so the descriptor check relies
 * on a Linux-style /proc filesystem.
 */
#include "shell/database_session.h"
#include "shell/executa_programa.h"
#include "shell/installation.h"
#include "test_installation.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// What a process holds open beyond its standard input, output and error.
QStringList openFilesBeyondStandard(qint64 pid)
{
    // Entry names under /proc/<pid>/fd are descriptor numbers, and each is a symbolic link to the
    // file it refers to.
    QStringList files;
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString &fd : fds.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        // Descriptors 0, 1 and 2 are skipped, so an empty list means the child inherited nothing
        // else from this process.
        if (fd.toInt() > 2)
            files.append(fd + QStringLiteral(" -> ") + QFile::symLinkTarget(fds.filePath(fd)));
    }
    return files;
}

} // namespace

class TestExecutaPrograma : public QObject
{
    Q_OBJECT

private slots:
    void startsWithoutWaiting()
    {
        QTemporaryDir dir;
        const QString marker = dir.filePath(QStringLiteral("fim"));
        QElapsedTimer timer;
        timer.start();
        // The child sleeps 3 seconds before creating the marker, so the call must return well
        // inside that time.
        QVERIFY(EXECUTA_PROGRAMA(QStringLiteral("/bin/sh -c \"sleep 3; touch '%1'\"").arg(marker)));
        // 2500 ms leaves a 500 ms margin below the child's 3000 ms sleep; a call that waited for
        // the child would fail here.
        QVERIFY(timer.elapsed() < 2500);
        // The marker is still absent, which shows the child was still running when the call
        // returned.
        QVERIFY(!QFile::exists(marker));
        // The child then finishes on its own within 10 s, which shows it was really started and
        // not dropped.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 10000);
    }

    // A program path with blanks goes between double quotes.
    void quotedProgramPath()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Editor de Texto")));
        const QString program = dir.filePath(QStringLiteral("Editor de Texto/abrir.sh"));
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho \"$1\" > \"$2\"\n");
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        const QString output = dir.filePath(QStringLiteral("saida.txt"));
        // The script writes its first argument into the file named by its second. "ARQ 01.TXT" has
        // a blank, so it must arrive as one argument for the comparison below to hold.
        QVERIFY(EXECUTA_PROGRAMA(QStringLiteral("\"%1\" \"ARQ 01.TXT\" %2").arg(program, output)));
        // The test waits for a non-empty file rather than mere existence, because the shell
        // creates the file before echo writes into it.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(output) && QFileInfo(output).size() > 0, 10000);
        QFile result(output);
        QVERIFY(result.open(QIODevice::ReadOnly));
        QCOMPARE(result.readAll(), QByteArray("ARQ 01.TXT\n"));
    }

    // An editor left open beside the program holds none of its files: the
    // program disconnects and reconnects to its embedded database meanwhile.
    void childHoldsNothingOfOurs_data()
    {
        QTest::addColumn<bool>("commandLine");
        QTest::newRow("command line") << true;
        QTest::newRow("program and arguments") << false;
    }
    void childHoldsNothingOfOurs()
    {
        QFETCH(bool, commandLine);
        TestInstallation installation;
        // The session is opened before the child is spawned, so the database files are open in
        // this process at the moment of the spawn.
        DatabaseSession session{Installation(installation.folder()), QStringLiteral("filho")};
        QSqlQuery before(session.database());
        QVERIFY(before.exec(QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA")));
        QVERIFY(before.next());

        QTemporaryDir dir;
        const QString pidFile = dir.filePath(QStringLiteral("pid"));
        // $$ is the shell's pid. exec then replaces the shell with sleep under that same pid, so
        // the pid file names the process whose descriptors are inspected.
        const QString script = QStringLiteral("echo $$ > '%1'; exec sleep 60").arg(pidFile);
        // One row goes through command-line parsing and the other passes the program and its
        // arguments separately; both must give the same clean child.
        QVERIFY(commandLine ? EXECUTA_PROGRAMA(QStringLiteral("/bin/sh -c \"%1\"").arg(script))
                            : startDetachedProgram(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script}));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(pidFile).size() > 0, 10000);
        QFile pidText(pidFile);
        QVERIFY(pidText.open(QIODevice::ReadOnly));
        const qint64 pid = pidText.readAll().trimmed().toLongLong();
        QVERIFY(pid > 0);
        // The guard terminates the sleeping child even when a QVERIFY below returns early.
        const auto stopChild = qScopeGuard([pid] { ::kill(pid_t(pid), SIGTERM); });
        // The check waits until /proc shows the executable is sleep, so the descriptors listed are
        // those of sleep after exec, not of the shell.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid)).endsWith("sleep"),
                                 10000);

        QCOMPARE(openFilesBeyondStandard(pid), QStringList());
        // After a disconnect, the query below runs on a reconnected session while the child is
        // still alive, so the reconnection cannot depend on the child giving up any file.
        session.disconnect();
        QSqlQuery after(session.database());
        QVERIFY(after.exec(QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA")));
        QVERIFY(after.next());
        QVERIFY(QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid))); // still running
    }

    void missingProgramFails_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::newRow("no such program") << "/nao/existe/Unifica.exe";
        QTest::newRow("no such quoted program") << "\"/nao existe/notepad.exe\" ARQ.TXT";
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "   ";
    }
    void missingProgramFails()
    {
        QFETCH(QString, commandLine);
        QVERIFY(!EXECUTA_PROGRAMA(commandLine));
    }
};

QTEST_GUILESS_MAIN(TestExecutaPrograma)
#include "tst_executa_programa.moc"
