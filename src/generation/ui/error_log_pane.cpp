#include "generation/ui/error_log_pane.h"

#include "generation/ui/compact_rows.h"
#include "generation/ui/error_log_model.h"
#include "generation/ui/named_widget.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Rows the log always shows, whatever the split: enough to read a month's
// log without scrolling at once.
constexpr int kLogRowsShown = 8;

} // namespace

ErrorLogPane::ErrorLogPane(QWidget *parent) : QWidget(parent), m_model(new ErrorLogModel(this))
{
    setObjectName(QStringLiteral("pnlErro"));
    lblLogErros = named(new QLabel(this), "lblLogErros");
    lblLogErros->setStyleSheet(
        QStringLiteral("QLabel { background: #1f3f73; color: white; font-weight: bold; padding: 2px; }"));
    setTitle({});
    DBGridLog = named(new QTableView(this), "DBGridLog");
    DBGridLog->setModel(m_model);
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
    lblErroAtual = named(new QLabel(this), "lblErroAtual");
    lblErroAtual->setWordWrap(true);
    lblErroAtual->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblErroAtual->setTextInteractionFlags(Qt::TextSelectableByMouse);
    connect(DBGridLog->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { showCurrentError(current.row()); });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { showCurrentError(-1); });
    // The first row's texts show as soon as the log has one.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] {
        if (!DBGridLog->currentIndex().isValid())
            DBGridLog->setCurrentIndex(m_model->index(0, ErrorLogModel::Erro));
    });
    connect(DBGridLog, &QTableView::doubleClicked, this, &ErrorLogPane::DBGridLogDblClick);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(lblLogErros);
    layout->addWidget(DBGridLog, 1);
    layout->addWidget(lblErroAtual);
}

const QList<ErrorLogRow> &ErrorLogPane::rows() const
{
    return m_model->rows();
}

void ErrorLogPane::append(const QList<ErrorLogRow> &rows)
{
    m_model->append(rows);
}

void ErrorLogPane::clear()
{
    m_model->clear();
}

void ErrorLogPane::setFixed(const LogTarget &target)
{
    m_model->setFixed(target);
}

void ErrorLogPane::setTitle(const QString &title)
{
    lblLogErros->setText(title.isEmpty() ? QStringLiteral("Log de Erros - Arquivos Exportados") : title);
}

bool ErrorLogPane::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGridLog && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            DBGridLogDblClick(DBGridLog->currentIndex());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ErrorLogPane::DBGridLogDblClick(const QModelIndex &index)
{
    if (index.isValid())
        emit rowOpened(m_model->rows().at(index.row()));
}

void ErrorLogPane::showCurrentError(int row)
{
    if (row < 0 || row >= m_model->rowCount()) {
        lblErroAtual->clear();
    } else {
        const ErrorLogRow &error = m_model->rows().at(row);
        lblErroAtual->setText(QStringLiteral("<b>Erro:</b> %1<br><b>Solução:</b> %2")
                                  .arg(error.erro.toHtmlEscaped(), error.solucao.toHtmlEscaped()));
    }
    fitCurrentError();
}

// Never fewer than two lines, and every line of the texts at the width the
// pane has: the list above gives up its height first, then the window
// scrolls. A hidden pane has no width yet; it is fitted when shown.
void ErrorLogPane::fitCurrentError()
{
    if (!isVisible())
        return;
    const int twoLines = 2 * lblErroAtual->fontMetrics().lineSpacing() + 4;
    lblErroAtual->setMinimumHeight(std::max(twoLines, lblErroAtual->heightForWidth(width())));
}

void ErrorLogPane::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    fitCurrentError();
}

void ErrorLogPane::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitCurrentError();
}
