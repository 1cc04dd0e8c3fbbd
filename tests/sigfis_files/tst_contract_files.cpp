/*
 * Tests the five steps that write fixed-width text files for contracts, contract amendments,
 * agreements, agreement amendments and agreement participation. Each test builds a fresh
 * TestInstallation database and fills it through the helpers in the anonymous namespace. It then
 * runs one or more steps through StepHarness and compares the written records, either whole or as
 * slices at character offsets, with strings assembled field by field. The left() and blanks()
 * helpers reproduce the padding and cutting, so each expected string's width can be checked before
 * the record comparison. A step with nothing to write is expected to report SemDados and leave no
 * file.
 */
#include "sigfis_files/contract_files.h"
#include "step_harness.h"
#include "test_installation.h"

#include <QTest>

namespace {

// A run of width spaces, used for the fields the steps leave empty; a width of 0 gives an empty
// string.
QString blanks(int width)
{
    return QString(width, QLatin1Char(' '));
}

// The text cut or padded to the width, as a left-aligned field.
QString left(const QString &text, int width)
{
    // Truncation is on, so a longer text is cut rather than widening the record: "ABCDEF" with
    // width 4 gives "ABCD", while "AB" gives "AB  ".
    return text.leftJustified(width, QLatin1Char(' '), true);
}

// Every test passes CODIF 7 because insertCommitment, insertContract and insertAgreement all
// hard-code supplier 7; changing the code here alone would leave those rows pointing at no
// supplier.
void insertSupplier(TestInstallation &db, int codif, const QString &nome, const QString &insmf)
{
    // INSMF is stored with its punctuation; the expected records show how each step strips it (all
    // punctuation for Contrato, only slash and hyphen for PartConv).
    db.exec(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (?, ?, ?)"), {codif, nome, insmf});
}

// Allocation rows carry fixed classification values, and the expected records are built from them.
// CATEC '3.3.90.39.99' appears as 33903999, SUBFUNCAO '361' as " 361" or "361 " depending on the
// file, and PROGRAMA as 0012. EMPRESA is a QVariant so that adCont can store a null entity.
void insertAllocation(TestInstallation &db, int ficha, const QVariant &empresa, const QString &projativ)
{
    db.exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, ORGAO, CODLO, PROGRAMA, PROJATIV, ELEMENTO, CATEC, "
                           "FONCODIGO, FUNCAO, SUBFUNCAO, ACAO) "
                           "VALUES (?, ?, '02', '02010001', '0012', ?, '33903900', '3.3.90.39.99', '100', '12', "
                           "'361', '2015')"),
            {ficha, empresa, projativ});
}

// Adds a commitment dated 2024-03-01 for supplier 7, worth 100. CONTRATO ties it to a contract by
// the same code string used in insertContract. VINGRUPO and VINCODIGO default to null; the
// agreement tests set them to '010' and '001' to match an agreement's earmark, since
// insertAgreement fixes VINCODIGO at '001'.
void insertCommitment(TestInstallation &db, int pkemp, int ficha, const QVariant &contrato,
                      const QVariant &vingrupo = {}, const QVariant &vincodigo = {})
{
    // pkemp is bound twice, so NEMPG always equals PKEMP in these tests.
    db.exec(QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, CONTRATO, VINGRUPO, "
                           "VINCODIGO) VALUES (?, ?, ?, 7, '2024-03-01', 100, ?, ?, ?)"),
            {pkemp, pkemp, ficha, contrato, vingrupo, vincodigo});
}

// Only the code, entity, start date (VIGENI), value and type vary. Signing on 2024-03-05, end on
// 2025-03-09, publication on 2024-03-12 and the texts with accents, hyphen and slash are fixed,
// and the expected records show them cleaned. The selection tests move VIGENI in and out of March
// 2024.
void insertContract(TestInstallation &db, const QString &codigo, int empresa, const QString &vigeni,
                    const QVariant &valcon, const QVariant &tipoco)
{
    db.exec(QStringLiteral("INSERT INTO CONTRATOS (CODIGO, EMPRESA, NPROLI, OBJETO, CODIF, DTASSI, VIGENI, VIGENF, "
                           "VEICPUB, DTPUBL, VALCON, TIPOCO, FLEGAL) VALUES (?, ?, 'Proc. 123/2024', "
                           "'Reforma da Escola-Modelo', 7, '2024-03-05', ?, '2025-03-09', 'Diário Oficial', "
                           "'2024-03-12', ?, ?, 'Lei nº 8.666/93')"),
            {codigo, empresa, vigeni, valcon, tipoco});
}

