#pragma once

#include "registries/signer_settings.h"
#include "shell/installation.h"

#include <QDialog>
#include <QList>

class QLineEdit;
class QPushButton;
class QVBoxLayout;

// What the three signer windows share: the title panel, "&OK" that writes
// every edit to its Kebo.ini [ZADUD] key and keeps the window open, the
// closing button (also Escape) that drops unsaved edits, and the keys read
// into the edits each time the window shows.
class SignerSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    QPushButton *btnOK;
    QPushButton *btncancelar;

    void FormShow();
    void btnOKClick();
    void btncancelarClick();

protected:
    SignerSettingsDialog(Installation installation, const QString &title, const QString &cancelCaption,
                         QWidget *parent);

    // The edits of one signer, in the order they are read and written; no
    // position edit where the position is not kept.
    void bind(const SignerKeys &keys, QLineEdit *nome, QLineEdit *cargo, QLineEdit *matricula);
    // Where the window puts its group boxes or tabs.
    QVBoxLayout *body() const { return m_body; }
    // A tab of a signer with a name, a position and a registration edit.
    QWidget *signerTab(QLineEdit *nome, QLineEdit *cargo, QLineEdit *matricula);
    QLineEdit *edit(const QString &objectName);

    void showEvent(QShowEvent *event) override;

private:
    struct Binding
    {
        SignerKeys keys;
        QLineEdit *nome;
        QLineEdit *cargo;
        QLineEdit *matricula;
    };

    Installation m_installation;
    QList<Binding> m_bindings;
    QVBoxLayout *m_body;
};
