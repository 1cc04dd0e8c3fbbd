#pragma once

#include "annexes/ui/statement_window.h"

class QComboBox;

// "QUADRO A - CONSOLIDADO": the credits opened by decree in an explicit
// period or in a month of the exercise.
class TFRelD200_QuadroA : public StatementWindow
{
    Q_OBJECT

public:
    // `monthIndex` is the browser's month box index (-1 for none); `exercise`
    // is MEXER.
    TFRelD200_QuadroA(QSqlDatabase database, int monthIndex, int exercise, QWidget *parent = nullptr);

    QComboBox *cbMes() const { return m_cbMes; }
    QPushButton *btnOK() const { return m_btnOK; }

    void btnOKClick();

private:
    int m_exercise;
    OptionalDateEdit *m_evDataIni;
    OptionalDateEdit *m_evDataFim;
    QComboBox *m_cbMes;
    QPushButton *m_btnOK;
};
