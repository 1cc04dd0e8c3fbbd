#include "relationships/ui/chart_cache_model.h"
#include "relationships/ui/relationship_grid.h"
#include "relationships/ui/tffonte.h"
#include "relationships/ui/tfm9.h"
#include "relationships/ui/tfplano_contas.h"
#include "relationships/ui/tfsigfisentidade.h"
#include "shell/ui/tfrm_principal_rj.h"
#include "window_test_fixture.h"
#include "window_test_helpers.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

// What the four relationship windows do alike: closed with an edit not
// saved, they ask whether to save it; the current row is selected whole,
// and stays current and in view after a save.
class TestRelationshipWindowsCommon : public QObject, private WindowTestFixture
{
    Q_OBJECT

private:
    struct Opened
    {
        std::unique_ptr<QDialog> window;
        RelationshipGrid *grid = nullptr;
        int codeColumn = 0;
        QString typed;        // a code the court's list has
        QString stored;       // the query of the code stored for row 0
        QColor selectedCell;  // a selected cell that is not the code's
        std::function<bool()> save;
        std::function<void()> locateSecondRow; // as a log line would
    };

    Opened open(const QString &name)
    {
        Opened opened;
        if (name == QLatin1String("entidade")) {
            auto window = std::make_unique<TFSIGFISEntidade>(*m_session);
            opened.codeColumn = window->model()->gridColumn(QStringLiteral("CODAUDESP"));
            opened.typed = QStringLiteral("202");
            opened.stored = QStringLiteral("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 1");
            opened.locateSecondRow = [w = window.get()] { w->locate(QStringLiteral("EMPRESA"), QStringLiteral("2")); };
            opened.window = std::move(window);
        } else if (name == QLatin1String("fonte")) {
            auto window = std::make_unique<TFFonte>(*m_session, courtFolder());
            opened.codeColumn = window->model()->gridColumn(QStringLiteral("FONCODIGOTCE"));
            opened.typed = QStringLiteral("050");
            opened.stored = QStringLiteral("SELECT FONCODIGOTCE FROM FONCODIGO WHERE FONCODIGO = '1000'");
            opened.selectedCell = QColor(0xFF, 0xB6, 0x6C);
            opened.locateSecondRow = [w = window.get()] { w->locate(QStringLiteral("FONCODIGO"), QStringLiteral("1001")); };
            opened.window = std::move(window);
        } else if (name == QLatin1String("receita")) {
            auto window = std::make_unique<TFM9>(*m_session, courtFolder());
            opened.codeColumn = window->model()->gridColumn(QStringLiteral("BALCO_TCE"));
            opened.typed = QStringLiteral("11120400");
            opened.stored = QStringLiteral("SELECT BALCO_TCE FROM RECDIS WHERE FICHA = 1");
            opened.locateSecondRow = [w = window.get()] { w->locate(1, QStringLiteral("1112040000")); };
            opened.window = std::move(window);
        } else {
            auto window = std::make_unique<TFPlanoContas>(*m_session, courtFolder());
            opened.codeColumn = ChartCacheModel::CodigoTce;
            opened.typed = QStringLiteral("2131101");
            opened.stored = QStringLiteral("SELECT CODIGO_TCE FROM CONPLA_KEBO WHERE BALCO = '111101'");
            opened.locateSecondRow = [w = window.get()] { w->locate(QStringLiteral("211201"), 1); };
            opened.window = std::move(window);
        }
        if (auto *relationship = qobject_cast<RelationshipWindow *>(opened.window.get())) {
            opened.grid = relationship->grid();
            opened.save = [relationship] { return relationship->btnOKClick(); };
        } else {
            auto *chart = static_cast<TFPlanoContas *>(opened.window.get());
            opened.grid = chart->grid();
            opened.save = [chart] { return chart->btnOKClick(); };
        }
        if (!opened.selectedCell.isValid())
            opened.selectedCell = QColor(247, 222, 156);
        opened.window->show();
        [&opened] { QVERIFY(QTest::qWaitForWindowExposed(opened.window.get())); }();
        m_boxes.clear(); // a court table the window could not find
        return opened;
    }

