/*
 * Checks the entity search dialog against three entities seeded into TABEMPRESA before every test:
 * its title and headers, rows listed by name, the three ways Enter confirms, confirming by double
 * click, and cancelling with Voltar. init prepares the window-test database and inserts the rows.
 * Each test builds a fresh dialog through open. cleanup destroys the dialog before the fixture is
 * torn down.
 */
#include "registries/ui/tfrm_pesquisa_empresa.h"
#include "shell/database_session.h"
#include "shell/installation.h"
#include "item_view_clicks.h"
#include "window_test_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

class TestEntitySearchDialog : public QObject, private WindowTestFixture
{
    Q_OBJECT

private:
    // Built anew by open in each test and reset in cleanup ahead of tearDownWindowTest, so the
    // dialog built on m_session's database never outlives that teardown.
    std::unique_ptr<TFrmPesquisaEmpresa> m_dialog;

    // Waiting for the window to be exposed lets focus changes and key clicks reach shown widgets.
    void open()
    {
        m_dialog = std::make_unique<TFrmPesquisaEmpresa>(m_session->database());
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    }

    // Rows follow the grid's order, which is by name, so row 1 is "Fundo de Saúde" (entity 3) and
    // row 2 is "Prefeitura São José" (entity 1); column 1 is the name column.
    void selectRow(int row)
    {
        m_dialog->grid()->setCurrentIndex(m_dialog->grid()->model()->index(row, 1));
    }

private slots:
    void init()
    {
        setUpWindowTest(QStringLiteral("2024"), QStringLiteral("pesquisa"));
        m_db->exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (1, 'Prefeitura São José', 101)"));
        // Entity 2 has a NULL CODAUDESP, which the grid shows as an empty third cell.
        m_db->exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (2, 'Câmara Municipal', NULL)"));
        m_db->exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (3, 'Fundo de Saúde', 303)"));
    }
    void cleanup()
    {
        m_dialog.reset();
        tearDownWindowTest();
    }

    void listsTheEntitiesByName()
    {
        open();
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Pesquisa de Entidades"));
        QCOMPARE(m_dialog->findChild<QLabel *>(QStringLiteral("pnlTitulo"))->text(), QStringLiteral(" PESQUISA ENTIDADES"));
        const QAbstractItemModel *model = m_dialog->grid()->model();
        QStringList titles;
        for (int column = 0; column < model->columnCount(); ++column)
            titles << model->headerData(column, Qt::Horizontal).toString();
        // The court's code of the management unit is titled "SIGFIS".
        QCOMPARE(titles, (QStringList{"EMPRESA", "NOME", "SIGFIS"}));
        QStringList rows;
        for (int row = 0; row < model->rowCount(); ++row)
            rows << QStringLiteral("%1|%2|%3").arg(model->index(row, 0).data().toString(),
                                                   model->index(row, 1).data().toString(),
                                                   model->index(row, 2).data().toString());
        // The order is by NOME, not by EMPRESA, so entity 2 comes first and entity 1 comes last.
        QCOMPARE(rows, (QStringList{"2|Câmara Municipal|", "3|Fundo de Saúde|303", "1|Prefeitura São José|101"}));
        // With no selection made, the current entity is the first row in name order.
        QCOMPARE(m_dialog->current()->empresa, 2);
    }

    // Enter confirms the current row wherever the focus is.
    void enterConfirms_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("grid") << "grdLocEmpresa";
        QTest::newRow("ok") << "btnOk";
        QTest::newRow("voltar") << "btnVoltar";
    }
    void enterConfirms()
    {
        QFETCH(QString, target);
        open();
        // Row 1 is entity 3, so each of the three focus targets must confirm that same row.
        selectRow(1);
        QWidget *widget = m_dialog->findChild<QWidget *>(target);
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_Return);
        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
        const auto chosen = m_dialog->current();
        QVERIFY(chosen);
        QCOMPARE(chosen->empresa, 3);
        QCOMPARE(chosen->nome, QStringLiteral("Fundo de Saúde"));
        // The integer 303 stored in CODAUDESP comes back as text.
        QCOMPARE(chosen->codaudesp, QStringLiteral("303"));
    }

    void doubleClickConfirms()
    {
        open();
        // Row 2 in name order is entity 1; a double click accepts without a separate confirm.
        doubleClickRow(m_dialog->grid(), 2, 1);
        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
        QCOMPARE(m_dialog->current()->empresa, 1);
    }

    void voltarCancels()
    {
        open();
        // A row is current before cancelling, so the test shows that Voltar rejects even when
        // there is a choice to confirm.
        selectRow(2);
        m_dialog->btnVoltar()->click();
        QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
        QVERIFY(m_dialog->isHidden());
    }
};

QTEST_MAIN(TestEntitySearchDialog)
#include "tst_tfrm_pesquisa_empresa.moc"
