/*
 * Base dialog of the relationship windows. It owns an edit buffer, a table model bound to it and a
 * RelationshipGrid, and lays out a title, an area for subclass controls, the grid, an optional
 * court line, hints with the save and back buttons, and an optional status bar. Subclasses fill
 * the buffer through reopen and customise F2, the court line and the save check through virtual
 * methods. Saving commits an open editor, asks saveRefusal, then writes the buffer inside a
 * WriteTransaction, and keeps the edits on screen when anything fails. The unsaved-edits hooks
 * reuse these same steps.
 */
#include "relationships/ui/relationship_window.h"

#include "relationships/ui/code_edit_delegate.h"
#include "relationships/ui/relationship_grid.h"
#include "shell/database_session.h"
#include "common/sigfis_error.h"
#include "widgets/message_box.h"
#include "shell/write_transaction.h"
#include "widgets/screen_fit.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

QLabel *hintLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("QLabel { color: #1f3f73; font-weight: bold; }"));
    return label;
}

} // namespace

// The model binds to m_buffer, the moved-in buffer held by this window. m_buffer is declared
// before m_model, so it is already built when the model takes its reference.
RelationshipWindow::RelationshipWindow(DatabaseSession &dm, RelationshipEditBuffer buffer,
                                       QList<GridColumn> columns, const Texts &texts, QWidget *parent)
    : UnsavedEditsDialog(parent), m_dm(dm), m_buffer(std::move(buffer)),
      m_model(new RelationshipTableModel(m_buffer, std::move(columns), this)), m_grid(new RelationshipGrid(this)),
      m_topArea(new QVBoxLayout), m_btnOK(new QPushButton(texts.saveButton, this)),
      m_btncancelar(new QPushButton(QStringLiteral("&Voltar"), this)), m_texts(texts)
{
    fitToScreen(this);
    // Every opening reads through a fresh connection.
    m_dm.disconnect();

    setWindowTitle(texts.caption);
    resize(900, 600);

    auto *title = new QLabel(texts.title, this);
    title->setObjectName(QStringLiteral("pnlTitulo"));
    title->setStyleSheet(QStringLiteral("QLabel { background: #1f3f73; color: white; font-weight: bold; "
                                        "font-size: 13pt; padding: 8px; }"));

    m_grid->setModel(m_model);
    sizeGridColumns(m_grid, m_model->columns());
    // Only columns with a maxLength get a CodeEditDelegate; the others keep the grid's
    // HeadingItemDelegate.
    for (int i = 0; i < m_model->columns().size(); ++i) {
        const GridColumn &column = m_model->columns().at(i);
        if (column.maxLength > 0)
            m_grid->setItemDelegateForColumn(i, new CodeEditDelegate(column.maxLength, column.digitsOnly, m_grid));
    }

    m_btnOK->setObjectName(QStringLiteral("btnOK"));
    m_btncancelar->setObjectName(QStringLiteral("btncancelar"));
    // Neither button is auto-default, so Enter pressed in the grid triggers neither save nor back.
    m_btnOK->setAutoDefault(false);
    m_btncancelar->setAutoDefault(false);
    connect(m_btnOK, &QPushButton::clicked, this, &RelationshipWindow::btnOKClick);
    connect(m_btncancelar, &QPushButton::clicked, this, &RelationshipWindow::btncancelarClick);
    connect(m_grid, &RelationshipGrid::f2Pressed, this, [this] { DBGrid1F2(); });
    connect(m_model, &RelationshipTableModel::valueRefused, this, [this](const QString &column, const QString &text) {
        MessageBox::error(this, QStringLiteral("Atenção"),
                          QStringLiteral("'%1' não é um valor válido para a coluna \"%2\".").arg(text, column));
    });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(m_topArea);
    layout->addWidget(m_grid, 1);
    // The court line follows key releases, clicks and any model change. updateCourtLine returns at
    // once when this label was never created.
    if (texts.courtLine) {
        m_lblTitulo2 = new QLabel(this);
        m_lblTitulo2->setObjectName(QStringLiteral("lblTitulo2"));
        m_lblTitulo2->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
        auto *line = new QHBoxLayout;
        line->addWidget(hintLabel(QStringLiteral("TCE-RJ: "), this));
        line->addWidget(m_lblTitulo2, 1);
        layout->addLayout(line);
        connect(m_grid, &RelationshipGrid::keyReleased, this, &RelationshipWindow::updateCourtLine);
        connect(m_grid, &RelationshipGrid::clicked, this, &RelationshipWindow::updateCourtLine);
        connect(m_model, &QAbstractItemModel::dataChanged, this, &RelationshipWindow::updateCourtLine);
    }
    auto *bottom = new QHBoxLayout;
    for (const QString &hint : texts.hints) {
        bottom->addWidget(hintLabel(hint, this));
        bottom->addSpacing(24);
    }
    bottom->addStretch(1);
    bottom->addWidget(m_btnOK);
    bottom->addWidget(m_btncancelar);
    layout->addLayout(bottom);
    // The status bar exists only when a count suffix is given; showCount checks for it.
    if (!texts.countSuffix.isEmpty()) {
        m_statusBar = new QStatusBar(this);
        m_statusBar->setSizeGripEnabled(false);
        layout->addWidget(m_statusBar);
    }
}

