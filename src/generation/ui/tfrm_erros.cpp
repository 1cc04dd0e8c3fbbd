/*
 * Shows a list text in a dialog, under a bold centred heading, and the caller fills both through
 * setHeading and setText. The text area is plain, fixed-width and unwrapped. "Imprimir" turns the
 * area's current contents into an import guide report and opens the report preview. "Voltar"
 * rejects the dialog.
 */
#include "generation/ui/tfrm_erros.h"

#include "generation/import_guide.h"
#include "report/report.h"
#include "report/ui/report_preview.h"
#include "widgets/screen_fit.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

TFrmErros::TFrmErros(QWidget *parent) : QDialog(parent)
{
    fitToScreen(this);
    setObjectName(QStringLiteral("TFrmErros"));
    resize(760, 520);

    lblTitulo = new QLabel(this);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    QFont headingFont = lblTitulo->font();
    headingFont.setBold(true);
    lblTitulo->setFont(headingFont);
    lblTitulo->setAlignment(Qt::AlignCenter);

    mmoLista = new QTextEdit(this);
    mmoLista->setObjectName(QStringLiteral("mmoLista"));
    // No wrapping and a fixed font keep each line of the list whole and its columns aligned.
    mmoLista->setLineWrapMode(QTextEdit::NoWrap);
    // Pasted text stays plain, so text() returns exactly what is shown and what gets printed.
    mmoLista->setAcceptRichText(false);
    mmoLista->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    btnImprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    btnImprimir->setObjectName(QStringLiteral("btnImprimir"));
    btnVerificar = new QPushButton(QStringLiteral("Verificar Novamente"), this);
    btnVerificar->setObjectName(QStringLiteral("btnVerificar"));
    btnVoltar = new QPushButton(QStringLiteral("Voltar"), this);
    btnVoltar->setObjectName(QStringLiteral("btnVoltar"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnImprimir);
    buttons->addWidget(btnVerificar);
    buttons->addWidget(btnVoltar);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblTitulo);
    layout->addWidget(mmoLista, 1);
    layout->addLayout(buttons);

    connect(btnImprimir, &QPushButton::clicked, this, &TFrmErros::btnImprimirClick);
    // Voltar closes through reject(), so an exec() of this dialog returns Rejected.
    connect(btnVoltar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrmErros::setHeading(const QString &heading)
{
    lblTitulo->setText(heading);
}

QString TFrmErros::text() const
{
    return mmoLista->toPlainText();
}

void TFrmErros::setText(const QString &text)
{
    mmoLista->setPlainText(text);
}

void TFrmErros::btnImprimirClick()
{
    // The area is read at click time, so anything typed into it reaches the preview.
    const report::Report guide = importGuideReport(text());
    ReportPreview::preview(this, guide);
}
