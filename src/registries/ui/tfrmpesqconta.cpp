/*
 * A dialog that lists bank accounts in a BankAccountModel grid. It opens with a search that has no
 * criteria and reruns the search with the typed code and bank in procurar. showAccounts loads the
 * rows and makes the first row current. confirm stores the current account's conta in a
 * function-local static before accepting. The next time the dialog opens, that account is selected
 * again if the list still holds it. The dialog is confirmed by Ok, a double click or Enter on the
 * grid; Cancela rejects.
 */
#include "registries/ui/tfrmpesqconta.h"

#include "registries/ui/bank_account_model.h"
#include "widgets/lookup_grid.h"
#include "widgets/screen_fit.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The account confirmed last, for the whole run of the program.
QString &lastConfirmedAccount()
{
    // This is a function-local static, so the value is shared by every instance of the dialog and
    // lasts until the program ends.
    static QString conta;
    return conta;
}

} // namespace

TFrmpesqconta::TFrmpesqconta(QSqlDatabase database, QWidget *parent)
    : QDialog(parent), m_database(database), m_model(new BankAccountModel(this)), m_editConta(new QLineEdit(this)),
      m_editBanco(new QLineEdit(this)), m_grid(new QTableView(this)),
      m_btnProcurar(new QPushButton(QStringLiteral("&Procurar"), this)),
      m_btnOk(new QPushButton(QStringLiteral("&Ok"), this)),
      m_btnCancela(new QPushButton(QStringLiteral("&Cancela"), this))
{
    fitToScreen(this);
    setObjectName(QStringLiteral("Frmpesqconta"));
    setWindowTitle(QStringLiteral("Pesquisa de contas"));
    resize(900, 480);

    auto *title = new QLabel(QStringLiteral(" Pesquisa de contas"), this);
    title->setObjectName(QStringLiteral("pnlTitulo"));
    title->setStyleSheet(QStringLiteral("QLabel { background: #1f3f73; color: white; font-weight: bold; padding: 6px; }"));

    m_editConta->setObjectName(QStringLiteral("EDITCONTA"));
    m_editConta->setMaxLength(16);
    m_editBanco->setObjectName(QStringLiteral("editbanco"));
    m_editBanco->setMaxLength(3);
    m_editBanco->setMaximumWidth(60);
    auto *instruction = new QLabel(
        QStringLiteral("PREENCHA O CAMPO DESEJADO E PRESSIONE <ENTER> PARA LOCALIZAR OU CLIQUE NO BOTÃO <PROCURAR>"),
        this);
    instruction->setObjectName(QStringLiteral("lblInstrucao"));
    instruction->setWordWrap(true);

    m_grid->setObjectName(QStringLiteral("grdLocDescon"));
    m_grid->setModel(m_model);
    styleLookupGrid(m_grid);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setSectionsClickable(true);
    m_grid->horizontalHeader()->setSectionResizeMode(BankAccountModel::Recur, QHeaderView::Stretch);
    // Enter on the grid is caught in eventFilter and confirms the current row.
    m_grid->installEventFilter(this);

    m_btnProcurar->setObjectName(QStringLiteral("btnProcurar"));
    // No button is auto-default, so Enter in an edit only fires returnPressed and does not click
    // Ok.
    m_btnProcurar->setAutoDefault(false);
    m_btnOk->setObjectName(QStringLiteral("btnOk"));
    m_btnOk->setAutoDefault(false);
    m_btnCancela->setObjectName(QStringLiteral("btnCancela"));
    m_btnCancela->setAutoDefault(false);

    connect(m_btnProcurar, &QPushButton::clicked, this, &TFrmpesqconta::procurar);
    // Enter in a search edit searches too, as the instruction says.
    connect(m_editConta, &QLineEdit::returnPressed, this, &TFrmpesqconta::procurar);
    connect(m_editBanco, &QLineEdit::returnPressed, this, &TFrmpesqconta::procurar);
    connect(m_btnOk, &QPushButton::clicked, this, &TFrmpesqconta::confirm);
    connect(m_btnCancela, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_grid, &QTableView::doubleClicked, this, &TFrmpesqconta::confirm);
    // After sorting, the first row becomes current, so current() follows what the user sees at the
    // top rather than the row chosen before the sort.
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        m_model->sort(column);
        if (m_model->rowCount() > 0)
            m_grid->setCurrentIndex(m_model->index(0, 0));
    });

    auto *search = new QGridLayout;
    search->addWidget(new QLabel(QStringLiteral("N Conta"), this), 0, 0);
    search->addWidget(new QLabel(QStringLiteral("N Banco"), this), 0, 1);
    search->addWidget(m_editConta, 1, 0);
    search->addWidget(m_editBanco, 1, 1);
    search->addWidget(m_btnProcurar, 1, 2);
    search->addWidget(instruction, 1, 3);
    search->setColumnStretch(3, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_btnOk);
    buttons->addWidget(m_btnCancela);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(search);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);

    showAccounts(bank_account_lookup::search(m_database));
    // The remembered account overrides the first-row selection that showAccounts made, but only
    // when rowOf finds it in this list.
    const int last = m_model->rowOf(lastConfirmedAccount());
    if (last >= 0)
        m_grid->setCurrentIndex(m_model->index(last, 0));
    m_grid->setFocus();
}

TFrmpesqconta::~TFrmpesqconta() = default;

std::optional<BankAccountRow> TFrmpesqconta::current() const
{
    // When the grid is empty there is no valid current index, so nothing is returned.
    const QModelIndex index = m_grid->currentIndex();
    if (!index.isValid())
        return std::nullopt;
    return m_model->row(index.row());
}

void TFrmpesqconta::procurar()
{
    showAccounts(bank_account_lookup::search(m_database, m_editConta->text(), m_editBanco->text()));
    m_grid->setFocus();
}

void TFrmpesqconta::showAccounts(QList<BankAccountRow> rows)
{
    m_model->setRows(std::move(rows));
    // The first row is made current so that Ok or Enter right after a search picks the top
    // account.
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, 0));
}

void TFrmpesqconta::confirm()
{
    // The dialog accepts even when no row is current. In that case the remembered account is kept
    // and the caller's current() returns nothing.
    if (const auto account = current())
        lastConfirmedAccount() = account->conta;
    accept();
}

bool TFrmpesqconta::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Returning true consumes the key, so QDialog does not handle Enter as well.
            confirm();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
