/*
 * The model 17 write-off term window, where a text box holds the justification. The text is loaded
 * from the data folder the first time the window is shown. "&Salvar" saves it back, and the print
 * button prints the text on screen, saved or not, without the wait window. lines() turns the box
 * into the list of lines used by both saving and printing.
 */
#include "annexes/ui/tfrel_d200_modelo17.h"

#include "annexes/write_off_term_report.h"
#include "common/sigfis_error.h"
#include "widgets/message_box.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFRelD200_Modelo17::TFRelD200_Modelo17(QSqlDatabase database, const MonthPeriod &period, const QString &dataFolder,
                                       QWidget *parent)
    : StatementWindow(database, QStringLiteral("TCE - RJ"), QStringLiteral(" TERMO DE BAIXA DEFINITIVA"), parent),
      m_period(period), m_justification(dataFolder), m_Memo1(new QPlainTextEdit(this)),
      m_btnSalvar(new QPushButton(QStringLiteral("&Salvar"), this))
{
    auto *panel = new QGroupBox(QStringLiteral(" Tendo em vista:"), this);
    auto *layout = new QVBoxLayout(panel);
    m_Memo1->setObjectName(QStringLiteral("Memo1"));
    layout->addWidget(m_Memo1);
    choices()->addWidget(panel, 1);
    m_btnSalvar->setObjectName(QStringLiteral("btnSalvar"));
    m_btnSalvar->setAutoDefault(false);
    connect(m_btnSalvar, &QPushButton::clicked, this, &TFRelD200_Modelo17::btnSalvarClick);
    // "&Salvar" is placed ahead of the print button and "&Voltar".
    m_BtnImprimir = addButtons(QStringLiteral("Imprimir"), QStringLiteral("BtnImprimir"), QStringLiteral("btncancelar"),
                               {m_btnSalvar});
    m_BtnImprimir->setAutoDefault(false);
    connect(m_BtnImprimir, &QPushButton::clicked, this, &TFRelD200_Modelo17::BtnImprimirClick);
    resize(600, 380);
}

void TFRelD200_Modelo17::showEvent(QShowEvent *event)
{
    StatementWindow::showEvent(event);
    // The flag limits the load to the first show, so showing the window again keeps the edited
    // text.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TFRelD200_Modelo17::FormShow()
{
    try {
        // The loaded lines are joined with newlines; on a failure the box stays as it was and the
        // window stays open.
        m_Memo1->setPlainText(m_justification.load().join(QLatin1Char('\n')));
    } catch (const SigfisError &error) {
        MessageBox::error(this, QStringLiteral("ATENÇÃO"), error.message());
    }
}

void TFRelD200_Modelo17::btnSalvarClick()
{
    try {
        // Saves what lines() returns, so an empty box saves no lines at all.
        m_justification.save(lines());
    } catch (const SigfisError &error) {
        MessageBox::error(this, QStringLiteral("ATENÇÃO"),
                          error.message() + QStringLiteral("\nO texto não foi salvo."));
        // Returning here keeps the success message from following a failed save.
        return;
    }
    MessageBox::information(this, QStringLiteral("ATENÇÃO"), QStringLiteral("Arquivo Salvo Com Sucesso!"));
}

void TFRelD200_Modelo17::BtnImprimirClick()
{
    const WriteOffTermChoices chosen{m_period, lines()};
    // The statement is built without the wait window.
    printStatement([&] { return writeOffTermStatement(database(), chosen); }, Wait::NotShown);
}

QStringList TFRelD200_Modelo17::lines() const
{
    // An empty box saves an empty file, not one empty line.
    const QString text = m_Memo1->toPlainText();
    // "a\nb" gives two lines; a text ending in a newline gives a last empty line.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}
