/*
 * Checks the commitment steps against fixed-width records assembled by hand from seeded rows. The
 * anonymous-namespace helpers seed a shared allocation (FICHA 1 of EMPRESA 1, source '0100') and
 * creditor 7, and they insert commitments whose amounts are bound as text so cents stay exact.
 * Each test then builds a StepHarness over its own TestInstallation, runs one step, and compares
 * records, statuses and logged errors. Where the database does not fix the order, records are
 * sorted before comparing. Every expected record carries competence 202403, and rows dated in
 * other months are expected to be left out.
 */
#include "sigfis_files/commitment_files.h"
#include "step_harness.h"
#include "test_installation.h"

#include <QDate>
#include <QSet>
#include <QTest>

namespace {

// A null QString; the data rows pass it through orNull so that it becomes SQL NULL rather than an
// empty string.
const QString kNull;
// A null QVariant that still carries the QString type, so the bound parameter is NULL but remains
// text.
const QVariant kNullText = QVariant(QMetaType::fromType<QString>());

QString blanks(int count)
{
    return QString(count, QLatin1Char(' '));
}

// An allocation of the entity (unit "0201") and a creditor with a valid CNPJ.
void insertAllocationAndCreditor(TestInstallation &db)
{
    // Source '0100' carries court code '1001', the value expected in Empenho's source field. The
    // allocation's CODLO '02010' is expected as its first four characters, '0201'. Its CATEC
    // '3.3.90.39.99' is expected as the digits '33903999'.
    db.exec(QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, TIPO, FONCODIGOTCE) "
                           "VALUES ('0100', 'Recursos Ordinários', 'L', '1001')"));
    db.exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, ORGAO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, "
                           "CATEC, FONCODIGO, EXTRA) "
                           "VALUES (1, 1, '02010', '02', '04', '122', '0012', '2001', '3.3.90.39.99', '0100', 'N')"));
    // The CNPJ is stored with punctuation, and records expect its 14 digits with document kind
    // '2'. The hyphenated, accented name is expected back as 'AGUAMARINHA LTDA'.
    db.exec(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (7, 'Água-Marinha Ltda', '11.222.333/0001-81')"));
}

void insertCommitment(TestInstallation &db, int pkemp, int nempg, const QDate &datae, const QString &vadem,
                      int ficha = 1, int codif = 7)
{
    // VADEM is bound as text so the decimal arrives exactly. In these tests a negative amount
    // marks a reversal, which Empenho skips. The defaults place the commitment on allocation 1
    // with creditor 7, type 'OR' and description 'Material'.
    db.exec(QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, PRODU, TPEM) "
                           "VALUES (?, ?, ?, ?, ?, ?, 'Material', 'OR')"),
            {pkemp, nempg, ficha, codif, datae, vadem});
}

QStringList sorted(QStringList records)
{
    // Sorts a copy and returns it, so output in an unfixed database order can be compared with an
    // expected list.
    records.sort();
    return records;
}

} // namespace

