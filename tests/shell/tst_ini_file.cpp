#include "common/sigfis_error.h"
#include "shell/ini_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class TestIniFile : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString pathFor(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    static void writeBytes(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    static QByteArray readBytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void readString_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");

        const QByteArray kebo("[KEBO]\r\nAno=2024\r\nServidor=srv01\r\n[ZADUD]\r\nBLOCO_NOTAS=C:\\windows\\notepad.exe\r\n");
        QTest::newRow("names without regard to case") << kebo << "kebo" << "ANO" << "2024";
        QTest::newRow("key of another section") << kebo << "ZADUD" << "Ano" << "padrão";
        QTest::newRow("missing section") << kebo << "PCERJ" << "Ano" << "padrão";
        QTest::newRow("missing key") << kebo << "KEBO" << "DLL" << "padrão";
        QTest::newRow("blanks around names and value")
            << QByteArray("  [ KEBO ]  \r\n \t Ano  =  2024 \t\r\n") << "KEBO" << "Ano" << "2024";
        QTest::newRow("value in double quotes") << QByteArray("[S]\r\nK=\" a b \"\r\n") << "S" << "K" << " a b ";
        QTest::newRow("value in single quotes") << QByteArray("[S]\r\nK='x'\r\n") << "S" << "K" << "x";
        QTest::newRow("unmatched quote kept") << QByteArray("[S]\r\nK=\"x\r\n") << "S" << "K" << "\"x";
        QTest::newRow("empty value is not the default") << QByteArray("[S]\r\nK=\r\n") << "S" << "K" << "";
        QTest::newRow("equals sign inside the value") << QByteArray("[S]\r\nK=a=b\r\n") << "S" << "K" << "a=b";
        QTest::newRow("first of repeated keys") << QByteArray("[S]\r\nK=1\r\nk=2\r\n") << "S" << "K" << "1";
        QTest::newRow("key before any section") << QByteArray("K=1\r\n[S]\r\n") << "S" << "K" << "padrão";
        QTest::newRow("comment line is no key") << QByteArray("[S]\r\n;K=1\r\n") << "S" << ";K" << "padrão";
        QTest::newRow("LF line ends") << QByteArray("[A]\nK=1\n[S]\nK=2\n") << "S" << "K" << "2";
        QTest::newRow("last line without line end") << QByteArray("[S]\r\nK=2") << "S" << "K" << "2";
        QTest::newRow("Windows-1252 accents")
            << QByteArray("[ZADUD]\r\nCONT_RESP=Jo\xe3o Concei\xe7\xe3o\r\n") << "ZADUD" << "CONT_RESP"
            << "João Conceição";
    }
    void readString()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        const QString path = pathFor("leitura.ini");
        writeBytes(path, content);
        QCOMPARE(IniFile(path).readString(section, key, QStringLiteral("padrão")), expected);
    }

    void missingFileReadsDefault()
    {
        const IniFile ini(pathFor("nao_existe.ini"));
        QCOMPARE(ini.readString(QStringLiteral("KEBO"), QStringLiteral("SO_Servidor"), QStringLiteral("WINDOWS")),
                 QStringLiteral("WINDOWS"));
        QCOMPARE(ini.readString(QStringLiteral("KEBO"), QStringLiteral("Ano")), QString());
    }

    void writeString_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");

        const QByteArray mixed("; configura\xe7\xe3o\r\n[KEBO]\r\nAno=2024\r\nlinha solta\r\n\r\n"
                               "[ZADUD]\r\n  Bloco_Notas = velho \r\nELABORADOR=Jos\xe9\nfim sem quebra");
        QTest::newRow("changes only the value, keeps the key's spelling")
            << mixed << "zadud" << "BLOCO_NOTAS" << "C:\\Arquivos de Programas\\ed.exe"
            << QByteArray("; configura\xe7\xe3o\r\n[KEBO]\r\nAno=2024\r\nlinha solta\r\n\r\n"
                          "[ZADUD]\r\n  Bloco_Notas = C:\\Arquivos de Programas\\ed.exe\r\nELABORADOR=Jos\xe9\nfim sem quebra");
        QTest::newRow("new key after the section's last key")
            << mixed << "KEBO" << "DLL" << "fbclient.dll"
            << QByteArray("; configura\xe7\xe3o\r\n[KEBO]\r\nAno=2024\r\nDLL=fbclient.dll\r\nlinha solta\r\n\r\n"
                          "[ZADUD]\r\n  Bloco_Notas = velho \r\nELABORADOR=Jos\xe9\nfim sem quebra");
        QTest::newRow("new section at the end")
            << mixed << "PCERJ" << "NOME" << "João"
            << QByteArray("; configura\xe7\xe3o\r\n[KEBO]\r\nAno=2024\r\nlinha solta\r\n\r\n"
                          "[ZADUD]\r\n  Bloco_Notas = velho \r\nELABORADOR=Jos\xe9\nfim sem quebra\r\n"
                          "[PCERJ]\r\nNOME=Jo\xe3o\r\n");
        QTest::newRow("new key in a section without keys")
            << QByteArray("[A]\r\n[B]\r\nX=1\r\n") << "a" << "K" << "v"
            << QByteArray("[A]\r\nK=v\r\n[B]\r\nX=1\r\n");
        QTest::newRow("new key after a last line without line end")
            << QByteArray("[A]\r\nX=1") << "A" << "K" << "v" << QByteArray("[A]\r\nX=1\r\nK=v\r\n");
        QTest::newRow("empty value") << QByteArray("[A]\r\nX=1\r\n") << "A" << "X" << ""
                                     << QByteArray("[A]\r\nX=\r\n");
    }
    void writeString()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);
        const QString path = pathFor("gravacao.ini");
        writeBytes(path, before);
        IniFile ini(path);
        ini.writeString(section, key, value);
        QCOMPARE(readBytes(path), after);
        QCOMPARE(ini.readString(section, key), value);
    }

    // Several keys at once: new and existing keys as one at a time would
    // write them, and nothing at all when one of them is invalid.
    void writeStringsAtOnce()
    {
        const QString path = pathFor("varias.ini");
        writeBytes(path, "[PCERJ]\r\nNOME=Antigo\r\n[ZADUD]\r\nPNLERRO=40\r\n");
        IniFile ini(path);
        ini.writeStrings(QStringLiteral("PCERJ"), {{QStringLiteral("NOME"), QStringLiteral("Márcia")},
                                                   {QStringLiteral("CPF"), QStringLiteral("11144477735")},
                                                   {QStringLiteral("PERIODO"), QStringLiteral("03 - Março")}});
        QCOMPARE(readBytes(path), QByteArray("[PCERJ]\r\nNOME=M\xe1rcia\r\nCPF=11144477735\r\nPERIODO=03 - Mar\xe7o\r\n"
                                             "[ZADUD]\r\nPNLERRO=40\r\n"));
        QVERIFY_THROWS_EXCEPTION(SigfisError, ini.writeStrings(QStringLiteral("PCERJ"),
                                                               {{QStringLiteral("NOME"), QStringLiteral("Outro")},
                                                                {QStringLiteral("CPF"), QStringLiteral("1\n2")}}));
        QCOMPARE(ini.readString(QStringLiteral("PCERJ"), QStringLiteral("NOME")), QStringLiteral("Márcia"));
    }

    // Every run writes its inputs again; when they are the same the file is
    // left as it is instead of being replaced by an equal copy.
    void writingTheSameValuesLeavesTheFile()
    {
        const QString path = pathFor("mesmos.ini");
        const QByteArray before("[PCERJ]\r\nNOME=M\xe1rcia\r\nCPF=11144477735\r\n");
        writeBytes(path, before);
        const auto inode = [&path] {
            struct stat status{};
            return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : ino_t(0);
        };
        const ino_t original = inode();
        IniFile ini(path);
        ini.writeStrings(QStringLiteral("PCERJ"), {{QStringLiteral("NOME"), QStringLiteral("Márcia")},
                                                   {QStringLiteral("CPF"), QStringLiteral("11144477735")}});
        QCOMPARE(inode(), original);
        QCOMPARE(readBytes(path), before);
        ini.writeString(QStringLiteral("PCERJ"), QStringLiteral("CPF"), QStringLiteral("52998224725"));
        QVERIFY(inode() != original);
        QCOMPARE(readBytes(path), QByteArray("[PCERJ]\r\nNOME=M\xe1rcia\r\nCPF=52998224725\r\n"));
    }

    void writeCreatesMissingFile()
    {
        const QString path = pathFor("novo.ini");
        IniFile(path).writeString(QStringLiteral("ZADUD"), QStringLiteral("CONT_CARGO"), QStringLiteral("Contador Geral"));
        QCOMPARE(readBytes(path), QByteArray("[ZADUD]\r\nCONT_CARGO=Contador Geral\r\n"));
    }

    // A value written elsewhere between two reads is seen by the second.
    void nothingIsCached()
    {
        const QString path = pathFor("externo.ini");
        writeBytes(path, "[KEBO]\r\nAno=2024\r\n");
        const IniFile ini(path);
        QCOMPARE(ini.readString(QStringLiteral("KEBO"), QStringLiteral("Ano")), QStringLiteral("2024"));
        writeBytes(path, "[KEBO]\r\nAno=2025\r\n");
        QCOMPARE(ini.readString(QStringLiteral("KEBO"), QStringLiteral("Ano")), QStringLiteral("2025"));
    }

    void writeFailureNamesTheFile()
    {
        const QString path = pathFor("pasta_inexistente/Kebo.ini");
        IniFile ini(path);
        try {
            ini.writeString(QStringLiteral("ZADUD"), QStringLiteral("BLOCO_NOTAS"), QStringLiteral("x"));
            QFAIL("no error raised");
        } catch (const SigfisError &error) {
            QVERIFY2(error.message().contains(QStringLiteral("pasta_inexistente")), qPrintable(error.message()));
        }
    }

    // A line break in a name or value would add lines of its own to the file.
    void lineBreaksAreRejected_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("value") << "ZADUD" << "BLOCO_NOTAS" << "x\r\n[KEBO]\r\nAno=1999";
        QTest::newRow("key") << "ZADUD" << "A\nB" << "x";
        QTest::newRow("section") << "ZA]DUD" << "A" << "x";
        QTest::newRow("key with equals") << "ZADUD" << "A=B" << "x";
    }
    void lineBreaksAreRejected()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        const QString path = pathFor("protegido.ini");
        writeBytes(path, "[KEBO]\r\nAno=2024\r\n");
        IniFile ini(path);
        QVERIFY_THROWS_EXCEPTION(SigfisError, ini.writeString(section, key, value));
        QCOMPARE(readBytes(path), QByteArray("[KEBO]\r\nAno=2024\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_ini_file.moc"
