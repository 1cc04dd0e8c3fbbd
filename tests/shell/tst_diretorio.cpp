/*
 * Tests DIRETORIO, which turns KeboSettings, a kind code and a separator into a folder path. It
 * covers local mode (Servidor empty) and server mode against Windows and Linux servers. The kinds
 * table builds settings over a temporary root written with backslashes, swaps the <I> and <R>
 * placeholders for real paths, and compares. For kinds that create their last folder level, it
 * checks that the folder appears and that a second call still succeeds. Further tables check where
 * the root is cut at the KEBO_8 marker, the separate server for TB, SigfisError on non-integer
 * year text, and the error when a folder cannot be created.
 */
#include "common/sigfis_error.h"
#include "shell/diretorio.h"
#include "shell/kebo_settings.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The separator passed to DIRETORIO in all but the roots tests.
const QChar kBackslash = QLatin1Char('\\');

// A folder of this machine written the Windows way, so the resolver's
// "\" paths can be created here too.
QString windowsStyle(const QString &path)
{
    return QString(path).replace(QLatin1Char('/'), kBackslash);
}

// Server mode against a Windows or Linux server, or local mode with the
// server keys filled in to show they have no effect. The installation lies in
// <root>/kebo_8 and its year folder ARQ2024 exists.
KeboSettings settingsFor(const QString &mode, const QString &root)
{
    KeboSettings s;
    s.Ano = QStringLiteral("2024");
    // Ends in a backslash; in server mode it becomes Diretorio_Servidor, in local mode
    // Caminho_Base_Dados.
    const QString installation = windowsStyle(root) + QStringLiteral("\\kebo_8\\");
    if (mode == QStringLiteral("local")) {
        s.Caminho_Base_Dados = installation;
        s.SO_Servidor = QStringLiteral("LINUX");
        s.Diretorio_Servidor = QStringLiteral("X:\\outro\\");
        s.ServidorTABDEF = QStringLiteral("tabsrv");
        s.Caminho_Base_Dados_TABDEF = QStringLiteral("X:\\tabelas\\");
        return s;
    }
    s.Servidor = QStringLiteral("srv01");
    s.Diretorio_Servidor = installation;
    if (mode == QStringLiteral("linux")) {
        s.SO_Servidor = QStringLiteral("LINUX");
        s.Caminho_Base_Dados = QStringLiteral("/opt/kebo_8/");
        s.ServidorTABDEF = QStringLiteral("tabsrv");
    } else {
        // Lower-case "linux" falls to this branch, and row "linux minúsculo B" expects a
        // Windows-style server path, so lower-case linux is not taken as a Linux server.
        s.SO_Servidor = mode == QStringLiteral("linux minúsculo") ? QStringLiteral("linux") : QStringLiteral("WINDOWS");
        s.Caminho_Base_Dados = QStringLiteral("D:\\kebo_8\\");
    }
    return s;
}

} // namespace

class TestDiretorio : public QObject
{
    Q_OBJECT

private slots:
    // Every row of both tables. "<I>" stands for the installation folder as
    // this machine sees it, "<R>" for its root cut at KEBO_8; created names
    // the folder the call must create, relative to the temporary root.
    void kinds_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("created");

