#pragma once

#include "registries/ui/signer_settings_dialog.h"

class QTabWidget;

// The signers of the bank reconciliation: the accountant and the treasurer.
class TfrmCadResponsavelCont : public SignerSettingsDialog
{
    Q_OBJECT

public:
    explicit TfrmCadResponsavelCont(Installation installation, QWidget *parent = nullptr);

    QTabWidget *tabs;
    QLineEdit *edContNome;
    QLineEdit *edContCargo;
    QLineEdit *edContMat;
    QLineEdit *edTesoNome;
    QLineEdit *edTesoCargo;
    QLineEdit *edTesoMat;
};
