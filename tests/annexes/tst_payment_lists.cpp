/*
 * Loads Annex IX and the education payments for March 2024 over the payment fixture and checks the
 * rows, the totals and the filter and nature lines each choice produces. Data-driven tests walk
 * the Annex IX choices of entity, funding link, bank account and nature, and the education choices
 * of entity and the fundeb-only flag. Other tests cover which cheque is shown for an order paid
 * with several cheques, the refusal of bad periods together with the control to correct, and how
 * an entity list item becomes an entity number.
 */
#include "annexes/annex_ix_data.h"
#include "annexes/education_payments_data.h"
#include "annexes/entity_choice.h"
#include "annexes/statement_input_error.h"
#include "decimal_compare.h"
#include "payment_fixture.h"

#include <QTest>

// The payments of Annex IX and of the education list on one small month.
class TstPaymentLists : public QObject
{
    Q_OBJECT

private:
    // Filled once with the payment fixture; annexIxTakesTheFirstChequeIssued builds its own
    // installation instead.
    TestInstallation m_db;

    static PaymentPeriod march() { return {QDate(2024, 3, 1), QDate(2024, 3, 31)}; }

    // Sums vapag over the listed rows, so the test can confirm totalVapag matches exactly the rows
    // returned.
    static Decimal sumPaid(const AnnexIxData &data)
    {
        Decimal total;
        for (const AnnexIxRow &row : data.rows)
            total += row.vapag;
        return total;
    }

private slots:
    void initTestCase()
    {
        fillPaymentFixture(m_db);
    }

    void annexIxDefaultChoicesKeepPaymentsWithoutLink()
    {
        AnnexIxChoices choices;
        choices.period = march();
        // With only the period set, no entity, link or account filter applies and budgetary
        // payments are listed, as the empty filter line and the nature line show.
        const AnnexIxData data = AnnexIxData::load(m_db.database(), choices);
        // Budgetary payments of March: 400 + 600 + 200,05 + 100 + 250,10;
        // commitments 6 and 8 have no funding link and still count.
        QCOMPARE(data.rows.size(), 5);
        QCOMPARE(data.totalVapag, Decimal::parse("1550.15"));
        QCOMPARE(data.totalDesco, Decimal::parse("20.00")); // commitment 5's discount on each of its two payments
        QCOMPARE(sumPaid(data), data.totalVapag);
        QCOMPARE(data.natureLine, QStringLiteral("ORÇAMENTÁRIA"));
        QVERIFY(data.filterLine.isEmpty());
        QCOMPARE(data.referencia, QStringLiteral("Período: 01/03/2024 até 31/03/2024"));
        QCOMPARE(data.rows.first().nempg, 5);
        QCOMPARE(data.rows.first().conta, QStringLiteral("0002")); // the first cheque issued for order 50
        QCOMPARE(data.rows.first().nrocheque, QStringLiteral("000124"));
        QCOMPARE(data.rows.first().nome, QStringLiteral("ALFA LTDA"));
    }

    void annexIxChoices_data()
    {
        QTest::addColumn<QString>("entityItem");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("account");
        QTest::addColumn<bool>("budgetary");
        QTest::addColumn<bool>("extra");
        QTest::addColumn<int>("rows");
        QTest::addColumn<Decimal>("paid");
        QTest::addColumn<QString>("filterLine");
        QTest::addColumn<QString>("natureLine");

        // The entity 03 total of 550.15 and the 1000.00 of the link row below together make the
        // default 1550.15.
        QTest::newRow("entity 03") << "03 - FUNDO DE EDUCACAO" << "" << "" << "" << true << false << 3
                                   << Decimal::parse("550.15") << "" << "ORÇAMENTÁRIA";
        QTest::newRow("link 001/002") << entity_choice::kConsolidated << "001" << "002" << "" << true << false << 2
                                      << Decimal::parse("1000.00") << "VINGRUPO = 001 VINCODIGO = 002" << "ORÇAMENTÁRIA";
        // A group without a code leaves the code part of the filter line empty, and with both
        // natures chosen the nature line is empty.
        QTest::newRow("group only") << entity_choice::kConsolidated << "001" << "" << "" << true << true << 3
                                    << Decimal::parse("1300.00") << "VINGRUPO = 001 VINCODIGO = " << "";
        // Order 50 was paid first from account 0002: its payment is not listed under 0001.
        QTest::newRow("account") << entity_choice::kConsolidated << "" << "" << "0001" << true << false << 3
                                 << Decimal::parse("550.15") << " - CONTA BANCÁRIA: 0001 -" << "ORÇAMENTÁRIA";
        // The account is compared as given: the trailing blank matches no account and reappears in
        // the filter line as two spaces before the dash.
        QTest::newRow("account with blanks") << entity_choice::kConsolidated << "" << "" << "0001 " << true << false
                                             << 0 << Decimal() << " - CONTA BANCÁRIA: 0001  -" << "ORÇAMENTÁRIA";
        // Both natures add the one extra payment: 1550.15 + 300.00 = 1850.15 over six rows.
        QTest::newRow("both natures") << entity_choice::kConsolidated << "" << "" << "" << true << true << 6
                                      << Decimal::parse("1850.15") << "" << "";
        QTest::newRow("extra only") << entity_choice::kConsolidated << "" << "" << "" << false << true << 1
                                    << Decimal::parse("300.00") << "" << "EXTRA ORÇAMENTÁRIA";
        // Choosing no nature lists the same six rows as choosing both, yet prints a different
        // nature line.
        QTest::newRow("neither nature") << entity_choice::kConsolidated << "" << "" << "" << false << false << 6
                                        << Decimal::parse("1850.15") << "" << "Orçamentário";
    }

