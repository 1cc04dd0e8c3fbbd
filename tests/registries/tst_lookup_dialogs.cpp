/*
 * Seeds the test database once with three bank accounts, two link groups and three links. Sheet 1
 * uses link 002/010, and account 0101-1 uses 001/002. The tests then drive TFrmpesqconta and
 * TFrmPesquisaVinculo as their callers would. All tests share these rows because they are inserted
 * in initTestCase, not per test. treeCaptions flattens a tree model so that a whole tree compares
 * as one string list.
 */
#include "registries/ui/tfrm_pesquisa_vinculo.h"
#include "registries/ui/tfrmpesqconta.h"
#include "widgets/message_box.h"
#include "item_view_clicks.h"
#include "test_installation.h"
#include "window_test_helpers.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTreeView>

// The account and funding-link lookups as their callers use them.
class TstLookupDialogs : public QObject
{
    Q_OBJECT

private:
    TestInstallation m_db;

    // Pre-order walk of column 0: each node's caption comes before its children's. Example: group
    // 001 with link 002 yields "001   RECURSOS ORDINARIOS", then "001 002   IMPOSTOS".
    static QStringList treeCaptions(const QAbstractItemModel *model, const QModelIndex &parent = {})
    {
        QStringList captions;
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex node = model->index(row, 0, parent);
            captions << node.data().toString();
            captions << treeCaptions(model, node);
        }
        return captions;
    }

