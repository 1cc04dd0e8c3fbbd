/*
 * GUI tests for the court windows: the revenue and expenditure consultation (TFLReceita), the
 * court chart picker (TFLTCE), the revenue relationship (TFM9) and the chart relationship
 * (TFPlanoContas). init writes the court's item and chart packets into courtFolder before each
 * test, and the windows read them from there. Message boxes shown by the windows are collected in
 * m_boxes, and m_answer supplies the reply to a question. answerModal runs a check inside a picker
 * that F2 opens modally. Colours are checked twice: as the model's background and as pixels
 * painted under a selection.
 */
#include "relationships/chart_working_copy.h"
#include "relationships/data_packet.h"
#include "relationships/ui/chart_cache_model.h"
#include "relationships/ui/relationship_grid.h"
#include "relationships/ui/tflreceita.h"
#include "relationships/ui/tfltce.h"
#include "relationships/ui/tfm9.h"
#include "relationships/ui/tfplano_contas.h"
#include "shell/database_session.h"
#include "shell/installation.h"
#include "widgets/message_box.h"
#include "item_view_clicks.h"
#include "window_test_fixture.h"
#include "window_test_helpers.h"

#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

// Writes an item table with the court's four fields; a TIPO of "0" marks a grouping item, which
// the windows paint apart.
void writeItems(const QString &path, const QList<QVariantList> &rows)
{
    DataPacket packet;
    packet.fields = {{"ANO", DataPacketFieldType::String, 4}, {"CODIGO", DataPacketFieldType::String, 8},
                     {"DESCRICAO", DataPacketFieldType::String, 80}, {"TIPO", DataPacketFieldType::String, 1}};
    packet.rows = rows;
    packet.save(path);
}

// Accounts are written out of order to show that the picker sorts them; TIPO "N" marks accounts
// that cannot receive entries, so the picker refuses them.
void writeChart(const QString &path)
{
    DataPacket packet;
    packet.fields = {{"CONTA", DataPacketFieldType::String, 20}, {"DESCRICAO", DataPacketFieldType::String, 80},
                     {"TIPO", DataPacketFieldType::String, 1}, {"SEQ", DataPacketFieldType::String, 10}};
    packet.rows = {{"1111101", "Caixa em moeda", "S", "15"}, {"2130000", "FORNECEDORES", "N", "40"},
                   {"2131101", "Fornecedores do exercicio", "S", "41"}, {"1100000", "ATIVO CIRCULANTE", "N", "3"}};
    packet.save(path);
}

} // namespace

class TestCourtWindows : public QObject, private WindowTestFixture
{
    Q_OBJECT

private slots:
    void init()
    {
        setUpWindowTest();
        // Four revenue rows are from 2008 and one is from 2007, which the consultation leaves out;
        // 11120400 appears in both years.
        writeItems(courtFolder() + TFLReceita::kReceitaFile,
                   {{"2008", "11120200", "IPTU", "1"}, {"2008", "11000000", "RECEITA TRIBUTARIA", "0"},
                    {"2007", "11120400", "ITBI ANTIGO", "1"}, {"2008", "17210000", "FPM", "1"},
                    {"2008", "11120400", "ITBI", "1"}});
        writeItems(courtFolder() + TFLReceita::kDespesaFile,
                   {{"2009", "33903000", "MATERIAL DE CONSUMO", "1"}, {"2009", "33900000", "APLICACOES DIRETAS", "0"},
                    {"2009", "44905200", "EQUIPAMENTOS", "1"}});
        writeChart(courtFolder() + TFLTCE::kFileName);
    }
    void cleanup() { tearDownWindowTest(); }

