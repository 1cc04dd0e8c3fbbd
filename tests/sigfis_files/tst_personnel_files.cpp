/*
 * Tests the steps that write payroll payments, allowances and tickets. Each test fills a fresh
 * TestInstallation with sheets (DESDIS), creditors (DESFOR), commitments (DESPES) and payment
 * entries (DESSUB), runs the step through StepHarness and compares the written records character
 * by character. Each piece of an expected record is commented with its field. Together the tests
 * pin which rows are selected, how text is normalised (upper case, accents dropped, line breaks
 * and some punctuation removed), how values become zero-padded cents and how the sub-commitment
 * field is filled.
 */
#include "sigfis_files/personnel_files.h"
#include "step_harness.h"
#include "test_installation.h"

#include <QTest>

namespace {

QString blanks(int count)
{
    // A string of `count` spaces, for blank stretches of an expected record.
    return QString(count, QLatin1Char(' '));
}

// A payment sheet of entity 1 (unit 0301), a creditor and commitment 77
// (global, sub-commitment 4) paid in two entries on 08/03/2024.
void insertPaidCommitment(TestInstallation &db)
{
    // CODLO begins with 0301, which the allowance and ticket records show as the unit.
    db.exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, ORGAO, EXTRA) VALUES (1, 1, '03010001', '03', 'N')"));
    db.exec(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (7, 'Servidor', '111.444.777-35')"));
    // The GL type with SUBEM 4 makes the sub-commitment field "4". With no CATEC, FolhaPgt writes
    // nothing for it, which noRowsWriteNoFile relies on.
    db.exec(QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, SUBEM) "
                           "VALUES (20, 77, 1, 7, '2024-02-10', 500, 'GL', 4)"));
    // Two entries on the same day: without the liquidation setting, Diaria sums them to 250.00.
    db.exec(QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, DTPAG, VAPAG) VALUES (20, 1, '2024-03-08', 150)"));
    db.exec(QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, DTPAG, VAPAG) VALUES (20, 2, '2024-03-08', 100)"));
}

} // namespace