        // Each row is named "<mode> <kind>"; created defaults to empty, meaning no folder must
        // appear.
        const auto row = [](const char *mode, const char *kind, const char *expected, const char *created = "") {
            QTest::addRow("%s %s", mode, kind) << mode << kind << expected << created;
        };
        row("servidor", "D", "<I>ARQ2024\\");
        // Kind codes are read in either case, as d, ba3 and td show.
        row("servidor", "d", "<I>ARQ2024\\");
        row("servidor", "B", "srv01:D:\\kebo_8\\ARQ2024\\");
        // The number after DA or BA is years back from Ano, one when absent: DA2 is 2024 − 2 =
        // 2022.
        row("servidor", "DA", "<I>ARQ2023\\");
        row("servidor", "DA2", "<I>ARQ2022\\");
        row("servidor", "BA", "srv01:D:\\kebo_8\\ARQ2023\\");
        row("servidor", "ba3", "srv01:D:\\kebo_8\\ARQ2021\\");
        row("servidor", "B2A", "srv01:D:\\kebo_8\\ARQ2022\\");
        // Text after the A of B<n>A is ignored, unlike letters after DA or BA, which notAnInteger
        // shows are read as the number.
        row("servidor", "B2Axyz", "srv01:D:\\kebo_8\\ARQ2022\\");
        row("servidor", "B3A", "srv01:D:\\kebo_8\\ARQ2021\\");
        row("servidor", "B4A", "srv01:D:\\kebo_8\\ARQ2020\\");
        // TD is the installation cut after the KEBO_8 marker, upper-cased, plus TABDEF.
        row("servidor", "TD", "<R>\\TABDEF\\");
        // With no ServidorTABDEF, TB uses Servidor and Caminho_Base_Dados cut at the same marker.
        row("servidor", "TB", "srv01:D:\\KEBO_8\\TABDEF\\");
        // The BK, BKT and TPB paths are the server's own, without the server name in front.
        row("servidor", "BK", "D:\\kebo_8\\ARQ2024\\");
        row("servidor", "BKT", "D:\\kebo_8\\ARQ2024\\TEMP\\");
        row("servidor", "BKAD", "<I>ARQ2024\\BCK\\", "kebo_8/ARQ2024/BCK");
        row("servidor", "BKAB", "D:\\kebo_8\\ARQ2024\\BCK\\", "kebo_8/ARQ2024/BCK");
        row("servidor", "AP", "<I>");
        row("servidor", "TPD", "<I>ARQ2024\\TEMP\\", "kebo_8/ARQ2024/TEMP");
        row("servidor", "TPB", "D:\\kebo_8\\ARQ2024\\TEMP\\", "kebo_8/ARQ2024/TEMP");
        row("servidor", "DE", "<I>ARQ2024\\EXPORTA\\", "kebo_8/ARQ2024/EXPORTA");
        row("servidor", "DI", "<I>ARQ2024\\IMPORTA\\", "kebo_8/ARQ2024/IMPORTA");
        row("servidor", "RTM", "<I>RTM\\", "kebo_8/RTM");
        row("servidor", "EXE", "<R>\\");
        // An unknown kind gives an empty path in server mode, while row local XYZ gives TABDEF.
        row("servidor", "XYZ", "");

        // Only the paths handed to the server change with its system.
        row("linux", "D", "<I>ARQ2024\\");
        // A Linux server gets forward slashes, and TB takes ServidorTABDEF when it is set.
        row("linux", "B", "srv01:/opt/kebo_8/ARQ2024/");
        row("linux", "BA", "srv01:/opt/kebo_8/ARQ2023/");
        row("linux", "B4A", "srv01:/opt/kebo_8/ARQ2020/");
        row("linux", "TD", "<R>\\TABDEF\\");
        row("linux", "TB", "tabsrv:/opt/KEBO_8/TABDEF/");
        row("linux", "BK", "/opt/kebo_8/ARQ2024/");
        row("linux", "BKT", "/opt/kebo_8/ARQ2024/TEMP/");
        row("linux", "BKAB", "/opt/kebo_8/ARQ2024/BCK/", "kebo_8/ARQ2024/BCK");
        row("linux", "TPB", "/opt/kebo_8/ARQ2024/TEMP/", "kebo_8/ARQ2024/TEMP");
        row("linux minúsculo", "B", "srv01:D:\\kebo_8\\ARQ2024\\");

