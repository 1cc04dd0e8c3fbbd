#pragma once

#include "annexes/ui/statement_window.h"

class QRadioButton;

// "Ficha Individual de Bens Patrimoniais - FBP" (model 18): one sheet per
// asset with its movements of the whole exercise, of every kind or only
// the write-offs.
class TFRelD200_Modelo18 : public StatementWindow
{
    Q_OBJECT

public:
    TFRelD200_Modelo18(QSqlDatabase database, int exercicio, QWidget *parent = nullptr);

    QRadioButton *todos() const { return m_todos; }
    QRadioButton *baixados() const { return m_baixados; }
    QPushButton *BtnImprimir() const { return m_BtnImprimir; }

    void BtnImprimirClick();

private:
    int m_exercicio;
    QRadioButton *m_todos;
    QRadioButton *m_baixados;
    QPushButton *m_BtnImprimir;
};