    QString stored(const Opened &opened) const { return scalar(m_db->database(), opened.stored).toString(); }

    bool askedToSave() const
    {
        return std::any_of(m_boxes.cbegin(), m_boxes.cend(), [](const MessageBox::Shown &box) {
            return box.icon == MessageBox::Icon::Question && box.caption == QStringLiteral("Atenção")
                && box.text == QStringLiteral("Salvar as alterações?")
                && box.buttons == (QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        });
    }

    static void addWindows()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"entidade", "fonte", "receita", "plano"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

private slots:
    void init()
    {
        setUpWindowTest();
        m_db->exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (1, 'Prefeitura', 101)"));
        m_db->exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'Câmara Municipal')"));
        m_db->exec(QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, TIPO, FONCODIGOTCE) VALUES "
                                  "('1000', 'Ordinários', '1', '100')"));
        m_db->exec(QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, TIPO) VALUES ('1001', 'Saúde', '1')"));
        m_db->exec(QStringLiteral("INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1112020000', 'IPTU')"));
        m_db->exec(QStringLiteral("INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1112040000', 'ITBI')"));
        m_db->exec(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, BALCO_TCE) "
                                  "VALUES (1, 1, '1112020000', 'N', '11120200')"));
        m_db->exec(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (2, 1, '1112040000', 'N')"));
        for (const char *balco : {"111101", "211201"}) {
            m_db->exec(QStringLiteral("INSERT INTO CONPLA_KEBO (BALCO, EMPRESA, TITCO) VALUES (?, 1, 'Conta')"),
                       {QString::fromLatin1(balco)});
            m_db->exec(QStringLiteral("INSERT INTO CONDIA (BALCO, EMPRESA, DATAE, DEBIT) VALUES (?, 1, '2024-01-05', 10)"),
                       {QString::fromLatin1(balco)});
        }
        writeCourtSources({{QStringLiteral("100"), QStringLiteral("RECURSOS ORDINARIOS")},
                           {QStringLiteral("050"), QStringLiteral("SAUDE - SUS")}});
    }
    void cleanup() { tearDownWindowTest(); }

    // However the window is closed with an edit: Sim saves and closes, Não
    // closes without saving, Cancelar stays open with the edit.
    void closingWithAnEditAsks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("saved");
        for (const char *name : {"entidade", "fonte", "receita", "plano"}) {
            QTest::addRow("%s: Voltar, Sim", name) << QString::fromLatin1(name) << "botão" << int(QMessageBox::Yes) << true << true;
            QTest::addRow("%s: barra de título, Não", name)
                << QString::fromLatin1(name) << "barra" << int(QMessageBox::No) << true << false;
            QTest::addRow("%s: Esc, Cancelar", name)
                << QString::fromLatin1(name) << "Esc" << int(QMessageBox::Cancel) << false << false;
        }
    }
    void closingWithAnEditAsks()
    {
        QFETCH(QString, name);
        QFETCH(QString, route);
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(bool, saved);
        Opened opened = open(name);
        const QString before = stored(opened);
        QAbstractItemModel *model = opened.grid->model();
        QVERIFY(model->setData(model->index(0, opened.codeColumn), opened.typed));
        m_answer = QMessageBox::StandardButton(answer);

        if (route == QLatin1String("botão"))
            QTest::mouseClick(opened.window->findChild<QPushButton *>(QStringLiteral("btncancelar")), Qt::LeftButton);
        else if (route == QLatin1String("barra"))
            opened.window->close();
        else
            QTest::keyClick(opened.window.get(), Qt::Key_Escape);

        QVERIFY(askedToSave());
        QCOMPARE(opened.window->isVisible(), !closes);
        QCOMPARE(stored(opened), saved ? opened.typed : before);
        QCOMPARE(model->data(model->index(0, opened.codeColumn)).toString(),
                 closes && !saved ? before : opened.typed);
    }

    // Without edits, or once they are saved, the window closes at once.
    void closingWithoutEditsDoesNotAsk_data() { addWindows(); }
    void closingWithoutEditsDoesNotAsk()
    {
        QFETCH(QString, name);
        Opened opened = open(name);
        QAbstractItemModel *model = opened.grid->model();
        QVERIFY(model->setData(model->index(0, opened.codeColumn), opened.typed));
        QVERIFY(opened.save());
        m_boxes.clear();
        opened.window->close();
        QVERIFY(!opened.window->isVisible());
        QVERIFY(m_boxes.isEmpty());
    }

    // Sim with edits that cannot be saved keeps the window open with them.
    void yesWithASaveRefusedStaysOpen()
    {
        Opened opened = open(QStringLiteral("fonte"));
        QAbstractItemModel *model = opened.grid->model();
        QVERIFY(model->setData(model->index(1, opened.codeColumn), QStringLiteral("999")));
        m_answer = QMessageBox::Yes;
        opened.window->close();
        QVERIFY(askedToSave());
        QVERIFY(opened.window->isVisible());
        QVERIFY(m_boxes.last().text.startsWith(QStringLiteral("Nenhuma alteração foi gravada.")));
        QCOMPARE(model->data(model->index(1, opened.codeColumn)).toString(), QStringLiteral("999"));
    }

    // "Sair" closes the main window's child first; a child with edits asks.
    void sairAsksAChildWithEdits()
    {
        TFrmPrincipalRJ main(*m_session, installation());
        main.show();
        auto *fonte = new TFFonte(*m_session, courtFolder());
        main.openChild(fonte);
        QPointer<QWidget> child = fonte;
        QVERIFY(fonte->model()->setData(fonte->model()->index(0, 2), QStringLiteral("050")));
        m_boxes.clear();
        m_answer = QMessageBox::Cancel;
        main.btnSairClick();
        QVERIFY(askedToSave());
        QCOMPARE(main.activeChild(), child.data());
        m_answer = QMessageBox::No;
        main.btnSairClick();
        QTRY_VERIFY(child.isNull());
        QVERIFY(main.isVisible());
    }

    // The row a log line opens is selected whole: it stands out even where
    // its code cell is painted as missing.
    void locatedRowIsSelectedWhole_data() { addWindows(); }
    void locatedRowIsSelectedWhole()
    {
        QFETCH(QString, name);
        Opened opened = open(name);
        opened.locateSecondRow();
        QAbstractItemModel *model = opened.grid->model();
        QTRY_COMPARE(opened.grid->currentIndex().row(), 1);
        QVERIFY(paintedIn(opened.grid, model->index(1, 0), opened.selectedCell));
        QVERIFY(paintedIn(opened.grid, model->index(0, 0), QColor(239, 239, 230)));
    }

    // After a save the row being edited is still the current one.
    void saveKeepsTheCurrentRow_data() { addWindows(); }
    void saveKeepsTheCurrentRow()
    {
        QFETCH(QString, name);
        Opened opened = open(name);
        QAbstractItemModel *model = opened.grid->model();
        const QModelIndex code = model->index(1, opened.codeColumn);
        opened.grid->setCurrentIndex(code);
        QVERIFY(model->setData(code, opened.typed));
        QVERIFY(opened.save());
        QCOMPARE(opened.grid->currentIndex().row(), 1);
        QVERIFY(opened.grid->selectionModel()->isRowSelected(1, {}));
        QVERIFY(opened.grid->viewport()->rect().intersects(opened.grid->visualRect(code)));
    }
};

QTEST_MAIN(TestRelationshipWindowsCommon)
#include "tst_relationship_windows_common.moc"
