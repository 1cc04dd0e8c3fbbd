/*
 * A window that prints the bank reconciliation at the last day of the browser's month. It prints
 * either the single account in edConta, taking its entity from the account's record, or, with the
 * box checked, every account of the entity typed or picked in the entity group. Two lookup dialogs
 * fill the account and entity fields. The entity group is visible only while the box is checked.
 * In the per-entity mode each account is printed in turn and shown in edConta while it runs, and
 * the field is cleared at the end.
 */
#include "annexes/ui/tfrel_d200_modelo6.h"

#include "annexes/bank_reconciliation_report.h"
#include "annexes/statement_input_error.h"
#include "registries/ui/tfrm_pesquisa_empresa.h"
#include "registries/ui/tfrmpesqconta.h"
#include "common/sigfis_error.h"
#include "widgets/message_box.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>

#include <optional>

namespace {

// The entity code of a text that should hold one; nothing without a digit.
std::optional<int> entityIn(const QString &text)
{
    // The first run of digits anywhere in the text counts. For example, " 12 - Prefeitura" gives
    // 12 and "abc" gives none. A run too long for int converts to 0.
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    const QRegularExpressionMatch match = digits.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured().toInt();
}

QToolButton *lookupButton(const QString &name, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(QStringLiteral("..."));
    return button;
}

} // namespace

TFRelD200_Modelo6::TFRelD200_Modelo6(QSqlDatabase database, const MonthPeriod &period, const IniFile &keboIni,
                                     QWidget *parent)
    : StatementWindow(database, QStringLiteral("TCE - RJ"), QStringLiteral(" Conciliação Bancária"), parent),
      m_period(period), m_keboIni(keboIni), m_edConta(new QLineEdit(this)),
      m_checkBox1(new QCheckBox(QStringLiteral("Imprimir Todas as Contas por Entidade"), this)),
      m_groupBox4(new QGroupBox(QStringLiteral(" Entidade Contábil: "), this)), m_edEmpresa(new QLineEdit(this)),
      m_lblNome(new QLabel(this))
{
    m_edConta->setObjectName(QStringLiteral("edConta"));
    m_checkBox1->setObjectName(QStringLiteral("CheckBox1"));
    m_groupBox4->setObjectName(QStringLiteral("GroupBox4"));
    // Hidden at start to match the unchecked box; from then on the toggled connection below keeps
    // it in step with the box.
    m_groupBox4->hide();
    m_edEmpresa->setObjectName(QStringLiteral("edEmpresa"));
    m_edEmpresa->setMaximumWidth(70);
    m_lblNome->setObjectName(QStringLiteral("lblNome"));

    QToolButton *BitBtn2 = lookupButton(QStringLiteral("BitBtn2"), this);
    // Parented to the group box, so it hides and shows with the entity fields.
    QToolButton *btnEntidade = lookupButton(QStringLiteral("btnEntidade"), m_groupBox4);
    connect(BitBtn2, &QToolButton::clicked, this, &TFRelD200_Modelo6::BitBtn2Click);
    connect(btnEntidade, &QToolButton::clicked, this, &TFRelD200_Modelo6::btnEntidadeClick);
    connect(m_checkBox1, &QCheckBox::toggled, m_groupBox4, &QGroupBox::setVisible);

    auto *account = new QHBoxLayout;
    account->addWidget(new QLabel(QStringLiteral("Selecione a Conta:"), this));
    account->addWidget(m_edConta, 1);
    account->addWidget(BitBtn2);
    choices()->addLayout(account);
    choices()->addWidget(m_checkBox1);
    auto *entity = new QHBoxLayout(m_groupBox4);
    entity->addWidget(m_edEmpresa);
    entity->addWidget(btnEntidade);
    entity->addWidget(m_lblNome, 1);
    choices()->addWidget(m_groupBox4);
    choices()->addStretch();
    m_btnOK = addButtons(QStringLiteral("&OK"), QStringLiteral("btnOK"), QStringLiteral("btncancelar"));
    connect(m_btnOK, &QPushButton::clicked, this, &TFRelD200_Modelo6::btnOKClick);
    resize(520, 240);
}

void TFRelD200_Modelo6::BitBtn2Click()
{
    try {
        TFrmpesqconta lookup(database(), this);
        // Only an accepted dialog with a current record changes the field; cancelling keeps
        // whatever was typed.
        if (lookup.exec() == QDialog::Accepted)
            if (const auto chosen = lookup.current())
                m_edConta->setText(chosen->conta);
    } catch (const SigfisError &error) {
        MessageBox::error(this, QStringLiteral("Erro"), error.message());
    }
}

void TFRelD200_Modelo6::btnEntidadeClick()
{
    try {
        TFrmPesquisaEmpresa lookup(database(), this);
        if (lookup.exec() == QDialog::Accepted)
            if (const auto chosen = lookup.current()) {
                // The code and the name are set together here. Typing in edEmpresa changes only
                // the code, so lblNome can then show another entity's name.
                m_edEmpresa->setText(QString::number(chosen->empresa));
                m_lblNome->setText(chosen->nome);
            }
    } catch (const SigfisError &error) {
        MessageBox::error(this, QStringLiteral("Erro"), error.message());
    }
}

void TFRelD200_Modelo6::printAccounts(const QStringList &accounts, int entity)
{
    // The builder captures the list and the entity by reference; it is called with one account at
    // a time.
    printStatement([&] {
        return bankReconciliationStatement(database(), accounts, entity, m_period.last(), m_period.year(),
                                           m_keboIni);
    });
}

void TFRelD200_Modelo6::btnOKClick()
{
    if (!m_checkBox1->isChecked()) {
        // The account's entity is its record's, whether it was typed or
        // chosen in the lookup.
        const QString account = m_edConta->text();
        printStatement([&] {
            // The account text was copied before the builder, and its entity is read only when
            // printStatement runs the builder.
            const int entity = BankReconciliationData::entityOfAccount(database(), account);
            return bankReconciliationStatement(database(), {account}, entity, m_period.last(), m_period.year(),
                                               m_keboIni);
        });
        return;
    }
    // Only the digits in the field count, so a code picked in the lookup and one typed by hand are
    // read the same way.
    const std::optional<int> entity = entityIn(m_edEmpresa->text());
    QStringList accounts;
    try {
        // Without a digit in the entity field, no accounts are queried.
        if (!entity)
            throw StatementInputError(QStringLiteral("Selecione uma Empresa Antes de Continuar!"));
        accounts = BankReconciliationData::accountsOf(database(), *entity);
    } catch (const SigfisError &error) {
        // Focus goes back to the entity field so the user can correct the code.
        MessageBox::information(this, QStringLiteral("Atenção"), error.message());
        m_edEmpresa->setFocus();
        return;
    }
    // One preview per account: the next follows when the preview is closed.
    for (const QString &account : accounts) {
        // The account being printed is shown in edConta, and repaint draws it at once, before the
        // preview takes over.
        m_edConta->setText(account);
        repaint();
        printAccounts({account}, *entity);
    }
    // Shown even when the entity has no accounts and nothing was printed.
    MessageBox::information(this, QStringLiteral("Atenção"), QStringLiteral("FIM !"));
    m_edConta->clear();
}
