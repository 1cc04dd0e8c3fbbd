/*
 * Checks the six fixed-width procurement exports (Licitaca, ConvLict, Cotacao, ItemLic, PartLic
 * and PubLic) against a throwaway installation database. Each test fills tenders (CADLIC),
 * suppliers (DESFOR), items (CADEST), allocations (DESDIS), bid lines (CADPRO) and participants
 * (PROLIC) through the helpers below. It then builds a StepHarness on that database and runs
 * either one step type or a vector of steps. Expected records are assembled field by field with
 * explicit padding, so the tests pin both total lengths and column offsets, and they also compare
 * the returned status list and error log. In every test the UG is "1234", the period is March
 * 2024, and allocations to entity 1 pass while those to entity 2 do not.
 */
#include "sigfis_files/procurement_files.h"
#include "step_harness.h"
#include "test_installation.h"

#include <QDate>
#include <QTest>

namespace {

// Formatted CPF; convLict accepts it without a log row, and the output keeps only its 11 digits.
// The "wrong check digit" row changes just its last digit and is rejected.
const QString cpfValido = QStringLiteral("111.444.777-35");
// Formatted CNPJ, also accepted without a log row; it is written as its 14 digits, which fill the
// document field exactly.
const QString cnpjValido = QStringLiteral("11.222.333/0001-81");

// Builds the space runs the steps write for empty fields, e.g. blanks(8) for an absent date.
QString blanks(int count)
{
    return QString(count, QLatin1Char(' '));
}

// A tender ratified on 20/03/2024 (the harness's month), awarded, dated
// 15/01/2024 and published on 10/02/2024.
void insertTender(TestInstallation &db, const QString &numlic, const QVariant &dtadj = QDate(2024, 3, 18),
                  const QVariant &dthom = QDate(2024, 3, 20))
{
    // Every tender gets DATAE 15/01/2024, so competence fields that follow the tender date read
    // 202401. Passing QVariant() as dtadj leaves the tender unawarded, which keeps it out of
    // Licitaca and Cotacao but not out of ItemLic or PartLic.
    db.exec(QStringLiteral("INSERT INTO CADLIC (NUMLIC, MODLIC, DISCR7, DISCR, NUMPRO, DATAE, VALOR, DTPUB, NROPUBL, "
                           "NOMPUBL, DTADJ, DTHOM) VALUES (?, 'PP01', 'Menor Preco Global', 'Material', '12/2024', "
                           "?, 100, ?, '7', 'Diário Oficial', ?, ?)"),
            {numlic, QDate(2024, 1, 15), QDate(2024, 2, 10), dtadj, dthom});
}

// INSMF holds the CPF or CNPJ as typed. The steps strip its punctuation and validate it, and on
// failure they log a row that names the CODIF.
void insertSupplier(TestInstallation &db, int codif, const QString &nome, const QString &insmf)
{
    db.exec(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (?, ?, ?)"), {codif, nome, insmf});
}

// Defaults give a plain description and unit; itemLic overrides them to exercise cleaning and
// cutting.
void insertItem(TestInstallation &db, const QString &cadpro, const QString &disc1 = QStringLiteral("Caneta azul"),
                const QString &unid1 = QStringLiteral("UN"))
{
    db.exec(QStringLiteral("INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES (?, ?, ?)"), {cadpro, disc1, unid1});
}

// Links a FICHA to an entity. Bid lines whose FICHA belongs to entity 2 are dropped by ConvLict,
// Cotacao and ItemLic, while a null entity passes in ItemLic.
void insertAllocation(TestInstallation &db, int ficha, const QVariant &empresa)
{
    db.exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA) VALUES (?, ?)"), {ficha, empresa});
}

// Defaults are quantity 10, unit price 2.5 and a null SUBEM; passing QVariant() as ficha means the
// bid has no allocation, and such bids are never filtered by entity.
void insertBid(TestInstallation &db, const QString &numlic, int item, int codif, const QString &cadpro,
               const QVariant &ficha, const QVariant &quan1 = 10, const QVariant &vaun1 = 2.5,
               const QVariant &subem = QVariant())
{
    db.exec(QStringLiteral("INSERT INTO CADPRO (NUMLIC, ITEM, CODIF, CADPRO, FICHA, QUAN1, VAUN1, SUBEM) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {numlic, item, codif, cadpro, ficha, quan1, vaun1, subem});
}

// PartLic writes this NOME rather than the supplier's DESFOR name, and STATUS sets the qualified
// flag in its last column.
void insertParticipant(TestInstallation &db, const QString &numlic, int codif, const QString &nome,
                       const QVariant &status)
{
    db.exec(QStringLiteral("INSERT INTO PROLIC (NUMLIC, CODIF, NOME, STATUS) VALUES (?, ?, ?, ?)"),
            {numlic, codif, nome, status});
}

} // namespace

// Each private slot builds its own TestInstallation, so no rows carry over between tests; each
// *_data slot supplies table rows to the slot of the same name without the suffix.
class TestProcurementFiles : public QObject
{
    Q_OBJECT

private slots:
    // The tender number is cut at 36 but written as stored; the object loses
    // its line breaks and is cut at 300 after cleaning.
    void licitaca()
    {
        TestInstallation db;
        // This value has 39 characters with lower case and an accent; the record keeps its first
        // 36 untouched, so field 2 is the only text field left uncleaned.
        const QString numlic = QStringLiteral("pp-001/2024 Secretaria de Educação Cult");
        // DISCR holds a CRLF and 300 'x' characters to test both line-break removal and the
        // 300-column cut.
        db.exec(QStringLiteral("INSERT INTO CADLIC (NUMLIC, MODLIC, DISCR7, DISCR, NUMPRO, DATAE, VALOR, DTPUB, "
                               "NROPUBL, NOMPUBL, DTADJ, DTHOM) VALUES (?, 'PP01', 'Menor Preco Global', ?, "
                               "'Proc. 123/2024', ?, 150000.50, ?, 'Edição 12-A', 'Diário', ?, ?)"),
                {numlic, QStringLiteral("Aquisição de material\r\nescolar ") + QString(300, QLatin1Char('x')),
                 QDate(2024, 1, 15), QDate(2024, 2, 10), QDate(2024, 3, 18), QDate(2024, 3, 20)});
        StepHarness harness(db);
        const auto result = harness.run<LicitacaStep>(QStringLiteral("Licitaca.txt"));

        QCOMPARE(result.status[0].status, FileStatus::Gerado);
        // Cleaning upper-cases, drops accents and removes CR/LF without inserting a space, giving
        // "AQUISICAO DE MATERIALESCOLAR " (29 characters); left(300) then keeps 271 X's.
        const QString objeto = (QStringLiteral("AQUISICAO DE MATERIALESCOLAR ") + QString(300, QLatin1Char('X'))).left(300);
        // Sample conversions: "Edição 12-A" loses its hyphen, "Proc. 123/2024" loses the slash but
        // keeps the period, and 150000.50 becomes 15000050 cents zero-padded to 16 digits. DISCR7
        // "Menor Preco Global" maps to judgement 2 and PP01 to modality 14.
        const QString expected = QStringLiteral("1234")                       // 1 UG
            + numlic.left(36)                                                  // 2 tender number as stored
            + QStringLiteral("10022024")                                       // 3 publication date
            + blanks(8)                                                        // 4
            + QStringLiteral("EDICAO 12A").leftJustified(40)                   // 5 publication reference, cleaned
            + blanks(50)                                                       // 6
            + objeto                                                           // 7 object on one line
            + blanks(16)                                                       // 8
            + QStringLiteral("14")                                             // 9 modality
            + blanks(18)                                                       // 10
            + QStringLiteral("PROC. 1232024").leftJustified(16)                // 11 process number, cleaned
            + QStringLiteral("202401")                                         // 12 competence of the tender date
            + QStringLiteral("0000000015000050")                               // 13 estimated value
            + QStringLiteral("2")                                              // 14 judgement
            + QStringLiteral("9")                                              // 15
            + QStringLiteral("1")                                              // 16
            + blanks(16)                                                       // 17
            + QStringLiteral("20032024")                                       // 18 ratification date
            + blanks(50)                                                       // 19
            + QStringLiteral("15012024");                                      // 20 tender date
        // The widths sum to 605 (4+36+8+8+40+50+300+16+2+18+16+6+16+1+1+1+16+8+50+8). The offsets
        // used below follow from them: 462 modality, 498 competence, 504 value, 520 judgement, 539
        // ratification and 597 tender date.
        QCOMPARE(expected.size(), 605);
        QCOMPARE(harness.records(QStringLiteral("Licitaca.txt")), QStringList{expected});
        QVERIFY(result.errors.isEmpty());
    }

    // MODLIC maps to a two-column modality, right-aligned so CON4 gives " 1", and DISCR7 maps to a
    // one-column judgement.
    void licitacaCodes_data()
    {
        QTest::addColumn<QString>("modlic");
        QTest::addColumn<QString>("discr7");
        QTest::addColumn<QString>("modalidade");
        QTest::addColumn<QString>("julgamento");
        QTest::newRow("CON4") << "CON4" << "Menor Preco Unitario" << " 1" << "3";
        QTest::newRow("CON7") << "CON7" << "Melhor Tecnica" << " 2" << "4";
        QTest::newRow("CCO2") << "CCO2" << "Tecnica e Preco" << " 5" << "7";
        QTest::newRow("CCO5") << "CCO5" << "Menor Preco Global" << " 6" << "2";
        QTest::newRow("TOM3") << "TOM3" << "Menor Preco Global" << "10" << "2";
        QTest::newRow("TOM6") << "TOM6" << "Menor Preco Global" << "12" << "2";
        QTest::newRow("PE01") << "PE01" << "Menor Preco Global" << "15" << "2";
        // Unmapped codes give two and one blanks rather than an error or a dropped record.
        QTest::newRow("unknown codes are blank") << "LEI1" << "Maior Lance" << "  " << " ";
        // Matching is case-sensitive, so lower-case versions of mapped codes come out blank.
        QTest::newRow("comparisons are exact") << "pp01" << "menor preco global" << "  " << " ";
        // The accent in "Preço" leaves the criterion unmatched while PP01 still gives 14, so the
        // two lookups are independent.
        QTest::newRow("accented criterion") << "PP01" << "Menor Preço Global" << "14" << " ";
    }
    void licitacaCodes()
    {
        QFETCH(QString, modlic);
        QFETCH(QString, discr7);
        QFETCH(QString, modalidade);
        QFETCH(QString, julgamento);
        TestInstallation db;
        // Only the number, the codes and March award and ratification dates are set, which is
        // enough for the tender to be selected.
        db.exec(QStringLiteral("INSERT INTO CADLIC (NUMLIC, MODLIC, DISCR7, DTADJ, DTHOM) VALUES ('1/2024', ?, ?, ?, ?)"),
                {modlic, discr7, QDate(2024, 3, 1), QDate(2024, 3, 1)});
        StepHarness harness(db);
        harness.run<LicitacaStep>(QStringLiteral("Licitaca.txt"));
        const QStringList records = harness.records(QStringLiteral("Licitaca.txt"));
        QCOMPARE(records.size(), 1);
        // Offsets 462 and 520 come from the widths summed in licitaca.
        QCOMPARE(records[0].mid(462, 2), modalidade);
        QCOMPARE(records[0].mid(520, 1), julgamento);
    }

    // Only awarded tenders ratified within the month (both ends included);
    // missing dates and amounts give blanks and zeros.
    void licitacaPeriodAndNulls()
    {
        TestInstallation db;
        // 'first' and 'last' sit on the period's edges and 'april' and 'february' fall outside it.
        // 'not awarded' has a March ratification but no DTADJ.
        db.exec(QStringLiteral("INSERT INTO CADLIC (NUMLIC, DTADJ, DTHOM) VALUES ('first', ?, ?)"),
                {QDate(2024, 3, 1), QDate(2024, 3, 1)});
        db.exec(QStringLiteral("INSERT INTO CADLIC (NUMLIC, DTADJ, DTHOM) VALUES ('last', ?, ?)"),
                {QDate(2024, 3, 1), QDate(2024, 3, 31)});
        db.exec(QStringLiteral("INSERT INTO CADLIC (NUMLIC, DTADJ, DTHOM) VALUES ('april', ?, ?)"),
                {QDate(2024, 3, 1), QDate(2024, 4, 1)});
        db.exec(QStringLiteral("INSERT INTO CADLIC (NUMLIC, DTADJ, DTHOM) VALUES ('february', ?, ?)"),
                {QDate(2024, 2, 1), QDate(2024, 2, 29)});
        db.exec(QStringLiteral("INSERT INTO CADLIC (NUMLIC, DTHOM) VALUES ('not awarded', ?)"), {QDate(2024, 3, 10)});
        StepHarness harness(db);
        harness.run<LicitacaStep>(QStringLiteral("Licitaca.txt"));
        QStringList records = harness.records(QStringLiteral("Licitaca.txt"));
        // Sorting removes output order from the check; "1234first" sorts before "1234last".
        records.sort();
        QCOMPARE(records.size(), 2);
        QCOMPARE(records[0].left(40), QStringLiteral("1234first").leftJustified(40));
        QCOMPARE(records[1].left(40), QStringLiteral("1234last").leftJustified(40));
        const QString &record = records[0];
        QCOMPARE(record.size(), 605);
        QCOMPARE(record.mid(40, 8), blanks(8));                   // no publication date
        // With no DATAE the competence comes out as four blanks followed by "00", not as six
        // blanks.
        QCOMPARE(record.mid(498, 6), QStringLiteral("    00"));   // competence without a tender date
        QCOMPARE(record.mid(504, 16), QString(16, QLatin1Char('0'))); // no estimated value
        // The ratification date is present even when every other date is null.
        QCOMPARE(record.mid(539, 8), QStringLiteral("01032024"));
        QCOMPARE(record.mid(597, 8), blanks(8));                  // no tender date
    }

    // One record per tender, bidder and entity value, whatever the number of
    // items; allocations of another entity are left out, bid lines without
    // an allocation pass.
    void convLict()
    {
        TestInstallation db;
        insertTender(db, QStringLiteral("001/2024"));
        insertSupplier(db, 7, QStringLiteral("Papelaria São José Ltda"), cnpjValido);
        insertSupplier(db, 3, QStringLiteral("João D'Ávila"), cpfValido);
        insertSupplier(db, 9, QStringLiteral("Outra Entidade"), cpfValido);
        insertItem(db, QStringLiteral("001"));
        insertItem(db, QStringLiteral("002"));
        insertAllocation(db, 10, 1);
        insertAllocation(db, 20, 2);
        // Supplier 7 bids on two items yet yields one record. Supplier 3's bid has no FICHA and
        // still counts. Supplier 9's only bid uses FICHA 20, which belongs to entity 2, so it is
        // dropped.
        insertBid(db, QStringLiteral("001/2024"), 1, 7, QStringLiteral("001"), 10);
        insertBid(db, QStringLiteral("001/2024"), 2, 7, QStringLiteral("002"), 10);
        insertBid(db, QStringLiteral("001/2024"), 1, 3, QStringLiteral("001"), QVariant());
        insertBid(db, QStringLiteral("001/2024"), 1, 9, QStringLiteral("001"), 20);
        StepHarness harness(db);
        const auto result = harness.run<ConvLictStep>(QStringLiteral("ConvLict.txt"));

        const QString tail = QStringLiteral("10022024")  // 6 publication date
            + QStringLiteral("202401");                   // 7 competence of the tender date
        // "João D'Ávila" becomes "JOAO DAVILA", losing its accents and apostrophe. Type 1 marks a
        // CPF, whose 11 digits are left-justified in 14 columns.
        const QString joao = QStringLiteral("001/2024").leftJustified(36) // 1 tender number
            + QStringLiteral("1234")                                       // 2 UG
            + QStringLiteral("1")                                          // 3 CPF
            + QStringLiteral("11144477735").leftJustified(14)              // 4 document digits
            + QStringLiteral("JOAO DAVILA").leftJustified(50)              // 5 cleaned name
            + tail;
        // Type 2 marks a CNPJ, whose 14 digits need no padding.
        const QString papelaria = QStringLiteral("001/2024").leftJustified(36) + QStringLiteral("1234")
            + QStringLiteral("2")                                          // 3 CNPJ
            + QStringLiteral("11222333000181")                             // 4
            + QStringLiteral("PAPELARIA SAO JOSE LTDA").leftJustified(50) + tail;
        // 36+4+1+14+50+8+6 = 119.
        QCOMPARE(joao.size(), 119);
        // An exact list comparison, so it also pins João's record ahead of Papelaria's.
        QCOMPARE(harness.records(QStringLiteral("ConvLict.txt")), (QStringList{joao, papelaria}));
        QCOMPARE(result.status[0].status, FileStatus::Gerado);
        QVERIFY(result.errors.isEmpty());
    }

    void convLictInvalidDocument_data()
    {
        QTest::addColumn<QString>("insmf");
        // Only the last digit differs from cpfValido, so the check-digit test alone rejects it.
        QTest::newRow("wrong check digit") << QStringLiteral("111.444.777-36");
        // A null INSMF is treated as an invalid document, not skipped.
        QTest::newRow("empty") << QString();
        // Twelve digits fit neither CPF's 11 nor CNPJ's 14.
        QTest::newRow("twelve digits") << QStringLiteral("123456789012");
    }
    void convLictInvalidDocument()
    {
        QFETCH(QString, insmf);
        TestInstallation db;
        insertTender(db, QStringLiteral("001/2024"));
        insertSupplier(db, 42, QStringLiteral("Fornecedor"), insmf);
        insertItem(db, QStringLiteral("001"));
        insertBid(db, QStringLiteral("001/2024"), 1, 42, QStringLiteral("001"), QVariant());
        StepHarness harness(db);
        const auto result = harness.run<ConvLictStep>(QStringLiteral("ConvLict.txt"));

        // An invalid document does not suppress the record; it adds one log row and switches the
        // file status to ComErros.
        QCOMPARE(harness.records(QStringLiteral("ConvLict.txt")).size(), 1); // written anyway
        QCOMPARE(result.status[0].status, FileStatus::ComErros);
        QCOMPARE(result.errors.size(), 1);
        const ErrorLogRow &error = result.errors[0];
        // The log row carries sequence 19 and the file's type label, and it uses the supplier's
        // CODIF as its id. The code is also embedded in the message, so CODIF 42 gives "(COD.
        // 42)".
        QCOMPARE(error.seq, 19);
        QCOMPARE(error.tipo, QStringLiteral("LICITACOES CONVIDADOS"));
        QCOMPARE(error.id, QStringLiteral("42"));
        QCOMPARE(error.erro, QStringLiteral("CPF/CNPJ INVALIDO (COD. 42)"));
        QCOMPARE(error.solucao, QStringLiteral("INFORME NO MODULO CONTAS MENU \"CADASTRO AUXILIARES\" - \"FORNECEDORES"));
    }

    void cotacao()
    {
        TestInstallation db;
        insertTender(db, QStringLiteral("001/2024"));
        insertSupplier(db, 7, QStringLiteral("Papelaria"), cnpjValido);
        insertItem(db, QStringLiteral("001"));
        // The item number 1234567 has seven digits, the unit price is negative and SUBEM is 2.
        insertBid(db, QStringLiteral("001/2024"), 1234567, 7, QStringLiteral("001"), QVariant(), 10, -1234.5, 2);
        StepHarness harness(db);
        const auto result = harness.run<CotacaoStep>(QStringLiteral("Cotacao.txt"));

        // The item keeps its first six digits. The price is written as a sign plus fifteen digits
        // of cents: -1234.5 gives -123450, written "-000000000123450". Unlike ConvLict, no
        // document-type flag precedes the digits.
        const QString expected = QStringLiteral("001/2024").leftJustified(36) // 1 tender number
            + QStringLiteral("1234")                                           // 2 UG
            + QStringLiteral("11222333000181")                                 // 3 document digits
            + QStringLiteral("123456")                                         // 4 item, first six digits
            + blanks(32)                                                       // 5
            + QStringLiteral("2")                                              // 6 bid situation
            + QStringLiteral("202401")                                         // 7 competence
            + QStringLiteral("-000000000123450");                              // 8 unit price
        // 36+4+14+6+32+1+6+16 = 115, which puts the situation at 92 and the price at 99.
        QCOMPARE(expected.size(), 115);
        QCOMPARE(harness.records(QStringLiteral("Cotacao.txt")), QStringList{expected});
        QCOMPARE(result.status[0].status, FileStatus::Gerado);
    }

    void cotacaoSituation_data()
    {
        QTest::addColumn<QVariant>("subem");
        QTest::addColumn<QVariant>("vaun1");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<QString>("valor");
        // The rows show the rule. SUBEM 1 gives "1" whatever the price. Otherwise a zero or null
        // price gives "6", and any other priced bid gives "2".
        QTest::newRow("winner at price zero") << QVariant(1) << QVariant(0) << "1" << "0000000000000000";
        QTest::newRow("winner") << QVariant(1) << QVariant(3.75) << "1" << "0000000000000375";
        QTest::newRow("no price") << QVariant(0) << QVariant(0) << "6" << "0000000000000000";
        QTest::newRow("null mark, null price") << QVariant() << QVariant() << "6" << "0000000000000000";
        QTest::newRow("null mark, priced") << QVariant() << QVariant(3.75) << "2" << "0000000000000375";
        // 0.01 becomes one cent, so the price field ends in "1".
        QTest::newRow("other mark") << QVariant(2) << QVariant(0.01) << "2" << "0000000000000001";
    }
    void cotacaoSituation()
    {
        QFETCH(QVariant, subem);
        QFETCH(QVariant, vaun1);
        QFETCH(QString, situacao);
        QFETCH(QString, valor);
        TestInstallation db;
        insertTender(db, QStringLiteral("001/2024"));
        insertSupplier(db, 7, QStringLiteral("Papelaria"), cnpjValido);
        insertItem(db, QStringLiteral("001"));
        // Only SUBEM and the unit price vary, and the quantity stays 10.
        insertBid(db, QStringLiteral("001/2024"), 1, 7, QStringLiteral("001"), QVariant(), 10, vaun1, subem);
        StepHarness harness(db);
        harness.run<CotacaoStep>(QStringLiteral("Cotacao.txt"));
        const QStringList records = harness.records(QStringLiteral("Cotacao.txt"));
        QCOMPARE(records.size(), 1);
        QCOMPARE(records[0].mid(92, 1), situacao);
        QCOMPARE(records[0].mid(99, 16), valor);
    }

    // Ordered by tender, bidder and item; tenders without an award date and
    // allocations of another entity stay out.
    void cotacaoRowsAndOrder()
    {
        TestInstallation db;
        insertTender(db, QStringLiteral("B"));
        insertTender(db, QStringLiteral("A"));
        // Tender C has no award date, so its bid never appears.
        insertTender(db, QStringLiteral("C"), QVariant());
        insertSupplier(db, 1, QStringLiteral("Um"), QStringLiteral("11144477735"));
        insertSupplier(db, 2, QStringLiteral("Dois"), QStringLiteral("11222333000181"));
        insertItem(db, QStringLiteral("001"));
        // FICHA 10 belongs to entity 2, so tender A's bid by supplier 1 is dropped.
        insertAllocation(db, 10, 2);
        insertBid(db, QStringLiteral("B"), 2, 2, QStringLiteral("001"), QVariant());
        insertBid(db, QStringLiteral("B"), 1, 2, QStringLiteral("001"), QVariant());
        insertBid(db, QStringLiteral("B"), 3, 1, QStringLiteral("001"), QVariant());
        insertBid(db, QStringLiteral("A"), 1, 2, QStringLiteral("001"), QVariant());
        insertBid(db, QStringLiteral("A"), 2, 1, QStringLiteral("001"), 10);
        insertBid(db, QStringLiteral("C"), 1, 1, QStringLiteral("001"), QVariant());
        StepHarness harness(db);
        harness.run<CotacaoStep>(QStringLiteral("Cotacao.txt"));
        QStringList keys;
        for (const QString &record : harness.records(QStringLiteral("Cotacao.txt")))
            keys.append(record.left(1) + record.mid(42, 1) + record.mid(59, 1)); // tender, bidder, item
        // Bids were inserted with tender B first and item 2 before item 1, so "A21", "B13", "B21",
        // "B22" shows sorting by tender, then bidder, then item.
        QCOMPARE(keys, (QStringList{QStringLiteral("A21"), QStringLiteral("B13"), QStringLiteral("B21"),
                                    QStringLiteral("B22")}));
    }

    // Bidders of one item collapse when their quantities are equal; the
    // award date does not matter here.
    void itemLic()
    {
        TestInstallation db;
        // This tender is not awarded but is still exported, because its ratification on 20/03/2024
        // falls in the month.
        insertTender(db, QStringLiteral("001/2024"), QVariant());
        insertSupplier(db, 1, QStringLiteral("Um"), cpfValido);
        insertSupplier(db, 2, QStringLiteral("Dois"), cnpjValido);
        insertItem(db, QStringLiteral("001"), QStringLiteral("Papel A4 - resma c/ 500 folhas"), QStringLiteral("Resma"));
        insertItem(db, QStringLiteral("002"), QStringLiteral("Caneta"), QStringLiteral("un"));
        // Item 1 has two bidders, both with quantity 12.5, and they collapse into one record. Item
        // 2's quantities, 3 and null, differ and give two records.
        insertBid(db, QStringLiteral("001/2024"), 1, 1, QStringLiteral("001"), QVariant(), 12.5);
        insertBid(db, QStringLiteral("001/2024"), 1, 2, QStringLiteral("001"), QVariant(), 12.5);
        insertBid(db, QStringLiteral("001/2024"), 2, 1, QStringLiteral("002"), QVariant(), 3);
        insertBid(db, QStringLiteral("001/2024"), 2, 2, QStringLiteral("002"), QVariant(), QVariant());
        StepHarness harness(db);
        const auto result = harness.run<ItemLicStep>(QStringLiteral("ItemLic.txt"));

        const QString head = QStringLiteral("1234")                // 1 UG
            + QStringLiteral("001/2024").leftJustified(36);        // 2 tender number
        // 12.5 becomes 1250 hundredths zero-padded to 16 digits. The competence follows DTHOM,
        // giving 202403 rather than the 202401 that Licitaca takes from DATAE. The hyphen and
        // slash leave the description with single spaces, and "Resma" is cut to "RES".
        const QString papel = head + QStringLiteral("     1")      // 3 item
            + QStringLiteral("PAPEL A4 RESMA C 500 FOLHAS").leftJustified(60) // 4 cleaned description
            + QStringLiteral("20032024")                           // 5 ratification date
            + QStringLiteral("0000000000001250")                   // 6 quantity
            + QStringLiteral("202403")                             // 7 competence of the ratification
            + QStringLiteral("RES");                               // 8 unit, cleaned and cut
        const QString caneta = head + QStringLiteral("     2") + QStringLiteral("CANETA").leftJustified(60)
            + QStringLiteral("20032024");
        // 4+36+6+60+8+16+6+3 = 139; the item field sits at 40-45.
        QCOMPARE(papel.size(), 139);
        QStringList records = harness.records(QStringLiteral("ItemLic.txt"));
        records.sort();
        QCOMPARE(records,
                 (QStringList{papel,
                              caneta + QString(16, QLatin1Char('0')) + QStringLiteral("202403") + QStringLiteral("UN "),
                              caneta + QStringLiteral("0000000000000300") + QStringLiteral("202403")
                                  + QStringLiteral("UN ")}));
        QCOMPARE(result.status[0].status, FileStatus::Gerado);
    }

    void itemLicEntity()
    {
        TestInstallation db;
        insertTender(db, QStringLiteral("001/2024"));
        insertSupplier(db, 1, QStringLiteral("Um"), cpfValido);
        insertItem(db, QStringLiteral("001"));
        insertAllocation(db, 10, 1);
        insertAllocation(db, 20, 2);
        // FICHA 30 belongs to no entity.
        insertAllocation(db, 30, QVariant());
        insertBid(db, QStringLiteral("001/2024"), 1, 1, QStringLiteral("001"), 10);
        insertBid(db, QStringLiteral("001/2024"), 2, 1, QStringLiteral("001"), 20);
        insertBid(db, QStringLiteral("001/2024"), 3, 1, QStringLiteral("001"), 30);
        StepHarness harness(db);
        harness.run<ItemLicStep>(QStringLiteral("ItemLic.txt"));
        QStringList items;
        for (const QString &record : harness.records(QStringLiteral("ItemLic.txt")))
            items.append(record.mid(40, 6).trimmed());
        items.sort();
        // Item 2 is dropped because its FICHA belongs to entity 2, while item 3, whose allocation
        // has a null entity, is kept.
        QCOMPARE(items, (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
    }

    void partLic()
    {
        TestInstallation db;
        // Tender 001 is unawarded but included. Tender 002 was ratified in April, and its
        // participant is excluded.
        insertTender(db, QStringLiteral("001/2024"), QVariant());
        insertTender(db, QStringLiteral("002/2024"), QDate(2024, 4, 2), QDate(2024, 4, 5));
        insertSupplier(db, 5, QStringLiteral("Nome no cadastro"), cnpjValido);
        // This participant name differs from the DESFOR name, to show which one PartLic writes.
        insertParticipant(db, QStringLiteral("001/2024"), 5, QStringLiteral("Construtora Ação & Cia."), QStringLiteral("A"));
        insertParticipant(db, QStringLiteral("002/2024"), 5, QStringLiteral("Fora do mês"), QStringLiteral("A"));
        StepHarness harness(db);
        const auto result = harness.run<PartLicStep>(QStringLiteral("PartLic.txt"));

        // The name comes from PROLIC and is cleaned: accents are dropped while "&" and "." stay.
        // Participation reads "3", and STATUS "A" gives the qualified flag "S".
        const QString expected = QStringLiteral("001/2024").leftJustified(36) // 1 tender number
            + QStringLiteral("1234")                                           // 2 UG
            + QStringLiteral("2")                                              // 3 CNPJ
            + QStringLiteral("11222333000181")                                 // 4 document digits
            + QStringLiteral("3")                                              // 5 participation
            + QStringLiteral("CONSTRUTORA ACAO & CIA.").leftJustified(50)      // 6 name in the tender
            + blanks(14)                                                       // 7
            + QStringLiteral("202401")                                         // 8 competence of the tender date
            + QStringLiteral("S");                                             // 9 qualified
        // 36+4+1+14+1+50+14+6+1 = 127, so the flag is the single character at 126.
        QCOMPARE(expected.size(), 127);
        QCOMPARE(harness.records(QStringLiteral("PartLic.txt")), QStringList{expected});
        QCOMPARE(result.status[0].status, FileStatus::Gerado);
    }

    void partLicStatus_data()
    {
        QTest::addColumn<QVariant>("status");
        QTest::addColumn<QString>("flag");
        // Only an exact upper-case "A" gives "S"; lower case, other letters, empty and null all
        // give "N".
        QTest::newRow("qualified") << QVariant(QStringLiteral("A")) << "S";
        QTest::newRow("lower case") << QVariant(QStringLiteral("a")) << "N";
        QTest::newRow("other") << QVariant(QStringLiteral("D")) << "N";
        QTest::newRow("empty") << QVariant(QString()) << "N";
        QTest::newRow("null") << QVariant() << "N";
    }
    void partLicStatus()
    {
        QFETCH(QVariant, status);
        QFETCH(QString, flag);
        TestInstallation db;
        insertTender(db, QStringLiteral("001/2024"));
        insertSupplier(db, 5, QStringLiteral("Um"), cpfValido);
        insertParticipant(db, QStringLiteral("001/2024"), 5, QStringLiteral("Um"), status);
        StepHarness harness(db);
        harness.run<PartLicStep>(QStringLiteral("PartLic.txt"));
        const QStringList records = harness.records(QStringLiteral("PartLic.txt"));
        QCOMPARE(records.size(), 1);
        QCOMPARE(records[0].mid(126), flag);
    }

    // The same invalid supplier in both files: two log rows (their groups
    // differ), and only the invited suppliers' file is marked.
    void invalidSupplierInBothFiles()
    {
        TestInstallation db;
        insertTender(db, QStringLiteral("001/2024"));
        // A three-digit document fails validation in both steps.
        insertSupplier(db, 8, QStringLiteral("Fornecedor"), QStringLiteral("123"));
        insertItem(db, QStringLiteral("001"));
        insertBid(db, QStringLiteral("001/2024"), 1, 8, QStringLiteral("001"), QVariant());
        insertParticipant(db, QStringLiteral("001/2024"), 8, QStringLiteral("Fornecedor"), QStringLiteral("A"));
        StepHarness harness(db);
        std::vector<std::unique_ptr<FileStep>> steps;
        // Both steps get explicit sequence strings, and ConvLict runs first, so its row is
        // errors[0].
        steps.push_back(std::make_unique<ConvLictStep>(QStringLiteral("ConvLict.txt"), QStringLiteral("19")));
        steps.push_back(std::make_unique<PartLicStep>(QStringLiteral("PartLic.txt"), QStringLiteral("45")));
        const auto result = harness.run(std::move(steps));

        QCOMPARE(result.status[0].status, FileStatus::ComErros);
        // PartLic logs the same supplier yet stays Gerado; only ConvLict's status turns ComErros.
        QCOMPARE(result.status[1].status, FileStatus::Gerado);
        QCOMPARE(result.errors.size(), 2);
        const ErrorLogRow &error = result.errors[1];
        // Sequence 45 is the one passed to PartLicStep, and its type label is "MODULO" rather than
        // "LICITACOES CONVIDADOS".
        QCOMPARE(error.seq, 45);
        QCOMPARE(error.tipo, QStringLiteral("MODULO"));
        QCOMPARE(error.id, QStringLiteral("8"));
        QCOMPARE(error.erro, QStringLiteral("CPF/CNPJ INVALIDO (COD. 8)"));
        QCOMPARE(error.solucao,
                 QStringLiteral("INFORME NO MODULO CONTAS MENU \"CADASTRO AUXILIARES\" - \"FORNECEDORES\" "));
        // As in ConvLict, the log row does not stop the record from being written.
        QCOMPARE(harness.records(QStringLiteral("PartLic.txt")).size(), 1);
    }

    // Publications are sent in the month of their date, awarded or not.
    void pubLic()
    {
        TestInstallation db;
        // 007 was published on 31/03 and is included, and 008, published on 01/04, is excluded.
        // 009 has no DTPUB and is excluded even though it was ratified in March.
        db.exec(QStringLiteral("INSERT INTO CADLIC (NUMLIC, DTPUB, NOMPUBL) VALUES ('007/2024', ?, ?)"),
                {QDate(2024, 3, 31), QStringLiteral("Diário Oficial do Município - D.O.M.")});
        db.exec(QStringLiteral("INSERT INTO CADLIC (NUMLIC, DTPUB, NOMPUBL) VALUES ('008/2024', ?, 'Jornal')"),
                {QDate(2024, 4, 1)});
        db.exec(QStringLiteral("INSERT INTO CADLIC (NUMLIC, NOMPUBL, DTHOM) VALUES ('009/2024', 'Jornal', ?)"),
                {QDate(2024, 3, 5)});
        StepHarness harness(db);
        const auto result = harness.run<PubLicStep>(QStringLiteral("PubLic.txt"));

        // The publication number reads 1, right-aligned in six columns, although this row stores
        // no NROPUBL. The vehicle loses its accents and " - " becomes one space while its periods
        // stay, and the competence follows DTPUB. 36+4+8+6+50+6 = 110.
        const QString expected = QStringLiteral("007/2024").leftJustified(36)        // 1 tender number
            + QStringLiteral("1234")                                                  // 2 UG
            + QStringLiteral("31032024")                                              // 3 publication date
            + QStringLiteral("     1")                                                // 4 publication number
            + QStringLiteral("DIARIO OFICIAL DO MUNICIPIO D.O.M.").leftJustified(50) // 5 vehicle, cleaned
            + QStringLiteral("202403");                                               // 6 competence of the publication
        QCOMPARE(expected.size(), 110);
        QCOMPARE(harness.records(QStringLiteral("PubLic.txt")), QStringList{expected});
        QCOMPARE(result.status[0].status, FileStatus::Gerado);
    }

    void noRowsWriteNoFile()
    {
        TestInstallation db;
        // Every date on the only tender falls in February, so none of the six steps selects it.
        db.exec(QStringLiteral("INSERT INTO CADLIC (NUMLIC, DTADJ, DTHOM, DTPUB) VALUES ('1', ?, ?, ?)"),
                {QDate(2024, 2, 1), QDate(2024, 2, 1), QDate(2024, 2, 1)});
        StepHarness harness(db);
        std::vector<std::unique_ptr<FileStep>> steps;
        // Each step gets an empty sequence string, as no error is expected.
        steps.push_back(std::make_unique<LicitacaStep>(QStringLiteral("Licitaca.txt"), QString()));
        steps.push_back(std::make_unique<ConvLictStep>(QStringLiteral("ConvLict.txt"), QString()));
        steps.push_back(std::make_unique<CotacaoStep>(QStringLiteral("Cotacao.txt"), QString()));
        steps.push_back(std::make_unique<ItemLicStep>(QStringLiteral("ItemLic.txt"), QString()));
        steps.push_back(std::make_unique<PartLicStep>(QStringLiteral("PartLic.txt"), QString()));
        steps.push_back(std::make_unique<PubLicStep>(QStringLiteral("PubLic.txt"), QString()));
        const auto result = harness.run(std::move(steps));
        // The status list has one entry per step.
        QCOMPARE(result.status.size(), 6);
        for (const StatusEntry &entry : result.status) {
            QCOMPARE(entry.status, FileStatus::SemDados);
            // SemDados means no file is created at all, not even an empty one.
            QVERIFY2(!harness.exists(entry.fileName), qPrintable(entry.fileName));
        }
    }
};

// Runs the slots without a GUI application; the moc include that follows is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestProcurementFiles)
#include "tst_procurement_files.moc"
