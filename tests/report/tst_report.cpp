#include "common/sigfis_error.h"
#include "report/report.h"
#include "pdf_text.h"
#include "xlsx_sheet.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QDate>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace report;

Q_DECLARE_METATYPE(report::ReportDefinition)

namespace {

// The text of every page of the report's PDF, as pdftotext reads it.
QStringList pdfPages(const Report &report)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    report.exportPdf(path);
    return pdfTextPages(path);
}

QString pdfInfo(const Report &report)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    report.exportPdf(path);
    return ::pdfInfo(path);
}

double brazilianNumber(QString text)
{
    return text.remove(u'.').replace(u',', u'.').toDouble();
}

// 3 groups (A, B, C) of 40 rows; VALOR of row n is n, so every sum is known.
Rows groupedRows()
{
    Rows rows;
    for (int n = 1; n <= 120; ++n)
        rows.append(Row{{QStringLiteral("GRUPO"), QString(QChar(u'A' + (n - 1) / 40))},
                        {QStringLiteral("NOME"), QStringLiteral("Linha %1").arg(n, 3, 10, QLatin1Char('0'))},
                        {QStringLiteral("VALOR"), double(n)}});
    return rows;
}

ReportDefinition listDefinition()
{
    ReportDefinition definition;
    definition.name = QStringLiteral("Lista de teste");
    const double width = definition.page.bodyWidth();
    const QString amount = QStringLiteral("#,0.00");

    definition.pageHeader.height = 14;
    definition.pageHeader.elements = {
        text({0, 0, width, 6}, QStringLiteral("LISTA DE TESTE"), bold(12, Qt::AlignHCenter)),
        text({0, 7, 30, 5}, QStringLiteral("TRANSPORTE")),
        sum({30, 7, 30, 5}, QStringLiteral("VALOR"), SumScope::Carried, plain(8, Qt::AlignRight), amount),
        pageNumber({width - 50, 7, 50, 5}, plain(9, Qt::AlignRight)),
    };
    Group group;
    group.field = QStringLiteral("GRUPO");
    group.header.height = 6;
    group.header.elements = {text({0, 0, 20, 6}, QStringLiteral("Grupo:"), bold(9)),
                             field({20, 0, 40, 6}, QStringLiteral("GRUPO"), bold(9))};
    group.footer.height = 6;
    group.footer.elements = {
        text({0, 0, 60, 6}, QStringLiteral("A TRANSPORTAR/TOTAL"), bold(9)),
        sum({60, 0, 40, 6}, QStringLiteral("VALOR"), SumScope::Group, bold(9, Qt::AlignRight), amount),
    };
    definition.groups = {group};
    definition.detail.height = 5;
    definition.detail.elements = {
        field({0, 0, 60, 5}, QStringLiteral("NOME")),
        field({60, 0, 40, 5}, QStringLiteral("VALOR"), plain(8, Qt::AlignRight), amount),
    };
    definition.summary.height = 8;
    definition.summary.elements = {
        text({0, 1, 60, 6}, QStringLiteral("TOTAL GERAL"), bold(10)),
        sum({60, 1, 40, 6}, QStringLiteral("VALOR"), SumScope::Report, bold(10, Qt::AlignRight), amount),
    };
    definition.pageFooter.height = 6;
    definition.pageFooter.elements = {
        line({0, 0.5}, {width, 0.5}),
        text({0, 1, 40, 5}, QStringLiteral("A TRANSPORTAR")),
        sum({40, 1, 40, 5}, QStringLiteral("VALOR"), SumScope::Carried, plain(8, Qt::AlignRight), amount),
    };
    return definition;
}

// A detail whose memo of `words` numbered words wraps over pages.
ReportDefinition memoDefinition()
{
    ReportDefinition definition;
    definition.name = QStringLiteral("Memo");
    const double width = definition.page.bodyWidth();
    definition.pageHeader.height = 8;
    definition.pageHeader.elements = {pageNumber({0, 0, width, 6}, plain(9, Qt::AlignRight))};
    definition.detail.height = 12;
    definition.detail.elements = {
        text({0, 0, 20, 5}, QStringLiteral("Obs.:"), bold(8)),
        memo({20, 0, width - 20, 5}, QStringLiteral("OBS"), plain(8)),
        field({20, 6, 60, 5}, QStringLiteral("DEPOIS")),
    };
    return definition;
}

Row memoRow(int words)
{
    QStringList text;
    for (int n = 1; n <= words; ++n)
        text << QStringLiteral("palavra%1").arg(n, 4, 10, QLatin1Char('0'));
    return Row{{QStringLiteral("OBS"), text.join(u' ')}, {QStringLiteral("DEPOIS"), QStringLiteral("Abaixo do memo")}};
}

