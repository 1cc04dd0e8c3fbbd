/*
 * Qt Test cases for the four accounting-file steps: ContaContStep, MovContaStep, ConciliaStep and
 * RegularizaStep. Each test seeds an empty TestInstallation through the insert helpers below, sets
 * up a StepHarness (court chart table, inputs) and runs one step. It then checks the fixed-width
 * records written to the step's file, the step's FileStatus and any error-log rows. The expected
 * records assume the installation's year 2024, management unit 1234 and reference month March 2024
 * unless a year is given. Records are sorted before comparing wherever the tests do not assert
 * output order.
 */
#include "sigfis_files/accounting_files.h"
#include "step_harness.h"
#include "test_installation.h"

#include <QTest>

namespace {

// Four spaces, the content of every empty four-character field in ContaCont records.
const QString kBlanks4 = QString(4, QLatin1Char(' '));

// Inserts one ledger account of one entity (EMPRESA) into CONPLA_KEBO. seqTce is a QVariant so a
// test can pass {} to store NULL, which is how an account without court sequence number is
// modelled here.
void addLedgerAccount(TestInstallation &db, const QString &balco, int empresa, const QString &titco,
                      const QString &dc, const QVariant &seqTce)
{
    // Bound values follow the column list positionally, so the two lists must stay in the same
    // order.
    db.exec(QStringLiteral("INSERT INTO CONPLA_KEBO (BALCO, EMPRESA, TITCO, D_C, SEQ_TCE) VALUES (?, ?, ?, ?, ?)"),
            {balco, empresa, titco, dc, seqTce});
}

// Inserts one CONDIA movement. Dates are ISO strings and amounts are decimal strings. IE is the
// movement kind that MovConta groups on.
void addMovement(TestInstallation &db, const QString &balco, int empresa, const QString &date, int ie,
                 const QString &debit, const QString &credit)
{
    db.exec(QStringLiteral("INSERT INTO CONDIA (BALCO, EMPRESA, DATAE, IE, DEBIT, CREDI) VALUES (?, ?, ?, ?, ?, ?)"),
            {balco, empresa, date, ie, debit, credit});
}

// Links financial account CONTA to ledger account BALCO of an entity. Book and statement entries
// refer to CONTA, so Concilia and Regulariza reach the ledger account only through this row.
void addFinancialAccount(TestInstallation &db, const QString &conta, const QString &balco, int empresa)
{
    db.exec(QStringLiteral("INSERT INTO DESCON (CONTA, BALCO, EMPRESA) VALUES (?, ?, ?)"), {conta, balco, empresa});
}

// Inserts one book entry into ORDCAI. A null cheque means no document, and a null reconciled value
// means the entry is still pending.
void addBookEntry(TestInstallation &db, int reg, const QString &conta, const QString &date, const QVariant &cheque,
                  const QString &nome, const QString &credit, const QString &debit, const QVariant &reconciled)
{
    db.exec(QStringLiteral("INSERT INTO ORDCAI (REG, CONTA, DTLAN, CHEQN, NOME, CREDI, DEBIT, DTCONCILIA) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {reg, conta, date, cheque, nome, credit, debit, reconciled});
}

// Inserts one bank-statement entry into ORDCAIBANCO. matched goes to DTCONCILIA and booked to
// DTCONTABILIZADO; a null booked value leaves the statement item unbooked.
void addStatementEntry(TestInstallation &db, int nlanc, const QString &conta, const QString &matched,
                       const QVariant &cheque, const QString &nome, const QString &credit, const QString &debit,
                       const QVariant &booked)
{
    db.exec(QStringLiteral("INSERT INTO ORDCAIBANCO (NLANC, CONTA, DTCONCILIA, CHEQN, NOME, CREDI, DEBIT, DTCONTABILIZADO) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {nlanc, conta, matched, cheque, nome, credit, debit, booked});
}

// A Concilia.txt record for unit 1234; every date field derives from the
// item date (ddmmyyyy).
QString conciliaRecord(const QString &balco, const QString &tipo, const QString &nome, const QString &data,
                       const QString &valor, const QString &lancamento)
{
    // Example: data "31032024" gives year mid(4,4) = "2024" and yyyymm "2024" + mid(2,2) "03" =
    // "202403". With a 16-character amount the widths add up to 4+4+34+6+1+1+100+8+16+8 = 182, the
    // length asserted in concilia.
    return data.mid(4, 4)                      // 1: year of the item date
        + QStringLiteral("1234")               // 2: management unit
        + balco.leftJustified(34)              // 3: account, digits
        + data.mid(4, 4) + data.mid(2, 2)      // 4: yyyymm of the item date
        + QStringLiteral("0")                  // 5
        + tipo                                 // 6: item kind
        + nome.leftJustified(100)              // 7: description, cleaned
        + data                                 // 8: item date
        + valor                                // 9: amount
        + lancamento.rightJustified(8);        // 10: entry number
}

// Column names handed to setCourtTable. Each chart row the tests pass lists its values in this
// order: court code, description, type, sequence number.
const QStringList kChartFields = {QStringLiteral("CONTA"), QStringLiteral("DESCRICAO"), QStringLiteral("TIPO"),
                                  QStringLiteral("SEQ")};

// The solution text every ContaCont error row is expected to carry.
const QString kContaContSolucao =
    QStringLiteral("INFORME NO MODULO ATUAL MENU \"RELACIONAMENTO DAS TABELAS\" - \"RELACIONAMENTO DO PLANO DE CONTAS\"");

} // namespace

// Each private slot is one test. A slot ending in _data builds the rows that the slot of the same
// name reads with QFETCH.
class TestAccountingFiles : public QObject
{
    Q_OBJECT

private slots:
    // The entity's accounts with movement, once per financial account, and
    // the general chart's title accounts; an account without court sequence
    // number is written and logged.
    void contaCont()
    {
        // Only entity 1's 111101 is expected from CONPLA_KEBO. 152101 has no movement and 112101
        // belongs to entity 2, so neither appears. 111101's only movement is dated 2023 and the
        // account is still written.
        TestInstallation db;
        addLedgerAccount(db, QStringLiteral("111101"), 1, QStringLiteral("Caixa Geral - Banco"), QStringLiteral("D"),
                         QStringLiteral("12"));
        addMovement(db, QStringLiteral("111101"), 1, QStringLiteral("2023-06-01"), 5, QStringLiteral("1"),
                    QStringLiteral("0"));
        addLedgerAccount(db, QStringLiteral("152101"), 1, QStringLiteral("Sem movimento"), QStringLiteral("D"),
                         QStringLiteral("13"));
        addLedgerAccount(db, QStringLiteral("112101"), 2, QStringLiteral("Outra entidade"), QStringLiteral("D"),
                         QStringLiteral("14"));
        addMovement(db, QStringLiteral("112101"), 2, QStringLiteral("2024-03-01"), 5, QStringLiteral("1"),
                    QStringLiteral("0"));
        // General-chart rows. 210000 has an empty nature and no SEQ_TCE, so it is written with
        // nature M and logged. 210101 is seeded but absent from the expected records.
        db.exec(QStringLiteral("INSERT INTO CONPLA (BALCO, TITCO, D_C) VALUES ('210000', 'Passivo Circulante', '')"));
        db.exec(QStringLiteral("INSERT INTO CONPLA (BALCO, TITCO, D_C, SEQ_TCE) VALUES ('210101', 'Fornecedores', 'C', '5')"));
        // Funding source 0001 maps to court code 100. Financial account 0001 uses it and gets "
        // 100" in field 16. Account 0002 points at 0009, which has no FONCODIGO row, and gets "
        // 0".
        db.exec(QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, TIPO, FONCODIGOTCE) "
                               "VALUES ('0001', 'Ordinários', 'O', '100')"));
        db.exec(QStringLiteral("INSERT INTO DESCON (CONTA, BALCO, EMPRESA, BANCO, AGENCIA, FONCODIGO) "
                               "VALUES ('0001', '111101', 1, '001', '1234-5', '0001')"));
        db.exec(QStringLiteral("INSERT INTO DESCON (CONTA, BALCO, EMPRESA, BANCO, AGENCIA, FONCODIGO) "
                               "VALUES ('0002', '111101', 1, '104', '0987', '0009')"));
        // Only 111101 gets a court code. The chart row for it below carries sequence 12, equal to
        // the stored SEQ_TCE, so this account raises no error.
        db.exec(QStringLiteral("UPDATE CONPLA_KEBO SET CODIGO_TCE = '1.1.1.1.1.01.00' WHERE BALCO = '111101'"));
        StepHarness harness(db);
        harness.setCourtTable(QStringLiteral("PLANO_CONTAS_RJ.XML"), kChartFields,
                              {{QStringLiteral("1.1.1.1.1.01.00"), QStringLiteral("CAIXA"), QStringLiteral("S"),
                                QStringLiteral("12")}});
        // The harness runs the step and returns its per-file status and error rows. The file's
        // records are read back separately by name.
        const auto result = harness.run<ContaContStep>(QStringLiteral("ContaCont.txt"));

        // Fields 1 to 12 shared by both records of 111101. They are 147 characters, and fields 13
        // to 16 add 4+12+10+4 to reach 177. The title "Caixa Geral - Banco" is upper-cased and its
        // hyphen is dropped.
        const QString caixa = QStringLiteral("2024")       // 1: reference year
            + QStringLiteral("1234")                         // 2: management unit
            + QStringLiteral("111101").leftJustified(34)     // 3: account
            + QStringLiteral("3")                            // 4: account class
            + QStringLiteral("202403")                       // 5: competence
            + QString(34, QLatin1Char(' '))                  // 6
            + QStringLiteral("12  ")                         // 7: court sequence number
            + kBlanks4                                       // 8
            + QStringLiteral("CAIXA GERAL BANCO").leftJustified(50) // 9: title, cleaned
            + kBlanks4                                       // 10
            + QStringLiteral("D")                            // 11: nature
            + QStringLiteral("1");                           // 12
        // 210000 has no financial account, so fields 13 to 15 are blank. Its empty D_C yields
        // class 9 and nature M.
        const QString passivo = QStringLiteral("2024") + QStringLiteral("1234") + QStringLiteral("210000").leftJustified(34)
            + QStringLiteral("9") + QStringLiteral("202403") + QString(34, QLatin1Char(' '))
            + kBlanks4                                       // 7: no court sequence number
            + kBlanks4 + QStringLiteral("PASSIVO CIRCULANTE").leftJustified(50) + kBlanks4
            + QStringLiteral("M")                            // 11: no nature: mixed
            + QStringLiteral("1")
            + kBlanks4                                       // 13: no bank
            + QString(12, QLatin1Char(' '))                  // 14: no agency
            + QString(10, QLatin1Char(' '))                  // 15: no financial account
            + QStringLiteral("   0");                        // 16: source of no source
        // One record per financial account of 111101. The agency "1234-5" loses its hyphen, and
        // the bank is right-justified to four characters.
        const QStringList expected = {
            caixa + QStringLiteral(" 001")                   // 13: bank
                + QStringLiteral("12345").leftJustified(12)  // 14: agency, cleaned
                + QStringLiteral("0001").leftJustified(10)   // 15: financial account
                + QStringLiteral(" 100"),                    // 16: court funding source
            caixa + QStringLiteral(" 104") + QStringLiteral("0987").leftJustified(12)
                + QStringLiteral("0002").leftJustified(10)
                + QStringLiteral("   0"),                    // 16: source without relation
            passivo,
        };
        QStringList records = harness.records(QStringLiteral("ContaCont.txt"));
        // The two 111101 records differ only from field 13 on and their order is not asserted.
        // They are sorted (" 001" before " 104"), while the title account is expected last.
        std::sort(records.begin(), records.begin() + 2);
        QCOMPARE(records, expected);
        QCOMPARE(records[0].size(), 177);

        // A logged error leaves the file written but marks it ComErros instead of Gerado.
        QCOMPARE(result.status[0].status, FileStatus::ComErros);
        QCOMPARE(result.errors.size(), 1);
        const ErrorLogRow &error = result.errors[0];
        // ContaCont errors carry seq 15 here and in contaContRelation.
        QCOMPARE(error.seq, 15);
        QCOMPARE(error.tipo, QStringLiteral("CONTA CONTABIL"));
        QCOMPARE(error.id, QStringLiteral("210000"));
        QCOMPARE(error.erro, QStringLiteral("INFORMAÇÃO DE RELACIONAMENTO DE CODIGO DO TCE INVÁLIDO (CONTA. 210000)"));
        QCOMPARE(error.solucao, kContaContSolucao);
    }

    // Columns: reference year, account, stored D_C, then the expected class, nature and record
    // length. Nature follows D_C only for upper-case D and C, so "d" and "X" both give M. The 2008
    // row is 4 shorter because field 16, the funding source, is not written that year.
    void contaContAccount_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("balco");
        QTest::addColumn<QString>("dc");
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QString>("natureza");
        QTest::addColumn<int>("length");
        QTest::newRow("cash") << QStringLiteral("2024") << QStringLiteral("111101") << QStringLiteral("D")
                              << QStringLiteral("3") << QStringLiteral("D") << 177;
        QTest::newRow("revenue") << QStringLiteral("2009") << QStringLiteral("312101") << QStringLiteral("C")
                                 << QStringLiteral("1") << QStringLiteral("C") << 177;
        QTest::newRow("receivable, 2008") << QStringLiteral("2008") << QStringLiteral("152101")
                                          << QStringLiteral("d") << QStringLiteral("2") << QStringLiteral("M")
                                          << 173;
        QTest::newRow("other") << QStringLiteral("2024") << QStringLiteral("240101") << QStringLiteral("X")
                               << QStringLiteral("9") << QStringLiteral("M") << 177;
    }
    // Account class, nature, and the funding source only after 2008.
    void contaContAccount()
    {
        QFETCH(QString, year);
        QFETCH(QString, balco);
        QFETCH(QString, dc);
        QFETCH(QString, classe);
        QFETCH(QString, natureza);
        QFETCH(int, length);
        // The year argument sets the installation's exercise year, which becomes field 1 of the
        // record.
        TestInstallation db(year);
        addLedgerAccount(db, balco, 1, QStringLiteral("Conta"), dc, QStringLiteral("1"));
        // No WHERE clause: it updates every row, and this test inserts only one.
        db.exec(QStringLiteral("UPDATE CONPLA_KEBO SET CODIGO_TCE = '1.0.0.0.0.00.01'"));
        // The movement falls on January 2, yet competence is still March of that year, as checked
        // below.
        addMovement(db, balco, 1, year + QStringLiteral("-01-02"), 5, QStringLiteral("1"), QStringLiteral("0"));
        StepHarness harness(db);
        harness.setCourtTable(QStringLiteral("PLANO_CONTAS_RJ.XML"), kChartFields,
                              {{QStringLiteral("1.0.0.0.0.00.01"), QStringLiteral("CONTA"), QStringLiteral("S"),
                                QStringLiteral("1")}});
        const auto result = harness.run<ContaContStep>(QStringLiteral("ContaCont.txt"));
        QCOMPARE(result.status[0].status, FileStatus::Gerado);
        const QStringList records = harness.records(QStringLiteral("ContaCont.txt"));
        QCOMPARE(records.size(), 1);
        QCOMPARE(records[0].size(), length);
        QCOMPARE(records[0].left(4), year);
        // Offsets follow the widths of fields 1 to 3: 4+4+34 = 42 for class, then 43 for the
        // six-character competence.
        QCOMPARE(records[0].mid(42, 1), classe);
        QCOMPARE(records[0].mid(43, 6), year + QStringLiteral("03"));
        // Offset 145 = 43+6+34+4+4+50+4, the nature field. The 27 characters after it are "1" plus
        // blank bank, agency and financial account (4+12+10). With no funding source field the
        // 2008 record ends there: 146+27 = 173.
        QCOMPARE(records[0].mid(145, 1), natureza);
        QCOMPARE(records[0].mid(146, 27), QStringLiteral("1") + QString(26, QLatin1Char(' ')));
    }

    // The court reads an account by its sequence number: a relation whose
    // code the chart lacks, or whose number is not the chart's for its code,
    // is written as it is and logged.
    void contaContRelation_data()
    {
        // An empty erro means the relation is valid and no error may be logged. Otherwise the row
        // holds the exact message expected.
        QTest::addColumn<QString>("codigoTce");
        QTest::addColumn<QString>("seqTce");
        QTest::addColumn<QString>("erro");
        // Blanks around the stored code and sequence are trimmed before the chart lookup, so the
        // second row matches like the first. "62" is the chart's sequence of 2.1.1.2.4.02.00, not
        // of the stored code. An empty code makes the message show "()". A missing sequence gives
        // the generic invalid-relation message instead of a chart mismatch.
        QTest::newRow("the chart's") << "2.1.1.2.4.01.00" << "61" << "";
        QTest::newRow("blanks around") << " 2.1.1.2.4.01.00 " << "61 " << "";
        QTest::newRow("code the chart lacks")
            << "9.9.9.9.9.99.99" << "61"
            << "CÓDIGO DO TCE (9.9.9.9.9.99.99) NÃO EXISTE NO ELENCO DE CONTAS DO TCE-RJ (CONTA. 211204)";
        QTest::newRow("sequence of another account")
            << "2.1.1.2.4.01.00" << "62"
            << "SEQUÊNCIA DO TCE (62) NÃO É A DO CÓDIGO 2.1.1.2.4.01.00 NO ELENCO DE CONTAS DO TCE-RJ (CONTA. 211204)";
        QTest::newRow("sequence without code")
            << "" << "61" << "CÓDIGO DO TCE () NÃO EXISTE NO ELENCO DE CONTAS DO TCE-RJ (CONTA. 211204)";
        QTest::newRow("code without sequence")
            << "2.1.1.2.4.01.00" << ""
            << "INFORMAÇÃO DE RELACIONAMENTO DE CODIGO DO TCE INVÁLIDO (CONTA. 211204)";
    }
    void contaContRelation()
    {
        QFETCH(QString, codigoTce);
        QFETCH(QString, seqTce);
        QFETCH(QString, erro);
        TestInstallation db;
        // Empty columns are stored as NULL, not as empty strings, so the step sees a missing code
        // or sequence.
        db.exec(QStringLiteral("INSERT INTO CONPLA_KEBO (BALCO, EMPRESA, TITCO, D_C, CODIGO_TCE, SEQ_TCE) "
                               "VALUES ('211204', 1, 'Consignações', 'C', ?, ?)"),
                {codigoTce.isEmpty() ? QVariant() : QVariant(codigoTce), seqTce.isEmpty() ? QVariant() : QVariant(seqTce)});
        addMovement(db, QStringLiteral("211204"), 1, QStringLiteral("2024-03-04"), 5, QStringLiteral("0"),
                    QStringLiteral("10"));
        StepHarness harness(db);
        harness.setCourtTable(QStringLiteral("PLANO_CONTAS_RJ.XML"), kChartFields,
                              {{QStringLiteral("2.1.1.2.4.01.00"), QStringLiteral("CONSIGNACOES"), QStringLiteral("S"),
                                QStringLiteral("61")},
                               {QStringLiteral("2.1.1.2.4.02.00"), QStringLiteral("OUTRAS"), QStringLiteral("S"),
                                QStringLiteral("62")}});
        const auto result = harness.run<ContaContStep>(QStringLiteral("ContaCont.txt"));

        // The record sends the stored sequence number all the same.
        QCOMPARE(harness.records(QStringLiteral("ContaCont.txt")).value(0).mid(83, 4), seqTce.trimmed().leftJustified(4));
        if (erro.isEmpty()) {
            QVERIFY(result.errors.isEmpty());
            QCOMPARE(result.status[0].status, FileStatus::Gerado);
            return;
        }
        QCOMPARE(result.errors.size(), 1);
        QCOMPARE(result.errors[0].seq, 15);
        QCOMPARE(result.errors[0].tipo, QStringLiteral("CONTA CONTABIL"));
        QCOMPARE(result.errors[0].id, QStringLiteral("211204"));
        QCOMPARE(result.errors[0].erro, erro);
        QCOMPARE(result.errors[0].solucao, kContaContSolucao);
        // The log entry targets the chart-of-accounts relation, where the solution text sends the
        // user.
        QCOMPARE(result.errors[0].target.kind, LogTargetKind::PlanoContas);
        QCOMPARE(result.status[0].status, FileStatus::ComErros);
    }

    void movConta_data()
    {
        // When ignorarContasSemRelacionamento is true, accounts without SEQ_TCE are skipped. Here
        // that is 210101, seeded with {} as its sequence.
        QTest::addColumn<bool>("ignorarSemRelacionamento");
        QTest::newRow("every account") << false;
        QTest::newRow("related accounts only") << true;
    }
    // The month's debits and credits per account and kind of movement.
    void movConta()
    {
        QFETCH(bool, ignorarSemRelacionamento);
        TestInstallation db;
        // 111101 exists for both entities with the same title. Only entity 1's movements may be
        // summed.
        addLedgerAccount(db, QStringLiteral("111101"), 1, QStringLiteral("Caixa"), QStringLiteral("D"), QStringLiteral("12"));
        addLedgerAccount(db, QStringLiteral("111101"), 2, QStringLiteral("Caixa"), QStringLiteral("D"), QStringLiteral("12"));
        addLedgerAccount(db, QStringLiteral("210101"), 1, QStringLiteral("Fornecedores"), QStringLiteral("C"), {});
        // IE 1 and 2 become kind 1, IE 35 and 36 kind 2, and IE 5 and 7 kind 3. The February
        // movement and entity 2's movement fall outside the month and entity, and are ignored.
        addMovement(db, QStringLiteral("111101"), 1, QStringLiteral("2024-03-01"), 1, QStringLiteral("1000.00"), QStringLiteral("0"));
        addMovement(db, QStringLiteral("111101"), 1, QStringLiteral("2024-03-05"), 5, QStringLiteral("10.10"), QStringLiteral("0.05"));
        addMovement(db, QStringLiteral("111101"), 1, QStringLiteral("2024-03-31"), 7, QStringLiteral("5.00"), QStringLiteral("0"));
        addMovement(db, QStringLiteral("111101"), 1, QStringLiteral("2024-03-31"), 35, QStringLiteral("0"), QStringLiteral("250.50"));
        addMovement(db, QStringLiteral("111101"), 1, QStringLiteral("2024-03-31"), 36, QStringLiteral("-12.30"), QStringLiteral("0"));
        addMovement(db, QStringLiteral("111101"), 1, QStringLiteral("2024-02-29"), 5, QStringLiteral("99.00"), QStringLiteral("0"));
        addMovement(db, QStringLiteral("111101"), 2, QStringLiteral("2024-03-10"), 5, QStringLiteral("77.00"), QStringLiteral("0"));
        addMovement(db, QStringLiteral("210101"), 1, QStringLiteral("2024-03-10"), 2, QStringLiteral("0"), QStringLiteral("99.99"));
        StepHarness harness(db);
        harness.inputs.ignorarContasSemRelacionamento = ignorarSemRelacionamento;
        const auto result = harness.run<MovContaStep>(QStringLiteral("MovConta.txt"));

        // Fields 1 to 3. Kind, competence and two 16-character amounts follow, for
        // 4+4+34+1+6+16+16 = 81 characters.
        const QString caixa = QStringLiteral("2024")   // 1: year
            + QStringLiteral("1234")                     // 2: management unit
            + QStringLiteral("111101").leftJustified(34); // 3: account, digits
        // Amounts are in cents, zero-padded to 16 characters. Kind 3 sums IE 5 and 7: debit 10.10
        // + 5.00 = 15.10, written "0000000000001510", and credit 0.05, written "…0005". A negative
        // sum keeps its minus sign as the first of the 16 characters: -12.30 becomes
        // "-000000000001230".
        QStringList expected = {
            caixa + QStringLiteral("1")                  // 4: opening
                + QStringLiteral("202403")               // 5: competence
                + QStringLiteral("0000000000100000")     // 6: debit
                + QStringLiteral("0000000000000000"),    // 7: credit
            caixa + QStringLiteral("2") + QStringLiteral("202403")
                + QStringLiteral("-000000000001230")     // 6: negative debit
                + QStringLiteral("0000000000025050"),
            caixa + QStringLiteral("3") + QStringLiteral("202403") + QStringLiteral("0000000000001510")
                + QStringLiteral("0000000000000005"),
        };
        // 210101's single IE 2 credit of 99.99 is expected only when accounts without relation are
        // kept.
        if (!ignorarSemRelacionamento)
            expected.append(QStringLiteral("2024") + QStringLiteral("1234") + QStringLiteral("210101").leftJustified(34)
                            + QStringLiteral("1") + QStringLiteral("202403") + QStringLiteral("0000000000000000")
                            + QStringLiteral("0000000000009999"));
        expected.sort();
        QStringList records = harness.records(QStringLiteral("MovConta.txt"));
        records.sort();
        QCOMPARE(records, expected);
        QCOMPARE(records[0].size(), 81);
        QCOMPARE(result.status[0].status, FileStatus::Gerado);
    }

    void concilia_data()
    {
        QTest::addColumn<bool>("ignorarSemRelacionamento");
        QTest::newRow("every account") << false;
        QTest::newRow("related accounts only") << true;
    }
    // The pending items at the month's last day with their court kind, and
    // the entry number of items with a document.
    void concilia()
    {
        QFETCH(bool, ignorarSemRelacionamento);
        TestInstallation db;
        // 111201 is the bank account under test. 111202 has no SEQ_TCE and is dropped when
        // ignorarSemRelacionamento is set. 311101 is related but absent from the expected records.
        addLedgerAccount(db, QStringLiteral("111201"), 1, QStringLiteral("Banco"), QStringLiteral("D"), QStringLiteral("7"));
        addLedgerAccount(db, QStringLiteral("111202"), 1, QStringLiteral("Banco 2"), QStringLiteral("D"), {});
        addLedgerAccount(db, QStringLiteral("311101"), 1, QStringLiteral("Outra"), QStringLiteral("D"), QStringLiteral("8"));
        addFinancialAccount(db, QStringLiteral("0001"), QStringLiteral("111201"), 1);
        addFinancialAccount(db, QStringLiteral("0002"), QStringLiteral("111202"), 1);
        addFinancialAccount(db, QStringLiteral("0003"), QStringLiteral("311101"), 1);
        const QVariant none;
        // Reconciled in February, so this entry is not pending. It still counts in the book
        // balance.
        addBookEntry(db, 10, QStringLiteral("0001"), QStringLiteral("2024-02-01"), none, QStringLiteral("Depósito"),
                     QStringLiteral("1000.00"), QStringLiteral("0"), QStringLiteral("2024-02-05"));
        // An unreconciled cheque payment, expected as kind 1 with entry number 15.
        addBookEntry(db, 11, QStringLiteral("0001"), QStringLiteral("2024-03-05"), QStringLiteral("123"),
                     QStringLiteral("Cheque - Fornecedor"), QStringLiteral("0"), QStringLiteral("200.00"), none);
        // Reconciled entries with the same cheque: the one of the same date gives the entry number.
        addBookEntry(db, 15, QStringLiteral("0001"), QStringLiteral("2024-03-05"), QStringLiteral("123"),
                     QStringLiteral("Cheque"), QStringLiteral("0"), QStringLiteral("1.00"), QStringLiteral("2024-03-10"));
        addBookEntry(db, 16, QStringLiteral("0001"), QStringLiteral("2024-03-06"), QStringLiteral("123"),
                     QStringLiteral("Cheque"), QStringLiteral("0"), QStringLiteral("2.00"), QStringLiteral("2024-03-10"));
        // An unreconciled deposit without a document, expected as kind 4 with entry number 0.
        addBookEntry(db, 12, QStringLiteral("0001"), QStringLiteral("2024-03-20"), none, QStringLiteral("Depósito"),
                     QStringLiteral("50.50"), QStringLiteral("0"), none);
        // The zero date of the accounting system: the item belongs to the month's last day.
        addBookEntry(db, 13, QStringLiteral("0001"), QStringLiteral("1899-12-30"), none, QStringLiteral("Sem data"),
                     QStringLiteral("10.00"), QStringLiteral("0"), none);
        // An unbooked statement debit, expected as kind 5 with entry number 0 even though it
        // carries document 55.
        addStatementEntry(db, 500, QStringLiteral("0001"), QStringLiteral("2024-03-15"), QStringLiteral("55"),
                          QStringLiteral("Tarifa"), QStringLiteral("0"), QStringLiteral("7.25"), none);
        // An unbooked statement credit, kind 2. Its DTCONCILIA 2024-03-18 matches the booking date
        // of 502, which supplies entry number 502.
        addStatementEntry(db, 501, QStringLiteral("0001"), QStringLiteral("2024-03-18"), QStringLiteral("777"),
                          QStringLiteral("Crédito"), QStringLiteral("30.00"), QStringLiteral("0"), none);
        // Booked on the 18th: the entry number of the statement item of that date.
        addStatementEntry(db, 502, QStringLiteral("0001"), QStringLiteral("2024-03-01"), QStringLiteral("777"),
                          QStringLiteral("Crédito"), QStringLiteral("30.00"), QStringLiteral("0"),
                          QStringLiteral("2024-03-18"));
        // 0002's entries have no reconciled twin with the same cheque, and each is expected with
        // its own REG as entry number.
        addBookEntry(db, 20, QStringLiteral("0002"), QStringLiteral("2024-03-01"), QStringLiteral("900"),
                     QStringLiteral("Pagamento"), QStringLiteral("0"), QStringLiteral("5.00"), none);
        // The cheque value contains an apostrophe.
        addBookEntry(db, 21, QStringLiteral("0002"), QStringLiteral("2024-03-02"), QStringLiteral("O'1"),
                     QStringLiteral("Aspas"), QStringLiteral("0"), QStringLiteral("1.00"), none);
        // The entry of financial account 0003 (ledger 311101) yields no record.
        addBookEntry(db, 30, QStringLiteral("0003"), QStringLiteral("2024-03-02"), none, QStringLiteral("Fora"),
                     QStringLiteral("3.00"), QStringLiteral("0"), none);
        StepHarness harness(db);
        harness.inputs.ignorarContasSemRelacionamento = ignorarSemRelacionamento;
        const auto result = harness.run<ConciliaStep>(QStringLiteral("Concilia.txt"));

        const QString banco = QStringLiteral("111201");
        // The book balance is kind 3, dated the month's last day. It sums CREDI minus DEBIT over
        // every book entry of the account, reconciled or not. Descriptions are upper-cased with
        // accents and hyphens removed, e.g. "Depósito" becomes "DEPOSITO".
        QStringList expected = {
            // book balance: 1000 + 50.50 + 10 - 200 - 1 - 2
            conciliaRecord(banco, QStringLiteral("3"), QStringLiteral("SALDO CONTABIL"), QStringLiteral("31032024"),
                           QStringLiteral("0000000000085750"), QStringLiteral("0")),
            conciliaRecord(banco, QStringLiteral("1"), QStringLiteral("CHEQUE FORNECEDOR"), QStringLiteral("05032024"),
                           QStringLiteral("0000000000020000"), QStringLiteral("15")),
            conciliaRecord(banco, QStringLiteral("4"), QStringLiteral("DEPOSITO"), QStringLiteral("20032024"),
                           QStringLiteral("0000000000005050"), QStringLiteral("0")),
            conciliaRecord(banco, QStringLiteral("4"), QStringLiteral("SEM DATA"), QStringLiteral("31032024"),
                           QStringLiteral("0000000000001000"), QStringLiteral("0")),
            conciliaRecord(banco, QStringLiteral("5"), QStringLiteral("TARIFA"), QStringLiteral("15032024"),
                           QStringLiteral("0000000000000725"), QStringLiteral("0")),
            conciliaRecord(banco, QStringLiteral("2"), QStringLiteral("CREDITO"), QStringLiteral("18032024"),
                           QStringLiteral("0000000000003000"), QStringLiteral("502")),
        };
        if (!ignorarSemRelacionamento) {
            const QString banco2 = QStringLiteral("111202");
            // 111202's balance is -5.00 - 1.00 = -6.00, written "-000000000000600".
            expected += {
                conciliaRecord(banco2, QStringLiteral("3"), QStringLiteral("SALDO CONTABIL"), QStringLiteral("31032024"),
                               QStringLiteral("-000000000000600"), QStringLiteral("0")),
                conciliaRecord(banco2, QStringLiteral("1"), QStringLiteral("PAGAMENTO"), QStringLiteral("01032024"),
                               QStringLiteral("0000000000000500"), QStringLiteral("20")),
                // a document with an apostrophe is looked up like any other
                conciliaRecord(banco2, QStringLiteral("1"), QStringLiteral("ASPAS"), QStringLiteral("02032024"),
                               QStringLiteral("0000000000000100"), QStringLiteral("21")),
            };
        }
        expected.sort();
        QStringList records = harness.records(QStringLiteral("Concilia.txt"));
        records.sort();
        QCOMPARE(records, expected);
        QCOMPARE(records[0].size(), 182);
        // Spells out one full record so the layout is checked independently of conciliaRecord. The
        // entry number "0" is right-justified in 8 characters.
        QVERIFY(records.contains(QStringLiteral("2024") + QStringLiteral("1234") + banco.leftJustified(34)
                                 + QStringLiteral("202403") + QStringLiteral("0") + QStringLiteral("3")
                                 + QStringLiteral("SALDO CONTABIL").leftJustified(100) + QStringLiteral("31032024")
                                 + QStringLiteral("0000000000085750") + QStringLiteral("       0")));
        QCOMPARE(result.status[0].status, FileStatus::Gerado);
    }

    // Book entries dated before the month and reconciled in it.
    void regulariza()
    {
        TestInstallation db;
        // Only 111201 is expected. 311101's entry 35 and entity 2's entry 36 fit the dates but
        // yield no record.
        addLedgerAccount(db, QStringLiteral("111201"), 1, QStringLiteral("Banco"), QStringLiteral("D"), QStringLiteral("7"));
        addLedgerAccount(db, QStringLiteral("311101"), 1, QStringLiteral("Outra"), QStringLiteral("D"), QStringLiteral("8"));
        addLedgerAccount(db, QStringLiteral("111203"), 2, QStringLiteral("Outra entidade"), QStringLiteral("D"), {});
        addFinancialAccount(db, QStringLiteral("0001"), QStringLiteral("111201"), 1);
        addFinancialAccount(db, QStringLiteral("0003"), QStringLiteral("311101"), 1);
        addFinancialAccount(db, QStringLiteral("0004"), QStringLiteral("111203"), 2);
        const QVariant none;
        // Dated February and reconciled in March, so it is expected. Entry 32 is dated in March,
        // entry 33 reconciled in April, and neither is expected. Entry 34 from the previous
        // December, reconciled on March 31, is included.
        addBookEntry(db, 31, QStringLiteral("0001"), QStringLiteral("2024-02-20"), QStringLiteral("45"),
                     QStringLiteral("Cheque nº 45 - Fornecedor"), QStringLiteral("0"), QStringLiteral("300.40"),
                     QStringLiteral("2024-03-05"));
        addBookEntry(db, 32, QStringLiteral("0001"), QStringLiteral("2024-03-10"), none, QStringLiteral("No mês"),
                     QStringLiteral("1.00"), QStringLiteral("0"), QStringLiteral("2024-03-12"));
        addBookEntry(db, 33, QStringLiteral("0001"), QStringLiteral("2024-02-20"), none, QStringLiteral("Abril"),
                     QStringLiteral("1.00"), QStringLiteral("0"), QStringLiteral("2024-04-01"));
        addBookEntry(db, 34, QStringLiteral("0001"), QStringLiteral("2023-12-15"), none, QStringLiteral("Ano anterior"),
                     QStringLiteral("12.00"), QStringLiteral("0"), QStringLiteral("2024-03-31"));
        addBookEntry(db, 35, QStringLiteral("0003"), QStringLiteral("2024-02-20"), none, QStringLiteral("3111"),
                     QStringLiteral("1.00"), QStringLiteral("0"), QStringLiteral("2024-03-05"));
        addBookEntry(db, 36, QStringLiteral("0004"), QStringLiteral("2024-02-20"), none, QStringLiteral("Entidade 2"),
                     QStringLiteral("1.00"), QStringLiteral("0"), QStringLiteral("2024-03-05"));
        StepHarness harness(db);
        const auto result = harness.run<RegularizaStep>(QStringLiteral("Regulariza.txt"));

        // Widths 4+4+34+6+2+8+8+8+6+100+16 = 196. Field 5 is "04" in both records. Entry 31's
        // debit of 300.40 and entry 34's credit of 12.00 are both written as positive cents.
        QStringList expected = {
            QStringLiteral("2024")                          // 1: exercise year
                + QStringLiteral("1234")                    // 2: management unit
                + QStringLiteral("111201").leftJustified(34) // 3: account
                + QStringLiteral("202402")                  // 4: yyyymm of the entry
                + QStringLiteral("04")                      // 5
                + QStringLiteral("20022024")                // 6: entry date
                + QStringLiteral("05032024")                // 7: reconciliation date
                + QStringLiteral("      31")                // 8: entry number
                + QStringLiteral("202403")                  // 9: yyyymm of the reconciliation
                + QStringLiteral("CHEQUE Nº 45 FORNECEDOR").leftJustified(100) // 10: description, cleaned
                + QStringLiteral("0000000000030040"),       // 11: amount
            QStringLiteral("2024") + QStringLiteral("1234") + QStringLiteral("111201").leftJustified(34)
                + QStringLiteral("202312") + QStringLiteral("04") + QStringLiteral("15122023")
                + QStringLiteral("31032024") + QStringLiteral("      34") + QStringLiteral("202403")
                + QStringLiteral("ANO ANTERIOR").leftJustified(100) + QStringLiteral("0000000000001200"),
        };
        expected.sort();
        QStringList records = harness.records(QStringLiteral("Regulariza.txt"));
        records.sort();
        QCOMPARE(records, expected);
        QCOMPARE(records[0].size(), 196);
        QCOMPARE(result.status[0].status, FileStatus::Gerado);
    }

    // One row per step, each run against an installation with no seeded rows.
    void noRowsNoFile_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("ContaCont") << QStringLiteral("ContaCont.txt");
        QTest::newRow("MovConta") << QStringLiteral("MovConta.txt");
        QTest::newRow("Concilia") << QStringLiteral("Concilia.txt");
        QTest::newRow("Regulariza") << QStringLiteral("Regulariza.txt");
    }
    void noRowsNoFile()
    {
        QFETCH(QString, fileName);
        TestInstallation db;
        StepHarness harness(db);
        // The step is built directly and run through the vector overload of run. Both constructor
        // arguments are the file name, as in this test.
        std::vector<std::unique_ptr<FileStep>> steps;
        if (fileName == QLatin1String("ContaCont.txt"))
            steps.push_back(std::make_unique<ContaContStep>(fileName, fileName));
        else if (fileName == QLatin1String("MovConta.txt"))
            steps.push_back(std::make_unique<MovContaStep>(fileName, fileName));
        else if (fileName == QLatin1String("Concilia.txt"))
            steps.push_back(std::make_unique<ConciliaStep>(fileName, fileName));
        else
            steps.push_back(std::make_unique<RegularizaStep>(fileName, fileName));
        const auto result = harness.run(std::move(steps));
        // With no rows the step reports SemDados and creates no file at all, not even an empty
        // one.
        QCOMPARE(result.status[0].status, FileStatus::SemDados);
        QVERIFY(!harness.exists(fileName));
    }
};

// Builds a test main without a GUI application. The .moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestAccountingFiles)
#include "tst_accounting_files.moc"
