/*
 * Tests the remittance generation window TfrmGeraArquivoTXT through its widgets, found by object
 * name, on a test database from WindowTestFixture and step lists made of EntityStep. Each test
 * opens a window with a StepFactory, a function from the year to a list of file steps. It then
 * clicks buttons and reads back the status list, error grid, progress bars, the message boxes in
 * m_boxes, the output folder and the parameters INI. init seeds the client and two entities, then
 * writes StepHarness's remembered inputs to the INI, so a window picks them up when it is built.
 * cleanup destroys the window before the harness and fixture. The layout tests host the window in
 * the main window at given screen sizes.
 */
#include "generation/file_step.h"
#include "generation/remittance_history.h"
#include "generation/remittance_run.h"
#include "generation/run_context.h"
#include "generation/step_row.h"
#include "generation/ui/entity_check_window.h"
#include "generation/ui/error_log_model.h"
#include "generation/ui/error_log_pane.h"
#include "generation/ui/log_record_window.h"
#include "generation/ui/run_lists.h"
#include "generation/ui/status_list_model.h"
#include "generation/ui/tfrm_gera_arquivo_txt.h"
#include "registries/ui/tfrm_pesquisa_empresa.h"
#include "relationships/ui/relationship_grid.h"
#include "relationships/ui/tffonte.h"
#include "shell/database_session.h"
#include "shell/ini_file.h"
#include "shell/installation.h"
#include "widgets/message_box.h"
#include "widgets/optional_date_edit.h"
#include "shell/ui/tfrm_principal_rj.h"
#include "sigfis_files/file_references.h"
#include "sigfis_files/remittance_files.h"
#include "entity_step.h"
#include "item_view_clicks.h"
#include "step_harness.h"
#include "window_test_fixture.h"
#include "window_test_helpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

// Entidades.txt logs entity 2, Vazio.txt has no row, Lista.txt is clean.
std::vector<std::unique_ptr<FileStep>> threeFiles(int)
{
    std::vector<std::unique_ptr<FileStep>> steps;
    steps.push_back(std::make_unique<EntityStep>(QStringLiteral("Entidades.txt"), true));
    steps.push_back(std::make_unique<EntityStep>(QStringLiteral("Vazio.txt"), true, EntityStep::kNoRows));
    steps.push_back(std::make_unique<EntityStep>(QStringLiteral("Lista.txt"), false));
    return steps;
}

// One step with no logged error, for runs that must end in the success message.
std::vector<std::unique_ptr<FileStep>> cleanFiles(int)
{
    std::vector<std::unique_ptr<FileStep>> steps;
    steps.push_back(std::make_unique<EntityStep>(QStringLiteral("Lista.txt"), false));
    return steps;
}

// The middle step's query names a table that does not exist, so the run fails with a database
// error at the second file and never reaches Depois.txt.
std::vector<std::unique_ptr<FileStep>> brokenFile(int)
{
    std::vector<std::unique_ptr<FileStep>> steps;
    steps.push_back(std::make_unique<EntityStep>(QStringLiteral("Lista.txt"), false));
    steps.push_back(std::make_unique<EntityStep>(QStringLiteral("Quebrado.txt"), false,
                                                 QStringLiteral("SELECT NADA FROM TABELA_INEXISTENTE")));
    steps.push_back(std::make_unique<EntityStep>(QStringLiteral("Depois.txt"), false));
    return steps;
}

// The run's funding-source and commitment files.
std::vector<std::unique_ptr<FileStep>> sourcesAndCommitments(int exercicio)
{
    // Takes only the named files from the real remittance list, so a test exercises the FONCODIGO
    // and DESPES rows without every other file.
    return remittanceStepsNamed(exercicio, {QStringLiteral("Fonte.txt"), QStringLiteral("Empenho.txt")});
}

} // namespace

// The fixture supplies m_db, m_session, installation() and m_boxes, which the tests read as the
// list of message boxes the window raised.
class TestGenerationWindow : public QObject, private WindowTestFixture
{
    Q_OBJECT

private:
    // Built in init on m_db; it holds the remembered inputs, the output folder and the bytes of
    // written files.
    std::unique_ptr<StepHarness> m_harness;
    // Replaced by each open(), which destroys any earlier window; reset in cleanup before the
    // harness.
    std::unique_ptr<TfrmGeraArquivoTXT> m_window;

    QString parametersPath() const
    {
        // The window reads its remembered inputs from this INI in the Dados folder and writes them
        // back there after a run.
        return installation().DIRETORIO(FolderKind::Dados) + RemittanceRun::kParamFileName;
    }

