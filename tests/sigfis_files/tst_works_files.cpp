/*
 * Checks the Obra, ObraContrato, ObraFis, ObraMed and Fiscal steps. Each test seeds CADOBRA and
 * its related tables, runs a step through StepHarness and compares the fixed-width records. Text
 * is uppercased, with accents, punctuation and line breaks dropped, and dates are written
 * ddMMyyyy. Amounts take 16 places with implied decimals and a leading minus when negative.
 * Contracts, assignments and measurements follow the month of their work's DATA, not their own
 * dates, while Fiscal sends the whole register. The defaults assume March 2024 and entity 1.
 */
#include "sigfis_files/works_files.h"
#include "step_harness.h"
#include "test_installation.h"

#include <QTest>

namespace {

// Builds a run of spaces for fields left blank; a width of zero gives an empty string.
QString blanks(int width)
{
    return QString(width, QLatin1Char(' '));
}

// Inserts a work with all twenty columns the Obra record reads; VALOR and QUANT are bound as text
// and cast on the server to VARCHAR(20).
const QString kObraColumns = QStringLiteral(
    "INSERT INTO CADOBRA (NUMERO, EMPRESA, DATA, DESCRICAO, PRAZO, DTSITU, DATAREC, DATAINI, SITUACAO, VALOR, NUMLIC, "
    "JUSTIFICATIVA, CONTRATO, LOCALIZACAO, CEP, BAIRRO, FUNCAO, TIPO, UNIDADE, QUANT) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, CAST(? AS VARCHAR(20)), ?, ?, ?, ?, ?, ?, ?, ?, ?, CAST(? AS VARCHAR(20)))");

// Inserts a work with only its number, entity and registration date. That is enough for the
// selection tests and for the related tables, which refer to the work by NUMOBRA.
void insertObra(TestInstallation &db, const QString &numero, const QVariant &empresa, const QDate &data)
{
    db.exec(QStringLiteral("INSERT INTO CADOBRA (NUMERO, EMPRESA, DATA) VALUES (?, ?, ?)"), {numero, empresa, data});
}

} // namespace

class TestWorksFiles : public QObject
{
    Q_OBJECT

private slots:
    void obraRecord()
    {
        TestInstallation db;
        // Number "OB-2024/07" becomes "OB202407". Situation "  1 - Em andamento" becomes "1".
        // Amount 1234567.89 becomes "0000000123456789" and tender "0012/2024" becomes "00122024".
        // The CRLF and quotes in the description are dropped with no space left in their place.
        db.exec(kObraColumns,
                {QStringLiteral("OB-2024/07"), 1, QDate(2024, 3, 15),
                 QStringLiteral("Reforma da Escola\r\nMunicipal \"Dom Pedro\""), 180, QDate(2024, 3, 20), QVariant(),
                 QDate(2024, 4, 1), QStringLiteral("  1 - Em andamento"), QStringLiteral("1234567.89"),
                 QStringLiteral("0012/2024"), QStringLiteral("Urgência\ndas chuvas"), QStringLiteral("Sim"),
                 QStringLiteral("Rua São João, 45"), QStringLiteral("28000-123"), QStringLiteral("Centro"),
                 QStringLiteral("15.451 - Urbanismo"), QStringLiteral("26 - Reforma"), QStringLiteral("05 - m3"),
                 QStringLiteral("1250.5")});
        StepHarness harness(db);
        const auto result = harness.run<ObraStep>(QStringLiteral("Obra.txt"));

        QCOMPARE(result.status[0].status, FileStatus::Gerado);
        QVERIFY(result.errors.isEmpty());
        // "Sim" gives "S". "28000-123" gives "28000123" and "15.451 - Urbanismo" gives "15.45 ".
        // "26 - Reforma" gives "2" and "05 - m3" gives " 5". Quantity 1250.5 with three decimals
        // gives "0000000001250500". The start date fills two fields, and the missing acceptance
        // date gives eight blanks.
        const QString expected = QStringLiteral("1234")                                  // 1 UG
            + QStringLiteral("OB202407  ")                                                // 2 work number, cleaned
            + QStringLiteral("15032024")                                                  // 3 registration date
            + QStringLiteral("REFORMA DA ESCOLAMUNICIPAL DOM PEDRO").leftJustified(255)   // 4 description, one line
            + QStringLiteral("   180")                                                    // 5 term
            + QStringLiteral("20032024")                                                  // 6 situation date
            + blanks(8)                                                                   // 7 no acceptance date
            + QStringLiteral("01042024")                                                  // 8 start date
            + QStringLiteral("01042024")                                                  // 9 start date again
            + QStringLiteral("1")                                                         // 10 situation
            + QStringLiteral("0000000123456789")                                          // 11 amount
            + blanks(16)                                                                  // 12
            + QStringLiteral("00122024").leftJustified(16)                                // 13 tender
            + blanks(9)                                                                   // 14
            + QStringLiteral("URGENCIADAS CHUVAS").leftJustified(255)                     // 15 justification
            + QStringLiteral("N")                                                         // 16
            + QStringLiteral("S")                                                         // 17 contract flag
            + QStringLiteral("RUA SAO JOAO, 45").leftJustified(50)                        // 18 location
            + QStringLiteral("28000123")                                                  // 19 postal code
            + QStringLiteral("CENTRO").leftJustified(50)                                  // 20 district
            + QStringLiteral("15.45 ")                                                    // 21 function
            + QStringLiteral("2")                                                         // 22 work type
            + QStringLiteral(" 5")                                                        // 23 unit of measure
            + QStringLiteral("0000000001250500");                                         // 24 quantity, 3 decimals
        // 4+10+8+255+6+8+8+8+8+1+16+16+16+9+255+1+1+50+8+50+6+1+2+16 = 763.
        QCOMPARE(expected.size(), 763);
        QCOMPARE(harness.records(QStringLiteral("Obra.txt")), QStringList{expected});
    }

