#include "generation/error_report.h"
#include "report/report.h"

#include "pdf_text.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

const ClientRecord kCliente{QStringLiteral("2024"), QStringLiteral("PREFEITURA MUNICIPAL DE ARARUAMA"),
                            QStringLiteral("Praça Dom Pedro II, 1 - Centro"), QStringLiteral("28.531.762/0001-33")};

QStringList reportPages(const QList<ErrorLogRow> &rows)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("erros.pdf"));
    buildErrorReport(rows, kCliente, QStringLiteral("2024")).exportPdf(path);
    return pdfTextPages(path);
}

ErrorLogRow logRow(const QString &tipo, const QString &id, const QString &erro, const QString &solucao)
{
    return {1, QStringLiteral("E"), tipo, id, erro, solucao};
}

// Text with the line breaks and runs of blanks of the layout made single blanks.
QString flat(const QString &text)
{
    return text.simplified();
}

} // namespace

class TestErrorReport : public QObject
{
    Q_OBJECT

private slots:
    void everyPageHasTheHeader()
    {
        QList<ErrorLogRow> rows;
        for (int n = 1; n <= 90; ++n)
            rows << logRow(QStringLiteral("EMPENHOS"), QStringLiteral("EMP %1").arg(n),
                           QStringLiteral("Credor sem CPF/CNPJ válido nº %1").arg(n),
                           QStringLiteral("Cadastro > Credores > Alterar"));
        const QStringList pages = reportPages(rows);
        QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
        for (int p = 0; p < pages.size(); ++p) {
            const QString &page = pages.at(p);
            QVERIFY(page.contains(QStringLiteral("RELATORIO DE ERROS EXPORTAÇÃO DIDADI")));
            QVERIFY(page.contains(QStringLiteral("Exercício: 2024")));
            QVERIFY(page.contains(QStringLiteral("Página %1 de %2").arg(p + 1).arg(pages.size())));
            QVERIFY(page.contains(kCliente.clnt1));
            QVERIFY(page.contains(kCliente.endere));
            QVERIFY(page.contains(kCliente.cgc));
        }
        // Every row once, in log order.
        const QString text = pages.join(u'\f');
        static const QRegularExpression erro(QStringLiteral("Credor sem CPF/CNPJ válido nº (\\d+)"));
        int expected = 1;
        for (auto match = erro.globalMatch(text); match.hasNext(); ++expected)
            QCOMPARE(match.next().captured(1).toInt(), expected);
        QCOMPARE(expected, 91);
    }

    void groupsBreakWhenTipoOrIdChanges()
    {
        // In log order: the groups follow the rows, a TIPO met again opens a
        // new group, and two rows of one TIPO and ID share one heading.
        const QList<ErrorLogRow> rows{
            logRow(QStringLiteral("EMPENHOS"), QStringLiteral("10"), QStringLiteral("erro um"), QStringLiteral("sol um")),
            logRow(QStringLiteral("EMPENHOS"), QStringLiteral("10"), QStringLiteral("erro dois"), QStringLiteral("sol dois")),
            logRow(QStringLiteral("CREDORES"), QStringLiteral("77"), QStringLiteral("erro tres"), QStringLiteral("sol tres")),
            logRow(QStringLiteral("EMPENHOS"), QStringLiteral("11"), QStringLiteral("erro quatro"), QStringLiteral("sol quatro")),
        };
        const QString text = flat(reportPages(rows).join(u' '));
        const QStringList order{
            QStringLiteral("Tipo: EMPENHOS ID: 10"), QStringLiteral("Erro: erro um"), QStringLiteral("Solução: sol um"),
            QStringLiteral("Erro: erro dois"), QStringLiteral("Solução: sol dois"),
            QStringLiteral("Tipo: CREDORES ID: 77"), QStringLiteral("Erro: erro tres"), QStringLiteral("Solução: sol tres"),
            QStringLiteral("Tipo: EMPENHOS ID: 11"), QStringLiteral("Erro: erro quatro"),
            QStringLiteral("Solução: sol quatro"),
        };
        qsizetype at = 0;
        for (const QString &piece : order) {
            const qsizetype found = text.indexOf(piece, at);
            QVERIFY2(found >= 0, qPrintable(piece + QStringLiteral(" after ") + QString::number(at) + u'\n' + text));
            at = found + piece.size();
        }
        QCOMPARE(text.count(QStringLiteral("Tipo:")), 3);
    }

    void longSolutionGrows()
    {
        QStringList steps;
        for (int n = 1; n <= 60; ++n)
            steps << QStringLiteral("passo%1").arg(n, 2, 10, QLatin1Char('0'));
        const QString text = flat(reportPages({logRow(QStringLiteral("FONTE"), QStringLiteral("1"),
                                                      QStringLiteral("Fonte sem relacionamento"),
                                                      steps.join(QStringLiteral(" > ")))})
                                      .join(u' '));
        QVERIFY(text.contains(QStringLiteral("Solução: passo01 > passo02")));
        QVERIFY(text.contains(QStringLiteral("passo59 > passo60")));
    }

    void emptyLogPrintsTheHeader()
    {
        const QStringList pages = reportPages({});
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages.at(0).contains(QStringLiteral("Página 1 de 1")));
        QVERIFY(!pages.at(0).contains(QStringLiteral("Tipo:")));
    }
};

QTEST_MAIN(TestErrorReport)
#include "tst_error_report.moc"
