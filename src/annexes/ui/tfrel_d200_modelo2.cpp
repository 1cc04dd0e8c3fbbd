/*
 * The model 2 advances window, which has no choices, only the print button and "&Voltar".
 * BtnImprimirClick hands advancesStatement over the window's database to printStatement, with the
 * wait window shown.
 */
#include "annexes/ui/tfrel_d200_modelo2.h"

#include "annexes/advances_report.h"

#include <QPushButton>

TFRelD200_Modelo2::TFRelD200_Modelo2(QSqlDatabase database, QWidget *parent)
    : StatementWindow(database, QStringLiteral("TCE - RJ"), QStringLiteral(" Demonstrativo dos Adiantamentos Concedidos"),
                      parent)
{
    QPushButton *print = addButtons(QStringLiteral("Imprimir"), QStringLiteral("BtnImprimir"), QStringLiteral("btncancelar"));
    connect(print, &QPushButton::clicked, this, &TFRelD200_Modelo2::BtnImprimirClick);
}

void TFRelD200_Modelo2::BtnImprimirClick()
{
    // Only `this` is captured, to reach database().
    printStatement([this] { return advancesStatement(database()); });
}