    void annexIxChoices()
    {
        QFETCH(QString, entityItem);
        QFETCH(QString, group);
        QFETCH(QString, code);
        QFETCH(QString, account);
        QFETCH(bool, budgetary);
        QFETCH(bool, extra);
        AnnexIxChoices choices;
        choices.period = march();
        // Turns the list text into an optional entity number, empty for the consolidated item.
        choices.entity = entity_choice::entityOfItem(entityItem);
        choices.linkGroup = group;
        choices.linkCode = code;
        choices.account = account;
        // Nature is a pair of flags, budgetary first, then extra.
        choices.nature = {budgetary, extra};
        const AnnexIxData data = AnnexIxData::load(m_db.database(), choices);
        // rows.size() is cast to int to match the int column that QTEST compares against.
        QTEST(int(data.rows.size()), "rows");
        QTEST(data.totalVapag, "paid");
        QTEST(data.filterLine, "filterLine");
        QTEST(data.natureLine, "natureLine");
    }

    void annexIxTakesTheFirstChequeIssued_data()
    {
        QTest::addColumn<QStringList>("issued"); // account and cheque number, in the order issued
        QTest::addColumn<QString>("conta");
        QTest::addColumn<QString>("cheque");

        // In each row the first cheque wins although the second has the lower account or the lower
        // number, so the choice follows the order issued, not a sort.
        QTest::newRow("lower account issued second") << QStringList{"0002", "000124", "0001", "000900"} << "0002"
                                                     << "000124";
        QTest::newRow("lower number issued second") << QStringList{"0001", "000200", "0001", "000100"} << "0001"
                                                    << "000200";
    }

