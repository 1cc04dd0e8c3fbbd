#include "annexes/annex_entry.h"

namespace {

AnnexEntry wordTemplate(const QString &number, const QString &descricao)
{
    return {QStringLiteral("MODELO ") + QString::number(number.toInt()), descricao, AnnexEntry::Icon::Template,
            AnnexEntry::Action::Template, QStringLiteral("Modelo.%1.doc").arg(number)};
}

AnnexEntry statement(const QString &modelo, const QString &descricao, AnnexEntry::Action action,
                     const QString &window)
{
    return {modelo, descricao, AnnexEntry::Icon::Statement, action, window};
}

} // namespace

const QList<AnnexEntry> &AnnexEntry::all()
{
    using A = AnnexEntry::Action;
    static const QList<AnnexEntry> entries{
        wordTemplate(QStringLiteral("01"), QStringLiteral("Relação dos Responsáveis - *doc")),
        statement(QStringLiteral("MODELO 2"), QStringLiteral("Demonstrativos dos Adiantamentos Concedidos"),
                  A::DirectPrint, QStringLiteral("TFRelD200_Modelo2")),
        statement(QStringLiteral("MODELO 5"), QStringLiteral("Relação de Restos a Pagar"), A::Statement,
                  QStringLiteral("TFRelD200_Modelo5")),
        statement(QStringLiteral("MODELO 6"), QStringLiteral("Conciliação Bancária"), A::StatementWithWait,
                  QStringLiteral("TFRelD200_Modelo6")),
        wordTemplate(QStringLiteral("07"),
                     QStringLiteral("Termo de Verificação dos Valores Existentes na Tesouraria - *doc")),
        wordTemplate(QStringLiteral("08"), QStringLiteral("Relatório do Responsável pelo Setor Contábil - *doc")),
        wordTemplate(QStringLiteral("09"), QStringLiteral("Termo de Transferência de Responsabilidade - *doc")),
        wordTemplate(QStringLiteral("10"), QStringLiteral("Termo de Entrega de Bens e Valores - *doc")),
        statement(QStringLiteral("MODELO 11"), QStringLiteral("Bens Patrimoniais (Arrolamento das Existências)"),
                  A::Statement, QStringLiteral("TFRelD200_Modelo11")),
        statement(QStringLiteral("MODELO 12"), QStringLiteral("Bens Patrimoniais (Demonstrativo da Movimentação)"),
                  A::Statement, QStringLiteral("TFRelD200_Modelo12")),
        wordTemplate(QStringLiteral("13"), QStringLiteral("Termo de Conferência Anual - *doc")),
        wordTemplate(QStringLiteral("14"), QStringLiteral("Pronunciamento do Diregente - *doc")),
        wordTemplate(QStringLiteral("15"), QStringLiteral("Declaração do Responsável pelo Setor Contábil - *doc")),
        wordTemplate(QStringLiteral("16"), QStringLiteral("Termo de Transferência de Responsabilidade - *doc")),
        statement(QStringLiteral("MODELO 17"), QStringLiteral("Bens Patrimoniais (Termo de Baixa Definitiva)"),
                  A::Statement, QStringLiteral("TFRelD200_Modelo17")),
        statement(QStringLiteral("MODELO 18"), QStringLiteral("Ficha Individual de Bens Patrimoniais - FBP"),
                  A::StatementWithWait, QStringLiteral("TFRelD200_Modelo18")),
        wordTemplate(QStringLiteral("19"), QStringLiteral("Termo de Entrega de Bens e Valores - *doc")),
        statement(QStringLiteral("MODELO 20"), QStringLiteral("Bens em Almoxarifado (Arrolamento das Existências)"),
                  A::StatementWithWait, QStringLiteral("TFRelD200_Modelo20")),
        statement(QStringLiteral("MODELO 21"),
                  QStringLiteral("Bens em Almoxarifado - Demonstrativo Mensal das Operações"), A::StatementWithWait,
                  QStringLiteral("TFRelD200_Modelo21")),
        wordTemplate(QStringLiteral("22"), QStringLiteral("Bens em Almoxarifado - Termo de Verficação - *doc")),
        wordTemplate(QStringLiteral("23"),
                     QStringLiteral("Bens em Almoxarifado - Pronunciamento do Dirigente - *doc")),
        wordTemplate(QStringLiteral("24"),
                     QStringLiteral("Bens em Almoxarifado - Declaração do Responsável Pelo Setor Contábil - *doc")),
        wordTemplate(QStringLiteral("25"),
                     QStringLiteral("Bens em Almoxarifado - Termo de Transferência de Responsabilidade - *doc")),
        wordTemplate(QStringLiteral("26"),
                     QStringLiteral("Bens em Almoxarifado - Termo de Entrega de Bens e Valores - *doc")),
        statement(QStringLiteral("ANEXO IX"), QStringLiteral("Relação de Pagamentos Realizados"), A::Dialog,
                  QStringLiteral("TFAnexo_IX")),
        statement(QStringLiteral("Quadro"), QStringLiteral("Relação de Pagamentos Realizados da Educação"), A::Dialog,
                  QStringLiteral("TFAnexo_Pagamentos")),
        statement(QStringLiteral("Quadro A"), QStringLiteral("Consolidado"), A::Dialog,
                  QStringLiteral("TFRelD200_QuadroA")),
    };
    return entries;
}
