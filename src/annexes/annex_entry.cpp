/*
 * Builds the annex browser's fixed list. Template entries come from a two-digit number and a
 * description. Statement entries copy the label and description of their row in the statement
 * table. The list is a function-local static built on the first call of all() and returned by
 * reference afterwards. usesWaitWindow answers from that same table's opening mode, so the list
 * and the table must agree on every id used.
 */
#include "annexes/annex_entry.h"

#include "annexes/annex_statements.h"

namespace {

AnnexEntry wordTemplate(const QString &number, const QString &descricao)
{
    // The label drops leading zeros while the file name keeps them: "07" gives "MODELO 7" and
    // "Modelo.07.doc". With no statement id, isTemplate() is true.
    return {QStringLiteral("MODELO ") + QString::number(number.toInt()), descricao, AnnexEntry::Icon::Template,
            QStringLiteral("Modelo.%1.doc").arg(number), std::nullopt};
}

AnnexEntry statementEntry(StatementId id)
{
    // annexStatement throws SigfisError for an id without a row, so building this entry fails for
    // such an id.
    const StatementModel &row = annexStatement(id);
    // A statement entry has an empty template file name, and its id makes isTemplate() false.
    return {row.rotulo, row.descricao, AnnexEntry::Icon::Statement, {}, id};
}

} // namespace

bool AnnexEntry::usesWaitWindow() const
{
    // Template entries have no opening mode and so never use the wait window.
    if (!statement)
        return false;
    const StatementOpening opening = annexStatement(*statement).opening;
    // Of the opening modes, only WindowOverWait and DirectPrint answer true.
    return opening == StatementOpening::WindowOverWait || opening == StatementOpening::DirectPrint;
}

const QList<AnnexEntry> &AnnexEntry::all()
{
    using Id = StatementId;
    // The order here is the browser's order: 15 templates and 12 statements, 27 in all. Numbers 09
    // and 16, and 10 and 19, share descriptions but differ in label and file.
    static const QList<AnnexEntry> entries{
        wordTemplate(QStringLiteral("01"), QStringLiteral("Relação dos Responsáveis - *doc")),
        statementEntry(Id::Modelo2),
        statementEntry(Id::Modelo5),
        statementEntry(Id::Modelo6),
        wordTemplate(QStringLiteral("07"),
                     QStringLiteral("Termo de Verificação dos Valores Existentes na Tesouraria - *doc")),
        wordTemplate(QStringLiteral("08"), QStringLiteral("Relatório do Responsável pelo Setor Contábil - *doc")),
        wordTemplate(QStringLiteral("09"), QStringLiteral("Termo de Transferência de Responsabilidade - *doc")),
        wordTemplate(QStringLiteral("10"), QStringLiteral("Termo de Entrega de Bens e Valores - *doc")),
        statementEntry(Id::Modelo11),
        statementEntry(Id::Modelo12),
        wordTemplate(QStringLiteral("13"), QStringLiteral("Termo de Conferência Anual - *doc")),
        wordTemplate(QStringLiteral("14"), QStringLiteral("Pronunciamento do Dirigente - *doc")),
        wordTemplate(QStringLiteral("15"), QStringLiteral("Declaração do Responsável pelo Setor Contábil - *doc")),
        wordTemplate(QStringLiteral("16"), QStringLiteral("Termo de Transferência de Responsabilidade - *doc")),
        statementEntry(Id::Modelo17),
        statementEntry(Id::Modelo18),
        wordTemplate(QStringLiteral("19"), QStringLiteral("Termo de Entrega de Bens e Valores - *doc")),
        statementEntry(Id::Modelo20),
        statementEntry(Id::Modelo21),
        wordTemplate(QStringLiteral("22"), QStringLiteral("Bens em Almoxarifado - Termo de Verificação - *doc")),
        wordTemplate(QStringLiteral("23"),
                     QStringLiteral("Bens em Almoxarifado - Pronunciamento do Dirigente - *doc")),
        wordTemplate(QStringLiteral("24"),
                     QStringLiteral("Bens em Almoxarifado - Declaração do Responsável Pelo Setor Contábil - *doc")),
        wordTemplate(QStringLiteral("25"),
                     QStringLiteral("Bens em Almoxarifado - Termo de Transferência de Responsabilidade - *doc")),
        wordTemplate(QStringLiteral("26"),
                     QStringLiteral("Bens em Almoxarifado - Termo de Entrega de Bens e Valores - *doc")),
        statementEntry(Id::AnexoIx),
        statementEntry(Id::PagamentosEducacao),
        statementEntry(Id::QuadroA),
    };
    return entries;
}
