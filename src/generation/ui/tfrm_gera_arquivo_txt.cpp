/*
 * Hosts the monthly remittance screen: a title band, the inputs form, six action buttons, the
 * progress area and the run's lists, with the inputs kept in a fixed-width left column. A
 * RunController built over the form, the progress area and the lists does the generation and
 * verification runs. Its busy and idle signals switch the run buttons, and errorsPrintable shows
 * or hides "Imprimir Erros". Printing and the import sequence are only requested through signals.
 * The window loads its client and remembered inputs once, on first show, and refuses to close
 * while a run is going.
 */
#include "generation/ui/tfrm_gera_arquivo_txt.h"

#include "common/sigfis_error.h"
#include "generation/remittance_run.h"
#include "generation/run_inputs.h"
#include "generation/ui/entity_check_window.h"
#include "generation/ui/error_log_pane.h"
#include "generation/ui/fixing_window_opener.h"
#include "generation/ui/named_widget.h"
#include "generation/ui/run_controller.h"
#include "generation/ui/run_inputs_form.h"
#include "generation/ui/run_lists.h"
#include "generation/ui/run_progress.h"
#include "generation/ui/status_list_pane.h"
#include "shell/database_session.h"
#include "shell/ini_file.h"
#include "widgets/message_box.h"
#include "widgets/screen_fit.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmGeraArquivoTXT::TfrmGeraArquivoTXT(const Installation &installation, DatabaseSession &session, StepFactory steps,
                                       ReferenceTable references, QWidget *parent)
    : QWidget(parent), m_installation(installation), m_session(session)
{
    fitToScreen(this);
    setObjectName(QStringLiteral("frmGeraArquivoTXT"));
    // This must come first: the controller and the fixing opener take references to m_form,
    // m_progress and m_lists, which stay null until buildControls creates them.
    buildControls();
    m_run = new RunController(installation, session, std::move(steps), std::move(references), *m_form, *m_progress,
                              *m_lists, this);
    m_fixing = std::make_unique<FixingWindowOpener>(installation, session, *m_lists->log(), this);

    connect(btnGeraArq, &QPushButton::clicked, this, [this] { m_run->run(RunMode::Geracao); });
    connect(btnVerificar, &QPushButton::clicked, this, [this] { m_run->run(RunMode::Verificacao); });
    connect(btnVerificarTodas, &QPushButton::clicked, this, &TfrmGeraArquivoTXT::btnVerificarTodasClick);
    // Cancelar talks to the controller directly and is left out of setRunButtonsEnabled, so it
    // stays clickable while a run is busy.
    connect(BitParar, &QPushButton::clicked, m_run, &RunController::cancel);
    connect(btnVisualizar, &QPushButton::clicked, this,
            [this] { emit imprimirErrosSolicitado(m_lists->log()->rows()); });
    connect(BtnImportar, &QPushButton::clicked, this,
            [this] { emit sequenciaImportacaoSolicitada(m_form->outputFolder()); });
    connect(m_lists->log(), &ErrorLogPane::rowOpened, this, &TfrmGeraArquivoTXT::DBGridLogDblClick);
    // On busy, the run buttons go off and the print button stays hidden until the controller
    // reports printable errors again.
    connect(m_run, &RunController::busy, this, [this] {
        setRunButtonsEnabled(false);
        btnVisualizar->hide();
    });
    connect(m_run, &RunController::idle, this, [this] { setRunButtonsEnabled(true); });
    connect(m_run, &RunController::errorsPrintable, btnVisualizar, &QWidget::setVisible);
}

TfrmGeraArquivoTXT::~TfrmGeraArquivoTXT() = default;

