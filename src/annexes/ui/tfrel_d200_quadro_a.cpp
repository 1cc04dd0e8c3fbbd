/*
 * A window for the consolidated Quadro A statement that offers both a date range and a month of
 * the exercise. OK passes both dates, the month number and the exercise to budgetCreditsStatement,
 * which decides how they are used.
 */
#include "annexes/ui/tfrel_d200_quadro_a.h"

#include "annexes/budget_credits_report.h"
#include "format/month_period.h"
#include "widgets/optional_date_edit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

TFRelD200_QuadroA::TFRelD200_QuadroA(QSqlDatabase database, int monthIndex, int exercise, QWidget *parent)
    : StatementWindow(database, QStringLiteral("QUADRO A"), QStringLiteral(" QUADRO A - CONSOLIDADO"), parent),
      m_exercise(exercise), m_evDataIni(optionalDateEdit(QStringLiteral("evDataIni"), this)),
      m_evDataFim(optionalDateEdit(QStringLiteral("evDataFim"), this)), m_cbMes(new QComboBox(this))
{
    m_cbMes->setObjectName(QStringLiteral("cbMes"));
    for (int month = 1; month <= 12; ++month)
        m_cbMes->addItem(monthLabel(month));
    m_cbMes->setMaxVisibleItems(12);
    // A monthIndex of -1 leaves no month selected. btnOKClick then computes currentIndex() + 1 = 0
    // as the month.
    m_cbMes->setCurrentIndex(monthIndex);

    auto *byPeriod = new QGroupBox(QStringLiteral(" Por Período "), this);
    auto *periodRow = new QHBoxLayout(byPeriod);
    periodRow->addWidget(m_evDataIni);
    periodRow->addWidget(new QLabel(QStringLiteral("até"), byPeriod));
    periodRow->addWidget(m_evDataFim);
    auto *byMonth = new QGroupBox(QStringLiteral(" Por Referência "), this);
    auto *monthRow = new QHBoxLayout(byMonth);
    monthRow->addWidget(m_cbMes);
    choices()->addWidget(byPeriod);
    choices()->addWidget(byMonth);
    choices()->addStretch();
    m_btnOK = addButtons(QStringLiteral("&Imprimir"), QStringLiteral("btnOK"), QStringLiteral("btncancelar"));
    connect(m_btnOK, &QPushButton::clicked, this, &TFRelD200_QuadroA::btnOKClick);
    resize(420, 240);
}

void TFRelD200_QuadroA::btnOKClick()
{
    // The month is 1-based: the first item, index 0, gives 1, and the last, index 11, gives 12.
    // Both dates are passed whether or not the month is set.
    const BudgetCreditsChoices chosen{m_evDataIni->chosenDate(), m_evDataFim->chosenDate(), m_cbMes->currentIndex() + 1,
                                      m_exercise};
    printStatement([&] { return budgetCreditsStatement(database(), chosen); });
}
