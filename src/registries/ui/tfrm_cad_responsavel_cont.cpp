#include "registries/ui/tfrm_cad_responsavel_cont.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

TfrmCadResponsavelCont::TfrmCadResponsavelCont(Installation installation, QWidget *parent)
    : SignerSettingsDialog(std::move(installation),
                           QStringLiteral("  Responsáveis pela Assinatura dos Relatórios da Contabilidade"),
                           QStringLiteral("&Voltar"), parent),
      tabs(new QTabWidget(this)),
      edContNome(edit(QStringLiteral("edContNome"))),
      edContCargo(edit(QStringLiteral("edContCargo"))),
      edContMat(edit(QStringLiteral("edContMat"))),
      edTesoNome(edit(QStringLiteral("edTesoNome"))),
      edTesoCargo(edit(QStringLiteral("edTesoCargo"))),
      edTesoMat(edit(QStringLiteral("edTesoMat")))
{
    tabs->addTab(signerTab(edContNome, edContCargo, edContMat), QStringLiteral(" Contador"));
    tabs->addTab(signerTab(edTesoNome, edTesoCargo, edTesoMat), QStringLiteral(" Tesoureiro"));
    body()->addWidget(tabs);
    bind(SignerSettings::kContador, edContNome, edContCargo, edContMat);
    bind(SignerSettings::kTesoureiro, edTesoNome, edTesoCargo, edTesoMat);
}
