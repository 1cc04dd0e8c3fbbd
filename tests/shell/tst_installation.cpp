#include "shell/installation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestInstallation : public QObject
{
    Q_OBJECT

private:
    static void writeKeboIni(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

private slots:
    void defaultsToTheExecutableFolder()
    {
        const Installation installation;
        QCOMPARE(installation.folder(), QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) + QDir::separator());
        QCOMPARE(installation.keboIniPath(), installation.folder() + QStringLiteral("Kebo.ini"));
    }

    // An edit of Kebo.ini made between two calls is seen by the second.
    void settingsAreReadAtEveryCall()
    {
        QTemporaryDir dir;
        const Installation installation(dir.path());
        QVERIFY(installation.folder().endsWith(QDir::separator()));
        const QString caminho = QDir::toNativeSeparators(dir.path()) + QDir::separator();
        writeKeboIni(installation.keboIniPath(),
                     QStringLiteral("[KEBO]\r\nAno=2024\r\nCaminho_Base_Dados=%1\r\n").arg(caminho).toUtf8());
        QCOMPARE(installation.DIRETORIO(FolderKind::Dados), caminho + QStringLiteral("ARQ2024") + QDir::separator());

        writeKeboIni(installation.keboIniPath(),
                     QStringLiteral("[KEBO]\r\nAno=2025\r\nCaminho_Base_Dados=%1\r\n").arg(caminho).toUtf8());
        QCOMPARE(installation.settings().Ano, QStringLiteral("2025"));
        QCOMPARE(installation.DIRETORIO(FolderKind::Dados), caminho + QStringLiteral("ARQ2025") + QDir::separator());
        QCOMPARE(installation.DIRETORIO(FolderKind::Tabelas), caminho + QStringLiteral("TABDEF") + QDir::separator());
    }

    void readsEveryKey()
    {
        QTemporaryDir dir;
        const Installation installation(dir.path());
        writeKeboIni(installation.keboIniPath(),
                     "[ZADUD]\r\nAno=1999\r\n[kebo]\r\nANO=2024\r\nServidor=srv01\r\nServidorTABDEF=tabsrv\r\n"
                     "SO_Servidor=LINUX\r\nCaminho_Base_Dados=/opt/kebo_8/\r\nDiretorio_Servidor=K:\\kebo_8\\\r\n"
                     "Caminho_Base_Dados_TABDEF=/opt/tab/\r\nDLL=fbclient.dll\r\n");
        const KeboSettings s = installation.settings();
        QCOMPARE(s.Ano, QStringLiteral("2024"));
        QCOMPARE(s.Servidor, QStringLiteral("srv01"));
        QCOMPARE(s.ServidorTABDEF, QStringLiteral("tabsrv"));
        QCOMPARE(s.SO_Servidor, QStringLiteral("LINUX"));
        QCOMPARE(s.Caminho_Base_Dados, QStringLiteral("/opt/kebo_8/"));
        QCOMPARE(s.Diretorio_Servidor, QStringLiteral("K:\\kebo_8\\"));
        QCOMPARE(s.Caminho_Base_Dados_TABDEF, QStringLiteral("/opt/tab/"));
        QCOMPARE(s.DLL, QStringLiteral("fbclient.dll"));
    }

    // No Kebo.ini is no error: local mode with empty values.
    void missingKeboIni()
    {
        QTemporaryDir dir;
        const Installation installation(dir.path());
        const KeboSettings s = installation.settings();
        QCOMPARE(s.SO_Servidor, QStringLiteral("WINDOWS"));
        QVERIFY(s.Ano.isEmpty() && s.Servidor.isEmpty() && s.Caminho_Base_Dados.isEmpty());
        QCOMPARE(installation.DIRETORIO(FolderKind::Dados), QStringLiteral("ARQ") + QDir::separator());
    }
};

QTEST_GUILESS_MAIN(TestInstallation)
#include "tst_installation.moc"