class TestPersonnelFiles : public QObject
{
    Q_OBJECT

private slots:
    void folhaPgt()
    {
        TestInstallation db;
        db.exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, EXTRA) VALUES (1, 1, '02010001', 'N')"));
        db.exec(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME) VALUES (7, 'Servidores')"));
        // The description, bound to ?, carries CRLF, an accent and a hyphen. DATAE in 2023 gives
        // the commitment year 2023, while the payment is in 2024.
        db.exec(QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, PRODU, CATEC, TPEM) "
                               "VALUES (10, 345, 1, 7, '2023-12-20', 5000, ?, '3.1.90.11', 'OR')"),
                {QStringLiteral("Folha de pagamento\r\nde março - servidores")});
        db.exec(QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, DTPAG, VAPAG) VALUES (10, 1, '2024-03-05', 1234.56)"));
        StepHarness harness(db);
        const auto result = harness.run<FolhaPgtStep>(QStringLiteral("FolhaPgt.txt"));

        QCOMPARE(result.status[0].status, FileStatus::Gerado);
        QVERIFY(result.errors.isEmpty());
        // The description is upper-cased and loses its accent. CRLF is dropped without a space,
        // and " - " becomes one space. 1234.56 becomes 123456 cents, zero-padded to 16. The OR
        // commitment writes 0 right-aligned as its sub-commitment.
        const QString expected = QStringLiteral("1234")                                   // UG
            + QStringLiteral("0201")                                                      // unit
            + QStringLiteral("       345")                                                // commitment number
            + QStringLiteral("05032024")                                                  // payment date
            + QStringLiteral("2023")                                                      // commitment year
            + QStringLiteral(" 3")                                                        // payment month, unpadded
            + QStringLiteral("2023")                                                      // commitment year again
            + QStringLiteral("FOLHA DE PAGAMENTODE MARCO SERVIDORES").leftJustified(120)  // description
            + QStringLiteral("0000000000123456")                                          // paid value
            + QStringLiteral("202403")                                                    // payment competence
            + QStringLiteral("0201")                                                      // unit
            + QStringLiteral("         0");
        // 4+4+10+8+4+2+4+120+16+6+4+10 = 192, which guards the expected string's own widths.
        QCOMPARE(expected.size(), 192);
        QCOMPARE(harness.records(QStringLiteral("FolhaPgt.txt")), QStringList{expected});
    }

    // Payroll of entity 1 and of sheets without entity, whatever entity the
    // remittance is for; classifications beginning with "3.1" only.
    void folhaPgtSelection()
    {
        TestInstallation db;
        db.exec(QStringLiteral("INSERT INTO DESFOR (CODIF) VALUES (7)"));
        const QString sheet = QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, EXTRA) VALUES (?, ?, '0201', ?)");
        // Sheet 1 of entity 1, sheet 2 without entity, sheet 3 of entity 2, and sheet 4
        // extra-budgetary.
        db.exec(sheet, {1, 1, QStringLiteral("N")});
        db.exec(sheet, {2, QVariant(), QStringLiteral("N")});
        db.exec(sheet, {3, 2, QStringLiteral("N")});
        db.exec(sheet, {4, 1, QStringLiteral("S")});
        const QString commitment = QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, CATEC) "
                                                  "VALUES (?, ?, ?, 7, '2024-01-02', 100, ?)");
        const QString payment = QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, DTPAG, VAPAG) VALUES (?, 1, ?, ?)");
        const QString march = QStringLiteral("2024-03-10");
        // Only commitments 6 and 5 should pass. 5 is on the sheet without entity and is paid on 31
        // March. The others fall to entity 2, the 'S' sheet, a classification without its dot,
        // 3.3, an April payment and a zero payment.
        db.exec(commitment, {1, 6, 1, QStringLiteral("3.1.90.11")});
        db.exec(payment, {1, march, 10});
        db.exec(commitment, {2, 5, 2, QStringLiteral("3.1.91.13")});
        db.exec(payment, {2, QStringLiteral("2024-03-31"), 10});
        db.exec(commitment, {3, 1, 3, QStringLiteral("3.1.90.11")}); // entity 2
        db.exec(payment, {3, march, 10});
        db.exec(commitment, {4, 2, 4, QStringLiteral("3.1.90.11")}); // extra-budgetary
        db.exec(payment, {4, march, 10});
        db.exec(commitment, {5, 3, 1, QStringLiteral("31.90.11")}); // without the dot
        db.exec(payment, {5, march, 10});
        db.exec(commitment, {6, 4, 1, QStringLiteral("3.3.90.39")});
        db.exec(payment, {6, march, 10});
        db.exec(commitment, {7, 7, 1, QStringLiteral("3.1.90.11")});
        db.exec(payment, {7, QStringLiteral("2024-04-01"), 10});
        db.exec(commitment, {8, 8, 1, QStringLiteral("3.1.90.11")});
        db.exec(payment, {8, march, 0});
        StepHarness harness(db);
        // The remittance is for entity 2, yet sheet 3 of entity 2 is left out and the entity-less
        // sheet kept.
        harness.inputs.entidade = 2;
        harness.run<FolhaPgtStep>(QStringLiteral("FolhaPgt.txt"));

        QStringList numbers;
        for (const QString &record : harness.records(QStringLiteral("FolhaPgt.txt")))
            numbers.append(record.mid(8, 10).trimmed());
        // 5 is expected before 6, though commitment 6 was inserted first.
        QCOMPARE(numbers, (QStringList{QStringLiteral("5"), QStringLiteral("6")}));
    }

    // 'S' takes the allowances registered with the liquidation, selected by
    // the parcel's payment date; any other setting, or no installation
    // record, those of the commitment, selected by the accountability date.
    void diaria_data()
    {
        QTest::addColumn<bool>("installationRecord");
        QTest::addColumn<QVariant>("setting");
        QTest::addColumn<bool>("fromLiquidation");
        QTest::newRow("no record") << false << QVariant() << false;
        QTest::newRow("null") << true << QVariant() << false;
        QTest::newRow("N") << true << QVariant(QStringLiteral("N")) << false;
        // Only upper-case S selects the liquidation's allowances; lower-case s behaves like any
        // other setting.
        QTest::newRow("lower-case s") << true << QVariant(QStringLiteral("s")) << false;
        QTest::newRow("S") << true << QVariant(QStringLiteral("S")) << true;
    }
    void diaria()
    {
        QFETCH(bool, installationRecord);
        QFETCH(QVariant, setting);
        QFETCH(bool, fromLiquidation);
        TestInstallation db;
        if (installationRecord)
            db.exec(QStringLiteral("INSERT INTO CADCLI (CGC, MEXER, OBRIG_DIARIA_LIQ) VALUES ('1', '2024', ?)"), {setting});
        insertPaidCommitment(db);
        // The reason has a bare LF; the registration and name carry a hyphen and accents.
        db.exec(QStringLiteral("INSERT INTO DESPESAD (PKEMP, TIPO, DTPRESTACAO, MATRICULA, NOMESERV, MOTIVO, "
                               "DATASAI, DATACHE) VALUES (20, 'D', '2024-03-15', 'mat-0012', 'José da Silva', ?, "
                               "'2024-03-01', '2024-03-03')"),
                {QStringLiteral("Viagem ao Rio\npara curso")});
        // A ticket of the same commitment is no allowance.
        db.exec(QStringLiteral("INSERT INTO DESPESAD (PKEMP, TIPO, DTPRESTACAO) VALUES (20, 'V', '2024-03-15')"));
        // Liquidation parcel 1. The TCMCE_DIARIA row is keyed by the same PKEMP and parcel and
        // shows only under 'S'.
        db.exec(QStringLiteral("INSERT INTO DESLIQ (PKEMP, NUMSUB, DTLIQ, VALIQ) VALUES (20, 1, '2024-02-20', 150)"));
        db.exec(QStringLiteral("INSERT INTO TCMCE_DIARIA (PKEMP, NUMSUB, MATRICULA, NOME, MOTIVO, DT_SAIDA, "
                               "DT_CHEGADA) VALUES (20, 1, '55', 'Ana Lúcia', 'Congresso', '2024-02-27', '2024-02-29')"));
        StepHarness harness(db);
        const auto result = harness.run<DiariaStep>(QStringLiteral("Diaria.txt"));

        QCOMPARE(result.status[0].status, FileStatus::Gerado);
        const QString head = QStringLiteral("1234")  // UG
            + QStringLiteral("0301")                 // unit
            + QStringLiteral("        77")           // commitment number
            + QStringLiteral("08032024");            // payment date
        const QString tail = QStringLiteral("  1")   // constant
            + (fromLiquidation ? QStringLiteral("0000000000015000")   // the parcel's payment
                               : QStringLiteral("0000000000025000"))  // both payment entries of the day
            + QStringLiteral("202403")               // competence
            + QStringLiteral("0301")                 // unit
            + QStringLiteral("4         ")           // sub-commitment of a global commitment
            + QStringLiteral("        1");
        const QString expected = fromLiquidation
            ? head + QStringLiteral("55        ")                            // registration
                + QStringLiteral("2024")                                    // year of the payment
                + QStringLiteral("ANA LUCIA").leftJustified(50) + blanks(100)
                + QStringLiteral("CONGRESSO").leftJustified(200)             // reason
                + QStringLiteral("27022024") + blanks(5)                     // departure
                + QStringLiteral("29022024") + blanks(5)                     // arrival
                + tail
            : head + QStringLiteral("MAT0012   ")                             // registration
                + QStringLiteral("2024")                                    // year of the accountability
                + QStringLiteral("JOSE DA SILVA").leftJustified(50) + blanks(100)
                + QStringLiteral("VIAGEM AO RIOPARA CURSO").leftJustified(200) // reason
                + QStringLiteral("01032024") + blanks(5)                     // departure
                + QStringLiteral("03032024") + blanks(5)                     // arrival
                + tail;
        // 26 of head, 10 + 4 + 150 + 200 + 13 + 13 in the middle and 48 of tail make 464.
        QCOMPARE(expected.size(), 464);
        QCOMPARE(harness.records(QStringLiteral("Diaria.txt")), QStringList{expected});
    }

    // A ticket of a commitment paid in two entries is written once per entry.
    void bilhete()
    {
        TestInstallation db;
        insertPaidCommitment(db);
        // Moves the second entry to April with another value. A record is still written for each
        // entry, with that entry's date; the ticket value and competence come from the ticket
        // itself.
        db.exec(QStringLiteral("UPDATE DESSUB SET DTPAG = '2024-04-02', VAPAG = 445.90 WHERE NUMSUB = 2"));
        db.exec(QStringLiteral("INSERT INTO DESPESAD (PKEMP, TIPO, NUMBILH, CNPJEMI, NOMEEMI, DATABILH, MOTIVO, "
                               "DESTINO, DATASAI, HORASAI, DATACHE, HORACHE, MATRICULA, NOMESERV, VALORBILH) VALUES "
                               "(20, 'V', '957-123456789012', '12.345.678/0001-95', 'Viação Aérea Ltda', "
                               "'2024-03-12', ?, 'Brasília/DF', '2024-03-20', '08:30:00', '2024-03-22', '7:05', "
                               "'123', 'João', 845.90)"),
                {QStringLiteral("Reunião\r\nno ministério")});
        StepHarness harness(db);
        const auto result = harness.run<BilheteStep>(QStringLiteral("Bilhete.txt"));

        QCOMPARE(result.status[0].status, FileStatus::Gerado);
        // The CNPJ loses its slash and hyphen, keeps its dots and is cut to 14 characters. The
        // ticket number loses its hyphen, '08:30:00' is cut to 5 characters, and '7:05' is padded
        // on the right.
        const auto record = [](const QString &paymentDate) {
            return QStringLiteral("1234")                               // UG
                + QStringLiteral("0301")                                // unit
                + QStringLiteral("2024")                                // year of the ticket
                + QStringLiteral("        77")                          // commitment number
                + paymentDate                                           // payment date
                + QStringLiteral("957123456789012")                     // ticket number
                + QStringLiteral("12.345.6780001")                      // issuer CNPJ, cut
                + QStringLiteral("VIACAO AEREA LTDA").leftJustified(100) // issuer
                + QStringLiteral("12032024")                            // ticket date
                + QStringLiteral("REUNIAONO MINISTERIO").leftJustified(200) // reason, line break removed
                + QStringLiteral("BRASILIADF").leftJustified(100)       // destination
                + QStringLiteral("20032024") + QStringLiteral("08:30")  // departure, seconds cut
                + QStringLiteral("22032024") + QStringLiteral("7:05 ")  // arrival
                + QStringLiteral("123       ")                          // registration
                + QStringLiteral("JOAO").leftJustified(50)              // servant
                + QStringLiteral("0000000000084590")                    // ticket value
                + QStringLiteral("202403")                              // competence of the ticket date
                + QStringLiteral("0301")                                // unit
                + QStringLiteral("4         ");                         // sub-commitment
        };
        QStringList records = harness.records(QStringLiteral("Bilhete.txt"));
        // Sorted, since the test does not fix the order of entries; "02042024" sorts before
        // "08032024".
        records.sort();
        QCOMPARE(records, (QStringList{record(QStringLiteral("02042024")), record(QStringLiteral("08032024"))}));
        // 589 characters in all: the value sits at offset 553, 16 wide, and the sub-commitment at
        // 579, 10 wide, as subCommitmentField reads them.
        QCOMPARE(records[0].size(), 589);
    }

    void subCommitmentField_data()
    {
        QTest::addColumn<QVariant>("tpem");
        QTest::addColumn<QVariant>("subem");
        QTest::addColumn<QString>("field");
        // GL and ES write SUBEM left-justified in 10 characters, and a GL without SUBEM leaves
        // them blank. OR, or no type at all, writes 0 right-aligned whatever SUBEM holds.
        QTest::newRow("global") << QVariant(QStringLiteral("GL")) << QVariant(12) << QStringLiteral("12        ");
        QTest::newRow("estimate") << QVariant(QStringLiteral("ES")) << QVariant(3) << QStringLiteral("3         ");
        QTest::newRow("global without number") << QVariant(QStringLiteral("GL")) << QVariant() << blanks(10);
        QTest::newRow("ordinary") << QVariant(QStringLiteral("OR")) << QVariant(12) << QStringLiteral("         0");
        QTest::newRow("no type") << QVariant() << QVariant(12) << QStringLiteral("         0");
    }
    void subCommitmentField()
    {
        QFETCH(QVariant, tpem);
        QFETCH(QVariant, subem);
        QFETCH(QString, field);
        TestInstallation db;
        insertPaidCommitment(db);
        // Applies to the fixture's only commitment.
        db.exec(QStringLiteral("UPDATE DESPES SET TPEM = ?, SUBEM = ?"), {tpem, subem});
        // Leaves one payment entry, so exactly one ticket record is written.
        db.exec(QStringLiteral("DELETE FROM DESSUB WHERE NUMSUB = 2"));
        // A bare ticket with no value, for the zero check below.
        db.exec(QStringLiteral("INSERT INTO DESPESAD (PKEMP, TIPO, DATABILH) VALUES (20, 'V', '2024-03-12')"));
        StepHarness harness(db);
        harness.run<BilheteStep>(QStringLiteral("Bilhete.txt"));
        const QStringList records = harness.records(QStringLiteral("Bilhete.txt"));
        QCOMPARE(records.size(), 1);
        QCOMPARE(records[0].mid(579, 10), field);
        // A ticket without value is sent with zero.
        QCOMPARE(records[0].mid(553, 16), QStringLiteral("0000000000000000"));
    }

    void noRowsWriteNoFile()
    {
        TestInstallation db;
        // The fixture has no classification and no DESPESAD rows, so each step finds nothing.
        insertPaidCommitment(db);
        StepHarness harness(db);
        std::vector<std::unique_ptr<FileStep>> steps;
        steps.push_back(std::make_unique<FolhaPgtStep>(QStringLiteral("FolhaPgt.txt"), QString()));
        steps.push_back(std::make_unique<DiariaStep>(QStringLiteral("Diaria.txt"), QString()));
        steps.push_back(std::make_unique<BilheteStep>(QStringLiteral("Bilhete.txt"), QString()));
        // The three steps run together, and each must report SemDados and create no file.
        const auto result = harness.run(std::move(steps));
        QCOMPARE(result.status.size(), 3);
        for (const StatusEntry &entry : result.status) {
            QCOMPARE(entry.status, FileStatus::SemDados);
            QVERIFY(!harness.exists(entry.fileName));
        }
    }
};

QTEST_GUILESS_MAIN(TestPersonnelFiles)
#include "tst_personnel_files.moc"