class TestCommitmentFiles : public QObject
{
    Q_OBJECT

private slots:
    void empenhoRecord()
    {
        TestInstallation db;
        insertAllocationAndCreditor(db);
        db.exec(QStringLiteral("INSERT INTO CONTRATOS (CODIGO) VALUES ('001/2024')"));
        db.exec(QStringLiteral("INSERT INTO CADLIC (NUMLIC) VALUES ('012/2024')"));
        // Both NUMLIC and CONTRATO exist in CADLIC and CONTRATOS, so no error is logged and field
        // 27 is 'S'. The CRLF in PRODU is removed without leaving a space, which gives
        // 'MANUTENCAOEM'.
        db.exec(QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, PRODU, TPEM, NUMLIC, CONTRATO) "
                               "VALUES (10, 123, 1, 7, ?, 1234.50, ?, 'OR', '012/2024', '001/2024')"),
                {QDate(2024, 3, 15), QStringLiteral("Serviço de manutenção\r\nem escolas")});
        // Outside the month, a reversal, another entity, an extra-budgetary allocation: none is listed.
        insertCommitment(db, 11, 124, QDate(2024, 4, 1), QStringLiteral("10"));
        insertCommitment(db, 12, 125, QDate(2024, 3, 15), QStringLiteral("-10"));
        // FICHA 2 belongs to EMPRESA 2 and FICHA 3 is marked EXTRA 'S'. Commitments 13 and 14 sit
        // on these allocations and must not appear in the output.
        db.exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA) VALUES (2, 2, 'N')"));
        db.exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA) VALUES (3, 1, 'S')"));
        insertCommitment(db, 13, 126, QDate(2024, 3, 15), QStringLiteral("10"), 2);
        insertCommitment(db, 14, 127, QDate(2024, 3, 15), QStringLiteral("10"), 3);

        StepHarness harness(db);
        const auto result = harness.run<EmpenhoStep>(QStringLiteral("Empenho.txt"));
        QCOMPARE(result.status[0].status, FileStatus::Gerado);
        QVERIFY(result.errors.isEmpty());

        // Field 6 is the first-digit kind of PROJATIV 2001. Field 11 is 1234.50 written as 123450
        // cents, zero-filled to 16 columns.
        const QString expected = QStringLiteral("1234")                              // 1 UG
            + QStringLiteral("0201")                                                  // 2 unit: first 4 of CODLO
            + QStringLiteral("       123")                                            // 3 NEMPG
            + QStringLiteral("012/2024").leftJustified(36)                            // 4 NUMLIC as stored
            + QStringLiteral("2024")                                                  // 5 year
            + QStringLiteral("2")                                                     // 6 action type
            + QStringLiteral("2001")                                                  // 7 PROJATIV
            + QStringLiteral("1001")                                                  // 8 court funding source
            + blanks(14)                                                              // 9
            + QStringLiteral("33903999")                                              // 10 CATEC digits
            + QStringLiteral("0000000000123450")                                      // 11 VADEM
            + QStringLiteral("SERVICO DE MANUTENCAOEM ESCOLAS").leftJustified(255)    // 12 PRODU on one line
            + QStringLiteral("3")                                                     // 13 "OR"
            + QStringLiteral("15032024")                                              // 14 DATAE
            + blanks(16)                                                              // 15
            + QStringLiteral("AGUAMARINHA LTDA").leftJustified(50)                    // 16 NOME cleaned
            + QStringLiteral("202403")                                                // 17 competence
            + QStringLiteral("11222333000181")                                        // 18 document digits
            + QStringLiteral("2")                                                     // 19 CNPJ
            + QStringLiteral("0201")                                                  // 20 unit
            + blanks(16)                                                              // 21
            + QStringLiteral("0")                                                     // 22
            + QStringLiteral("04")                                                    // 23 FUNCAO
            + QStringLiteral(" 122")                                                  // 24 SUBFUNCAO
            + QStringLiteral("0012")                                                  // 25 PROGRAMA
            + QStringLiteral("N")                                                     // 26
            + QStringLiteral("S");                                                    // 27 tender given
        // Widths 4+4+10+36+4+1+4+4+14+8+16+255+1+8+16+50+6+14+1+4+16+1+2+4+4+1+1 add up to 489.
        QCOMPARE(expected.size(), 489);
        QCOMPARE(harness.records(QStringLiteral("Empenho.txt")), QStringList{expected});
    }

    // The action field is the kind digit followed by PROJATIV (2001 gives '22001', 0001 gives
    // '30001', 1005 gives '11005', none gives five blanks). The source is the court code of a
    // known FONCODIGO, otherwise '   0'. TPEM values OR, GL, ES and NULL give 3, 2, 1 and 1. The
    // document is its digits left-justified in 14 columns, then '2' for the CNPJ row and '1' for
    // the others; a NULL document is blank. A NUMLIC of 'L1' gives 'S' even though CADLIC holds
    // nothing.
    void empenhoDerivedFields_data()
    {
        QTest::addColumn<QString>("projativ");
        QTest::addColumn<QString>("tpem");
        QTest::addColumn<QString>("numlic");
        QTest::addColumn<QString>("insmf");
        QTest::addColumn<QString>("foncodigo");
        // Expected columns 59-63, 64-67, 361, 442-456 and 489.
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("fonte");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("documento");
        QTest::addColumn<QString>("licitacao");

        QTest::newRow("special operation, ordinary, CPF")
            << QStringLiteral("0001") << QStringLiteral("OR") << QStringLiteral("L1")
            << QStringLiteral("111.444.777-35") << QStringLiteral("0100") << QStringLiteral("30001") << QStringLiteral("1001")
            << QStringLiteral("3") << QStringLiteral("11144477735").leftJustified(14) + QStringLiteral("1")
            << QStringLiteral("S");
        QTest::newRow("no action, global, CNPJ, unknown source")
            << QString() << QStringLiteral("GL") << QString() << QStringLiteral("11222333000181")
            << QStringLiteral("9999") << QStringLiteral("     ") << QStringLiteral("   0") << QStringLiteral("2")
            << QStringLiteral("11222333000181") + QStringLiteral("2") << QStringLiteral("N");
        QTest::newRow("project, estimated, short document, no source")
            << QStringLiteral("1005") << QStringLiteral("ES") << QString() << QStringLiteral("123")
            << kNull << QStringLiteral("11005") << QStringLiteral("   0") << QStringLiteral("1")
            << QStringLiteral("123").leftJustified(14) + QStringLiteral("1") << QStringLiteral("N");
        QTest::newRow("null type and document") << QStringLiteral("2001") << kNull << QString() << kNull
                                                << QStringLiteral("0100") << QStringLiteral("22001")
                                                << QStringLiteral("1001") << QStringLiteral("1") << blanks(14) + QStringLiteral("1")
                                                << QStringLiteral("N");
    }
    void empenhoDerivedFields()
    {
        QFETCH(QString, projativ);
        QFETCH(QString, tpem);
        QFETCH(QString, numlic);
        QFETCH(QString, insmf);
        QFETCH(QString, foncodigo);
        QFETCH(QString, acao);
        QFETCH(QString, fonte);
        QFETCH(QString, tipo);
        QFETCH(QString, documento);
        QFETCH(QString, licitacao);
        // Turns a null QString into a typed NULL so that FONCODIGO, INSMF and TPEM can be absent.
        // NUMLIC is bound without this mapping.
        const auto orNull = [](const QString &text) { return text.isNull() ? kNullText : QVariant(text); };
        TestInstallation db;
        db.exec(QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, TIPO, FONCODIGOTCE) "
                               "VALUES ('0100', 'Recursos Ordinários', 'L', '1001')"));
        // EMPRESA is NULL here, yet one record is expected; in contrast, empenhoRecord expects no
        // record from an allocation of EMPRESA 2.
        db.exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, PROJATIV, FONCODIGO, EXTRA) "
                               "VALUES (1, NULL, '0201', ?, ?, 'N')"),
                {projativ, orNull(foncodigo)});
        db.exec(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (7, 'Fornecedor', ?)"), {orNull(insmf)});
        db.exec(QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, NUMLIC) "
                               "VALUES (1, 5, 1, 7, ?, 1, ?, ?)"),
                {QDate(2024, 3, 1), orNull(tpem), numlic});

        StepHarness harness(db);
        harness.run<EmpenhoStep>(QStringLiteral("Empenho.txt"));
        const QStringList records = harness.records(QStringLiteral("Empenho.txt"));
        QCOMPARE(records.size(), 1);
        QCOMPARE(records[0].size(), 489);
        QCOMPARE(records[0].mid(58, 5), acao);
        QCOMPARE(records[0].mid(63, 4), fonte);
        QCOMPARE(records[0].mid(360, 1), tipo);
        QCOMPARE(records[0].mid(441, 15), documento);
        QCOMPARE(records[0].mid(488, 1), licitacao);
    }

    // The description loses its line breaks before it is cleaned and keeps
    // 250 characters; the field's last five columns stay blank.
    void empenhoLongDescription()
    {
        TestInstallation db;
        insertAllocationAndCreditor(db);
        // Trace: 'ab\ncd' plus 300 'x' loses its line break to become 'abcd' plus the x's. It is
        // upper-cased and cut to 250 characters ('ABCD' plus 246 'X'). Five blanks pad the
        // 255-column field 12. Column 361 then holds '1', the type for a NULL TPEM.
        const QString produ = QStringLiteral("ab\ncd") + QString(300, QLatin1Char('x'));
        db.exec(QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, PRODU) "
                               "VALUES (1, 5, 1, 7, ?, 1, ?)"),
                {QDate(2024, 3, 1), produ});
        StepHarness harness(db);
        harness.run<EmpenhoStep>(QStringLiteral("Empenho.txt"));
        const QStringList records = harness.records(QStringLiteral("Empenho.txt"));
        QCOMPARE(records[0].mid(105, 256),
                 QStringLiteral("ABCD") + QString(246, QLatin1Char('X')) + blanks(5) + QStringLiteral("1"));
    }

    // Every check logs once per creditor or key; codes with an apostrophe
    // are looked up like any other.
    void empenhoValidations()
    {
        TestInstallation db;
        insertAllocationAndCreditor(db);
        // Creditor 8 has a CPF that fails its check. Commitment NEMPG 5 uses it, with an unknown
        // NUMLIC and the absent contract C'9. NEMPG 6 reuses creditor 8 with an empty NUMLIC and
        // the existing contract D'OR. NEMPG 7 uses creditor 7 and C'9 again.
        db.exec(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (8, 'Sem Documento', '111.444.777-00')"));
        db.exec(QStringLiteral("INSERT INTO CONTRATOS (CODIGO) VALUES ('D''OR')"));
        db.exec(QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, NUMLIC, CONTRATO) "
                               "VALUES (1, 5, 1, 8, ?, 1, '77/2024', 'C''9')"),
                {QDate(2024, 3, 1)});
        db.exec(QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, NUMLIC, CONTRATO) "
                               "VALUES (2, 6, 1, 8, ?, 1, '', 'D''OR')"),
                {QDate(2024, 3, 2)});
        db.exec(QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, CONTRATO) "
                               "VALUES (3, 7, 1, 7, ?, 1, 'C''9')"),
                {QDate(2024, 3, 3)});

        StepHarness harness(db);
        const auto result = harness.run<EmpenhoStep>(QStringLiteral("Empenho.txt"));
        // Errors turn the status into ComErros, but all three records are still written.
        QCOMPARE(result.status[0].status, FileStatus::ComErros);
        QCOMPARE(harness.records(QStringLiteral("Empenho.txt")).size(), 3);

        struct Expected
        {
            QString id, erro, solucao;
        };
        // Four errors are expected, in this order: creditor 8 once despite its two commitments,
        // then the contract and the tender of NEMPG 5, then the contract of NEMPG 7. The empty
        // NUMLIC and D'OR raise no error.
        const QList<Expected> expected = {
            {QStringLiteral("8"), QStringLiteral("CPF/CNPJ INVALIDO (COD. 8)"),
             QStringLiteral("INFORME NO MODULO CONTAS MENU \"CADASTRO AUXILIARES\" - \"FORNECEDORES\" ")},
            {QStringLiteral("COD. C'9 - EMP. 5"), QStringLiteral("NUMERO DO CONTRATO NAO ENCONTRADO (COD. C'9 - EMP. 5)"),
             QStringLiteral("INFORME NO MODULO CONTAS MENU \"CADASTRO AUXILIARES\" - \"CONTRATOS\" ")},
            {QStringLiteral("COD. 77/2024 - EMP. 5"),
             QStringLiteral("NUMERO DA LICITACAO NAO ENCONTRADO (COD. 77/2024 - EMP. 5)"),
             QStringLiteral("INFORME NO MODULO COMPRAS MENU \"LICITACOES\"")},
            {QStringLiteral("COD. C'9 - EMP. 7"), QStringLiteral("NUMERO DO CONTRATO NAO ENCONTRADO (COD. C'9 - EMP. 7)"),
             QStringLiteral("INFORME NO MODULO CONTAS MENU \"CADASTRO AUXILIARES\" - \"CONTRATOS\" ")},
        };
        QCOMPARE(result.errors.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            // Every error carries sequence 26, status 'E' and type 'EMPENHOS', and its id repeats
            // the key shown in parentheses inside erro.
            QCOMPARE(result.errors[i].seq, 26);
            QCOMPARE(result.errors[i].status, QStringLiteral("E"));
            QCOMPARE(result.errors[i].tipo, QStringLiteral("EMPENHOS"));
            QCOMPARE(result.errors[i].id, expected[i].id);
            QCOMPARE(result.errors[i].erro, expected[i].erro);
            QCOMPARE(result.errors[i].solucao, expected[i].solucao);
        }
    }

    // The reversed commitment's number; a reversal without its commitment
    // gets a blank number. Amounts are sent positive.
    void estorEmpRecords()
    {
        TestInstallation db;
        insertAllocationAndCreditor(db);
        // Commitment 10 is dated February and is positive, so it is not listed itself. It lends
        // its NEMPG 123 to reversal 11 through PKEMPA.
        insertCommitment(db, 10, 123, QDate(2024, 2, 10), QStringLiteral("500"));
        db.exec(QStringLiteral("INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, PRODU, DTLIQ) "
                               "VALUES (11, 10, 123, 1, 7, ?, -150.25, 'Anulação parcial', NULL)"),
                {QDate(2024, 3, 20)});
        // Reversal 12 points at PKEMPA 999, which has no row, so field 3 is blank even though its
        // own NEMPG is 124. Its 130-character PRODU is cut to 120. Because DTLIQ is set, field 9
        // is '1' rather than '2'.
        db.exec(QStringLiteral("INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, PRODU, DTLIQ) "
                               "VALUES (12, 999, 124, 1, 7, ?, -0.5, ?, ?)"),
                {QDate(2024, 3, 21), QString(130, QLatin1Char('z')), QDate(2024, 3, 5)});

        StepHarness harness(db);
        const auto result = harness.run<EstorEmpStep>(QStringLiteral("EstorEmp.txt"));
        QCOMPARE(result.status[0].status, FileStatus::Gerado);
        // -150.25 is written without its sign as 15025 cents. The reversal key 11 is right-aligned
        // in six columns.
        const QString first = QStringLiteral("1234")                      // 1 UG
            + QStringLiteral("0201")                                      // 2 unit
            + QStringLiteral("       123")                                // 3 reversed commitment
            + QStringLiteral("2024")                                      // 4 year
            + QStringLiteral("    11")                                    // 5 reversal key
            + QStringLiteral("20032024")                                  // 6 DATAE
            + QStringLiteral("ANULACAO PARCIAL").leftJustified(120)       // 7 PRODU cleaned
            + QStringLiteral("0000000000015025")                          // 8 positive amount
            + QStringLiteral("2")                                         // 9 not liquidated
            + QStringLiteral("202403")                                    // 10 competence
            + QStringLiteral("0201")                                      // 11 unit
            + QStringLiteral("         0");                               // 12
        const QString second = QStringLiteral("1234") + QStringLiteral("0201") + blanks(10) + QStringLiteral("2024")
            + QStringLiteral("    12") + QStringLiteral("21032024") + QString(120, QLatin1Char('Z'))
            + QStringLiteral("0000000000000050") + QStringLiteral("1") + QStringLiteral("202403")
            + QStringLiteral("0201") + QStringLiteral("         0");
        // Widths 4+4+10+4+6+8+120+16+1+6+4+10 add up to 193.
        QCOMPARE(first.size(), 193);
        QCOMPARE(sorted(harness.records(QStringLiteral("EstorEmp.txt"))), sorted({first, second}));
    }

    // One record per commitment, unit and liquidation date, with the sum.
    void liqEmpRecords()
    {
        TestInstallation db;
        insertAllocationAndCreditor(db);
        // FICHA 2 has no EMPRESA and is still expected, with its own unit '0305'. FICHA 3 belongs
        // to EMPRESA 2, so commitment 12's liquidation must not appear.
        db.exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, EXTRA) VALUES (2, NULL, '0305', 'N')"));
        db.exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, EXTRA) VALUES (3, 2, '0305', 'N')"));
        insertCommitment(db, 10, 123, QDate(2024, 1, 10), QStringLiteral("1000"));
        insertCommitment(db, 11, 4567, QDate(2024, 1, 10), QStringLiteral("1000"), 2);
        insertCommitment(db, 12, 9, QDate(2024, 1, 10), QStringLiteral("1000"), 3);
        const QString liquidation = QStringLiteral("INSERT INTO DESLIQ (PKEMP, NUMSUB, DTLIQ, VALIQ) VALUES (?, ?, ?, ?)");
        // Commitment 10 has two liquidations on 5 March: 100.10 + 200.20 = 300.30, written
        // '0000000000030030'. Its April liquidation is left out. The commitments are dated
        // January, so the liquidation date decides the month.
        db.exec(liquidation, {10, 1, QDate(2024, 3, 5), QStringLiteral("100.10")});
        db.exec(liquidation, {10, 2, QDate(2024, 3, 5), QStringLiteral("200.20")});
        db.exec(liquidation, {10, 3, QDate(2024, 4, 1), QStringLiteral("50")});
        // A liquidation on 31 March is still inside the month and gives 700 cents for NEMPG 4567.
        db.exec(liquidation, {11, 1, QDate(2024, 3, 31), QStringLiteral("7")});
        db.exec(liquidation, {12, 1, QDate(2024, 3, 5), QStringLiteral("8")});

        StepHarness harness(db);
        harness.run<LiqEmpStep>(QStringLiteral("LiqEmp.txt"));
        const QString first = QStringLiteral("0201")       // 1 unit
            + QStringLiteral("       123")                 // 2 NEMPG
            + QStringLiteral("1234")                       // 3 UG
            + QStringLiteral("05032024")                   // 4 liquidation date
            + QStringLiteral("0000000000030030")           // 5 sum
            + QStringLiteral("2024")                       // 6 year
            + QStringLiteral("202403")                     // 7 competence
            + QStringLiteral("0201")                       // 8 unit
            + QStringLiteral("         0");                // 9
        const QString second = QStringLiteral("0305") + QStringLiteral("      4567") + QStringLiteral("1234")
            + QStringLiteral("31032024") + QStringLiteral("0000000000000700") + QStringLiteral("2024")
            + QStringLiteral("202403") + QStringLiteral("0305") + QStringLiteral("         0");
        QCOMPARE(first.size(), 66);
        QCOMPARE(sorted(harness.records(QStringLiteral("LiqEmp.txt"))), (QStringList{first, second}));
    }

    // The paying accounts are those of the commitment's distributed payments
    // of the whole month; with the option, only accounts related to the
    // court's chart.
    void pagEmpRecords_data()
    {
        // With the option off, both March accounts of commitment 10 are expected. With it on,
        // 111112 drops out because its CONPLA_KEBO row has a NULL SEQ_TCE.
        QTest::addColumn<bool>("soRelacionadas");
        QTest::addColumn<QStringList>("contas");
        QTest::newRow("all accounts") << false << QStringList{QStringLiteral("111111"), QStringLiteral("111112")};
        QTest::newRow("related only") << true << QStringList{QStringLiteral("111111")};
    }
    void pagEmpRecords()
    {
        QFETCH(bool, soRelacionadas);
        QFETCH(QStringList, contas);
        TestInstallation db;
        insertAllocationAndCreditor(db);
        // Commitment 10 is dated December 2023, so field 5 is '2023' while the competence stays
        // 202403, the month of the payment.
        insertCommitment(db, 10, 123, QDate(2023, 12, 20), QStringLiteral("1000"));
        insertCommitment(db, 11, 124, QDate(2024, 3, 1), QStringLiteral("1000"));
        const QString payment = QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, DTPAG, VAPAG) VALUES (?, ?, ?, ?)");
        // Payments of 100 and 20.50 on 10 March make one record of 12050 cents, and the February
        // payment is left out. Commitment 11's payment on 12 March gives the second record.
        db.exec(payment, {10, 1, QDate(2024, 3, 10), QStringLiteral("100")});
        db.exec(payment, {10, 2, QDate(2024, 3, 10), QStringLiteral("20.5")});
        db.exec(payment, {10, 3, QDate(2024, 2, 10), QStringLiteral("9")});
        db.exec(payment, {11, 1, QDate(2024, 3, 12), QStringLiteral("5")});
        const QString account = QStringLiteral("INSERT INTO DESCON (CONTA, BALCO, EMPRESA) VALUES (?, ?, 1)");
        db.exec(account, {QStringLiteral("001"), QStringLiteral("111111")});
        db.exec(account, {QStringLiteral("002"), QStringLiteral("111112")});
        db.exec(account, {QStringLiteral("003"), QStringLiteral("111113")});
        db.exec(QStringLiteral("INSERT INTO CONPLA_KEBO (BALCO, EMPRESA, SEQ_TCE) VALUES ('111111', 1, '15')"));
        db.exec(QStringLiteral("INSERT INTO CONPLA_KEBO (BALCO, EMPRESA, SEQ_TCE) VALUES ('111112', 1, NULL)"));
        db.exec(QStringLiteral("INSERT INTO CONPLA_KEBO (BALCO, EMPRESA, SEQ_TCE) VALUES ('111113', 1, '16')"));
        const QString share = QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (PKEMP, NEMPG, NUMSUB, CONTA, DTLAN, VALOR) "
                                             "VALUES (?, ?, 1, ?, ?, 1)");
        // Share 002 is dated 11 March, a day after the payment, yet its account is still expected,
        // so shares count for the whole month. Share 003 of commitment 11 maps to 111113, whose
        // SEQ_TCE '16' keeps it under the option.
        db.exec(share, {10, 123, QStringLiteral("001"), QDate(2024, 3, 10)});
        db.exec(share, {10, 123, QStringLiteral("002"), QDate(2024, 3, 11)});
        db.exec(share, {10, 123, QStringLiteral("003"), QDate(2024, 2, 10)}); // another month
        db.exec(share, {11, 124, QStringLiteral("003"), QDate(2024, 3, 12)});

        StepHarness harness(db);
        harness.inputs.ignorarContasSemRelacionamento = soRelacionadas;
        const auto result = harness.run<PagEmpStep>(QStringLiteral("PagEmp.txt"));
        QCOMPARE(result.status[0].status, FileStatus::Gerado);
        const QStringList records = sorted(harness.records(QStringLiteral("PagEmp.txt")));
        // Sorting puts NEMPG 123 before 124, since both records begin with the same UG and unit.
        QCOMPARE(records.size(), 2);
        const QString &record = records[0];
        QCOMPARE(record.size(), 209);
        QCOMPARE(record.left(46), QStringLiteral("1234")   // 1 UG
                                      + QStringLiteral("0201")           // 2 unit
                                      + QStringLiteral("       123")     // 3 NEMPG
                                      + QStringLiteral("10032024")       // 4 payment date
                                      + QStringLiteral("2023")           // 5 year of the commitment
                                      + QStringLiteral("0000000000012050")); // 6 sum paid that day
        // 7 to 9: accounts in the order the database returns them
        const auto writtenAccounts = [](const QString &line) {
            QStringList written;
            for (int i = 0; i < 3; ++i)
                written.append(line.mid(46 + 34 * i, 34));
            return sorted(written);
        };
        QStringList expectedAccounts;
        for (const QString &conta : contas)
            expectedAccounts.append(conta.leftJustified(34));
        // Unused account slots hold 34 blanks. Both sides are sorted, so the slot order is not
        // checked here.
        while (expectedAccounts.size() < 3)
            expectedAccounts.append(blanks(34));
        QCOMPARE(writtenAccounts(record), sorted(expectedAccounts));
        // Fields 1-9 take 46 + 3*34 = 148 columns, and 41 + 6 + 4 + 10 more give 209.
        QCOMPARE(record.mid(148), blanks(41)          // 10
                                      + QStringLiteral("202403")  // 11 competence of the payment
                                      + QStringLiteral("0201")    // 12 unit
                                      + QStringLiteral("         0")); // 13
        QCOMPARE(writtenAccounts(records[1]),
                 sorted({QStringLiteral("111113").leftJustified(34), blanks(34), blanks(34)}));
    }

    // Four accounts share one payment, but the record has room for only three. The test expects
    // three different accounts drawn from the four without fixing which.
    void pagEmpKeepsThreeAccounts()
    {
        TestInstallation db;
        insertAllocationAndCreditor(db);
        insertCommitment(db, 10, 123, QDate(2024, 3, 1), QStringLiteral("1000"));
        db.exec(QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, DTPAG, VAPAG) VALUES (10, 1, ?, 10)"), {QDate(2024, 3, 10)});
        QSet<QString> accounts;
        for (int i = 1; i <= 4; ++i) {
            const QString conta = QStringLiteral("00%1").arg(i);
            const QString balco = QStringLiteral("11111%1").arg(i);
            accounts.insert(balco.leftJustified(34));
            db.exec(QStringLiteral("INSERT INTO DESCON (CONTA, BALCO, EMPRESA) VALUES (?, ?, 1)"), {conta, balco});
            db.exec(QStringLiteral("INSERT INTO CONPLA_KEBO (BALCO, EMPRESA) VALUES (?, 1)"), {balco});
            db.exec(QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (PKEMP, NEMPG, NUMSUB, CONTA, DTLAN, VALOR) "
                                   "VALUES (10, 123, 1, ?, ?, 1)"),
                    {conta, QDate(2024, 3, 10)});
        }
        StepHarness harness(db);
        harness.run<PagEmpStep>(QStringLiteral("PagEmp.txt"));
        const QString record = harness.records(QStringLiteral("PagEmp.txt")).value(0);
        QCOMPARE(record.size(), 209);
        QSet<QString> written;
        for (int i = 0; i < 3; ++i)
            written.insert(record.mid(46 + 34 * i, 34));
        QCOMPARE(written.size(), 3);
        // QSet::contains with a set checks that every written slot is one of the inserted
        // accounts.
        QVERIFY(accounts.contains(written));
    }

    // The paying accounts come in the order the database keeps the
    // commitment's shares, not in the order of their codes or accounts.
    void pagEmpAccountsInTheOrderOfTheShares()
    {
        TestInstallation db;
        insertAllocationAndCreditor(db);
        insertCommitment(db, 10, 123, QDate(2024, 3, 1), QStringLiteral("1000"));
        db.exec(QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, DTPAG, VAPAG) VALUES (10, 1, ?, 10)"), {QDate(2024, 3, 10)});
        for (int i = 1; i <= 3; ++i) {
            const QString balco = QStringLiteral("11111%1").arg(i);
            db.exec(QStringLiteral("INSERT INTO DESCON (CONTA, BALCO, EMPRESA) VALUES (?, ?, 1)"),
                    {QStringLiteral("00%1").arg(i), balco});
            db.exec(QStringLiteral("INSERT INTO CONPLA_KEBO (BALCO, EMPRESA) VALUES (?, 1)"), {balco});
        }
        // Shares are inserted for accounts 3, 1 and 2, dated 13, 11 and 12 March. Ordering by code
        // or by date would both put 111111 first, so the expected 111113, 111111, 111112 is the
        // insertion order.
        for (const int share : {3, 1, 2})
            db.exec(QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (PKEMP, NEMPG, NUMSUB, CONTA, DTLAN, VALOR) "
                                   "VALUES (10, 123, 1, ?, ?, 1)"),
                    {QStringLiteral("00%1").arg(share), QDate(2024, 3, 10 + share)});
        StepHarness harness(db);
        harness.run<PagEmpStep>(QStringLiteral("PagEmp.txt"));
        const QString record = harness.records(QStringLiteral("PagEmp.txt")).value(0);
        QCOMPARE(record.mid(46, 3 * 34), QStringLiteral("111113").leftJustified(34)
                                             + QStringLiteral("111111").leftJustified(34)
                                             + QStringLiteral("111112").leftJustified(34));
    }

    // Shares of one payment process over several accounts make one record;
    // the unit is the first four digits of the whole unit code.
    void processoRecord()
    {
        TestInstallation db;
        // CODLO '02.010' keeps only its digits, '02010', and the first four, '0201', become the
        // unit.
        db.exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, EXTRA) VALUES (1, 1, '02.010', 'N')"));
        // 'José d'Ávila' is expected as 'JOSE DAVILA', with accents and the apostrophe dropped and
        // the text upper-cased.
        db.exec(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (7, 'José d''Ávila', '111.444.777-35')"));
        insertCommitment(db, 10, 123, QDate(2024, 1, 5), QStringLiteral("1000"));
        db.exec(QStringLiteral("INSERT INTO DESCON (CONTA, BALCO, EMPRESA) VALUES ('001', '111111', 1)"));
        db.exec(QStringLiteral("INSERT INTO DESCON (CONTA, BALCO, EMPRESA) VALUES ('002', '111112', 1)"));
        const QString share = QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (PKEMP, NEMPG, NUMSUB, ORDPG, CONTA, DTLAN, VALOR) "
                                             "VALUES (10, 123, 1, 4567, ?, ?, ?)");
        // The two 10 March shares of ORDPG 4567 sum to 70 + 30.50 = 100.50, or 10050 cents, in one
        // record, and the April share is left out. No DESSUB row is seeded, yet a record is
        // expected.
        db.exec(share, {QStringLiteral("001"), QDate(2024, 3, 10), QStringLiteral("70")});
        db.exec(share, {QStringLiteral("002"), QDate(2024, 3, 10), QStringLiteral("30.5")});
        db.exec(share, {QStringLiteral("002"), QDate(2024, 4, 10), QStringLiteral("1")});

        StepHarness harness(db);
        const auto result = harness.run<ProcessoStep>(QStringLiteral("Processo.txt"));
        QCOMPARE(result.status[0].status, FileStatus::Gerado);
        const QString expected = QStringLiteral("1234")            // 1 UG
            + QStringLiteral("0201")                               // 2 digits of CODLO
            + QStringLiteral("       123")                         // 3 NEMPG
            + QStringLiteral("10032024")                           // 4 DTLAN
            + QStringLiteral("4567").leftJustified(20)             // 5 ORDPG
            + QStringLiteral("2024")                               // 6 year of DTLAN
            + QStringLiteral("1")                                  // 7 CPF
            + QStringLiteral("11144477735").leftJustified(20)      // 8 document digits
            + QStringLiteral("JOSE DAVILA").leftJustified(50)      // 9 NOME cleaned
            + blanks(50)                                           // 10
            + QStringLiteral("10032024")                           // 11 DTLAN
            + QStringLiteral("0000000000010050")                   // 12 sum
            + QStringLiteral("202403")                             // 13 competence
            + QStringLiteral("0201")                               // 14 digits of CODLO
            + QStringLiteral("         0");                        // 15
        // Widths 4+4+10+8+20+4+1+20+50+50+8+16+6+4+10 add up to 215.
        QCOMPARE(expected.size(), 215);
        QCOMPARE(harness.records(QStringLiteral("Processo.txt")), QStringList{expected});
    }

    // An empty installation is run through all five steps at once. Each step is expected to report
    // SemDados, in the order the steps were given, and to write no file.
    void withoutRowsNoFile()
    {
        TestInstallation db;
        StepHarness harness(db);
        const QStringList names = {QStringLiteral("Empenho.txt"), QStringLiteral("EstorEmp.txt"),
                                   QStringLiteral("LiqEmp.txt"), QStringLiteral("PagEmp.txt"),
                                   QStringLiteral("Processo.txt")};
        std::vector<std::unique_ptr<FileStep>> steps;
        steps.push_back(std::make_unique<EmpenhoStep>(names[0], names[0]));
        steps.push_back(std::make_unique<EstorEmpStep>(names[1], names[1]));
        steps.push_back(std::make_unique<LiqEmpStep>(names[2], names[2]));
        steps.push_back(std::make_unique<PagEmpStep>(names[3], names[3]));
        steps.push_back(std::make_unique<ProcessoStep>(names[4], names[4]));
        const auto result = harness.run(std::move(steps));
        QCOMPARE(result.status.size(), 5);
        for (int i = 0; i < names.size(); ++i) {
            QCOMPARE(result.status[i].status, FileStatus::SemDados);
            QVERIFY(!harness.exists(names[i]));
        }
    }
};

QTEST_GUILESS_MAIN(TestCommitmentFiles)
#include "tst_commitment_files.moc"
