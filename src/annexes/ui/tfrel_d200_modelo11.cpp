/*
 * The model 11 asset listing window. The user picks 31 December of the previous or of the current
 * exercise, and whether each unit starts a new page. The print button packs those choices and
 * passes them, with the ini file, to assetListingStatement through printStatement.
 */
#include "annexes/ui/tfrel_d200_modelo11.h"

#include "annexes/asset_listing_report.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFRelD200_Modelo11::TFRelD200_Modelo11(QSqlDatabase database, int exercicio, const IniFile &keboIni,
                                       QWidget *parent)
    : StatementWindow(database, QStringLiteral("TCE - RJ"), QStringLiteral(" BENS PATRIMONIAIS"), parent),
      m_exercicio(exercicio), m_keboIni(keboIni),
      m_chPag(new QCheckBox(QStringLiteral("Iniciar Nova Página por Órgão/Unidade"), this))
{
    // Button i shows 31/12 of exercicio - 1 + i: for 2024, item 0 reads 31/12/2023 and item 1
    // reads 31/12/2024.
    for (int i = 0; i < 2; ++i)
        m_items[i] = new QRadioButton(
            QStringLiteral("Imprimir Arrolamento das Existências em 31/12/%1").arg(exercicio - 1 + i), this);
    // addChoiceGroup checks the first button, so the previous exercise is chosen by default.
    addChoiceGroup(QStringLiteral(" Opções de Impressão "), QStringLiteral("RadioGroup1"), {m_items[0], m_items[1]});
    m_chPag->setObjectName(QStringLiteral("chPag"));
    m_chPag->setChecked(true);
    choices()->addWidget(m_chPag);
    choices()->addStretch();
    m_BtnImprimir = addButtons(QStringLiteral("Imprimir"), QStringLiteral("BtnImprimir"), QStringLiteral("btncancelar"));
    connect(m_BtnImprimir, &QPushButton::clicked, this, &TFRelD200_Modelo11::BtnImprimirClick);
    resize(460, 220);
}

void TFRelD200_Modelo11::BtnImprimirClick()
{
    AssetListingChoices chosen;
    // assetListingDate gets the exercise and whether the previous-exercise button is checked, and
    // returns the date for the choices.
    chosen.data = assetListingDate(m_exercicio, m_items[0]->isChecked());
    // The page box starts checked, so a new page per unit is the default.
    chosen.newPagePerUnit = m_chPag->isChecked();
    printStatement([&] { return assetListingStatement(database(), chosen, m_keboIni); });
}
