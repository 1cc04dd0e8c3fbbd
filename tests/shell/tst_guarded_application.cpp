/*
 * Checks that GuardedApplication stops an exception thrown inside an event handler (a key press, a
 * click, a focus change, a close event or a timer) at that handler. The fault must show one error
 * MessageBox captioned with the application name while the window stays open with its edits.
 * scenario() builds each case: it inserts data, opens a window, makes an unsaved edit, and returns
 * a fault to inject, a user action that runs the handler, and a check that the edits survived. The
 * fixture supplies the database, the session, the court folder and the record of shown boxes. main
 * creates the GuardedApplication before running the tests, so every event in them passes through
 * it.
 */
#include "common/sigfis_error.h"
#include "generation/file_step.h"
#include "generation/ui/tfrm_gera_arquivo_txt.h"
#include "registries/ui/tfrm_pesquisa_vinculo.h"
#include "registries/ui/tfrmpesqconta.h"
#include "relationships/data_packet.h"
#include "relationships/ui/chart_cache_model.h"
#include "relationships/ui/relationship_grid.h"
#include "relationships/ui/tffonte.h"
#include "relationships/ui/tflfonte.h"
#include "relationships/ui/tfltce.h"
#include "relationships/ui/tfm9.h"
#include "relationships/ui/tfplano_contas.h"
#include "shell/database_session.h"
#include "shell/installation.h"
#include "shell/ui/guarded_application.h"
#include "widgets/message_box.h"
#include "window_test_fixture.h"
#include "window_test_helpers.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>
#include <stdexcept>

namespace {

// Writes a two-account chart as a DataPacket file with four string fields, for TFLTCE to read.
void writeCourtChart(const QString &path)
{
    DataPacket packet;
    packet.fields = {{"CONTA", DataPacketFieldType::String, 20}, {"DESCRICAO", DataPacketFieldType::String, 80},
                     {"TIPO", DataPacketFieldType::String, 1}, {"SEQ", DataPacketFieldType::String, 10}};
    packet.rows = {{"1111101", "Caixa em moeda", "S", "15"}, {"2131101", "Fornecedores do exercicio", "S", "41"}};
    packet.save(path);
}

// A window in the middle of its work, the fault that its handler meets and
// the handler itself, as the user sets it off.
struct Scenario
{
    // The scenario owns the window, so the window is destroyed with it.
    std::unique_ptr<QWidget> window;
    std::function<void()> injectFault;
    std::function<void()> runHandler;
    // The window's data and unsaved edits are as they were.
    std::function<bool()> editsKept;
};

} // namespace

class TestGuardedApplication : public QObject, private WindowTestFixture
{
    Q_OBJECT

private:
    // The program's connection closed and its database moved away: every
    // query and every reconnection fails.
    void databaseGone()
    {
        // The session is disconnected and the database closed before the rename, so no open handle
        // keeps the old file reachable.
        m_session->disconnect();
        m_db->closeDatabase();
        // After the rename nothing exists at the database's path, so a reconnection fails.
        QVERIFY(QFile::rename(m_db->databasePath(), m_db->databasePath() + QStringLiteral(".fora")));
    }

