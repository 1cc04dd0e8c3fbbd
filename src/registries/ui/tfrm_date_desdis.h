#pragma once

#include <QDialog>

class BudgetSheetDateModel;
class DatabaseSession;
class OptionalDateEdit;
class QPushButton;
class QTableView;

// "Fichas de Despesa": the date each budgetary expenditure sheet is sent to
// SIGFIS, changed one by one in the grid or all at once, saved together.
class TfrmDateDesdis : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmDateDesdis(DatabaseSession &dm, QWidget *parent = nullptr);

    BudgetSheetDateModel *cdsConta() const { return m_cdsConta; }
    QTableView *grid() const { return m_grid; }
    OptionalDateEdit *EvDateEdit1;
    QPushButton *BitAlterar;
    QPushButton *btnOK;
    QPushButton *btncancelar;

    void FormShow();
    void BitAlterarClick();
    void btnOKClick();
    void btncancelarClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    DatabaseSession &m_dm;
    BudgetSheetDateModel *m_cdsConta;
    QTableView *m_grid;
};
