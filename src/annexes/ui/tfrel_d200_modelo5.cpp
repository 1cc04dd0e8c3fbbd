/*
 * A window that collects the options of the remaining-payables statement: processed or not, and
 * either one entity or every entity consolidated. OK copies these choices and the exercise into
 * RemainingPayablesChoices and hands the statement builder to printStatement.
 */
#include "annexes/ui/tfrel_d200_modelo5.h"

#include "annexes/remaining_payables_report.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFRelD200_Modelo5::TFRelD200_Modelo5(QSqlDatabase database, int exercise, std::optional<int> currentEntity,
                                     QWidget *parent)
    : StatementWindow(database, QStringLiteral("Relação de Restos a Pagar"),
                      QStringLiteral(" RELAÇÃO DE RESTOS A PAGAR"), parent),
      m_exercise(exercise), m_sim(new QRadioButton(QStringLiteral("SIM"), this)),
      m_nao(new QRadioButton(QStringLiteral("NÃO"), this)),
      m_checkBox1(new QCheckBox(QStringLiteral("Imprimir Consolidado"), this))
{
    addChoiceGroup(QStringLiteral("..:: Processados ::.."), QStringLiteral("RadioGroup1"), {m_sim, m_nao},
                   Qt::Horizontal);
    m_checkBox1->setObjectName(QStringLiteral("CheckBox1"));
    choices()->addWidget(m_checkBox1);
    // Every entity is printed when consolidated.
    connect(m_checkBox1, &QCheckBox::toggled, addEntityChoice(currentEntity), &QWidget::setDisabled);
    choices()->addStretch();
    m_btnOK = addButtons(QStringLiteral("&OK"), QStringLiteral("btnOK"), QStringLiteral("btncancelar"));
    connect(m_btnOK, &QPushButton::clicked, this, &TFRelD200_Modelo5::btnOKClick);
    resize(440, 250);
}

void TFRelD200_Modelo5::btnOKClick()
{
    RemainingPayablesChoices chosen;
    // processed is true only with SIM checked; with neither radio checked it is false, the same as
    // NÃO.
    chosen.processed = m_sim->isChecked();
    chosen.consolidated = m_checkBox1->isChecked();
    // When consolidated, currentEntity keeps its default value and the entity chosen in the window
    // is not read at all.
    if (!chosen.consolidated)
        chosen.currentEntity = chosenEntity();
    chosen.exercise = m_exercise;
    printStatement([&] { return remainingPayablesStatement(database(), chosen); });
}
