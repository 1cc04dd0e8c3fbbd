/*
 * Checks the Retencao, NotaFiscal and Restosap steps from end to end. Each test seeds a fresh
 * TestInstallation with rows, runs the step through StepHarness, then compares the fixed-width
 * records written, the status reported for the file and any error log rows. Expected records are
 * built by joining each field at its exact width, so a field of the wrong width shifts every later
 * field and fails the comparison. The expectations assume the harness's default inputs select
 * March 2024 and entity 1. That is why every competence reads "202403" and why rows of April or of
 * entity 2 drop out.
 */
#include "sigfis_files/retention_invoice_unpaid_files.h"
#include "step_harness.h"
#include "test_installation.h"

#include <QTest>

namespace {

// Builds a run of spaces for the fields a step leaves blank; a count of zero gives an empty
// string.
QString blanks(int count)
{
    return QString(count, QLatin1Char(' '));
}

// Sixteen zeros, the form an amount field takes when its source amount is absent or zero.
const QString kZeroAmount = QStringLiteral("0000000000000000");

} // namespace

class TestRetentionInvoiceUnpaidFiles : public QObject
{
    Q_OBJECT

private slots:
    // Retentions of one day and account are summed; an account missing from
    // the financial accounts still gives a record, with a blank account; a
    // commitment without payment date gives a blank date.
    void retencao()
    {
        TestInstallation db;
        // Sheet 1 has no entity, yet its commitments still produce records below, so a NULL
        // EMPRESA does not drop it from Retencao; sheet 2 is marked extra-budgetary with 'S'.
        db.exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, ORGAO, EXTRA) VALUES (1, NULL, '0401', '04', 'N')"));
        db.exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, ORGAO, EXTRA) VALUES (2, 1, '0401', '04', 'S')"));
        db.exec(QStringLiteral("INSERT INTO DESFOR (CODIF) VALUES (7)"));
        // Only C1 maps to a balance account here; the retention on XX finds no row, so its record
        // carries a blank account.
        db.exec(QStringLiteral("INSERT INTO DESCON (CONTA, BALCO) VALUES ('C1', '111201')"));
        const QString commitment = QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, DTPAG) "
                                                  "VALUES (?, ?, ?, 7, '2023-11-05', 100, ?)");
        // Commitment 40 has no payment date, so its records carry eight blanks where the date
        // goes.
        db.exec(commitment, {40, 12, 1, QVariant()});
        db.exec(commitment, {41, 13, 1, QStringLiteral("2024-03-01")});
        db.exec(commitment, {42, 14, 2, QStringLiteral("2024-03-01")}); // extra-budgetary
        const QString retention = QStringLiteral("INSERT INTO RECEIT (PKEMP, CONTA, DTLAN, VAREC) VALUES (?, ?, ?, ?)");
        // These two retentions share commitment, day and account, so they collapse into one
        // record: 10.10 + 5.05 = 15.15, written "0000000000001515" with the cents implied.
        db.exec(retention, {40, QStringLiteral("C1"), QStringLiteral("2024-03-10"), 10.10});
        db.exec(retention, {40, QStringLiteral("C1"), QStringLiteral("2024-03-10"), 5.05});
        // Same commitment and day but another account, so it gives a separate record of 1.00,
        // written "0000000000000100".
        db.exec(retention, {40, QStringLiteral("XX"), QStringLiteral("2024-03-10"), 1});
        // March 31 is inside the month and gives the record of 2.00; the April 1 retention on the
        // next line is outside it and gives none.
        db.exec(retention, {41, QStringLiteral("C1"), QStringLiteral("2024-03-31"), 2});
        db.exec(retention, {41, QStringLiteral("C1"), QStringLiteral("2024-04-01"), 3});
        // Commitment 42 sits on the extra-budgetary sheet, so this retention of 4 appears in no
        // expected record.
        db.exec(retention, {42, QStringLiteral("C1"), QStringLiteral("2024-03-10"), 4});
        StepHarness harness(db);
        const auto result = harness.run<RetencaoStep>(QStringLiteral("Retencao.txt"));

        QCOMPARE(result.status[0].status, FileStatus::Gerado);
        // Builds one expected 104-character record: the commitment number is right-aligned in ten
        // places, the account left-aligned in 34, and the organ '04' right-aligned in four.
        const auto record = [](const QString &nempg, const QString &paymentDate, const QString &account,
                               const QString &amount) {
            return QStringLiteral("1234")          // UG
                + QStringLiteral("0401")           // unit
                + nempg.rightJustified(10)         // commitment number
                + QStringLiteral("2024")           // year of the retention
                + QStringLiteral("2023")           // year of the commitment
                + paymentDate                      // the commitment's payment date
                + account.leftJustified(34)        // retention account
                + amount                           // retained amount
                + QStringLiteral("202403")         // competence of the retention
                + QStringLiteral("  04")           // organ
                + QStringLiteral("         0");
        };
        QStringList records = harness.records(QStringLiteral("Retencao.txt"));
        // The step's output order is not asserted, so both sides are compared sorted; a blank
        // account sorts before "111201", which puts the record of 1.00 first.
        records.sort();
        QCOMPARE(records, (QStringList{record(QStringLiteral("12"), blanks(8), QString(), QStringLiteral("0000000000000100")),
                                       record(QStringLiteral("12"), blanks(8), QStringLiteral("111201"),
                                              QStringLiteral("0000000000001515")),
                                       record(QStringLiteral("13"), QStringLiteral("01032024"), QStringLiteral("111201"),
                                              QStringLiteral("0000000000000200"))}));
        // 4+4+10+4+4+8+34+16+6+4+10 = 104, the width of each Retencao record.
        QCOMPARE(records[0].size(), 104);
    }

    void notaFiscal()
    {
        TestInstallation db;
        // One budgetary sheet of entity 1 and unit 0501, used by commitment 99 below.
        db.exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, EXTRA) VALUES (1, 1, '0501', 'N')"));
        // The creditor's name comes out uppercased and its document as digits only,
        // "12345678000195", with type "2".
        db.exec(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (7, 'Papelaria Ltda', '12.345.678/0001-95')"));
        db.exec(QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM) VALUES (50, 99, 1, 7, '2024-03-01', 900)"));
        // The only payment of commitment 99, on March 15, supplies the payment date "15032024" of
        // every record.
        db.exec(QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, DTPAG, VAPAG) VALUES (50, 1, '2024-03-15', 300)"));
        const QString invoice = QStringLiteral("INSERT INTO NOTA (PKEMP, NOTA, SERIE, DTLAN, VALOR) VALUES (50, ?, ?, ?, ?)");
        // The number loses its first two characters, so "AB0000012345" gives "0000012345". The
        // series "A-1" is written "A1 " and the amount 300 becomes "0000000000030000".
        db.exec(invoice, {QStringLiteral("AB0000012345"), QStringLiteral("A-1"), QStringLiteral("2024-03-14"), 300});
        // This invoice, numbered all zeros with an amount of 5, is left out of the expected
        // records.
        db.exec(invoice, {QStringLiteral("000000000000"), QStringLiteral("1"), QStringLiteral("2024-03-14"), 5});
        // This invoice and the next have neither series nor amount. Their records get a blank
        // series and a zero amount, and together they raise the single log row checked below.
        db.exec(invoice, {QStringLiteral("000000000077"), QVariant(), QStringLiteral("2024-03-20"), QVariant()});
        db.exec(invoice, {QStringLiteral("000000000078"), QVariant(), QStringLiteral("2024-03-21"), QVariant()});
        // Dated April 1, after the month, so it gives no record.
        db.exec(invoice, {QStringLiteral("000000000079"), QVariant(), QStringLiteral("2024-04-01"), 1});
        StepHarness harness(db);
        const auto result = harness.run<NotaFiscalStep>(QStringLiteral("NotaFiscal.txt"));

        // Builds one expected 291-character record: the series takes three characters followed by
        // three blanks, and the amount is followed by 136 blanks.
        const auto record = [](const QString &number, const QString &serie, const QString &date, const QString &amount) {
            return QStringLiteral("1234")                        // UG
                + QStringLiteral("0501")                         // unit
                + QStringLiteral("        99")                   // commitment number
                + QStringLiteral("15032024")                     // payment date
                + number                                         // invoice number without its first two characters
                + QStringLiteral("2024")                         // year of the payment
                + serie + blanks(3)                              // series
                + QStringLiteral("12345678000195")               // creditor's document
                + QStringLiteral("PAPELARIA LTDA").leftJustified(50)
                + QStringLiteral("2")                            // CNPJ
                + date                                           // invoice date
                + amount + blanks(16) + blanks(120)
                + QStringLiteral("202403")                       // competence of the payment
                + QStringLiteral("0501")                         // unit
                + QStringLiteral("         0");
        };
        QStringList records = harness.records(QStringLiteral("NotaFiscal.txt"));
        // Sorting orders the records by invoice number, so records[0] is the record of 0000000077.
        records.sort();
        QCOMPARE(records,
                 (QStringList{record(QStringLiteral("0000000077"), blanks(3), QStringLiteral("20032024"), kZeroAmount),
                              record(QStringLiteral("0000000078"), blanks(3), QStringLiteral("21032024"), kZeroAmount),
                              record(QStringLiteral("0000012345"), QStringLiteral("A1 "), QStringLiteral("14032024"),
                                     QStringLiteral("0000000000030000"))}));
        // 4+4+10+8+10+4+3+3+14+50+1+8+16+16+120+6+4+10 = 291.
        QCOMPARE(records[0].size(), 291);

        // Two invoices without amount of one commitment: one log row.
        QCOMPARE(result.status[0].status, FileStatus::ComErros);
        // The file is still written but reported ComErros. The two amount-less invoices of
        // commitment 99 give a single row, identified by the commitment number.
        QCOMPARE(result.errors.size(), 1);
        const ErrorLogRow &error = result.errors[0];
        QCOMPARE(error.seq, 37);
        QCOMPARE(error.status, QStringLiteral("E"));
        QCOMPARE(error.tipo, QStringLiteral("NOTA FISCAL"));
        QCOMPARE(error.id, QStringLiteral("99"));
        // The message and the solution are compared character for character, so any change to the
        // step's wording has to be made here as well.
        QCOMPARE(error.erro, QStringLiteral("O VALOR DA NOTA FISCAL ESTA VÁZIO PARA O EMPRENHO \"99\""));
        QCOMPARE(error.solucao, QStringLiteral("INFORME NO MODULO CONTAS MENU \"DESPESA\", \"EMPENHOS\", NA ABA \"NOTA\""));
    }

    // Both the invoice's date and a payment of its commitment must fall in
    // the month; a commitment paid twice in the month gives a record per payment.
    void notaFiscalSelection_data()
    {
        // Each row gives the payment dates of commitment 99, the invoice date and the number of
        // records expected.
        QTest::addColumn<QStringList>("payments");
        QTest::addColumn<QString>("invoiceDate");
        QTest::addColumn<int>("records");
        QTest::newRow("paid in the month") << QStringList{QStringLiteral("2024-03-15")} << QStringLiteral("2024-03-01") << 1;
        // Two March payments, each paired with the same invoice, give two records.
        QTest::newRow("paid twice") << QStringList{QStringLiteral("2024-03-01"), QStringLiteral("2024-03-31")}
                                    << QStringLiteral("2024-03-01") << 2;
        // The only payment falls in February, so the invoice finds no payment in the month.
        QTest::newRow("paid before") << QStringList{QStringLiteral("2024-02-29")} << QStringLiteral("2024-03-01") << 0;
        QTest::newRow("invoice after") << QStringList{QStringLiteral("2024-03-15")} << QStringLiteral("2024-04-01") << 0;
        QTest::newRow("not paid") << QStringList{} << QStringLiteral("2024-03-01") << 0;
    }
    void notaFiscalSelection()
    {
        QFETCH(QStringList, payments);
        QFETCH(QString, invoiceDate);
        QFETCH(int, records);
        TestInstallation db;
        db.exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, EXTRA) VALUES (1, 1, '0501', 'N')"));
        db.exec(QStringLiteral("INSERT INTO DESFOR (CODIF) VALUES (7)"));
        db.exec(QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM) VALUES (50, 99, 1, 7, '2024-01-01', 900)"));
        // Each payment gets its own parcel number, i + 1, and an amount of 1.
        for (int i = 0; i < payments.size(); ++i)
            db.exec(QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, DTPAG, VAPAG) VALUES (50, ?, ?, 1)"), {i + 1, payments[i]});
        db.exec(QStringLiteral("INSERT INTO NOTA (PKEMP, NOTA, DTLAN, VALOR) VALUES (50, '000000000001', ?, 1)"),
                {invoiceDate});
        StepHarness harness(db);
        const auto result = harness.run<NotaFiscalStep>(QStringLiteral("NotaFiscal.txt"));
        QCOMPARE(harness.records(QStringLiteral("NotaFiscal.txt")).size(), records);
        // Zero records means the file is reported SemDados rather than Gerado.
        QCOMPARE(result.status[0].status, records ? FileStatus::Gerado : FileStatus::SemDados);
    }

    // Cancellations first, then payments; the amount goes to the column of
    // its kind of unpaid commitment, signed.
    void restosap()
    {
        TestInstallation db;
        // Sheets differ by RPROC, which picks the processed or unprocessed column, by BALCO and by
        // entity.
        const QString sheet = QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, RPROC, BALCO) VALUES (?, ?, ?, ?, ?)");
        db.exec(sheet, {1, 1, QStringLiteral("0601"), QStringLiteral("S"), QStringLiteral("321101")});
        // Sheet 2 has no entity, yet the payment of commitment 61 on it still reaches the file.
        db.exec(sheet, {2, QVariant(), QStringLiteral("0602"), QStringLiteral("N"), QStringLiteral("321102")});
        db.exec(sheet, {3, 1, QStringLiteral("0603"), QStringLiteral("S"), QStringLiteral("111101")});
        db.exec(sheet, {4, 2, QStringLiteral("0604"), QStringLiteral("N"), QStringLiteral("321102")});
        db.exec(QStringLiteral("INSERT INTO DESFOR (CODIF) VALUES (7)"));
        const QString commitment = QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM) "
                                                  "VALUES (?, ?, ?, 7, ?, ?)");
        const QString parcel = QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, DTPAG, VAPAG) VALUES (?, ?, ?, ?)");
        // A negative amount dated in March is written as a cancellation "C" in the processed
        // column. -12.30 becomes "-000000000001230", with the sign taking the first of the 16
        // places.
        db.exec(commitment, {60, 5, 1, QStringLiteral("2024-03-04"), -12.30});  // processed, cancelled
        // Committed in 2022, so its March payments, not its commitment date, produce the record.
        db.exec(commitment, {61, 6, 2, QStringLiteral("2022-05-01"), 800});     // unprocessed, paid twice a day
        // Both parcels are paid on March 18, so they join into one payment of 200 + 50 = 250,
        // written "0000000000025000".
        db.exec(parcel, {61, 1, QStringLiteral("2024-03-18"), 200});
        db.exec(parcel, {61, 2, QStringLiteral("2024-03-18"), 50});
        // BALCO 111101 on sheet 3 keeps this commitment out of the file.
        db.exec(commitment, {62, 7, 3, QStringLiteral("2024-03-04"), -5});      // not an unpaid-commitment account
        // Sheet 4 belongs to entity 2, so this commitment gives no record.
        db.exec(commitment, {63, 8, 4, QStringLiteral("2024-03-04"), -5});      // another entity
        // Dated April 1, so it falls after the month.
        db.exec(commitment, {64, 9, 1, QStringLiteral("2024-04-01"), -5});      // next month
        StepHarness harness(db);
        const auto result = harness.run<RestosapStep>(QStringLiteral("Restosap.txt"));

        QCOMPARE(result.status[0].status, FileStatus::Gerado);
        const QString cancellation = QStringLiteral("1234")  // UG
            + QStringLiteral("2024")                          // year of the movement
            + QStringLiteral("         5")                    // commitment number
            + QStringLiteral("0601") + QStringLiteral("0601") // unit twice
            + QStringLiteral("04032024")                      // cancellation date
            + QStringLiteral("202403")                        // competence
            + QStringLiteral("C")
            + QStringLiteral("-000000000001230")              // processed
            + kZeroAmount;                                    // unprocessed
        // Payment record: same layout as the cancellation but of kind "P", with the amount in the
        // unprocessed column because sheet 2 has RPROC 'N'.
        const QString payment = QStringLiteral("1234") + QStringLiteral("2024") + QStringLiteral("         6")
            + QStringLiteral("0602") + QStringLiteral("0602")
            + QStringLiteral("18032024")                      // payment date
            + QStringLiteral("202403")
            + QStringLiteral("P")
            + kZeroAmount                                     // processed
            + QStringLiteral("0000000000025000");             // unprocessed: both entries of the day
        // 4+4+10+4+4+8+6+1+16+16 = 73.
        QCOMPARE(cancellation.size(), 73);
        // Not sorted, so order is asserted: cancellations come before payments.
        QCOMPARE(harness.records(QStringLiteral("Restosap.txt")), (QStringList{cancellation, payment}));
    }

    void noRowsWriteNoFile()
    {
        TestInstallation db;
        StepHarness harness(db);
        // Runs all three steps together on an installation with no rows; each must report SemDados
        // and leave no file behind.
        std::vector<std::unique_ptr<FileStep>> steps;
        steps.push_back(std::make_unique<RetencaoStep>(QStringLiteral("Retencao.txt"), QString()));
        steps.push_back(std::make_unique<NotaFiscalStep>(QStringLiteral("NotaFiscal.txt"), QString()));
        steps.push_back(std::make_unique<RestosapStep>(QStringLiteral("Restosap.txt"), QString()));
        const auto result = harness.run(std::move(steps));
        // One status entry per step, which the loop below checks one by one.
        QCOMPARE(result.status.size(), 3);
        for (const StatusEntry &entry : result.status) {
            QCOMPARE(entry.status, FileStatus::SemDados);
            QVERIFY(!harness.exists(entry.fileName));
        }
    }
};

QTEST_GUILESS_MAIN(TestRetentionInvoiceUnpaidFiles)
#include "tst_retention_invoice_unpaid_files.moc"