int RelationshipWindow::currentRow() const
{
    const QModelIndex index = m_grid->currentIndex();
    return index.isValid() ? index.row() : -1;
}

bool RelationshipWindow::locate(const QString &field, const QString &value)
{
    const int column = m_buffer.column(field);
    if (column < 0)
        return false;
    // Both sides are trimmed, so a stored "ABC  " matches "ABC".
    const QString wanted = value.trimmed();
    for (int row = 0; row < m_buffer.rowCount(); ++row) {
        if (m_buffer.value(row, column).toString().trimmed() != wanted)
            continue;
        // Finds the first editable grid column of the matching row, falling back to column 0 when
        // no column is editable.
        int editable = 0;
        while (editable < m_model->columnCount()
               && !(m_model->flags(m_model->index(row, editable)) & Qt::ItemIsEditable))
            ++editable;
        const QModelIndex index = m_model->index(row, editable < m_model->columnCount() ? editable : 0);
        m_grid->showCentred(index);
        updateCourtLine();
        return true;
    }
    return false;
}

void RelationshipWindow::reopen(const QString &sql, const QVariantList &values)
{
    // Loading replaces the buffer's rows and drops its edits, so the model is reset before any
    // index into it is used.
    m_buffer.load(m_dm.database(), sql, values);
    m_model->refresh();
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, 0));
    showCount();
    updateCourtLine();
}

void RelationshipWindow::showCount()
{
    if (m_statusBar)
        m_statusBar->showMessage(QString::number(m_model->rowCount()) + m_texts.countSuffix);
}

void RelationshipWindow::setCurrentValue(const QString &field, const QString &value)
{
    const int row = currentRow();
    const int column = m_model->gridColumn(field);
    // Going through setData applies the buffer's checks and the refusal message exactly as for
    // typed input.
    if (row >= 0 && column >= 0)
        m_model->setData(m_model->index(row, column), value);
}

bool RelationshipWindow::btnOKClick()
{
    // An open editor holds text not yet in the buffer; committing it first lets the refusal check
    // and the save see it.
    m_grid->commitOpenEditor();
    if (const QString refusal = saveRefusal(); !refusal.isEmpty()) {
        MessageBox::warning(this, QStringLiteral("Atenção"), refusal);
        return false;
    }
    bool saved = false;
    try {
        // The transaction lives only inside the try block. An exception from save leaves the edits
        // in the buffer and on screen.
        WriteTransaction transaction(m_dm.database());
        saved = m_buffer.save(transaction);
    } catch (const SigfisError &error) {
        MessageBox::error(this, QStringLiteral("Erro"),
                          QStringLiteral("As alterações não foram gravadas e continuam na tela.\r\r") + error.message());
        return false;
    }
    // The grid repaints whether or not the save succeeded, so saved values and row failure
    // tooltips both show.
    m_model->valuesChanged();
    // A false return without an exception means some rows could not be written. failureReport
    // lists them, and the edits stay for another try.
    if (!saved) {
        MessageBox::warning(
            this, QStringLiteral("Atenção"),
            QStringLiteral("Nenhuma alteração foi gravada. Não foi possível gravar:\r\r") + m_buffer.failureReport()
                + QStringLiteral("\r\rSuas alterações continuam na tela: salve de novo para gravá-las sobre o valor "
                                 "gravado, ou clique em Voltar para descartá-las."));
        return false;
    }
    MessageBox::information(this, QStringLiteral("Atenção"), m_texts.savedMessage);
    return true;
}

void RelationshipWindow::btncancelarClick()
{
    reject();
}

bool RelationshipWindow::hasUnsavedEdits()
{
    // Committing first makes text typed but not yet committed count as an unsaved edit.
    m_grid->commitOpenEditor();
    return m_buffer.hasChanges();
}

bool RelationshipWindow::saveEdits()
{
    // Saving on close reuses the OK path, so a refusal or failure returns false and keeps the
    // edits.
    return btnOKClick();
}

void RelationshipWindow::discardEdits()
{
    m_buffer.revert();
}

void RelationshipWindow::DBGrid1F2()
{
    // By default F2 opens the editor on the current cell.
    m_grid->edit(m_grid->currentIndex());
}

QString RelationshipWindow::courtDescription(int) const
{
    // No court line text unless a subclass supplies one.
    return {};
}

QString RelationshipWindow::saveRefusal() const
{
    // By default nothing blocks a save.
    return {};
}

void RelationshipWindow::updateCourtLine()
{
    // Without the court line there is no label to fill.
    if (!m_lblTitulo2)
        return;
    const int row = currentRow();
    m_lblTitulo2->setText(row >= 0 ? courtDescription(row) : QString());
}
