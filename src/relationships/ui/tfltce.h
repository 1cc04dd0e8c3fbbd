#pragma once

#include "relationships/ui/court_list_window.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

// "SIGFIS - Elenco de Contas TCE - RJ": picks an account of the court's
// chart that takes entries; the caller reads CONTA, TIPO and SEQ of the
// current row after the picker was accepted.
class TFLTCE : public CourtListWindow
{
    Q_OBJECT

public:
    static inline const QString kFileName = QStringLiteral("PLANO_CONTAS_RJ.XML");

    // `prefix`: the first character of the account being related, for
    // "Usar Filtro (Conta)".
    TFLTCE(const QString &courtFolder, const QString &prefix, QWidget *parent = nullptr);

    // Loads the chart; a missing or malformed file throws SigfisError.
    void FormShow();
    void CheckBox1Click();
    void edPesquisaChange();

    QLineEdit *edPesquisa() const { return m_edPesquisa; }
    QCheckBox *CheckBox1() const { return m_CheckBox1; }
    QPushButton *btnOK() const { return m_btnOK; }
    QPushButton *btnVoltar() const { return m_btnVoltar; }

protected:
    void chooseRow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void filter();

    QString m_courtFolder;
    QString m_prefix;
    QLineEdit *m_edPesquisa;
    QCheckBox *m_CheckBox1;
    QPushButton *m_btnOK;
    QPushButton *m_btnVoltar;
};
