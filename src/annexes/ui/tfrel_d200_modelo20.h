#pragma once

#include "format/month_period.h"
#include "annexes/ui/statement_window.h"
#include "shell/ini_file.h"

class QRadioButton;

// "Bens em Almoxarifado (Arrolamento das Existências)" (model 20): per
// destination or for the whole stock room, from 1 January to the end of the
// browser's month.
class TFRelD200_Modelo20 : public StatementWindow
{
    Q_OBJECT

public:
    // The entity printed as "Órgão / Entidade" is chosen in the window, at
    // first `currentEntity`, the one chosen at start-up.
    TFRelD200_Modelo20(QSqlDatabase database, const MonthPeriod &period, const IniFile &keboIni,
                       std::optional<int> currentEntity, QWidget *parent = nullptr);

    QRadioButton *unidade() const { return m_unidade; }
    QRadioButton *geral() const { return m_geral; }
    QPushButton *BtnImprimir() const { return m_BtnImprimir; }

    void BtnImprimirClick();

private:
    MonthPeriod m_period;
    IniFile m_keboIni;
    QRadioButton *m_unidade;
    QRadioButton *m_geral;
    QPushButton *m_BtnImprimir;
};
