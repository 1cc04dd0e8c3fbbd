#pragma once

#include "format/month_period.h"
#include "annexes/stock_operations_data.h"
#include "annexes/ui/statement_window.h"
#include "shell/ini_file.h"

#include <optional>

class QLabel;
class QRadioButton;

// "Bens em Almoxarifado - Demonstrativo Mensal das Operações" (model 21):
// the month's totals of the kind of goods chosen, shown at once and printed
// as loaded.
class TFRelD200_Modelo21 : public StatementWindow
{
    Q_OBJECT

public:
    // The entity printed as "Órgão / Entidade" is chosen in the window, at
    // first `currentEntity`, the one chosen at start-up.
    TFRelD200_Modelo21(QSqlDatabase database, const MonthPeriod &period, const IniFile &keboIni,
                       std::optional<int> currentEntity, QWidget *parent = nullptr);

    QRadioButton *tipo(StockKind kind) const;
    QLabel *saldo(int column) const { return m_saldo[column]; } // the four totals, in order
    QPushButton *btnConsumo() const { return m_btnConsumo; }

    // Loads the totals of the kind chosen; a failure leaves them empty.
    void RzTipoChanging(StockKind kind);
    void btnConsumoClick();

private:
    // Reads the totals of the kind chosen into the labels; throws SigfisError.
    void loadTotals();

    MonthPeriod m_period;
    IniFile m_keboIni;
    StockKind m_kind = StockKind::Consumo;
    std::optional<StockOperationsData> m_data;
    QRadioButton *m_tipos[3];
    QLabel *m_saldo[4];
    QPushButton *m_btnConsumo;
};