    // A payment order paid with several cheques shows the first one issued,
    // its account and its number from the same cheque.
    void annexIxTakesTheFirstChequeIssued()
    {
        QFETCH(QStringList, issued);
        // A separate installation holding only one commitment, one payment and its order 50, so no
        // cheque from the shared fixture can interfere.
        TestInstallation db;
        db.exec(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME) VALUES (10, 'ALFA LTDA')"));
        db.exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA) VALUES (100, 1, 'N')"));
        db.exec(QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM) "
                               "VALUES (1, 5, 100, 10, '2024-03-01', 1000)"));
        db.exec(QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, DTPAG, VAPAG, ORDPG) VALUES (1, 1, '2024-03-10', 1000, 50)"));
        // Consumes issued two entries at a time as account and cheque number and inserts the
        // cheques in list order; the list must have an even length.
        for (qsizetype i = 0; i < issued.size(); i += 2)
            db.exec(QStringLiteral("INSERT INTO CHEQORD (ORDPG, CONTA, CHEQN) VALUES (50, ?, ?)"),
                    {issued.at(i), issued.at(i + 1)});

        AnnexIxChoices choices;
        choices.period = march();
        const AnnexIxData data = AnnexIxData::load(db.database(), choices);
        QCOMPARE(data.rows.size(), 1);
        QTEST(data.rows.first().conta, "conta");
        QTEST(data.rows.first().nrocheque, "cheque");
    }

    // A missing date, or an end before the start (an empty period printed
    // "01/03/2024 até 01/02/2024"), is refused naming the field to correct.
    void periodIsRefused_data()
    {
        QTest::addColumn<QDate>("inicio");
        QTest::addColumn<QDate>("fim");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("control");
        // The messages use \r\r between sentences; a missing end date is reported against
        // EvDateINI, an end before the start against EvDateFIM.
        QTest::newRow("missing date") << QDate(2024, 3, 1) << QDate() << "A Data Inicial e Final, devem ser devidamente preenchidas..."
                                      << "EvDateINI";
        QTest::newRow("end before start")
            << QDate(2024, 3, 1) << QDate(2024, 2, 1)
            << "A Data Final (01/02/2024) é anterior à Data Inicial (01/03/2024).\r\rCorrija o período." << "EvDateFIM";
    }
    void periodIsRefused()
    {
        QFETCH(QDate, inicio);
        QFETCH(QDate, fim);
        AnnexIxChoices choices;
        choices.period = {inicio, fim};
        try {
            AnnexIxData::load(m_db.database(), choices);
            QFAIL("the period was accepted");
        } catch (const StatementInputError &error) {
            QTEST(error.message(), "message");
            QTEST(error.control(), "control");
        }
    }

    // A period of one day is a period.
    void periodOfOneDay()
    {
        AnnexIxChoices choices;
        choices.period = {QDate(2024, 3, 1), QDate(2024, 3, 1)};
        // Equal start and end dates are accepted, so only an end strictly before the start is
        // refused.
        QCOMPARE(AnnexIxData::load(m_db.database(), choices).referencia,
                 QStringLiteral("Período: 01/03/2024 até 01/03/2024"));
    }

    // 0: no entity, every entity.
    void entityIsTheNumberBeforeTheDash_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("entity");
        QTest::newRow("consolidated") << entity_choice::kConsolidated << 0;
        QTest::newRow("two digits") << "03 - FUNDO" << 3;
        QTest::newRow("three digits") << "103 - AUTARQUIA" << 103;
        QTest::newRow("dash in the name") << "12 - SAUDE - FUNDO" << 12;
    }

    void entityIsTheNumberBeforeTheDash()
    {
        QFETCH(QString, item);
        QFETCH(int, entity);
        // A 0 in the data stands for nullopt; anything else must come back as that number, and the
        // dash-in-name row shows that only the text before the first dash is read.
        QCOMPARE(entity_choice::entityOfItem(item), entity ? std::optional<int>(entity) : std::nullopt);
    }

    void entityItems()
    {
        // The consolidated item comes first, then one item per entity of the fixture as code, dash
        // and name.
        QCOMPARE(entity_choice::items(m_db.database()),
                 QStringList({entity_choice::kConsolidated, "01 - PREFEITURA", "03 - FUNDO DE EDUCACAO"}));
    }

    void educationPayments_data()
    {
        QTest::addColumn<int>("entity"); // 0: every entity
        QTest::addColumn<bool>("fundeb");
        QTest::addColumn<int>("rows");
        QTest::addColumn<Decimal>("committed");
        QTest::addColumn<Decimal>("paid");
        QTest::addColumn<QString>("filterLine");

        // Commitment 6 has two payments on the same day: one line whose
        // committed amount counts the commitment once per payment.
        QTest::newRow("defaults") << 0 << false << 2 << Decimal::parse("1250.10") << Decimal::parse("550.15") << "Função = 12 ";
        // Each further filter is appended to the base "Função = 12 " after " - ", hence the double
        // space.
        QTest::newRow("fundeb") << 0 << true << 1 << Decimal::parse("1000.00") << Decimal::parse("300.05")
                                << "Função = 12  - Tipo = \"FM\",\"FO\"";
        QTest::newRow("entity 03") << 3 << false << 2 << Decimal::parse("1250.10") << Decimal::parse("550.15")
                                   << "Função = 12  - Empresa = 03";
        // Entity 01 has no education payment in March, so rows and both totals stay empty while
        // the filter line still names it.
        QTest::newRow("entity 01") << 1 << false << 0 << Decimal() << Decimal() << "Função = 12  - Empresa = 01";
    }

    void educationPayments()
    {
        QFETCH(int, entity);
        QFETCH(bool, fundeb);
        EducationPaymentsChoices choices;
        choices.period = march();
        // 0 leaves choices.entity unset, which lists every entity.
        if (entity)
            choices.entity = entity;
        choices.fundebOnly = fundeb;
        const EducationPaymentsData data = EducationPaymentsData::load(m_db.database(), choices);
        QTEST(int(data.rows.size()), "rows");
        QTEST(data.totalVadem, "committed");
        QTEST(data.totalVapag, "paid");
        QTEST(data.filterLine, "filterLine");
        QCOMPARE(data.natureLine, QStringLiteral("ORÇAMENTÁRIA"));
    }

    void educationLineCarriesItsDescriptions()
    {
        EducationPaymentsChoices choices;
        choices.period = march();
        choices.fundebOnly = true;
        const EducationPaymentsData data = EducationPaymentsData::load(m_db.database(), choices);
        QCOMPARE(data.rows.size(), 1);
        const EducationPaymentRow &row = data.rows.first();
        QCOMPARE(row.nempg, 6);
        QCOMPARE(row.dtpag, QDate(2024, 3, 15));
        QCOMPARE(row.produ, QStringLiteral("MERENDA"));
        QCOMPARE(row.programaNome, QStringLiteral("ENSINO FUNDAMENTAL"));
        QCOMPARE(row.foncodigo, QStringLiteral("0101"));
    }
};

QTEST_GUILESS_MAIN(TstPaymentLists)
#include "tst_payment_lists.moc"
