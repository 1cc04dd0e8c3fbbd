/*
 * Runs the asset listing for two cut-off dates, the write-off term of March 2012 and the asset
 * sheets of 2012 against the fixture database. Each report is exported to PDF in a temporary
 * folder and its text is read back page by page. initTestCase must run first: it loads the asset
 * fixture, adds the municipality's CADCLI row and writes the preparer's and checker's names and
 * numbers into the ini file at keboIniPath. The pages helper normalises the extracted text so that
 * expected lines compare whole, and lineOf picks one printed line out by its leading caption. The
 * write-off justification file is also checked for its bytes on disk, for reloading and for its
 * save-failure message.
 */
#include "annexes/asset_listing_report.h"
#include "annexes/asset_sheet_report.h"
#include "annexes/write_off_justification.h"
#include "annexes/write_off_term_report.h"
#include "common/sigfis_error.h"
#include "pdf_text.h"
#include "shell/ini_file.h"
#include "statement_fixtures.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// The asset listing, the write-off term and the asset sheets of the
// exercise 2012, printed to PDF and read back.
class TstAssetStatements : public QObject
{
    Q_OBJECT

private:
    // Holds the exported PDFs, which are removed together with the test object.
    QTemporaryDir m_dir;
    TestInstallation m_db{QStringLiteral("2012")};

    // Each page's lines with their runs of blanks read as one, and the "fi"
    // ligature of the PDF's font as two letters.
    QStringList pages(const report::Report &report, const QString &name)
    {
        const QString path = m_dir.filePath(name);
        // The report is written to disk first and its text extracted afterwards, so the checks see
        // what the PDF holds, not the report's data.
        report.exportPdf(path);
        QStringList pages = pdfTextPages(path);
        for (QString &page : pages) {
            QStringList lines = page.split(QLatin1Char('\n'));
            for (QString &line : lines)
                line = line.simplified().replace(QChar(0xFB01), QStringLiteral("fi"));
            page = lines.join(QLatin1Char('\n'));
        }
        return pages;
    }

    // The line of `text` that starts at `caption`.
    static QString lineOf(const QString &text, const QString &caption)
    {
        const qsizetype at = text.indexOf(caption);
        // The result is empty when the caption is absent, which makes a QCOMPARE against an
        // expected line fail. Otherwise it is the text from the first occurrence up to the next
        // newline. Only the first occurrence counts, so a caption must not occur earlier in the
        // text.
        return at < 0 ? QString() : text.mid(at).section(QLatin1Char('\n'), 0, 0);
    }

    // Each piece is checked on its own, and a failure prints the missing piece followed by the
    // whole page.
    static void expectAll(const QString &text, const QStringList &expected)
    {
        for (const QString &piece : expected)
            QVERIFY2(text.contains(piece), qPrintable(piece + QStringLiteral("\n---\n") + text));
    }

    // Runs the write-off term for March 2012; the cases differ only in the justification lines and
    // the output name.
    QStringList writeOffTerm(const QStringList &justificativa, const QString &name)
    {
        return pages(writeOffTermStatement(m_db.database(), {MonthPeriod::of(3, 2012), justificativa}),
                     name);
    }

private slots:
    void initTestCase()
    {
        // The fixture lacks the city and municipality row that the term and the sheets print,
        // hence the CADCLI insert. The ini values feed the listing's signature block; the term
        // test checks that the preparer's name does not appear.
        fillAssetListFixture(m_db);
        m_db.exec(QStringLiteral("INSERT INTO CADCLI (CGC, CLNT1, CID, ENDERE, MEXER) VALUES "
                                 "('12.345.678/0001-90', 'MUNICIPIO DE TESTE', 'CIDADE DE TESTE', 'RUA DA PRAIA', '2012')"));
        IniFile kebo(m_db.keboIniPath());
        kebo.writeString(QStringLiteral("ZADUD"), QStringLiteral("ELABORADOR"), QStringLiteral("Joana Patrimônio"));
        kebo.writeString(QStringLiteral("ZADUD"), QStringLiteral("ELE_MAT"), QStringLiteral("4471"));
        kebo.writeString(QStringLiteral("ZADUD"), QStringLiteral("CONFERIDOR"), QStringLiteral("Paulo Conferente"));
        kebo.writeString(QStringLiteral("ZADUD"), QStringLiteral("CON_MAT"), QStringLiteral("5582"));
    }

