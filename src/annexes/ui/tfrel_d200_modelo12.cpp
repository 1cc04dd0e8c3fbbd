/*
 * The model 12 asset movement window. The user chooses an analytic report by unit or a summary by
 * account; a new page per unit is offered only while the analytic report is chosen. The print
 * button packs the choice, the page flag and the browser's period into AssetMovementChoices for
 * assetMovementStatement.
 */
#include "annexes/ui/tfrel_d200_modelo12.h"

#include "annexes/asset_movement_report.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFRelD200_Modelo12::TFRelD200_Modelo12(QSqlDatabase database, const MonthPeriod &period, const IniFile &keboIni,
                                       QWidget *parent)
    : StatementWindow(database, QStringLiteral("Demonstrativo de Movimentação  -  TCE - RJ"),
                      QStringLiteral(" BENS PATRIMONIAS"), parent),
      m_period(period), m_keboIni(keboIni),
      m_analitico(new QRadioButton(
          QStringLiteral("Imprimir Relatório Analitico por Unidade/Setor Agrupado por Plano de Contas"), this)),
      m_sintetico(new QRadioButton(QStringLiteral("Imprimir Relatório Sintético Agrupado por Plano de Contas"), this)),
      m_chPag(new QCheckBox(QStringLiteral("Iniciar Nova Página por Órgão/Unidade"), this))
{
    // The analytic button comes first, so it starts checked and the page box starts enabled.
    addChoiceGroup(QStringLiteral(" Opções de Impressão "), QStringLiteral("RadioGroup1"), {m_analitico, m_sintetico});
    m_chPag->setObjectName(QStringLiteral("chPag"));
    m_chPag->setChecked(true);
    // Connected after the group checks its first button, so that initial check runs no handler;
    // only the analytic button is watched, and it toggles on every switch between the two.
    connect(m_analitico, &QRadioButton::toggled, this, &TFRelD200_Modelo12::RadioGroup1Click);
    choices()->addWidget(m_chPag);
    choices()->addStretch();
    m_BtnImprimir = addButtons(QStringLiteral("Imprimir"), QStringLiteral("BtnImprimir"), QStringLiteral("btncancelar"));
    connect(m_BtnImprimir, &QPushButton::clicked, this, &TFRelD200_Modelo12::BtnImprimirClick);
    resize(520, 240);
}

void TFRelD200_Modelo12::RadioGroup1Click()
{
    // Choosing the summary disables the box but leaves its check as it was.
    m_chPag->setEnabled(m_analitico->isChecked());
}

void TFRelD200_Modelo12::BtnImprimirClick()
{
    AssetMovementChoices chosen;
    chosen.print = m_analitico->isChecked() ? AssetMovementPrint::Analitico : AssetMovementPrint::Sintetico;
    // The flag is read even when the box is disabled, so a summary print still carries the last
    // check state.
    chosen.newPagePerUnit = m_chPag->isChecked();
    chosen.period = m_period;
    printStatement([&] { return assetMovementStatement(database(), chosen, m_keboIni); });
}
