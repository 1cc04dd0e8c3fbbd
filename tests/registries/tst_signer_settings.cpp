/*
 * Checks SignerSettings over a real Kebo.ini in a temporary folder. A file without a [ZADUD]
 * section reads as empty fields. Each of the seven signers writes and reads its own name, position
 * and registration keys under [ZADUD]. signers() must list the SignerKeys constants in the same
 * order as the expected table, because the data row index ties them together.
 */
#include "registries/signer_settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestSignerSettings : public QObject
{
    Q_OBJECT

private slots:
    void absentKeysReadEmpty()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Kebo.ini"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file has only a [KEBO] section with CRLF line ends, so every signer key is absent.
        file.write("[KEBO]\r\nAno=2024\r\n");
        file.close();
        const Signer signer = SignerSettings(IniFile(path)).read(SignerSettings::kContador);
        QVERIFY(signer.nome.isEmpty() && signer.cargo.isEmpty() && signer.matricula.isEmpty());
    }

    void keysOfEachSigner_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QStringList>("keys");
        const QList<SignerKeys> all = signers();
        // Each entry lists the name, position and registration keys. An empty middle entry means
        // that signer has no position key.
        const QList<QStringList> expected{
            {"ELABORADOR", "", "ELE_MAT"},
            {"CONFERIDOR", "", "CON_MAT"},
            {"ALMOX_RESP", "ALMOX_CARGO", "ALMOX_MATRI"},
            // The checking officer under VISTO, the endorsing one under CONF.
            {"ALMOX_NOMEVISTO", "ALMOX_CARGOVISTO", "ALMOX_MATRIVISTO"},
            {"ALMOX_NOMECONF", "ALMOX_CARGOCONF", "ALMOX_MATRICONF"},
            {"CONT_RESP", "CONT_CARGO", "CONT_MATRI"},
            {"TESO_NOMECONF", "TESO_CARGOCONF", "TESO_MATRICONF"},
        };
        for (int i = 0; i < all.size(); ++i)
            QTest::newRow(qPrintable(expected.at(i).first())) << i << expected.at(i);
    }
    void keysOfEachSigner()
    {
        QFETCH(int, which);
        QFETCH(QStringList, keys);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Kebo.ini"));
        // Kebo.ini does not exist yet, so the first write also creates it.
        SignerSettings settings{IniFile(path)};
        settings.write(signers().at(which), {QStringLiteral("Maria da Silva"), QStringLiteral("Contadora"),
                                             QStringLiteral("123-4")});
        const IniFile ini(path);
        // The file is checked through a separate IniFile, independent of SignerSettings.
        QCOMPARE(ini.readString(QStringLiteral("ZADUD"), keys.at(0)), QStringLiteral("Maria da Silva"));
        QCOMPARE(ini.readString(QStringLiteral("ZADUD"), keys.at(2)), QStringLiteral("123-4"));
        // Signers without a position key skip this check.
        if (!keys.at(1).isEmpty())
            QCOMPARE(ini.readString(QStringLiteral("ZADUD"), keys.at(1)), QStringLiteral("Contadora"));
        // Read back through the same keys, at once (nothing cached).
        QCOMPARE(settings.read(signers().at(which)).matricula, QStringLiteral("123-4"));
        // Another IniFile changes the name directly in the file, and settings reads the change on
        // its next call.
        IniFile(path).writeString(QStringLiteral("ZADUD"), keys.at(0), QStringLiteral("Outro Nome"));
        QCOMPARE(settings.read(signers().at(which)).nome, QStringLiteral("Outro Nome"));
    }

private:
    static QList<SignerKeys> signers()
    {
        // The fourth entry, kAlmoxConferencia, pairs with the ALMOX_*VISTO keys, and the fifth,
        // kAlmoxVisto, with the ALMOX_*CONF keys.
        return {SignerSettings::kPatrimonioElaborador, SignerSettings::kPatrimonioConferidor,
                SignerSettings::kAlmoxarifado,         SignerSettings::kAlmoxConferencia,
                SignerSettings::kAlmoxVisto,           SignerSettings::kContador,
                SignerSettings::kTesoureiro};
    }
};

// The settings tests use no windows but still start a full application.
QTEST_MAIN(TestSignerSettings)
#include "tst_signer_settings.moc"