// One detail holding a block of 120 rows whose header repeats on each page.
ReportDefinition repeatedBlockDefinition()
{
    SubReport sub;
    sub.name = QStringLiteral("LISTA");
    sub.repeatHeader = true;
    sub.rows = [](const Row &) {
        Rows rows;
        for (int n = 1; n <= 120; ++n)
            rows.append(Row{{QStringLiteral("NOME"), QStringLiteral("Linha %1").arg(n, 3, 10, QLatin1Char('0'))}});
        return rows;
    };
    sub.header.height = 6;
    sub.header.elements = {text({0, 0, 60, 6}, QStringLiteral("CABECALHO DO BLOCO"), bold(9))};
    sub.detail.height = 5;
    sub.detail.elements = {field({0, 0, 60, 5}, QStringLiteral("NOME"))};
    sub.footer.height = 6;
    sub.footer.elements = {text({0, 0, 60, 6}, QStringLiteral("FIM DO BLOCO"))};

    ReportDefinition definition;
    definition.pageHeader.height = 8;
    definition.pageHeader.elements = {pageNumber({0, 0, 100, 6}, plain(9))};
    definition.detail.height = 5;
    definition.detail.elements = {subReport({0, 0, 100, 5}, sub)};
    return definition;
}

// The text of page `number` (from 1) printed alone.
QString pdfPageAlone(const Report &report, int number)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    {
        QPdfWriter writer(path);
        writer.setResolution(1200);
        report.print(writer, number, number);
    }
    const QStringList pages = pdfTextPages(path);
    return pages.size() == 1 ? pages.first() : QString();
}

QList<int> rowNumbers(const QString &page)
{
    QList<int> numbers;
    static const QRegularExpression linha(QStringLiteral("Linha (\\d{3})"));
    for (auto match = linha.globalMatch(page); match.hasNext();)
        numbers << match.next().captured(1).toInt();
    return numbers;
}

double captured(const QString &page, const QString &pattern)
{
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(page);
    return match.hasMatch() ? brazilianNumber(match.captured(1)) : -1;
}

} // namespace

class TestReport : public QObject
{
    Q_OBJECT

private slots:
    void pagesCarrySumsAndGroupTotals()
    {
        const Report report(listDefinition(), groupedRows());
        const QStringList pages = pdfPages(report);
        QCOMPARE(pages.size(), report.pageCount());
        QVERIFY2(report.pageCount() >= 3, qPrintable(QString::number(report.pageCount())));

        QList<int> all;
        double before = 0;
        for (int p = 0; p < pages.size(); ++p) {
            const QString &page = pages.at(p);
            QVERIFY(page.contains(QStringLiteral("Página %1 de %2").arg(p + 1).arg(pages.size())));
            QCOMPARE(captured(page, QStringLiteral("TRANSPORTE\\s+([\\d.]+,\\d\\d)")), before);
            const QList<int> rows = rowNumbers(page);
            all << rows;
            for (const int n : rows)
                before += n;
            QCOMPARE(captured(page, QStringLiteral("A TRANSPORTAR\\s+([\\d.]+,\\d\\d)")), before);
        }
        QList<int> expected;
        for (int n = 1; n <= 120; ++n)
            expected << n;
        QCOMPARE(all, expected);

        const QString text = pages.join(u'\f');
        static const QRegularExpression groupTotal(QStringLiteral("A TRANSPORTAR/TOTAL\\s+([\\d.]+,\\d\\d)"));
        QList<double> totals;
        for (auto match = groupTotal.globalMatch(text); match.hasNext();)
            totals << brazilianNumber(match.next().captured(1));
        // 1 + ... + 40, 41 + ... + 80, 81 + ... + 120
        QCOMPARE(totals, (QList<double>{820, 2420, 4020}));
        QCOMPARE(captured(text, QStringLiteral("TOTAL GERAL\\s+([\\d.]+,\\d\\d)")), 7260.0);
        QVERIFY(text.indexOf(QRegularExpression(QStringLiteral("Grupo:\\s+A")))
                < text.indexOf(QRegularExpression(QStringLiteral("Grupo:\\s+B"))));
    }

    void groupStartsNewPage()
    {
        ReportDefinition definition = listDefinition();
        definition.groups[0].newPage = true;
        const QStringList pages = pdfPages(Report(definition, groupedRows().mid(0, 90)));
        // Every group begins at the top of a page, right under the page header.
        int starts = 0;
        for (const QString &page : pages) {
            const qsizetype group = page.indexOf(QRegularExpression(QStringLiteral("Grupo:\\s+[ABC]")));
            if (group < 0)
                continue;
            ++starts;
            QCOMPARE(rowNumbers(page.left(group)), QList<int>());
        }
        QCOMPARE(starts, 3);
    }

