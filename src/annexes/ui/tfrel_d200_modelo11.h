#pragma once

#include "annexes/ui/statement_window.h"
#include "shell/ini_file.h"

class QCheckBox;
class QRadioButton;

// "Bens Patrimoniais (Arrolamento das Existências)" (model 11): the assets
// held on 31 December of the previous or of the current exercise.
class TFRelD200_Modelo11 : public StatementWindow
{
    Q_OBJECT

public:
    TFRelD200_Modelo11(QSqlDatabase database, int exercicio, const IniFile &keboIni, QWidget *parent = nullptr);

    QRadioButton *item(int index) const { return m_items[index]; } // 0: previous exercise, 1: current
    QCheckBox *chPag() const { return m_chPag; }
    QPushButton *BtnImprimir() const { return m_BtnImprimir; }

    void BtnImprimirClick();

private:
    int m_exercicio;
    IniFile m_keboIni;
    QRadioButton *m_items[2];
    QCheckBox *m_chPag;
    QPushButton *m_BtnImprimir;
};