    // Only works of the entity registered inside the month, both ends included.
    void obraPeriodAndEntity_data()
    {
        QTest::addColumn<QVariant>("empresa");
        QTest::addColumn<QDate>("data");
        QTest::addColumn<bool>("sent");
        QTest::newRow("first day") << QVariant(1) << QDate(2024, 3, 1) << true;
        // Both ends of the month are included: March 1 and March 31 are sent, February 29 and
        // April 1 are not.
        QTest::newRow("last day") << QVariant(1) << QDate(2024, 3, 31) << true;
        QTest::newRow("month before") << QVariant(1) << QDate(2024, 2, 29) << false;
        QTest::newRow("month after") << QVariant(1) << QDate(2024, 4, 1) << false;
        QTest::newRow("other entity") << QVariant(2) << QDate(2024, 3, 10) << false;
        // A work with a NULL entity is not sent.
        QTest::newRow("no entity") << QVariant() << QDate(2024, 3, 10) << false;
    }
    void obraPeriodAndEntity()
    {
        QFETCH(QVariant, empresa);
        QFETCH(QDate, data);
        QFETCH(bool, sent);
        TestInstallation db;
        insertObra(db, QStringLiteral("77"), empresa, data);
        StepHarness harness(db);
        const auto result = harness.run<ObraStep>(QStringLiteral("Obra.txt"));
        QCOMPARE(result.status[0].status, sent ? FileStatus::Gerado : FileStatus::SemDados);
        // When no work is selected, Obra.txt is not written at all.
        QCOMPARE(harness.exists(QStringLiteral("Obra.txt")), sent);
    }

