/*
 * Before each test, starts Xvfb on an unused display and waits for its socket. Each test then
 * starts the SIGFIS_TCE program on that display against a seeded installation.
 * endsWhenItsDisplayGoesAway kills the X server, and endsOnSigterm sends SIGTERM; each expects the
 * program to end normally within 5 s. cleanup stops anything left running, so the next test starts
 * with a fresh server.
 */
#include "test_installation.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <unistd.h>

// The desktop program on a real X server (Xvfb): it ends within a few
// seconds, its database closed, when its display goes away or on SIGTERM.
class TestCleanExit : public QObject
{
    Q_OBJECT

private:
    TestInstallation m_db;
    QProcess m_xvfb;
    QProcess m_program;
    // The display name, such as ":93". It is used both for DISPLAY and for the socket path.
    QString m_display;

    // A display number no other X server uses.
    static QString freeDisplay()
    {
        // The start of 90 plus the pid modulo 50 makes concurrent runs likely to try different
        // numbers. A number is free only when neither its socket nor its lock file exists. Past
        // 399 the result is empty, and init rejects it.
        for (int number = 90 + int(::getpid() % 50); number < 400; ++number) {
            if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))
                && !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
                return QStringLiteral(":%1").arg(number);
        }
        return {};
    }

    void startProgram()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), m_display);
        // Forces the X11 platform, so the program really depends on the Xvfb display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        m_program.setProcessEnvironment(environment);
        // The program's error output goes to the test's own output.
        m_program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_program.start(QStringLiteral(SIGFIS_TCE), {QStringLiteral("--instalacao"), m_db.folder()});
        QVERIFY(m_program.waitForStarted());
        // Time to open the database and show the main window; it must still run.
        QVERIFY2(!m_program.waitForFinished(6000), "the program ended on its own");
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            QSKIP("Xvfb is not installed (scripts/comum.sh installs it)");
        m_db.exec(QStringLiteral("INSERT INTO CADCLI (CGC, CLNT1, MEXER) VALUES ('1', 'Município', '2024')"));
        m_db.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (1, 'Prefeitura', 4321)"));
        m_db.closeDatabase();
    }

    void init()
    {
        m_display = freeDisplay();
        QVERIFY(!m_display.isEmpty());
        m_xvfb.start(QStringLiteral("Xvfb"), {m_display, QStringLiteral("-screen"), QStringLiteral("0"),
                                              QStringLiteral("1366x768x24"), QStringLiteral("-nolisten"),
                                              QStringLiteral("tcp")});
        QVERIFY(m_xvfb.waitForStarted());
        const QString socket = QStringLiteral("/tmp/.X11-unix/X") + m_display.mid(1);
        // Waits up to 10 s for the socket, which means the server accepts clients, before the test
        // starts the program.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socket), 10000);
    }

    void cleanup()
    {
        if (m_program.state() != QProcess::NotRunning) {
            // The program is killed, not asked to stop, since the test has already passed or
            // failed.
            m_program.kill();
            m_program.waitForFinished();
        }
        if (m_xvfb.state() != QProcess::NotRunning) {
            m_xvfb.terminate();
            if (!m_xvfb.waitForFinished(5000)) {
                m_xvfb.kill();
                m_xvfb.waitForFinished();
            }
        }
    }

    void endsWhenItsDisplayGoesAway()
    {
        startProgram();
        // Killing Xvfb removes the display abruptly, with no orderly shutdown.
        m_xvfb.kill();
        QVERIFY(m_xvfb.waitForFinished());
        QVERIFY2(m_program.waitForFinished(5000), "still running without its display");
        QCOMPARE(m_program.exitStatus(), QProcess::NormalExit);
    }

    void endsOnSigterm()
    {
        startProgram();
        m_program.terminate();
        QVERIFY2(m_program.waitForFinished(5000), "still running after SIGTERM");
        QCOMPARE(m_program.exitStatus(), QProcess::NormalExit);
        // SIGTERM must also give exit code 0; losing the display is checked only for a normal
        // exit.
        QCOMPARE(m_program.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestCleanExit)
#include "tst_clean_exit.moc"
