#pragma once

#include "relationships/ui/court_list_window.h"

class QPushButton;

// "SIGFIS - Fonte de Recurso": picks a court funding source; the caller
// reads CODIGO of the current row after the picker was accepted.
class TFLFonte : public CourtListWindow
{
    Q_OBJECT

public:
    static inline const QString kFileName = QStringLiteral("FONTE_RECURSO_RJ.XML");

    // `courtFolder` is the parameter-table folder, ending with a separator.
    explicit TFLFonte(const QString &courtFolder, QWidget *parent = nullptr);

    void FormShow();

    QPushButton *btnOK() const { return m_btnOK; }
    QPushButton *btncancelar() const { return m_btncancelar; }

protected:
    void chooseRow() override;

private:
    QString m_courtFolder;
    QPushButton *m_btnOK;
    QPushButton *m_btncancelar;
};
