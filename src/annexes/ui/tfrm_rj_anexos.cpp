/*
 * The annex browser window: a title panel holding the reference-month box, above a list of annex
 * entries backed by AnnexListModel. A left click or Enter on the list checks that a month is
 * chosen, reads the client record to fix m_periodo and MEXER, and creates the data folder's XLS
 * subfolder. It then runs the entry: a template is copied locally and opened with the document
 * opener, and any other entry opens its statement window through m_openWindow. The row is ticked
 * unless opening the statement window fails. Font and icon size are refit whenever the list's
 * viewport is resized.
 */
#include "annexes/ui/tfrm_rj_anexos.h"

#include "annexes/annex_context.h"
#include "annexes/ui/annex_list_model.h"
#include "annexes/word_template.h"
#include "shell/database_session.h"
#include "common/sigfis_error.h"
#include "shell/ui/desktop_document.h"
#include "widgets/message_box.h"
#include "widgets/title_panel.h"
#include "widgets/tfrmaguarde.h"
#include "widgets/screen_fit.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QShowEvent>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

TfrmRJ_ANEXOS::TfrmRJ_ANEXOS(Installation installation, DatabaseSession &dm,
                             StatementWindowOpener openWindow, QWidget *parent)
    : QWidget(parent),
      PnTitulo(new TitlePanel(QStringLiteral("Deliberação TCE-RJ Nº 200/96"), this)),
      GroupBox1(new QGroupBox(QStringLiteral(" Mês de Referência "), PnTitulo)),
      cbMesMun(new QComboBox(GroupBox1)),
      Label6(PnTitulo->label()),
      lstMunicipal(new QTreeView(this)),
      m_installation(std::move(installation)),
      m_dm(dm),
      m_openWindow(std::move(openWindow)),
      m_openDocument(openDocument),
      m_model(new AnnexListModel(this))
{
    fitToScreen(this);
    setObjectName(QStringLiteral("frmRJ_ANEXOS"));
    setWindowTitle(QStringLiteral("Anexos Municipais - Deliberação TCE-RJ Nº 200/96"));
    setAttribute(Qt::WA_DeleteOnClose);

    PnTitulo->setFixedHeight(61);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setStyleSheet(QStringLiteral("QGroupBox { color: white; font-weight: bold; }"));
    cbMesMun->setObjectName(QStringLiteral("cbMesMun"));
    for (int month = 1; month <= 12; ++month)
        cbMesMun->addItem(monthLabel(month));
    cbMesMun->setMaxVisibleItems(12);
    // No month is selected at start, and lstMunicipalClick refuses every entry until one is
    // picked.
    cbMesMun->setCurrentIndex(-1);
    cbMesMun->setMinimumSize(170, 24);
    auto *monthLayout = new QHBoxLayout(GroupBox1);
    monthLayout->setContentsMargins(6, 0, 6, 3);
    PnTitulo->row()->setContentsMargins(8, 2, 8, 3);
    monthLayout->addWidget(cbMesMun);
    Label6->setObjectName(QStringLiteral("Label6"));
    // The month box goes first in the title row, followed by a 16-pixel gap before the rest of the
    // row.
    PnTitulo->row()->insertWidget(0, GroupBox1);
    PnTitulo->row()->insertSpacing(1, 16);

    lstMunicipal->setObjectName(QStringLiteral("lstMunicipal"));
    lstMunicipal->setModel(m_model);
    lstMunicipal->setRootIsDecorated(false);
    lstMunicipal->setItemsExpandable(false);
    lstMunicipal->setHeaderHidden(true);
    lstMunicipal->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstMunicipal->setSelectionMode(QAbstractItemView::SingleSelection);
    lstMunicipal->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstMunicipal->setCursor(Qt::PointingHandCursor);
    lstMunicipal->setUniformRowHeights(true);
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::TypeWriter);
    lstMunicipal->setFont(courier);
    // This first fit uses the viewport's size before the window is laid out; the resize filter
    // installed below refits once the real size is known.
    fitEntries();
    lstMunicipal->setColumnWidth(AnnexListModel::Modelo, 150);
    lstMunicipal->setColumnWidth(AnnexListModel::Descricao, 600);
    lstMunicipal->header()->setStretchLastSection(true);
    // The viewport receives mouse releases and resizes, and the tree itself receives key presses;
    // eventFilter tells the two apart by the watched object.
    lstMunicipal->viewport()->installEventFilter(this);
    lstMunicipal->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(PnTitulo);
    layout->addWidget(lstMunicipal, 1);
}

TfrmRJ_ANEXOS::~TfrmRJ_ANEXOS() = default;

void TfrmRJ_ANEXOS::setDocumentOpener(DocumentOpener opener)
{
    m_openDocument = std::move(opener);
}

void TfrmRJ_ANEXOS::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous shows, such as the window system restoring a minimized window, do not reread
    // MEXER; only shows caused by the program do.
    if (!event->spontaneous())
        FormShow();
}

void TfrmRJ_ANEXOS::FormShow()
{
    try {
        // On failure m_mexer keeps its previous value; lstMunicipalClick reads it again on the
        // next click.
        m_mexer = m_dm.cliente().mexer;
    } catch (const SigfisError &error) {
        MessageBox::error(this, QStringLiteral("Atenção"), error.message());
    }
}

