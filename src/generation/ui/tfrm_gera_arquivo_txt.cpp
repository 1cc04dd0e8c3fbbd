#include "generation/ui/tfrm_gera_arquivo_txt.h"

#include "common/sigfis_error.h"
#include "format/month_period.h"
#include "generation/file_step.h"
#include "generation/remittance_run.h"
#include "generation/run_inputs.h"
#include "generation/log_target_reader.h"
#include "generation/ui/entity_check_window.h"
#include "generation/ui/error_log_model.h"
#include "generation/ui/log_record_window.h"
#include "generation/ui/status_list_model.h"
#include "registries/ui/tfrm_pesquisa_empresa.h"
#include "relationships/ui/tffonte.h"
#include "relationships/ui/tfm9.h"
#include "relationships/ui/tfplano_contas.h"
#include "relationships/ui/tfsigfisentidade.h"
#include "shell/database_session.h"
#include "shell/executa_programa.h"
#include "shell/ini_file.h"
#include "widgets/message_box.h"
#include "widgets/optional_date_edit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kAtencao = QStringLiteral("Atenção");
constexpr int kDefaultListShare = 70;
// Rows the lists always show, whatever the split: enough to follow a run
// and to read a month's log without scrolling at once.
constexpr int kStatusRowsShown = 10;
constexpr int kLogRowsShown = 8;

} // namespace

// GParte: the rows of the file being written. The run streams the rows and
// never knows a file's count in advance, so the bar runs busy and shows the
// count written so far.
class RowsProgressBar : public QProgressBar
{
public:
    using QProgressBar::QProgressBar;

    void start()
    {
        m_rows = 0;
        setRange(0, 0);
    }
    void setRows(qint64 rows) { m_rows = rows; }
    void finish()
    {
        setRange(0, 1);
        setValue(m_rows > 0 ? 1 : 0);
    }
    void reset()
    {
        m_rows = 0;
        setRange(0, 1);
        setValue(0);
    }

    QString text() const override
    {
        return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(m_rows) + QStringLiteral(" linhas");
    }

private:
    qint64 m_rows = 0;
};

// Shows a run in the window and keeps the window alive between files, where
// "Cancelar" is seen.
class TfrmGeraArquivoTXT::RunDisplay : public RunObserver
{
public:
    explicit RunDisplay(TfrmGeraArquivoTXT &window) : w(window) {}

    void runStarted(int fileCount) override
    {
        // A check of every entity starts one run per entity.
        w.m_status->clear();
        w.m_errors->clear();
        w.GTodos->setRange(0, fileCount);
        w.GTodos->setValue(0);
    }

    void fileStarted(int, const FileStep &step) override
    {
        w.m_status->addFile(step.fileName());
        const QModelIndex row = w.m_status->index(w.m_status->rowCount() - 1, 0);
        w.lstStatus->setCurrentIndex(row);
        w.lstStatus->scrollTo(row);
        w.lblStatus->setText(step.caption());
        w.GParte->start();
        w.repaint();
        QCoreApplication::processEvents();
    }

    void rowsWritten(qint64 rows) override
    {
        w.GParte->setRows(rows);
        w.GParte->repaint();
    }

    void fileFinished(int index, const StatusEntry &entry, const QList<ErrorLogRow> &newErrors) override
    {
        w.m_status->setCurrent(entry);
        if (!newErrors.isEmpty()) {
            w.m_errors->append(newErrors);
            if (w.pnlErro->isHidden())
                w.openErrorGrid();
        }
        w.GParte->finish();
        w.GTodos->setValue(index + 1);
        w.repaint();
        QCoreApplication::processEvents();
    }

    bool stopRequested() override { return w.m_parar; }

private:
    TfrmGeraArquivoTXT &w;
};

TfrmGeraArquivoTXT::TfrmGeraArquivoTXT(const Installation &installation, DatabaseSession &session, StepFactory steps,
                                       QWidget *parent)
    : QWidget(parent), m_installation(installation), m_session(session), m_steps(std::move(steps))
{
    setObjectName(QStringLiteral("frmGeraArquivoTXT"));
    m_status = new StatusListModel(this);
    m_errors = new ErrorLogModel(this);
    buildControls();
}

