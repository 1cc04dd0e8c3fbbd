/*
 * Lists the court's chart of accounts, read from a file in the parameter folder, so that one
 * account that takes entries can be picked. The search box filters by description and the check
 * box adds a prefix filter on CONTA. Both end in filter(), which rebuilds the whole condition from
 * the current state of both controls. OK, Enter in the search box and choosing a row all go
 * through chooseRow, which refuses any account whose TIPO is not "S". The caller runs FormShow
 * after construction; it loads the chart and only then connects the search box.
 */
#include "relationships/ui/tfltce.h"

#include "widgets/message_box.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TFLTCE::TFLTCE(const QString &courtFolder, const QString &prefix, QWidget *parent)
    : CourtListWindow({{QStringLiteral("CONTA"), QStringLiteral("CONTA"), 14},
                       {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO"), 0},
                       {QStringLiteral("TIPO"), QStringLiteral("LANÇ."), 6},
                       {QStringLiteral("SEQ"), QStringLiteral("SEQ."), 8}},
                      parent),
      m_courtFolder(courtFolder), m_prefix(prefix), m_edPesquisa(new QLineEdit(this)),
      m_CheckBox1(new QCheckBox(QStringLiteral("Usar Filtro (Conta)"), this)),
      m_btnOK(new QPushButton(QStringLiteral("&OK"), this)), m_btnVoltar(new QPushButton(QStringLiteral("&Voltar"), this))
{
    setObjectName(QStringLiteral("FLTCE"));
    setWindowTitle(QStringLiteral("SIGFIS - Elenco de Contas TCE - RJ"));
    model()->setHeadingRule(QStringLiteral("TIPO"), QStringLiteral("N"));

    m_edPesquisa->setObjectName(QStringLiteral("edPesquisa"));
    // The event filter lets the arrow keys and Enter act on the list while focus is still in the
    // search box.
    m_edPesquisa->installEventFilter(this);
    // Typed in upper case, as the search compares upper-cased descriptions.
    connect(m_edPesquisa, &QLineEdit::textEdited, this, [this](const QString &text) {
        // Comparing first avoids resetting text that is already upper case. The saved cursor
        // position is restored after setText, which would otherwise move the cursor. setText does
        // not emit textEdited, so this handler does not call itself again.
        if (text != text.toUpper()) {
            const int cursor = m_edPesquisa->cursorPosition();
            m_edPesquisa->setText(text.toUpper());
            m_edPesquisa->setCursorPosition(cursor);
        }
    });
    topArea()->addWidget(m_edPesquisa);

    m_CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    m_btnOK->setObjectName(QStringLiteral("btnOK"));
    m_btnVoltar->setObjectName(QStringLiteral("btnVoltar"));
    buttonArea()->insertWidget(0, m_CheckBox1);
    for (QPushButton *button : {m_btnOK, m_btnVoltar}) {
        button->setAutoDefault(false);
        buttonArea()->addWidget(button);
    }
    // OK goes through chooseRow rather than accept, so the TIPO check applies to it as well.
    connect(m_btnOK, &QPushButton::clicked, this, &TFLTCE::chooseRow);
    connect(m_btnVoltar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_CheckBox1, &QCheckBox::clicked, this, &TFLTCE::CheckBox1Click);
}

void TFLTCE::FormShow()
{
    loadTable(m_courtFolder + kFileName, QStringLiteral("CONTA"));
    // Connected after loading, with UniqueConnection, so a repeated FormShow does not run the
    // filter twice for each change.
    connect(m_edPesquisa, &QLineEdit::textChanged, this, &TFLTCE::edPesquisaChange, Qt::UniqueConnection);
}

void TFLTCE::CheckBox1Click()
{
    filter();
}

void TFLTCE::edPesquisaChange()
{
    filter();
}

// Accounts beginning with the prefix when the box is checked, whose
// description holds the text in any case.
void TFLTCE::filter()
{
    QStringList conditions;
    if (m_CheckBox1->isChecked())
        conditions.append(QStringLiteral("CONTA = '") + quoted(m_prefix) + QStringLiteral("*'"));
    // With prefix "1", the box checked and the text caixa (quoted leaving it unchanged), the
    // filter reads "CONTA = '1*' AND UPPER(DESCRICAO) LIKE '%CAIXA%' ". If neither the box nor the
    // text is active, the filter is empty.
    const QString text = quoted(m_edPesquisa->text().toUpper());
    if (!text.isEmpty())
        conditions.append(QStringLiteral("UPPER(DESCRICAO) LIKE '%") + text + QStringLiteral("%' "));
    applyFilter(conditions.join(QStringLiteral(" AND ")));
}

void TFLTCE::chooseRow()
{
    // Only an exact "S" passes. Any other TIPO value shows the message and leaves the dialog open
    // on the same row.
    if (currentValue(QStringLiteral("TIPO")) != QStringLiteral("S")) {
        MessageBox::information(this, QStringLiteral("Atenção"),
                                QStringLiteral("CONTAS do Tipo \"N\" não podem Receber Lançamento.!"));
        return;
    }
    accept();
}

bool TFLTCE::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses in the search box are taken. Down and Up move focus to the neighbouring
    // widgets, and Return and Enter choose the row. Returning true keeps the line edit from also
    // handling these keys. Every other event goes to the base filter.
    if (watched == m_edPesquisa && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Down:
            focusNextChild();
            return true;
        case Qt::Key_Up:
            focusPreviousChild();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            chooseRow();
            return true;
        default:
            break;
        }
    }
    return CourtListWindow::eventFilter(watched, event);
}