    void obraDerivedFields_data()
    {
        // Each row sets one column of an otherwise minimal work and checks the text found at a
        // 1-based start in the 763-character record.
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("expected");
        const QVariant null;
        // The work type maps "25" to "1", "31" to "7" and "32" to "8"; letters, an empty value and
        // null also give "8".
        QTest::newRow("type 25") << "TIPO" << QVariant("25 - Construção") << 745 << "1";
        QTest::newRow("type 31") << "TIPO" << QVariant("31") << 745 << "7";
        QTest::newRow("type 32") << "TIPO" << QVariant("32 - Outros") << 745 << "8";
        QTest::newRow("type letters") << "TIPO" << QVariant("Ab") << 745 << "8";
        QTest::newRow("type empty") << "TIPO" << QVariant("") << 745 << "8";
        QTest::newRow("type null") << "TIPO" << null << 745 << "8";
        // Leading blanks are skipped before the situation digit; a value starting with a letter,
        // or null, gives a blank.
        QTest::newRow("situation after blanks") << "SITUACAO" << QVariant("  2 - Paralisada") << 316 << "2";
        QTest::newRow("situation letter") << "SITUACAO" << QVariant("Concluída") << 316 << " ";
        QTest::newRow("situation null") << "SITUACAO" << null << 316 << " ";
        // The unit is written as a number right-aligned in two places, so "05" gives " 5"; a value
        // that is not a number, or null, gives two blanks.
        QTest::newRow("unit leading zero") << "UNIDADE" << QVariant("05") << 746 << " 5";
        QTest::newRow("unit two digits") << "UNIDADE" << QVariant("12 - m3") << 746 << "12";
        QTest::newRow("unit not a number") << "UNIDADE" << QVariant("M2") << 746 << "  ";
        QTest::newRow("unit null") << "UNIDADE" << null << 746 << "  ";
        // The quantity has three implied decimals, so 0.5 gives "...0500". A negative value puts
        // the minus in the first place: -1.25 gives "-000000000001250", and null gives zeros.
        QTest::newRow("half quantity") << "QUANT" << QVariant("0.5") << 748 << "0000000000000500";
        QTest::newRow("negative quantity") << "QUANT" << QVariant("-1.25") << 748 << "-000000000001250";
        QTest::newRow("null quantity") << "QUANT" << null << 748 << "0000000000000000";
        // The amount has two implied decimals: -10.5 gives "-000000000001050".
        QTest::newRow("negative amount") << "VALOR" << QVariant("-10.5") << 317 << "-000000000001050";
        QTest::newRow("null amount") << "VALOR" << null << 317 << "0000000000000000";
        // The function keeps its first five characters and is padded to six.
        QTest::newRow("function cut") << "FUNCAO" << QVariant("15.451") << 739 << "15.45 ";
        // 300 lowercase letters are cut to 255 and uppercased.
        QTest::newRow("description cut") << "DESCRICAO" << QVariant(QString(300, QLatin1Char('a'))) << 23
                                         << QString(255, QLatin1Char('A'));
        // A term of 1234567 keeps only its first six digits.
        QTest::newRow("term cut") << "PRAZO" << QVariant(1234567) << 278 << "123456";
    }
    void obraDerivedFields()
    {
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        QFETCH(int, start);
        QFETCH(QString, expected);
        TestInstallation db;
        // The value goes as text, so the server converts amounts exactly.
        db.exec(QStringLiteral("INSERT INTO CADOBRA (NUMERO, EMPRESA, DATA, %1) "
                               "VALUES ('1', 1, '2024-03-10', CAST(? AS VARCHAR(1000)))")
                    .arg(column),
                {value});
        StepHarness harness(db);
        harness.run<ObraStep>(QStringLiteral("Obra.txt"));
        const QStringList records = harness.records(QStringLiteral("Obra.txt"));
        QCOMPARE(records.size(), 1);
        // The width stays 763 whatever the value, so no cut or padding shifts the later fields.
        QCOMPARE(records[0].size(), 763);
        // start is 1-based and mid is 0-based, hence start - 1.
        QCOMPARE(records[0].mid(start - 1, expected.size()), expected);
    }

    void obraContratoRecord()
    {
        TestInstallation db;
        // OB-1 falls in March; OB-0 falls in February, so its contract CT-002 is not sent.
        insertObra(db, QStringLiteral("OB-1"), 1, QDate(2024, 3, 5));
        insertObra(db, QStringLiteral("OB-0"), 1, QDate(2024, 2, 5));
        db.exec(QStringLiteral("INSERT INTO CONTRATOS (CODIGO, NUMOBRA) VALUES ('CT-015/2024-ADM', 'OB-1')"));
        db.exec(QStringLiteral("INSERT INTO CONTRATOS (CODIGO, NUMOBRA) VALUES ('CT-002', 'OB-0')"));
        StepHarness harness(db);
        const auto result = harness.run<ObraContratoStep>(QStringLiteral("ObraContrato.txt"));

        QCOMPARE(result.status[0].status, FileStatus::Gerado);
        // The contract code "CT-015/2024-ADM" is cleaned to "CT0152024ADM" and left-aligned in 16
        // places; 4+10+16+6 = 36.
        const QString expected = QStringLiteral("1234")    // UG
            + QStringLiteral("OB1       ")                  // work
            + QStringLiteral("CT0152024ADM    ")            // contract, cleaned
            + QStringLiteral("202403");                     // competence of the work date
        QCOMPARE(expected.size(), 36);
        QCOMPARE(harness.records(QStringLiteral("ObraContrato.txt")), QStringList{expected});
    }

