/*
 * Checks the framed statement layout end to end. A fixture installation gets one client row and a
 * logo image, and the statement heading is read from that database once. Each test then builds a
 * sixty-row demo report on top of that heading. The report is exported to PDF and read back as
 * per-page text to confirm the frame, page numbering, element order, money formatting and grand
 * total in both orientations, while a rendered page image checks the coat of arms pixels.
 * initTestCase must run first, since every other slot uses m_heading.
 */
#include "annexes/statement_frame.h"
#include "report/report.h"
#include "pdf_text.h"
#include "test_installation.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace report;

namespace {

// Encodes an 8x8 solid red image as PNG bytes in memory, so the logo table holds a real image
// whose decoded size and colour the tests can check.
QByteArray redSquarePng()
{
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    red.save(&buffer, "PNG");
    return png;
}

// A statement of the demo kind: amounts and dates in rows, enough of them
// for two pages.
Report demoStatement(const StatementHeading &heading, QPageLayout::Orientation orientation)
{
    // framedStatement builds the page header and footer from the heading; the title, the
    // regulation line and the orientation go in the second argument.
    ReportDefinition definition = framedStatement(
        heading, {QStringLiteral("DEMONSTRATIVO DE TESTE"), QStringLiteral("Deliberação TCE-RJ Nº 200/96 - Modelo 99"),
                  orientation});
    Band headings;
    headings.height = 6;
    headings.elements = {text({0, 0, 40, 6}, QStringLiteral("Data"), bold(8)),
                         text({40, 0, 60, 6}, QStringLiteral("Valor"), bold(8, Qt::AlignRight))};
    // appendBelow puts the column headings after the frame's own header content, which the
    // per-page order checks rely on.
    appendBelow(definition.pageHeader, headings);
    definition.detail.height = 5;
    definition.detail.elements = {
        field({0, 0, 40, 5}, QStringLiteral("DATA"), plain(8), kStatementDate),
        field({40, 0, 60, 5}, QStringLiteral("VALOR"), plain(8, Qt::AlignRight), kStatementAmount),
    };
    definition.summary.height = 6;
    // The summary sums VALOR over the whole report, so its total covers rows from every page, not
    // just the last.
    definition.summary.elements = {
        text({0, 0, 40, 6}, QStringLiteral("Total"), bold(10)),
        sum({40, 0, 60, 6}, QStringLiteral("VALOR"), SumScope::Report, bold(10, Qt::AlignRight), kStatementAmount),
    };
    Rows rows;
    // Sixty rows, all dated 5 March 2024. Row 0 carries its amount as the text "-10.00" and the
    // others as the double 1234.56, so the expected total only matches if the text amount counts
    // as -10.
    for (int n = 0; n < 60; ++n)
        rows.append(Row{{QStringLiteral("DATA"), QDate(2024, 3, 5)},
                        {QStringLiteral("VALOR"), n == 0 ? QVariant(QStringLiteral("-10.00")) : QVariant(1234.56)}});
    return Report(definition, rows);
}

} // namespace

class TestStatementFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // MEXER gets "2024", which every page is expected to show as "Exercício: 2024".
        m_installation.exec(QStringLiteral("INSERT INTO CADCLI (CGC, CLNT1, ENDERE, MEXER, CID) VALUES (?, ?, ?, ?, ?)"),
                            {QStringLiteral("29.138.369/0001-47"), QStringLiteral("Prefeitura Municipal de Rio Claro"),
                             QStringLiteral("Rua da Matriz, 100"), QStringLiteral("2024"),
                             QStringLiteral("Rio Claro")});
        m_installation.exec(QStringLiteral("INSERT INTO LOGO (LOGO, MOSTRA) VALUES (?, 'N')"), {redSquarePng()});
        // The heading is read after both inserts, so it holds the client fields and the decoded
        // logo.
        m_heading = StatementHeading::read(m_installation.database());
    }

    void headingReadsTheInstallationAndTheCoatOfArms()
    {
        QCOMPARE(m_heading.value(QStringLiteral("CID")), QStringLiteral("Rio Claro"));
        // 8x8 is the size of the PNG from redSquarePng, so the logo was decoded rather than left
        // empty.
        QCOMPARE(m_heading.logo.size(), QSize(8, 8));
    }

    void everyPageCarriesTheFrame_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QString>("size");
        // The expected sizes are A4 in points, width first, as the PDF info line prints them;
        // landscape swaps 595 and 842.
        QTest::newRow("landscape") << int(QPageLayout::Landscape) << "842 x 595 pts (A4)";
        QTest::newRow("portrait") << int(QPageLayout::Portrait) << "595 x 842 pts (A4)";
    }
    void everyPageCarriesTheFrame()
    {
        QFETCH(int, orientation);
        QFETCH(QString, size);
        const Report report = demoStatement(m_heading, QPageLayout::Orientation(orientation));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("demo.pdf"));
        report.exportPdf(path);
        // The whole info text is the failure message, so a wrong size shows what was produced.
        QVERIFY2(pdfInfo(path).contains(QStringLiteral("Page size:       ") + size), qPrintable(pdfInfo(path)));

        const QStringList pages = pdfTextPages(path);
        QVERIFY(pages.size() >= 2);
        // The renderer's page count must equal what pdftotext finds, since "Página N de M" prints
        // that count.
        QCOMPARE(pages.size(), report.pageCount());
        for (int p = 0; p < pages.size(); ++p) {
            const QString &page = pages.at(p);
            // Every page must repeat the client data and both title lines, with its own number,
            // e.g. "Página 2 de 2" on the last of two pages.
            for (const QString &expected :
                 {QStringLiteral("Prefeitura Municipal de Rio Claro"), QStringLiteral("Rua da Matriz, 100"),
                  QStringLiteral("29.138.369/0001-47"), QStringLiteral("Exercício: 2024"),
                  QStringLiteral("Página %1 de %2").arg(p + 1).arg(pages.size()),
                  QStringLiteral("DEMONSTRATIVO DE TESTE"), QStringLiteral("Deliberação TCE-RJ Nº 200/96 - Modelo 99")})
                QVERIFY2(page.contains(expected), qPrintable(expected + QStringLiteral(" in\n") + page));
            // Frame, title, column headings, rows, footer: in that order.
            QVERIFY(page.indexOf(QStringLiteral("Exercício")) < page.indexOf(QStringLiteral("DEMONSTRATIVO")));
            QVERIFY(page.indexOf(QStringLiteral("DEMONSTRATIVO")) < page.indexOf(QStringLiteral("Valor")));
            // Dates come before the regulation line, so detail rows sit above the footer on each
            // page.
            QVERIFY(page.indexOf(QStringLiteral("05/03/2024")) < page.indexOf(QStringLiteral("Deliberação")));
        }
        // Joining pages with form feeds lets one regex search all of them; \s+ spans the gap
        // pdftotext leaves between the date and amount columns.
        const QString all = pages.join(u'\f');
        // The text amount prints as "-R$ 10,00", with a comma as decimal separator and a dot
        // between thousands.
        QVERIFY(all.contains(QRegularExpression(QStringLiteral("05/03/2024\\s+-R\\$ 10,00"))));
        QVERIFY(all.contains(QRegularExpression(QStringLiteral("05/03/2024\\s+R\\$ 1.234,56"))));
        // 59 x 1.234,56 - 10,00
        QVERIFY2(all.contains(QRegularExpression(QStringLiteral("Total\\s+R\\$ 72.829,04"))), qPrintable(pages.last()));
    }

    void coatOfArmsAtTheTopLeft()
    {
        const Report report = demoStatement(m_heading, QPageLayout::Landscape);
        const QImage page = report.pageImage(1, 254); // 10 dots per millimetre, second page too
        // Two samples at the same height, 100 dots (10 mm) apart: the first must fall inside the
        // red logo, the second to its right on white paper.
        QCOMPARE(QColor(page.pixel(63 + 90, 63 + 87)), QColor(Qt::red));
        QCOMPARE(QColor(page.pixel(63 + 190, 63 + 87)), QColor(Qt::white));
    }

private:
    // Shared by all slots; initTestCase writes the client and logo into it once.
    TestInstallation m_installation;
    StatementHeading m_heading;
};

QTEST_MAIN(TestStatementFrame)
#include "tst_statement_frame.moc"
