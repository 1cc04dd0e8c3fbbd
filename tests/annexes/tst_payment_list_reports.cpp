/*
 * Prints Annex IX and the education payment list to PDF files in a temporary folder and checks the
 * text read back: headings, names, the period, page numbering, signers and the totals line. It
 * also checks each report's page size through pdfInfo. The data come from the payment fixture with
 * March 2024 choices, and the signers from StatementHeading read from the same database.
 */
#include "annexes/annex_ix_report.h"
#include "annexes/education_payments_report.h"
#include "payment_fixture.h"
#include "pdf_text.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

// The two payment lists printed to PDF and read back.
class TstPaymentListReports : public QObject
{
    Q_OBJECT

private:
    // Holds the payment fixture; m_dir keeps the printed PDFs until the test object is destroyed.
    TestInstallation m_db;
    QTemporaryDir m_dir;

    // The text as pdftotext reads it: runs of blanks inside a line come out
    // as one.
    QString printed(const report::Report &report, const QString &name)
    {
        // Each call writes a file named by the caller, so tests with different names do not
        // overwrite each other's output; pages are joined with form feeds so one contains()
        // searches every page.
        const QString path = m_dir.filePath(name);
        report.exportPdf(path);
        return pdfTextPages(path).join(QLatin1Char('\f'));
    }

    static PaymentPeriod march() { return {QDate(2024, 3, 1), QDate(2024, 3, 31)}; }

private slots:
    void initTestCase() { fillPaymentFixture(m_db); }

    void annexIx()
    {
        AnnexIxChoices choices;
        choices.period = march();
        const StatementHeading signers = StatementHeading::read(m_db.database());
        const report::Report report = buildAnnexIxReport(AnnexIxData::load(m_db.database(), choices), signers);
        const QString text = printed(report, QStringLiteral("anexo_ix.pdf"));
        for (const char *expected :
             {"MUNICIPIO DE TESTE", "ANEXO IX", "RELAÇÃO DE PAGAMENTOS REALIZADOS", "ORÇAMENTÁRIA",
              "Período: 01/03/2024 até 31/03/2024", "Página 1 de 1", "Empenho", "Credor", "ALFA LTDA", "BETA SA",
              "000124", "ANA PREFEITA", "PREFEITO", "RUI CONTADOR", "CONTADOR"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        // Takes the text after the first "Total Geral" up to the end of that line, so both totals
        // must be printed on the same line, with dot thousands and comma decimals.
        const QString totalLine = text.section(QStringLiteral("Total Geral"), 1).section(QLatin1Char('\n'), 0, 0);
        QVERIFY2(totalLine.contains(QStringLiteral("1.550,15")) && totalLine.contains(QStringLiteral("20,00")),
                 qPrintable(totalLine));
        QVERIFY(text.contains(QStringLiteral("15/03/2024")));
        // Reads the page size that pdfInfo reports; the two reports expect different sizes.
        QVERIFY(pdfInfo(m_dir.filePath(QStringLiteral("anexo_ix.pdf"))).contains(QStringLiteral("792 x 612")));
    }

    void annexIxFilterLine()
    {
        AnnexIxChoices choices;
        choices.period = march();
        choices.linkGroup = QStringLiteral("001");
        choices.linkCode = QStringLiteral("002");
        const report::Report report =
            buildAnnexIxReport(AnnexIxData::load(m_db.database(), choices), StatementHeading::read(m_db.database()));
        const QString text = printed(report, QStringLiteral("anexo_ix_vinculo.pdf"));
        // The filter line is printed on the report, and the link filter drops BETA SA, leaving a
        // total of 1.000,00.
        QVERIFY(text.contains(QStringLiteral("VINGRUPO = 001 VINCODIGO = 002")));
        QVERIFY(!text.contains(QStringLiteral("BETA SA")));
        QVERIFY(text.section(QStringLiteral("Total Geral"), 1).contains(QStringLiteral("1.000,00")));
    }

    void educationPayments()
    {
        EducationPaymentsChoices choices;
        choices.period = march();
        choices.fundebOnly = true;
        const report::Report report = buildEducationPaymentsReport(
            EducationPaymentsData::load(m_db.database(), choices), StatementHeading::read(m_db.database()));
        const QString text = printed(report, QStringLiteral("pagamentos.pdf"));
        for (const char *expected :
             {"MUNICIPIO DE TESTE", "RELAÇÃO DE PAGAMENTOS REALIZADOS", "Função = 12 - Tipo = \"FM\",\"FO\"",
              "ORÇAMENTÁRIA", "Período: 01/03/2024 até 31/03/2024", "Página 1 de 1", "Favorecido", "MERENDA",
              "BETA SA", "0101", "ANA PREFEITA", "RUI CONTADOR"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        const QString totalLine = text.section(QStringLiteral("Total Geral"), 1).section(QLatin1Char('\n'), 0, 0);
        QVERIFY2(totalLine.contains(QStringLiteral("1.000,00")) && totalLine.contains(QStringLiteral("300,05")),
                 qPrintable(totalLine));
        QVERIFY(pdfInfo(m_dir.filePath(QStringLiteral("pagamentos.pdf"))).contains(QStringLiteral("842 x 595")));
    }
};

// Unlike the data tests, this one uses QTEST_MAIN, so the PDF export runs with the application
// object the GUI-less macro would not create.
QTEST_MAIN(TstPaymentListReports)
#include "tst_payment_list_reports.moc"
