#pragma once

#include "format/month_period.h"
#include "annexes/ui/statement_window.h"
#include "shell/ini_file.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

// "Conciliação Bancária" (model 6): one account, typed or chosen through the
// account lookup, or every account of one entity, at the end of the
// browser's month.
class TFRelD200_Modelo6 : public StatementWindow
{
    Q_OBJECT

public:
    TFRelD200_Modelo6(QSqlDatabase database, const MonthPeriod &period, const IniFile &keboIni,
                      QWidget *parent = nullptr);

    QLineEdit *edConta() const { return m_edConta; }
    QCheckBox *checkBox1() const { return m_checkBox1; }
    QLineEdit *edEmpresa() const { return m_edEmpresa; }
    QPushButton *btnOK() const { return m_btnOK; }

    void BitBtn2Click();    // the account lookup
    void btnEntidadeClick(); // the entity lookup
    void btnOKClick();

private:
    void printAccounts(const QStringList &accounts, int entity);

    MonthPeriod m_period;
    IniFile m_keboIni;
    QLineEdit *m_edConta;
    QCheckBox *m_checkBox1;
    QGroupBox *m_groupBox4;
    QLineEdit *m_edEmpresa;
    QLabel *m_lblNome;
    QPushButton *m_btnOK;
};