        // Locally, B and BK resolve as D does, with no server name or server path.
        row("local", "B", "<I>ARQ2024\\");
        row("local", "D", "<I>ARQ2024\\");
        row("local", "BK", "<I>ARQ2024\\");
        row("local", "DA", "<I>ARQ2023\\");
        // BA4 reads the same as B4A: four years back, 2020.
        row("local", "BA4", "<I>ARQ2020\\");
        row("local", "B2A", "<I>ARQ2022\\");
        row("local", "B3A", "<I>ARQ2021\\");
        row("local", "B4Azz", "<I>ARQ2020\\");
        row("local", "AP", "<I>");
        row("local", "BKAD", "<I>ARQ2024\\BCK\\", "kebo_8/ARQ2024/BCK");
        row("local", "BKAB", "<I>ARQ2024\\BCK\\", "kebo_8/ARQ2024/BCK");
        row("local", "TPB", "<I>ARQ2024\\TEMP\\", "kebo_8/ARQ2024/TEMP");
        row("local", "TPD", "<I>ARQ2024\\TEMP\\", "kebo_8/ARQ2024/TEMP");
        row("local", "DE", "<I>ARQ2024\\EXPORTA\\", "kebo_8/ARQ2024/EXPORTA");
        row("local", "DI", "<I>ARQ2024\\IMPORTA\\", "kebo_8/ARQ2024/IMPORTA");
        row("local", "RTM", "<I>RTM\\", "kebo_8/RTM");
        row("local", "EXE", "<R>\\");
        // In local mode TB, BKT and the unknown XYZ all give the TABDEF folder.
        row("local", "td", "<R>\\TABDEF\\");
        row("local", "TB", "<R>\\TABDEF\\");
        row("local", "BKT", "<R>\\TABDEF\\");
        row("local", "XYZ", "<R>\\TABDEF\\");
    }
    void kinds()
    {
        QFETCH(QString, mode);
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        QFETCH(QString, created);

        QTemporaryDir root;
        // The year folder exists, so each kind that creates a folder has only its last level to
        // make.
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("kebo_8/ARQ2024")));
        const QString installation = windowsStyle(root.path()) + QStringLiteral("\\kebo_8\\");
        expected.replace(QStringLiteral("<I>"), installation);
        // <R> carries no trailing separator, so each expected text supplies the rest.
        expected.replace(QStringLiteral("<R>"), windowsStyle(root.path()) + QStringLiteral("\\KEBO_8"));

        // The folder must be absent first, so its creation is the call's doing.
        if (!created.isEmpty())
            QVERIFY(!QDir(root.filePath(created)).exists());
        const KeboSettings settings = settingsFor(mode, root.path());
        QCOMPARE(DIRETORIO(settings, kind, kBackslash), expected);
        if (!created.isEmpty()) {
            QVERIFY(QDir(root.filePath(created)).exists());
            // An existing folder is no error.
            QCOMPARE(DIRETORIO(settings, kind, kBackslash), expected);
        }
    }

    void roots_data()
    {
        QTest::addColumn<QString>("caminho");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");
        QTest::newRow("marker in upper case, separator dropped") << "C:\\kebo_8\\" << "\\" << "TD" << "C:\\KEBO_8\\TABDEF\\";
        QTest::newRow("cut after the marker") << "d:\\kebo_8\\arq2024\\" << "\\" << "EXE" << "d:\\KEBO_8\\";
        QTest::newRow("first marker only") << "C:\\Kebo_8\\kebo_8\\" << "\\" << "EXE" << "C:\\KEBO_8\\";
        // The marker may sit inside a longer name; whatever follows it is cut, so XKEBO_80 becomes
        // XKEBO_8.
        QTest::newRow("marker inside a name") << "C:\\SISTEMAS\\XKEBO_80\\" << "\\" << "EXE" << "C:\\SISTEMAS\\XKEBO_8\\";
        QTest::newRow("no marker, ends in separator") << "C:\\contab\\" << "\\" << "TD" << "C:\\contab\\TABDEF\\";
        // Without the marker the whole path is kept, with the separator added when it does not end
        // in one.
        QTest::newRow("no marker, no separator") << "C:\\contab" << "\\" << "TD" << "C:\\contab\\TABDEF\\";
        QTest::newRow("no marker, EXE") << "C:\\contab" << "\\" << "EXE" << "C:\\contab\\";
        QTest::newRow("slash separator") << "/srv/Kebo_8/ARQ2024/" << "/" << "TD" << "/srv/KEBO_8/TABDEF/";
        QTest::newRow("slash separator, EXE") << "/srv/kebo_8/" << "/" << "EXE" << "/srv/KEBO_8/";
        // An empty path leaves just the separator before TABDEF.
        QTest::newRow("empty installation") << "" << "\\" << "TD" << "\\TABDEF\\";
    }
    void roots()
    {
        QFETCH(QString, caminho);
        QFETCH(QString, separator);
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        KeboSettings local;
        local.Ano = QStringLiteral("2024");
        local.Caminho_Base_Dados = caminho;
        // The separator column is text; only its first character is passed.
        QCOMPARE(DIRETORIO(local, kind, separator.at(0)), expected);

        // The same cut gives the server-mode root from Diretorio_Servidor.
        KeboSettings server;
        server.Servidor = QStringLiteral("srv01");
        server.Diretorio_Servidor = caminho;
        QCOMPARE(DIRETORIO(server, kind, separator.at(0)), expected);
    }

    void parameterTablesOfTheirOwnServer()
    {
        KeboSettings s;
        s.Ano = QStringLiteral("2024");
        s.Servidor = QStringLiteral("srv01");
        s.ServidorTABDEF = QStringLiteral("tabsrv");
        s.SO_Servidor = QStringLiteral("WINDOWS");
        s.Caminho_Base_Dados = QStringLiteral("D:\\kebo_8\\");
        s.Caminho_Base_Dados_TABDEF = QStringLiteral("E:\\tabelas\\");
        // TB with its own server and path: tabsrv and Caminho_Base_Dados_TABDEF take the place of
        // srv01 and Caminho_Base_Dados.
        QCOMPARE(DIRETORIO(s, QStringLiteral("TB"), kBackslash), QStringLiteral("tabsrv:E:\\tabelas\\TABDEF\\"));
        s.Caminho_Base_Dados_TABDEF = QStringLiteral("E:\\tabelas");
        // A missing trailing separator is added, giving the same result.
        QCOMPARE(DIRETORIO(s, QStringLiteral("TB"), kBackslash), QStringLiteral("tabsrv:E:\\tabelas\\TABDEF\\"));
    }

    void notAnInteger_data()
    {
        QTest::addColumn<bool>("server");
        QTest::addColumn<QString>("ano");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        for (const bool server : {false, true}) {
            const char *mode = server ? "servidor" : "local";
            // The message quotes the text after the code, upper-cased: DAx gives X, BA2b gives 2B.
            QTest::addRow("%s DA followed by letters", mode) << server << "2024" << "DAx" << "X";
            QTest::addRow("%s BA followed by letters", mode) << server << "2024" << "BA2b" << "2B";
            QTest::addRow("%s year not a number", mode) << server << "20x4" << "DA" << "20x4";
            // An empty year is quoted as empty.
            QTest::addRow("%s year missing", mode) << server << "" << "B2A" << "";
        }
    }
    void notAnInteger()
    {
        QFETCH(bool, server);
        QFETCH(QString, ano);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        KeboSettings s;
        s.Ano = ano;
        s.Servidor = server ? QStringLiteral("srv01") : QString();
        s.Caminho_Base_Dados = QStringLiteral("C:\\kebo_8\\");
        try {
            DIRETORIO(s, kind, kBackslash);
            QFAIL("no error raised");
        } catch (const SigfisError &error) {
            QCOMPARE(error.message(), QStringLiteral("'%1' não é um valor inteiro válido").arg(text));
        }
    }

    // Only the last level is created: without the year folder nothing is.
    void folderThatCannotBeCreated_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("folder");
        QTest::newRow("local BKAD") << "local" << "BKAD" << "ARQ2024\\BCK\\";
        QTest::newRow("local RTM under a file") << "local" << "RTM" << "RTM\\";
        QTest::newRow("servidor BKAB") << "servidor" << "BKAB" << "ARQ2024\\BCK\\";
        QTest::newRow("servidor TPB") << "servidor" << "TPB" << "ARQ2024\\TEMP\\";
        QTest::newRow("servidor DE") << "servidor" << "DE" << "ARQ2024\\EXPORTA\\";
    }
    void folderThatCannotBeCreated()
    {
        QFETCH(QString, mode);
        QFETCH(QString, kind);
        QFETCH(QString, folder);
        QTemporaryDir root;
        // kebo_8 itself is missing; RTM exists as a file.
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("outro")));
        const KeboSettings settings = settingsFor(mode, root.path());
        const QString installation = windowsStyle(root.path()) + QStringLiteral("\\kebo_8\\");
        // For RTM the installation folder exists, but a plain file named RTM takes the folder's
        // place.
        if (kind == QStringLiteral("RTM")) {
            QVERIFY(QDir(root.path()).mkpath(QStringLiteral("kebo_8")));
            QFile file(root.filePath(QStringLiteral("kebo_8/RTM")));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        try {
            DIRETORIO(settings, kind, kBackslash);
            QFAIL("no error raised");
        } catch (const SigfisError &error) {
            // The message names the full folder it tried: the installation path plus the relative
            // folder from the row.
            QCOMPARE(error.message(), QStringLiteral("Não é possível criar o diretório: ") + installation + folder);
        }
        // The year folder is still absent after the failure, so no parent level was made.
        QVERIFY(!QDir(root.filePath(QStringLiteral("kebo_8/ARQ2024"))).exists());
    }
};

QTEST_GUILESS_MAIN(TestDiretorio)
#include "tst_diretorio.moc"