// NUMCONV is always "Conv-" plus the key, so key "1" gives "Conv-1", written as CONV1. ESPECIF
// holds a CR LF pair, which the expected records show dropped. FONCODIGO '200' is the agreement's
// own source, used by adConv.
void insertAgreement(TestInstallation &db, const QString &convenio, const QString &data, const QVariant &valor,
                     const QString &vingrupo)
{
    db.exec(QStringLiteral("INSERT INTO CADCONV (CONVENIO, NUMCONV, ESPECIF, DATA, DTVENC, LEGISLACAONUM, VALOR, "
                           "DTPUB, CODIF, NOME, FONCODIGO, VINGRUPO, VINCODIGO) VALUES (?, ?, "
                           "?, ?, '2025-12-31', 'Lei 1.234/2023', ?, '2024-03-20', 7, "
                           "'Secretaria de Saúde', '200', ?, '001')"),
            {convenio, QStringLiteral("Conv-") + convenio, QStringLiteral("Convênio de saúde\r\nAtenção básica"),
             data, valor, vingrupo});
}

} // namespace

// A Qt Test case: each private slot runs as one test, and a slot ending in _data supplies rows for
// the slot of the same name without it.
class TestContractFiles : public QObject
{
    Q_OBJECT

private slots:
    // Builds one contract with every field filled and checks the whole 419-character record.
    void contrato()
    {
        // A new installation per test keeps the rows of one test out of the others.
        TestInstallation db;
        insertSupplier(db, 7, QStringLiteral("Construtora Alfa Ltda"), QStringLiteral("12.345.678/0001-95"));
        // This FONCODIGO row maps the allocation's source '100' to 1001 in field 26; without it
        // the source is written as "   0", as contratoSelection expects.
        db.exec(QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, TIPO, FONCODIGOTCE) "
                               "VALUES ('100', 'Recursos Ordinários', 'O', '1001')"));
        // VALCON 150000.50 is expected as 0000000015000050: cents with no decimal point,
        // zero-filled to 16 digits. TIPOCO "2" gives code 14 in field 31.
        insertContract(db, QStringLiteral("015/2024"), 1, QStringLiteral("2024-03-10"), QStringLiteral("150000.50"),
                       QStringLiteral("2"));
        insertAllocation(db, 5, 1, QStringLiteral("2015"));
        // two commitments on one allocation: one record
        insertCommitment(db, 1, 5, QStringLiteral("015/2024"));
        // The second commitment repeats the allocation; the record comparison against a
        // one-element list requires that it does not produce a second line.
        insertCommitment(db, 2, 5, QStringLiteral("015/2024"));
        StepHarness harness(db);
        const auto result = harness.run<ContratoStep>(QStringLiteral("Contrato.txt"));

        // status holds one entry per step run, so index 0 is the only step here.
        QCOMPARE(result.status[0].status, FileStatus::Gerado);
        QVERIFY(result.errors.isEmpty());
        // The expected cleaning: 'Proc. 123/2024' becomes PROC. 1232024, with the slash dropped
        // and the dot and space kept. The hyphen in Escola-Modelo and the accent in Diário also
        // go, and the CNPJ keeps only its 14 digits, preceded by type 2.
        const QString expected = QStringLiteral("1234")      // 1 UG
            + left(QStringLiteral("PROC. 1232024"), 36)          // 2 NPROLI cleaned
            + left(QStringLiteral("015/2024"), 16)               // 3 CODIGO as stored
            + QStringLiteral(" 1")                               // 4
            + left(QStringLiteral("REFORMA DA ESCOLAMODELO"), 100) // 5 OBJETO
            + QStringLiteral("2")                                // 6 document type: CNPJ
            + QStringLiteral("12345678000195")                   // 7 document digits
            + left(QStringLiteral("CONSTRUTORA ALFA LTDA"), 50)  // 8 NOME
            + QStringLiteral("05032024")                         // 9 DTASSI
            + QStringLiteral("09032025")                         // 10 VIGENF
            + left(QStringLiteral("DIARIO OFICIAL"), 50)         // 11 VEICPUB
            + QStringLiteral("12032024")                         // 12 DTPUBL
            + QStringLiteral("0000000015000050")                 // 13 VALCON
            + QStringLiteral("202403")                           // 14 competence
            + blanks(30)                                         // 15
            + QStringLiteral("10032024")                         // 16 VIGENI
            + blanks(16)                                         // 17
            + QStringLiteral("0201")                             // 18 unit
            + QStringLiteral("0201")                             // 19 unit again
            + QStringLiteral("0012")                             // 20 PROGRAMA
            + QStringLiteral("2")                                // 21 action type
            + blanks(1)                                          // 22
            + QStringLiteral("2015")                             // 23 PROJATIV
            + blanks(1)                                          // 24
            + QStringLiteral("33903900")                         // 25 ELEMENTO
            + QStringLiteral("1001")                             // 26 court source
            + QStringLiteral("2024")                             // 27 ANO
            + QStringLiteral("12")                               // 28 FUNCAO
            + QStringLiteral(" 361")                             // 29 SUBFUNCAO
            + QStringLiteral("2")                                // 30
            + QStringLiteral("14")                               // 31 contract type
            + QStringLiteral("N")                                // 32
            + QStringLiteral("N");                               // 33
        // Checking the width first shows a mistake in the expected string itself, apart from a
        // mismatch with the step's output.
        QCOMPARE(expected.size(), 419);
        // Comparing against a one-element list also checks that exactly one record was written.
        QCOMPARE(harness.records(QStringLiteral("Contrato.txt")), QStringList{expected});
    }

    // TIPOCO values mapped to the two-character code in field 31. Single-digit codes are
    // right-aligned with a leading space, and 5, 7, an empty string and null all fall to 17.
    void contratoTipo_data()
    {
        QTest::addColumn<QVariant>("tipoco");
        QTest::addColumn<QString>("code");
        QTest::newRow("1") << QVariant(QStringLiteral("1")) << QStringLiteral(" 2");
        QTest::newRow("2") << QVariant(QStringLiteral("2")) << QStringLiteral("14");
        QTest::newRow("3") << QVariant(QStringLiteral("3")) << QStringLiteral("15");
        QTest::newRow("4") << QVariant(QStringLiteral("4")) << QStringLiteral(" 9");
        QTest::newRow("6") << QVariant(QStringLiteral("6")) << QStringLiteral(" 4");
        QTest::newRow("8") << QVariant(QStringLiteral("8")) << QStringLiteral(" 3");
        QTest::newRow("5") << QVariant(QStringLiteral("5")) << QStringLiteral("17");
        QTest::newRow("7") << QVariant(QStringLiteral("7")) << QStringLiteral("17");
        QTest::newRow("empty") << QVariant(QString(QLatin1String(""))) << QStringLiteral("17");
        QTest::newRow("null") << QVariant() << QStringLiteral("17");
    }
    void contratoTipo()
    {
        QFETCH(QVariant, tipoco);
        QFETCH(QString, code);
        TestInstallation db;
        insertSupplier(db, 7, QStringLiteral("Construtora Alfa Ltda"), QStringLiteral("12.345.678/0001-95"));
        // The contract has no allocation or commitment, yet exactly one record is still expected.
        insertContract(db, QStringLiteral("015/2024"), 1, QStringLiteral("2024-03-10"), 1, tipoco);
        StepHarness harness(db);
        harness.run<ContratoStep>(QStringLiteral("Contrato.txt"));
        const QStringList records = harness.records(QStringLiteral("Contrato.txt"));
        QCOMPARE(records.size(), 1);
        // Offset 415 is the sum of the widths of fields 1 to 30 (419 minus the 2-character type
        // and the two trailing flags).
        QCOMPARE(records[0].mid(415, 2), code);
    }

    // A contract of another entity without commitments is sent, with an
    // empty classification, an unknown source and a zero amount for a null
    // value; one of another entity with a commitment of this entity's
    // allocation is not, nor one starting outside the month.
    void contratoSelection()
    {
        // Contracts A and B belong to entity 2, and C and D to entity 1 but start in April and
        // February. Only A, starting on 2024-03-31, is expected, which shows that the last day of
        // the month counts.
        TestInstallation db;
        insertSupplier(db, 7, QStringLiteral("José da Silva"), QStringLiteral("111.444.777-35"));
        // A null VALCON is expected as sixteen zeros at offset 297.
        insertContract(db, QStringLiteral("A"), 2, QStringLiteral("2024-03-31"), {}, QStringLiteral("1"));
        insertContract(db, QStringLiteral("B"), 2, QStringLiteral("2024-03-01"), 10, QStringLiteral("1"));
        insertContract(db, QStringLiteral("C"), 1, QStringLiteral("2024-04-01"), 10, QStringLiteral("1"));
        insertContract(db, QStringLiteral("D"), 1, QStringLiteral("2024-02-29"), 10, QStringLiteral("1"));
        insertAllocation(db, 5, 1, QStringLiteral("2015"));
        // B's commitment uses allocation 5, which belongs to entity 1, so B is expected to be left
        // out even though it starts on 2024-03-01.
        insertCommitment(db, 1, 5, QStringLiteral("B"));
        StepHarness harness(db);
        harness.run<ContratoStep>(QStringLiteral("Contrato.txt"));
        const QStringList records = harness.records(QStringLiteral("Contrato.txt"));
        QCOMPARE(records.size(), 1);
        // Offset 40 is 4 for UG plus 36 for NPROLI, so this slice is the contract code.
        QCOMPARE(records[0].mid(40, 16), left(QStringLiteral("A"), 16));
        // Offset 158 covers the document type and the 14-character number: a CPF gives type 1 and
        // its 11 digits padded with three blanks.
        QCOMPARE(records[0].mid(158, 15), QStringLiteral("111144477735   ")); // CPF: type 1, digits left-aligned
        QCOMPARE(records[0].mid(297, 16), QStringLiteral("0000000000000000"));
        // Offset 373 spans fields 18 to 31. With no allocation, everything is blank except the
        // year, the source written as "   0", field 30 and TIPOCO 1 as " 2".
        QCOMPARE(records[0].mid(373, 44), blanks(4) + blanks(4) + blanks(4) // units, programme
                                              + blanks(1) + blanks(1) + blanks(4) + blanks(1) // action, projativ
                                              + blanks(8) + QStringLiteral("   0")          // element, source
                                              + QStringLiteral("2024") + blanks(2) + blanks(4) // year, function, subfunction
                                              + QStringLiteral("2") + QStringLiteral(" 2"));
    }

    // "0" means a special operation; a code not starting with a digit gives a
    // blank where the field is numeric and the character where it is not.
    void actionType_data()
    {
        // The first character of PROJATIV sets the action type: 1 is copied, 0 becomes 3, and a
        // letter gives a blank in Contrato and the upper-cased letter in AdCont.
        QTest::addColumn<QString>("projativ");
        QTest::addColumn<QString>("contrato");
        QTest::addColumn<QString>("aditivo");
        QTest::newRow("project") << QStringLiteral("1007") << QStringLiteral("1") << QStringLiteral("1");
        QTest::newRow("special") << QStringLiteral("0007") << QStringLiteral("3") << QStringLiteral("3");
        QTest::newRow("letter") << QStringLiteral("a007") << QStringLiteral(" ") << QStringLiteral("A");
    }
    void actionType()
    {
        QFETCH(QString, projativ);
        QFETCH(QString, contrato);
        QFETCH(QString, aditivo);
        TestInstallation db;
        insertSupplier(db, 7, QStringLiteral("Construtora Alfa Ltda"), QStringLiteral("12.345.678/0001-95"));
        insertContract(db, QStringLiteral("015/2024"), 1, QStringLiteral("2024-03-10"), 1, QStringLiteral("1"));
        // The action code is registered in TABPROJATIV as well as on the allocation, as adCont
        // also does.
        db.exec(QStringLiteral("INSERT INTO TABPROJATIV (PROJATIV, NOME) VALUES (?, 'Ação')"), {projativ});
        // One March amendment, so that AdCont has a record whose action type can be read.
        db.exec(QStringLiteral("INSERT INTO CONTRATOSADITAMENTO (CONTRATO, TERMO, DTLAN) "
                               "VALUES ('015/2024', '1', '2024-03-15')"));
        insertAllocation(db, 5, 1, projativ);
        insertCommitment(db, 1, 5, QStringLiteral("015/2024"));
        StepHarness harness(db);
        // Both steps run in one harness call over the same database; the vector owns the steps and
        // is moved into run.
        std::vector<std::unique_ptr<FileStep>> steps;
        steps.push_back(std::make_unique<ContratoStep>(QStringLiteral("Contrato.txt"), QString()));
        steps.push_back(std::make_unique<AdContStep>(QStringLiteral("AdCont.txt"), QString()));
        harness.run(std::move(steps));
        // value(0) gives an empty string when no record exists, so a missing record fails the
        // comparison instead of indexing out of range. Offset 385 is 373 plus the two units and
        // the programme.
        QCOMPARE(harness.records(QStringLiteral("Contrato.txt")).value(0).mid(385, 1), contrato);
        // Offset 382 in AdCont is the sum of fields 1 to 16, the 4-character UG up to the third
        // 4-character classification field.
        QCOMPARE(harness.records(QStringLiteral("AdCont.txt")).value(0).mid(382, 1), aditivo);
    }

    // Checks a full 460-character amendment record and its selection by launch month.
    void adCont()
    {
        TestInstallation db;
        insertSupplier(db, 7, QStringLiteral("Construtora Alfa Ltda"), QStringLiteral("12.345.678/0001-95"));
        // The contract belongs to entity 2 and started in 2023, yet its March amendment is still
        // expected. Amendments are picked by DTLAN, and the commitment's allocation has a null
        // entity.
        insertContract(db, QStringLiteral("015/2024-SEMED"), 2, QStringLiteral("2023-03-10"), 1, QStringLiteral("1"));
        db.exec(QStringLiteral("INSERT INTO TABPROJATIV (PROJATIV, NOME) VALUES ('2015', 'Manutenção')"));
        // the value is null: written as zero
        db.exec(QStringLiteral("INSERT INTO CONTRATOSADITAMENTO (CONTRATO, TERMO, DESCRICAO, DTLAN, "
                               "DATAENCERRAMENTO) VALUES ('015/2024-SEMED', '1º T.A.', 'Prorrogação de prazo', "
                               "'2024-03-15', '2025-03-09')"));
        // another month
        db.exec(QStringLiteral("INSERT INTO CONTRATOSADITAMENTO (CONTRATO, TERMO, DTLAN, VALOR) "
                               "VALUES ('015/2024-SEMED', '2', '2024-04-01', 5)"));
        // A null EMPRESA on the allocation, set against adContWithoutCommitmentOfEntity, where
        // entity 2 excludes the amendment.
        insertAllocation(db, 5, QVariant(), QStringLiteral("2015"));
        insertCommitment(db, 1, 5, QStringLiteral("015/2024-SEMED"));
        StepHarness harness(db);
        const auto result = harness.run<AdContStep>(QStringLiteral("AdCont.txt"));

        QCOMPARE(result.status[0].status, FileStatus::Gerado);
        // TERMO keeps º and the dots, FLEGAL drops only the slash, and SUBFUNCAO is left-aligned
        // here, unlike the right-aligned " 361" of Contrato. VEICPUB and DTPUBL come from the
        // contract.
        const QString expected = QStringLiteral("1234")       // 1 UG
            + left(QStringLiteral("015/2024-SEMED"), 26)          // 2 CONTRATO as stored
            + left(QStringLiteral("1º T.A."), 16)                 // 3 TERMO cleaned
            + left(QStringLiteral("PRORROGACAO DE PRAZO"), 50)    // 4 DESCRICAO
            + blanks(50)                                          // 5
            + QStringLiteral("15032024")                          // 6 DTLAN
            + QStringLiteral("09032025")                          // 7 DATAENCERRAMENTO
            + left(QStringLiteral("DIARIO OFICIAL"), 50)          // 8 VEICPUB
            + QStringLiteral("12032024")                          // 9 DTPUBL
            + QStringLiteral("0000000000000000")                  // 10 VALOR
            + blanks(120)                                         // 11
            + QStringLiteral("202403")                            // 12 competence
            + QStringLiteral("15032024")                          // 13 DTLAN
            + QStringLiteral("0201")                              // 14 unit
            + QStringLiteral("0201")                              // 15 unit again
            + QStringLiteral("0012")                              // 16 PROGRAMA
            + QStringLiteral("2")                                 // 17 action type
            + QStringLiteral("2015")                              // 18 PROJATIV
            + left(QStringLiteral("LEI Nº 8.66693"), 50)          // 19 FLEGAL
            + QStringLiteral("S")                                 // 20
            + QStringLiteral("2024")                              // 21 ANO
            + QStringLiteral("00  ")                              // 22
            + QStringLiteral("12")                                // 23 FUNCAO
            + QStringLiteral("33903999")                          // 24 CATEC digits
            + left(QStringLiteral("361"), 4);                     // 25 SUBFUNCAO
        // 460 is the sum of the 25 widths above.
        QCOMPARE(expected.size(), 460);
        QCOMPARE(harness.records(QStringLiteral("AdCont.txt")), QStringList{expected});
    }

    // Amendments of contracts without commitments, or whose commitments are
    // of another entity's allocation, are not sent.
    void adContWithoutCommitmentOfEntity()
    {
        // Both contracts start in March and each has a March amendment, so only the commitment
        // rule can exclude them.
        TestInstallation db;
        insertSupplier(db, 7, QStringLiteral("Construtora Alfa Ltda"), QStringLiteral("12.345.678/0001-95"));
        insertContract(db, QStringLiteral("A"), 1, QStringLiteral("2024-03-10"), 1, QStringLiteral("1"));
        insertContract(db, QStringLiteral("B"), 1, QStringLiteral("2024-03-10"), 1, QStringLiteral("1"));
        db.exec(QStringLiteral("INSERT INTO CONTRATOSADITAMENTO (CONTRATO, TERMO, DTLAN) VALUES ('A', '1', '2024-03-15')"));
        db.exec(QStringLiteral("INSERT INTO CONTRATOSADITAMENTO (CONTRATO, TERMO, DTLAN) VALUES ('B', '1', '2024-03-15')"));
        // The only allocation belongs to entity 2, so B's commitment does not count for this
        // entity.
        insertAllocation(db, 5, 2, QStringLiteral("2015"));
        insertCommitment(db, 1, 5, QStringLiteral("B"));
        StepHarness harness(db);
        const auto result = harness.run<AdContStep>(QStringLiteral("AdCont.txt"));
        // With no amendment left, the step is expected to report SemDados and write no file at
        // all, not an empty one.
        QCOMPARE(result.status[0].status, FileStatus::SemDados);
        QVERIFY(!harness.exists(QStringLiteral("AdCont.txt")));
    }

    // One record per commitment tied by the earmark, one with an empty
    // classification for an agreement without commitments.
    void convenio()
    {
        // Agreement 1 matches the commitment's earmark 010/001, agreement 2 has earmark 020 and no
        // commitment, and agreement 3 is dated April, so it is expected to be left out.
        TestInstallation db;
        insertSupplier(db, 7, QStringLiteral("Associação Beneficente"), QStringLiteral("12.345.678/0001-95"));
        db.exec(QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, TIPO, FONCODIGOTCE) "
                               "VALUES ('100', 'Recursos Ordinários', 'O', '1001')"));
        // The value -12.30 is expected as -000000000001230: the sign takes the first of the 16
        // characters and the cents fill the rest.
        insertAgreement(db, QStringLiteral("1"), QStringLiteral("2024-03-02"), QStringLiteral("-12.30"),
                        QStringLiteral("010"));
        insertAgreement(db, QStringLiteral("2"), QStringLiteral("2024-03-03"), {}, QStringLiteral("020"));
        insertAgreement(db, QStringLiteral("3"), QStringLiteral("2024-04-03"), 1, QStringLiteral("010"));
        // PROJATIV 0015 starts with 0, so the action type is 3 and the digits are copied
        // unchanged.
        insertAllocation(db, 5, 1, QStringLiteral("0015"));
        insertCommitment(db, 1, 5, {}, QStringLiteral("010"), QStringLiteral("001"));
        StepHarness harness(db);
        const auto result = harness.run<ConvenioStep>(QStringLiteral("Convenio.txt"));

        QCOMPARE(result.status[0].status, FileStatus::Gerado);
        // Builds the 354-character layout; only the number, date, value, competence and
        // classification vary between the two expected records.
        const auto record = [](const QString &numconv, const QString &data, const QString &valor,
                               const QString &competencia, const QString &classificacao) {
            return QStringLiteral("1234")                                   // 1 UG
                + left(numconv, 16)                                         // 2 NUMCONV
                + blanks(16)                                                // 3
                + left(QStringLiteral("CONVENIO DE SAUDEATENCAO BASICA"), 60) // 4 ESPECIF, line breaks dropped
                + blanks(50)                                                // 5
                + data                                                      // 6 DATA
                + QStringLiteral("31122025")                                // 7 DTVENC
                + left(QStringLiteral("LEI 1.2342023"), 26)                 // 8 LEGISLACAONUM
                + blanks(8) + blanks(50)                                    // 9, 10
                + QStringLiteral("20032024")                                // 11 DTPUB
                + valor                                                     // 12 VALOR
                + QStringLiteral("1 ")                                      // 13
                + blanks(30)                                                // 14
                + competencia                                               // 15 competence
                + data                                                      // 16 DATA
                + classificacao                                             // 17 to 23
                + QStringLiteral("20");                                     // 24 first digits of the year
        };
        // The classification comes from the allocation (organ "  02", unit 0201) and its source
        // maps through the FONCODIGO row to 1001.
        const QString withCommitment = record(QStringLiteral("CONV1"), QStringLiteral("02032024"),
                                              QStringLiteral("-000000000001230"), QStringLiteral("202403"),
                                              QStringLiteral("  02") + QStringLiteral("0201") // organ, unit
                                                  + QStringLiteral("0012")                  // programme
                                                  + QStringLiteral("3")                     // special operation
                                                  + QStringLiteral("0015")                  // projativ digits
                                                  + QStringLiteral("33903999")              // CATEC
                                                  + QStringLiteral("1001"))                 // court source
            + QStringLiteral("12") + QStringLiteral(" 361") + blanks(1);                 // 25 to 27
        // With no commitment, fields 17 to 23 are blank except the source "   0", and fields 25 to
        // 27 are blank too.
        const QString withoutCommitment = record(QStringLiteral("CONV2"), QStringLiteral("03032024"),
                                                 QStringLiteral("0000000000000000"), QStringLiteral("202403"),
                                                 blanks(4 + 4 + 4 + 1 + 4 + 8) + QStringLiteral("   0"))
            + blanks(2) + blanks(4) + blanks(1);
        QCOMPARE(withCommitment.size(), 354);
        QCOMPARE(withoutCommitment.size(), 354);
        QStringList records = harness.records(QStringLiteral("Convenio.txt"));
        // The order of the written records is not fixed, so both lists are compared sorted; CONV1
        // sorts before CONV2.
        records.sort();
        QCOMPARE(records, (QStringList{withCommitment, withoutCommitment}));
    }

    void adConv()
    {
        TestInstallation db;
        // The source row maps the agreement's own source '200' to 2002. The allocation's source
        // '100' has no row here, and the record expects 2002.
        insertSupplier(db, 7, QStringLiteral("Associação Beneficente"), QStringLiteral("12.345.678/0001-95"));
        db.exec(QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, TIPO, FONCODIGOTCE) "
                               "VALUES ('200', 'Saúde', 'V', '2002')"));
        // The agreement is dated 2023; its amendments are expected because they are launched in
        // March 2024.
        insertAgreement(db, QStringLiteral("CV-7"), QStringLiteral("2023-05-02"), 1, QStringLiteral("010"));
        db.exec(QStringLiteral("INSERT INTO TABPROJATIV (PROJATIV, NOME) VALUES ('2015', 'Manutenção')"));
        db.exec(QStringLiteral("INSERT INTO CADCONVADITAMENTO (CONVENIO, TERMO, DESCRICAO, DTLAN, DATAENCERRAMENTO, "
                               "VALOR) VALUES ('CV-7', '1', 'Aditivo de valor', '2024-03-15', '2026-12-31', 2500)"));
        // without value nor closing date
        db.exec(QStringLiteral("INSERT INTO CADCONVADITAMENTO (CONVENIO, TERMO, DTLAN) VALUES ('CV-7', '2', "
                               "'2024-03-31')"));
        // The allocation joins through the commitment's earmark 010/001 and gives the organ, unit,
        // programme, action and CATEC.
        insertAllocation(db, 5, 1, QStringLiteral("2015"));
        insertCommitment(db, 1, 5, {}, QStringLiteral("010"), QStringLiteral("001"));
        StepHarness harness(db);
        const auto result = harness.run<AdConvStep>(QStringLiteral("AdConv.txt"));

        QCOMPARE(result.status[0].status, FileStatus::Gerado);
        // Builds the 805-character amendment record; TERMO, description, launch date, closing date
        // and value vary between the two.
        const auto record = [](const QString &termo, const QString &descricao, const QString &dtlan,
                               const QString &encerramento, const QString &valor) {
            return QStringLiteral("1234")                        // 1 UG
                + left(QStringLiteral("CV7"), 16)                // 2 CONVENIO cleaned
                + left(termo, 16)                                // 3 TERMO
                + blanks(16)                                     // 4
                + left(descricao, 300)                           // 5 DESCRICAO
                + blanks(50)                                     // 6
                + dtlan                                          // 7 DTLAN
                + encerramento                                   // 8 closing day and month, exercise year
                + left(QStringLiteral("LEI 1.2342023"), 100)     // 9 LEGISLACAONUM
                + blanks(8) + blanks(50)                         // 10, 11
                + QStringLiteral("20032024")                     // 12 DTPUB
                + valor                                          // 13 VALOR of the amendment
                + QStringLiteral("1 ")                           // 14
                + blanks(30)                                     // 15
                + QStringLiteral("202403")                       // 16 competence
                + dtlan                                          // 17 DTLAN
                + blanks(120)                                    // 18
                + QStringLiteral("  02")                         // 19 ORGAO
                + QStringLiteral("0201")                         // 20 unit
                + QStringLiteral("0012")                         // 21 PROGRAMA
                + QStringLiteral("2")                            // 22 action type
                + QStringLiteral("2015")                         // 23 PROJATIV
                + QStringLiteral("33903999")                     // 24 CATEC
                + QStringLiteral("2002")                         // 25 court source of the agreement
                + QStringLiteral("2024")                         // 26 ANO
                + QStringLiteral("12")                           // 27 FUNCAO
                + QStringLiteral(" 361");                        // 28 SUBFUNCAO
        };
        // The closing date 2026-12-31 is expected as 31122024, with the day and month kept and the
        // year replaced by 2024. The value 2500 becomes 0000000000250000.
        const QString first = record(QStringLiteral("1"), QStringLiteral("ADITIVO DE VALOR"),
                                     QStringLiteral("15032024"), QStringLiteral("31122024"),
                                     QStringLiteral("0000000000250000"));
        // A null description leaves 300 blanks, a null closing date gives four blanks plus 2024,
        // and a null value gives zeros.
        const QString second = record(QStringLiteral("2"), QString(), QStringLiteral("31032024"),
                                      QStringLiteral("    2024"), QStringLiteral("0000000000000000"));
        // Only the first width is checked; the second is built by the same lambda with fields of
        // the same widths.
        QCOMPARE(first.size(), 805);
        QStringList records = harness.records(QStringLiteral("AdConv.txt"));
        records.sort();
        // Sorting orders the records by TERMO, 1 before 2, since the fields before it are equal.
        QCOMPARE(records, (QStringList{first, second}));
    }

    // One record per revenue allocation of the entity tied by the earmark.
    void partConv()
    {
        // Participation rows come from revenue allocations (RECDIS) that carry the agreement's
        // earmark 010/001.
        TestInstallation db;
        insertSupplier(db, 7, QStringLiteral("Associação Beneficente"), QStringLiteral("12.345.678/0001-95"));
        insertAgreement(db, QStringLiteral("CV-7"), QStringLiteral("2024-03-02"), QStringLiteral("1234.56"),
                        QStringLiteral("010"));
        // Fichas 1 and 2 belong to entity 1; ficha 3 belongs to entity 2, and ficha 4 has a null
        // entity. Only two records are expected.
        db.exec(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, VINGRUPO, VINCODIGO) VALUES (1, 1, '010', '001')"));
        db.exec(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, VINGRUPO, VINCODIGO) VALUES (2, 1, '010', '001')"));
        db.exec(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, VINGRUPO, VINCODIGO) VALUES (3, 2, '010', '001')"));
        db.exec(QStringLiteral("INSERT INTO RECDIS (FICHA, VINGRUPO, VINCODIGO) VALUES (4, '010', '001')"));
        StepHarness harness(db);
        const auto result = harness.run<PartConvStep>(QStringLiteral("PartConv.txt"));

        QCOMPARE(result.status[0].status, FileStatus::Gerado);
        // Here INSMF keeps its dots, drops the slash and hyphen, and is cut to 14 characters.
        // NUMCONV 'Conv-CV-7' becomes CONVCV7, and 1234.56 becomes 0000000000123456.
        const QString expected = left(QStringLiteral("CONVCV7"), 16)     // 1 NUMCONV
            + QStringLiteral("1234")                                     // 2 UG
            + QStringLiteral("2")                                        // 3 document type
            + QStringLiteral("12.345.6780001")                           // 4 INSMF cleaned, dots kept, cut
            + left(QStringLiteral("ASSOCIACAO BENEFICENTE"), 50)         // 5 NOME
            + QStringLiteral("0000000000123456")                         // 6 VALOR
            + blanks(112)                                                // 7
            + QStringLiteral("202403")                                   // 8 competence
            + left(QStringLiteral("SECRETARIA DE SAUDE"), 40)            // 9 the agreement's NOME
            + QStringLiteral("02032024")                                 // 10 DATA
            + QStringLiteral("31122025");                                // 11 DTVENC
        QCOMPARE(expected.size(), 275);
        // Both allocations give identical records, since no field in this layout comes from the
        // revenue allocation itself.
        QCOMPARE(harness.records(QStringLiteral("PartConv.txt")), (QStringList{expected, expected}));
    }

    // Runs every step against an empty installation; each must report SemDados and create no file.
    void noRowsWritesNoFile()
    {
        TestInstallation db;
        StepHarness harness(db);
        std::vector<std::unique_ptr<FileStep>> steps;
        steps.push_back(std::make_unique<ContratoStep>(QStringLiteral("Contrato.txt"), QString()));
        steps.push_back(std::make_unique<AdContStep>(QStringLiteral("AdCont.txt"), QString()));
        steps.push_back(std::make_unique<ConvenioStep>(QStringLiteral("Convenio.txt"), QString()));
        steps.push_back(std::make_unique<AdConvStep>(QStringLiteral("AdConv.txt"), QString()));
        steps.push_back(std::make_unique<PartConvStep>(QStringLiteral("PartConv.txt"), QString()));
        const auto result = harness.run(std::move(steps));
        // One status entry per step, in the order the steps were pushed.
        QCOMPARE(result.status.size(), 5);
        for (const StatusEntry &entry : result.status) {
            QCOMPARE(entry.status, FileStatus::SemDados);
            // The file name is passed as the failure message, so a failure shows which step left a
            // file behind.
            QVERIFY2(!harness.exists(entry.fileName), qPrintable(entry.fileName));
        }
    }
};

// QTEST_GUILESS_MAIN builds a main that runs the slots without a GUI application. The moc include
// is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestContractFiles)
#include "tst_contract_files.moc"
