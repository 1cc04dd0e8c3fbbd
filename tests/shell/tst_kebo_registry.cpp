#include "shell/kebo_registry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestKeboRegistry : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void cleanup()
    {
        qunsetenv("SIGFIS_REGISTRO");
    }

    void readsBothValues()
    {
        const QString path = m_dir.filePath(QStringLiteral("registro.ini"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Outro]\r\nMULT=NAO\r\n[KEBO8]\r\nMult=SIM\r\nEMPRESA=3\r\n");
        file.close();
        qputenv("SIGFIS_REGISTRO", path.toLocal8Bit());
        const KeboRegistryValues values = readKeboRegistry();
        QCOMPARE(values.mult, QStringLiteral("SIM"));
        QCOMPARE(values.empresa, QStringLiteral("3"));
    }

    void absentValuesAreEmpty()
    {
        const QString path = m_dir.filePath(QStringLiteral("nao_existe.ini"));
        qputenv("SIGFIS_REGISTRO", path.toLocal8Bit());
        const KeboRegistryValues values = readKeboRegistry();
        QVERIFY(values.mult.isEmpty());
        QVERIFY(values.empresa.isEmpty());
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_GUILESS_MAIN(TestKeboRegistry)
#include "tst_kebo_registry.moc"
