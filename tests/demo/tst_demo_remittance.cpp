/*
 * Builds the 2024 demo once for each declared character set in kCharacterSets, each in its own
 * subfolder, and generates the March remittance of entity 1 into that subfolder's REMESSA folder
 * during initTestCase. The data-driven checks then compare the SHA-256 of every written file with
 * kGolden, and require each output to hold exactly the .txt files kGolden names. A further check
 * loads the March annex IX rows from each build and expects the same sorted text. Together they
 * require that the character set a database declares changes neither the bytes of the files nor
 * the text of a statement.
 */
#include "annexes/annex_ix_data.h"
#include "demo/demo_installation.h"
#include "generation/file_step.h"
#include "generation/remittance_run.h"
#include "shell/database_session.h"
#include "shell/installation.h"
#include "sigfis_files/remittance_files.h"
#include "demo_inputs.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// SHA-256 of every file of the demo's remittance of March, entity 1. The demo
// data are fixed, so any change of these is a change of the files the court
// receives: check the difference before writing new values here.
const QMap<QString, QByteArray> kGolden = {
    {QStringLiteral("APrevRec.txt"), "246daffda16929e6f83702c474ea6b62fd74a84a901074306a2e608cbb4a9c01"},
    {QStringLiteral("AdCont.txt"), "4066576a13c5efb8df38b6df49a836ed94c3ba6305b1eb8ca2e0779867178752"},
    {QStringLiteral("AdConv.txt"), "66eb7d929cf57ee50c2404d306b36351e5708543594387dc446c938c342a1244"},
    {QStringLiteral("AltOrc.txt"), "52be29616832ef566df376ac8c6c6d46f6098ce4f4314209d67d83e8e5be15f9"},
    {QStringLiteral("Bilhete.txt"), "0dca2d5c4c7acfbc548083a199370cf394bc29ce87e4a4ed2a79fc9ff6e22cfb"},
    {QStringLiteral("Concilia.txt"), "8a95953405228464121401e046e2df0499acec3d36733e0252ef33a2867d37fe"},
    {QStringLiteral("ContaCont.txt"), "a6932a1c4a8bcc1f8b97bc049a50d8e7bf9089a4d157900c6ed46061d0e7a980"},
    {QStringLiteral("Contrato.txt"), "f7f069c2d6e949285e340622b4bbf196255b56e56d390a062d624fe9d4b26741"},
    {QStringLiteral("ConvLict.txt"), "5ba7d30586b372c6cb924fa2bb1abc211779024dfb890cd65bc0eb1df004c8dc"},
    {QStringLiteral("Convenio.txt"), "de75f55650f3d69f93bedff87cb91749df21770a18f9244aef411b550a644f41"},
    {QStringLiteral("Cotacao.txt"), "a919eba8e71ae13e6a082a2382cf5a0f5d1a69d3841c1fda3b162eb938d3da24"},
    {QStringLiteral("Diaria.txt"), "09cf9b650d26a28ded7e45eaa265a075ce378d11446b3a877faca83fcdd2a806"},
    {QStringLiteral("Dotacao.txt"), "c61e553bb1b5a5363138f76c2023caa229a603d771a753783425b319c0ea3307"},
    {QStringLiteral("Empenho.txt"), "fbe73d82337bad798b06c4bcd66e5fc0c5b4fe661070c2b02b60191022bbb213"},
    {QStringLiteral("EspDesp.txt"), "8350f4994e1608124448adc209440b859b5c3c226ae2f442d2c297434c2871f6"},
    {QStringLiteral("EspRec.txt"), "6b95b6b8d6acbc2a5c93265e8b1c6137872619ee0f8a11b786979fe7252a94ae"},
    {QStringLiteral("EstorEmp.txt"), "804d1e7c1c672b4744363ac43731f88af53de42cdc7b15b61a3aedfa547503bb"},
    {QStringLiteral("Fiscal.txt"), "5d623352379f3cf796b688d157b2e8d572e29e67653ab1654344d8efe723523b"},
    {QStringLiteral("FolhaPgt.txt"), "cadec39a5e4560b809dc1d4de6b2d07a4bb25af46bdcd4cd7885286203ec80fa"},
    {QStringLiteral("Fonte.txt"), "f4e6088efd950103990005ad1ed04b5aeaad8cc5fb26f74c743b187db42fa154"},
    {QStringLiteral("ItemLic.txt"), "a3c0a655aed62a2015516ce11c34ae49fea1b2bcaed09d731970f9638a8ff84d"},
    {QStringLiteral("Licitaca.txt"), "d97eace12ff35c5380865927d122e2530b9c916e9224024a1d4c1f46b972a0f3"},
    {QStringLiteral("LiqEmp.txt"), "9a36089f80e4fc3d3b3066929f8a4893822bcce733f9e12f0566985dbf4cf821"},
    {QStringLiteral("MovConta.txt"), "7e8f2e2a7be613fda63ac94379bbeaaa601c7d86838fadd9f63f141a8e634f46"},
    {QStringLiteral("NotaFiscal.txt"), "c4e76d5a50f37e97600b2cf6286756de272b15db80326f2b3d0723748802dc9b"},
    {QStringLiteral("Obra.txt"), "3ed63c947cbd07057200b858fdc104c22b676d5eb03a24fc8bae70ca86f6458c"},
    {QStringLiteral("ObraContrato.txt"), "31f90a63a16ad1e107580cb8a3dc36c6fd6a9c81a966386778bb8908ed0357fb"},
    {QStringLiteral("ObraFis.txt"), "34de6a2536a3b21e3001ce48fd77d0e48436203c95fee1c5ef3a040ed4bfc4b7"},
    {QStringLiteral("ObraMed.txt"), "a6106c18df9ab8262691f9d84fcb81f4b528a311ecf8614b6dbb86d105f4a75e"},
    {QStringLiteral("Orgao.txt"), "fb4ce3909753eb5906d194138ae78c84e143da0e359a67bdb7806840f1b1e741"},
    {QStringLiteral("PagEmp.txt"), "5561b50ef9f28c83c697d25cc348d99ae56893301216faf6f9eb22033e6874dd"},
    {QStringLiteral("PartConv.txt"), "e5c39ab152de3e7189752bd5ebc15b5ae788e20a9e311ef6e0241aca6b2367be"},
    {QStringLiteral("PartLic.txt"), "8b8cf6c57fb3bfca890c852e219250ef2c9d99d4a2d6c7108363ee3e359aaf8f"},
    {QStringLiteral("PrevRec.txt"), "6fe857e5b04f31db7ec415671e2d857e08ee3e2716e508c238e60a4895f3606e"},
    {QStringLiteral("Processo.txt"), "d4b1cb06fc2eca93c9e6674800b35aa9d6fc43af261b6bf7891431095c63f56a"},
    {QStringLiteral("Programa.txt"), "300c569175883bdeb79ce69569da486cba9ac6e358b09cf3aab22de4044d8804"},
    {QStringLiteral("Programappa.txt"), "a5a26864ae8c3cc42e31b7b2b8fe7e668f96d87d2d5074ab8087866fca910c1c"},
    {QStringLiteral("ProjAtv.txt"), "ab6705892cc4ad9b531463c07a5b594296a362338222ed1c8dd321eaa1ede8dc"},
    {QStringLiteral("PubLic.txt"), "53a2364b6ace5836d65573989f3fde8454e53aaa43794208f15965c1ff24991a"},
    {QStringLiteral("RecLanc.txt"), "13a16a379e371b9278376326802f93bc0e625f1034b15e56668b690feb724625"},
    {QStringLiteral("Regulariza.txt"), "2dcf2bedc3fdae272a613e478d9635fcbc5fbef0df8b2e8631248e2f9f47045c"},
    {QStringLiteral("Restosap.txt"), "06be34c0e23b687428c973209bcee13811e4315d9e8f425d9cb69ce43996527b"},
    {QStringLiteral("Retencao.txt"), "77eae159199a4f6ad56acbde16cb3e50696deee7a2dcb77a99c376c5f8679204"},
    {QStringLiteral("UnidOrca.txt"), "392aa33948edf6b6287ab5081e87c6c22fe714d1600ee120e988e753ad054598"},
};

