#pragma once

#include "annexes/ui/statement_window.h"

// "Demonstrativo dos Adiantamentos Concedidos" (model 2): the annex browser
// prints it at once, without showing the window.
class TFRelD200_Modelo2 : public StatementWindow
{
    Q_OBJECT

public:
    explicit TFRelD200_Modelo2(QSqlDatabase database, QWidget *parent = nullptr);

    void BtnImprimirClick();
};