TfrmGeraArquivoTXT::~TfrmGeraArquivoTXT()
{
    // Closing the frame below takes the focus from the entity field, whose
    // exit handler must not run on this half-destroyed window.
    disconnect(edEmpresa, &QLineEdit::editingFinished, this, &TfrmGeraArquivoTXT::edEmpresaExit);
}

namespace {

template<typename Widget>
Widget *named(Widget *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Rows as high as a line of text, so the lists show as many as they can;
// the view is never lower than `rows` of them under its header.
void compactRows(QTableView *view, int rows)
{
    view->verticalHeader()->setMinimumSectionSize(0);
    const int height = view->fontMetrics().height() + 6;
    view->verticalHeader()->setDefaultSectionSize(height);
    view->setMinimumHeight(view->horizontalHeader()->sizeHint().height() + rows * height + 2 * view->frameWidth());
}

QGroupBox *framed(const QString &title, QWidget *content, QWidget *extra = nullptr)
{
    auto *box = new QGroupBox(title);
    auto *layout = new QHBoxLayout(box);
    layout->addWidget(content, 1);
    if (extra)
        layout->addWidget(extra);
    return box;
}

} // namespace

void TfrmGeraArquivoTXT::buildControls()
{
    pnlTitulo = named(new QLabel(this), "pnlTitulo");
    pnlTitulo->setStyleSheet(QStringLiteral("QLabel { background: #1f3f73; color: white; font-size: 13pt; "
                                            "font-weight: bold; padding: 4px; }"));
    auto *lblLayout = named(new QLabel(QStringLiteral("Layout Arquivos Versão 2010"), this), "lblLayout");
    lblLayout->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));

    cboMes = named(new QComboBox(this), "cboMes");
    for (int month = 1; month <= 12; ++month)
        cboMes->addItem(monthLabel(month), month);
    cboMes->setCurrentIndex(-1);

    edNome = named(new QLineEdit(this), "edNome");
    edCPF = named(new QLineEdit(this), "edCPF");
    evDtInicio = named(new OptionalDateEdit(this), "evDtInicio");
    cbAto = named(new QComboBox(this), "cbAto");
    cbAto->setEditable(true);
    cbAto->setInsertPolicy(QComboBox::NoInsert);
    cbAto->addItems(RunInputs::kTiposAto);
    cbAto->setCurrentIndex(-1);

    edCaminho = named(new QLineEdit(this), "edCaminho");
    btnAbrir = named(new QPushButton(style()->standardIcon(QStyle::SP_DirOpenIcon), QString(), this), "btnAbrir");
    edUnidade = named(new QLineEdit(this), "edUnidade");
    edEmpresa = named(new QLineEdit(this), "edEmpresa");
    edEmpresa->setMaximumWidth(80);
    // Only a code reaches the run: digits, as many as an integer holds.
    edEmpresa->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), edEmpresa));
    btnEntidade = named(new QPushButton(style()->standardIcon(QStyle::SP_FileDialogContentsView), QString(), this),
                        "btnEntidade");
    lblNome = named(new QLabel(this), "lblNome");
    chContas = named(new QCheckBox(QStringLiteral("Ignorar Contas Sem Relacionamento"), this), "chContas");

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
    BtnImportar = named(new QPushButton(this), "BtnImportar");

    lblStatus = named(new QLabel(this), "lblStatus");
    GParte = named(new RowsProgressBar(this), "GParte");
    GParte->reset();
    GTodos = named(new QProgressBar(this), "GTodos");
    GTodos->setFormat(QStringLiteral("%v de %m"));
    GTodos->setRange(0, 1);
    GTodos->setValue(0);

    // Inputs, buttons and progress in a column at the left; the status list
    // and the error log take the rest, so a 1366x768 screen shows many rows.
    auto *responsavel = new QGridLayout;
    responsavel->addWidget(new QLabel(QStringLiteral("Nome do Secretário Municipal Resnponsável:")), 0, 0, 1, 3);
    responsavel->addWidget(edNome, 1, 0, 1, 3);
    responsavel->addWidget(new QLabel(QStringLiteral("CPF: (99999999999)")), 2, 0);
    responsavel->addWidget(new QLabel(QStringLiteral("Dt Ini. Mandato:")), 2, 1);
    responsavel->addWidget(new QLabel(QStringLiteral("Tipo de Ato Juridico:")), 2, 2);
    responsavel->addWidget(edCPF, 3, 0);
    responsavel->addWidget(evDtInicio, 3, 1);
    responsavel->addWidget(cbAto, 3, 2);

    auto *entidade = new QWidget;
    auto *entidadeLayout = new QHBoxLayout(entidade);
    entidadeLayout->setContentsMargins(0, 0, 0, 0);
    entidadeLayout->addWidget(edEmpresa);
    entidadeLayout->addWidget(btnEntidade);
    entidadeLayout->addWidget(lblNome, 1);
    lblNome->setWordWrap(true);

    auto *buttons = new QGridLayout;
    QPushButton *const order[] = {btnGeraArq, btnVerificar, btnVerificarTodas, BitParar, btnVisualizar, BtnImportar};
    for (int i = 0; i < 6; ++i) {
        QPushButton *button = order[i];
        button->setMinimumHeight(36);
        button->setAutoDefault(false);
        buttons->addWidget(button, i / 3, i % 3);
    }

    auto *pnlEntradas = named(new QWidget(this), "pnlEntradas");
    pnlEntradas->setFixedWidth(360);
    auto *entradas = new QVBoxLayout(pnlEntradas);
    entradas->setContentsMargins(0, 0, 0, 0);
    entradas->addWidget(lblLayout);
    entradas->addWidget(framed(QStringLiteral(" Selecione a Referência "), cboMes));
    entradas->addLayout(responsavel);
    entradas->addWidget(framed(QStringLiteral(" Salvo Arquivos em: "), edCaminho, btnAbrir));
    entradas->addWidget(framed(QStringLiteral(" Entidade Contábil: "), entidade));
    entradas->addWidget(framed(QStringLiteral(" Unidade Gestora: "), edUnidade));
    entradas->addWidget(chContas);
    entradas->addLayout(buttons);
    entradas->addStretch();
    entradas->addWidget(lblStatus);
    entradas->addWidget(GParte);
    entradas->addWidget(GTodos);

    pnlInferior = named(new QSplitter(Qt::Vertical, this), "pnlInferior");
    pnlInferior->setChildrenCollapsible(false);
    pnlInferior->addWidget(buildStatusPanel());
    pnlInferior->addWidget(buildErrorPanel());

    auto *corpo = new QHBoxLayout;
    corpo->addWidget(pnlEntradas);
    corpo->addWidget(pnlInferior, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(pnlTitulo);
    layout->addLayout(corpo, 1);

    setTabOrder(cboMes, edNome);
    setTabOrder(edNome, edCPF);
    setTabOrder(edCPF, evDtInicio);
    setTabOrder(evDtInicio, cbAto);
    setTabOrder(cbAto, edCaminho);
    setTabOrder(edCaminho, edEmpresa);
    setTabOrder(edEmpresa, edUnidade);
    // Enter goes to the next field; the line edits inside the date edit and
    // the combo box see the key first.
    const std::pair<QWidget *, QWidget *> enterOrder[] = {{edNome, edCPF},   {edCPF, evDtInicio},
                                                          {evDtInicio, cbAto}, {cbAto, edCaminho},
                                                          {edCaminho, edEmpresa}, {edEmpresa, edUnidade}};
    for (const auto &[from, to] : enterOrder) {
        m_enterNext.insert(from, to);
        from->installEventFilter(this);
        if (QLineEdit *inner = from->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly)) {
            m_enterNext.insert(inner, to);
            inner->installEventFilter(this);
        }
    }

    connect(btnAbrir, &QPushButton::clicked, this, &TfrmGeraArquivoTXT::btnAbrirClick);
    connect(btnEntidade, &QPushButton::clicked, this, &TfrmGeraArquivoTXT::btnEntidadeClick);
    connect(edEmpresa, &QLineEdit::editingFinished, this, &TfrmGeraArquivoTXT::edEmpresaExit);
    connect(btnGeraArq, &QPushButton::clicked, this, &TfrmGeraArquivoTXT::btnGeraArqClick);
    connect(btnVerificar, &QPushButton::clicked, this, &TfrmGeraArquivoTXT::btnVerificarClick);
    connect(btnVerificarTodas, &QPushButton::clicked, this, &TfrmGeraArquivoTXT::btnVerificarTodasClick);
    connect(BitParar, &QPushButton::clicked, this, &TfrmGeraArquivoTXT::BitPararClick);
    connect(btnVisualizar, &QPushButton::clicked, this, [this] { emit imprimirErrosSolicitado(m_errors->rows()); });
    connect(BtnImportar, &QPushButton::clicked, this,
            [this] { emit sequenciaImportacaoSolicitada(edCaminho->text()); });
    connect(lstStatus, &QTableView::doubleClicked, this, &TfrmGeraArquivoTXT::lstStatusDblClick);
    connect(DBGridLog, &QTableView::doubleClicked, this, &TfrmGeraArquivoTXT::DBGridLogDblClick);
}

