/*
 * Prints each annex statement from fixture data to PDF in a shared temporary directory, reads the
 * text back with pdftotext and checks titles, signers, amounts and their order. Helpers set up a
 * TestInstallation for a year, insert the client row, write signer names into the kebo ini file,
 * then call the statement builder. lineOf and expectAll do the text checks. The tests cover bank
 * reconciliation, budget credits, advances, remaining payables, asset movement and stock
 * statements, plus a refused stock mask.
 */
#include "annexes/advances_report.h"
#include "annexes/asset_movement_report.h"
#include "annexes/bank_reconciliation_report.h"
#include "annexes/budget_credits_report.h"
#include "annexes/remaining_payables_report.h"
#include "annexes/stock_list_report.h"
#include "annexes/stock_operations_report.h"
#include "annexes/statement_input_error.h"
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
    // One directory for all slots. Files of the same name from different data rows overwrite each
    // other, which does no harm because each file is read back at once.
    QTemporaryDir m_dir;

    // The year goes into MEXER, which the frames print as "Exercício: <year>"; the other client
    // fields are fixed and appear in the expected texts.
    static void client(TestInstallation &db, const QString &year)
    {
        db.exec(QStringLiteral("INSERT INTO CADCLI (CGC, CLNT1, CID, ENDERE, MEXER) VALUES "
                               "('12.345.678/0001-90', 'MUNICIPIO DE TESTE', 'CIDADE DE TESTE', 'RUA DA PRAIA', ?)"),
                  {year});
    }

    // The text as pdftotext reads it (runs of blanks come out as one).
    QStringList pages(const report::Report &report, const QString &name)
    {
        // pdfTextPages returns one string per page of the exported file.
        const QString path = m_dir.filePath(name);
        report.exportPdf(path);
        return pdfTextPages(path);
    }

    // The line of `text` that starts at the n-th (from 1) occurrence of `caption`.
    static QString lineOf(const QString &text, const QString &caption, int occurrence = 1)
    {
        // Starting at -1 makes the first search begin at 0, and each later search starts one past
        // the previous match. For occurrence 2 of "142101", the first unit's line is skipped and
        // the second's returned; fewer matches give an empty string.
        qsizetype at = -1;
        for (int i = 0; i < occurrence; ++i) {
            at = text.indexOf(caption, at + 1);
            if (at < 0)
                return {};
        }
        // Cuts at the first newline and collapses runs of blanks to one space, so expected lines
        // are written with single spaces.
        return text.mid(at).section(QLatin1Char('\n'), 0, 0).simplified();
    }

    // Model 12 of March 2012 with the fixed-asset signers set.
    QStringList assetMovement(AssetMovementPrint print, bool newPagePerUnit, const QString &name)
    {
        // The year argument picks the installation's exercise, and the client row gets the same
        // year.
        TestInstallation db(QStringLiteral("2012"));
        fillAssetMovementFixture(db);
        client(db, QStringLiteral("2012"));
        IniFile kebo(db.keboIniPath());
        // Signer names go under section ZADUD; the statement reads them from the IniFile passed
        // in, and both asset tests expect them printed.
        kebo.writeString(QStringLiteral("ZADUD"), QStringLiteral("ELABORADOR"), QStringLiteral("Joana Patrimônio"));
        kebo.writeString(QStringLiteral("ZADUD"), QStringLiteral("ELE_MAT"), QStringLiteral("4471"));
        kebo.writeString(QStringLiteral("ZADUD"), QStringLiteral("CONFERIDOR"), QStringLiteral("Paulo Conferente"));
        kebo.writeString(QStringLiteral("ZADUD"), QStringLiteral("CON_MAT"), QStringLiteral("5582"));
        AssetMovementChoices choices;
        choices.print = print;
        choices.newPagePerUnit = newPagePerUnit;
        // March 2012 yields a period from 01/01/2012 to 31/03/2012, with the previous balance at
        // 31/12/2011, as the titles checked below show.
        choices.period = MonthPeriod::of(3, 2012);
        return pages(assetMovementStatement(db.database(), choices, kebo), name);
    }

    // A stock statement of February 2013 with the stock-room signers set.
    template<typename Choices, typename Statement>
    QStringList stock(Choices choices, Statement statement, const QString &name)
    {
        TestInstallation db(QStringLiteral("2013"));
        fillStockFixture(db);
        client(db, QStringLiteral("2013"));
        IniFile kebo(db.keboIniPath());
        // Three signer blocks, each with a name, a role and a registration number; values are
        // decoded as UTF-8 because some hold accented letters.
        const QList<std::pair<const char *, const char *>> keys = {
            {"ALMOX_RESP", "Rita Almoxarife"}, {"ALMOX_CARGO", "Chefe"}, {"ALMOX_MATRI", "111"},
            {"ALMOX_NOMEVISTO", "Caio Conferente"}, {"ALMOX_CARGOVISTO", "Auditor"}, {"ALMOX_MATRIVISTO", "222"},
            {"ALMOX_NOMECONF", "Vera Visto"}, {"ALMOX_CARGOCONF", "Secretária"}, {"ALMOX_MATRICONF", "333"}};
        for (const auto &[key, value] : keys)
            kebo.writeString(QStringLiteral("ZADUD"), QString::fromLatin1(key), QString::fromUtf8(value));
        // Overwrites any period the caller set, so every stock test runs for February 2013.
        choices.period = MonthPeriod::of(2, 2013);
        return pages(statement(db.database(), choices, kebo), name);
    }

    // Checks each piece separately so a failure names the missing text; order is not checked here.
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
        // One account "0001", entity 1, closing date 31 March 2024, exercise 2024.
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
        // Each "Total" found in turn must carry the next amount on its line, and searching from
        // one past the previous match enforces this order. The box follows from these: add
        // 2.035,90 = 2.000,00 + 35,90; subtract 1.262,84 = 1.250,50 + 12,34; sub-total 773,06 =
        // 2.035,90 − 1.262,84.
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
            // found > at requires each value strictly after the previous one; the first must lie
            // past index 0, where the caption itself sits.
            QVERIFY2(found > at, qPrintable(value));
            at = found;
        }
    }

    // However many items the blocks list, the closing box prints on one
    // page: no amount apart from what it adds or subtracts.
    void bankReconciliationBoxStaysTogether()
    {
        const QStringList captions = {"SALDO DO EXTRATO DE CONTA", "1 - Depósitos ainda não creditados",
                                      "(SOMAR)", "3 - Cheques emitidos e ainda não apresentados", "(SUBTRAIR)",
                                      "SUB-TOTAL", "SALDO QUE TEM QUE COINCIDIR"};
        // Fifteen runs from 16 to 44 cheques of 10,00 each, so the lists grow by two items per run
        // and the box starts at a different height each time.
        for (int cheques = 16; cheques <= 44; cheques += 2) {
            BankReconciliationData account;
            account.conta = QStringLiteral("0001");
            account.contac = QStringLiteral("12345-6");
            for (int i = 1; i <= cheques; ++i)
                account.cheques.append({QDate(2024, 3, 1), QString::number(i), QStringLiteral("CHEQUE"), Decimal(),
                                        Decimal::parse(QStringLiteral("10.00"))});
            // Only the account is given; the other two lists are empty.
            const QStringList text = pages(buildBankReconciliationReport({account}, {}, {}),
                                           QStringLiteral("modelo6_caixa.pdf"));
            // Keeps the last page that holds the box caption; if the box were split, some caption
            // would be missing from that page.
            int page = -1;
            for (int p = 0; p < text.size(); ++p)
                if (text.at(p).contains(captions.first()))
                    page = p;
            QVERIFY(page >= 0);
            for (const QString &caption : captions)
                QVERIFY2(text.at(page).contains(caption), qPrintable(QStringLiteral("%1 itens: %2").arg(cheques).arg(caption)));
        }
    }

    void bankReconciliationOfEveryAccount()
    {
        TestInstallation db;
        fillBankFixture(db);
        client(db, QStringLiteral("2024"));
        // accountsOf lists entity 1's accounts; the test expects two, each on its own page.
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
        // Empty dates with month 2 and year 2012 yield the whole of February, which ends on
        // 29/02/2012 in that leap year, as the header check expects.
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
        // The text after the first TOTAL, up to the line end, must carry every column total.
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
        // The transport line's 700,00 equals the two listed amounts, 500,00 + 200,00.
        QVERIFY(text.section(QStringLiteral("TOTAL / TRANSPORTE"), 1).section(QLatin1Char('\n'), 0, 0)
                    .contains(QStringLiteral("700,00")));
        QVERIFY(!text.contains(QStringLiteral("P-102")));
    }

    void assetMovementAnalytic_data()
    {
        QTest::addColumn<bool>("newPagePerUnit");
        QTest::addColumn<int>("pageCount");
        // With a new page per unit, the two units take two pages; otherwise they follow on one.
        QTest::newRow("nova página por unidade") << true << 2;
        QTest::newRow("unidades seguidas") << false << 1;
    }

    void assetMovementAnalytic()
    {
        QFETCH(bool, newPagePerUnit);
        QFETCH(int, pageCount);
        const QStringList text = assetMovement(AssetMovementPrint::Analitico, newPagePerUnit,
                                               QStringLiteral("modelo12_%1.pdf").arg(pageCount));
        QCOMPARE(text.size(), pageCount);
        const QString all = text.join(QLatin1Char('\f'));
        expectAll(text.first(),
                  {"BENS PATRIMONIAS - DEMONSTRATIVO DA MOVIMENTAÇÃO DE 01/01/2012 A 31/03/2012",
                   "Saldo Anterior em", "31/12/2011", "Movimento do Período", "Saldo em", "31/03/2012", "Unitário",
                   "Entradas", "Saídas", "Global", "Plano Contas", "Interpretação", "Órgão / Entidade",
                   "FUNDO DE SAUDE", "Unidade de Controle", "HOSPITAL MUNICIPAL", "Elaborado por", "Conferido por",
                   "Joana Patrimônio", "4471", "Paulo Conferente", "5582",
                   "Deliberação TCE-RJ Nº 200/96 - Modelo 12"});
        expectAll(text.last(), {"PREFEITURA MUNICIPAL", "ALMOXARIFADO CENTRAL", "TOTAL GERAL"});
        // The entity's units in the order of their entities' names, each
        // with its accounts and sums; the zero account is left out.
        QVERIFY(all.indexOf(QStringLiteral("HOSPITAL MUNICIPAL")) < all.indexOf(QStringLiteral("ALMOXARIFADO")));
        QCOMPARE(lineOf(all, QStringLiteral("000000")), QStringLiteral("000000 SEM DENOMINAÇÃO 0,00 10,00 0,00 10,00"));
        QCOMPARE(lineOf(all, QStringLiteral("142101")),
                 QStringLiteral("142101 MOVEIS E UTENSILIOS 0,00 300,25 0,00 300,25"));
        QCOMPARE(lineOf(all, QStringLiteral("142199")), QStringLiteral("142199 SEM DENOMINAÇÃO 80,00 0,00 0,00 80,00"));
        // Each row reads previous, entries, exits, balance. The first unit's total has previous
        // 80,00, entries 10,00 + 300,25 = 310,25 and balance 390,25; in the second unit, 1.000,00
        // + 250,50 − 100,00 = 1.150,50.
        QCOMPARE(lineOf(all, QStringLiteral("A TRANSPORTAR/TOTAL")),
                 QStringLiteral("A TRANSPORTAR/TOTAL 80,00 310,25 0,00 390,25"));
        QCOMPARE(lineOf(all, QStringLiteral("142101"), 2),
                 QStringLiteral("142101 MOVEIS E UTENSILIOS 1.000,00 250,50 -100,00 1.150,50"));
        QCOMPARE(lineOf(all, QStringLiteral("142102")), QStringLiteral("142102 VEICULOS 50.000,00 0,00 -50.000,00 0,00"));
        QCOMPARE(lineOf(all, QStringLiteral("A TRANSPORTAR/TOTAL"), 2),
                 QStringLiteral("A TRANSPORTAR/TOTAL 51.000,00 250,50 -50.100,00 1.150,50"));
        // The grand total adds both units: 80,00 + 51.000,00 = 51.080,00, and 390,25 + 1.150,50 =
        // 1.540,75.
        QCOMPARE(lineOf(all, QStringLiteral("TOTAL GERAL")),
                 QStringLiteral("TOTAL GERAL 51.080,00 560,75 -50.100,00 1.540,75"));
        QVERIFY(!all.contains(QStringLiteral("EQUIPAMENTOS DE SOM")));
        QVERIFY(!all.contains(QStringLiteral("999,00")));
    }

    void assetMovementSummary()
    {
        const QStringList text = assetMovement(AssetMovementPrint::Sintetico, true, QStringLiteral("modelo12_res.pdf"));
        QCOMPARE(text.size(), 1);
        const QString page = text.first();
        expectAll(page, {"BENS PATRIMONIAS - DEMONSTRATIVO DA MOVIMENTAÇÃO (RESUMO) DE 01/01/2012 A 31/03/2012",
                         "Plano", "31/12/2011", "31/03/2012", "Joana Patrimônio", "Paulo Conferente",
                         "Deliberação TCE-RJ Nº 200/96 - Modelo 12"});
        QCOMPARE(lineOf(page, QStringLiteral("000000")), QStringLiteral("000000 SEM DENOMINAÇÃO 0,00 10,00 0,00 10,00"));
        // The summary merges an account across units: entries 300,25 + 250,50 = 550,75 and balance
        // 300,25 + 1.150,50 = 1.450,75. Exits print in parentheses rather than with a minus sign.
        QCOMPARE(lineOf(page, QStringLiteral("142101")),
                 QStringLiteral("142101 MOVEIS E UTENSILIOS 1.000,00 550,75 (100,00) 1.450,75"));
        QCOMPARE(lineOf(page, QStringLiteral("142102")),
                 QStringLiteral("142102 VEICULOS 50.000,00 0,00 (50.000,00) 0,00"));
        QCOMPARE(lineOf(page, QStringLiteral("A TRANSPORTAR/TOTAL")),
                 QStringLiteral("A TRANSPORTAR/TOTAL 51.080,00 560,75 (50.100,00) 1.540,75"));
        // The summary has no per-unit breakdown.
        QVERIFY(!page.contains(QStringLiteral("Órgão / Entidade")));
        QVERIFY(!page.contains(QStringLiteral("EQUIPAMENTOS DE SOM")));
    }

    void stockOperations_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("values"); // previous, entries, sum, exits, stock
        QTest::addColumn<QString>("declaration");
        // The "ambos" row is the sum of the other two: 3.000,00 + 700,00 = 3.700,00, and stock
        // 2.290,00 + 700,00 = 2.990,00. Each declaration spells the stock amount in words.
        QTest::newRow("consumo") << int(StockKind::Consumo)
                                 << QStringList{"R$ 3.000,00", "R$ 150,00", "R$ 3.150,00", "R$ 860,00", "R$ 2.290,00"}
                                 << "de Material de Consumo, importa em R$ 2.290,00 ( DOIS MIL";
        QTest::newRow("permanente") << int(StockKind::Permanente)
                                    << QStringList{"R$ 700,00", "R$ 0,00", "R$ 700,00", "R$ 0,00", "R$ 700,00"}
                                    << "de Material Permanente, importa em R$ 700,00 ( SETECENTOS REAIS )";
        QTest::newRow("ambos") << int(StockKind::Ambos)
                               << QStringList{"R$ 3.700,00", "R$ 150,00", "R$ 3.850,00", "R$ 860,00", "R$ 2.990,00"}
                               << "de Material de Consumo e Material Permanente, importa em R$ 2.990,00";
    }

    void stockOperations()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, values);
        QFETCH(QString, declaration);
        StockOperationsChoices choices;
        choices.kind = StockKind(kind);
        // empresa "3" is what the Órgão / Entidade line prints.
        choices.empresa = QStringLiteral("3");
        const QStringList text = stock(choices, stockOperationsStatement, QStringLiteral("modelo21.pdf"));
        QCOMPARE(text.size(), 1);
        const QString page = text.first();
        QCOMPARE(lineOf(page, QStringLiteral("Órgão / Entidade")), QStringLiteral("Órgão / Entidade 3"));
        expectAll(page, {"BENS EM ALMOXARIFADO", "DEMONSTRATIVO MENSAL DAS OPERAÇÕES", "Mês de fevereiro de 2013",
                         "01 - MATERIAL PERMANENTE", "02 - MATERIAL DE CONSUMO", "EM 28/02/2013",
                         "Declaro que o estoque em 28/02/2013", "Responsável pelos Bens em Almoxarifado",
                         "Rita Almoxarife", "Chefe", "111", "Responsável pela Conferência", "Caio Conferente",
                         "Auditor", "222", "Responsável pelo Visto", "Vera Visto", "333"});
        // simplified joins the declaration even when pdftotext breaks it across lines.
        QVERIFY2(page.simplified().contains(declaration), qPrintable(page));
        // Captions are trimmed before lookup, so " - Compras (1)" finds the line starting at "-
        // Compras (1)". Each line must end with the value at the same index, in the order
        // previous, entries, sum, exits, stock.
        const QStringList captions = {"01 - Saldo do mês anterior", " - Compras (1)", "03 - SOMA (01 + 02)",
                                      " - Requisições para uso (5)", "(03 - 04)"};
        for (int i = 0; i < captions.size(); ++i)
            QVERIFY2(lineOf(page, captions.at(i).trimmed()).endsWith(values.at(i)), qPrintable(captions.at(i)));
        // The checking officer's block (VISTO keys) before the endorsing one (CONF keys).
        QVERIFY(page.indexOf(QStringLiteral("Caio Conferente")) < page.indexOf(QStringLiteral("Vera Visto")));
    }

    void stockListGeral()
    {
        StockListChoices choices;
        choices.porDestino = false;
        choices.empresa = QStringLiteral("1");
        const QStringList text = stock(choices, stockListStatement, QStringLiteral("modelo20_geral.pdf"));
        QCOMPARE(text.size(), 1);
        const QString page = text.first();
        expectAll(page, {"BENS EM ALMOXARIFADO - ARROLAMENTO DAS EXISTÊNCIAS EM 28/02/2013", "GERAL",
                         "Unidade de Controle", "CIDADE DE TESTE", "Rita Almoxarife", "Caio Conferente", "Vera Visto",
                         "28/02/2013", "Deliberação TCE-RJ Nº 200/96 - Modelo 20"});
        // Items print in alphabetical order of name.
        QVERIFY(page.indexOf(QStringLiteral("CADEIRA")) < page.indexOf(QStringLiteral("CANETA")));
        QVERIFY(page.indexOf(QStringLiteral("CANETA")) < page.indexOf(QStringLiteral("PAPEL A4")));
        // Columns are quantities, then unit price and value: 100 + 50 − 40 = 110 and 110 × 20,00 =
        // 2.200,00; for CANETA, 0 + 100 − 40 = 60 and 60 × 1,50 = 90,00.
        QCOMPARE(lineOf(page, QStringLiteral("PAPEL A4")), QStringLiteral("PAPEL A4 RESMA 100 50 40 110 20,00 2.200,00"));
        QCOMPARE(lineOf(page, QStringLiteral("CANETA")), QStringLiteral("CANETA UN 0 100 40 60 1,50 90,00"));
        // The same 2.990,00 as the "ambos" stock in stockOperations.
        QVERIFY(lineOf(page, QStringLiteral("A TRANSPORTAR/TOTAL")).endsWith(QStringLiteral("2.990,00")));
        // "Conferido por" holds the VISTO keys, "Visto" the CONF keys.
        QVERIFY(page.indexOf(QStringLiteral("Caio Conferente")) < page.indexOf(QStringLiteral("Vera Visto")));
    }

    void stockListPerDestination_data()
    {
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QString>("destino");
        QTest::addColumn<QStringList>("totals"); // one page per destination
        QTest::newRow("todos") << "___.___.___" << "%" << QStringList{"660,00", "200,00"};
        QTest::newRow("um destino") << "___.___.___" << "000000002" << QStringList{"200,00"};
        QTest::newRow("uma classe") << "001.001.002" << "%" << QStringList{"60,00"};
        // A class mask with quotes and an OR clause matches no destination, leaving one page and
        // no total line to check.
        QTest::newRow("aspas no filtro") << "'%' OR 1=1" << "%" << QStringList{};
    }

    void stockListPerDestination()
    {
        QFETCH(QString, classe);
        QFETCH(QString, destino);
        QFETCH(QStringList, totals);
        StockListChoices choices;
        choices.masks = {classe, destino};
        const QStringList text = stock(choices, stockListStatement, QStringLiteral("modelo20_unidade.pdf"));
        // There is at least one page, even when no destination matches.
        QCOMPARE(text.size(), std::max<qsizetype>(1, totals.size()));
        for (int i = 0; i < totals.size(); ++i)
            QVERIFY2(lineOf(text.at(i), QStringLiteral("A TRANSPORTAR/TOTAL")).endsWith(totals.at(i)),
                     qPrintable(text.at(i)));
        // With both destinations present, their pages come in this order.
        if (totals.size() == 2) {
            QVERIFY(text.at(0).contains(QStringLiteral("ESCOLA A")));
            QVERIFY(text.at(1).contains(QStringLiteral("POSTO B")));
        }
    }

    void stockMasksTooLongAreRefused()
    {
        TestInstallation db(QStringLiteral("2013"));
        StockListChoices choices;
        choices.period = MonthPeriod::of(2, 2013);
        // Ten characters, one more than the destination mask accepted above; building the
        // statement itself throws StatementInputError, before any export.
        choices.masks.destino = QStringLiteral("0000000001");
        QVERIFY_THROWS_EXCEPTION(StatementInputError,
                                 stockListStatement(db.database(), choices, IniFile(db.keboIniPath())));
    }
};

QTEST_MAIN(TstStatementReports)
#include "tst_statement_reports.moc"
