/*
 * Builds the main window and sends the user to the program's work windows. The constructor lays
 * out the top panel above the menu bar, the side bar beside an MDI area, and the status bar. Every
 * menu entry made by addEntry and both side-bar buttons start disabled until outside code hands in
 * a factory. The first show asked for by the program runs FormShow, which reads the registry
 * values and the database to fill the entity label, the status panels and the title. Side-bar
 * windows go through openChild, which closes the tracked subwindow before adding a new one; menu
 * windows are created, run modally and destroyed on each use.
 */
#include "shell/ui/tfrm_principal_rj.h"

#include "shell/database_session.h"
#include "shell/executa_programa.h"
#include "shell/kebo_registry.h"
#include "shell/session_values.h"
#include "widgets/message_box.h"
#include "widgets/product_picture.h"
#include "shell/ui/tfrm_caminho_notas.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStatusBar>
#include <QVBoxLayout>

#include <memory>

namespace {

// The build's version as four numbers: major, minor, release, build.
QString VERSAO_EXE()
{
    QStringList numbers = QStringLiteral(SIGFIS_VERSION).split(QLatin1Char('.'));
    while (numbers.size() < 4)
        numbers.append(QStringLiteral("0"));
    return numbers.mid(0, 4).join(QLatin1Char('.'));
}

// A centred label with a sunken panel frame; the caller places it in the status bar.
QLabel *statusPanel(const QString &name, QWidget *parent)
{
    auto *panel = new QLabel(parent);
    panel->setObjectName(name);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    return panel;
}

} // namespace

TFrmPrincipalRJ::TFrmPrincipalRJ(DatabaseSession &dm, Installation installation, QWidget *parent)
    : QMainWindow(parent),
      m_dm(dm),
      m_installation(std::move(installation)),
      m_menuBar(new QMenuBar),
      m_mdiArea(new QMdiArea)
{
    // The top panel sits above the menu bar.
    auto *top = new QWidget;
    auto *topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->setSpacing(0);
    topLayout->addWidget(createTopPanel());
    topLayout->addWidget(m_menuBar);
    // setMenuWidget puts this whole stack in the menu bar's place, while m_menuBar is still the
    // bar the menus go into.
    setMenuWidget(top);
    // Must run in the constructor, because it fills m_menuEntries, which every later setMenuWindow
    // call looks up.
    createMenus();

    auto *central = new QWidget;
    auto *centralLayout = new QHBoxLayout(central);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    centralLayout->setSpacing(0);
    centralLayout->addWidget(createSideBar());
    m_mdiArea->setObjectName(QStringLiteral("areaFilhas"));
    m_mdiArea->setBackground(QColor(128, 128, 128));
    centralLayout->addWidget(m_mdiArea, 1);
    setCentralWidget(central);

    createStatusBar();

    // Without a window manager to maximise it, the window still fills the work area.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        resize(screen->availableSize());
    setWindowState(Qt::WindowMaximized);
}

