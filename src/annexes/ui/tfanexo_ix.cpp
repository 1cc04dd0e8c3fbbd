/*
 * The payments list window of annex IX. It adds an account row and an optional funding-link row to
 * PaymentListWindow's period, entity and nature choices. The two "..." buttons open lookup dialogs
 * that fill those fields. When the account edit loses focus, the event filter catches it and
 * refreshes the description label from bank_account_lookup. Imprime gathers the period, entity,
 * nature, link and account into AnnexIxChoices and hands them, with the nature line, to
 * annexIxStatement.
 */
#include "annexes/ui/tfanexo_ix.h"

#include "annexes/annex_statements.h"
#include "annexes/annex_ix_report.h"
#include "registries/bank_account_lookup.h"
#include "registries/ui/tfrm_pesquisa_vinculo.h"
#include "registries/ui/tfrmpesqconta.h"
#include "common/sigfis_error.h"
#include "widgets/message_box.h"
#include "widgets/optional_date_edit.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>

TFAnexo_IX::TFAnexo_IX(QSqlDatabase database, const MonthPeriod &month, QWidget *parent)
    : PaymentListWindow(database, month, annexStatement(StatementId::AnexoIx).entryTitle(),
                        QStringLiteral(" Relação de Pagamentos Realizados"), parent),
      m_edConta(new QLineEdit(this)), m_lblConta(new QLabel(QStringLiteral("..."), this)),
      m_edGrupo(new QLineEdit(this)), m_edSubGr(new QLineEdit(this))
{
    // natureLine() is written through here, and Imprime later passes it to annexIxStatement.
    natureLine() = QStringLiteral("Orçamentário");
    m_edConta->setObjectName(QStringLiteral("edConta"));
    // The filter lets eventFilter see the account edit lose focus, which is the only path into
    // edContaExit.
    m_edConta->installEventFilter(this);
    m_lblConta->setObjectName(QStringLiteral("lblConta"));
    QFont bold = m_lblConta->font();
    bold.setBold(true);
    m_lblConta->setFont(bold);
    auto *BitBtn2 = new QToolButton(this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setText(QStringLiteral("..."));
    connect(BitBtn2, &QToolButton::clicked, this, &TFAnexo_IX::BitBtn2Click);

    // Accepts zero to three digits, so both link fields may stay empty; one validator, owned by
    // the window, serves both edits.
    const auto *threeDigits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), this);
    for (QLineEdit *edit : {m_edGrupo, m_edSubGr}) {
        edit->setValidator(threeDigits);
        edit->setMaximumWidth(50);
    }
    m_edGrupo->setObjectName(QStringLiteral("edGrupo"));
    m_edSubGr->setObjectName(QStringLiteral("edSubGr"));
    auto *BitBtn1 = new QToolButton(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setText(QStringLiteral("..."));
    connect(BitBtn1, &QToolButton::clicked, this, &TFAnexo_IX::BitBtn1Click);

    QGridLayout *rows = grid();
    auto *account = new QHBoxLayout;
    account->addWidget(m_edConta);
    account->addWidget(BitBtn2);
    // Stretch factor 1 gives the account description the spare width of the row.
    account->addWidget(m_lblConta, 1);
    // The account row goes in grid row 4 and the link row in row 5, each spanning columns 1 to 3,
    // before finishLayout is called.
    rows->addWidget(new QLabel(QStringLiteral("Selecione a Conta:"), this), 4, 0);
    rows->addLayout(account, 4, 1, 1, 3);
    auto *link = new QHBoxLayout;
    link->addWidget(new QLabel(QStringLiteral("Vínculo"), this));
    link->addWidget(m_edGrupo);
    link->addWidget(m_edSubGr);
    link->addWidget(BitBtn1);
    link->addStretch();
    rows->addWidget(new QLabel(QStringLiteral("Selecione o Vínculo (Opcional)"), this), 5, 0);
    rows->addLayout(link, 5, 1, 1, 3);
    finishLayout();

    // Both Enter and Tab go from the account edit to EvDateINI.
    enterMovesTo(m_edConta, EvDateINI);
    setTabOrder(m_edConta, EvDateINI);
    m_edConta->setFocus();
}

void TFAnexo_IX::BitBtn1Click()
{
    try {
        TFrmPesquisaVinculo lookup(database(), this);
        // The fields change only when the dialog is accepted and has a current row; cancelling
        // leaves group and code as typed.
        if (lookup.exec() == QDialog::Accepted)
            if (const auto link = lookup.current()) {
                m_edGrupo->setText(link->vingrupo);
                m_edSubGr->setText(link->vincodigo);
            }
    } catch (const SigfisError &error) {
        MessageBox::error(this, QStringLiteral("Erro"), error.message());
    }
}

void TFAnexo_IX::BitBtn2Click()
{
    try {
        TFrmpesqconta lookup(database(), this);
        if (lookup.exec() == QDialog::Accepted)
            if (const auto account = lookup.current()) {
                m_edConta->setText(account->conta);
                m_lblConta->setText(account->recur);
            }
    } catch (const SigfisError &error) {
        MessageBox::error(this, QStringLiteral("Erro"), error.message());
    }
    // The focus returns to the account edit even after a failed lookup, so leaving it again runs
    // edContaExit on the new text.
    m_edConta->setFocus();
}

void TFAnexo_IX::edContaExit()
{
    // A blank or whitespace-only account clears the label without querying the database.
    if (m_edConta->text().trimmed().isEmpty()) {
        m_lblConta->clear();
        return;
    }
    try {
        // The untrimmed text is looked up; on a SigfisError the label keeps its previous text.
        m_lblConta->setText(bank_account_lookup::description(database(), m_edConta->text()));
    } catch (const SigfisError &error) {
        MessageBox::error(this, QStringLiteral("Erro"), error.message());
    }
}

bool TFAnexo_IX::eventFilter(QObject *watched, QEvent *event)
{
    // Only focus-out on the account edit is handled here; every event still goes on to
    // PaymentListWindow::eventFilter, whose result is returned.
    if (watched == m_edConta && event->type() == QEvent::FocusOut)
        edContaExit();
    return PaymentListWindow::eventFilter(watched, event);
}

report::Report TFAnexo_IX::Imprime()
{
    AnnexIxChoices choices;
    choices.period = period();
    choices.entity = entity();
    // Link group, code and account go as the text in their edits, empty when left blank.
    choices.linkGroup = m_edGrupo->text();
    choices.linkCode = m_edSubGr->text();
    choices.account = m_edConta->text();
    choices.nature = nature();
    return annexIxStatement(database(), choices, natureLine());
}