    void groupKeptTogether()
    {
        // A first group filling most of the page, then one that fits on a
        // page of its own but not in what is left.
        Rows rows = groupedRows().mid(0, 40);
        for (int n = 1; n <= 20; ++n)
            rows.append(Row{{QStringLiteral("GRUPO"), QStringLiteral("B")},
                            {QStringLiteral("NOME"), QStringLiteral("Linha %1").arg(100 + n)},
                            {QStringLiteral("VALOR"), 1.0}});
        ReportDefinition definition = listDefinition();
        definition.groups[0].keepTogether = true;
        const QStringList kept = pdfPages(Report(definition, rows));
        QCOMPARE(kept.size(), 2);
        QCOMPARE(rowNumbers(kept.at(1)).size(), 20);
        QVERIFY(kept.at(1).contains(QRegularExpression(QStringLiteral("Grupo:\\s+B"))));

        definition.groups[0].keepTogether = false;
        const QStringList flowing = pdfPages(Report(definition, rows));
        QVERIFY(rowNumbers(flowing.at(1)).size() < 20);
    }

    void memoGrowsOverPages()
    {
        // Words that wrap at the width, with numbered marks to follow the order.
        const Report report(memoDefinition(), {memoRow(1500)});
        const QStringList pages = pdfPages(report);
        QVERIFY2(pages.size() >= 2, qPrintable(QString::number(pages.size())));

        const QString text = pages.join(u'\f');
        static const QRegularExpression mark(QStringLiteral("palavra(\\d{4})"));
        int expected = 1;
        for (auto match = mark.globalMatch(text); match.hasNext(); ++expected)
            QCOMPARE(match.next().captured(1).toInt(), expected);
        QCOMPARE(expected, 1501);
        QVERIFY(pages.last().indexOf(QStringLiteral("Abaixo do memo")) > pages.last().indexOf(QStringLiteral("palavra1500")));
        QVERIFY(pages.last().contains(QStringLiteral("Página %1 de %1").arg(pages.size())));
    }

    void subReportsStackInOneDetail()
    {
        const auto block = [](const QString &title, const QString &list) {
            SubReport sub;
            sub.rows = [list](const Row &master) {
                Rows rows;
                for (const QVariant &value : master.value(list).toList())
                    rows.append(Row{{QStringLiteral("VALOR"), value}});
                return rows;
            };
            sub.header.height = 6;
            sub.header.elements = {text({0, 0, 80, 6}, title, bold(10))};
            sub.detail.height = 5;
            sub.detail.elements = {field({0, 0, 60, 5}, QStringLiteral("VALOR"), plain(8, Qt::AlignRight),
                                         QStringLiteral("$#,0.00;-$#,0.00"))};
            sub.footer.height = 6;
            sub.footer.elements = {
                text({0, 0, 20, 6}, QStringLiteral("Total"), bold(10)),
                sum({20, 0, 40, 6}, QStringLiteral("VALOR"), SumScope::Report, bold(10, Qt::AlignRight),
                    QStringLiteral("$#,0.00;-$#,0.00")),
            };
            return sub;
        };
        ReportDefinition definition;
        definition.name = QStringLiteral("Blocos");
        definition.detail.height = 30;
        definition.detail.elements = {
            subReport({0, 0, 100, 10}, block(QStringLiteral("CHEQUES"), QStringLiteral("UM"))),
            subReport({0, 10, 100, 10}, block(QStringLiteral("ANEXO I"), QStringLiteral("DOIS"))),
            text({0, 22, 100, 6}, QStringLiteral("RESUMO")),
        };
        const Row account{{QStringLiteral("UM"), QVariantList{1234.5, -34.5}},
                          {QStringLiteral("DOIS"), QVariantList{0.25, 0.25, 0.5}}};
        const QString text = pdfPages(Report(definition, {account})).join(u'\f');

        const QStringList order{QStringLiteral("CHEQUES"), QStringLiteral("R$ 1.234,50"),
                                QStringLiteral("-R$ 34,50"), QStringLiteral("R$ 1.200,00"),
                                QStringLiteral("ANEXO I"), QStringLiteral("R$ 0,25"), QStringLiteral("R$ 0,50"),
                                QStringLiteral("R$ 1,00"), QStringLiteral("RESUMO")};
        qsizetype at = 0;
        for (const QString &piece : order) {
            const qsizetype found = text.indexOf(piece, at);
            QVERIFY2(found >= 0, qPrintable(piece + QStringLiteral(" in\n") + text));
            at = found + piece.size();
        }
    }

    void sumsAreExactDecimals()
    {
        // As doubles, the cents vanish beside an amount of 9e13.
        Rows rows{Row{{QStringLiteral("VALOR"), QStringLiteral("90071992547409.91")}}};
        for (int i = 0; i < 10; ++i)
            rows.append(Row{{QStringLiteral("VALOR"), 0.01}});
        ReportDefinition definition;
        definition.name = QStringLiteral("Exato");
        definition.summary.height = 8;
        definition.summary.elements = {
            sum({0, 0, 80, 6}, QStringLiteral("VALOR"), SumScope::Report, plain(10),
                QStringLiteral("$#,0.00;-$#,0.00")),
            text({80, 0, 20, 6}, QStringLiteral("|")),
            sum({100, 0, 80, 6}, QStringLiteral("VALOR"), SumScope::Report, plain(10)),
        };
        const QString text = pdfPages(Report(definition, rows)).join(u'\f');
        QVERIFY2(text.contains(QStringLiteral("R$ 90.071.992.547.410,01")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("90071992547410,01")), qPrintable(text));
    }

