#pragma once

#include "shell/installation.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

// Where the user sets the program that opens the generated files
// (Kebo.ini, ZADUD/BLOCO_NOTAS).
class TfrmCaminhoNotas : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmCaminhoNotas(Installation installation, QWidget *parent = nullptr);

    QLineEdit *edCaminho;
    QPushButton *btnProcurar;
    QPushButton *btnSalvar;

    void FormShow();
    void btnProcurarClick();
    void btnSalvarClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    Installation m_installation;
};