    void assetListingDates()
    {
        // With anterior true the cut-off is the last day of the previous year, otherwise the last
        // day of the given year: 2012 gives 31/12/2011 or 31/12/2012.
        QCOMPARE(assetListingDate(2012, true), QDate(2011, 12, 31));
        QCOMPARE(assetListingDate(2012, false), QDate(2012, 12, 31));
    }

    // An asset added in 2011 and written off in 2012 is held on 31/12/2011
    // only; lots print their unit value beside the global one.
    void assetListing_data()
    {
        QTest::addColumn<bool>("anterior");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("absent");
        QTest::addColumn<QStringList>("order");
        // On 31/12/2011 the first unit adds up to 1.700,00 (1.000 + 600 + 100) and the second to
        // 50.200,00, for a grand total of 51.900,00. The chair lot prints 33,33 each but 100,00
        // global, where 3 × 33,33 would be 99,99.
        QTest::newRow("31/12/2011")
            << true
            << QStringList{"BENS PATRIMONIAS - ARROLAMENTO DAS EXISTÊNCIAS EM 31/12/2011",
                           "142101 001 000101 MESA DE REUNIAO UN 1 1.000,00 1.000,00 SALA DE REUNIOES",
                           "142101 001 000104 ESTANTE DE ACO (LOTE) UN 2 300,00 600,00",
                           "142101 001 000102 CADEIRA FIXA (LOTE) UN 3 33,33 100,00",
                           "A TRANSPORTAR/TOTAL 1.700,00",
                           "142199 004 000401 BEBEDOURO UN 1 200,00 200,00",
                           "142102 002 000201 VEICULO UTILITARIO UN 1 50.000,00 50.000,00",
                           "A TRANSPORTAR/TOTAL 50.200,00", "TOTAL GERAL 51.900,00"}
            << QStringList{"ARMARIO", "COMPUTADOR", "IMPRESSORA"}
            << QStringList{"MESA", "ESTANTE", "CADEIRA", "BEBEDOURO", "VEICULO"};
        // On 31/12/2012 the first unit's 1.900,00 is the table's 1.000,00, the chairs' 100,00 and
        // the printer's 800,00, so the printer is listed under the unit it was transferred to. The
        // computer has no quantity, so nothing prints between UN and its value. 1.900,00 plus
        // 3.000,00 gives 4.900,00.
        QTest::newRow("31/12/2012")
            << false
            << QStringList{"BENS PATRIMONIAS - ARROLAMENTO DAS EXISTÊNCIAS EM 31/12/2012",
                           "142103 003 000302 IMPRESSORA UN 1 800,00 800,00", "A TRANSPORTAR/TOTAL 1.900,00",
                           "142103 003 000301 COMPUTADOR UN 3.000,00 3.000,00", "A TRANSPORTAR/TOTAL 3.000,00",
                           "TOTAL GERAL 4.900,00"}
            << QStringList{"VEICULO", "BEBEDOURO", "ESTANTE", "ARMARIO"}
            << QStringList{"MESA", "CADEIRA", "IMPRESSORA", "COMPUTADOR"};
    }

