#pragma once

#include "registries/ui/signer_settings_dialog.h"

class QTabWidget;

// The signers of the stock-room statements: the keeper, the checking
// officer and the endorsing officer.
class TfrmCadResponsavelAlmox : public SignerSettingsDialog
{
    Q_OBJECT

public:
    explicit TfrmCadResponsavelAlmox(Installation installation, QWidget *parent = nullptr);

    QTabWidget *tabs;
    QLineEdit *edAlmoNome;
    QLineEdit *edAlmoCargo;
    QLineEdit *edAlmoMat;
    QLineEdit *edConfNome;
    QLineEdit *edConfCargo;
    QLineEdit *edConfMat;
    QLineEdit *edVistoNome;
    QLineEdit *edVistoCargo;
    QLineEdit *edVistoMat;
};
