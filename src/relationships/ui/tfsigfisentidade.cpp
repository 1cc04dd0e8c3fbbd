#include "relationships/ui/tfsigfisentidade.h"


namespace {

RelationshipEditBuffer entityBuffer()
{
    return RelationshipEditBuffer(QStringLiteral("TABEMPRESA"), {QStringLiteral("EMPRESA")},
                                  {QStringLiteral("CODAUDESP")}, UpdateCondition::KeyAndReadValues);
}

const RelationshipWindow::Texts kEntityTexts{
    .caption = QStringLiteral("Relacionamento das Entidades Contábeis (KEBO - SIGFIS)"),
    .title = QStringLiteral("  Relacionamento dos Códigos da Entidade com os Códigos SIGFIS"),
    .saveButton = QStringLiteral("&OK"),
    .savedMessage = QStringLiteral("Alteração Salva Com Sucesso!")
};

} // namespace

TFSIGFISEntidade::TFSIGFISEntidade(DatabaseSession &dm, QWidget *parent)
    : RelationshipWindow(dm, entityBuffer(),
                         {{QStringLiteral("EMPRESA"), QStringLiteral("Empresa"), 8},
                          {QStringLiteral("NOME"), QStringLiteral("Descrição da Unidade"), 0},
                          // An integer: nine digits always fit.
                          {.field = QStringLiteral("CODAUDESP"), .title = QStringLiteral("Código SIGFIS"), .width = 14,
                           .maxLength = 9, .digitsOnly = true}},
                         kEntityTexts, parent)
{
    setObjectName(QStringLiteral("FSIGFISEntidade"));
    resize(820, 520);
    buffer().setCourtCheck(QStringLiteral("CODAUDESP"), nullptr, QString());
    FormShow();
}

void TFSIGFISEntidade::FormShow()
{
    reopen(QStringLiteral("select * from TABEMPRESA ORDER BY EMPRESA"));
}