    Scenario scenario(const QString &handler)
    {
        Scenario s;
        if (handler == QLatin1String("plano")) {
            m_db->exec("INSERT INTO CONPLA_KEBO (BALCO, EMPRESA, TITCO) VALUES ('111101', 1, 'Caixa')");
            m_db->exec("INSERT INTO CONPLA_KEBO (BALCO, EMPRESA, TITCO) VALUES ('211201', 1, 'Fornecedores')");
            m_db->exec("INSERT INTO CONDIA (BALCO, EMPRESA, DATAE, DEBIT) VALUES ('111101', 1, '2024-01-05', 1)");
            m_db->exec("INSERT INTO CONDIA (BALCO, EMPRESA, DATAE, DEBIT) VALUES ('211201', 1, '2024-01-05', 1)");
            writeCourtChart(courtFolder() + TFLTCE::kFileName);
            auto *window = new TFPlanoContas(*m_session, courtFolder());
            s.window.reset(window);
            ChartCacheModel *model = window->model();
            // This is the unsaved edit, made on row 1, while the handler later works on row 0.
            model->setData(model->index(1, ChartCacheModel::CodigoTce), QStringLiteral("2131101"));
            // The folder of the court tables refuses the working copy.
            s.injectFault = [window] {
                // A directory replaces the cache file under the same name, so writing the working
                // copy there fails.
                QVERIFY(QFile::remove(window->cachePath()));
                QVERIFY(QDir().mkdir(window->cachePath()));
            };
            s.runHandler = [window] {
                window->grid()->setCurrentIndex(window->model()->index(0, ChartCacheModel::CodigoTce));
                // When F2 opens the TFLTCE picker modally, the answer selects its first row and
                // presses Return.
                answerModal<TFLTCE>([](TFLTCE *picker) {
                    picker->grid()->setCurrentIndex(picker->model()->index(0, 0));
                    QTest::keyClick(picker->grid(), Qt::Key_Return);
                });
                QTest::keyClick(window->grid(), Qt::Key_F2);
            };
            s.editsKept = [window] { return window->model()->account(1).codigoTce == QLatin1String("2131101"); };
        } else if (handler == QLatin1String("fontes")) {
            m_db->exec("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, TIPO) VALUES ('1000', 'Ordinários', '1')");
            m_db->exec("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, TIPO) VALUES ('1001', 'Saúde', '1')");
            writeCourtSources({{QStringLiteral("001"), QStringLiteral("ORDINARIOS DO TESOURO")}});
            auto *window = new TFFonte(*m_session, courtFolder());
            s.window.reset(window);
            RelationshipTableModel *model = window->model();
            const int column = model->gridColumn(QStringLiteral("FONCODIGOTCE"));
            model->setData(model->index(1, column), QStringLiteral("001"));
            s.injectFault = [this] {
                QFile file(courtFolder() + TFLFonte::kFileName);
                QVERIFY(file.open(QIODevice::WriteOnly));
                // Only the start of the XML is written, so loading the court table fails.
                file.write("<?xml version=\"1.0\"?><DATAPACKET><METADATA><FIELDS>");
            };
            s.runHandler = [window, column] {
                window->grid()->setCurrentIndex(window->model()->index(0, column));
                QTest::keyClick(window->grid(), Qt::Key_F2);
            };
            s.editsKept = [model, column] {
                return model->data(model->index(1, column), Qt::DisplayRole).toString() == QLatin1String("001");
            };
        } else if (handler == QLatin1String("receita")) {
            m_db->exec("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'Prefeitura')");
            m_db->exec("INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1112020000', 'IPTU')");
            m_db->exec("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (1, 1, '1112020000', 'N')");
            auto *window = new TFM9(*m_session, courtFolder());
            s.window.reset(window);
            RelationshipTableModel *model = window->model();
            const int column = model->gridColumn(QStringLiteral("BALCO_TCE"));
            // This edit on row 0 is made before the fault and must survive it.
            model->setData(model->index(0, column), QStringLiteral("11120200"));
            s.injectFault = [this] { databaseGone(); };
            s.runHandler = [window] {
                // Choosing the entity and clicking BitAplicar runs the handler against the missing
                // database.
                window->cboEnt()->setCurrentIndex(1);
                QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("BitAplicar")), Qt::LeftButton);
            };
            s.editsKept = [model, column] {
                // A row count of 1 shows the model was not cleared or reloaded by the failed
                // handler.
                return model->rowCount() == 1
                    && model->data(model->index(0, column), Qt::DisplayRole).toString() == QLatin1String("11120200");
            };
        } else if (handler == QLatin1String("contas")) {
            m_db->exec("INSERT INTO DESCON (CONTA, BANCO, EMPRESA, RECUR) VALUES ('0101-1', '001', 1, 'MOVIMENTO')");
            auto *window = new TFrmpesqconta(m_db->database());
            s.window.reset(window);
            window->editConta()->setText(QStringLiteral("0101"));
            s.injectFault = [this] { databaseGone(); };
            s.runHandler = [window] { QTest::mouseClick(window->btnProcurar(), Qt::LeftButton); };
            s.editsKept = [window] {
                return window->grid()->model()->rowCount() == 1 && window->editConta()->text() == QLatin1String("0101");
            };
        } else if (handler == QLatin1String("vinculos")) {
            m_db->exec("INSERT INTO VINGRUPO (VINGRUPO, VINGRUPONOME) VALUES ('001', 'RECURSOS ORDINARIOS')");
            m_db->exec("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES ('001', '001', 'ALUGUEIS')");
            auto *window = new TFrmPesquisaVinculo(m_db->database());
            s.window.reset(window);
            window->edit1()->setText(QStringLiteral("ALUG"));
            s.injectFault = [this] { databaseGone(); };
            s.runHandler = [window] { QTest::keyClick(window->edit1(), Qt::Key_Return); };
            s.editsKept = [window] { return window->edit1()->text() == QLatin1String("ALUG"); };
        } else if (handler == QLatin1String("entidade")) {
            m_db->exec("INSERT INTO CADCLI (CGC, CLNT1, MEXER) VALUES ('1', 'MUNICIPIO', '2024')");
            m_db->exec("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (1, 'Prefeitura', 101)");
            // The step factory returns no steps and the reference table is empty; this case needs
            // only the form's fields.
            auto *window = new TfrmGeraArquivoTXT(installation(), *m_session,
                                                  [](int) { return std::vector<std::unique_ptr<FileStep>>(); },
                                                  ReferenceTable{});
            s.window.reset(window);
            auto *nome = window->findChild<QLineEdit *>(QStringLiteral("edNome"));
            s.injectFault = [this] { databaseGone(); };
            s.runHandler = [window, nome] {
                nome->setText(QStringLiteral("Secretário em edição"));
                // The window is made active so that the setFocus calls take effect and focus
                // really leaves edEmpresa with its new text.
                QApplication::setActiveWindow(window);
                auto *empresa = window->findChild<QLineEdit *>(QStringLiteral("edEmpresa"));
                empresa->setFocus();
                empresa->clear();
                QTest::keyClicks(empresa, QStringLiteral("1"));
                // Moving focus back to edNome is the user action that sets off this case's
                // handler.
                nome->setFocus();
            };
            // The name was typed before the fault went off and must still be there.
            s.editsKept = [nome] { return nome->text() == QStringLiteral("Secretário em edição"); };
        }
        return s;
    }

