#include "generation/ui/log_record_window.h"

#include "widgets/title_panel.h"
#include "widgets/screen_fit.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel *selectableText(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    return label;
}

} // namespace

LogRecordWindow::LogRecordWindow(const ErrorLogRow &row, const TargetRecord &record, QWidget *parent)
    : QDialog(parent)
{
    fitToScreen(this);
    setObjectName(QStringLiteral("LogRecordWindow"));
    setWindowTitle(QStringLiteral("Registro Apontado pelo Log de Erros"));
    setMinimumWidth(560);

    auto *registro = new QGroupBox(QStringLiteral(" Como Está Gravado no Banco de Dados "), this);
    auto *campos = new QFormLayout(registro);
    if (record.fields.isEmpty())
        campos->addRow(selectableText(QStringLiteral("O registro não foi encontrado no banco de dados."), registro));
    for (const RecordField &field : record.fields) {
        QLabel *value = selectableText(field.value.isEmpty() ? QStringLiteral("(em branco)") : field.value, registro);
        value->setObjectName(field.label);
        value->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
        campos->addRow(field.label + QLatin1Char(':'), value);
    }

    m_lblFalha = selectableText(record.failure.isEmpty() ? row.erro : row.erro + QLatin1Char('\n') + record.failure,
                                this);
    m_lblFalha->setObjectName(QStringLiteral("lblFalha"));
    m_lblFalha->setStyleSheet(QStringLiteral("QLabel { color: #b00000; }"));
    m_lblSolucao = selectableText(row.solucao, this);
    m_lblSolucao->setObjectName(QStringLiteral("lblSolucao"));

    auto *buttons = new QDialogButtonBox(this);
    m_btnFechar = buttons->addButton(QStringLiteral("&Fechar"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new TitlePanel(QStringLiteral("  ") + record.title, this));
    layout->addWidget(registro);
    layout->addWidget(new QLabel(QStringLiteral("<b>Erro:</b>"), this));
    layout->addWidget(m_lblFalha);
    layout->addWidget(new QLabel(QStringLiteral("<b>Onde corrigir:</b>"), this));
    layout->addWidget(m_lblSolucao);
    layout->addWidget(buttons);
}

QString LogRecordWindow::fieldText(const QString &label) const
{
    const auto *value = findChild<QLabel *>(label);
    return value ? value->text() : QString();
}
