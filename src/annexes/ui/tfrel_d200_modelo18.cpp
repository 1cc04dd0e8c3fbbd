/*
 * The model 18 asset sheet window. The user chooses every item or only the written-off ones. The
 * print button passes that choice, with the exercise, to assetSheetStatement, without the wait
 * window.
 */
#include "annexes/ui/tfrel_d200_modelo18.h"

#include "annexes/asset_sheet_report.h"

#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFRelD200_Modelo18::TFRelD200_Modelo18(QSqlDatabase database, int exercicio, QWidget *parent)
    : StatementWindow(database, QStringLiteral("TCE-RJ"), QStringLiteral(" FICHA INDIVIDUAL DE BENS PATRIMONIAIS - FBP"),
                      parent),
      m_exercicio(exercicio), m_todos(new QRadioButton(QStringLiteral("Todos o Itens"), this)),
      m_baixados(new QRadioButton(QStringLiteral("Somente os Baixados"), this))
{
    addChoiceGroup(QStringLiteral(" Tipo "), QStringLiteral("RzTipo"), {m_todos, m_baixados});
    choices()->addStretch();
    m_BtnImprimir = addButtons(QStringLiteral("&Imprimir"), QStringLiteral("BtnImprimir"), QStringLiteral("btncancelar"));
    connect(m_BtnImprimir, &QPushButton::clicked, this, &TFRelD200_Modelo18::BtnImprimirClick);
    resize(460, 200);
}

void TFRelD200_Modelo18::BtnImprimirClick()
{
    const AssetSheetItems items = m_todos->isChecked() ? AssetSheetItems::Todos : AssetSheetItems::Baixados;
    // The annex browser shows the wait window around the whole window.
    printStatement([&] { return assetSheetStatement(database(), m_exercicio, items); }, Wait::NotShown);
}
