/*
 * A dialog that shows funding links as a tree of groups. carregar fetches the rows through
 * funding_link_lookup::load, using the search text and the check box. It groups consecutive rows
 * that share a groupCaption under one bold node. Each link item keeps its index into m_rows under
 * kRowRole. PEGA follows the tree's current node and records that index in m_current, and
 * current() returns the row at that index. The dialog is confirmed by a double click, the
 * Confirmar button or Enter on the tree, and rejected by Cancelar. The constructor loads once, so
 * the tree is filled before the dialog is shown.
 */
#include "registries/ui/tfrm_pesquisa_vinculo.h"

#include "widgets/message_box.h"
#include "widgets/screen_fit.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// The dataset row of a link node.
constexpr int kRowRole = Qt::UserRole + 1;

} // namespace

TFrmPesquisaVinculo::TFrmPesquisaVinculo(QSqlDatabase database, QWidget *parent)
    : QDialog(parent), m_database(database), m_model(new QStandardItemModel(this)), m_edit1(new QLineEdit(this)),
      m_check(new QCheckBox(QStringLiteral("Mostrar somente Vinculos com ficha ou conta"), this)),
      m_tree(new QTreeView(this)), m_btnPesquisar(new QPushButton(QStringLiteral("&Pesquisar"), this)),
      m_btnConfirmar(new QPushButton(QStringLiteral("&Confirmar"), this)),
      m_btnCancelar(new QPushButton(QStringLiteral("Cancela&r"), this))
{
    fitToScreen(this);
    setObjectName(QStringLiteral("FrmPesquisaVinculo"));
    setWindowTitle(QStringLiteral("Pesquisa de Vínculos"));
    resize(640, 520);

    auto *title = new QLabel(QStringLiteral("   PESQUISA CÓDIGO DE APLICAÇÃO (VÍNCULO)"), this);
    title->setObjectName(QStringLiteral("pnlTitulo"));
    title->setStyleSheet(QStringLiteral("QLabel { background: #1f3f73; color: white; font-weight: bold; padding: 6px; }"));

    m_edit1->setObjectName(QStringLiteral("Edit1"));
    m_check->setObjectName(QStringLiteral("CHECK"));
    // The box starts checked, so the first load asks only for links with a ficha or an account.
    m_check->setChecked(true);
    m_tree->setObjectName(QStringLiteral("TreeView1"));
    m_tree->setModel(m_model);
    m_tree->setHeaderHidden(true);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Enter on the tree is caught in eventFilter, where it confirms instead of reaching the
    // dialog.
    m_tree->installEventFilter(this);
    // The same highlight colours are set for the active and inactive groups, so the chosen link
    // stays visible after focus leaves the tree.
    QPalette palette = m_tree->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, QColor(247, 222, 156));
        palette.setColor(group, QPalette::HighlightedText, Qt::black);
    }
    m_tree->setPalette(palette);

    // With no auto-default button, Enter in Edit1 only searches through returnPressed and clicks
    // no button.
    for (QPushButton *button : {m_btnPesquisar, m_btnConfirmar, m_btnCancelar})
        button->setAutoDefault(false);
    m_btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));
    m_btnConfirmar->setObjectName(QStringLiteral("btnConfirmar"));
    m_btnCancelar->setObjectName(QStringLiteral("btnCancelar"));

    connect(m_btnPesquisar, &QPushButton::clicked, this, &TFrmPesquisaVinculo::carregar);
    connect(m_edit1, &QLineEdit::returnPressed, this, &TFrmPesquisaVinculo::carregar);
    // clicked fires only on user interaction, so every click on the box reloads with the new
    // filter.
    connect(m_check, &QCheckBox::clicked, this, &TFrmPesquisaVinculo::carregar);
    connect(m_btnConfirmar, &QPushButton::clicked, this, &TFrmPesquisaVinculo::confirmar);
    connect(m_btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_tree, &QTreeView::doubleClicked, this, &TFrmPesquisaVinculo::confirmar);
    // The clicked link's currentChanged reaches PEGA, which records the first link of the group as
    // the choice.
    connect(m_tree, &QTreeView::clicked, this, [this](const QModelIndex &node) {
        // A click on a group goes to its first link.
        if (m_model->hasChildren(node))
            m_tree->setCurrentIndex(m_model->index(0, 0, node));
    });

    auto *search = new QHBoxLayout;
    search->addWidget(m_edit1, 1);
    search->addWidget(m_btnPesquisar);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_check);
    buttons->addStretch();
    buttons->addWidget(m_btnConfirmar);
    buttons->addWidget(m_btnCancelar);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(search);
    layout->addWidget(m_tree, 1);
    layout->addLayout(buttons);

    carregar();
}

TFrmPesquisaVinculo::~TFrmPesquisaVinculo() = default;

void TFrmPesquisaVinculo::carregar()
{
    // m_current goes back to 0 because an index from the previous list may lie past the end of the
    // new one.
    m_rows = funding_link_lookup::load(m_database, m_edit1->text(), m_check->isChecked());
    m_current = 0;
    // Updates are off while the model is rebuilt, so the tree is not repainted once per item.
    m_tree->setUpdatesEnabled(false);
    m_model->clear();
    QFont groupFont(QStringLiteral("Arial"));
    groupFont.setBold(true);
    QStandardItem *group = nullptr;
    QString previousCaption;
    for (int row = 0; row < m_rows.size(); ++row) {
        const FundingLinkRow &link = m_rows.at(row);
        // A new group starts whenever the caption differs from the previous row's, so the rows
        // must arrive ordered by group. For example, captions A, A, B, A give three groups: A with
        // two links, B with one and A with one.
        if (!group || link.groupCaption() != previousCaption) {
            previousCaption = link.groupCaption();
            group = new QStandardItem(previousCaption);
            group->setFont(groupFont);
            group->setForeground(Qt::white);
            group->setBackground(QColor(51, 98, 115));
            m_model->appendRow(group);
        }
        auto *item = new QStandardItem(link.linkCaption());
        item->setData(row, kRowRole);
        group->appendRow(item);
    }
    m_tree->expandAll();
    m_tree->setUpdatesEnabled(true);
    // UniqueConnection lets every reload make this call without connecting PEGA more than once.
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this, &TFrmPesquisaVinculo::PEGA,
            Qt::UniqueConnection);
    m_tree->setFocus();
}

void TFrmPesquisaVinculo::PEGA(const QModelIndex &node)
{
    // Invalid and group nodes leave m_current on the last link it held.
    if (!node.isValid() || m_model->hasChildren(node))
        return;
    m_current = node.data(kRowRole).toInt();
}

std::optional<FundingLinkRow> TFrmPesquisaVinculo::current() const
{
    // With an empty list, the initial 0 is out of range, so nothing is returned.
    if (m_current < 0 || m_current >= m_rows.size())
        return std::nullopt;
    return m_rows.at(m_current);
}

void TFrmPesquisaVinculo::confirmar()
{
    // With no current node nothing was chosen, so the dialog warns and stays open with focus on
    // the tree.
    if (!m_tree->currentIndex().isValid()) {
        MessageBox::information(this, QStringLiteral("Atenção"),
                                QStringLiteral("Clique duas vezes sobre o grupo e escolha o vínculo!"));
        m_tree->setFocus();
        return;
    }
    accept();
}

bool TFrmPesquisaVinculo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_tree && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            confirmar();
            // Returning true consumes the key, so QDialog does not handle Enter a second time.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