    // Assignments go with their work's month, whatever their own dates.
    void obraFisRecord()
    {
        TestInstallation db;
        insertObra(db, QStringLiteral("OB-1"), 1, QDate(2024, 3, 31));
        insertObra(db, QStringLiteral("OB-0"), 1, QDate(2024, 2, 28));
        // An assignment starting in January on a March work is sent; the February work's March
        // assignment below is not.
        db.exec(QStringLiteral("INSERT INTO CADOBRAFISCAL (NUMOBRA, NUMFISCAL, DTINI, DTFIM) VALUES (?, ?, ?, ?)"),
                {QStringLiteral("OB-1"), 7, QDate(2024, 1, 2), QVariant()});
        db.exec(QStringLiteral("INSERT INTO CADOBRAFISCAL (NUMOBRA, NUMFISCAL, DTINI, DTFIM) VALUES (?, ?, ?, ?)"),
                {QStringLiteral("OB-0"), 8, QDate(2024, 3, 1), QDate(2024, 3, 31)});
        StepHarness harness(db);
        const auto result = harness.run<ObraFisStep>(QStringLiteral("ObraFis.txt"));

        QCOMPARE(result.status[0].status, FileStatus::Gerado);
        // The inspector number is left-aligned in ten places after 16 blanks, and the missing end
        // date gives eight blanks; 4+10+16+10+6+8+8 = 62.
        const QString expected = QStringLiteral("1234")    // UG
            + QStringLiteral("OB1       ")                  // work
            + blanks(16)
            + QStringLiteral("7         ")                  // inspector
            + QStringLiteral("202403")                      // competence of the work date
            + QStringLiteral("02012024")                    // start
            + blanks(8);                                    // no end
        QCOMPARE(expected.size(), 62);
        QCOMPARE(harness.records(QStringLiteral("ObraFis.txt")), QStringList{expected});
    }

    // Measurements go with their work's month, not with the measurement date.
    void obraMedRecord()
    {
        TestInstallation db;
        insertObra(db, QStringLiteral("OB-1"), 1, QDate(2024, 3, 5));
        // A December 2023 work, so its March measurement is left out.
        insertObra(db, QStringLiteral("OB-0"), 1, QDate(2023, 12, 5));
        const QString insert = QStringLiteral(
            "INSERT INTO CADOBRAMEDICAO (NUMOBRA, NUMMED, DTINI, DTFIM, DTMED, VALOR, NOTA, DTNOTA, NUMFISCAL1, "
            "NUMFISCAL2, CPF, NOME) VALUES (?, ?, ?, ?, ?, CAST(? AS VARCHAR(20)), ?, ?, ?, ?, ?, ?)");
        // 98765.40 gives "0000000009876540" and "NF-000123" gives "NF000123". The null second
        // inspector gives blanks. The name loses its accents and is uppercased but keeps its
        // period.
        db.exec(insert, {QStringLiteral("OB-1"), 2, QDate(2024, 1, 1), QDate(2024, 1, 31), QDate(2024, 2, 5),
                         QStringLiteral("98765.40"), QStringLiteral("NF-000123"), QDate(2024, 2, 10), 7, QVariant(),
                         QStringLiteral("11144477735"), QStringLiteral("Construtora Ação Ltda.")});
        db.exec(insert, {QStringLiteral("OB-0"), 1, QDate(2024, 3, 1), QDate(2024, 3, 31), QDate(2024, 3, 31),
                         QStringLiteral("1.00"), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                         QVariant()});
        StepHarness harness(db);
        const auto result = harness.run<ObraMedStep>(QStringLiteral("ObraMed.txt"));

        QCOMPARE(result.status[0].status, FileStatus::Gerado);
        const QString expected = QStringLiteral("1234")                         // 1 UG
            + QStringLiteral("OB1       ")                                       // 2 work
            + QStringLiteral("2         ")                                       // 3 measurement
            + QStringLiteral("202403")                                           // 4 competence of the work date
            + QStringLiteral("01012024")                                         // 5 start
            + QStringLiteral("31012024")                                         // 6 end
            + QStringLiteral("05022024")                                         // 7 measurement date
            + QStringLiteral("0000000009876540")                                 // 8 amount
            + QStringLiteral("NF000123").leftJustified(20)                       // 9 invoice
            + QStringLiteral("10022024")                                         // 10 invoice date
            + QStringLiteral("7         ")                                       // 11 first inspector
            + blanks(10)                                                         // 12 no second inspector
            + QStringLiteral("11144477735")                                      // 13 CPF
            + QStringLiteral("CONSTRUTORA ACAO LTDA.").leftJustified(100);       // 14 name
        // 4+10+10+6+8+8+8+16+20+8+10+10+11+100 = 229.
        QCOMPARE(expected.size(), 229);
        QCOMPARE(harness.records(QStringLiteral("ObraMed.txt")), QStringList{expected});
    }

