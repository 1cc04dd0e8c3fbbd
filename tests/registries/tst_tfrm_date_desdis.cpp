/*
 * Drives TfrmDateDesdis against a real database that WindowTestFixture builds fresh for each test.
 * init seeds three DESDIS sheets: 1 dated 2024-01-02, 2 undated, and 3 extra-budgetary and dated.
 * Date changes stay pending in the form's BudgetSheetDateModel (cdsConta) until btnOK saves them
 * all in one go. storedDates reads DESDIS directly to show what actually reached the database, and
 * m_boxes holds the texts of the message boxes shown. cleanup destroys the form before tearing
 * down the fixture.
 */
#include "registries/budget_sheet_date_model.h"
#include "registries/ui/tfrm_date_desdis.h"
#include "shell/database_session.h"
#include "shell/installation.h"
#include "widgets/message_box.h"
#include "widgets/optional_date_edit.h"
#include "window_test_fixture.h"
#include "window_test_helpers.h"

#include <QApplication>
#include <QDateEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>

#include <memory>

// "Fichas de Despesa" over a real database: the budgetary sheets and the
// date that sends each one to SIGFIS.
class TestTfrmDateDesdis : public QObject, private WindowTestFixture
{
    Q_OBJECT

private:
    // Created by open() in each test and released in cleanup.
    std::unique_ptr<TfrmDateDesdis> m_form;

    void open()
    {
        // Waiting for exposure lets focus, editors and key clicks reach the form.
        m_form = std::make_unique<TfrmDateDesdis>(*m_session);
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }

    // FICHA -> DT_INSERIR as stored ("" for none).
    QMap<int, QString> storedDates()
    {
        QMap<int, QString> dates;
        QSqlQuery query(m_db->database());
        // Every sheet is read, including extra-budgetary sheet 3, which the grid hides, so tests
        // can see it left untouched.
        query.exec(QStringLiteral("SELECT FICHA, DT_INSERIR FROM DESDIS"));
        while (query.next())
            dates[query.value(0).toInt()] = query.value(1).toDate().toString(QStringLiteral("dd/MM/yyyy"));
        return dates;
    }

    QStringList gridRows() const
    {
        const QAbstractItemModel *model = m_form->grid()->model();
        QStringList rows;
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column)
                cells << model->index(row, column).data().toString();
            // Cells are joined with '|' so that a whole row compares as one string.
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }

