#include "registries/ui/tfrm_cad_responsavel_almox.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

TfrmCadResponsavelAlmox::TfrmCadResponsavelAlmox(Installation installation, QWidget *parent)
    : SignerSettingsDialog(std::move(installation),
                           QStringLiteral("  Responsáveis pela Assinatura dos Relatórios do Almoxarifado"),
                           QStringLiteral("&Cancela"), parent),
      tabs(new QTabWidget(this)),
      edAlmoNome(edit(QStringLiteral("edAlmoNome"))),
      edAlmoCargo(edit(QStringLiteral("edAlmoCargo"))),
      edAlmoMat(edit(QStringLiteral("edAlmoMat"))),
      edConfNome(edit(QStringLiteral("edConfNome"))),
      edConfCargo(edit(QStringLiteral("edConfCargo"))),
      edConfMat(edit(QStringLiteral("edConfMat"))),
      edVistoNome(edit(QStringLiteral("edVistoNome"))),
      edVistoCargo(edit(QStringLiteral("edVistoCargo"))),
      edVistoMat(edit(QStringLiteral("edVistoMat")))
{
    tabs->addTab(signerTab(edAlmoNome, edAlmoCargo, edAlmoMat), QStringLiteral("Resp. pelo Almoxarifado"));
    tabs->addTab(signerTab(edConfNome, edConfCargo, edConfMat), QStringLiteral("Resp. pela Conferência"));
    tabs->addTab(signerTab(edVistoNome, edVistoCargo, edVistoMat), QStringLiteral("Resp. pelo Visto"));
    body()->addWidget(tabs);
    bind(SignerSettings::kAlmoxarifado, edAlmoNome, edAlmoCargo, edAlmoMat);
    bind(SignerSettings::kAlmoxConferencia, edConfNome, edConfCargo, edConfMat);
    bind(SignerSettings::kAlmoxVisto, edVistoNome, edVistoCargo, edVistoMat);
}
