/*
 * Builds the Debian package once with cpack into a temporary folder, unpacks its files with
 * dpkg-deb, then checks the unpacked tree and the package's Depends field. initTestCase must run
 * first, because it sets m_deb and m_tree, which every later test reads. run() aborts the whole
 * test process on any failed command instead of failing a single test.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The .deb that `cmake --build build --target package` writes: what it
// installs and what it needs from Debian.
class TestDebianPackage : public QObject
{
    Q_OBJECT

private:
    // Starts the program, waits up to 300000 ms (five minutes), calls qFatal if it crashed or
    // exited with a nonzero code, and otherwise returns its standard output decoded as UTF-8.
    static QString run(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished(300000);
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            qFatal("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // Holds both the built .deb and its unpacked tree. Both are removed with the test object.
    QTemporaryDir m_dir;
    QString m_deb;
    QString m_tree;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        run(QStringLiteral(CPACK_COMMAND),
            {QStringLiteral("--config"), QStringLiteral(CPACK_CONFIG), QStringLiteral("-B"), m_dir.path()});
        // The version and architecture in the file name vary, so a wildcard is used. Exactly one
        // match is required, so a stray second package fails here.
        const QStringList debs = QDir(m_dir.path()).entryList({QStringLiteral("sigfis-tce_*.deb")});
        QCOMPARE(debs.size(), 1);
        m_deb = m_dir.filePath(debs.constFirst());
        m_tree = m_dir.filePath(QStringLiteral("arvore"));
        // dpkg-deb -x unpacks only the file tree, without running maintainer scripts, so paths
        // below are checked under m_tree.
        run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), m_deb, m_tree});
    }

    void installsThePrograms_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("janelas") << QStringLiteral("sigfis-tce");
        QTest::newRow("linha de comando") << QStringLiteral("sigfis-gerar");
        QTest::newRow("demonstração") << QStringLiteral("sigfis-demo");
    }
    // Each program sits in its folder, where it looks for Kebo.ini, and is
    // on the PATH through a link.
    void installsThePrograms()
    {
        QFETCH(QString, program);
        const QFileInfo binary(m_tree + QStringLiteral("/opt/sigfis-tce/") + program);
        QVERIFY(binary.isExecutable());
        QVERIFY(binary.size() > 0);
        const QFileInfo link(m_tree + QStringLiteral("/usr/bin/") + program);
        QVERIFY(link.isSymLink());
        // symLinkTarget resolves a relative target against the link's own folder, which would give
        // a path inside m_tree. Matching the absolute /opt path therefore requires the link to
        // hold an absolute target.
        QCOMPARE(link.symLinkTarget(), QStringLiteral("/opt/sigfis-tce/") + program);
    }

    void desktopEntryWithIcon()
    {
        QFile entry(m_tree + QStringLiteral("/usr/share/applications/sigfis-tce.desktop"));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        // Lines are compared whole, so trailing spaces or a carriage return on a line would make
        // these checks fail.
        const QStringList lines = QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'));
        QCOMPARE(lines.constFirst(), QStringLiteral("[Desktop Entry]"));
        QVERIFY(lines.contains(QStringLiteral("Type=Application")));
        QVERIFY(lines.contains(QStringLiteral("Exec=sigfis-tce")));
        QVERIFY(lines.contains(QStringLiteral("Icon=sigfis-tce")));
        QFile icon(m_tree + QStringLiteral("/usr/share/icons/hicolor/scalable/apps/sigfis-tce.svg"));
        QVERIFY(icon.open(QIODevice::ReadOnly));
        QVERIFY(icon.readAll().contains("<svg"));
    }

    void dependsOnWhatItLoads_data()
    {
        QTest::addColumn<QString>("package");
        QTest::newRow("Qt") << QStringLiteral("libqt6widgets6");
        QTest::newRow("Qt Sql") << QStringLiteral("libqt6sql6");
        QTest::newRow("cliente Firebird") << QStringLiteral("libfbclient2");
        QTest::newRow("Firebird embarcado") << QStringLiteral("firebird3.0-server-core");
        QTest::newRow("isql e gfix") << QStringLiteral("firebird3.0-utils");
        QTest::newRow("planilhas") << QStringLiteral("libxlsxwriter4");
        QTest::newRow("remessas guardadas") << QStringLiteral("libzip4");
    }
    void dependsOnWhatItLoads()
    {
        QFETCH(QString, package);
        // Worked example: "libqt6widgets6 (>= 6.2), libzip4" splits on commas, is trimmed, and
        // keeps only the text before the first space, giving "libqt6widgets6" and "libzip4".
        // Version constraints are ignored, and in "a | b" only "a" is kept.
        const QString depends = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), m_deb, QStringLiteral("Depends")});
        QStringList names;
        for (const QString &dependency : depends.split(QLatin1Char(',')))
            names.append(dependency.trimmed().section(QLatin1Char(' '), 0, 0));
        // On failure the whole Depends field is printed.
        QVERIFY2(names.contains(package), qPrintable(depends));
    }
};

// No widgets are created, so a plain core application is enough.
QTEST_GUILESS_MAIN(TestDebianPackage)
#include "tst_debian_package.moc"