QWidget *TfrmGeraArquivoTXT::buildStatusPanel()
{
    auto *panel = named(new QWidget, "pnlStatus");
    lstStatus = named(new QTableView(panel), "lstStatus");
    lstStatus->setModel(m_status);
    lstStatus->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstStatus->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstStatus->setSelectionMode(QAbstractItemView::SingleSelection);
    lstStatus->verticalHeader()->hide();
    lstStatus->setShowGrid(false);
    lstStatus->setWordWrap(false);
    for (int column = 0; column < StatusListModel::ColumnCount; ++column)
        lstStatus->setColumnWidth(column, StatusListModel::columnWidth(column));
    lstStatus->horizontalHeader()->setStretchLastSection(true);
    compactRows(lstStatus, kStatusRowsShown);

    // The five entries on one line, under the list.
    auto *legend = new QGridLayout;
    legend->setHorizontalSpacing(4);
    constexpr int kPerLine = 5;
    const QList<StatusListModel::LegendEntry> entries = StatusListModel::legend();
    for (int i = 0; i < entries.size(); ++i) {
        auto *picture = new QLabel(panel);
        picture->setPixmap(entries[i].picture.pixmap(16, 16));
        legend->addWidget(picture, i / kPerLine, 2 * (i % kPerLine));
        legend->addWidget(new QLabel(entries[i].text, panel), i / kPerLine, 2 * (i % kPerLine) + 1);
    }
    legend->setColumnStretch(2 * kPerLine - 1, 1);

    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lstStatus, 1);
    layout->addLayout(legend);
    return panel;
}