// Returns an empty array when the file cannot be opened, so a missing file fails the comparison
// with an empty value.
QByteArray sha256(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Reads the whole file from the device. toHex gives lowercase hex, the form the table stores.
    hash.addData(&file);
    return hash.result().toHex();
}

} // namespace

// The same remittance from the demo built in each character set a real
// accounting database may declare: the files must not tell them apart.
const std::initializer_list<DeclaredCharacterSet> kCharacterSets = {
    DeclaredCharacterSet::Win1252, DeclaredCharacterSet::None, DeclaredCharacterSet::Utf8};

class TestDemoRemittance : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Keys come from characterSetName. statementReadsAlike rebuilds folders from the literal names
    // WIN1252, NONE and UTF8, so those must match what characterSetName returns.
    QMap<QString, QString> m_outputs; // character set name -> folder of its files

    QString generate(DeclaredCharacterSet set)
    {
        // One subfolder per set, so the builds do not overwrite each other.
        const QString folder = m_dir.path() + QLatin1Char('/') + characterSetName(set) + QLatin1Char('/');
        DemoOptions options;
        options.ano = 2024;
        // The only option that differs between the builds.
        options.conjuntoCaracteres = set;
        buildDemoInstallation(folder, options);

        const Installation installation(folder);
        DatabaseSession session(installation, QStringLiteral("demo_") + characterSetName(set));
        const int exercicio = session.cliente().exercicio();
        RemittanceRun run(installation, session.database(), exercicio, remittanceSteps(exercicio));
        const QString output = folder + QStringLiteral("REMESSA/");
        // Month 3 is March, the month the golden values were taken from.
        RunInputs inputs = demoInputs(session, 3, output);
        // A reported problem ends the whole run, since no file of this set could be checked.
        if (const auto problem = run.checkInputs(inputs))
            qFatal("%s", qPrintable(problem->message));
        RunObserver observer;
        run.run(inputs, observer);
        // Ends with a slash, so file names from kGolden append directly.
        return output;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Filled before any _data function runs, because Qt Test calls initTestCase first.
        for (const DeclaredCharacterSet set : kCharacterSets)
            m_outputs.insert(characterSetName(set), generate(set));
    }

    void filesKeepTheirBytes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("expected");
        // One row per set and file, named set/file. With 44 files and 3 sets that is 132 rows.
        for (auto output = m_outputs.cbegin(); output != m_outputs.cend(); ++output) {
            for (auto it = kGolden.cbegin(); it != kGolden.cend(); ++it)
                QTest::newRow(qPrintable(output.key() + QLatin1Char('/') + it.key())) << output.value() + it.key() << it.value();
        }
    }
    void filesKeepTheirBytes()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, expected);
        // A missing file gives an empty hash and fails here.
        QCOMPARE(sha256(path), expected);
    }

    // A statement reads the same names from every set (payments of one
    // commitment may come in any order: the statement orders by commitment).
    void statementReadsAlike()
    {
        // Opens a separate connection per set, named anexo_ plus the set, separate from those
        // generate used.
        auto names = [this](const QString &set) {
            const QString folder = m_dir.path() + QLatin1Char('/') + set + QLatin1Char('/');
            DatabaseSession session{Installation(folder), QStringLiteral("anexo_") + set};
            AnnexIxChoices march;
            march.period = {QDate(2024, 3, 1), QDate(2024, 3, 31)};
            QStringList lines;
            for (const AnnexIxRow &row : AnnexIxData::load(session.database(), march).rows)
                lines << QStringList{row.nome, row.proc, row.conta, row.nrocheque}.join(QLatin1Char('|'));
            // Sorting removes any difference in the order of rows between the databases.
            lines.sort();
            return lines;
        };
        const QStringList expected = names(QStringLiteral("WIN1252"));
        // At least one line must hold a character above 0x7F, so the comparison actually exercises
        // accented text.
        QVERIFY(std::any_of(expected.cbegin(), expected.cend(), [](const QString &line) {
            return std::any_of(line.cbegin(), line.cend(), [](QChar c) { return c.unicode() > 0x7F; });
        }));
        QCOMPARE(names(QStringLiteral("NONE")), expected);
        QCOMPARE(names(QStringLiteral("UTF8")), expected);
    }

    // No file of the remittance is left out of the table above.
    void everyFileHasItsValue_data()
    {
        QTest::addColumn<QString>("output");
        for (auto output = m_outputs.cbegin(); output != m_outputs.cend(); ++output)
            QTest::newRow(qPrintable(output.key())) << output.value();
    }
    void everyFileHasItsValue()
    {
        QFETCH(QString, output);
        // entryList is called without a sort order, so the list is sorted to match kGolden.keys(),
        // which QMap yields in ascending order. Both sorts are case-sensitive, so APrevRec comes
        // before AdCont.
        QStringList written = QDir(output).entryList({QStringLiteral("*.txt")}, QDir::Files);
        written.sort();
        // An extra file or a missing one both fail this comparison.
        QCOMPARE(written, QStringList(kGolden.keys()));
    }
};

QTEST_GUILESS_MAIN(TestDemoRemittance)
#include "tst_demo_remittance.moc"
