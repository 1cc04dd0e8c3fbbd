#include "shell/kebo_registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestKeboRegistry : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    void writeFile(const QString &path, const QByteArray &content)
    {
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

private slots:
    void cleanup()
    {
        qunsetenv("SIGFIS_REGISTRO");
        qunsetenv("XDG_CONFIG_HOME");
    }

    void readsBothValues()
    {
        const QString path = m_dir.filePath(QStringLiteral("registro.ini"));
        writeFile(path, "[Outro]\r\nMULT=NAO\r\n[KEBO8]\r\nMult=SIM\r\nEMPRESA=3\r\n");
        qputenv("SIGFIS_REGISTRO", path.toLocal8Bit());
        const KeboRegistryValues values = readKeboRegistry(m_dir.path());
        QCOMPARE(values.mult, QStringLiteral("SIM"));
        QCOMPARE(values.empresa, QStringLiteral("3"));
    }

    void absentValuesAreEmpty()
    {
        const QString path = m_dir.filePath(QStringLiteral("nao_existe.ini"));
        qputenv("SIGFIS_REGISTRO", path.toLocal8Bit());
        const KeboRegistryValues values = readKeboRegistry(m_dir.path());
        QVERIFY(values.mult.isEmpty());
        QVERIFY(values.empresa.isEmpty());
        QVERIFY(!QFile::exists(path));
    }

    // The variable names the file; else the installation's own file; else
    // the user's, which the accounting system keeps.
    void fileRead_data()
    {
        QTest::addColumn<bool>("named");
        QTest::addColumn<bool>("installation");
        QTest::addColumn<QString>("empresa");
        QTest::newRow("named first") << true << true << "1";
        QTest::newRow("installation's own") << false << true << "2";
        QTest::newRow("user's") << false << false << "3";
    }
    void fileRead()
    {
        QFETCH(bool, named);
        QFETCH(bool, installation);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("instalacao"));
        QVERIFY(QDir().mkpath(folder));
        writeFile(dir.filePath(QStringLiteral("indicado.ini")), "[KEBO8]\r\nEMPRESA=1\r\n");
        writeFile(dir.filePath(QStringLiteral("config/KEBO8/registro.ini")), "[KEBO8]\r\nEMPRESA=3\r\n");
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
        if (named)
            qputenv("SIGFIS_REGISTRO", dir.filePath(QStringLiteral("indicado.ini")).toLocal8Bit());
        if (installation)
            writeKeboRegistry(installationRegistryPath(folder), {QStringLiteral("SIM"), QStringLiteral("2")});
        QTEST(readKeboRegistry(folder).empresa, "empresa");
    }

    void writtenValuesReadBack()
    {
        QTemporaryDir dir;
        writeKeboRegistry(installationRegistryPath(dir.path()), {QStringLiteral("SIM"), QStringLiteral("4")});
        const KeboRegistryValues values = readKeboRegistry(dir.path());
        QCOMPARE(values.mult, QStringLiteral("SIM"));
        QCOMPARE(values.empresa, QStringLiteral("4"));
    }
};

QTEST_GUILESS_MAIN(TestKeboRegistry)
#include "tst_kebo_registry.moc"