private slots:
    void init()
    {
        setUpWindowTest(QStringLiteral("2024"), QStringLiteral("fichas"));
        m_db->exec(QStringLiteral(
            "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, "
            "FONCODIGO, EXTRA, DT_INSERIR) VALUES (1, 1, '02', '004', '040101', '04', '123', '0003', '2004', "
            "'3.3.90.39.00', '0001', 'N', '2024-01-02')"));
        // Sheet 2 has no DT_INSERIR, so its date cell starts empty.
        m_db->exec(QStringLiteral(
            "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, "
            "FONCODIGO, EXTRA) VALUES (2, 2, '02', '006', '060201', '10', '301', '0006', '2009', '3.1.90.11.00', "
            "'0003', 'N')"));
        // Sheet 3 has EXTRA 'S' and only the columns it needs. The grid must not list it.
        m_db->exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, DT_INSERIR) VALUES (3, 1, 'S', '2024-01-02')"));
    }
    void cleanup()
    {
        // The form goes first, while the session it was built on still exists.
        m_form.reset();
        tearDownWindowTest();
    }

    // Extra-budgetary sheets are not listed.
    void listsTheBudgetarySheets()
    {
        open();
        QCOMPARE(m_form->windowTitle(), QStringLiteral("Fichas de Despesa"));
        QStringList titles;
        for (int column = 0; column < BudgetSheetDateModel::ColumnCount; ++column)
            titles << m_form->grid()->model()->headerData(column, Qt::Horizontal).toString();
        QCOMPARE(titles, (QStringList{"DATA", "EMP.", "CATEC", "CODLO", "PROJATIV", "FONCODIGO", "SUBFUNCAO", "FUNCAO",
                                      "PROGRAMA", "ORGAO"}));
        // Sheet 3 is absent. The last column joins PODER and ORGAO: '02' + '004' gives "02004".
        QCOMPARE(gridRows(), (QStringList{"02/01/2024|1|3.3.90.39.00|040101|2004|0001|123|04|0003|02004",
                                          "|2|3.1.90.11.00|060201|2009|0003|301|10|0006|02006"}));
        const QAbstractItemModel *model = m_form->grid()->model();
        // Only the date column can be edited in the grid.
        QVERIFY(model->flags(model->index(0, BudgetSheetDateModel::Data)) & Qt::ItemIsEditable);
        QVERIFY(!(model->flags(model->index(0, BudgetSheetDateModel::Catec)) & Qt::ItemIsEditable));
    }

    void changeAllNeedsADate()
    {
        open();
        // The date edit is empty, so "change all" warns, puts focus back on the date edit and
        // changes no row.
        QTest::mouseClick(m_form->BitAlterar, Qt::LeftButton);
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes.first().caption, QStringLiteral("Atenção"));
        QCOMPARE(m_boxes.first().text, QStringLiteral("Data Inválida!"));
        QCOMPARE(QApplication::focusWidget(), m_form->EvDateEdit1);
        QVERIFY(!m_form->cdsConta()->hasPendingChanges());
    }

    // Nothing reaches the database before "&Salvar"; then every sheet at once.
    void changeAllThenSave()
    {
        open();
        m_form->EvDateEdit1->setDate(QDate(2024, 3, 1));
        QTest::mouseClick(m_form->BitAlterar, Qt::LeftButton);
        // "Change all" sets the date on every listed row, shown here for sheet 2 (row 1), while
        // the database still holds no date for it.
        QCOMPARE(m_form->cdsConta()->date(1), QDate(2024, 3, 1));
        QCOMPARE(storedDates().value(2), QString());

        QTest::mouseClick(m_form->btnOK, Qt::LeftButton);
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes.first().text, QStringLiteral("Informações Salvas Com Sucesso!"));
        // Sheets 1 and 2 now carry 01/03/2024. Sheet 3, not listed, keeps 02/01/2024.
        QCOMPARE(storedDates(), (QMap<int, QString>{{1, "01/03/2024"}, {2, "01/03/2024"}, {3, "02/01/2024"}}));

        // A second save has nothing to write and still succeeds.
        QTest::mouseClick(m_form->btnOK, Qt::LeftButton);
        // The second save still shows the success message, so two boxes in all.
        QCOMPARE(m_boxes.size(), 2);
        QCOMPARE(m_boxes.last().text, QStringLiteral("Informações Salvas Com Sucesso!"));
    }

    void gridEditThenVoltarDiscards()
    {
        open();
        BudgetSheetDateModel *model = m_form->cdsConta();
        // setData accepts a QDate, and the cell displays it as dd/MM/yyyy.
        QVERIFY(model->setData(model->index(1, BudgetSheetDateModel::Data), QDate(2024, 5, 10)));
        QCOMPARE(model->index(1, BudgetSheetDateModel::Data).data().toString(), QStringLiteral("10/05/2024"));
        QTest::mouseClick(m_form->btncancelar, Qt::LeftButton);
        // The closing button rejects the dialog, and the pending date never reaches DESDIS.
        QCOMPARE(m_form->result(), int(QDialog::Rejected));
        QCOMPARE(storedDates().value(2), QString());
    }

    // Delete in the grid's date editor empties the date: the sheet is saved
    // with no date (sent as blanks), never with the editor's minimum.
    void gridDateClearedSavesNoDate()
    {
        open();
        QTableView *grid = m_form->grid();
        const QModelIndex cell = grid->model()->index(0, BudgetSheetDateModel::Data);
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        auto *editor = qobject_cast<QDateEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        // The editor opens on the stored date.
        QCOMPARE(editor->date(), QDate(2024, 1, 2));
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClick(editor, Qt::Key_Return);
        // The commit may land only after events are processed, so QTRY_COMPARE polls for it.
        QTRY_COMPARE(cell.data().toString(), QString());
        QVERIFY(!m_form->cdsConta()->date(0).isValid());

        QTest::mouseClick(m_form->btnOK, Qt::LeftButton);
        QCOMPARE(m_boxes.last().text, QStringLiteral("Informações Salvas Com Sucesso!"));
        QSqlQuery query(m_db->database());
        // DT_INSERIR must be NULL after the save, not some placeholder date.
        QVERIFY(query.exec(QStringLiteral("SELECT COUNT(*) FROM DESDIS WHERE FICHA = 1 AND DT_INSERIR IS NULL")));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 1);
    }

    // Opening the date editor on a sheet without a date and leaving it
    // chooses no date: the sheet keeps its month of sending.
    void emptyDateStaysEmptyUntilChosen()
    {
        open();
        QTableView *grid = m_form->grid();
        const QModelIndex cell = grid->model()->index(1, BudgetSheetDateModel::Data);
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        auto *editor = qobject_cast<OptionalDateEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        // For an undated sheet the editor opens with no chosen date.
        QVERIFY(editor->chosenDate().isNull());
        QTest::keyClick(editor, Qt::Key_Tab);
        QCOMPARE(cell.data().toString(), QString());
        // Tab leaves the editor without creating a pending change, so the save writes nothing for
        // sheet 2.
        QVERIFY(!m_form->cdsConta()->hasPendingChanges());
        QTest::mouseClick(m_form->btnOK, Qt::LeftButton);
        QCOMPARE(storedDates().value(2), QString());
    }

    // A date typed into the empty cell is the sheet's date.
    void dateTypedIntoAnEmptyCell()
    {
        open();
        QTableView *grid = m_form->grid();
        const QModelIndex cell = grid->model()->index(1, BudgetSheetDateModel::Data);
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        QWidget *editor = QApplication::focusWidget();
        QVERIFY(editor);
        // Digits are typed without separators: "01042024" becomes 01/04/2024.
        QTest::keyClicks(editor, QStringLiteral("01042024"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(cell.data().toString(), QStringLiteral("01/04/2024"));
        QTest::mouseClick(m_form->btnOK, Qt::LeftButton);
        QCOMPARE(storedDates().value(2), QStringLiteral("01/04/2024"));
    }

    // A date typed over a sheet's that does not exist is refused naming it,
    // never turned into another: the sheet keeps its date.
    void impossibleDateTypedIsRefused()
    {
        open();
        QTableView *grid = m_form->grid();
        const QModelIndex cell = grid->model()->index(0, BudgetSheetDateModel::Data);
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        QWidget *editor = QApplication::focusWidget();
        QVERIFY(editor);
        // February 2024 has 29 days, so 31/02/2024 does not exist.
        QTest::keyClicks(editor, QStringLiteral("31022024"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(m_boxes.size(), 1);
        QVERIFY2(m_boxes.first().text.startsWith(QStringLiteral("A data 31/02/2024 não é válida.")),
                 qPrintable(m_boxes.first().text));
        // The cell keeps 02/01/2024 instead of rolling over to a date in March.
        QTRY_COMPARE(cell.data().toString(), QStringLiteral("02/01/2024"));
        QVERIFY(!m_form->cdsConta()->hasPendingChanges());
    }

    // A sheet the database refuses: nothing saved, the sheet named, the
    // edits kept for another try.
    void refusedSheetRollsBackAndIsNamed()
    {
        // The check rejects a sheet 2 date before 2024. A NULL date satisfies a CHECK, so the
        // undated sheet 2 does not block adding the constraint.
        m_db->exec(QStringLiteral("ALTER TABLE DESDIS ADD CONSTRAINT DESDIS_DATA_DO_ANO CHECK (DT_INSERIR >= '2024-01-01' "
                                  "OR FICHA <> 2)"));
        open();
        BudgetSheetDateModel *model = m_form->cdsConta();
        model->setData(model->index(0, BudgetSheetDateModel::Data), QDate(2024, 4, 1));
        // Sheet 1 gets a valid date and sheet 2 an invalid one, so the save has one good row and
        // one refused row.
        model->setData(model->index(1, BudgetSheetDateModel::Data), QDate(2023, 12, 1));
        QTest::mouseClick(m_form->btnOK, Qt::LeftButton);
        QCOMPARE(m_boxes.size(), 1);
        QVERIFY2(m_boxes.first().text.contains(QStringLiteral("Ficha 2: ")), qPrintable(m_boxes.first().text));
        QVERIFY(!m_boxes.first().text.contains(QStringLiteral("Ficha 1: ")));
        // Sheet 1 keeps its old date, so the accepted row was rolled back together with the
        // refused one.
        QCOMPARE(storedDates().value(1), QStringLiteral("02/01/2024"));
        QVERIFY(model->hasPendingChanges());

        // Fixing sheet 2 and saving again writes both pending rows.
        model->setData(model->index(1, BudgetSheetDateModel::Data), QDate(2024, 4, 1));
        QTest::mouseClick(m_form->btnOK, Qt::LeftButton);
        QCOMPARE(m_boxes.last().text, QStringLiteral("Informações Salvas Com Sucesso!"));
        QCOMPARE(storedDates().value(1), QStringLiteral("01/04/2024"));
        QCOMPARE(storedDates().value(2), QStringLiteral("01/04/2024"));
    }
};

// The form is a widget, so a full GUI application is needed.
QTEST_MAIN(TestTfrmDateDesdis)
#include "tst_tfrm_date_desdis.moc"