QWidget *TFrmPrincipalRJ::createTopPanel()
{
    auto *panel = new QFrame;
    panel->setObjectName(QStringLiteral("pnlTopo"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setAutoFillBackground(true);
    QPalette colours = panel->palette();
    colours.setColor(QPalette::Window, QColor(10, 36, 84));
    colours.setColor(QPalette::WindowText, Qt::white);
    panel->setPalette(colours);

    auto *picture = new QLabel(panel);
    picture->setObjectName(QStringLiteral("imgProduto"));
    picture->setPixmap(productPicture(QSize(300, 64)));

    LBLENTIDADE = new QLabel(panel);
    LBLENTIDADE->setObjectName(QStringLiteral("LBLENTIDADE"));
    QFont entityFont = LBLENTIDADE->font();
    entityFont.setBold(true);
    // The entity name is drawn bold at 1.4 times the current size, e.g. 9 points becomes 12.6.
    entityFont.setPointSizeF(entityFont.pointSizeF() * 1.4);
    LBLENTIDADE->setFont(entityFont);

    btnSair = new QPushButton(QStringLiteral("Sair"), panel);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    btnSair->setMinimumSize(90, 40);
    connect(btnSair, &QPushButton::clicked, this, &TFrmPrincipalRJ::btnSairClick);

    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(8, 6, 12, 6);
    layout->addWidget(picture);
    layout->addSpacing(24);
    layout->addWidget(LBLENTIDADE, 1);
    layout->addWidget(btnSair);
    return panel;
}

QWidget *TFrmPrincipalRJ::createSideBar()
{
    auto *bar = new QFrame;
    bar->setObjectName(QStringLiteral("pnlLateral"));
    bar->setFrameShape(QFrame::StyledPanel);
    bar->setFixedWidth(180);

    // Wraps one button in a titled group box on the bar; the layout moves the button into the box.
    auto group = [bar](const QString &title, QPushButton *button) {
        auto *box = new QGroupBox(title, bar);
        auto *layout = new QVBoxLayout(box);
        button->setMinimumHeight(36);
        layout->addWidget(button);
        return box;
    };
    btnGerarArquivos = new QPushButton(QStringLiteral("Gerar Arquivos"));
    btnGerarArquivos->setObjectName(QStringLiteral("btnGerarArquivos"));
    // Both buttons stay disabled until their factory is set.
    btnGerarArquivos->setEnabled(false);
    connect(btnGerarArquivos, &QPushButton::clicked, this, &TFrmPrincipalRJ::btnGerarArquivosClick);
    btnAnexos = new QPushButton(QStringLiteral("ANEXOS"));
    btnAnexos->setObjectName(QStringLiteral("btnAnexos"));
    btnAnexos->setEnabled(false);
    connect(btnAnexos, &QPushButton::clicked, this, &TFrmPrincipalRJ::btnAnexosClick);

    auto *layout = new QVBoxLayout(bar);
    layout->addWidget(group(QStringLiteral("S I G F I S"), btnGerarArquivos));
    layout->addWidget(group(QStringLiteral("MUNICIPAL"), btnAnexos));
    layout->addStretch(1);
    return bar;
}

// Entries are found by their exact caption, spaces and accents included. The captions below are
// all distinct, so none overwrites another in the hash.
void TFrmPrincipalRJ::addEntry(QMenu *menu, const QString &text)
{
    QAction *action = menu->addAction(text);
    action->setEnabled(false);
    m_menuEntries.insert(text, action);
}

void TFrmPrincipalRJ::createMenus()
{
    // The spaces around each title are part of it and widen the entries on the bar.
    QMenu *tables = m_menuBar->addMenu(QStringLiteral("     Relacionamento das Tabelas     "));
    addEntry(tables, QStringLiteral("Relacionamento das Entidades Contábeis (KEBO - SIGFIS)"));
    addEntry(tables, QStringLiteral("Relacionamento das Fontes de Recurso (KEBO - SIGFIS)"));
    tables->addSeparator();
    addEntry(tables, QStringLiteral("Relacionamento da Receita Orçamentária"));
    tables->addSeparator();
    addEntry(tables, QStringLiteral("Relacionamento do Plano de Contas"));
    tables->addSeparator();
    addEntry(tables, QStringLiteral("Copiar Relacionamentos do Exercício Anterior"));

    QMenu *court = m_menuBar->addMenu(QStringLiteral("    Tabelas TCE - RJ    "));
    addEntry(court, QStringLiteral("Consulta Tabela de Itens de Receita"));
    court->addSeparator();
    addEntry(court, QStringLiteral("Consulta Tabela de Itens de Despesa"));

    QMenu *signers = m_menuBar->addMenu(QStringLiteral("    Cadastro Responsáveis    "));
    addEntry(signers, QStringLiteral("Responsáveis pelo Patrimônio"));
    signers->addSeparator();
    addEntry(signers, QStringLiteral("Responsáveis pelo Almoxarifado"));
    signers->addSeparator();
    addEntry(signers, QStringLiteral("Responsáveis pela Contábilidade"));

    QMenu *utilities = m_menuBar->addMenu(QStringLiteral("    Utilitários    "));
    addEntry(utilities, QStringLiteral("Acertar Envio de Dotação Orçamentária"));
    utilities->addSeparator();
    // Added directly rather than through addEntry, so the entry is always enabled, wired here and
    // absent from m_menuEntries, where setMenuWindow cannot reach it.
    utilities->addAction(QStringLiteral("Acerta Cadastros Duplicador  (Fornecedores)"), this,
                         &TFrmPrincipalRJ::acertaCadastrosDuplicadosClick);
    utilities->addSeparator();
    utilities->addAction(QStringLiteral("Caminho do Editor de Texto (Bloco de Notas)"), this,
                         &TFrmPrincipalRJ::caminhoNotasClick);

    // What was sent to the court and whether the books still match it.
    QMenu *remittances = m_menuBar->addMenu(QStringLiteral("    Remessas SIGFIS    "));
    addEntry(remittances, QStringLiteral("Remessas do Exercício"));
}

void TFrmPrincipalRJ::createStatusBar()
{
    m_pnlExercicio = statusPanel(QStringLiteral("pnlExercicio"), statusBar());
    m_pnlCliente = statusPanel(QStringLiteral("pnlCliente"), statusBar());
    QLabel *system = statusPanel(QStringLiteral("pnlSistema"), statusBar());
    system->setText(QStringLiteral("SIGFIS - Remessa ao TCE-RJ"));
    // Stretch factors 1, 3 and 2 split the bar's width in that ratio among the exercise, client
    // and system panels.
    statusBar()->addWidget(m_pnlExercicio, 1);
    statusBar()->addWidget(m_pnlCliente, 3);
    statusBar()->addWidget(system, 2);
    statusBar()->setSizeGripEnabled(false);
}

void TFrmPrincipalRJ::setGeraArquivoFactory(ChildFactory factory)
{
    m_geraArquivoFactory = std::move(factory);
    // An empty factory disables the button again.
    btnGerarArquivos->setEnabled(bool(m_geraArquivoFactory));
}

void TFrmPrincipalRJ::setAnexosFactory(ChildFactory factory)
{
    m_anexosFactory = std::move(factory);
    btnAnexos->setEnabled(bool(m_anexosFactory));
}

void TFrmPrincipalRJ::setMenuWindow(const QString &entry, ModalFactory factory)
{
    // The entry must be a caption given to addEntry; value() yields a null action for any other.
    QAction *action = m_menuEntries.value(entry);
    Q_ASSERT(action);
    action->setEnabled(true);
    // Each use calls the factory anew, and the unique_ptr deletes the dialog after exec returns. A
    // SigfisError from the factory or the dialog becomes a message, and the main window stays
    // usable.
    connect(action, &QAction::triggered, this, [this, factory = std::move(factory)] {
        try {
            const std::unique_ptr<QDialog> window(factory(this));
            window->exec();
        } catch (const SigfisError &error) {
            MessageBox::error(this, QGuiApplication::applicationDisplayName(), error.message());
        }
    });
}

// Only a show asked for by the program reloads the data; a show from the window system, such as a
// restore, leaves it as it is.
void TFrmPrincipalRJ::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFrmPrincipalRJ::FormShow()
{
    try {
        const KeboRegistryValues registry = readKeboRegistry(m_installation.folder());
        // Multi-company mode needs the exact text SIM; "sim" or an empty value turns it off.
        MULTI_EMPRESA = registry.mult == QLatin1String("SIM");
        bool isNumber = false;
        const int empresa = registry.empresa.toInt(&isNumber);
        // E.g. "12" gives 12, while text that is not a whole number leaves no current company.
        EMPRESA_ATUAL = isNumber ? std::optional<int>(empresa) : std::nullopt;
        if (MULTI_EMPRESA) {
            // An unreadable company number is an error only in multi-company mode. It goes to the
            // catches below, and the rest of the setup is skipped.
            if (!EMPRESA_ATUAL)
                throw SigfisError(QStringLiteral("'%1' não é um valor inteiro válido.").arg(registry.empresa));
            // A company missing from the database clears the label and drops back to
            // single-company mode. A company that is found shows as "3. " followed by its name,
            // for company 3.
            if (const std::optional<EntityRecord> entity = m_dm.entidade(*EMPRESA_ATUAL)) {
                LBLENTIDADE->setText(QString::number(entity->empresa) + QStringLiteral(". ") + entity->nome);
            } else {
                LBLENTIDADE->clear();
                MULTI_EMPRESA = false;
            }
            // Pending events are handled here, so the label change can be drawn before the client
            // record is read.
            QCoreApplication::processEvents();
        }

        const ClientRecord cliente = m_dm.cliente();
        // The exercise is kept for mexer() as well as shown in its panel.
        m_mexer = cliente.mexer;
        m_pnlExercicio->setText(m_mexer);
        m_pnlCliente->setText(cliente.clnt1);

        setWindowTitle(QStringLiteral("Tribunal de Contas do Estado do Rio de Janeiro - Versão: ") + VERSAO_EXE()
                       + QStringLiteral(" - SIGFIS VERSÃO 2009"));
    } catch (const DatabaseNotFound &notFound) {
        // A missing database gets its own title and detail, then asks for the program to end. Any
        // other SigfisError only shows its message and leaves the window open.
        MessageBox::error(this, QStringLiteral("Erro na Base de Dados"),
                          notFound.message() + QStringLiteral("\n\n") + notFound.detail());
        emit terminationRequested();
    } catch (const SigfisError &error) {
        MessageBox::error(this, QGuiApplication::applicationDisplayName(), error.message());
    }
}

QWidget *TFrmPrincipalRJ::activeChild() const
{
    // m_child is a QPointer, so it turns null once the subwindow is destroyed; a hidden child also
    // counts as none.
    QWidget *child = m_child ? m_child->widget() : nullptr;
    return child && child->isVisible() ? child : nullptr;
}

void TFrmPrincipalRJ::openChild(QWidget *child)
{
    // openChild owns the new window from the call, so when the current child refuses to close, the
    // new window is deleted here.
    if (m_child && !m_child->close()) {
        delete child;
        return;
    }
    // Painting is held off while the frame is added and maximised, and turned back on at the end.
    setUpdatesEnabled(false);
    QMdiSubWindow *window = m_mdiArea->addSubWindow(child);
    // The frame takes only an icon set on it; unset, it draws Qt's logo.
    window->setWindowIcon(child->windowIcon());
    // Closing the frame deletes it, and the child inside with it.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // A child that closes itself takes its frame with it.
    child->setAttribute(Qt::WA_DeleteOnClose);
    connect(child, &QObject::destroyed, window, &QMdiSubWindow::close);
    window->showMaximized();
    m_child = window;
    setUpdatesEnabled(true);
}

void TFrmPrincipalRJ::btnSairClick()
{
    // Sair closes a visible child first; the main window closes only on a click with no child on
    // screen.
    if (activeChild())
        m_child->close();
    else
        close();
}

void TFrmPrincipalRJ::btnGerarArquivosClick()
{
    // Each click builds a new window and hands it to openChild.
    if (m_geraArquivoFactory)
        openChild(m_geraArquivoFactory());
}

void TFrmPrincipalRJ::btnAnexosClick()
{
    if (m_anexosFactory)
        openChild(m_anexosFactory());
}

void TFrmPrincipalRJ::acertaCadastrosDuplicadosClick()
{
    const QString folder = m_installation.folder();
    // The name is appended with no separator, so the folder must end with one.
    QString program = folder + QStringLiteral("Unifica.exe");
#ifndef Q_OS_WIN
    // Built for this system the tool has no extension.
    const QFileInfo native(folder + QStringLiteral("Unifica"));
    // On other systems an extensionless Unifica that is a runnable file takes the place of
    // Unifica.exe. Without it, the .exe path is still tried.
    if (native.isFile() && native.isExecutable())
        program = native.filePath();
#endif
    // Only the file's presence is checked here, and the message names Unifica.exe on every system.
    if (!QFileInfo(program).isFile()) {
        MessageBox::information(this, QStringLiteral("Atenção"),
                                QStringLiteral("Não foi encontrado o arquivo necessário para executar o programa: Unifica.exe\n\n"
                                               "Faça o download na área de downloads do suporte do sistema KEBO.")
                                    + QStringLiteral("\n\nSalve em: ") + folder);
        return;
    }
    // The quotes keep a path with spaces together as one program name.
    if (!EXECUTA_PROGRAMA(QLatin1Char('"') + program + QLatin1Char('"'))) {
        const QString blanks(15, QLatin1Char(' '));
        MessageBox::information(this, QStringLiteral("Atenção"),
                                QStringLiteral("Houve Algum Problema Com o \"Acerta Cadastros Duplicados\" !\n\n") + blanks
                                    + QStringLiteral("Favor Verificar !!!") + blanks);
    }
}

void TFrmPrincipalRJ::caminhoNotasClick()
{
    // The dialog lives on the stack and is destroyed when the modal run returns.
    TfrmCaminhoNotas form(m_installation, this);
    form.exec();
}