    void open(TfrmGeraArquivoTXT::StepFactory steps)
    {
        // Each window gets the test's step factory; the height leaves room for the lists, and the
        // wait for exposure lets focus and clicks reach it.
        m_window = std::make_unique<TfrmGeraArquivoTXT>(installation(), *m_session, std::move(steps), fileReferences());
        m_window->resize(1100, 900);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    template<typename Widget>
    Widget *control(const char *name) const
    {
        // A control that is missing aborts the whole run with qFatal, so a renamed object name
        // fails loudly instead of being dereferenced as null.
        Widget *widget = m_window->findChild<Widget *>(QLatin1String(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }

    QAbstractItemModel *statusList() const { return control<QTableView>("lstStatus")->model(); }
    QAbstractItemModel *errorGrid() const { return control<QTableView>("DBGridLog")->model(); }
    // Text of one cell of the status list: column 0 is the name, 1 a count, 2 the date, 3 the size
    // and 4 the path.
    QString statusText(int row, int column) const { return statusList()->index(row, column).data().toString(); }

    // Results are checked right after the click, so the run ends within it. It processes events as
    // it goes, which is how queued clicks in other tests reach it mid-run.
    void generate() { control<QPushButton>("btnGeraArq")->click(); }

    // Types into the entity field over what it held, as the user does.
    void typeEntity(const QString &typed)
    {
        // The window must be active for key clicks to reach the focused field; Ctrl+A selects the
        // old text so typing replaces it.
        QApplication::setActiveWindow(m_window.get());
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        auto *empresa = control<QLineEdit>("edEmpresa");
        empresa->setFocus();
        QTest::keyClick(empresa, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(empresa, typed);
    }

    // The main window as a window manager leaves it on a 1366x768 screen:
    // a taskbar of 40 pixels below and a title bar above (openbox's is 19,
    // Windows' about 30).
    static constexpr int kTaskbar = 40;
    // The larger of the two title bars is used, so the layout holds on both.
    static constexpr int kTitleBar = 30;

    // The generation window hosted by a main window of that size.
    TfrmGeraArquivoTXT *openInMainWindow(TFrmPrincipalRJ &main, const QSize &size)
    {
        // Leaves any maximized state first, so the geometry given is the one used.
        main.setWindowState(Qt::WindowNoState);
        main.setGeometry(QRect(QPoint(0, 0), size));
        main.show();
        if (!QTest::qWaitForWindowExposed(&main))
            qFatal("main window not shown");
        auto *window = new TfrmGeraArquivoTXT(installation(), *m_session, threeFiles, fileReferences());
        // openChild hosts the window in the main window's MDI area, where the layout tests look
        // for it; processEvents lets the layout settle.
        main.openChild(window);
        QApplication::processEvents();
        return window;
    }

private slots:
    // Every test starts from the same data: a client for 2024 (the title shows the year), entity 1
    // with unit 101 and entity 2 with none.
    void init()
    {
        setUpWindowTest();
        m_db->exec(QStringLiteral("INSERT INTO CADCLI (CGC, CLNT1, MEXER) VALUES ('29.138.369/0001-47', 'Município', '2024')"));
        m_db->exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (1, 'Prefeitura São José', 101)"));
        m_db->exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (2, 'Câmara Municipal', NULL)"));
        m_harness = std::make_unique<StepHarness>(*m_db);
        IniFile parametros(parametersPath());
        // Writes the harness's inputs to the INI before any window opens, so the window finds them
        // at construction.
        m_harness->inputs.remember(parametros);
    }
    void cleanup()
    {
        // The window goes first, while the session and database it uses still exist.
        m_window.reset();
        m_harness.reset();
        tearDownWindowTest();
    }

    // The inputs come from the INI, not from TABEMPRESA: the window shows the remembered name and
    // unit 1234, while the database holds a different name and unit 101.
    void showPutsTheRememberedInputs()
    {
        open(threeFiles);
        QCOMPARE(control<QLabel>("pnlTitulo")->text(), QStringLiteral("S I G F I S  -  2024"));
        QCOMPARE(control<QPushButton>("BtnImportar")->text(), QStringLiteral("Sequência\nde Importação"));
        QCOMPARE(control<QComboBox>("cboMes")->currentText(), QStringLiteral("03 - Março"));
        QCOMPARE(control<QComboBox>("cboMes")->count(), 12);
        QCOMPARE(control<QLineEdit>("edNome")->text(), QStringLiteral("Maria da Conceição Souza"));
        QCOMPARE(control<QLineEdit>("edCPF")->text(), QStringLiteral("111.444.777-35"));
        QCOMPARE(control<QDateEdit>("evDtInicio")->date(), QDate(2021, 1, 1));
        QCOMPARE(control<QComboBox>("cbAto")->currentText(), QStringLiteral("1 - Lei"));
        QCOMPARE(control<QLineEdit>("edCaminho")->text(), m_harness->outputFolder());
        QCOMPARE(control<QLineEdit>("edUnidade")->text(), QStringLiteral("1234"));
        QCOMPARE(control<QLineEdit>("edEmpresa")->text(), QStringLiteral("1"));
        QCOMPARE(control<QLabel>("lblNome")->text(), QStringLiteral("Prefeitura Municipal"));
        // The error panel and print button stay hidden until a run logs an error, and opening
        // raises no box.
        QVERIFY(control<QWidget>("pnlErro")->isHidden());
        QVERIFY(control<QPushButton>("btnVisualizar")->isHidden());
        QVERIFY(m_boxes.isEmpty());
        QStringList captions;
        // Gathers every label's text, so each fixed caption can be found whatever its position.
        for (const QLabel *label : m_window->findChildren<QLabel *>())
            captions << label->text();
        for (const char *caption : {"Log de Erros - Arquivos Exportados", "Nome do Secretário Municipal Responsável:",
                                    "Tipo de Ato Jurídico:"})
            QVERIFY2(captions.contains(QString::fromUtf8(caption)), caption);
    }

    // A first use: nothing remembered, the date edit blank and the run
    // remembering what it was given.
    void firstUseStartsBlank()
    {
        // With the INI gone, nothing is remembered: no month is chosen (index -1), and the date
        // and name are blank.
        QVERIFY(QFile::remove(parametersPath()));
        open(cleanFiles);
        QCOMPARE(control<QComboBox>("cboMes")->currentIndex(), -1);
        QCOMPARE(control<QDateEdit>("evDtInicio")->text().trimmed(), QString());
        QCOMPARE(control<QLineEdit>("edNome")->text(), QString());
    }

    // Erasing the mandate date leaves it empty (the run then asks for one).
    void mandateDateCanBeCleared()
    {
        open(cleanFiles);
        QApplication::setActiveWindow(m_window.get());
        auto *date = control<QDateEdit>("evDtInicio");
        QCOMPARE(date->date(), QDate(2021, 1, 1));
        date->setFocus();
        // Select-all and Delete, then leaving the field, must keep it empty rather than falling
        // back to a default date.
        QTest::keyClick(date, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(date, Qt::Key_Delete);
        control<QLineEdit>("edNome")->setFocus();
        QCOMPARE(date->text().trimmed(), QString());
        QCOMPARE(control<OptionalDateEdit>("evDtInicio")->dateText(), QString());
    }

    void enterMovesTheFocus()
    {
        open(threeFiles);
        QApplication::setActiveWindow(m_window.get());
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        // The order Return must follow from the name field to the unit field.
        const QStringList order = {"edNome", "edCPF", "evDtInicio", "cbAto", "edCaminho", "edEmpresa", "edUnidade"};
        control<QWidget>("edNome")->setFocus();
        for (int i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QWidget *focused = QApplication::focusWidget();
            // Focus can land on an inner widget of a combo or date edit, so this climbs to the
            // ancestor that is a direct child of the window or has a name in the list.
            while (focused && focused->parentWidget() != m_window.get() && !order.contains(focused->objectName()))
                focused = focused->parentWidget();
            QVERIFY(focused);
            QCOMPARE(focused->objectName(), order[i]);
        }
        // Enter in the act list moved on without adding an item.
        QCOMPARE(control<QComboBox>("cbAto")->count(), 4);
    }

    void inputChecks_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<QString>("focus");
        // Each row spoils one input. It gives the message expected, whether the icon is Warning
        // rather than Information, and the widget that must then hold the focus.
        QTest::newRow("month") << "cboMes" << "" << "Escolha o Mês de Referência!" << false << "cboMes";
        QTest::newRow("name") << "edNome" << "" << "O Campo Nome do Responsável não pode Ficar em Branco!" << false
                              << "edNome";
        QTest::newRow("cpf") << "edCPF" << "" << "Informe o CPF do Secretário Municipal Responsável!" << false
                             << "edCPF";
        const QString invalidCpf =
            QStringLiteral("CPF Inválido!\nInforme os 11 Dígitos do CPF do Secretário Municipal Responsável.");
        QTest::newRow("cpf of letters") << "edCPF" << "abc12" << invalidCpf << false << "edCPF";
        // Eleven equal digits are refused as well as letters, though the length is right.
        QTest::newRow("cpf of one digit") << "edCPF" << "11111111111" << invalidCpf << false << "edCPF";
        QTest::newRow("no mandate date") << "evDtInicio" << ""
                                         << "Informe a Data de Início do Mandato do Secretário Municipal Responsável!"
                                         << false << "evDtInicio";
        QTest::newRow("act typed freely") << "cbAto" << "Resolução"
                                          << "Escolha o Tipo de Ato Jurídico na Lista: \"1 - Lei\", \"2 - Decreto\", "
                                             "\"3 - Portaria\" ou \"4 - Outros\"!"
                                          << false << "cbAto";
        QTest::newRow("folder") << "edCaminho" << "/nao/existe/saida" << "Caminho Inválido!" << false << "edCaminho";
        QTest::newRow("entity") << "edEmpresa" << "" << "Escolha uma Entidade Contábil!" << false << "edEmpresa";
        QTest::newRow("unknown entity") << "edEmpresa" << "9" << "A Entidade Contábil 9 não está cadastrada!" << false
                                        << "edEmpresa";
        // A missing unit is the one refusal shown with a warning icon.
        QTest::newRow("unit") << "edUnidade" << "" << RemittanceRun::unitRelationshipWarning() << true << "edUnidade";
        // Rows ending in .XML name a court table file to delete instead of a field; the refusal
        // then puts the focus on chContas.
        QTest::newRow("court table") << "ESP_RECEITA_RJ.XML" << ""
                                     << "Não Foi Localizado o Arquivo de Parâmetros \"ESPECIFICAÇÃO DA RECEITA\"!\n"
                                        "Faça uma Atualização do Módulo \"Definições de Tabelas\", antes de Continuar!"
                                     << false << "chContas";
    }
    void inputChecks()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, message);
        QFETCH(bool, warning);
        QFETCH(QString, focus);
        if (field.endsWith(QLatin1String(".XML")))
            QVERIFY(QFile::remove(m_db->folder() + QStringLiteral("TABDEF/") + field));

        // A check refuses as a generation does; it needs no folder.
        for (const char *button : {"btnGeraArq", "btnVerificar"}) {
            // The folder row is skipped for the check button, because a check needs no folder.
            if (field == QLatin1String("edCaminho") && qstrcmp(button, "btnVerificar") == 0)
                continue;
            // A fresh window for each button, so the second pass does not see the first one's
            // state.
            open(threeFiles);
            if (field == QLatin1String("cboMes"))
                control<QComboBox>("cboMes")->setCurrentIndex(-1);
            else if (field == QLatin1String("evDtInicio"))
                control<OptionalDateEdit>("evDtInicio")->setDateText(value);
            else if (field == QLatin1String("cbAto"))
                control<QComboBox>("cbAto")->setCurrentText(value);
            else if (!field.endsWith(QLatin1String(".XML")))
                m_window->findChild<QLineEdit *>(field)->setText(value);
            // The focus starts on chContas, so the focus check shows that the refusal moved it,
            // except in the court table row, where it must stay.
            control<QWidget>("chContas")->setFocus();
            m_boxes.clear();
            control<QPushButton>(button)->click();
            // Exactly one box, nothing listed and nothing written; the clicked button is enabled
            // again.
            QCOMPARE(m_boxes.size(), 1);
            QCOMPARE(m_boxes[0].caption, QStringLiteral("Atenção"));
            QCOMPARE(m_boxes[0].text, message);
            QCOMPARE(m_boxes[0].icon, warning ? MessageBox::Icon::Warning : MessageBox::Icon::Information);
            QCOMPARE(m_window->focusWidget()->objectName(), focus);
            QCOMPARE(statusList()->rowCount(), 0);
            QVERIFY(QDir(m_harness->outputFolder()).isEmpty());
            QVERIFY(control<QPushButton>(button)->isEnabled());
        }
    }

    void runFillsTheListAndTheErrorGrid()
    {
        open(threeFiles);
        // The window only emits these signals; the spies count them and hold their arguments.
        QSignalSpy print(m_window.get(), &TfrmGeraArquivoTXT::imprimirErrosSolicitado);
        QSignalSpy guide(m_window.get(), &TfrmGeraArquivoTXT::sequenciaImportacaoSolicitada);
        generate();

        // Entidades.txt logged an error, so the run ends with one warning and no success message.
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes[0].icon, MessageBox::Icon::Warning);
        QCOMPARE(m_boxes[0].caption, QStringLiteral("Atenção"));
        QCOMPARE(m_boxes[0].text, RemittanceRun::errorsMessage());
        // The message names the button there is.
        QVERIFY(m_boxes[0].text.contains(QStringLiteral("Clique em ") + control<QPushButton>("btnVisualizar")->text()));

        QCOMPARE(statusList()->rowCount(), 3);
        const QString folder = m_harness->outputFolder();
        QCOMPARE(statusText(0, 0), QStringLiteral("Entidades.txt"));
        QCOMPARE(statusText(0, 1), QStringLiteral("2"));
        QCOMPARE(statusText(0, 2), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        // The size uses a decimal comma and two places in Kb.
        QCOMPARE(statusText(0, 3), QStringLiteral("0,03 Kb"));
        QCOMPARE(statusText(0, 4), folder + QStringLiteral("Entidades.txt"));
        QCOMPARE(statusText(1, 0), QStringLiteral("Vazio.txt"));
        // Vazio.txt had no row, so it has no path and no file on disk.
        QCOMPARE(statusText(1, 4), QString());
        QCOMPARE(statusText(2, 4), folder + QStringLiteral("Lista.txt"));
        const QList<FileStatus> codes = {FileStatus::ComErros, FileStatus::SemDados, FileStatus::Gerado};
        for (int row = 0; row < codes.size(); ++row) {
            // Each row's icon must be the picture for its status, compared by cacheKey.
            const QIcon shown = statusList()->index(row, 0).data(Qt::DecorationRole).value<QIcon>();
            QCOMPARE(shown.cacheKey(), StatusListModel::picture(codes[row]).cacheKey());
        }
        // The error and generated pictures must differ, or the row checks above would prove
        // nothing.
        QVERIFY(StatusListModel::picture(codes[0]).cacheKey() != StatusListModel::picture(codes[2]).cacheKey());
        QVERIFY(!QFile::exists(folder + QStringLiteral("Vazio.txt")));
        QVERIFY(QFile::exists(folder + QStringLiteral("Lista.txt")));

        QAbstractItemModel *grid = errorGrid();
        QCOMPARE(grid->rowCount(), 1);
        QStringList titles;
        QStringList values;
        for (int column = 0; column < grid->columnCount(); ++column) {
            titles << grid->headerData(column, Qt::Horizontal).toString();
            values << grid->index(0, column).data().toString();
        }
        QCOMPARE(titles, (QStringList{"...", "SEQ", "TIPO", "CHAVE", "ERRO", "SOLUÇÃO"}));
        // The one log row is entity 2, which has no court unit.
        QCOMPARE(values, (QStringList{"E", "7", "ENTIDADE", "2", "SEM UNIDADE GESTORA", "RELACIONE A ENTIDADE"}));
        QVERIFY(control<QWidget>("pnlErro")->isVisible());

        QVERIFY(control<QPushButton>("btnGeraArq")->isEnabled());
        auto *imprimir = control<QPushButton>("btnVisualizar");
        QVERIFY(imprimir->isVisible() && imprimir->isEnabled());
        // GTodos counts the steps done, 3 of 3, and GParte shows the last file's line count.
        QCOMPARE(control<QProgressBar>("GTodos")->value(), 3);
        QCOMPARE(control<QProgressBar>("GTodos")->maximum(), 3);
        QCOMPARE(control<QProgressBar>("GParte")->text(), QStringLiteral("2 linhas"));
        QCOMPARE(control<QLabel>("lblStatus")->text(), QStringLiteral("9. LISTA.TXT"));

        // Print hands the log rows to whoever handles imprimirErrosSolicitado; the import button
        // hands over the output folder.
        imprimir->click();
        QCOMPARE(print.size(), 1);
        const auto rows = print[0][0].value<QList<ErrorLogRow>>();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].id, QStringLiteral("2"));
        control<QPushButton>("BtnImportar")->click();
        QCOMPARE(guide.size(), 1);
        QCOMPARE(guide[0][0].toString(), folder);

        // The next run starts with the grid closed and the list emptied.
        bool gridClosedAtStart = false;
        // -1 marks that the handler has not yet run for the second generation.
        int rowsAtStart = -1;
        // Runs at every row insert but records only the first of the second run: one row at that
        // moment means the list was emptied before it, and the grid must already be closed.
        connect(statusList(), &QAbstractItemModel::rowsInserted, this, [&] {
            if (rowsAtStart < 0) {
                rowsAtStart = statusList()->rowCount();
                gridClosedAtStart = control<QWidget>("pnlErro")->isHidden();
            }
        });
        generate();
        QCOMPARE(rowsAtStart, 1);
        QVERIFY(gridClosedAtStart);
        // The grid again holds one row, not two, so the log was replaced rather than added to.
        QCOMPARE(errorGrid()->rowCount(), 1);
    }

