/*
 * Widget tests of the relationship windows. TFSIGFISEntidade edits TABEMPRESA.CODAUDESP and
 * TFFonte edits FONCODIGO.FONCODIGOTCE, which is checked against the court's source list written
 * under courtFolder(). WindowTestFixture provides m_db, m_session, the captured boxes in m_boxes,
 * and m_answer. init seeds two companies and three sources: one with "0.01", one with no code, and
 * one with 999, which the court list lacks. Helpers edit a cell through its real editor, open a
 * window by name, and read a cell's display text. The tests cover saving, refusals, changes by
 * other users, discarding, colours, the TFLFonte picker and the remittance step.
 */
#include "relationships/ui/relationship_grid.h"
#include "relationships/ui/tffonte.h"
#include "relationships/ui/tflfonte.h"
#include "relationships/ui/tfsigfisentidade.h"
#include "shell/database_session.h"
#include "shell/installation.h"
#include "widgets/message_box.h"
#include "item_view_clicks.h"
#include "sigfis_files/budget_files.h"
#include "step_harness.h"
#include "window_test_fixture.h"
#include "window_test_helpers.h"

#include <QApplication>
#include <QBrush>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

class TestRelationshipWindows : public QObject, private WindowTestFixture
{
    Q_OBJECT

private:
    // Opens the real editor, selects its text with Ctrl+A, then types the new text, or presses
    // Delete for an empty one. The editor is left open, so the value is committed only when the
    // window saves or the cell is left.
    void editCell(RelationshipWindow &window, int row, const QString &field, const QString &text)
    {
        RelationshipTableModel *model = window.model();
        const QModelIndex index = model->index(row, model->gridColumn(field));
        window.grid()->setCurrentIndex(index);
        window.grid()->edit(index);
        QWidget *editor = window.grid()->indexWidget(index);
        // Fails the test if the grid did not open an editor for the cell.
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(editor, Qt::Key_Delete);
        else
            QTest::keyClicks(editor, text);
    }

    // Any name other than "entidade" opens TFFonte.
    std::unique_ptr<RelationshipWindow> openWindow(const QString &name)
    {
        if (name == QLatin1String("entidade"))
            return std::make_unique<TFSIGFISEntidade>(*m_session);
        return std::make_unique<TFFonte>(*m_session, courtFolder());
    }

