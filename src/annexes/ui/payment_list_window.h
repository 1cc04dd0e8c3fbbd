#pragma once

#include "annexes/budget_nature.h"
#include "annexes/payment_period.h"
#include "annexes/ui/statement_window.h"
#include "format/month_period.h"

class QCheckBox;
class QComboBox;
class QGridLayout;

// What the two payment-list windows share: the period preset to the annex
// browser's month, the entity list, the budget nature and the print.
class PaymentListWindow : public StatementWindow
{
    Q_OBJECT

public:
    // The dates start at the annex browser's month.
    PaymentListWindow(QSqlDatabase database, const MonthPeriod &month, const QString &caption, const QString &title,
                      QWidget *parent);

    OptionalDateEdit *evDateIni() const { return EvDateINI; }
    OptionalDateEdit *evDateFim() const { return EvDateFIM; }
    QComboBox *cboEnt() const { return CboEnt; }
    QCheckBox *ckOrcamentaria() const { return ckOrca; }
    QCheckBox *ckExtraOrcamentaria() const { return ckExtra; }
    QPushButton *btnOk() const { return BtnOk; }

    // "Imprimir": checks the dates, then reads and previews the list.
    void btnOkClick();

protected:
    PaymentPeriod period() const;
    std::optional<int> entity() const;
    BudgetNature nature() const;
    // The nature line of the previous print, kept between prints.
    QString &natureLine() { return m_natureLine; }

    // The rows of choices: the subclass adds its own controls to it.
    QGridLayout *grid() const { return m_grid; }
    // Puts the print button under the choices; called once the subclass has
    // added its controls.
    void finishLayout();

    virtual report::Report Imprime() = 0;

    OptionalDateEdit *EvDateINI;
    OptionalDateEdit *EvDateFIM;
    QComboBox *CboEnt;
    QCheckBox *ckOrca;
    QCheckBox *ckExtra;
    QPushButton *BtnOk = nullptr;

private:
    QGridLayout *m_grid;
    QString m_natureLine;
};
