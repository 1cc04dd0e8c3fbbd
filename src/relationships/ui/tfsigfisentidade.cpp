#include "relationships/ui/tfsigfisentidade.h"


namespace {

RelationshipEditBuffer entityBuffer()
{
    return RelationshipEditBuffer(QStringLiteral("TABEMPRESA"), {QStringLiteral("EMPRESA")},
                                  {QStringLiteral("CODAUDESP")}, UpdateCondition::KeyAndReadValues);
}

RelationshipWindow::Texts entityTexts()
{
    RelationshipWindow::Texts texts;
    texts.caption = QStringLiteral("Relacionamento das Entidades Contábeis (KEBO - SIGFIS)");
    texts.title = QStringLiteral("  Relacionamento do Códigos da Entidade com os Códigos SIGFIS");
    texts.saveButton = QStringLiteral("&OK");
    texts.savedMessage = QStringLiteral("Alteração Salva Com Sucesso!");
    return texts;
}

} // namespace

TFSIGFISEntidade::TFSIGFISEntidade(DatabaseSession &dm, QWidget *parent)
    : RelationshipWindow(dm, entityBuffer(),
                         {{QStringLiteral("EMPRESA"), QStringLiteral("Empresa"), 8},
                          {QStringLiteral("NOME"), QStringLiteral("Descrição da Unidade"), 0},
                          {QStringLiteral("CODAUDESP"), QStringLiteral("Código SIGIFS"), 14}},
                         entityTexts(), parent)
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