// Every entry in sight at once: the list's text and icons are as large as
// they can be while its rows fit the height the window has (at 1366x768
// under a window manager, the browser has some 500 pixels for 27 rows).
void TfrmRJ_ANEXOS::fitEntries()
{
    constexpr int kLargestPoints = 10;
    constexpr int kSmallestPoints = 7;
    const int room = lstMunicipal->viewport()->height();
    QFont font = lstMunicipal->font();
    // The search runs from the largest size down and stops at the first one that fits. For
    // example, with 27 rows and 500 pixels of room, a row hint of 18 gives 486 and stops there. If
    // even 7 points overflows, 7 points stays.
    for (int points = kLargestPoints; points >= kSmallestPoints; --points) {
        font.setPointSize(points);
        lstMunicipal->setFont(font);
        // The icon follows the font: a font height of 15 gives an icon of 17, and the icon is
        // never larger than 20.
        const int icon = std::min(20, QFontMetrics(font).height() + 2);
        lstMunicipal->setIconSize(QSize(icon, icon));
        // Multiplying by row 0's hint relies on every row having the same height, which
        // setUniformRowHeights ensures. An empty model gives 0 and keeps the largest size.
        if (m_model->rowCount() * lstMunicipal->sizeHintForRow(0) <= room)
            return;
    }
}

bool TfrmRJ_ANEXOS::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lstMunicipal->viewport() && event->type() == QEvent::Resize) {
        fitEntries();
    } else if (watched == lstMunicipal->viewport() && event->type() == QEvent::MouseButtonRelease) {
        // The index is invalid when the release falls below the last row; lstMunicipalClick
        // reports that as no report available.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton)
            lstMunicipalClick(lstMunicipal->indexAt(mouse->position().toPoint()));
    } else if (watched == lstMunicipal && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            lstMunicipalClick(lstMunicipal->currentIndex());
            // Returning true consumes Enter, so the tree does not handle the key any further.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmRJ_ANEXOS::lstMunicipalClick(const QModelIndex &index)
{
    // The month is checked before anything else, so without it neither the period nor MEXER
    // changes.
    if (cbMesMun->currentIndex() < 0) {
        MessageBox::information(this, QStringLiteral("Atenção"), QStringLiteral("Escolha o Mês de Referência !"));
        return;
    }
    try {
        const ClientRecord cliente = m_dm.cliente();
        // The month box index 0..11 becomes month 1..12 of the client's exercise; for example,
        // index 2 gives month 3.
        m_periodo = MonthPeriod::of(cbMesMun->currentIndex() + 1, cliente.exercicio());
        m_mexer = cliente.mexer;
        // mkpath also creates any missing parent folders and does nothing when XLS already exists.
        QDir().mkpath(QDir(m_installation.DIRETORIO(FolderKind::Dados)).filePath(QStringLiteral("XLS")));
    } catch (const SigfisError &error) {
        MessageBox::error(this, QStringLiteral("Atenção"), error.message());
        return;
    }
    // The period and MEXER are already updated at this point, so periodo() reflects this click
    // even when it hit no entry.
    if (!index.isValid() || index.row() >= m_model->rowCount()) {
        MessageBox::information(this, QStringLiteral("ATENÇÃO"), QStringLiteral("Relatório Não Disponível!"));
        return;
    }
    runEntry(index.row());
}

void TfrmRJ_ANEXOS::runEntry(int row)
{
    const AnnexEntry &entry = m_model->entry(row);
    // A template row is ticked once AbrirWord returns, whether or not the document opened;
    // AbrirWord reports its own failures.
    if (entry.isTemplate()) {
        AbrirWord(entry.templateFile);
        m_model->tick(row);
        return;
    }
    const AnnexContext context{m_installation, m_dm, m_periodo};
    try {
        // The wait window exists only while m_openWindow runs; the unique_ptr destroys it on
        // return or when an exception leaves the try block.
        std::unique_ptr<WaitWindow> wait;
        if (entry.usesWaitWindow())
            wait = std::make_unique<WaitWindow>();
        m_openWindow(*entry.statement, this, context);
    } catch (const SigfisError &error) {
        MessageBox::error(this, QStringLiteral("Atenção"), error.message());
        return;
    }
    // Reached only when the window opener returned without throwing.
    m_model->tick(row);
}

void TfrmRJ_ANEXOS::AbrirWord(const QString &nomeDoArquivo)
{
    const WordTemplate::LocalCopy copy = WordTemplate::prepare(m_installation, nomeDoArquivo);
    // Each status shows its own message or opens the copy, and then returns.
    switch (copy.status) {
    case WordTemplate::Status::Missing:
        MessageBox::information(
            this, QStringLiteral("ATENÇÃO"),
            QStringLiteral("Arquivo Não encontrado, Efetue uma Atualização do Módulo: \"KEBO - Auxiliares (Tabdef)\"!"));
        return;
    case WordTemplate::Status::CopyFailed:
        MessageBox::warning(this, QStringLiteral("ATENÇÃO"),
                            QStringLiteral("Não foi possível copiar o modelo %1 para a pasta %2.\n"
                                           "Verifique se a pasta existe e se há permissão de gravação.")
                                .arg(nomeDoArquivo, QDir::toNativeSeparators(QFileInfo(copy.path).path())));
        return;
    case WordTemplate::Status::Ready:
        // The opener returns false when no program could open the copy.
        if (!m_openDocument(QUrl::fromLocalFile(copy.path)))
            MessageBox::warning(this, QStringLiteral("ATENÇÃO"),
                                QStringLiteral("Não foi possível abrir o documento %1.\n"
                                               "Verifique se há um programa instalado para abrir documentos do Word.")
                                    .arg(QDir::toNativeSeparators(copy.path)));
        return;
    }
}
