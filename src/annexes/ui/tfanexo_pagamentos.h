#pragma once

#include "annexes/ui/payment_list_window.h"

// "Relação de Pagamentos Realizados da Educação": the payments of function
// 12 in a period, optionally of the education fund only.
class TFAnexo_Pagamentos : public PaymentListWindow
{
    Q_OBJECT

public:
    TFAnexo_Pagamentos(QSqlDatabase database, const MonthPeriod &month, QWidget *parent = nullptr);

    QCheckBox *chFundeb() const { return m_chFUNDEB; }

protected:
    report::Report Imprime() override;

private:
    QCheckBox *m_chFUNDEB;
};