    void subReportTotalsReadByTheHoldingBand()
    {
        const auto block = [](const QString &name) {
            SubReport sub;
            sub.name = name;
            sub.rows = [name](const Row &master) {
                Rows rows;
                for (const QVariant &value : master.value(name).toList())
                    rows.append(Row{{QStringLiteral("VALOR"), value}});
                return rows;
            };
            sub.detail.height = 5;
            sub.detail.elements = {field({0, 0, 60, 5}, QStringLiteral("VALOR"), plain(8), QStringLiteral("#,0.00"))};
            return sub;
        };
        ReportDefinition definition;
        definition.detail.height = 30;
        definition.detail.elements = {
            subReport({0, 0, 100, 5}, block(QStringLiteral("UM"))),
            subReport({0, 5, 100, 5}, block(QStringLiteral("DOIS"))),
            text({0, 12, 30, 6}, QStringLiteral("RESUMO UM")),
            subReportSum({30, 12, 40, 6}, QStringLiteral("UM"), QStringLiteral("VALOR"), plain(8),
                         QStringLiteral("#,0.00;-#,0.00")),
            text({0, 18, 30, 6}, QStringLiteral("DIFERENCA")),
            expression({30, 18, 40, 6},
                       [](const Context &context) {
                           return (context.subReportSum(QStringLiteral("UM"), QStringLiteral("VALOR"))
                                   - context.subReportSum(QStringLiteral("DOIS"), QStringLiteral("VALOR")))
                               .toString();
                       },
                       plain(8), QStringLiteral("#,0.00;-#,0.00")),
            text({0, 24, 30, 6}, QStringLiteral("LINHAS")),
            expression({30, 24, 40, 6}, [](const Context &context) {
                return context.subReportRowCount(QStringLiteral("UM")) + context.subReportRowCount(QStringLiteral("DOIS"));
            }),
        };
        const Rows accounts{
            Row{{QStringLiteral("UM"), QVariantList{1234.5, -34.5}}, {QStringLiteral("DOIS"), QVariantList{0.1, 0.2}}},
            Row{{QStringLiteral("UM"), QVariantList{}}, {QStringLiteral("DOIS"), QVariantList{7}}},
        };
        const QString text = pdfPages(Report(definition, accounts)).join(u'\f');
        // Each account reads the totals of its own blocks.
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("RESUMO UM\\s+1.200,00"))), qPrintable(text));
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("DIFERENCA\\s+1.199,70"))));
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("LINHAS\\s+4"))));
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("RESUMO UM\\s+0,00"))));
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("DIFERENCA\\s+-7,00"))));
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("LINHAS\\s+1"))));
    }

    void hiddenBandsAndElementsTakeNoRoom()
    {
        ReportDefinition definition;
        definition.detail.height = 6;
        definition.detail.elements = {
            field({0, 0, 40, 6}, QStringLiteral("NOME")),
            text({40, 0, 40, 6}, QStringLiteral("NEGATIVO")).shownWhen([](const Context &context) {
                return context.value(QStringLiteral("VALOR")).toDouble() < 0;
            }),
        };
        Group group;
        group.field = QStringLiteral("GRUPO");
        group.footer.height = 150; // would push the rest to a second page
        group.footer.elements = {text({0, 0, 40, 6}, QStringLiteral("RODAPE DO GRUPO"))};
        group.footer.visible = [](const Context &context) { return context.sum(QStringLiteral("VALOR"), SumScope::Group) > Decimal(); };
        definition.groups = {group};
        definition.summary.height = 6;
        definition.summary.elements = {text({0, 0, 40, 6}, QStringLiteral("FIM"))};

        const Rows rows{
            Row{{QStringLiteral("GRUPO"), 1}, {QStringLiteral("NOME"), QStringLiteral("Linha A")}, {QStringLiteral("VALOR"), -5}},
            Row{{QStringLiteral("GRUPO"), 2}, {QStringLiteral("NOME"), QStringLiteral("Linha B")}, {QStringLiteral("VALOR"), -3}},
            Row{{QStringLiteral("GRUPO"), 2}, {QStringLiteral("NOME"), QStringLiteral("Linha C")}, {QStringLiteral("VALOR"), 1}},
        };
        const Report report(definition, rows);
        const QString text = pdfPages(report).join(u'\f');
        QCOMPARE(report.pageCount(), 1);
        QCOMPARE(text.count(QStringLiteral("NEGATIVO")), 2);
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("Linha A\\s+NEGATIVO"))));
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("Linha C\\s+FIM"))));
        QVERIFY(!text.contains(QStringLiteral("RODAPE DO GRUPO")));
    }

    void headersRepeatOnContinuationPages()
    {
        const ReportDefinition definition = repeatedBlockDefinition();
        const QStringList blocks = pdfPages(Report(definition, {Row{}}));
        QVERIFY2(blocks.size() >= 2, qPrintable(QString::number(blocks.size())));
        QList<int> all;
        for (const QString &page : blocks) {
            const QList<int> rows = rowNumbers(page);
            all << rows;
            // Each page's rows come under the block's header.
            QCOMPARE(page.count(QStringLiteral("CABECALHO DO BLOCO")), 1);
            QVERIFY(page.indexOf(QStringLiteral("CABECALHO DO BLOCO")) < page.indexOf(QStringLiteral("Linha")));
        }
        QCOMPARE(all.size(), 120);
        QCOMPARE(all.first(), 1);
        QCOMPARE(all.last(), 120);
        QVERIFY(std::is_sorted(all.begin(), all.end()));

        ReportDefinition grouped = listDefinition();
        grouped.groups[0].repeatHeader = true;
        const QStringList pages = pdfPages(Report(grouped, groupedRows()));
        for (const QString &page : pages) {
            const QList<int> rows = rowNumbers(page);
            if (rows.isEmpty())
                continue;
            const QString group(QChar(u'A' + (rows.first() - 1) / 40));
            const qsizetype header = page.indexOf(QRegularExpression(QStringLiteral("Grupo:\\s+") + group));
            QVERIFY2(header >= 0 && header < page.indexOf(QStringLiteral("Linha")), qPrintable(page));
        }
    }

    // Pages are laid out again when drawn, each from where it starts: a
    // page drawn alone is the page of the whole run, its carried sums, its
    // repeated headers, the rest of a cut band and its number included.
    void pageDrawnAloneIsThePageOfTheRun_data()
    {
        QTest::addColumn<ReportDefinition>("definition");
        QTest::addColumn<Rows>("rows");
        ReportDefinition repeated = listDefinition();
        repeated.groups[0].repeatHeader = true;
        ReportDefinition kept = listDefinition();
        kept.groups[0].keepTogether = true;
        ReportDefinition newPage = listDefinition();
        newPage.groups[0].newPage = true;
        QTest::newRow("transporte") << listDefinition() << groupedRows();
        QTest::newRow("cabeçalho do grupo repetido") << repeated << groupedRows();
        QTest::newRow("grupo mantido junto") << kept << groupedRows();
        QTest::newRow("grupo em nova página") << newPage << groupedRows().mid(0, 90);
        QTest::newRow("memo cortado em várias páginas") << memoDefinition() << Rows{memoRow(4000)};
        QTest::newRow("bloco com cabeçalho repetido") << repeatedBlockDefinition() << Rows{Row{}};
    }

    void pageDrawnAloneIsThePageOfTheRun()
    {
        QFETCH(ReportDefinition, definition);
        QFETCH(Rows, rows);
        const Report report(definition, rows);
        const QStringList pages = pdfPages(report);
        QCOMPARE(pages.size(), report.pageCount());
        QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
        for (int number = pages.size(); number >= 1; --number)
            QCOMPARE(pdfPageAlone(report, number), pages.at(number - 1));
    }

    void missingFieldIsAnError_data()
    {
        QTest::addColumn<bool>("inSubReport");
        QTest::newRow("detail") << false;
        QTest::newRow("sub-report") << true;
    }
    void missingFieldIsAnError()
    {
        QFETCH(bool, inSubReport);
        ReportDefinition definition;
        definition.name = QStringLiteral("Teste");
        SubReport sub;
        sub.name = QStringLiteral("Bloco");
        sub.rows = [](const Row &) { return Rows{Row{{QStringLiteral("VALOR"), 1}}}; };
        sub.detail.elements = {sum({0, 0, 10, 5}, inSubReport ? QStringLiteral("VALR") : QStringLiteral("VALOR"),
                                   SumScope::Report)};
        definition.detail.elements = {field({0, 0, 10, 5}, inSubReport ? QStringLiteral("NOME") : QStringLiteral("NOEM")),
                                      subReport({0, 5, 10, 5}, sub)};
        try {
            Report report(definition, {Row{{QStringLiteral("NOME"), QStringLiteral("x")}}});
            QFAIL("no error");
        } catch (const SigfisError &error) {
            const QString message = error.message();
            QVERIFY2(message.contains(inSubReport ? QStringLiteral("\"VALR\"") : QStringLiteral("\"NOEM\"")),
                     qPrintable(message));
            QVERIFY(message.contains(inSubReport ? QStringLiteral("Bloco") : QStringLiteral("Teste")));
        }
        // Without rows there is nothing to check against.
        QCOMPARE(Report(definition, {}).pageCount(), 1);
    }

    void pageSizes_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QString>("size");
        QTest::newRow("A4 portrait") << int(QPageSize::A4) << int(QPageLayout::Portrait) << "595 x 842 pts (A4)";
        QTest::newRow("A4 landscape") << int(QPageSize::A4) << int(QPageLayout::Landscape) << "842 x 595 pts (A4)";
        QTest::newRow("Letter portrait") << int(QPageSize::Letter) << int(QPageLayout::Portrait)
                                         << "612 x 792 pts (letter)";
        QTest::newRow("Letter landscape") << int(QPageSize::Letter) << int(QPageLayout::Landscape)
                                          << "792 x 612 pts (letter)";
    }

    void pageSizes()
    {
        QFETCH(int, paper);
        QFETCH(int, orientation);
        QFETCH(QString, size);
        ReportDefinition definition = listDefinition();
        definition.page.paper = QPageSize::PageSizeId(paper);
        definition.page.orientation = QPageLayout::Orientation(orientation);
        const Report report(definition, groupedRows().mid(0, 5));
        const QString info = pdfInfo(report);
        QVERIFY2(info.contains(QStringLiteral("Page size:       ") + size), qPrintable(info));
        // The footer sits at the bottom margin of the oriented page.
        const QString page = pdfPages(report).value(0);
        QVERIFY(page.indexOf(QStringLiteral("A TRANSPORTAR ")) > page.indexOf(QStringLiteral("TOTAL GERAL")));
    }

    void imageIsDrawnStretched()
    {
        QImage red(4, 4, QImage::Format_RGB32);
        red.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        red.save(&buffer, "PNG");

        ReportDefinition definition;
        definition.pageHeader.height = 20;
        definition.pageHeader.elements = {image({10, 0, 18, 17.5}, QImage::fromData(png)),
                                          box({40, 0, 30, 10}, 1)};
        const Report report(definition, {});
        const QImage page = report.pageImage(0, 254); // 10 dots per millimetre
        QCOMPARE(QColor(page.pixel(6.35 * 10 + 100 + 90, 6.35 * 10 + 87)), QColor(Qt::red));
        QCOMPARE(QColor(page.pixel(6.35 * 10 + 100 + 190, 6.35 * 10 + 87)), QColor(Qt::white));
        // The box's frame, not its inside.
        QCOMPARE(QColor(page.pixel(6.35 * 10 + 400, 6.35 * 10 + 50)), QColor(Qt::black));
        QCOMPARE(QColor(page.pixel(6.35 * 10 + 550, 6.35 * 10 + 50)), QColor(Qt::white));
    }

    void spreadsheetHasOneRowPerBandLine()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lista.xlsx"));
        const Report report(listDefinition(), groupedRows());
        report.exportSpreadsheet(path);

        const auto unzip = [&path](const QString &member) {
            QProcess process;
            process.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, member});
            process.waitForFinished();
            return QString::fromUtf8(process.readAllStandardOutput());
        };
        const QString strings = unzip(QStringLiteral("xl/sharedStrings.xml"));
        const QString sheet = unzip(QStringLiteral("xl/worksheets/sheet1.xml"));
        QVERIFY(strings.contains(QStringLiteral("LISTA DE TESTE")));
        QVERIFY(strings.contains(QStringLiteral("Linha 120")));
        QVERIFY(strings.contains(QStringLiteral("A TRANSPORTAR/TOTAL")));
        // Title, page header line, 3 x (group header + 40 rows + footer),
        // summary, and the foot of the last page.
        QCOMPARE(sheet.count(QStringLiteral("<row ")), 2 + 3 * 42 + 1 + 1);
        QVERIFY(sheet.contains(QStringLiteral("<v>7260</v>")));
        QVERIFY(sheet.contains(QStringLiteral("<v>820</v>")));
    }

    // A value wider than its column is cut there, or wraps when it grows; a
    // text of more lines than its element holds keeps the lines that fit.
    // Nothing is drawn over the next column or the next row.
    void textStaysInsideItsElement_data()
    {
        QTest::addColumn<bool>("grows");
        QTest::newRow("cut") << false;
        QTest::newRow("wrapped") << true;
    }
    void textStaysInsideItsElement()
    {
        QFETCH(bool, grows);
        const QString longName =
            QStringLiteral("FOLHA DE PAGAMENTO DOS SERVIDORES DA SECRETARIA MUNICIPAL DE EDUCAÇÃO E CULTURA");
        ReportDefinition definition;
        definition.name = QStringLiteral("Colunas");
        definition.detail.height = 5;
        const Element nome = field({0, 0, 40, 5}, QStringLiteral("NOME"), plain(8));
        definition.detail.elements = {
            grows ? nome.growing() : nome,
            field({40, 0, 30, 5}, QStringLiteral("CIDADE"), plain(8)),
            text({70, 0, 20, 5}, QStringLiteral("UM\nDOIS\nTRES"), plain(8)),
        };
        definition.summary.height = 5;
        definition.summary.elements = {text({0, 0, 40, 5}, QStringLiteral("FIM"), plain(8))};
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("colunas.pdf"));
        Report(definition, {Row{{QStringLiteral("NOME"), longName}, {QStringLiteral("CIDADE"), QStringLiteral("Niterói")}}})
            .exportPdf(path);

        const double left = definition.page.margins.left();
        const double top = definition.page.margins.top();
        constexpr double tolerance = 0.3; // mm
        QStringList nameWords;
        double rowBottom = 0;
        QList<PdfWord> words = pdfWords(path);
        QVERIFY(!words.isEmpty());
        for (const PdfWord &word : words) {
            if (word.text == QLatin1String("FIM")) {
                rowBottom = word.box.top();
                continue;
            }
            // Each word is where its middle is.
            if (word.box.center().x() < left + 40) {
                QVERIFY2(word.box.right() <= left + 40 + tolerance, qPrintable(word.text));
                nameWords << word.text;
            } else if (word.box.center().x() < left + 70) {
                QCOMPARE(word.text, QStringLiteral("Niterói"));
                QVERIFY(word.box.right() <= left + 70 + tolerance);
            } else {
                QVERIFY2(word.box.top() >= top - tolerance && word.box.bottom() <= top + 5 + tolerance,
                         qPrintable(word.text));
                QVERIFY(word.text.startsWith(QStringLiteral("UM")));
            }
        }
        if (grows) {
            QCOMPARE(nameWords.join(u' '), longName);
        } else {
            QVERIFY(nameWords.first() == QLatin1String("FOLHA") && nameWords.last().endsWith(QChar(0x2026)));
            QVERIFY(nameWords.size() < longName.count(u' ') + 1);
        }
        // The band grew with the wrapped name: the summary is under it.
        QVERIFY(rowBottom > top + (grows ? 5 : 0));
    }

    // A cell that wraps starts on the line of its row's other cells and
    // leaves below its last line the room a row of one line leaves, so it
    // never touches the next row.
    void wrappedCellStaysLevelWithItsRow_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::newRow("centred") << int(Qt::AlignVCenter);
        QTest::newRow("top") << int(Qt::AlignTop);
    }
    void wrappedCellStaysLevelWithItsRow()
    {
        QFETCH(int, alignment);
        Style cell = plain(8);
        cell.alignment = Qt::AlignLeft | Qt::Alignment(alignment);
        ReportDefinition definition;
        definition.name = QStringLiteral("Linhas");
        definition.detail.height = 4.5;
        definition.detail.elements = {
            field({0, 0, 10, 4.5}, QStringLiteral("N"), cell),
            memo({10, 0, 30, 4.5}, QStringLiteral("NOME"), cell),
        };
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("linhas.pdf"));
        const auto row = [](const QString &n, const QString &nome) {
            return Row{{QStringLiteral("N"), n}, {QStringLiteral("NOME"), nome}};
        };
        Report(definition, {row(QStringLiteral("1"), QStringLiteral("PREFEITURA MUNICIPAL DE SANTO ANTONIO DE PADUA")),
                            row(QStringLiteral("2"), QStringLiteral("CAMARA")),
                            row(QStringLiteral("3"), QStringLiteral("FUNDO"))})
            .exportPdf(path);

        const QList<PdfWord> words = pdfWords(path);
        const auto box = [&words](const QString &text) {
            for (const PdfWord &word : words)
                if (word.text == text)
                    return word.box;
            return QRectF();
        };
        const QRectF camara = box(QStringLiteral("CAMARA"));
        QVERIFY(!camara.isNull());
        double nameBottom = 0;
        for (const PdfWord &word : words)
            if (word.box.left() > definition.page.margins.left() + 9 && word.box.center().y() < camara.top())
                nameBottom = std::max(nameBottom, word.box.bottom());
        QVERIFY(box(QStringLiteral("PADUA")).top() > box(QStringLiteral("PREFEITURA")).bottom()); // wrapped
        constexpr double tolerance = 0.2; // mm
        QVERIFY2(qAbs(box(QStringLiteral("PREFEITURA")).top() - box(QStringLiteral("1")).top()) < tolerance,
                 "the first line of the name is level with its number");
        const double gapBelowWrapped = camara.top() - nameBottom;
        const double gapBelowOneLine = box(QStringLiteral("FUNDO")).top() - camara.bottom();
        QVERIFY2(gapBelowWrapped > gapBelowOneLine - tolerance,
                 qPrintable(QStringLiteral("%1 < %2").arg(gapBelowWrapped).arg(gapBelowOneLine)));
    }

    // Ligature glyphs ("ﬁ") would hide "fi" from whoever searches the PDF.
    void pdfTextIsPlainLetters()
    {
        ReportDefinition definition;
        definition.name = QStringLiteral("Letras");
        definition.pageHeader.height = 20;
        definition.pageHeader.elements = {
            text({0, 0, 200, 6}, QStringLiteral("Credor não identificado no fluxo de caixa"), plain(10)),
            text({0, 8, 200, 6}, QStringLiteral("Credor não identificado no fluxo de caixa"), bold(12)),
        };
        const QString page = pdfPages(Report(definition, {})).join(u'\n');
        QCOMPARE(page.count(QStringLiteral("identificado")), 2);
        QCOMPARE(page.count(QStringLiteral("fluxo")), 2);
    }

    // Kept-together boxes are moved whole to the next page, whatever the
    // length of the growing text above them.
    void keptTogetherBoxIsNotCut()
    {
        ReportDefinition definition;
        definition.name = QStringLiteral("Caixa");
        definition.detail.height = 36;
        definition.detail.elements = {
            memo({0, 0, 100, 5}, QStringLiteral("TEXTO")),
            box({0, 6, 100, 30}).keptTogether(),
            text({2, 7, 90, 5}, QStringLiteral("PRIMEIRA LINHA DA CAIXA")),
            text({2, 30, 90, 5}, QStringLiteral("ULTIMA LINHA DA CAIXA")),
        };
        for (int lines = 66; lines <= 96; lines += 3) {
            QStringList text;
            for (int i = 1; i <= lines; ++i)
                text << QStringLiteral("linha %1").arg(i);
            const QStringList pages =
                pdfPages(Report(definition, {Row{{QStringLiteral("TEXTO"), text.join(u'\n')}}}));
            const auto pageOf = [&pages](const QString &caption) {
                for (int p = 0; p < pages.size(); ++p)
                    if (pages.at(p).contains(caption))
                        return p;
                return -1;
            };
            QVERIFY(pageOf(QStringLiteral("PRIMEIRA LINHA DA CAIXA")) >= 0);
            QCOMPARE(pageOf(QStringLiteral("PRIMEIRA LINHA DA CAIXA")), pageOf(QStringLiteral("ULTIMA LINHA DA CAIXA")));
        }
    }

    // A total stands in the column of the values it adds up, whatever
    // columns its line leaves empty; amounts and dates are typed cells.
    void spreadsheetCellsStandInTheirColumns()
    {
        ReportDefinition definition;
        definition.name = QStringLiteral("Colunas");
        definition.pageHeader.height = 6;
        definition.pageHeader.elements = {
            text({0, 0, 60, 6}, QStringLiteral("Nome"), bold(8, Qt::AlignHCenter)),
            text({60, 0, 25, 6}, QStringLiteral("Data"), bold(8, Qt::AlignHCenter)),
            text({85, 0, 30, 6}, QStringLiteral("Valor"), bold(8, Qt::AlignHCenter)),
        };
        definition.detail.height = 5;
        definition.detail.elements = {
            field({1, 0, 58, 5}, QStringLiteral("NOME")),
            field({61, 0, 23, 5}, QStringLiteral("DATA"), plain(8, Qt::AlignHCenter), QStringLiteral("dd/mm/yyyy")),
            field({86, 0, 28, 5}, QStringLiteral("VALOR"), plain(8, Qt::AlignRight), QStringLiteral("$#,0.00;-$#,0.00")),
        };
        definition.summary.height = 7;
        definition.summary.elements = {
            text({0, 1, 40, 6}, QStringLiteral("Total Geral"), bold(8)),
            sum({80, 1, 34, 6}, QStringLiteral("VALOR"), SumScope::Report, bold(8, Qt::AlignRight),
                QStringLiteral("$#,0.00;-$#,0.00")),
        };
        Rows rows;
        for (int day = 1; day <= 3; ++day)
            rows.append(Row{{QStringLiteral("NOME"), QStringLiteral("Credor %1").arg(day)},
                            {QStringLiteral("DATA"), QDate(2024, 3, day)},
                            {QStringLiteral("VALOR"), QStringLiteral("%1.25").arg(day * 100)}});
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("colunas.xlsx"));
        Report(definition, rows).exportSpreadsheet(path);

        const XlsxSheet sheet(path);
        const std::optional<QPoint> valor = sheet.find(QStringLiteral("Valor"));
        const std::optional<QPoint> total = sheet.find(QStringLiteral("Total Geral"));
        QVERIFY(valor && total);
        QCOMPARE(valor->x(), 2);
        QVERIFY(!sheet.cell(total->y(), 1));
        const XlsxSheet::Cell *sum = sheet.cell(total->y(), 2);
        QVERIFY(sum && sum->number);
        QCOMPARE(sum->value, 600.75);
        QCOMPARE(sum->format, QStringLiteral("\"R$ \"#,##0.00"));
        for (int day = 1; day <= 3; ++day) {
            const XlsxSheet::Cell *date = sheet.cell(valor->y() + day, 1);
            QVERIFY(date && date->number);
            QCOMPARE(date->format, QStringLiteral("dd/mm/yyyy"));
            QCOMPARE(int(date->value), int(QDate(1899, 12, 30).daysTo(QDate(2024, 3, day))));
            const XlsxSheet::Cell *amount = sheet.cell(valor->y() + day, 2);
            QVERIFY(amount && amount->number);
            QCOMPARE(amount->value, day * 100 + 0.25);
        }
    }

    void unwritablePdfIsReported()
    {
        const Report report(listDefinition(), {});
        QVERIFY_THROWS_EXCEPTION(SigfisError, report.exportPdf(QStringLiteral("/nonexistent/folder/r.pdf")));
    }
};

QTEST_MAIN(TestReport)
#include "tst_report.moc"
