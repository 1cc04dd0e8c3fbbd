#pragma once

#include "registries/bank_account_lookup.h"

#include <QDialog>
#include <QSqlDatabase>

#include <optional>

class BankAccountModel;
class QLineEdit;
class QPushButton;
class QTableView;

// "Pesquisa de contas": picks a bank account from DESCON. The caller reads
// current() after the dialog was accepted. The account confirmed last is
// kept for the rest of the program's run and found again at the next open.
class TFrmpesqconta : public QDialog
{
    Q_OBJECT

public:
    // Lists every account at once; throws SigfisError when the query fails.
    explicit TFrmpesqconta(QSqlDatabase database, QWidget *parent = nullptr);
    ~TFrmpesqconta() override;

    std::optional<BankAccountRow> current() const;

    QLineEdit *editConta() const { return m_editConta; }
    QLineEdit *editBanco() const { return m_editBanco; }
    QTableView *grid() const { return m_grid; }
    QPushButton *btnProcurar() const { return m_btnProcurar; }
    QPushButton *btnOk() const { return m_btnOk; }

    // "&Procurar": the accounts of the typed code and bank, by description.
    void procurar();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void confirm();
    void showAccounts(QList<BankAccountRow> rows);

    QSqlDatabase m_database;
    BankAccountModel *m_model;
    QLineEdit *m_editConta;
    QLineEdit *m_editBanco;
    QTableView *m_grid;
    QPushButton *m_btnProcurar;
    QPushButton *m_btnOk;
    QPushButton *m_btnCancela;
};