private slots:
    void init()
    {
        setUpWindowTest();
    }
    void cleanup() { tearDownWindowTest(); }

    // The fault's error box, and nothing else lost: the window stays open
    // with what the user had typed, and the program goes on.
    void faultEndsOnlyItsHandler_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::newRow("F2 do plano de contas, pasta TABDEF sem gravação") << "plano";
        QTest::newRow("F2 das fontes, tabela do Tribunal danificada") << "fontes";
        QTest::newRow("Aplicar da receita, banco fora do ar") << "receita";
        QTest::newRow("Procurar contas, banco fora do ar") << "contas";
        QTest::newRow("Pesquisar vínculos, banco fora do ar") << "vinculos";
        QTest::newRow("entidade digitada na geração, banco fora do ar") << "entidade";
    }
    void faultEndsOnlyItsHandler()
    {
        QFETCH(QString, handler);
        Scenario s = scenario(handler);
        QVERIFY(s.window);
        s.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        // Boxes shown while the window was set up are cleared, so any box recorded now comes from
        // the fault.
        m_boxes.clear();
        s.injectFault();
        s.runHandler();
        QVERIFY(!m_boxes.isEmpty());
        // The last box is checked, since the handler may show more than one before it fails.
        const MessageBox::Shown &box = m_boxes.constLast();
        QCOMPARE(box.icon, MessageBox::Icon::Error);
        QCOMPARE(box.caption, QStringLiteral("TCE-RJ"));
        QVERIFY(!box.text.trimmed().isEmpty());
        QVERIFY(s.window->isVisible());
        QVERIFY(s.editsKept());
    }

    // A close handler that fails: the error box, and the window stays
    // open with what it holds.
    void failedCloseKeepsTheWindow()
    {
        // Its closeEvent throws instead of accepting or ignoring the event.
        class FailingClose : public QWidget
        {
        protected:
            void closeEvent(QCloseEvent *) override
            {
                throw SigfisError(QStringLiteral("Não foi possível gravar a cópia de trabalho."));
            }
        };
        FailingClose window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // close returns false because the window did not close once the exception was stopped.
        QVERIFY(!window.close());
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes[0].icon, MessageBox::Icon::Error);
        QCOMPARE(m_boxes[0].text, QStringLiteral("Não foi possível gravar a cópia de trabalho."));
        QVERIFY(window.isVisible());
    }

    // Handlers run by the event loop itself (a timer), throwing the
    // project's error or any standard one.
    void timerHandlerFault_data()
    {
        QTest::addColumn<bool>("projectError");
        QTest::newRow("erro do sistema") << true;
        QTest::newRow("erro da biblioteca padrão") << false;
    }
    void timerHandlerFault()
    {
        QFETCH(bool, projectError);
        bool after = false;
        // Both zero-delay timers fire in order, so the second one running shows the event loop
        // went on after the first threw.
        QTimer::singleShot(0, this, [projectError] {
            if (projectError)
                throw SigfisError(QStringLiteral("Não foi possível gravar o arquivo."));
            throw std::runtime_error("falha inesperada");
        });
        QTimer::singleShot(0, this, [&after] { after = true; });
        // QTRY_VERIFY keeps processing events until the second timer has run.
        QTRY_VERIFY(after);
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes[0].icon, MessageBox::Icon::Error);
        // Either way, the box shows the exception's message: the project error's text or what() of
        // the standard one.
        QCOMPARE(m_boxes[0].text, projectError ? QStringLiteral("Não foi possível gravar o arquivo.")
                                               : QStringLiteral("falha inesperada"));
    }
};

int main(int argc, char *argv[])
{
    // The GuardedApplication must exist before qExec, so that events dispatched during the tests
    // pass through it.
    GuardedApplication app(argc, argv);
    // The application name is the caption every error box is expected to carry.
    QApplication::setApplicationName(QStringLiteral("TCE-RJ"));
    TestGuardedApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_guarded_application.moc"