QWidget *TfrmGeraArquivoTXT::buildErrorPanel()
{
    pnlErro = named(new QWidget, "pnlErro");
    auto *title = named(new QLabel(QStringLiteral("Loq de Erros - Arquivos Exportados"), pnlErro), "lblLogErros");
    title->setStyleSheet(QStringLiteral("QLabel { background: #1f3f73; color: white; font-weight: bold; padding: 3px; }"));
    DBGridLog = named(new QTableView(pnlErro), "DBGridLog");
    DBGridLog->setModel(m_errors);
    DBGridLog->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridLog->installEventFilter(this);
    DBGridLog->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridLog->verticalHeader()->hide();
    // The group and the key whole; the error and the solution share the
    // rest, never wider than the grid.
    DBGridLog->setColumnWidth(ErrorLogModel::Status, 24);
    DBGridLog->setColumnWidth(ErrorLogModel::Seq, 36);
    QHeaderView *header = DBGridLog->horizontalHeader();
    header->setSectionResizeMode(ErrorLogModel::Tipo, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(ErrorLogModel::Id, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(ErrorLogModel::Erro, QHeaderView::Stretch);
    header->setSectionResizeMode(ErrorLogModel::Corrigir, QHeaderView::Stretch);
    // One line per error; the current row's texts show whole below the grid.
    DBGridLog->setWordWrap(false);
    compactRows(DBGridLog, kLogRowsShown);
    lblErroAtual = named(new QLabel(pnlErro), "lblErroAtual");
    lblErroAtual->setWordWrap(true);
    lblErroAtual->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblErroAtual->setFixedHeight(2 * lblErroAtual->fontMetrics().lineSpacing() + 4);
    connect(DBGridLog->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { showCurrentError(current.row()); });
    connect(m_errors, &QAbstractItemModel::modelReset, this, [this] { showCurrentError(-1); });
    // The first row's texts show as soon as the log has one.
    connect(m_errors, &QAbstractItemModel::rowsInserted, this, [this] {
        if (!DBGridLog->currentIndex().isValid())
            DBGridLog->setCurrentIndex(m_errors->index(0, ErrorLogModel::Erro));
    });

    auto *layout = new QVBoxLayout(pnlErro);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(title);
    layout->addWidget(DBGridLog, 1);
    layout->addWidget(lblErroAtual);
    pnlErro->hide();
    return pnlErro;
}

void TfrmGeraArquivoTXT::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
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
    if (m_running) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void TfrmGeraArquivoTXT::FormShow()
{
    closeErrorGrid();
    m_cliente = m_session.cliente();
    const QString title = QStringLiteral("S I G F I S  -  ") + m_cliente.mexer;
    pnlTitulo->setText(title);
    setWindowTitle(title);
    BtnImportar->setText(QStringLiteral("Sequência\nde Importação"));
    const IniFile parametros(m_installation.DIRETORIO(FolderKind::Dados) + RemittanceRun::kParamFileName);
    putInputs(RunInputs::remembered(parametros));
}

void TfrmGeraArquivoTXT::putInputs(const RunInputs &inputs)
{
    if (!inputs.nome.isEmpty())
        edNome->setText(inputs.nome);
    edCPF->setText(inputs.cpf);
    cbAto->setCurrentText(inputs.tipoAto);
    edCaminho->setText(inputs.caminho);
    edUnidade->setText(inputs.unidade);
    edEmpresa->setText(inputs.entidade ? QString::number(*inputs.entidade) : QString());
    lblNome->setText(inputs.nomeEntidade);
    m_entidadeMostrada = edEmpresa->text();
    cboMes->setCurrentIndex(inputs.mes ? cboMes->findData(*inputs.mes) : -1);
    evDtInicio->setDateText(inputs.dataInicioMandato);
}

RunInputs TfrmGeraArquivoTXT::inputsFromControls() const
{
    RunInputs inputs;
    if (cboMes->currentIndex() >= 0)
        inputs.mes = cboMes->currentData().toInt();
    inputs.nome = edNome->text();
    inputs.cpf = edCPF->text();
    inputs.dataInicioMandato = evDtInicio->dateText();
    inputs.tipoAto = cbAto->currentText();
    inputs.caminho = edCaminho->text();
    inputs.unidade = edUnidade->text();
    inputs.entidade = entityCodeOfText(edEmpresa->text());
    inputs.nomeEntidade = lblNome->text();
    inputs.ignorarContasSemRelacionamento = chContas->isChecked();
    return inputs;
}

bool TfrmGeraArquivoTXT::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (watched == DBGridLog && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            DBGridLogDblClick(DBGridLog->currentIndex());
            return true;
        }
        QWidget *next = m_enterNext.value(watched);
        if (next && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            next->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmGeraArquivoTXT::btnAbrirClick()
{
    const QString chosen = QFileDialog::getExistingDirectory(this, QStringLiteral("Salvar Arquivos em"),
                                                             edCaminho->text());
    if (chosen.isEmpty())
        return;
    QString folder = QDir::toNativeSeparators(chosen);
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    edCaminho->setText(folder);
}

void TfrmGeraArquivoTXT::btnEntidadeClick()
{
    try {
        TFrmPesquisaEmpresa search(m_session.database(), this);
        if (search.exec() == QDialog::Accepted) {
            if (const auto entity = search.current())
                showEntity(*entity);
        }
    } catch (const SigfisError &error) {
        showError(error.message());
    }
    edEmpresa->setFocus();
}

void TfrmGeraArquivoTXT::showEntity(const EntityRecord &entity)
{
    edEmpresa->setText(QString::number(entity.empresa));
    m_entidadeMostrada = edEmpresa->text();
    lblNome->setText(entity.nome);
    // The unit of the entity shown before is never kept for this one.
    edUnidade->setText(entity.codaudesp);
    if (entity.codaudesp.isEmpty())
        MessageBox::warning(this, kAtencao, RemittanceRun::unitRelationshipWarning());
}

// A code typed by hand: its own name and unit, as the entity button gives
// them; those of the entity shown before never stay beside it.
void TfrmGeraArquivoTXT::edEmpresaExit()
{
    const QString typed = edEmpresa->text();
    if (typed == m_entidadeMostrada)
        return;
    m_entidadeMostrada = typed;
    lblNome->clear();
    edUnidade->clear();
    const std::optional<int> empresa = entityCodeOfText(typed);
    // Erased: "Gerar Arquivos" asks for one.
    if (!empresa)
        return;
    if (const auto entity = m_session.entidade(*empresa)) {
        showEntity(*entity);
        return;
    }
    MessageBox::information(this, kAtencao, RemittanceRun::unknownEntityMessage(*empresa));
    edEmpresa->setFocus();
}

QWidget *TfrmGeraArquivoTXT::controlOf(InputField field) const
{
    switch (field) {
    case InputField::Mes:
        return cboMes;
    case InputField::Nome:
        return edNome;
    case InputField::Cpf:
        return edCPF;
    case InputField::DataMandato:
        return evDtInicio;
    case InputField::TipoAto:
        return cbAto;
    case InputField::Caminho:
        return edCaminho;
    case InputField::Entidade:
        return edEmpresa;
    case InputField::Unidade:
        return edUnidade;
    case InputField::Nenhum:
        break;
    }
    return nullptr;
}

void TfrmGeraArquivoTXT::btnGeraArqClick()
{
    runOrCheck(RunMode::Geracao);
}

void TfrmGeraArquivoTXT::btnVerificarClick()
{
    runOrCheck(RunMode::Verificacao);
}

void TfrmGeraArquivoTXT::startDisplay(int fileCount)
{
    closeErrorGrid();
    GParte->reset();
    GTodos->setRange(0, fileCount);
    GTodos->setValue(0);
    lblStatus->clear();
    m_errors->clear();
    m_parar = false;
    for (QPushButton *button : {btnGeraArq, btnVerificar, btnVerificarTodas, btnVisualizar})
        button->setEnabled(false);
    btnVisualizar->hide();
    m_status->clear();
    repaint();
}

void TfrmGeraArquivoTXT::finishDisplay()
{
    for (QPushButton *button : {btnGeraArq, btnVerificar, btnVerificarTodas, btnVisualizar})
        button->setEnabled(true);
}

void TfrmGeraArquivoTXT::runOrCheck(RunMode mode)
{
    // A click let through while a cancelled run still finishes its file.
    if (m_running)
        return;
    const bool check = mode == RunMode::Verificacao;
    try {
        const int exercicio = m_cliente.exercicio();
        RemittanceRun run(m_installation, m_session.database(), exercicio, m_steps(exercicio));
        RunInputs inputs = inputsFromControls();
        if (const auto problem = run.checkInputs(inputs, mode)) {
            if (problem->warning)
                MessageBox::warning(this, kAtencao, problem->message);
            else
                MessageBox::information(this, kAtencao, problem->message);
            if (QWidget *control = controlOf(problem->field))
                control->setFocus();
            return;
        }
        // A run would label another entity's files with this code.
        if (!m_session.entidade(*inputs.entidade)) {
            MessageBox::information(this, kAtencao, RemittanceRun::unknownEntityMessage(*inputs.entidade));
            edEmpresa->setFocus();
            return;
        }
        if (!check)
            edCaminho->setText(inputs.caminho);

        startDisplay(run.fileCount());
        RunDisplay display(*this);
        m_running = true;
        RunOutcome outcome;
        try {
            outcome = run.run(inputs, display, mode);
        } catch (...) {
            m_running = false;
            GParte->finish();
            // Failed before its first file (log or parameters not written):
            // nothing is left to cancel, so the window is idle again.
            if (m_status->rowCount() == 0 || check)
                finishDisplay();
            throw;
        }
        m_running = false;

        if (outcome == RunOutcome::Cancelada) {
            MessageBox::information(this, kAtencao,
                                    check ? RemittanceRun::cancelledMessage()
                                          : RemittanceRun::cancelledMessage() + QStringLiteral("\n\n")
                                              + RemittanceRun::nothingReplacedMessage());
            return;
        }
        if (outcome == RunOutcome::ConcluidaComErros) {
            MessageBox::warning(this, kAtencao,
                                check ? QStringLiteral("Verificação Concluída: %1 Erro(s) Encontrado(s).\n"
                                                       "Nenhum Arquivo Foi Gravado.")
                                            .arg(m_errors->rowCount())
                                      : RemittanceRun::errorsMessage());
            btnVisualizar->show();
        } else {
            MessageBox::information(this, kAtencao,
                                    check ? QStringLiteral("Verificação Concluída: Nenhum Erro Encontrado.\n"
                                                           "Nenhum Arquivo Foi Gravado.")
                                          : RemittanceRun::successMessage(edCaminho->text()));
            btnVisualizar->hide();
        }
        finishDisplay();
    } catch (const SigfisError &error) {
        showError(error.message());
    }
}

void TfrmGeraArquivoTXT::btnVerificarTodasClick()
{
    if (m_running)
        return;
    try {
        const int exercicio = m_cliente.exercicio();
        RemittanceRun run(m_installation, m_session.database(), exercicio, m_steps(exercicio));
        if (const auto problem = checkCommonInputs(run, inputsFromControls())) {
            MessageBox::information(this, kAtencao, problem->message);
            if (QWidget *control = controlOf(problem->field))
                control->setFocus();
            return;
        }
        startDisplay(run.fileCount());
        RunDisplay display(*this);
        m_running = true;
        QList<EntityCheck> checks;
        try {
            checks = checkAllEntities(m_installation, m_session.database(), exercicio, inputsFromControls(), m_steps,
                                      display);
        } catch (...) {
            m_running = false;
            GParte->finish();
            finishDisplay();
            throw;
        }
        m_running = false;
        finishDisplay();
        if (m_parar) {
            MessageBox::information(this, kAtencao, RemittanceRun::cancelledMessage());
            return;
        }
        m_status->clear();
        m_errors->clear();
        closeErrorGrid();
        EntityCheckWindow window(checks, this);
        if (window.exec() != QDialog::Accepted)
            return;
        const EntityCheck &chosen = checks.at(window.chosen());
        if (chosen.semUnidade())
            openRelation({LogTargetKind::UnidadeGestora, {}, chosen.empresa});
        else
            showEntityCheck(chosen);
    } catch (const SigfisError &error) {
        showError(error.message());
    }
}

// The entity's check in the lists, its code and unit in the inputs, so the
// next check or generation is of that entity.
void TfrmGeraArquivoTXT::showEntityCheck(const EntityCheck &check)
{
    edEmpresa->setText(QString::number(check.empresa));
    lblNome->setText(check.nome);
    edUnidade->setText(check.unidade);
    m_status->clear();
    for (const StatusEntry &entry : check.status) {
        m_status->addFile(entry.fileName);
        m_status->setCurrent(entry);
    }
    m_errors->clear();
    m_errors->append(check.rows);
    if (check.rows.isEmpty()) {
        closeErrorGrid();
    } else {
        openErrorGrid();
        btnVisualizar->show();
    }
}

void TfrmGeraArquivoTXT::BitPararClick()
{
    m_parar = true;
    finishDisplay();
    if (!m_errors->rows().isEmpty()) {
        MessageBox::warning(this, kAtencao, RemittanceRun::cancelledWithErrorsMessage());
        btnVisualizar->show();
    }
}

void TfrmGeraArquivoTXT::lstStatusDblClick(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const QString path = m_status->rows().at(index.row()).path;
    // A quote would end the file's argument early.
    if (path.trimmed().isEmpty() || path.contains(QLatin1Char('"')) || !QFileInfo::exists(path))
        return;
    const QString editor = m_installation.keboIni().readString(QStringLiteral("ZADUD"), QStringLiteral("BLOCO_NOTAS"));
    if (editor.isEmpty() || !QFileInfo::exists(editor))
        return;
    // An editor path with blanks is quoted, or only its first word would run.
    const QString program = editor.contains(QLatin1Char(' ')) ? QLatin1Char('"') + editor + QLatin1Char('"') : editor;
    EXECUTA_PROGRAMA(program + QStringLiteral(" \"") + path + QLatin1Char('"'));
}

void TfrmGeraArquivoTXT::DBGridLogDblClick(const QModelIndex &index)
{
    if (!index.isValid() || m_running)
        return;
    const ErrorLogRow row = m_errors->rows().at(index.row());
    try {
        if (row.target.isRelation()) {
            openRelation(row.target);
        } else if (row.target.isRecord()) {
            LogRecordWindow window(row, readTargetRecord(m_session.database(), row.target), this);
            window.exec();
        }
    } catch (const SigfisError &error) {
        showError(error.message());
    }
}

// The relationship window on the target's key; when the relation passes
// the check after it closes, the rows pointing at it show as fixed.
void TfrmGeraArquivoTXT::openRelation(const LogTarget &target)
{
    const QString courtFolder = m_installation.DIRETORIO(FolderKind::Tabelas);
    std::unique_ptr<QDialog> window;
    switch (target.kind) {
    case LogTargetKind::PlanoContas: {
        auto plano = std::make_unique<TFPlanoContas>(m_session, courtFolder, this);
        plano->locate(target.key, target.empresa);
        window = std::move(plano);
        break;
    }
    case LogTargetKind::FonteRecurso: {
        auto fonte = std::make_unique<TFFonte>(m_session, courtFolder, this);
        fonte->locate(QStringLiteral("FONCODIGO"), target.key);
        window = std::move(fonte);
        break;
    }
    case LogTargetKind::Receita: {
        auto receita = std::make_unique<TFM9>(m_session, courtFolder, this);
        receita->locate(target.empresa, target.key);
        window = std::move(receita);
        break;
    }
    case LogTargetKind::UnidadeGestora: {
        auto entidade = std::make_unique<TFSIGFISEntidade>(m_session, this);
        entidade->locate(QStringLiteral("EMPRESA"), QString::number(target.empresa));
        window = std::move(entidade);
        break;
    }
    default:
        return;
    }
    window->exec();
    window.reset();
    if (isRelationFixed(m_session.database(), courtFolder, target))
        m_errors->setFixed(target);
}

void TfrmGeraArquivoTXT::showCurrentError(int row)
{
    if (row < 0 || row >= m_errors->rowCount()) {
        lblErroAtual->clear();
        return;
    }
    const ErrorLogRow &error = m_errors->rows().at(row);
    lblErroAtual->setText(QStringLiteral("<b>Erro:</b> %1<br><b>Solução:</b> %2")
                              .arg(error.erro.toHtmlEscaped(), error.solucao.toHtmlEscaped()));
}

void TfrmGeraArquivoTXT::showError(const QString &message)
{
    MessageBox::error(this, QGuiApplication::applicationDisplayName(), message);
}

int TfrmGeraArquivoTXT::statusListShare() const
{
    const IniFile parametros(m_installation.DIRETORIO(FolderKind::Dados) + RemittanceRun::kParamFileName);
    const QString value = parametros.readString(QStringLiteral("ZADUD"), QStringLiteral("PNLERRO"));
    if (value.isEmpty() || value == QLatin1String("99"))
        return kDefaultListShare;
    bool ok = false;
    const int share = value.toInt(&ok);
    if (!ok)
        throw SigfisError(QStringLiteral("'%1' não é um valor inteiro válido").arg(value));
    return std::clamp(share, 0, 100);
}

void TfrmGeraArquivoTXT::openErrorGrid()
{
    const int share = statusListShare();
    pnlErro->show();
    // Sizes given as shares: the splitter spreads its height in proportion.
    pnlInferior->setSizes({share * 100, (100 - share) * 100});
}

void TfrmGeraArquivoTXT::closeErrorGrid()
{
    pnlErro->hide();
}