    // A folder typed without its final separator gets it, so the files go
    // inside it and the message names it.
    void successfulRun()
    {
        // The typed folder lacks its final separator; the field, the message and the INI's CAMINHO
        // all end up with it.
        open(cleanFiles);
        const QString typed = m_db->folder() + QStringLiteral("remessa");
        control<QLineEdit>("edCaminho")->setText(typed);
        generate();
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes[0].icon, MessageBox::Icon::Information);
        QCOMPARE(m_boxes[0].text, QStringLiteral("Operação Concluida com Sucesso!\n\nArquivos Gerados em: ") + typed
                                      + QLatin1Char('/'));
        QVERIFY(QFile::exists(typed + QStringLiteral("/Lista.txt")));
        QCOMPARE(control<QLineEdit>("edCaminho")->text(), typed + QLatin1Char('/'));
        QVERIFY(control<QPushButton>("btnVisualizar")->isHidden());
        QVERIFY(control<QWidget>("pnlErro")->isHidden());
        QVERIFY(control<QPushButton>("btnGeraArq")->isEnabled());
        QCOMPARE(IniFile(parametersPath()).readString(QStringLiteral("PCERJ"), QStringLiteral("CAMINHO")),
                 typed + QLatin1Char('/'));
    }

    // A copy that cannot be kept is told before the run's end; the
    // remittance is in place all the same.
    void failureToKeepTheCopyIsTold()
    {
        open(cleanFiles);
        const QString typed = m_db->folder() + QStringLiteral("remessa");
        control<QLineEdit>("edCaminho")->setText(typed);
        // chopped(1) drops the history folder's final separator, so a file can take the folder's
        // name and block its creation.
        const QString history = RemittanceHistory(installation(), m_db->year().toInt()).folder().chopped(1);
        QVERIFY(QDir().mkpath(QFileInfo(history).path()));
        QFile blocker(history);
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder goes
        blocker.close();
        generate();
        // Two boxes: the warning that the copy was not kept, then the usual success message.
        QCOMPARE(m_boxes.size(), 2);
        QCOMPARE(m_boxes[0].icon, MessageBox::Icon::Warning);
        QVERIFY(m_boxes[0].text.contains(QStringLiteral("não foi guardada")));
        QCOMPARE(m_boxes[1].text, RemittanceRun::successMessage(typed + QLatin1Char('/')));
        QVERIFY(QFile::exists(typed + QStringLiteral("/Lista.txt")));
    }

    // "Cancelar" clicked while the second file starts: that file is
    // completed, the third is never written, and nothing of the run goes
    // into the folder.
    void cancelBetweenFiles()
    {
        open(threeFiles);
        auto *parar = control<QPushButton>("BitParar");
        // The click is queued, so it lands when the run next processes events, after the second
        // file's row is in.
        connect(statusList(), &QAbstractItemModel::rowsInserted, this, [&] {
            if (statusList()->rowCount() == 2)
                QMetaObject::invokeMethod(parar, &QPushButton::click, Qt::QueuedConnection);
        });
        generate();

        // Two boxes: the cancel with errors, since Entidades.txt logged one, then the notice that
        // the folder was left as it was.
        QCOMPARE(m_boxes.size(), 2);
        QCOMPARE(m_boxes[0].icon, MessageBox::Icon::Warning);
        QCOMPARE(m_boxes[0].text, RemittanceRun::cancelledWithErrorsMessage());
        QVERIFY(m_boxes[0].text.contains(QStringLiteral("Clique em ") + control<QPushButton>("btnVisualizar")->text()));
        QCOMPARE(m_boxes[1].caption, QStringLiteral("Atenção"));
        QCOMPARE(m_boxes[1].text, QStringLiteral("Operação Cancelada!!\n\nNenhum arquivo da pasta foi substituído: "
                                                 "ela continua com a remessa anterior."));
        QCOMPARE(statusList()->rowCount(), 2);
        QCOMPARE(statusText(1, 0), QStringLiteral("Vazio.txt"));
        // Entidades.txt was completed before the cancel, yet it is not in the folder.
        QVERIFY(!QFile::exists(m_harness->outputFolder() + QStringLiteral("Entidades.txt")));
        QVERIFY(!QFile::exists(m_harness->outputFolder() + QStringLiteral("Lista.txt")));
        QVERIFY(control<QPushButton>("btnGeraArq")->isEnabled());
        QVERIFY(control<QPushButton>("btnVisualizar")->isVisible());
        // Two of three steps were counted before the run stopped.
        QCOMPARE(control<QProgressBar>("GTodos")->value(), 2);
    }

    // While a run is on its way the window is not closed and no second run
    // starts, even after "Cancelar" enabled "Gerar Arquivos" again.
    void clicksDuringARunAreRefused()
    {
        open(threeFiles);
        bool closed = true;
        // At the second row, the handler tries to close the window and queues both Cancelar and a
        // second Gerar.
        connect(statusList(), &QAbstractItemModel::rowsInserted, this, [&] {
            if (statusList()->rowCount() != 2)
                return;
            closed = m_window->close();
            QMetaObject::invokeMethod(control<QPushButton>("BitParar"), &QPushButton::click, Qt::QueuedConnection);
            QMetaObject::invokeMethod(control<QPushButton>("btnGeraArq"), &QPushButton::click, Qt::QueuedConnection);
        });
        generate();
        // close() returned false, and the queued Gerar added neither rows nor a third box.
        QVERIFY(!closed);
        QVERIFY(m_window->isVisible());
        QCOMPARE(m_boxes.size(), 2);
        QVERIFY(m_boxes[1].text.startsWith(RemittanceRun::cancelledMessage()));
        QCOMPARE(statusList()->rowCount(), 2);
        // With the run over, the window closes.
        QVERIFY(m_window->close());
    }

    // Given the remittance's list the window writes its files.
    void writesTheRemittance()
    {
        // An organ of power 1 and a DESORC row tying entity 1 to that power give Orgao.txt one
        // row.
        m_db->exec(QStringLiteral("INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('1', '02', 'Secretaria de Obras')"));
        m_db->exec(QStringLiteral("INSERT INTO DESORC (EMPRESA, PODER) VALUES (1, '1')"));
        // The full remittance list; each step gets one status row, and Orgao.txt is found by name
        // because its position depends on that list.
        open(remittanceSteps);
        generate();
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes[0].text, RemittanceRun::successMessage(m_harness->outputFolder()));
        QCOMPARE(statusList()->rowCount(), int(remittanceSteps(2024).size()));
        int orgao = -1;
        for (int row = 0; row < statusList()->rowCount(); ++row) {
            if (statusText(row, 0) == QLatin1String("Orgao.txt"))
                orgao = row;
        }
        QVERIFY(orgao >= 0);
        QCOMPARE(statusText(orgao, 1), QStringLiteral("1"));
        QVERIFY(QFile::exists(m_harness->outputFolder() + QStringLiteral("Orgao.txt")));
    }

    void databaseErrorKeepsGenerateDisabledUntilCancel()
    {
        // The database error shows as an Error box and leaves Gerar disabled. Only Cancelar
        // enables it again, and that raises no new box.
        open(brokenFile);
        generate();
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes[0].icon, MessageBox::Icon::Error);
        QVERIFY(m_boxes[0].text.startsWith(QStringLiteral("Erro no banco de dados ao gerar Quebrado.txt")));
        QCOMPARE(statusList()->rowCount(), 2);
        QVERIFY(!QFile::exists(m_harness->outputFolder() + QStringLiteral("Depois.txt")));
        auto *gerar = control<QPushButton>("btnGeraArq");
        QVERIFY(!gerar->isEnabled());

        control<QPushButton>("BitParar")->click();
        QVERIFY(gerar->isEnabled());
        QCOMPARE(m_boxes.size(), 1);
    }

    // A run that fails before its first file leaves the window idle.
    void failureBeforeTheFirstFileRestoresTheButtons()
    {
        // The error log cannot be written where a folder holds its name.
        QVERIFY(QDir().mkpath(m_db->folder() + RemittanceRun::kLogFileName + QStringLiteral("/dentro")));
        // The log file's name is taken by a folder, so the run fails before its first file.
        open(threeFiles);
        generate();
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes[0].icon, MessageBox::Icon::Error);
        // Nothing was listed, yet Gerar is enabled again.
        QCOMPARE(statusList()->rowCount(), 0);
        QVERIFY(control<QPushButton>("btnGeraArq")->isEnabled());
    }

    // Hosted by the main window on a 1366x768 screen with a taskbar and a
    // title bar, every control shows whole without scrolling, before and
    // after a run, with at least ten rows of the status list and eight of
    // the log, the whole error and solution of the current row under it;
    // the list's columns fill its width.
    void fitsTheCommonScreen()
    {
        TFrmPrincipalRJ main(*m_session, installation());
        // The height left is 768 - 40 - 30 = 698 pixels.
        TfrmGeraArquivoTXT *window = openInMainWindow(main, QSize(1366, 768 - kTaskbar - kTitleBar));

        QWidget *area = main.findChild<QMdiArea *>()->viewport();
        // Every visible child with a widget parent, except Qt's internal qt_ objects, must lie
        // wholly inside the MDI viewport; the first one cut is logged.
        const auto everyControlShown = [window, area] {
            for (QWidget *control : window->findChildren<QWidget *>()) {
                if (!control->isVisibleTo(window) || qobject_cast<QWidget *>(control->parent()) == nullptr
                    || control->objectName().startsWith(QLatin1String("qt_")))
                    continue;
                const QRect placed(control->mapTo(area, QPoint(0, 0)), control->size());
                if (!area->rect().contains(placed)) {
                    qWarning() << "cut:" << control->metaObject()->className() << control->objectName()
                               << placed << "in" << area->rect();
                    return false;
                }
            }
            return true;
        };
        QVERIFY(everyControlShown());
        // Counts the two legend labels that are visible; each match adds 1.
        int legendShown = 0;
        for (const QString &text : {QStringLiteral("Nenhuma Informação Encontrada"), QStringLiteral("Não Gerado")}) {
            for (const QLabel *label : window->findChildren<QLabel *>())
                legendShown += label->text() == text && label->isVisibleTo(window);
        }
        QCOMPARE(legendShown, 2);

        // Only the lists scroll, never the window.
        const auto windowScrolls = [window] {
            // Takes each bar's grandparent as its scroll area; a visible bar owned by anything but
            // a table view means the window itself scrolls.
            for (QScrollBar *bar : window->findChildren<QScrollBar *>()) {
                const auto *owner = qobject_cast<QAbstractScrollArea *>(bar->parent()->parent());
                if (bar->isVisible() && owner && !qobject_cast<const QTableView *>(owner)) {
                    qWarning() << "scrolls:" << owner->metaObject()->className() << owner->objectName();
                    return true;
                }
            }
            return false;
        };
        QVERIFY(!windowScrolls());

        // An error and a solution of two lines each at that width, found
        // while the log is still closed, as a run finds its first.
        const QString longText = QStringLiteral("CONTA SEM RELACIONAMENTO COM O ELENCO DE CONTAS DO TCE-RJ ").repeated(3);
        const ErrorLogRow longRow{7, "E", "CONTA", "211204", longText, longText, {}};
        auto *lists = window->findChild<RunLists *>();
        // Appended before the grid is opened, as a run finds its first error while the log is
        // still closed.
        lists->log()->append({longRow});
        lists->openErrorGrid();
        QApplication::processEvents();
        QVERIFY(everyControlShown());
        QVERIFY(!windowScrolls());

        window->findChild<QPushButton *>(QStringLiteral("btnGeraArq"))->click();
        QApplication::processEvents();
        QVERIFY(everyControlShown());
        QVERIFY(!windowScrolls());
        // A second long row is added and selected, so lblErroAtual shows an error and a solution
        // of full length.
        lists->log()->append({longRow});
        auto *log = window->findChild<QTableView *>(QStringLiteral("DBGridLog"));
        log->setCurrentIndex(log->model()->index(1, ErrorLogModel::Erro));
        QApplication::processEvents();
        QVERIFY(everyControlShown());
        QVERIFY(!windowScrolls());
        const auto *current = window->findChild<QLabel *>(QStringLiteral("lblErroAtual"));
        QVERIFY(current->text().contains(QStringLiteral("Solução:")));
        // The label must be at least as tall as its wrapped text needs.
        QVERIFY2(current->height() >= current->heightForWidth(current->width()),
                 qPrintable(QStringLiteral("%1 < %2").arg(current->height()).arg(current->heightForWidth(current->width()))));

        const auto rowsShown = [window](const char *name) {
            const auto *view = window->findChild<QTableView *>(QLatin1String(name));
            // Whole rows only: a 250-pixel viewport with 24-pixel rows shows 10.
            return view->viewport()->height() / view->verticalHeader()->defaultSectionSize();
        };
        QVERIFY(window->findChild<QWidget *>(QStringLiteral("pnlErro"))->isVisible());
        QVERIFY2(rowsShown("lstStatus") >= 10, qPrintable(QString::number(rowsShown("lstStatus"))));
        QVERIFY2(rowsShown("DBGridLog") >= 8, qPrintable(QString::number(rowsShown("DBGridLog"))));
        const auto *list = window->findChild<QTableView *>(QStringLiteral("lstStatus"));
        // The header's length equals the viewport width, so the columns fill the list with no gap
        // and no scroll.
        QCOMPARE(list->horizontalHeader()->length(), list->viewport()->width());
    }

    // On a screen smaller than the window needs, it scrolls: every button,
    // the progress and the current error can be brought into view.
    void smallScreenScrollsToEveryControl()
    {
        TFrmPrincipalRJ main(*m_session, installation());
        // At 800x560 the window no longer fits and must offer a QScrollArea that sits wholly
        // inside the viewport.
        TfrmGeraArquivoTXT *window = openInMainWindow(main, QSize(800, 560));
        window->findChild<QPushButton *>(QStringLiteral("btnGeraArq"))->click();
        QApplication::processEvents();

        QWidget *area = main.findChild<QMdiArea *>()->viewport();
        auto *scroll = window->findChild<QScrollArea *>();
        QVERIFY(scroll);
        QVERIFY(area->rect().contains(QRect(scroll->mapTo(area, QPoint(0, 0)), scroll->size())));
        QList<QWidget *> controls;
        for (QPushButton *button : window->findChildren<QPushButton *>())
            controls << button;
        for (const char *name : {"GTodos", "GParte", "cboMes", "chContas"})
            controls << window->findChild<QWidget *>(QLatin1String(name));
        for (QWidget *control : std::as_const(controls)) {
            if (!control->isVisibleTo(window))
                continue;
            // With zero margins, each control must then be wholly inside the scroll viewport.
            scroll->ensureWidgetVisible(control, 0, 0);
            QApplication::processEvents();
            const QRect placed(control->mapTo(scroll->viewport(), QPoint(0, 0)), control->size());
            QVERIFY2(scroll->viewport()->rect().contains(placed),
                     qPrintable(control->objectName() + QStringLiteral(" out of reach")));
        }
    }

    // Two unrelated sources and a creditor whose CPF fails its check digits.
    void fillSourcesAndCommitments()
    {
        m_db->exec(QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, TIPO) VALUES ('0010', 'Ordinários', 'T')"));
        m_db->exec(QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, TIPO) VALUES ('0020', 'Saúde', 'T')"));
        // Creditor 46, whose CPF fails its check digits, and a March commitment tie it to entity
        // 1's ficha.
        m_db->exec(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (46, 'Papelaria Central', '529.982.247-52')"));
        m_db->exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA) VALUES (1, 1, 'N')"));
        m_db->exec(QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM) "
                                  "VALUES (1, 7, 1, 46, '2024-03-05', 150.5)"));
    }

    // The log row of a relation opens its window on the row of its key; once
    // the relation is saved, the log row shows as fixed, and only that one.
    void logRowOpensItsRelation()
    {
        fillSourcesAndCommitments();
        // A court table with a single source code, 100, that the sources can be related to.
        m_harness->setCourtTable(QStringLiteral("FONTE_RECURSO_RJ.XML"),
                                 {QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO")},
                                 {{QStringLiteral("100"), QStringLiteral("RECURSOS ORDINARIOS")}});
        open(sourcesAndCommitments);
        generate();
        // Keys of the log rows: creditor 46, then the sources 0010 and 0020.
        QCOMPARE(columnTexts(errorGrid(), 3), (QStringList{"46", "0010", "0020"}));
        QString located;
        // Records the key the window opened on, relates that row to code 100, saves with OK and
        // closes.
        answerModal<TFFonte>([&located](TFFonte *fonte) {
            located = fonte->buffer().value(fonte->currentRow(), QStringLiteral("FONCODIGO")).toString();
            fonte->model()->setData(fonte->model()->index(fonte->currentRow(), 2), QStringLiteral("100"));
            fonte->btnOKClick();
            fonte->reject();
        });
        auto *log = control<QTableView>("DBGridLog");
        log->setCurrentIndex(errorGrid()->index(2, 0));
        // Return on row 2 must open the relation window on source 0020; after saving, only that
        // row is struck out.
        QTest::keyClick(log, Qt::Key_Return);
        QCOMPARE(located, QStringLiteral("0020"));
        QVERIFY(errorGrid()->index(2, 4).data(Qt::FontRole).value<QFont>().strikeOut());
        QVERIFY(!errorGrid()->index(1, 4).data(Qt::FontRole).value<QFont>().strikeOut());

        // Left without saving: the row stays as it was.
        answerModal<TFFonte>([](TFFonte *fonte) { fonte->reject(); });
        doubleClickRow(log, 1);
        QVERIFY(!errorGrid()->index(1, 4).data(Qt::FontRole).value<QFont>().strikeOut());

        // The next check no longer finds the source that was related.
        control<QPushButton>("btnVerificar")->click();
        QCOMPARE(columnTexts(errorGrid(), 3), (QStringList{"46", "0010"}));
    }

    // The log row of a creditor shows the record as stored and what fails.
    void logRowOpensItsRecord()
    {
        fillSourcesAndCommitments();
        open(sourcesAndCommitments);
        generate();
        QString documento;
        QString falha;
        QString solucao;
        // Reads the stored document and the failure and solution texts, then closes the window.
        answerModal<LogRecordWindow>([&](LogRecordWindow *window) {
            documento = window->fieldText(QStringLiteral("CPF/CNPJ gravado"));
            falha = window->lblFalha()->text();
            solucao = window->lblSolucao()->text();
            window->btnFechar()->click();
        });
        doubleClickRow(control<QTableView>("DBGridLog"), 0);
        QCOMPARE(documento, QStringLiteral("529.982.247-52"));
        QCOMPARE(falha, QStringLiteral("CPF/CNPJ INVALIDO (COD. 46)\nDígitos verificadores do CPF não conferem: os 9 "
                                       "primeiros dígitos pedem 25 e estão gravados 52."));
        QCOMPARE(solucao, QStringLiteral("INFORME NO MODULO CONTAS MENU \"CADASTRO AUXILIARES\" - \"FORNECEDORES\" "));
    }

    // A row that points at nothing opens nothing and fails nothing.
    void logRowWithoutTarget()
    {
        open(threeFiles);
        generate();
        m_boxes.clear();
        // The entity's log row has no record or relation window, so nothing modal opens and no box
        // appears.
        doubleClickRow(control<QTableView>("DBGridLog"), 0);
        QApplication::processEvents();
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(m_boxes.isEmpty());
    }

    void verificarWritesNothing()
    {
        open(threeFiles);
        // A folder that does not exist and a different name: a check must neither create the
        // folder nor remember the name.
        control<QLineEdit>("edCaminho")->setText(m_db->folder() + QStringLiteral("nenhuma"));
        control<QLineEdit>("edNome")->setText(QStringLiteral("Outro Nome"));
        control<QPushButton>("btnVerificar")->click();
        QCOMPARE(m_boxes.size(), 1);
        // One logged error, and no file written.
        QCOMPARE(m_boxes[0].text, QStringLiteral("Verificação Concluída: 1 Erro(s) Encontrado(s).\n"
                                                 "Nenhum Arquivo Foi Gravado."));
        QCOMPARE(errorGrid()->rowCount(), 1);
        QCOMPARE(statusList()->rowCount(), 3);
        QCOMPARE(statusText(0, 1), QStringLiteral("2"));
        QVERIFY(QDir(m_harness->outputFolder()).isEmpty());
        QVERIFY(!QFileInfo::exists(m_db->folder() + QStringLiteral("nenhuma")));
        // No error log XML is written either, and the INI keeps the remembered name.
        QVERIFY(!QFileInfo::exists(m_db->folder() + QStringLiteral("LOG_ERROS.XML")));
        QCOMPARE(IniFile(parametersPath()).readString(QStringLiteral("PCERJ"), QStringLiteral("NOME")),
                 QStringLiteral("Maria da Conceição Souza"));
        QVERIFY(control<QPushButton>("btnGeraArq")->isEnabled());
    }

    // The table of every entity; a row opens that entity's log, said as
    // such, and the inputs keep the entity chosen: the next generation is
    // of that one.
    void verificarTodasAsEntidades()
    {
        m_db->exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (3, 'Fundo de Saúde', 303)"));
        open(threeFiles);
        // The check lets events run between files: the table is answered
        // once it is the modal window.
        QStringList units;
        // Polls every 20 ms until the entity table is the active modal window, then answers it
        // once.
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            auto *window = qobject_cast<EntityCheckWindow *>(QApplication::activeModalWidget());
            if (!window)
                return;
            answer.stop();
            units = columnTexts(window->grid()->model(), 2);
            // Row 2 is entity 3; opening it shows that entity's check in the window.
            window->grid()->setCurrentIndex(window->grid()->model()->index(2, 0));
            window->btnAbrir()->click();
        });
        answer.start(20);
        control<QPushButton>("btnVerificarTodas")->click();
        // Entity 2 has no court unit, so it shows a text instead of a number.
        QCOMPARE(units, (QStringList{"101", "sem unidade gestora", "303"}));
        // The inputs still show entity 1 with its remembered name and unit.
        QCOMPARE(control<QLineEdit>("edEmpresa")->text(), QStringLiteral("1"));
        QCOMPARE(control<QLineEdit>("edUnidade")->text(), QStringLiteral("1234"));
        QCOMPARE(control<QLabel>("lblNome")->text(), QStringLiteral("Prefeitura Municipal"));
        QCOMPARE(control<QLabel>("lblStatus")->text(), QStringLiteral("Verificação da Entidade 3 - Fundo de Saúde"));
        QCOMPARE(statusList()->rowCount(), 3);
        QCOMPARE(errorGrid()->rowCount(), 0); // entity 3 alone has its unit
        QVERIFY(!QFileInfo::exists(m_db->folder() + QStringLiteral("LOG_ERROS.XML")));

        m_boxes.clear();
        // The generation after it uses entity 1 and its unit, and puts the log caption back.
        generate();
        const IniFile remembered(parametersPath());
        QCOMPARE(remembered.readString(QStringLiteral("PCERJ"), QStringLiteral("COD_ENT")), QStringLiteral("1"));
        QCOMPARE(remembered.readString(QStringLiteral("PCERJ"), QStringLiteral("UNIDADE")), QStringLiteral("1234"));
        QCOMPARE(control<QLabel>("lblLogErros")->text(), QStringLiteral("Log de Erros - Arquivos Exportados"));
    }

    void errorGridSplit_data()
    {
        QTest::addColumn<QString>("pnlerro");
        QTest::addColumn<int>("share");
        // PNLERRO under ZADUD gives the list's share of the lower splitter; unset or 99 falls back
        // to 70.
        QTest::newRow("not set") << "" << 70;
        QTest::newRow("99") << "99" << 70;
        QTest::newRow("50") << "50" << 50;
        QTest::newRow("30") << "30" << 30;
    }
    void errorGridSplit()
    {
        QFETCH(QString, pnlerro);
        QFETCH(int, share);
        if (!pnlerro.isEmpty())
            IniFile(parametersPath()).writeString(QStringLiteral("ZADUD"), QStringLiteral("PNLERRO"), pnlerro);
        open(threeFiles);
        generate();
        QVERIFY(control<QWidget>("pnlErro")->isVisible());
        QApplication::processEvents();
        const QList<int> sizes = control<QSplitter>("pnlInferior")->sizes();
        // Sizes of 350 and 150 give 100*350/500 = 70. A difference of less than two points passes.
        const double listShare = 100.0 * sizes[0] / (sizes[0] + sizes[1]);
        QVERIFY2(qAbs(listShare - share) < 2, qPrintable(QString::number(listShare)));
    }

    void errorGridSplitNotANumber()
    {
        IniFile(parametersPath()).writeString(QStringLiteral("ZADUD"), QStringLiteral("PNLERRO"), QStringLiteral("metade"));
        open(threeFiles);
        generate();
        // A value that is not a number stops the run with one Error box: the conversion text, then
        // the notice that nothing was replaced.
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes[0].icon, MessageBox::Icon::Error);
        QCOMPARE(m_boxes[0].text, QStringLiteral("'metade' não é um valor inteiro válido\n\n")
                                      + RemittanceRun::nothingReplacedMessage());
        // One row was listed before the failure, and Gerar stays disabled.
        QCOMPARE(statusList()->rowCount(), 1);
        QVERIFY(!control<QPushButton>("btnGeraArq")->isEnabled());
    }

    void doubleClickOpensTheEditor_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("told"); // after the message of the run; empty: nothing
        // script stands for an editor written by the test; told is the text expected after the
        // run's message, and empty means no second box.
        QTest::newRow("written file") << "script" << 0 << true << "";
        QTest::newRow("file without data") << "script" << 1 << false << "";
        QTest::newRow("no editor set") << "" << 0 << false
                                       << "Nenhum editor de texto foi definido para abrir os arquivos.";
        QTest::newRow("missing editor") << "/nao/existe/editor" << 0 << false
                                        << "O editor de texto /nao/existe/editor não foi encontrado.";
    }
    void doubleClickOpensTheEditor()
    {
        QFETCH(QString, editor);
        QFETCH(int, row);
        QFETCH(bool, opens);
        QFETCH(QString, told);
        // An editor in a folder with blanks that writes down what it opened.
        const QString marker = m_db->folder() + QStringLiteral("aberto.txt");
        if (editor == QLatin1String("script")) {
            // The folder name has a blank, so a launch that split the path would not find the
            // editor.
            QVERIFY(QDir(m_db->folder()).mkpath(QStringLiteral("Editor de Texto")));
            editor = m_db->folder() + QStringLiteral("Editor de Texto/editor.sh");
            QFile script(editor);
            QVERIFY(script.open(QIODevice::WriteOnly));
            // "$1" is quoted, so an opened path with blanks arrives whole in the marker file.
            script.write(QStringLiteral("#!/bin/sh\necho \"$1\" > '%1'\n").arg(marker).toUtf8());
            script.close();
            QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        // The editor path goes in Kebo.ini under ZADUD/BLOCO_NOTAS.
        installation().keboIni().writeString(QStringLiteral("ZADUD"), QStringLiteral("BLOCO_NOTAS"), editor);
        open(threeFiles);
        generate();

        doubleClickRow(control<QTableView>("lstStatus"), row);
        if (opens) {
            // The editor runs as a separate process, so the marker is awaited for up to 10
            // seconds.
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker) && QFileInfo(marker).size() > 0, 10000);
            QFile opened(marker);
            QVERIFY(opened.open(QIODevice::ReadOnly));
            QCOMPARE(QString::fromUtf8(opened.readAll()).trimmed(),
                     m_harness->outputFolder() + QStringLiteral("Entidades.txt"));
        } else {
            // Half a second to be sure no editor was started.
            QTest::qWait(500);
            QVERIFY(!QFile::exists(marker));
        }
        if (told.isEmpty()) {
            QCOMPARE(m_boxes.size(), 1); // the end of the run only
            return;
        }
        // Without an editor to open the file, how to set one.
        QCOMPARE(m_boxes.size(), 2);
        // The hint follows after two carriage returns.
        QCOMPARE(m_boxes.last().text, told + QStringLiteral("\r\rDefina o editor no menu \"Utilitários\", em \"Caminho "
                                                            "do Editor de Texto (Bloco de Notas)\"."));
    }

    void entityButton_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("empresa");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("unidade");
        QTest::addColumn<bool>("warned");
        // Ordered by name: Câmara (no court unit), then Prefeitura.
        QTest::newRow("related entity") << 1 << true << "1" << "Prefeitura São José" << "101" << false;
        QTest::newRow("entity without unit") << 0 << true << "2" << "Câmara Municipal" << "" << true;
        QTest::newRow("voltar") << 0 << false << "1" << "Prefeitura Municipal" << "1234" << false;
    }
    void entityButton()
    {
        QFETCH(int, row);
        QFETCH(bool, confirm);
        QFETCH(QString, empresa);
        QFETCH(QString, nome);
        QFETCH(QString, unidade);
        QFETCH(bool, warned);
        open(threeFiles);
        control<QWidget>("edNome")->setFocus();
        bool searched = false;
        // Runs once the click has opened the search modally, from inside its event loop.
        QTimer::singleShot(0, this, [&] {
            auto *search = qobject_cast<TFrmPesquisaEmpresa *>(QApplication::activeModalWidget());
            QVERIFY(search);
            QCOMPARE(search->windowTitle(), QStringLiteral("Pesquisa de Entidades"));
            search->grid()->setCurrentIndex(search->grid()->model()->index(row, 1));
            if (confirm)
                QTest::keyClick(search->grid(), Qt::Key_Return);
            else
                search->btnVoltar()->click();
            searched = true;
        });
        control<QPushButton>("btnEntidade")->click();
        QVERIFY(searched);
        QCOMPARE(control<QLineEdit>("edEmpresa")->text(), empresa);
        QCOMPARE(control<QLabel>("lblNome")->text(), nome);
        QCOMPARE(control<QLineEdit>("edUnidade")->text(), unidade);
        // A warning box only for an entity without a court unit.
        QCOMPARE(m_boxes.size(), warned ? 1 : 0);
        if (warned) {
            QCOMPARE(m_boxes[0].icon, MessageBox::Icon::Warning);
            QCOMPARE(m_boxes[0].caption, QStringLiteral("Atenção"));
            QCOMPARE(m_boxes[0].text, RemittanceRun::unitRelationshipWarning());
        }
        // The focus comes back to the entity field whether the user confirmed or went back.
        QCOMPARE(m_window->focusWidget()->objectName(), QStringLiteral("edEmpresa"));
    }

    // The month chosen in the list and the entity typed reach the run as
    // its period and its entity; the INI keeps the texts the window shows.
    void chosenMonthAndEntityReachTheRun()
    {
        // The query returns a row only when DTINI and DTFIM are the first and last days of
        // February 2024 (a leap year, so the 29th), so a written row shows that the chosen month
        // reached the run.
        open([](int) {
            std::vector<std::unique_ptr<FileStep>> steps;
            steps.push_back(std::make_unique<EntityStep>(
                QStringLiteral("Mes.txt"), false,
                QStringLiteral("SELECT EMPRESA, NOME, CODAUDESP FROM TABEMPRESA WHERE EMPRESA = :EMPRESA "
                               "AND CAST(:DTINI AS DATE) = DATE '2024-02-01' "
                               "AND CAST(:DTFIM AS DATE) = DATE '2024-02-29'")));
            return steps;
        });
        auto *mes = control<QComboBox>("cboMes");
        mes->setCurrentIndex(mes->findText(QStringLiteral("02 - Fevereiro")));
        typeEntity(QStringLiteral("2"));
        QTest::keyClick(control<QLineEdit>("edEmpresa"), Qt::Key_Return);
        control<QLineEdit>("edUnidade")->setText(QStringLiteral("77"));
        m_boxes.clear();

        generate();
        QCOMPARE(m_boxes.constLast().text, RemittanceRun::successMessage(m_harness->outputFolder()));
        // The single line written for entity 2, compared as raw bytes with its CRLF end.
        QCOMPARE(m_harness->bytes(QStringLiteral("Mes.txt")), QByteArray("  2C\xe2mara Munic\r\n"));
        QFile remembered(parametersPath());
        QVERIFY(remembered.open(QIODevice::ReadOnly));
        const QByteArray ini = remembered.readAll();
        // The INI has CRLF line ends and keeps the entity code and the month text as the list
        // shows it.
        QVERIFY(ini.contains("\r\nCOD_ENT=2\r\n"));
        QVERIFY(ini.contains("\r\nPERIODO=02 - Fevereiro\r\n"));
    }

    // The entity field takes only a code: what is not a digit is not typed,
    // so no text but a number reaches the run.
    void entityFieldTakesOnlyDigits()
    {
        open(cleanFiles);
        // Only the digits of the typed text are taken, so three 1s remain.
        typeEntity(QStringLiteral("1) OR (1=1"));
        QCOMPARE(control<QLineEdit>("edEmpresa")->text(), QStringLiteral("111"));
    }

    // A code typed by hand brings its own name and unit, as the entity
    // button does; one TABEMPRESA lacks is refused and leaves none of the
    // entity shown before.
    void entityTypedByHand_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("unidade");
        QTest::addColumn<QString>("message");
        // typed is the code keyed in; nome and unidade are what the field must bring; message is
        // the box expected, and empty means none.
        QTest::newRow("related entity") << "3" << "Fundo Municipal de Saúde" << "303" << "";
        QTest::newRow("entity without unit") << "2" << "Câmara Municipal" << "" << RemittanceRun::unitRelationshipWarning();
        QTest::newRow("unknown entity") << "9" << "" << "" << "A Entidade Contábil 9 não está cadastrada!";
    }
    void entityTypedByHand()
    {
        QFETCH(QString, typed);
        QFETCH(QString, nome);
        QFETCH(QString, unidade);
        QFETCH(QString, message);
        // Entity 3 is added for the related-entity row.
        m_db->exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (3, 'Fundo Municipal de Saúde', 303)"));
        open(cleanFiles);
        typeEntity(typed);
        QTest::keyClick(control<QLineEdit>("edEmpresa"), Qt::Key_Return);
        QCOMPARE(control<QLabel>("lblNome")->text(), nome);
        QCOMPARE(control<QLineEdit>("edUnidade")->text(), unidade);
        QCOMPARE(m_boxes.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(m_boxes[0].text, message);

        // Leaving the field again asks nothing more; the run is refused or
        // runs with the name and unit of the entity typed.
        control<QWidget>("edNome")->setFocus();
        // Leaving the field raises no second message.
        QCOMPARE(m_boxes.size(), message.isEmpty() ? 0 : 1);
        m_boxes.clear();
        if (unidade.isEmpty())
            control<QLineEdit>("edUnidade")->setText(QStringLiteral("77"));
        generate();
        // The unknown code is refused again at generation with the same message, and nothing is
        // listed.
        if (typed == QLatin1String("9")) {
            QCOMPARE(m_boxes.constFirst().text, message);
            QCOMPARE(statusList()->rowCount(), 0);
        } else {
            QCOMPARE(m_boxes.constLast().text, RemittanceRun::successMessage(m_harness->outputFolder()));
            const IniFile remembered(parametersPath());
            QCOMPARE(remembered.readString(QStringLiteral("PCERJ"), QStringLiteral("COD_ENT")), typed);
            QCOMPARE(remembered.readString(QStringLiteral("PCERJ"), QStringLiteral("NOME_ENT")), nome);
            QCOMPARE(remembered.readString(QStringLiteral("PCERJ"), QStringLiteral("UNIDADE")),
                     unidade.isEmpty() ? QStringLiteral("77") : unidade);
        }
    }
};

// The window needs a full QApplication.
QTEST_MAIN(TestGenerationWindow)
#include "tst_tfrm_gera_arquivo_txt.moc"
