#include "registries/ui/signer_settings_dialog.h"

#include "common/sigfis_error.h"
#include "widgets/message_box.h"
#include "widgets/title_panel.h"
#include "widgets/screen_fit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

SignerSettingsDialog::SignerSettingsDialog(Installation installation, const QString &title,
                                           const QString &cancelCaption, QWidget *parent)
    : QDialog(parent),
      btnOK(new QPushButton(QStringLiteral("&OK"), this)),
      btncancelar(new QPushButton(cancelCaption, this)),
      m_installation(std::move(installation)),
      m_body(new QVBoxLayout)
{
    fitToScreen(this);
    setWindowTitle(QStringLiteral("Responsáveis"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setAutoDefault(false);
    btncancelar->setObjectName(QStringLiteral("btncancelar"));
    btncancelar->setAutoDefault(false);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btncancelar);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 9);
    layout->addWidget(new TitlePanel(title, this));
    m_body->setContentsMargins(9, 6, 9, 0);
    layout->addLayout(m_body, 1);
    buttons->setContentsMargins(9, 0, 9, 0);
    layout->addLayout(buttons);
    setMinimumWidth(520);

    connect(btnOK, &QPushButton::clicked, this, &SignerSettingsDialog::btnOKClick);
    connect(btncancelar, &QPushButton::clicked, this, &SignerSettingsDialog::btncancelarClick);
}

void SignerSettingsDialog::bind(const SignerKeys &keys, QLineEdit *nome, QLineEdit *cargo, QLineEdit *matricula)
{
    m_bindings.append({keys, nome, cargo, matricula});
}

QLineEdit *SignerSettingsDialog::edit(const QString &objectName)
{
    auto *line = new QLineEdit(this);
    line->setObjectName(objectName);
    return line;
}

QWidget *SignerSettingsDialog::signerTab(QLineEdit *nome, QLineEdit *cargo, QLineEdit *matricula)
{
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    form->addRow(QStringLiteral("Nome do Responsável:"), nome);
    form->addRow(QStringLiteral("Cargo:"), cargo);
    form->addRow(QStringLiteral("Matrícula:"), matricula);
    matricula->setMaximumWidth(160);
    return page;
}

void SignerSettingsDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void SignerSettingsDialog::FormShow()
{
    const SignerSettings settings(m_installation.keboIni());
    for (const Binding &binding : std::as_const(m_bindings)) {
        const Signer signer = settings.read(binding.keys);
        binding.nome->setText(signer.nome);
        if (binding.cargo)
            binding.cargo->setText(signer.cargo);
        binding.matricula->setText(signer.matricula);
    }
}

void SignerSettingsDialog::btnOKClick()
{
    SignerSettings settings(m_installation.keboIni());
    try {
        for (const Binding &binding : std::as_const(m_bindings))
            settings.write(binding.keys, {binding.nome->text(), binding.cargo ? binding.cargo->text() : QString(),
                                          binding.matricula->text()});
    } catch (const SigfisError &error) {
        MessageBox::error(this, QStringLiteral("Atenção"), error.message());
    }
}

void SignerSettingsDialog::btncancelarClick()
{
    reject();
}