void TfrmGeraArquivoTXT::buildControls()
{
    // The title band, the layout's version at its right end.
    auto *cabecalho = named(new QFrame(this), "pnlCabecalho");
    // The id selector colours only the band frame; the QLabel rule reaches the title and the
    // layout label inside it.
    cabecalho->setStyleSheet(QStringLiteral("#pnlCabecalho { background: #1f3f73; } "
                                            "QLabel { color: white; font-weight: bold; padding: 4px; }"));
    pnlTitulo = named(new QLabel(cabecalho), "pnlTitulo");
    pnlTitulo->setStyleSheet(QStringLiteral("QLabel { font-size: 13pt; }"));
    auto *lblLayout = named(new QLabel(QStringLiteral("Layout Arquivos Versão 2010"), cabecalho), "lblLayout");
    auto *cabecalhoLayout = new QHBoxLayout(cabecalho);
    cabecalhoLayout->setContentsMargins(0, 0, 0, 0);
    cabecalhoLayout->addWidget(pnlTitulo, 1);
    cabecalhoLayout->addWidget(lblLayout);

    m_form = new RunInputsForm(m_session, this);

    btnGeraArq = named(new QPushButton(QStringLiteral("Gerar Arquivos"), this), "btnGeraArq");
    btnVerificar = named(new QPushButton(QStringLiteral("Verificar"), this), "btnVerificar");
    btnVerificar->setToolTip(QStringLiteral("Confere os dados de todos os arquivos sem gravar nada"));
    btnVerificarTodas = named(new QPushButton(QStringLiteral("Verificar Todas\nas Entidades"), this),
                              "btnVerificarTodas");
    btnVerificarTodas->setToolTip(
        QStringLiteral("Confere cada entidade com a sua unidade gestora, sem gravar nada"));
    BitParar = named(new QPushButton(QStringLiteral("Cancelar"), this), "BitParar");
    btnVisualizar = named(new QPushButton(QStringLiteral("Imprimir Erros"), this), "btnVisualizar");
    btnVisualizar->hide();
    // Its caption is set in FormShow.
    BtnImportar = named(new QPushButton(this), "BtnImportar");

    auto *buttons = new QGridLayout;
    QPushButton *const order[] = {btnGeraArq, btnVerificar, btnVerificarTodas, BitParar, btnVisualizar, BtnImportar};
    // The buttons fill two rows of three in array order: button i goes to row i / 3, column i % 3,
    // so Cancelar (i = 3) starts the second row.
    for (int i = 0; i < 6; ++i) {
        QPushButton *button = order[i];
        button->setMinimumHeight(32);
        button->setAutoDefault(false);
        buttons->addWidget(button, i / 3, i % 3);
    }

    m_progress = new RunProgress(this);
    m_lists = new RunLists(m_installation, this);

    // Inputs, buttons and progress in a column at the left; the status list
    // and the error log take the rest, so a 1366x768 screen shows many rows.
    auto *coluna = named(new QWidget(this), "pnlColuna");
    coluna->setFixedWidth(360);
    auto *entradas = new QVBoxLayout(coluna);
    entradas->setContentsMargins(0, 0, 0, 0);
    entradas->addWidget(m_form);
    entradas->addLayout(buttons);
    // The stretch pushes the progress area to the foot of the column.
    entradas->addStretch();
    entradas->addWidget(m_progress);

    auto *corpo = new QHBoxLayout;
    corpo->addWidget(coluna);
    corpo->addWidget(m_lists, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(4);
    layout->addWidget(cabecalho);
    layout->addLayout(corpo, 1);
}

void TfrmGeraArquivoTXT::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Qt sends a show event each time the widget is shown again. The flag limits FormShow, and its
    // reload of the remembered inputs, to the first show, so later shows keep what the user typed.
    if (m_shown)
        return;
    m_shown = true;
    // A SigfisError while loading becomes a message box, and the window stays open with whatever
    // it had loaded so far.
    try {
        FormShow();
    } catch (const SigfisError &error) {
        showError(error.message());
    }
}

