#pragma once

#include "format/month_period.h"
#include "annexes/ui/statement_window.h"
#include "annexes/write_off_justification.h"

class QPlainTextEdit;

// "Bens Patrimoniais (Termo de Baixa Definitiva)" (model 17): the assets
// written off in the browser's month, under the justification typed in
// " Tendo em vista:", which "&Salvar" keeps for the next time.
class TFRelD200_Modelo17 : public StatementWindow
{
    Q_OBJECT

public:
    // `dataFolder`: the year's data folder, which keeps the justification.
    TFRelD200_Modelo17(QSqlDatabase database, const MonthPeriod &period, const QString &dataFolder,
                       QWidget *parent = nullptr);

    QPlainTextEdit *Memo1() const { return m_Memo1; }
    QPushButton *btnSalvar() const { return m_btnSalvar; }
    QPushButton *BtnImprimir() const { return m_BtnImprimir; }

    // Loads the saved justification, when there is one.
    void FormShow();
    void btnSalvarClick();
    // Prints the text on screen, saved or not.
    void BtnImprimirClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QStringList lines() const;

    MonthPeriod m_period;
    WriteOffJustification m_justification;
    bool m_shown = false;
    QPlainTextEdit *m_Memo1;
    QPushButton *m_btnSalvar;
    QPushButton *m_BtnImprimir;
};
