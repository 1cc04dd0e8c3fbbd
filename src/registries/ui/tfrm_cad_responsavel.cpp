#include "registries/ui/tfrm_cad_responsavel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

QGroupBox *signerGroup(const QString &caption, QLineEdit *nome, QLineEdit *matricula)
{
    auto *group = new QGroupBox(caption);
    auto *grid = new QGridLayout(group);
    grid->addWidget(new QLabel(QStringLiteral("Nome:")), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Matrícula:")), 0, 1);
    grid->addWidget(nome, 1, 0);
    grid->addWidget(matricula, 1, 1);
    grid->setColumnStretch(0, 4);
    grid->setColumnStretch(1, 1);
    return group;
}

} // namespace

TfrmCadResponsavel::TfrmCadResponsavel(Installation installation, QWidget *parent)
    : SignerSettingsDialog(std::move(installation),
                           QStringLiteral("  Responsáveis pela Assinatura dos Relatórios do Patrimônio"),
                           QStringLiteral("&Voltar"), parent),
      edElaborador(edit(QStringLiteral("edElaborador"))),
      edElaboradorMat(edit(QStringLiteral("edElaboradorMat"))),
      edConferidor(edit(QStringLiteral("edConferidor"))),
      edConferidormat(edit(QStringLiteral("edConferidormat")))
{
    body()->addWidget(signerGroup(QStringLiteral(" Elaborado por "), edElaborador, edElaboradorMat));
    body()->addWidget(signerGroup(QStringLiteral(" Conferido por "), edConferidor, edConferidormat));
    bind(SignerSettings::kPatrimonioElaborador, edElaborador, nullptr, edElaboradorMat);
    bind(SignerSettings::kPatrimonioConferidor, edConferidor, nullptr, edConferidormat);
}