void TfrmGeraArquivoTXT::closeEvent(QCloseEvent *event)
{
    // The run is on the stack below the event processing that brought this
    // close: the window must outlive it.
    if (m_run->isRunning()) {
        // Ignoring the event keeps the window; the user can cancel the run and close it
        // afterwards.
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void TfrmGeraArquivoTXT::FormShow()
{
    m_lists->closeErrorGrid();
    const ClientRecord cliente = m_session.cliente();
    // The client read from the session goes to the controller, and its mexer field makes both the
    // band title and the window caption.
    m_run->setCliente(cliente);
    const QString title = QStringLiteral("S I G F I S  -  ") + cliente.mexer;
    pnlTitulo->setText(title);
    setWindowTitle(title);
    BtnImportar->setText(QStringLiteral("Sequência\nde Importação"));
    // The remembered inputs come from the parameter file named by RemittanceRun::kParamFileName in
    // the installation's data folder.
    const IniFile parametros(m_installation.DIRETORIO(FolderKind::Dados) + RemittanceRun::kParamFileName);
    m_form->putInputs(RunInputs::remembered(parametros));
}

void TfrmGeraArquivoTXT::setRunButtonsEnabled(bool enabled)
{
    // Cancelar and "Sequência de Importação" are not in the list, so they keep their state through
    // busy and idle.
    for (QPushButton *button : {btnGeraArq, btnVerificar, btnVerificarTodas, btnVisualizar})
        button->setEnabled(enabled);
}

void TfrmGeraArquivoTXT::btnVerificarTodasClick()
{
    // When no checks come back nothing is cleared, and the lists keep what they showed.
    const std::optional<QList<EntityCheck>> checks = m_run->checkEveryEntity();
    if (!checks)
        return;
    // The lists are emptied before the choice window opens, so cancelling it leaves them empty.
    m_lists->status()->clear();
    m_lists->log()->clear();
    m_lists->closeErrorGrid();
    try {
        EntityCheckWindow window(*checks, this);
        if (window.exec() != QDialog::Accepted)
            return;
        // window.chosen() is an index into the same checks the window was given.
        const EntityCheck &chosen = checks->at(window.chosen());
        // An entity for which semUnidade() holds goes to the fixing window of
        // LogTargetKind::UnidadeGestora for its empresa; any other entity is shown in the lists.
        if (chosen.semUnidade())
            m_fixing->openRelation({LogTargetKind::UnidadeGestora, {}, chosen.empresa});
        else
            showEntityCheck(chosen);
    } catch (const SigfisError &error) {
        showError(error.message());
    }
}

// The entity's check in the lists, said under the buttons and over the
// log. The inputs keep the entity the user chose: the next generation never
// writes another entity's files into its folder unasked.
void TfrmGeraArquivoTXT::showEntityCheck(const EntityCheck &check)
{
    const QString whose = QStringLiteral("Verificação da Entidade %1 - %2").arg(check.empresa).arg(check.nome);
    m_progress->setCaption(whose);
    m_lists->log()->setTitle(QStringLiteral("Log de Erros - %1 (Nada Foi Gravado)").arg(whose));
    // The log gets the check's own rows followed by the references' rows, so it ends up empty only
    // when both add nothing.
    m_lists->status()->showEntries(check.status);
    m_lists->log()->clear();
    m_lists->log()->append(check.rows);
    m_lists->log()->append(check.references.logRows());
    // An empty log closes the error grid; any row opens it and offers "Imprimir Erros".
    if (m_lists->log()->rows().isEmpty()) {
        m_lists->closeErrorGrid();
    } else {
        m_lists->openErrorGrid();
        btnVisualizar->show();
    }
}

void TfrmGeraArquivoTXT::DBGridLogDblClick(const ErrorLogRow &row)
{
    // No fixing window opens while the controller reports a run, just as closeEvent waits for the
    // run to end.
    if (m_run->isRunning())
        return;
    try {
        m_fixing->openRow(row);
    } catch (const SigfisError &error) {
        showError(error.message());
    }
}

void TfrmGeraArquivoTXT::showError(const QString &message)
{
    // Errors go in a message box captioned with the application's display name.
    MessageBox::error(this, QGuiApplication::applicationDisplayName(), message);
}
