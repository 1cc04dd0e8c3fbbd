#pragma once

#include "registries/ui/signer_settings_dialog.h"

// The signers of the fixed-asset statements: who prepares and who checks.
class TfrmCadResponsavel : public SignerSettingsDialog
{
    Q_OBJECT

public:
    explicit TfrmCadResponsavel(Installation installation, QWidget *parent = nullptr);

    QLineEdit *edElaborador;
    QLineEdit *edElaboradorMat;
    QLineEdit *edConferidor;
    QLineEdit *edConferidormat;
};
