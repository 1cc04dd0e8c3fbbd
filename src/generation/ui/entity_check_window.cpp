/*
 * Shows the result of checking every entity as a read-only table and lets the user pick one row.
 * EntityCheckModel turns each EntityCheck into six columns. It colours a row dark red when the
 * entity has no unit, log rows or reference findings. Abrir Log and a double click both go through
 * choose, which records the current row before accepting.
 */
#include "generation/ui/entity_check_window.h"

#include "widgets/row_list_model.h"
#include "widgets/title_panel.h"
#include "widgets/screen_fit.h"

#include <QColor>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

class EntityCheckModel : public RowListModel<EntityCheck>
{
public:
    enum Column { Empresa, Nome, Unidade, Arquivos, Erros, Referencias };

    explicit EntityCheckModel(QObject *parent)
        : RowListModel({QStringLiteral("Entidade"), QStringLiteral("Nome"), QStringLiteral("Unidade Gestora"),
                        QStringLiteral("Arquivos com Erros"), QStringLiteral("Erros"),
                        QStringLiteral("Referências")},
                       parent)
    {
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const EntityCheck *check = rowAt(index);
        if (!check)
            return {};
        // Colour is decided before the display switch, so it covers every column of a row with any
        // problem.
        if (role == Qt::ForegroundRole && (check->semUnidade() || !check->rows.isEmpty() || !check->references.findings.isEmpty()))
            return QColor(0xb0, 0, 0);
        // Every column but the name is centred.
        if (role == Qt::TextAlignmentRole && index.column() != Nome)
            return int(Qt::AlignCenter);
        if (role != Qt::DisplayRole)
            return {};
        switch (index.column()) {
        case Empresa:
            return check->empresa;
        case Nome:
            return check->nome;
        case Unidade:
            // An entity without a unit shows only this text; its three counts stay blank rather
            // than zero.
            return check->semUnidade() ? QStringLiteral("sem unidade gestora") : check->unidade;
        case Arquivos:
            return check->semUnidade() ? QVariant() : QVariant(check->filesWithErrors());
        case Erros:
            return check->semUnidade() ? QVariant() : QVariant(check->rows.size());
        case Referencias:
            return check->semUnidade() ? QVariant() : QVariant(check->references.findings.size());
        default:
            return {};
        }
    }
};

EntityCheckWindow::EntityCheckWindow(const QList<EntityCheck> &checks, QWidget *parent) : QDialog(parent)
{
    fitToScreen(this);
    setObjectName(QStringLiteral("EntityCheckWindow"));
    setWindowTitle(QStringLiteral("Verificar Todas as Entidades"));
    resize(760, 360);

    m_model = new EntityCheckModel(this);
    m_model->append(checks);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("grdEntidades"));
    m_grid->setModel(m_model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The name takes the leftover width; the other columns fit their contents.
    m_grid->horizontalHeader()->setSectionResizeMode(EntityCheckModel::Nome, QHeaderView::Stretch);
    // Selecting the first row gives choose a current index if Abrir Log is pressed at once.
    if (m_model->rowCount() > 0)
        m_grid->selectRow(0);

    auto *buttons = new QDialogButtonBox(this);
    m_btnAbrir = buttons->addButton(QStringLiteral("&Abrir Log"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("&Voltar"), QDialogButtonBox::RejectRole);
    // The accept role goes to choose instead of accept, so m_chosen is set before the dialog
    // closes.
    connect(buttons, &QDialogButtonBox::accepted, this, &EntityCheckWindow::choose);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_grid, &QTableView::doubleClicked, this, &EntityCheckWindow::choose);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new TitlePanel(QStringLiteral("  Verificação de Todas as Entidades - Nada Foi Gravado"), this));
    layout->addWidget(m_grid, 1);
    layout->addWidget(new QLabel(QStringLiteral("Abra o log de uma entidade com dois cliques ou Enter."), this));
    layout->addWidget(buttons);
}

void EntityCheckWindow::choose()
{
    const QModelIndex current = m_grid->currentIndex();
    // With no current row the dialog stays open and chosen() stays -1.
    if (!current.isValid())
        return;
    m_chosen = current.row();
    accept();
}
