#include "annexes/advances_report.h"
#include "annexes/bank_reconciliation_report.h"
#include "annexes/budget_credits_report.h"
#include "annexes/remaining_payables_report.h"
#include "pdf_text.h"
#include "shell/ini_file.h"
#include "statement_fixtures.h"

#include <QTemporaryDir>
#include <QTest>

// The framed statements printed to PDF and read back.
class TstStatementReports : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    static void client(TestInstallation &db, const QString &year)
    {
        db.exec(QStringLiteral("INSERT INTO CADCLI (CGC, CLNT1, CID, ENDERE, MEXER) VALUES "
                               "('12.345.678/0001-90', 'MUNICIPIO DE TESTE', 'CIDADE DE TESTE', 'RUA DA PRAIA', ?)"),
                  {year});
    }

    // The text as pdftotext reads it (runs of blanks come out as one).
    QStringList pages(const report::Report &report, const QString &name)
    {
        const QString path = m_dir.filePath(name);
        report.exportPdf(path);
        return pdfTextPages(path);
    }

    static void expectAll(const QString &text, const QStringList &expected)
    {
        for (const QString &piece : expected)
            QVERIFY2(text.contains(piece), qPrintable(piece));
    }

private slots:
    void bankReconciliationOfOneAccount()
    {
        TestInstallation db;
        fillBankFixture(db);
        client(db, QStringLiteral("2024"));
        IniFile kebo(db.keboIniPath());
        kebo.writeString(QStringLiteral("ZADUD"), QStringLiteral("CONT_RESP"), QStringLiteral("Márcia Contadora"));
        kebo.writeString(QStringLiteral("ZADUD"), QStringLiteral("CONT_MATRI"), QStringLiteral("10315"));
        kebo.writeString(QStringLiteral("ZADUD"), QStringLiteral("TESO_NOMECONF"), QStringLiteral("André Tesoureiro"));
        kebo.writeString(QStringLiteral("ZADUD"), QStringLiteral("TESO_CARGOCONF"), QStringLiteral("Tesoureiro"));
        const QStringList text = pages(bankReconciliationStatement(db.database(), {QStringLiteral("0001")}, 1,
                                                                   QDate(2024, 3, 31), 2024, kebo),
                                       QStringLiteral("modelo6.pdf"));
        QCOMPARE(text.size(), 1);
        expectAll(text.first(),
                  {"CONCILIAÇÃO BANCÁRIA", "MUNICIPIO DE TESTE", "Exercício: 2024", "Página 1 de 1",
                   "Deliberação TCE-RJ Nº 200/96 - Modelo 6", "Entidade:",
                   "Município:", "CIDADE DE TESTE", "Mês:", "Março de 2024", "12345-6", "CHEQUES EMITIDOS E AINDA NÃO",
                   "DEPÓSITOS AINDA NÃO CREDITADOS NO EXTRATO", "DÉBITOS VÁRIOS NÃO CONTABILIZADOS",
                   "CRÉDITOS VÁRIOS NÃO CONTABILIZADOS", "009999", "DEPOSITO ARRECADACAO", "TARIFA BANCARIA",
                   "RENDIMENTO APLICACAO", "( 31/03/2024 )", "SALDO QUE TEM QUE COINCIDIR",
                   "Responsável pela Contabilidade:", "Márcia Contadora", "10315", "Responsável pelos Cheques:",
                   "André Tesoureiro", "Tesoureiro", "Assinatura"});
        // Block totals, then the summary box: bank -23,56; add 2.035,90;
        // subtract 1.262,84; sub-total 773,06; books 4.849,50.
        const QString page = text.first();
        const QStringList totals = {"R$ 1.250,50", "R$ 2.000,00", "R$ 35,90", "R$ 12,34"};
        qsizetype from = 0;
        for (const QString &total : totals) {
            from = page.indexOf(QStringLiteral("Total"), from);
            QVERIFY(from >= 0);
            QVERIFY2(page.mid(from, 200).section(QLatin1Char('\n'), 0, 0).contains(total), qPrintable(total));
            ++from;
        }
        const QString box = page.mid(page.indexOf(QStringLiteral("SALDO DO EXTRATO")));
        qsizetype at = 0;
        for (const QString &value : QStringList{"-23,56", "2.035,90", "1.262,84", "773,06", "4.849,50"}) {
            const qsizetype found = box.indexOf(value, at);
            QVERIFY2(found > at, qPrintable(value));
            at = found;
        }
    }

    void bankReconciliationOfEveryAccount()
    {
        TestInstallation db;
        fillBankFixture(db);
        client(db, QStringLiteral("2024"));
        const QStringList accounts = BankReconciliationData::accountsOf(db.database(), 1);
        const QStringList text = pages(bankReconciliationStatement(db.database(), accounts, 1, QDate(2024, 3, 31),
                                                                   2024, IniFile(db.keboIniPath())),
                                       QStringLiteral("modelo6_todas.pdf"));
        QCOMPARE(text.size(), 2);
        QVERIFY(text[0].contains(QStringLiteral("Página 1 de 2")) && text[0].contains(QStringLiteral("12345-6")));
        QVERIFY(text[1].contains(QStringLiteral("Página 2 de 2")) && text[1].contains(QStringLiteral("65432-1")));
        // The account without entries: every block empty, zero balances.
        QCOMPARE(text[1].count(QStringLiteral("R$ 0,00")), 4);
        QVERIFY(text[1].section(QStringLiteral("SUB-TOTAL"), 1).contains(QStringLiteral("0,00")));
    }

    void budgetCredits()
    {
        TestInstallation db(QStringLiteral("2012"));
        fillBudgetCreditsFixture(db);
        client(db, QStringLiteral("2012"));
        const QString text =
            pages(budgetCreditsStatement(db.database(), {QDate(), QDate(), 2, 2012}), QStringLiteral("quadro_a.pdf"))
                .join(QLatin1Char('\f'));
        expectAll(text, {"QUADRO A - CONSOLIDADO (REF. AO OFÍCIO-CIRCULAR Nº 08/2011 - PRS/GAP)",
                         "Deliberação TCE-RJ Nº 199", "REFERÊNTE AO PERÍODO DE 01/02/2012 ATÉ 29/02/2012",
                         "Página 1 de 1", "AUTORIZATIVA", "SUPERÁVIT", "CONVÊNIOS", "D-10", "D-11", "10/02/2012",
                         "* S - Suplementar", "DESCRIÇÃO", "VALOR (R$)", "(A) Orçamento Inicial - LOA", "15.000,00",
                         "Créditos Suplementares", "2.550,00", "(C) Anulação de Dotação (deduzir)", "-250,00",
                         "(D) ORÇAMENTO FINAL APURADO (A+B-C)", "18.600,00", "Assinatura do Prefeito",
                         "Assinatura do Contador - CRC/RJ", "Assinatura do Controle Interno"});
        QVERIFY(!text.contains(QStringLiteral("D-12")));
        const QString totalLine = text.section(QStringLiteral("TOTAL"), 1).section(QLatin1Char('\n'), 0, 0);
        for (const QString &value : QStringList{"1.000,00", "700,00", "250,00", "900,00"})
            QVERIFY2(totalLine.contains(value), qPrintable(totalLine));
    }

    void advances()
    {
        TestInstallation db(QStringLiteral("2012"));
        fillAdvancesFixture(db);
        client(db, QStringLiteral("2012"));
        const QStringList text = pages(advancesStatement(db.database()), QStringLiteral("modelo2.pdf"));
        QCOMPARE(text.size(), 2); // one page per entity
        expectAll(text[0], {"DEMONSTRATIVO DOS ADIANTAMENTOS CONCEDIDOS", "Página 1 de 2", "CAMARA", "MARIA SOUZA",
                            "800,00", "10/01/2012", "10/03/2012", "Elaborado por", "Conferido por", "Visto",
                            "Matrícula", "Deliberação TCE-RJ Nº 200/96 - Modelo 2", "CIDADE DE TESTE"});
        expectAll(text[1], {"PREFEITURA", "Página 2 de 2", "JOAO DA SILVA", "1.500,00", "14/05/2012", "20/04/2012",
                            "PRESTOU CONTAS", "300,55"});
        QVERIFY(!text.join(QString()).contains(QStringLiteral("AD-3")));
    }

    void remainingPayables()
    {
        TestInstallation db(QStringLiteral("2012"));
        fillRemainingPayablesFixture(db);
        client(db, QStringLiteral("2012"));
        RemainingPayablesChoices choices;
        choices.currentEntity = 1;
        choices.exercise = 2012;
        const QString text =
            pages(remainingPayablesStatement(db.database(), choices), QStringLiteral("modelo5.pdf")).join('\f');
        expectAll(text, {"RELAÇÃO DE RESTOS A PAGAR", "Processados", "NãoProcessados", "Órgão / Entidade / Fundo",
                         "MUNICIPIO DE TESTE", "Nº da Conta Bancária", "100", "P-101", "P-103", "JOAO DA SILVA",
                         "3.3.90", "500,00", "200,00", "Página 1 de 1", "Deliberação TCE-RJ Nº 200/96 - Modelo 5"});
        QVERIFY(text.section(QStringLiteral("TOTAL / TRANSPORTE"), 1).section(QLatin1Char('\n'), 0, 0)
                    .contains(QStringLiteral("700,00")));
        QVERIFY(!text.contains(QStringLiteral("P-102")));
    }
};

QTEST_MAIN(TstStatementReports)
#include "tst_statement_reports.moc"
