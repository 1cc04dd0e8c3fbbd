#pragma once

#include "annexes/ui/payment_list_window.h"

class QLabel;
class QLineEdit;

// "Relação de Pagamentos Realizados" (ANEXO IX): the payments of a period,
// optionally of one entity, funding link and paying account.
class TFAnexo_IX : public PaymentListWindow
{
    Q_OBJECT

public:
    TFAnexo_IX(QSqlDatabase database, const MonthPeriod &month, QWidget *parent = nullptr);

    QLineEdit *edConta() const { return m_edConta; }
    QLabel *lblConta() const { return m_lblConta; }

    void BitBtn1Click(); // the funding-link lookup
    void BitBtn2Click(); // the account lookup
    void edContaExit();

protected:
    report::Report Imprime() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_edConta;
    QLabel *m_lblConta;
    QLineEdit *m_edGrupo;
    QLineEdit *m_edSubGr;
};
