#pragma once

#include "format/month_period.h"
#include "annexes/ui/statement_window.h"
#include "shell/ini_file.h"

class QCheckBox;
class QRadioButton;

// "Demonstrativo de Movimentação" of the fixed assets (model 12): analytic
// per control unit, with or without a new page for each, or the summary by
// account, from 1 January to the end of the browser's month.
class TFRelD200_Modelo12 : public StatementWindow
{
    Q_OBJECT

public:
    TFRelD200_Modelo12(QSqlDatabase database, const MonthPeriod &period, const IniFile &keboIni,
                       QWidget *parent = nullptr);

    QRadioButton *analitico() const { return m_analitico; }
    QRadioButton *sintetico() const { return m_sintetico; }
    QCheckBox *chPag() const { return m_chPag; }
    QPushButton *BtnImprimir() const { return m_BtnImprimir; }

    void RadioGroup1Click();
    void BtnImprimirClick();

private:
    MonthPeriod m_period;
    IniFile m_keboIni;
    QRadioButton *m_analitico;
    QRadioButton *m_sintetico;
    QCheckBox *m_chPag;
    QPushButton *m_BtnImprimir;
};
