/*
 * Shows the court's funding-source table, read from a file in the parameter folder, as a picker
 * with OK and Voltar buttons. The constructor builds the buttons and then calls FormShow itself,
 * so the rows are loaded before the caller runs exec. OK accepts, and so does choosing a row,
 * which leaves that row current for the caller to read.
 */
#include "relationships/ui/tflfonte.h"

#include "widgets/message_box.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>

TFLFonte::TFLFonte(const QString &courtFolder, QWidget *parent)
    : CourtListWindow({{QStringLiteral("CODIGO"), QStringLiteral("CÓDIGO"), 10},
                       {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO"), 0}},
                      parent),
      m_courtFolder(courtFolder), m_btnOK(new QPushButton(QStringLiteral("&OK"), this)),
      m_btncancelar(new QPushButton(QStringLiteral("&Voltar"), this))
{
    setObjectName(QStringLiteral("FLFonte"));
    setWindowTitle(QStringLiteral("SIGFIS - Fonte de Recurso"));
    setTitleLine(QStringLiteral(" FONTE DE RECURSO TCE - RJ"));
    m_btnOK->setObjectName(QStringLiteral("btnOK"));
    m_btncancelar->setObjectName(QStringLiteral("btncancelar"));
    for (QPushButton *button : {m_btnOK, m_btncancelar}) {
        button->setAutoDefault(false);
        buttonArea()->addWidget(button);
    }
    connect(m_btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_btncancelar, &QPushButton::clicked, this, &QDialog::reject);
    // Loading here means the caller only sets up the title and runs exec; calling FormShow again
    // would read the file again.
    FormShow();
}

void TFLFonte::FormShow()
{
    const QString path = m_courtFolder + kFileName;
    // A missing file shows a notice instead of throwing, so the dialog still opens without the
    // table loaded, and showCount still runs.
    if (QFileInfo::exists(path))
        loadTable(path, QStringLiteral("CODIGO"));
    else
        MessageBox::information(this, QStringLiteral("ATENÇÃO"),
                                QStringLiteral("Arquivo XML não encontrado, faça o Download do Módulo:\r\r"
                                               "Arquivos Auxiliares (Tabdef)\r\rInstale a Atualização "));
    showCount();
}

void TFLFonte::chooseRow()
{
    // Accepting stores nothing: the chosen row stays current in the model.
    accept();
}