    void assetListing()
    {
        QFETCH(bool, anterior);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, absent);
        QFETCH(QStringList, order);
        const QStringList text = pages(assetListingStatement(m_db.database(), {assetListingDate(2012, anterior), true},
                                                             IniFile(m_db.keboIniPath())),
                                       QStringLiteral("modelo11_%1.pdf").arg(anterior));
        QCOMPARE(text.size(), 2); // one page per control unit
        expectAll(text.first(), {"ALMOXARIFADO CENTRAL", "SECRETARIA DE ADMINISTRACAO", "Órgão / Entidade",
                                 "Unidade de Controle", "Valor R$", "Unitário", "Global", "Observações",
                                 "Joana Patrimônio", "4471", "Paulo Conferente", "5582", "Elaborado por", "Visto",
                                 "Deliberação TCE-RJ Nº 200/96 - Modelo 11"});
        expectAll(text.last(), {"HOSPITAL MUNICIPAL", "SECRETARIA DE SAUDE", "TOTAL GERAL"});
        // Joining with a form feed gives one position scale over all the pages, which the order
        // check below relies on.
        const QString all = text.join(QLatin1Char('\f'));
        for (const QString &line : lines)
            QCOMPARE(lineOf(all, line.section(QLatin1Char(' '), 0, 2)), line);
        for (const QString &piece : absent)
            QVERIFY2(!all.contains(piece), qPrintable(piece));
        // Unit by unit, within a unit in the order of the first addition.
        for (qsizetype i = 1; i < order.size(); ++i)
            QVERIFY2(all.indexOf(order.at(i - 1)) < all.indexOf(order.at(i)),
                     qPrintable(order.at(i - 1) + QStringLiteral(" antes de ") + order.at(i)));
    }

    void assetListingWithoutNewPages()
    {
        // With the second option false both units run on one page, yet each unit still closes with
        // its own subtotal, so the single page holds two.
        const QStringList text = pages(assetListingStatement(m_db.database(), {QDate(2011, 12, 31), false},
                                                             IniFile(m_db.keboIniPath())),
                                       QStringLiteral("modelo11_seguido.pdf"));
        QCOMPARE(text.size(), 1);
        QCOMPARE(text.first().count(QStringLiteral("A TRANSPORTAR/TOTAL")), 2);
    }

    void writeOffTermPerUnit()
    {
        // Two justification lines are passed to show how they are joined on the printed line.
        const QStringList text = writeOffTerm({QStringLiteral("o laudo da comissão"), QStringLiteral("de inventário")},
                                              QStringLiteral("modelo17.pdf"));
        QCOMPARE(text.size(), 2); // one page per entity and control unit
        expectAll(text.first(), {"BENS PATRIMONIAS - TERMO DE BAIXA DEFINITIVA", "PREFEITURA MUNICIPAL", "Município",
                                 "CIDADE DE TESTE", "ALMOXARIFADO CENTRAL", "Mês de Março de 2012",
                                 "Os bens abaixo relacionados foram definitivamente baixados do patrimônio.",
                                 "Elaborado por", "Conferido por", "Assinatura",
                                 "Deliberação TCE-RJ Nº 200/96 - Modelo 17"});
        // The lines run on without a blank between them.
        QCOMPARE(lineOf(text.first(), QStringLiteral("Tendo em vista:")),
                 QStringLiteral("Tendo em vista: o laudo da comissãode inventário"));
        // The term's row has no UN column, unlike the listing's row for the same shelf lot. The
        // shelf lot is the one item of the first unit written off in March.
        QCOMPARE(lineOf(text.first(), QStringLiteral("142101")),
                 QStringLiteral("142101 001 000104 ESTANTE DE ACO (LOTE) 2 300,00 600,00"));
        expectAll(text.last(), {"FUNDO DE SAUDE", "HOSPITAL MUNICIPAL"});
        // The vehicle, written off on 15/03/2012, falls on the second entity's page.
        QCOMPARE(lineOf(text.last(), QStringLiteral("142102")),
                 QStringLiteral("142102 002 000201 VEICULO UTILITARIO 1 50.000,00 50.000,00"));
        const QString all = text.join(QLatin1Char('\f'));
        QVERIFY(!all.contains(QStringLiteral("BEBEDOURO"))); // written off in April
        // The preparer's name in the ini file belongs only to the listing; the term prints its
        // signature captions without it.
        QVERIFY(!all.contains(QStringLiteral("Joana Patrimônio")));
    }

    void writeOffTermWithoutJustification()
    {
        const QStringList text = writeOffTerm({}, QStringLiteral("modelo17_vazio.pdf"));
        // With no justification the caption stands alone, because simplified removes the trailing
        // blank that tendoEmVista leaves.
        QCOMPARE(lineOf(text.first(), QStringLiteral("Tendo em vista:")), QStringLiteral("Tendo em vista:"));
        QCOMPARE(tendoEmVista({}), QStringLiteral("Tendo em vista: "));
        // tendoEmVista trims each line and joins them with no separator, so "  a" and "b  " give
        // "ab".
        QCOMPARE(tendoEmVista({QStringLiteral("  a"), QStringLiteral("b  ")}), QStringLiteral("Tendo em vista: ab"));
    }

    void justificationFileRoundTrip()
    {
        QTemporaryDir folder;
        // The justification lives in the given folder under the fixed name TCERJMODELO17.txt.
        const WriteOffJustification justification(folder.path());
        // Loading before any save yields an empty list, not an error.
        QVERIFY(justification.load().isEmpty());
        // An empty line and accented letters are included to check that both survive the round
        // trip.
        const QStringList lines = {QStringLiteral("Conforme laudo nº 12,"), QString(), QStringLiteral("ação")};
        justification.save(lines);
        QFile file(folder.filePath(QStringLiteral("TCERJMODELO17.txt")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Each line ends with CR LF on disk, the empty line included.
        QCOMPARE(file.readAll(), QByteArray("Conforme laudo n\xba 12,\r\n\r\na\xe7\xe3o\r\n"));
        QCOMPARE(justification.load(), lines);
        // Saving an empty list leaves no bytes in the file, and loading then gives an empty list.
        justification.save({});
        QVERIFY(justification.load().isEmpty());
        QCOMPARE(QFileInfo(file).size(), 0);
    }

    void justificationSaveFailureIsReported()
    {
        // A folder that cannot exist makes the save fail, and the failure must surface as a
        // SigfisError with this message prefix.
        const WriteOffJustification justification(QStringLiteral("/nonexistent/folder"));
        try {
            justification.save({QStringLiteral("texto")});
            QFAIL("the save did not fail");
        } catch (const SigfisError &error) {
            QVERIFY2(error.message().startsWith(QStringLiteral("Não foi possível gravar o arquivo")),
                     qPrintable(error.message()));
        }
    }

    // An asset moved between units keeps one sheet, under the unit of its
    // first movement.
    void assetSheetsOfEveryItem()
    {
        const QStringList text = pages(assetSheetStatement(m_db.database(), 2012, AssetSheetItems::Todos),
                                       QStringLiteral("modelo18.pdf"));
        QCOMPARE(text.size(), 5);
        const QStringList order = {"VEICULO UTILITARIO", "COMPUTADOR", "IMPRESSORA", "BEBEDOURO", "ESTANTE DE ACO"};
        for (int i = 0; i < text.size(); ++i) {
            expectAll(text.at(i), {"FICHA INDIVIDUAL DE BENS PATRIMONIAIS - FBP", order.at(i), "Identificação:",
                                   "Nº de Inventário:", "Código de Classificação:", "Historico",
                                   "Deliberação TCE-RJ Nº 200/96 - Modelo 18"});
        }
        // The printer's sheet is the third page. It is headed by the hospital of the health fund,
        // where it was added on 10/01/2012, and its February transfer prints with a value of 0,00.
        const QString printer = text.at(2);
        expectAll(printer, {"FUNDO DE SAUDE", "HOSPITAL MUNICIPAL", "CIDADE DE TESTE", "003", "000302", "142103",
                            "10/01/2012 Incorporação NF 5 Movimento 6 800,00",
                            "01/02/2012 Transferência GUIA 5 Movimento 7 0,00"});
        // The transfer's destination, which the 2012 listing places the printer under, is not
        // printed on its sheet.
        QVERIFY(!printer.contains(QStringLiteral("ALMOXARIFADO")));
        expectAll(text.last(), {"PREFEITURA MUNICIPAL", "ALMOXARIFADO CENTRAL", "20/03/2012 Baixa PROC 8/2012"});
        QVERIFY(!text.join(QLatin1Char('\f')).contains(QStringLiteral("ARMARIO")));
    }

    void assetSheetsOfWriteOffsOnly()
    {
        // Baixados keeps three of the five sheets, those of the vehicle, the cooler and the shelf,
        // and no incorporation row appears on them.
        const QStringList text = pages(assetSheetStatement(m_db.database(), 2012, AssetSheetItems::Baixados),
                                       QStringLiteral("modelo18_baixados.pdf"));
        QCOMPARE(text.size(), 3);
        // The write-off row prints the item's value negated, so the vehicle's 50.000,00 becomes
        // -50.000,00.
        expectAll(text.at(0), {"VEICULO UTILITARIO", "15/03/2012 Baixa PROC 3/2012 Movimento 4 -50.000,00"});
        expectAll(text.at(1), {"BEBEDOURO", "02/04/2012 Baixa"});
        expectAll(text.at(2), {"ESTANTE DE ACO", "-600,00"});
        QVERIFY(!text.join(QLatin1Char('\f')).contains(QStringLiteral("Incorporação")));
    }
};

QTEST_MAIN(TstAssetStatements)
#include "tst_asset_statements.moc"