private slots:
    void initTestCase()
    {
        const QString account = QStringLiteral(
            "INSERT INTO DESCON (CONTA, BANCO, EMPRESA, RECUR, SALDO) VALUES (?, ?, ?, ?, ?)");
        // The balances are positive with cents, zero and negative, so the grid's formatting is
        // checked in all three cases.
        m_db.exec(account, {"0101-1", "001", 1, "MOVIMENTO", 1234.56});
        m_db.exec(account, {"0102-9", "104", 1, "ARRECADACAO", 0});
        m_db.exec(account, {"2201-0", "001", 2, "CAMARA", -10.00});
        m_db.exec(QStringLiteral("INSERT INTO VINGRUPO (VINGRUPO, VINGRUPONOME) VALUES ('001', 'RECURSOS ORDINARIOS')"));
        m_db.exec(QStringLiteral("INSERT INTO VINGRUPO (VINGRUPO, VINGRUPONOME) VALUES ('002', 'CONVENIOS')"));
        const QString link = QStringLiteral("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES (?, ?, ?)");
        m_db.exec(link, {"001", "001", "ALUGUEIS"});
        m_db.exec(link, {"001", "002", "IMPOSTOS"});
        m_db.exec(link, {"002", "010", "SAUDE DA FAMILIA"});
        // Only 002/010 (by sheet 1) and 001/002 (by account 0101-1) are in use. 001/001 ALUGUEIS
        // is unused and is hidden while the check box is on.
        m_db.exec(QStringLiteral("INSERT INTO DESDIS (FICHA, VINGRUPO, VINCODIGO) VALUES (1, '002', '010')"));
        m_db.exec(QStringLiteral("UPDATE DESCON SET VINGRUPO = '001', VINCODIGO = '002' WHERE CONTA = '0101-1'"));
    }

    void accountLookupKeepsTheLastConfirmedAccount()
    {
        {
            TFrmpesqconta dialog(m_db.database());
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Pesquisa de contas"));
            // Rows come in description order: ARRECADACAO (0102-9), CAMARA (2201-0), MOVIMENTO
            // (0101-1). Row 2 is therefore 0101-1, shown as 1.234,56, and row 1 is 2201-0, shown
            // as -10,00.
            QCOMPARE(dialog.grid()->model()->rowCount(), 3);
            QCOMPARE(dialog.grid()->model()->index(2, 6).data().toString(), QStringLiteral("1.234,56"));
            QCOMPARE(dialog.grid()->model()->index(1, 6).data().toString(), QStringLiteral("-10,00"));
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            // Double-clicking row 1 (2201-0) both picks the account and accepts the dialog.
            doubleClickRow(dialog.grid(), 1);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(dialog.current()->conta, QStringLiteral("2201-0"));
            QCOMPARE(dialog.current()->empresa.toInt(), 2);
        }
        TFrmpesqconta again(m_db.database());
        // The first dialog is already destroyed, yet a new one starts on 2201-0. The last
        // confirmed account outlives the dialog instance.
        QCOMPARE(again.current()->conta, QStringLiteral("2201-0"));
    }

    void accountSearchByCodeAndBank()
    {
        TFrmpesqconta dialog(m_db.database());
        // "01" matches codes that start with it: 0101-1 and 0102-9, but not 2201-0. Return in the
        // code edit runs the search.
        dialog.editConta()->setText(QStringLiteral("01"));
        QTest::keyClick(dialog.editConta(), Qt::Key_Return);
        QCOMPARE(dialog.grid()->model()->rowCount(), 2);
        dialog.editBanco()->setText(QStringLiteral("104"));
        dialog.btnProcurar()->click();
        QCOMPARE(dialog.grid()->model()->rowCount(), 1);
        // With one row left, current() follows it. Searching never accepts the dialog.
        QCOMPARE(dialog.current()->recur, QStringLiteral("ARRECADACAO"));
        QVERIFY(dialog.result() != QDialog::Accepted);
    }

    void accountColumnTitleOrdersTheRows()
    {
        TFrmpesqconta dialog(m_db.database());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Emitting sectionClicked directly sorts by column 1, the account code, without simulating
        // a mouse click. The lowest code, 0101-1, comes first, and current() moves to it.
        emit dialog.grid()->horizontalHeader()->sectionClicked(1);
        QCOMPARE(dialog.grid()->model()->index(0, 1).data().toString(), QStringLiteral("0101-1"));
        QCOMPARE(dialog.current()->conta, QStringLiteral("0101-1"));
    }

    void linkTreeOfUsedLinks()
    {
        TFrmPesquisaVinculo dialog(m_db.database());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Pesquisa de Vínculos"));
        // The check box starts on, so only used links show: both groups, but only IMPOSTOS and
        // SAUDE DA FAMILIA under them. Group captions are "code   name"; link captions are "group
        // code   name".
        QVERIFY(dialog.check()->isChecked());
        QCOMPARE(treeCaptions(dialog.tree()->model()),
                 QStringList({"001   RECURSOS ORDINARIOS", "001 002   IMPOSTOS", "002   CONVENIOS",
                              "002 010   SAUDE DA FAMILIA"}));
        dialog.check()->click();
        // With the box off, every link shows: 2 groups plus 3 links gives 5 captions.
        QCOMPARE(treeCaptions(dialog.tree()->model()).size(), 5);
    }

    void choosingALinkMovesTheRow()
    {
        TFrmPesquisaVinculo dialog(m_db.database());
        dialog.check()->click(); // every link
        const QAbstractItemModel *model = dialog.tree()->model();
        // Row 1 is group 002, and its only child is link 010.
        const QModelIndex group2 = model->index(1, 0);
        dialog.tree()->setCurrentIndex(model->index(0, 0, group2));
        QCOMPARE(dialog.current()->vincodigo, QStringLiteral("010"));
        // A group node moves nothing: the link chosen before stays.
        dialog.tree()->setCurrentIndex(model->index(0, 0));
        // Selecting group 001 left the group at 002, so current() still holds the earlier link.
        QCOMPARE(dialog.current()->vingrupo, QStringLiteral("002"));
        dialog.btnConfirmar()->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void searchByName()
    {
        TFrmPesquisaVinculo dialog(m_db.database());
        // Lowercase "imp" finds IMPOSTOS, and its group is kept as the parent node.
        dialog.edit1()->setText(QStringLiteral("imp"));
        QTest::keyClick(dialog.edit1(), Qt::Key_Return);
        QCOMPARE(treeCaptions(dialog.tree()->model()),
                 QStringList({"001   RECURSOS ORDINARIOS", "001 002   IMPOSTOS"}));
    }

    void confirmingWithoutANodeAsksForOne()
    {
        // The hook is cleared before any check. A failing check returns early and so cannot leave
        // the hook writing into this destroyed local list.
        QList<MessageBox::Shown> shown;
        recordMessageBoxes(shown);
        TFrmPesquisaVinculo dialog(m_db.database());
        dialog.btnConfirmar()->click();
        MessageBox::setHook({});
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().text, QStringLiteral("Clique duas vezes sobre o grupo e escolha o vínculo!"));
        // The warning keeps the dialog open and unaccepted.
        QVERIFY(dialog.result() != QDialog::Accepted);
    }
};

// The dialogs are shown, so a full GUI application is needed.
QTEST_MAIN(TstLookupDialogs)
#include "tst_lookup_dialogs.moc"
