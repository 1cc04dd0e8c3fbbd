#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTextEdit;

// The list window: a heading, a text area and "Imprimir", "Verificar
// Novamente" (which does nothing) and "Voltar". The caller sets the caption,
// the heading and the text before showing it.
class TFrmErros : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmErros(QWidget *parent = nullptr);

    void setHeading(const QString &heading);
    QString text() const;
    void setText(const QString &text);

    // Previews the print of the text as it is now.
    void btnImprimirClick();

    QLabel *lblTitulo = nullptr;
    QTextEdit *mmoLista = nullptr;
    QPushButton *btnImprimir = nullptr;
    QPushButton *btnVerificar = nullptr;
    QPushButton *btnVoltar = nullptr;
};
