#include "registries/ui/tfrm_pesquisa_empresa.h"

#include "widgets/lookup_grid.h"
#include "relationships/entity_list.h"
#include "widgets/screen_fit.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// cdsLocEmpresa: the entities ordered by name, read once.
class EntityListModel : public QAbstractTableModel
{
public:
    enum Column { Empresa, Nome, Codaudesp, ColumnCount };

    explicit EntityListModel(QSqlDatabase database, QObject *parent)
        : QAbstractTableModel(parent), m_rows(entitiesByName(std::move(database)))
    {
    }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : ColumnCount; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || role != Qt::DisplayRole)
            return {};
        const EntityRecord &row = m_rows.at(index.row());
        switch (index.column()) {
        case Empresa:
            return row.empresa;
        case Nome:
            return row.nome;
        case Codaudesp:
            return row.codaudesp;
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QAbstractTableModel::headerData(section, orientation, role);
        static const QStringList titles = {QStringLiteral("EMPRESA"), QStringLiteral("NOME"),
                                           QStringLiteral("SIGFIS")};
        return titles.value(section);
    }

    const EntityRecord &row(int index) const { return m_rows.at(index); }

private:
    QList<EntityRecord> m_rows;
};

TFrmPesquisaEmpresa::TFrmPesquisaEmpresa(QSqlDatabase database, QWidget *parent)
    : QDialog(parent), m_model(new EntityListModel(database, this)), m_grid(new QTableView(this)),
      m_btnOk(new QPushButton(QStringLiteral("&Ok"), this)), m_btnVoltar(new QPushButton(QStringLiteral("&Voltar"), this))
{
    fitToScreen(this);
    setObjectName(QStringLiteral("FrmPesquisaEmpresa"));
    setWindowTitle(QStringLiteral("Pesquisa de Entidades"));
    resize(560, 420);

    auto *title = new QLabel(QStringLiteral(" PESQUISA ENTIDADES"), this);
    title->setObjectName(QStringLiteral("pnlTitulo"));
    title->setStyleSheet(QStringLiteral("QLabel { background: #1f3f73; color: white; font-weight: bold; padding: 6px; }"));

    m_grid->setObjectName(QStringLiteral("grdLocEmpresa"));
    m_grid->setModel(m_model);
    styleLookupGrid(m_grid);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setSectionResizeMode(EntityListModel::Nome, QHeaderView::Stretch);
    m_grid->setColumnWidth(EntityListModel::Empresa, 80);
    m_grid->setColumnWidth(EntityListModel::Codaudesp, 100);
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, 0));

    m_btnOk->setObjectName(QStringLiteral("btnOk"));
    m_btnOk->setDefault(true);
    m_btnVoltar->setObjectName(QStringLiteral("btnVoltar"));
    // Enter anywhere confirms, even with the focus on this button.
    m_btnVoltar->setAutoDefault(false);

    connect(m_btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_btnVoltar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_grid, &QTableView::doubleClicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_btnOk);
    buttons->addWidget(m_btnVoltar);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    m_grid->setFocus();
}

TFrmPesquisaEmpresa::~TFrmPesquisaEmpresa() = default;

std::optional<EntityRecord> TFrmPesquisaEmpresa::current() const
{
    const QModelIndex index = m_grid->currentIndex();
    if (!index.isValid())
        return std::nullopt;
    return m_model->row(index.row());
}