    void obraMedNullMeasurement()
    {
        TestInstallation db;
        insertObra(db, QStringLiteral("9"), 1, QDate(2024, 3, 5));
        // A measurement with only its keys: every date blank, a zero amount, every other field
        // blank, and the width unchanged.
        db.exec(QStringLiteral("INSERT INTO CADOBRAMEDICAO (NUMOBRA, NUMMED) VALUES ('9', 1)"));
        StepHarness harness(db);
        harness.run<ObraMedStep>(QStringLiteral("ObraMed.txt"));
        // 24 blanks cover the three dates; the final 159 cover invoice, invoice date, both
        // inspectors, CPF and name.
        const QString expected = QStringLiteral("1234") + QStringLiteral("9         ") + QStringLiteral("1         ")
            + QStringLiteral("202403") + blanks(24)       // no dates
            + QStringLiteral("0000000000000000")           // no amount: zero
            + blanks(20 + 8 + 10 + 10 + 11 + 100);
        QCOMPARE(harness.records(QStringLiteral("ObraMed.txt")), QStringList{expected});
    }

    // The whole register in any month, with no entity filter.
    void fiscalRecord()
    {
        TestInstallation db;
        // "José d'Ávila" gives "JOSE DAVILA" and "RJ-123456/D" gives "RJ123456D"; the CPF keeps
        // its digits only, left-aligned in 20 places.
        db.exec(QStringLiteral("INSERT INTO CADFISCAL (CODIGO, NOME, CREA, CPF) VALUES (?, ?, ?, ?)"),
                {7, QStringLiteral("José d'Ávila"), QStringLiteral("RJ-123456/D"), QStringLiteral("111.444.777-35")});
        StepHarness harness(db);
        // Month 7 and entity 5 differ from the defaults, yet the inspector is still sent, so
        // Fiscal applies no period or entity filter.
        harness.inputs.mes = 7;
        harness.inputs.entidade = 5;
        const auto result = harness.run<FiscalStep>(QStringLiteral("Fiscal.txt"));

        QCOMPARE(result.status[0].status, FileStatus::Gerado);
        const QString expected = QStringLiteral("1234")                 // UG
            + QStringLiteral("7         ")                               // code
            + QStringLiteral("JOSE DAVILA").leftJustified(50)            // name, cleaned
            + QStringLiteral("RJ123456D").leftJustified(16)              // professional registration
            + QStringLiteral("11144477735").leftJustified(20);           // CPF digits, left-aligned
        // 4+10+50+16+20 = 100.
        QCOMPARE(expected.size(), 100);
        QCOMPARE(harness.records(QStringLiteral("Fiscal.txt")), QStringList{expected});
    }

    void noRowsWriteNoFile()
    {
        TestInstallation db;
        StepHarness harness(db);
        const QStringList names = {QStringLiteral("Obra.txt"), QStringLiteral("ObraContrato.txt"),
                                   QStringLiteral("ObraFis.txt"), QStringLiteral("ObraMed.txt"),
                                   QStringLiteral("Fiscal.txt")};
        // Runs all five steps together on an empty installation. Each must report SemDados, write
        // no file and log nothing, Fiscal included, since its register is empty too.
        std::vector<std::unique_ptr<FileStep>> steps;
        steps.push_back(std::make_unique<ObraStep>(names[0], names[0]));
        steps.push_back(std::make_unique<ObraContratoStep>(names[1], names[1]));
        steps.push_back(std::make_unique<ObraFisStep>(names[2], names[2]));
        steps.push_back(std::make_unique<ObraMedStep>(names[3], names[3]));
        steps.push_back(std::make_unique<FiscalStep>(names[4], names[4]));
        const auto result = harness.run(std::move(steps));
        // One status per step, in the order pushed, so status[i] belongs to names[i].
        QCOMPARE(result.status.size(), names.size());
        for (int i = 0; i < names.size(); ++i) {
            QCOMPARE(result.status[i].status, FileStatus::SemDados);
            QVERIFY(!harness.exists(names[i]));
        }
        QVERIFY(result.errors.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestWorksFiles)
#include "tst_works_files.moc"
