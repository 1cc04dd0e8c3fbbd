#pragma once

#include "relationships/ui/court_list_window.h"

class QLineEdit;
class QPushButton;

// The court's revenue items (mode 1, the 2008 table) or expenditure items
// (mode 2), for consultation or as a picker: a picker returns with the
// chosen row current, its CODIGO read by the caller.
class TFLReceita : public CourtListWindow
{
    Q_OBJECT

public:
    enum class Mode { Receita = 1, Despesa = 2 };

    static inline const QString kReceitaFile = QStringLiteral("ESP_RECEITA_RJ.XML");
    static inline const QString kDespesaFile = QStringLiteral("ESP_DESPESA_RJ.XML");

    // `courtFolder` is the parameter-table folder, ending with a separator.
    TFLReceita(const QString &courtFolder, Mode mode, bool picker, QWidget *parent = nullptr);

    // Loads the table; a missing or malformed file throws SigfisError.
    void FormShow();
    void edPesquisaChange();
    void btnImprimirClick();

    QLineEdit *edPesquisa() const { return m_edPesquisa; }
    QPushButton *btnOK() const { return m_btnOK; }
    QPushButton *btnVoltar() const { return m_btnVoltar; }
    QPushButton *btnImprimir() const { return m_btnImprimir; }

protected:
    void chooseRow() override;

private:
    QString m_courtFolder;
    Mode m_mode;
    bool m_picker;
    QLineEdit *m_edPesquisa;
    QPushButton *m_btnVoltar;
    QPushButton *m_btnImprimir;
    QPushButton *m_btnOK;
};