    QString cell(RelationshipWindow &window, int row, const QString &field)
    {
        RelationshipTableModel *model = window.model();
        // Reads through the model, so it shows edits that have not been saved yet.
        return model->data(model->index(row, model->gridColumn(field)), Qt::DisplayRole).toString();
    }

private slots:
    void init()
    {
        setUpWindowTest();
        // Company 1 starts with code 101 and company 2 with none. Negative and conflict tests
        // depend on those values.
        m_db->exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (1, 'Prefeitura', 101)"));
        m_db->exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (2, 'Câmara Municipal', NULL)"));
        // "0.01" is related to the court's 001 through its digits. Source 1001 has no code and
        // 1002 holds 999, which the court list lacks.
        m_db->exec(QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, TIPO, FONCODIGOTCE) VALUES "
                                  "('1000', 'Ordinários', '1', '0.01')"));
        m_db->exec(QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, TIPO) VALUES ('1001', 'Saúde', '1')"));
        m_db->exec(QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, TIPO, FONCODIGOTCE) VALUES "
                                  "('1002', 'Educação', '1', '999')"));
        writeTheCourtsSources();
    }
    void cleanup() { tearDownWindowTest(); }

    void entityEditSavedAndSeenAgain()
    {
        {
            // The window lives in its own block, so it is destroyed before the stored value is
            // checked.
            TFSIGFISEntidade window(*m_session);
            window.show();
            QCOMPARE(window.windowTitle(), QStringLiteral("Relacionamento das Entidades Contábeis (KEBO - SIGFIS)"));
            QCOMPARE(window.findChild<QLabel *>("pnlTitulo")->text(),
                     QStringLiteral("  Relacionamento dos Códigos da Entidade com os Códigos SIGFIS"));
            QStringList titles;
            for (int column = 0; column < window.model()->columnCount(); ++column)
                titles << window.model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
            QCOMPARE(titles, (QStringList{"Empresa", "Descrição da Unidade", "Código SIGFIS"}));
            // The description column is shown read-only.
            QVERIFY(!(window.model()->flags(window.model()->index(0, 1)) & Qt::ItemIsEditable));

            editCell(window, 1, "CODAUDESP", "202");
            QVERIFY(window.btnOKClick()); // saves the open editor too
            QCOMPARE(m_boxes.size(), 1);
            QCOMPARE(m_boxes[0].caption, QStringLiteral("Atenção"));
            QCOMPARE(m_boxes[0].text, QStringLiteral("Alteração Salva Com Sucesso!"));
            QVERIFY(window.isVisible()); // stays open
        }
        QCOMPARE(scalar(m_db->database(), "SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 2").toInt(), 202);
        // The second window is built after the connection is closed, so its 202 is loaded again
        // rather than carried over from the first window.
        m_db->closeDatabase();
        TFSIGFISEntidade again(*m_session);
        QCOMPARE(cell(again, 1, "CODAUDESP"), QStringLiteral("202"));
    }

    void entityTextRefused()
    {
        TFSIGFISEntidade window(*m_session);
        window.show();
        // Text in an integer column is refused with one box, and the cell keeps 101.
        QVERIFY(!window.model()->setData(window.model()->index(0, 2), QStringLiteral("12a")));
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(cell(window, 0, "CODAUDESP"), QStringLiteral("101"));
    }

    void changeBehindTheWindowsBackFails()
    {
        TFSIGFISEntidade window(*m_session);
        window.show();
        editCell(window, 0, "CODAUDESP", "111");
        editCell(window, 1, "CODAUDESP", "222");
        // Company 1 is changed behind the window after both edits were typed.
        m_db->exec(QStringLiteral("UPDATE TABEMPRESA SET CODAUDESP = 555 WHERE EMPRESA = 1"));

        // The save fails as a whole. One warning names company 1 and the 555 now stored but not
        // company 2, which stays null in the database. Both edits remain on screen.
        QVERIFY(!window.btnOKClick());
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes[0].icon, MessageBox::Icon::Warning);
        QVERIFY(m_boxes[0].text.contains(QStringLiteral("EMPRESA 1: alterado por outro usuário desde a leitura")));
        QVERIFY(m_boxes[0].text.contains(QStringLiteral("555")));
        QVERIFY(!m_boxes[0].text.contains(QStringLiteral("EMPRESA 2")));
        QCOMPARE(scalar(m_db->database(), "SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 1").toInt(), 555);
        QVERIFY(scalar(m_db->database(), "SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 2").isNull());
        QCOMPARE(cell(window, 0, "CODAUDESP"), QStringLiteral("111"));
        QCOMPARE(cell(window, 1, "CODAUDESP"), QStringLiteral("222"));
    }

    // "Voltar" with an edit asks whether to save it; "Não" discards it.
    void backDiscardsEdits()
    {
        {
            TFSIGFISEntidade window(*m_session);
            window.show();
            // Empties company 1's code through the model, leaving an unsaved edit.
            window.model()->setData(window.model()->index(0, 2), QString());
            QCOMPARE(cell(window, 0, "CODAUDESP"), QString());
            // Answers "Não" to the save question, which is the only box shown.
            m_answer = QMessageBox::No;
            QTest::mouseClick(window.btncancelar(), Qt::LeftButton);
            QCOMPARE(window.result(), int(QDialog::Rejected));
            QVERIFY(!window.isVisible());
        }
        // The database keeps 101 after the window closes rejected.
        QCOMPARE(scalar(m_db->database(), "SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 1").toInt(), 101);
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes[0].text, QStringLiteral("Salvar as alterações?"));
    }

    // Deleting every digit of a court code and leaving the cell relates
    // nothing: the database gets null, never what was left in the editor.
    void clearingACodeStoresNoCode_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("stored");
        QTest::newRow("entidade") << "entidade" << "CODAUDESP" << "SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 1";
        QTest::newRow("fonte") << "fonte" << "FONCODIGOTCE" << "SELECT FONCODIGOTCE FROM FONCODIGO WHERE FONCODIGO = '1000'";
    }
    void clearingACodeStoresNoCode()
    {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(QString, stored);
        // Gives company 1 a four-digit code. The length check below then proves both windows start
        // with something to delete, since source 1000 already holds "0.01".
        m_db->exec(QStringLiteral("UPDATE TABEMPRESA SET CODAUDESP = 4220 WHERE EMPRESA = 1"));
        auto opened = openWindow(window);
        opened->show();
        QVERIFY(QTest::qWaitForWindowExposed(opened.get()));
        const int length = int(cell(*opened, 0, field).size());
        QVERIFY(length > 0);
        typeInCell(opened->grid(), opened->model()->index(0, opened->model()->gridColumn(field)), length, QString());
        QCOMPARE(cell(*opened, 0, field), QString());
        QVERIFY(opened->btnOKClick());
        // The stored value is null, not an empty string.
        QVERIFY(scalar(m_db->database(), stored).isNull());
    }

    // An editor takes no more than its database column holds, so the save
    // is never refused for a code typed too long.
    void typedCodeKeepsToItsColumn_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("stored");
        // The integer editor drops letters and keeps nine digits, so "12a34567890123" becomes
        // "123456789". The source code editor keeps four characters, so "0.010" becomes "0.01".
        QTest::newRow("entidade: inteiro") << "entidade" << "CODAUDESP" << "12a34567890123" << "123456789"
                                           << "SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 1";
        QTest::newRow("fonte: 4") << "fonte" << "FONCODIGOTCE" << "0.010" << "0.01"
                                  << "SELECT FONCODIGOTCE FROM FONCODIGO WHERE FONCODIGO = '1000'";
    }
    void typedCodeKeepsToItsColumn()
    {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, stored);
        auto opened = openWindow(window);
        opened->show();
        QVERIFY(QTest::qWaitForWindowExposed(opened.get()));
        typeInCell(opened->grid(), opened->model()->index(0, opened->model()->gridColumn(field)), 10, typed);
        QCOMPARE(cell(*opened, 0, field), kept);
        QVERIFY(opened->btnOKClick());
        QCOMPARE(m_boxes.last().text, QStringLiteral("Alteração Salva Com Sucesso!"));
        QCOMPARE(scalar(m_db->database(), stored).toString(), kept);
    }

    void fonteColoursAndCourtLine()
    {
        TFFonte window(*m_session, courtFolder());
        window.show();
        QCOMPARE(window.windowTitle(), QStringLiteral("(KEBO - SIGFIS)"));
        const QAbstractItemModel *model = window.model();
        const int tce = window.model()->gridColumn("FONCODIGOTCE");
        // Row 0's "0.01" matches the court's 001, so it gets the normal code colour. Rows 1 and 2
        // are light red because one is empty and the other unknown. A plain column uses the
        // lighter colour.
        QCOMPARE(cellBackground(model, 0, tce), QColor(239, 239, 230)); // 0.01 is 001 of the court
        QCOMPARE(cellBackground(model, 1, tce), QColor(0xFF, 0x80, 0x80)); // empty
        QCOMPARE(cellBackground(model, 2, tce), QColor(0xFF, 0x80, 0x80)); // 999 unknown
        QCOMPARE(cellBackground(model, 1, 0), QColor(247, 247, 239));
        // Selected cells are orange, a missing or unknown court code red.
        const std::pair<QModelIndex, QColor> selected[] = {{model->index(0, tce), QColor(0xFF, 0xB6, 0x6C)},
                                                           {model->index(1, tce), QColor(0xFF, 0x00, 0x00)},
                                                           {model->index(2, tce), QColor(0xFF, 0x00, 0x00)},
                                                           {model->index(1, 0), QColor(0xFF, 0xB6, 0x6C)}};
        // Each cell is made current, then its painted colour is checked.
        for (const auto &[cell, colour] : selected) {
            window.grid()->setCurrentIndex(cell);
            QVERIFY(paintedIn(window.grid(), cell, colour));
        }
        // Only the court-code title stands out: bold, underlined, white.
        const QFont title = model->headerData(tce, Qt::Horizontal, Qt::FontRole).value<QFont>();
        QVERIFY(title.bold() && title.underline());
        QCOMPARE(model->headerData(tce, Qt::Horizontal, Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::white));
        QVERIFY(!model->headerData(0, Qt::Horizontal, Qt::FontRole).isValid());
        // The court line shows the description of the current row's court code after 17 spaces.
        // Row 0's "0.01" finds 001, "ORDINARIOS DO TESOURO".
        QCOMPARE(window.lblTitulo2()->text(), QString(17, ' ') + "ORDINARIOS DO TESOURO");
        // The keys move up to row 1 and back down to row 2. Its 999 has no court description, so
        // the line ends empty.
        window.grid()->setCurrentIndex(model->index(2, 0));
        QTest::keyClick(window.grid(), Qt::Key_Up);
        QTest::keyClick(window.grid(), Qt::Key_Down);
        QCOMPARE(window.lblTitulo2()->text(), QString());
    }

    void fontePickerChoosesTheCode()
    {
        TFFonte window(*m_session, courtFolder());
        window.show();
        // Row 1, column 2 is source 1001's court code.
        window.grid()->setCurrentIndex(window.model()->index(1, 2));
        // The handler is registered before F2 opens the picker modally, and runs on the picker
        // when it appears.
        answerModal<TFLFonte>([](TFLFonte *picker) {
            QCOMPARE(picker->windowTitle(), QStringLiteral("SIGFIS - Fonte de Recurso"));
            QCOMPARE(picker->statusBar()->currentMessage(), QStringLiteral("3 Registro Encontrados"));
            // Listed in code order: 001, 050, 100.
            QCOMPARE(picker->model()->value(1, "CODIGO"), QStringLiteral("050"));
            picker->grid()->setCurrentIndex(picker->model()->index(1, 0));
            QTest::keyClick(picker->grid(), Qt::Key_Return);
        });
        QTest::keyClick(window.grid(), Qt::Key_F2);
        QCOMPARE(cell(window, 1, "FONCODIGOTCE"), QStringLiteral("050"));
        // Once "050" is chosen, the cell leaves the missing-code red, because 050 is on the court
        // list.
        QCOMPARE(cellBackground(window.model(), 1, 2), QColor(247, 247, 239));

        // Back in the picker keeps the code.
        answerModal<TFLFonte>([](TFLFonte *picker) { QTest::mouseClick(picker->btncancelar(), Qt::LeftButton); });
        QTest::keyClick(window.grid(), Qt::Key_F2);
        QCOMPARE(cell(window, 1, "FONCODIGOTCE"), QStringLiteral("050"));

        QVERIFY(window.btnOKClick());
        QCOMPARE(scalar(m_db->database(), "SELECT FONCODIGOTCE FROM FONCODIGO WHERE FONCODIGO = '1001'").toString(),
                 QStringLiteral("050"));
    }

    void fontePickerWithoutCourtFile()
    {
        // Without the court file, the picker shows one warning and lists no codes.
        QFile::remove(courtFolder() + TFLFonte::kFileName);
        TFLFonte picker(courtFolder());
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes[0].caption, QStringLiteral("ATENÇÃO"));
        QCOMPARE(m_boxes[0].text, QStringLiteral("Arquivo XML não encontrado, faça o Download do Módulo:\r\r"
                                                 "Arquivos Auxiliares (Tabdef)\r\rInstale a Atualização "));
        QCOMPARE(picker.statusBar()->currentMessage(), QStringLiteral("0 Registro Encontrados"));

        // Without the court file only empty codes are marked.
        TFFonte window(*m_session, courtFolder());
        // With no court list, the 999 of source 1002 is no longer marked. Only the empty code of
        // 1001 stays red.
        QCOMPARE(cellBackground(window.model(), 2, 2), QColor(239, 239, 230));
        QCOMPARE(cellBackground(window.model(), 1, 2), QColor(0xFF, 0x80, 0x80));
    }

    // A code the court's list lacks is never saved as a relation: the save
    // names the source, writes nothing and keeps the edits; the code already
    // stored for 1002 (999, unknown too) does not stop other saves.
    void fonteSaveRefusesCodesTheCourtLacks_data()
    {
        // Letters and the digits 124 are not on the court list, so the save is refused. "050" and
        // "0.50" are accepted and stored exactly as typed.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("saved");
        QTest::newRow("letters") << "ZZZZ" << false;
        QTest::newRow("digits the list lacks") << "124" << false;
        QTest::newRow("a code of the list") << "050" << true;
        QTest::newRow("punctuated code of the list") << "0.50" << true;
    }
    void fonteSaveRefusesCodesTheCourtLacks()
    {
        QFETCH(QString, typed);
        QFETCH(bool, saved);
        TFFonte window(*m_session, courtFolder());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        editCell(window, 1, "FONCODIGOTCE", typed);

        // One box either way, always with the caption "Atenção".
        QCOMPARE(window.btnOKClick(), saved);
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes[0].caption, QStringLiteral("Atenção"));
        const QVariant stored = scalar(m_db->database(), "SELECT FONCODIGOTCE FROM FONCODIGO WHERE FONCODIGO = '1001'");
        if (saved) {
            QCOMPARE(m_boxes[0].text, QStringLiteral("Alteração Salva Com Sucesso!"));
            QCOMPARE(stored.toString(), typed);
            return;
        }
        QCOMPARE(m_boxes[0].icon, MessageBox::Icon::Warning);
        // The warning lists each refused source as "key: code" and says the edits remain on
        // screen.
        QCOMPARE(m_boxes[0].text, "Nenhuma alteração foi gravada. Os códigos do TCE abaixo não estão na tabela "
                                  "\"FONTE DE RECURSO\" do TCE-RJ:\r\r1001: "
                                      + typed
                                      + "\r\rCorrija-os (F2 lista os códigos do TCE-RJ) ou apague-os. Suas alterações "
                                        "continuam na tela.");
        // Nothing was stored, and the cell keeps the refused text in light red.
        QVERIFY(stored.isNull());
        QCOMPARE(cell(window, 1, "FONCODIGOTCE"), typed);
        QCOMPARE(cellBackground(window.model(), 1, 2), QColor(0xFF, 0x80, 0x80));

        // Put right, the edit is saved.
        editCell(window, 1, "FONCODIGOTCE", "100");
        QVERIFY(window.btnOKClick());
        QCOMPARE(scalar(m_db->database(), "SELECT FONCODIGOTCE FROM FONCODIGO WHERE FONCODIGO = '1001'").toString(),
                 QStringLiteral("100"));
    }

    // The remittance writes what the window saved, and stops logging it.
    void savedSourceReachesTheRemittance()
    {
        // The harness runs the remittance step on the same database the window writes to.
        StepHarness harness(*m_db);
        writeTheCourtsSources(); // the harness's own is empty
        harness.inputs.unidade = QStringLiteral("12");
        // Counts error-log rows that quote source "1001", the one without a court code.
        const auto unrelated = [](const QList<ErrorLogRow> &errors) {
            return std::count_if(errors.cbegin(), errors.cend(),
                                 [](const ErrorLogRow &row) { return row.erro.contains(QStringLiteral("\"1001\"")); });
        };
        // Before any relation is saved, the step logs source 1001 once.
        QCOMPARE(unrelated(harness.run<FonteStep>(QStringLiteral("Fonte.txt")).errors), 1);

        TFFonte window(*m_session, courtFolder());
        // Sets the code through the model without opening an editor, then saves.
        window.model()->setData(window.model()->index(1, 2), QStringLiteral("050"));
        QVERIFY(window.btnOKClick());

        const auto result = harness.run<FonteStep>(QStringLiteral("Fonte.txt"));
        QCOMPARE(unrelated(result.errors), 0);
        // The record holds the unit padded to four, court code 050 followed by source 1001, the
        // description SAUDE padded to 80, and 2024.
        QVERIFY(harness.records(QStringLiteral("Fonte.txt")).contains(QStringLiteral("  12 0501001")
                                                                       + QStringLiteral("SAUDE").leftJustified(80)
                                                                       + QStringLiteral("2024")));
    }

private:
    // Written out of code order (100, 001, 050), so the picker's 001, 050, 100 listing comes from
    // its own sorting.
    void writeTheCourtsSources() const
    {
        writeCourtSources({{QStringLiteral("100"), QStringLiteral("RECURSOS ORDINARIOS")},
                           {QStringLiteral("001"), QStringLiteral("ORDINARIOS DO TESOURO")},
                           {QStringLiteral("050"), QStringLiteral("SAUDE - SUS")}});
    }
};

// A full application object is needed because the windows are shown.
QTEST_MAIN(TestRelationshipWindows)
#include "tst_relationship_windows.moc"