    void revenueConsultationShowsThe2008Table_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("codes");
        // Rows keep the file's order rather than being sorted by code.
        QTest::newRow("all of 2008") << "" << QStringList{"11120200", "11000000", "17210000", "11120400"};
        QTest::newRow("beginning with 11") << "11" << QStringList{"11120200", "11000000", "11120400"};
        // A quote typed in the search is matched as plain text; no code begins with 1', so the
        // result is empty and not an error.
        QTest::newRow("a quote stays text") << "1'" << QStringList{};
    }
    void revenueConsultationShowsThe2008Table()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, codes);
        TFLReceita window(courtFolder(), TFLReceita::Mode::Receita, false);
        window.FormShow();
        QCOMPARE(window.windowTitle(), QStringLiteral("SIGFIS - Especificação Receita"));
        QCOMPARE(window.lblTitulo()->text(), QStringLiteral("ITENS DE RECEITA TCE - RJ"));
        window.edPesquisa()->setText(search);
        QCOMPARE(columnTexts(window.model(), 0), codes);
        // The status bar counts the rows left by the filter, for example "3 Registro Encontrados".
        QCOMPARE(window.statusBar()->currentMessage(), QString::number(codes.size()) + " Registro Encontrados");
        window.edPesquisa()->clear();
        QCOMPARE(window.model()->rowCount(), 4);
    }

    // The expenditure search reads the expenditure table by code prefix.
    void expenditureSearchByCodePrefix()
    {
        TFLReceita window(courtFolder(), TFLReceita::Mode::Despesa, false);
        window.FormShow();
        QCOMPARE(window.windowTitle(), QStringLiteral("SIGFIS - Especificação Despesa"));
        QCOMPARE(window.model()->rowCount(), 3);
        // The prefix 339 keeps 33903000 and 33900000 and drops 44905200.
        window.edPesquisa()->setText("339");
        QCOMPARE(columnTexts(window.model(), 0), (QStringList{"33903000", "33900000"}));
        // Grouping items are painted apart.
        QCOMPARE(cellBackground(window.model(), 1, 0), QColor(0x00, 0x80, 0x80));
        QCOMPARE(cellBackground(window.model(), 0, 0), QColor(239, 239, 230));
        // Selected, a grouping item stays #008080; another item takes #F7DE9C.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.grid()->setCurrentIndex(window.model()->index(1, 0));
        // paintedIn checks the pixels drawn for the cell, so the selection's colour is tested as
        // it is shown and not only as model data.
        QVERIFY(paintedIn(window.grid(), window.model()->index(1, 0), QColor(0x00, 0x80, 0x80)));
        window.grid()->setCurrentIndex(window.model()->index(0, 0));
        QVERIFY(paintedIn(window.grid(), window.model()->index(0, 0), QColor(247, 222, 156)));
    }

    void consultationIsNotAPicker()
    {
        TFLReceita window(courtFolder(), TFLReceita::Mode::Receita, false);
        window.FormShow();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Neither a double click nor Return closes the consultation, since it returns nothing.
        doubleClickRow(window.grid(), 1);
        QTest::keyClick(window.grid(), Qt::Key_Return);
        QVERIFY(window.isVisible());
    }

    void revenuePrintIsAReport()
    {
        TFLReceita window(courtFolder(), TFLReceita::Mode::Receita, false);
        window.FormShow();
        window.edPesquisa()->setText("1112");
        // The report preview runs modally inside btnImprimirClick, so the check is queued to run
        // within its event loop, and it closes the preview so that the click can return.
        QTimer::singleShot(0, [] {
            QWidget *preview = QApplication::activeModalWidget();
            QVERIFY(preview);
            QCOMPARE(preview->windowTitle().contains("TABELA DA ESPECIFICAÇÃO DA RECEITA  -  TCE - RJ"), true);
            preview->close();
        });
        window.btnImprimirClick();
    }

    void chartPickerRefusesAccountsWithoutEntries()
    {
        TFLTCE picker(courtFolder(), "2");
        picker.FormShow();
        picker.show();
        QCOMPARE(picker.windowTitle(), QStringLiteral("SIGFIS - Elenco de Contas TCE - RJ"));
        QCOMPARE(picker.model()->rowCount(), 4);
        // The picker sorts by CONTA (1100000, 1111101, 2130000, 2131101), so row 2 is the type-N
        // account.
        picker.grid()->setCurrentIndex(picker.model()->index(2, 0)); // 2130000, type N
        QCOMPARE(picker.currentValue("CONTA"), QStringLiteral("2130000"));
        QTest::keyClick(picker.grid(), Qt::Key_Return);
        // The refusal is a message box and the picker stays open.
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes[0].text, QStringLiteral("CONTAS do Tipo \"N\" não podem Receber Lançamento.!"));
        QVERIFY(picker.isVisible());
        // Row 3 is 2131101, type "S", which Return accepts.
        picker.grid()->setCurrentIndex(picker.model()->index(3, 0));
        QTest::keyClick(picker.grid(), Qt::Key_Return);
        QCOMPARE(picker.result(), int(QDialog::Accepted));
    }

    void chartPickerFilters_data()
    {
        QTest::addColumn<bool>("prefix");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("accounts");
        QTest::newRow("all") << false << "" << QStringList{"1100000", "1111101", "2130000", "2131101"};
        // With CheckBox1 ticked only accounts beginning with 2 remain, matching the "2" the picker
        // was built with.
        QTest::newRow("prefix") << true << "" << QStringList{"2130000", "2131101"};
        QTest::newRow("text in any case") << false << "forn" << QStringList{"2130000", "2131101"};
        QTest::newRow("prefix and text") << true << "caixa" << QStringList{};
        QTest::newRow("text") << false << "caixa" << QStringList{"1111101"};
    }
    void chartPickerFilters()
    {
        QFETCH(bool, prefix);
        QFETCH(QString, text);
        QFETCH(QStringList, accounts);
        TFLTCE picker(courtFolder(), "2");
        picker.FormShow();
        QTest::keyClicks(picker.edPesquisa(), text);
        // Typed text is shown in upper case, yet "forn" still matches the mixed-case "Fornecedores
        // do exercicio".
        QCOMPARE(picker.edPesquisa()->text(), text.toUpper());
        if (prefix)
            QTest::mouseClick(picker.CheckBox1(), Qt::LeftButton);
        QCOMPARE(columnTexts(picker.model(), 0), accounts);
        QCOMPARE(picker.statusBar()->currentMessage(), QString::number(accounts.size()) + " Registro Encontrados");
    }

    void revenueRelationship()
    {
        m_db->exec("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'Prefeitura')");
        // Entity 12 gives the combo a two-digit code, which selecting an entity by text must
        // handle.
        m_db->exec("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (12, 'Fundo de Saúde')");
        m_db->exec("INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1112020000', 'IPTU')");
        m_db->exec("INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1721000000', 'FPM')");
        // Ficha 1's dotted code reduces to the digits 11120200, which are in the item table; ficha
        // 3 has EXTRA 'S', and the list is expected to leave it out.
        m_db->exec("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, BALCO_TCE) VALUES (1, 1, '1112020000', 'N', '1.1.1.2.02.00')");
        m_db->exec("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (2, 12, '1721000000', 'N')");
        m_db->exec("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (3, 12, '1112020000', 'S')");
        TFM9 window(*m_session, courtFolder());
        window.show();
        QCOMPARE(window.windowTitle(), QStringLiteral("   Relacionamento da Receita Orçamentária"));
        // Column 2 holds FICHA; ficha 3 is missing because of its EXTRA 'S'.
        QCOMPARE(columnTexts(window.model(), 2), (QStringList{"1", "2"}));
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("2 Registro Encontrados..."));
        // Painted as related through its digits, but no description for it.
        QCOMPARE(cellBackground(window.model(), 0, 1), QColor(239, 239, 230));
        QCOMPARE(window.lblTitulo2()->text(), QString());
        // Ficha 2 has no court code and is marked light red.
        QCOMPARE(cellBackground(window.model(), 1, 1), QColor(0xFF, 0x80, 0x80));
        // Selected, a missing code turns red; any other cell takes the selection's colour.
        window.grid()->setCurrentIndex(window.model()->index(1, 1));
        QVERIFY(paintedIn(window.grid(), window.model()->index(1, 1), QColor(0xFF, 0x00, 0x00)));
        window.grid()->setCurrentIndex(window.model()->index(0, 1));
        QVERIFY(paintedIn(window.grid(), window.model()->index(0, 1), QColor(247, 222, 156)));

        // The first combo item is the consolidated view, and applying it asks for an entity.
        QCOMPARE(window.cboEnt()->itemText(0), TFM9::kConsolidado);
        window.BitAplicarClick();
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes[0].caption, QStringLiteral("ATENÇÃO"));
        QCOMPARE(m_boxes[0].text, QStringLiteral("Selecione uma Entidade ..."));
        // A two-digit entity code.
        window.cboEnt()->setCurrentText(QStringLiteral("12 - Fundo de Saúde"));
        window.BitAplicarClick();
        QCOMPARE(columnTexts(window.model(), 2), QStringList{"2"});

        window.grid()->setCurrentIndex(window.model()->index(0, 1));
        // The picker is expected to open on F2 titled with CODRE and NOMRE and pre-filtered by the
        // first four digits of CODRE, "1721", which leaves one row. Unlike the plain consultation,
        // a double click here chooses that row.
        answerModal<TFLReceita>([](TFLReceita *picker) {
            QCOMPARE(picker->lblTitulo()->text(), QStringLiteral("1721000000  -  FPM"));
            QCOMPARE(picker->edPesquisa()->text(), QStringLiteral("1721"));
            QCOMPARE(picker->model()->rowCount(), 1);
            doubleClickRow(picker->grid(), 0);
        });
        QTest::keyClick(window.grid(), Qt::Key_F2);
        QCOMPARE(window.model()->data(window.model()->index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("17210000"));
        // The label is the chosen code and its description after 17 spaces.
        QCOMPARE(window.lblTitulo2()->text(), QString(17, ' ') + "17210000  FPM");
        // btnOKClick reports success and writes the chosen code to BALCO_TCE for ficha 2.
        QVERIFY(window.btnOKClick());
        QCOMPARE(m_boxes.last().text, QStringLiteral("Informações Salvas Com Sucesso!"));
        QCOMPARE(scalar(m_db->database(), "SELECT BALCO_TCE FROM RECDIS WHERE FICHA = 2").toString(),
                 QStringLiteral("17210000"));

        window.cboEnt()->setCurrentIndex(0);
        window.BitAplicarClick();
        // Back in the consolidated list of fichas 1 and 2, marking all sets EXP_TCE to 'S' on
        // both, and ficha 3, which is not listed, stays unmarked.
        window.marcarTodos(true);
        QCOMPARE(scalar(m_db->database(), "SELECT COUNT(*) FROM RECDIS WHERE EXP_TCE = 'S'").toInt(), 2);
    }

    void chartRelationship()
    {
        // 111101 is unrelated and 211201 is related; both have CONDIA movement, so both are
        // listed, and the title account 110000 comes from the general chart.
        m_db->exec("INSERT INTO CONPLA_KEBO (BALCO, EMPRESA, TITCO) VALUES ('111101', 1, 'Caixa')");
        m_db->exec("INSERT INTO CONPLA_KEBO (BALCO, EMPRESA, TITCO, CODIGO_TCE, SEQ_TCE) VALUES ('211201', 1, 'Fornecedores', '2131101', '41')");
        m_db->exec("INSERT INTO CONDIA (BALCO, EMPRESA, DATAE, DEBIT) VALUES ('111101', 1, '2024-01-05', 10)");
        m_db->exec("INSERT INTO CONDIA (BALCO, EMPRESA, DATAE, DEBIT) VALUES ('211201', 1, '2024-01-05', 10)");
        m_db->exec("INSERT INTO CONPLA (BALCO, TITCO) VALUES ('110000', 'ATIVO CIRCULANTE')");

        auto window = std::make_unique<TFPlanoContas>(*m_session, courtFolder());
        window->show();
        ChartCacheModel *model = window->model();
        QCOMPARE(columnTexts(model, ChartCacheModel::Balco), (QStringList{"110000", "111101", "211201"}));
        QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("3 Registro Encontrados..."));
        // Each of the three states has its own colour: a title account is teal, a missing court
        // code is light red, and a related account keeps the plain background.
        QCOMPARE(cellBackground(model, 0, 0), QColor(0x00, 0x80, 0x80)); // title account
        QCOMPARE(cellBackground(model, 1, ChartCacheModel::CodigoTce), QColor(0xFF, 0x80, 0x80));
        QCOMPARE(cellBackground(model, 2, ChartCacheModel::CodigoTce), QColor(239, 239, 230));

        // A selected title account keeps its colour; other accounts take the
        // selection's, and a missing court code keeps its marking.
        window->grid()->setCurrentIndex(model->index(2, 1));
        // A plain cell of a related account takes the selection colour.
        QVERIFY(paintedIn(window->grid(), model->index(2, 1), QColor(247, 222, 156)));
        window->grid()->setCurrentIndex(model->index(1, ChartCacheModel::CodigoTce));
        QVERIFY(paintedIn(window->grid(), model->index(1, ChartCacheModel::CodigoTce), QColor(0xFF, 0x80, 0x80)));

        // F2 on a title account is refused.
        window->grid()->setCurrentIndex(model->index(0, 1));
        // The selected title account keeps its teal colour.
        QVERIFY(paintedIn(window->grid(), model->index(0, 1), QColor(0x00, 0x80, 0x80)));
        QTest::keyClick(window->grid(), Qt::Key_F2);
        QCOMPARE(m_boxes.last().text, QStringLiteral("CONTAS do Títulos não podem Receber Lançamento.!"));

        // The picker's choice brings the sequence and is kept in the cache.
        window->grid()->setCurrentIndex(model->index(1, 1));
        // The picker is titled with the account's BALCO and TITCO. CheckBox1 narrows the sorted
        // chart to 1100000 and 1111101, and row 1 (1111101, type "S") is chosen, bringing its
        // sequence 15 with it.
        answerModal<TFLTCE>([](TFLTCE *picker) {
            QCOMPARE(picker->lblTitulo()->text(), QStringLiteral("111101 - Caixa"));
            picker->CheckBox1()->click();
            QCOMPARE(picker->model()->rowCount(), 2);
            picker->grid()->setCurrentIndex(picker->model()->index(1, 0));
            QTest::keyClick(picker->grid(), Qt::Key_Return);
        });
        QTest::keyClick(window->grid(), Qt::Key_F2);
        QCOMPARE(model->account(1).codigoTce, QStringLiteral("1111101"));
        QCOMPARE(model->account(1).seqTce, QStringLiteral("15"));
        // The pick reaches the cache file at once, before any save.
        QCOMPARE(loadChartCache(window->cachePath())[1].seqTce, QStringLiteral("15"));

        // Typing an unknown code keeps the sequence; emptying clears it.
        QVERIFY(model->setData(model->index(2, ChartCacheModel::CodigoTce), "7777"));
        // setData still accepts an unknown code: it warns, keeps the old sequence 41 and marks the
        // cell light red.
        QCOMPARE(m_boxes.last().text, QStringLiteral("Conta Não Encontrada no Elenco do TCE-RJ!"));
        QCOMPARE(model->account(2).seqTce, QStringLiteral("41"));
        QCOMPARE(cellBackground(model, 2, ChartCacheModel::CodigoTce), QColor(0xFF, 0x80, 0x80));
        // The known code is typed before saving, since a save with a code the chart lacks is
        // refused and writes nothing.
        QVERIFY(model->setData(model->index(2, ChartCacheModel::CodigoTce), "2131101"));

        window->btnOKClick();
        QCOMPARE(m_boxes.last().text, QStringLiteral("Alteração Salva Com Sucesso!"));
        QCOMPARE(scalar(m_db->database(), "SELECT SEQ_TCE FROM CONPLA_KEBO WHERE BALCO = '111101'").toString(), "15");

        // Export, change, import back.
        const QString exchange = courtFolder() + "plano.xml";
        window->exportTo(exchange);
        // The message separates its parts with carriage returns.
        QCOMPARE(m_boxes.last().text, "Arquivo:\r\r" + exchange + "\r\rSalvo com Sucesso!");
        // Clearing the code clears its sequence too, and the import restores both from the file.
        QVERIFY(model->setData(model->index(1, ChartCacheModel::CodigoTce), QString()));
        QCOMPARE(model->account(1).seqTce, QString());
        window->importFrom(exchange);
        QCOMPARE(m_boxes.last().text, QStringLiteral("Operação Concluída com Sucesso!"));
        QCOMPARE(model->account(1).codigoTce, QStringLiteral("1111101"));
        QCOMPARE(model->account(1).seqTce, QStringLiteral("15"));

        // Only the accounts without relation; not saving first.
        QVERIFY(model->setData(model->index(1, ChartCacheModel::CodigoTce), QString()));
        // Answering No discards the cleared code of 111101, so the list reloaded with only
        // unrelated accounts holds just 110000.
        m_answer = QMessageBox::No;
        window->CheckBox1()->click();
        QCOMPARE(m_boxes.last().text, QStringLiteral("Deseja Salvar Alterações da Lista Antes de Alterar a Exibição?"));
        QCOMPARE(columnTexts(model, ChartCacheModel::Balco), QStringList{"110000"});

        // Edits kept in the cache give way to the database's at the next opening.
        QList<ChartAccount> cache = loadChartCache(window->cachePath());
        cache[1].codigoTce = "2131101";
        cache[1].seqTce = "41";
        saveChartCache(window->cachePath(), cache);
        // The first window is destroyed so that the next one opens the cache afresh and applies
        // the database's relations over it.
        window.reset();
        TFPlanoContas again(*m_session, courtFolder());
        // The cache's edited sequence 41 gives way to the 15 saved in the database.
        QCOMPARE(again.model()->account(1).seqTce, QStringLiteral("15"));
    }

    // Deleting the revenue code relates nothing; a code typed too long is
    // cut to the 18 characters of BALCO_TCE, and saved.
    void revenueCodeClearedOrTypedTooLong()
    {
        m_db->exec("INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1112020000', 'IPTU')");
        m_db->exec("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, BALCO_TCE) VALUES (1, 1, '1112020000', 'N', '11120200')");
        m_db->exec("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (2, 1, '1112020000', 'N')");
        TFM9 window(*m_session, courtFolder());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Emptying ficha 1's cell makes the save write NULL rather than an empty code.
        typeInCell(window.grid(), window.model()->index(0, 1), 8, QString());
        // The 22 typed characters are cut to 18, leaving "1.1.1.2.02.00.00.0".
        typeInCell(window.grid(), window.model()->index(1, 1), 0, "1.1.1.2.02.00.00.00.99");
        QCOMPARE(window.model()->data(window.model()->index(1, 1), Qt::DisplayRole).toString(),
                 QStringLiteral("1.1.1.2.02.00.00.0"));
        QVERIFY(window.btnOKClick());
        QVERIFY(scalar(m_db->database(), "SELECT BALCO_TCE FROM RECDIS WHERE FICHA = 1").isNull());
        QCOMPARE(scalar(m_db->database(), "SELECT BALCO_TCE FROM RECDIS WHERE FICHA = 2").toString(),
                 QStringLiteral("1.1.1.2.02.00.00.0"));
    }

    // The court account's editor takes the 20 characters of CODIGO_TCE.
    void chartCodeTypedTooLong()
    {
        m_db->exec("INSERT INTO CONPLA_KEBO (BALCO, EMPRESA, TITCO) VALUES ('111101', 1, 'Caixa')");
        m_db->exec("INSERT INTO CONDIA (BALCO, EMPRESA, DATAE, DEBIT) VALUES ('111101', 1, '2024-01-05', 10)");
        DataPacket chart = DataPacket::load(courtFolder() + TFLTCE::kFileName);
        // A 20-character code is added to the chart, so the truncated entry is one the chart
        // accepts and the save can succeed.
        chart.rows.append({QString(20, '7'), "CONTA DE CODIGO LONGO", "S", "77"});
        chart.save(courtFolder() + TFLTCE::kFileName);
        TFPlanoContas window(*m_session, courtFolder());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Twenty-five characters typed become the 20 that CODIGO_TCE holds.
        typeInCell(window.grid(), window.model()->index(0, ChartCacheModel::CodigoTce), 0, QString(25, '7'));
        QCOMPARE(window.model()->account(0).codigoTce, QString(20, '7'));
        window.btnOKClick();
        QCOMPARE(m_boxes.last().text, QStringLiteral("Alteração Salva Com Sucesso!"));
        QCOMPARE(scalar(m_db->database(), "SELECT CODIGO_TCE FROM CONPLA_KEBO WHERE BALCO = '111101'").toString(),
                 QString(20, '7'));
    }

    // A changed relation that the court's chart does not take is never
    // saved as if it did: the save names it, writes nothing and keeps the
    // edits. A relation left as the database holds it does not stop a save.
    void chartSaveRefusesRelationsTheChartLacks_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("seq");
        QTest::addColumn<QString>("line");
        QTest::newRow("typed code the chart lacks")
            << "typed" << "9.9.9.9.9.99.99" << "41" << "211201 (entidade 1): 9.9.9.9.9.99.99 não está no Elenco";
        QTest::newRow("imported with another sequence")
            << "imported" << "2131101" << "15" << "211201 (entidade 1): a sequência 15 não é a de 2131101 no Elenco";
        QTest::newRow("imported code the chart lacks")
            << "imported" << "2139999" << "41" << "211201 (entidade 1): 2139999 não está no Elenco";
    }
    void chartSaveRefusesRelationsTheChartLacks()
    {
        QFETCH(QString, how);
        QFETCH(QString, code);
        QFETCH(QString, seq);
        QFETCH(QString, line);
        m_db->exec("INSERT INTO CONPLA_KEBO (BALCO, EMPRESA, TITCO, CODIGO_TCE, SEQ_TCE) VALUES ('211201', 1, 'Fornecedores', '2131101', '41')");
        // 311101 holds a code and sequence that the chart lacks, but since it is left unchanged it
        // must not block the save.
        m_db->exec("INSERT INTO CONPLA_KEBO (BALCO, EMPRESA, TITCO, CODIGO_TCE, SEQ_TCE) VALUES ('311101', 1, 'Antiga', '8888', '99')");
        m_db->exec("INSERT INTO CONDIA (BALCO, EMPRESA, DATAE, DEBIT) VALUES ('211201', 1, '2024-01-05', 10)");
        m_db->exec("INSERT INTO CONDIA (BALCO, EMPRESA, DATAE, DEBIT) VALUES ('311101', 1, '2024-01-05', 10)");
        TFPlanoContas window(*m_session, courtFolder());
        window.show();
        ChartCacheModel *model = window.model();
        QCOMPARE(columnTexts(model, ChartCacheModel::Balco), (QStringList{"211201", "311101"}));
        if (how == QLatin1String("typed")) {
            QVERIFY(model->setData(model->index(0, ChartCacheModel::CodigoTce), code));
        } else {
            // A packet with the exchange file's fields; importing it sets the code and sequence
            // without checking them against the chart.
            DataPacket exchange;
            exchange.fields = {{"BALCO", DataPacketFieldType::String, 20}, {"SIGFIS", DataPacketFieldType::String, 30},
                               {"SEQTCE", DataPacketFieldType::String, 10}};
            exchange.rows = {{"211201", code, seq}};
            exchange.save(courtFolder() + "plano.xml");
            window.importFrom(courtFolder() + "plano.xml");
        }
        // A typed code that is not found keeps the old sequence 41, while an import takes the
        // sequence from the file.
        QCOMPARE(model->account(0).seqTce, seq);
        // Cleared so that the save's refusal is the only box counted.
        m_boxes.clear();

        window.btnOKClick();
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes[0].caption, QStringLiteral("Atenção"));
        QCOMPARE(m_boxes[0].text, "Nenhuma alteração foi gravada. As contas abaixo estão relacionadas a códigos que o "
                                  "Elenco de Contas do TCE-RJ não aceita:\r\r"
                                      + line
                                      + "\r\rCorrija-as (F2 localiza as contas do TCE-RJ) ou apague o código. Suas "
                                        "alterações continuam na lista.");
        // Nothing is written to the database, and the edit is kept in both the model and the cache
        // file.
        QCOMPARE(scalar(m_db->database(), "SELECT CODIGO_TCE FROM CONPLA_KEBO WHERE BALCO = '211201'").toString(),
                 "2131101");
        QCOMPARE(scalar(m_db->database(), "SELECT SEQ_TCE FROM CONPLA_KEBO WHERE BALCO = '211201'").toString(), "41");
        QCOMPARE(model->account(0).codigoTce, code);
        QCOMPARE(loadChartCache(window.cachePath())[0].codigoTce, code);

        // Put right, it is saved; the old relation of 311101 stays as it was.
        QVERIFY(model->setData(model->index(0, ChartCacheModel::CodigoTce), "2131101"));
        // Typing 2131101 brings its chart sequence 41, which puts the relation right, and the save
        // goes through.
        window.btnOKClick();
        QCOMPARE(m_boxes.last().text, QStringLiteral("Alteração Salva Com Sucesso!"));
        QCOMPARE(scalar(m_db->database(), "SELECT SEQ_TCE FROM CONPLA_KEBO WHERE BALCO = '211201'").toString(), "41");
    }

    // An account of the working copy that the database no longer has is
    // reported at one save and leaves the list, not at every save.
    void chartAccountGoneIsToldOnce()
    {
        m_db->exec("INSERT INTO CONPLA_KEBO (BALCO, EMPRESA, TITCO) VALUES ('111101', 1, 'Caixa')");
        m_db->exec("INSERT INTO CONDIA (BALCO, EMPRESA, DATAE, DEBIT) VALUES ('111101', 1, '2024-01-05', 10)");
        // A cache holding 555555, which the database lacks; opening keeps it in the list, as the
        // refresh rules keep accounts that are gone.
        saveChartCache(courtFolder() + kChartCacheFile, {{"555555", "Extinta", "2131101", "41", 1}});
        TFPlanoContas window(*m_session, courtFolder());
        QCOMPARE(columnTexts(window.model(), ChartCacheModel::Balco), (QStringList{"111101", "555555"}));
        // Counts every box reporting accounts that are gone, so a repeat at the second save would
        // show up.
        const auto gone = [this] {
            return std::count_if(m_boxes.cbegin(), m_boxes.cend(), [](const MessageBox::Shown &box) {
                return box.text.startsWith(QStringLiteral("Contas da lista que o banco de dados não tem mais"));
            });
        };
        window.btnOKClick();
        QCOMPARE(gone(), 1);
        // The report names the account with its entity, and the account then leaves the list and
        // the status count.
        QVERIFY(m_boxes.last().text.endsWith(QStringLiteral("555555 (entidade 1)")));
        QCOMPARE(columnTexts(window.model(), ChartCacheModel::Balco), QStringList{"111101"});
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("1 Registro Encontrados..."));
        window.btnOKClick();
        // After leaving the list it is also gone from the cache file, so the second save has
        // nothing to report.
        QCOMPARE(gone(), 1);
        QCOMPARE(loadChartCache(window.cachePath()).size(), 1);
    }
};

QTEST_MAIN(TestCourtWindows)
#include "tst_court_windows.moc"
