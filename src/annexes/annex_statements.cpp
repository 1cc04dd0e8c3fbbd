/*
 * Ties each annex statement to a handler. Every handler takes StatementOptions, reads the common
 * fields and the statement's own options in options.proprias, and checks named choices against
 * their accepted values. It then fills the statement's choices struct and calls its builder.
 * annexStatements holds the table as a function-local static; each row has a key, a description,
 * the handler, its own option descriptions, the id, a label and an opening mode. annexStatement
 * scans that table for an id.
 */
#include "annexes/annex_statements.h"

#include "annexes/advances_report.h"
#include "annexes/annex_ix_report.h"
#include "annexes/asset_listing_report.h"
#include "annexes/asset_movement_report.h"
#include "annexes/asset_sheet_report.h"
#include "annexes/bank_reconciliation_report.h"
#include "annexes/budget_credits_report.h"
#include "annexes/education_payments_report.h"
#include "annexes/remaining_payables_report.h"
#include "annexes/statement_input_error.h"
#include "annexes/stock_list_report.h"
#include "annexes/stock_operations_report.h"
#include "annexes/write_off_justification.h"
#include "annexes/write_off_term_report.h"
#include "shell/installation.h"

namespace {

// These option names are both the keys looked up in options.proprias and the names the table
// describes, so a handler and its table row stay in step.
const QString kConsolidado = QStringLiteral("consolidado");
const QString kProcessados = QStringLiteral("processados");
const QString kImpressao = QStringLiteral("impressao");
const QString kSemNovaPagina = QStringLiteral("sem-nova-pagina");
const QString kArrolamento = QStringLiteral("arrolamento");
const QString kMascaraClasse = QStringLiteral("mascara-classe");
const QString kMascaraDestino = QStringLiteral("mascara-destino");
const QString kTipo = QStringLiteral("tipo");
const QString kExistenciasEm = QStringLiteral("existencias-em");
const QString kJustificativa = QStringLiteral("justificativa");
const QString kItens = QStringLiteral("itens");

// The value of a choice among `accepted` (the first is the default);
// anything else is refused naming the choice.
QString chosen(const StatementOptions &options, const QString &name, const QString &caption,
               const QStringList &accepted)
{
    // A missing option takes the first accepted value, and the match ignores case and blanks: "
    // Sintetico " becomes "sintetico". An option that is present, even empty, is checked as given.
    const QString value = options.proprias.value(name, accepted.first()).trimmed().toLower();
    if (!accepted.contains(value))
        throw StatementInputError(QStringLiteral("%1 inválido: %2 (informe %3).")
                                      .arg(caption, options.proprias.value(name), accepted.join(QStringLiteral(" ou "))));
    return value;
}

BudgetNature natureOf(const StatementOptions &options)
{
    // The first flag is false only for Natureza::Extra and the second only for
    // Natureza::Orcamentaria; any other value makes both true.
    return {options.natureza != Natureza::Extra, options.natureza != Natureza::Orcamentaria};
}

report::Report annexIx(const StatementOptions &options, QSqlDatabase database, const Installation &)
{
    AnnexIxChoices choices;
    // The period is built from inicio and fim.
    choices.period = {options.inicio, options.fim};
    choices.entity = options.entidade;
    choices.linkGroup = options.vinculoGrupo;
    choices.linkCode = options.vinculoCodigo;
    choices.account = options.conta;
    choices.nature = natureOf(options);
    // No previous nature line is passed, so the default "Orçamentário" applies.
    return annexIxStatement(database, choices);
}

report::Report educationPayments(const StatementOptions &options, QSqlDatabase database, const Installation &)
{
    EducationPaymentsChoices choices;
    choices.period = {options.inicio, options.fim};
    choices.entity = options.entidade;
    choices.fundebOnly = options.fundeb;
    choices.nature = natureOf(options);
    return educationPaymentsStatement(database, choices);
}

// One account (its entity is the account's own), or every account of the
// entity.
report::Report bankReconciliation(const StatementOptions &options, QSqlDatabase database,
                                  const Installation &installation)
{
    QStringList accounts;
    int entity = 0;
    // An account wins over an entity. Its own entity is looked up, and only that account is
    // listed.
    if (!options.conta.isEmpty()) {
        entity = BankReconciliationData::entityOfAccount(database, options.conta);
        accounts = {options.conta};
    } else if (options.entidade) {
        entity = *options.entidade;
        // With only an entity, every account that accountsOf returns for it is reconciled.
        accounts = BankReconciliationData::accountsOf(database, entity);
    } else {
        // Neither an account nor an entity leaves nothing to reconcile.
        throw StatementInputError(BankReconciliationData::kContaAusente);
    }
    // The statement uses the period's last day and year.
    return bankReconciliationStatement(database, accounts, entity, options.period.last(),
                                       options.period.year(), installation.keboIni());
}

report::Report budgetCredits(const StatementOptions &options, QSqlDatabase database, const Installation &)
{
    // The period's month and year are passed along with inicio and fim.
    return budgetCreditsStatement(database,
                                  {options.inicio, options.fim, options.period.month(), options.period.year()});
}

report::Report remainingPayables(const StatementOptions &options, QSqlDatabase database, const Installation &)
{
    RemainingPayablesChoices choices;
    // This option is checked here rather than by chosen(), with "sim" as the default. The values
    // match ignoring case and blanks, and the message quotes the raw value.
    const QString processados = options.proprias.value(kProcessados, QStringLiteral("sim")).trimmed().toLower();
    if (processados != QLatin1String("sim") && processados != QLatin1String("nao"))
        throw StatementInputError(
            QStringLiteral("Processados inválido: %1 (informe sim ou nao).").arg(options.proprias.value(kProcessados)));
    choices.processed = processados == QLatin1String("sim");
    // This is a flag: its presence alone decides, whatever its value.
    choices.consolidated = options.proprias.contains(kConsolidado);
    choices.currentEntity = options.entidade;
    choices.exercise = options.period.year();
    return remainingPayablesStatement(database, choices);
}

report::Report assetMovement(const StatementOptions &options, QSqlDatabase database, const Installation &installation)
{
    AssetMovementChoices choices;
    // "analitico" leaves choices.print at its struct default, and only "sintetico" changes it.
    if (chosen(options, kImpressao, QStringLiteral("Tipo de impressão"),
               {QStringLiteral("analitico"), QStringLiteral("sintetico")})
        == QLatin1String("sintetico"))
        choices.print = AssetMovementPrint::Sintetico;
    // The flag's presence turns off the new page per unit. Model 12 reads it under the same name
    // as model 11.
    choices.newPagePerUnit = !options.proprias.contains(kSemNovaPagina);
    choices.period = options.period;
    return assetMovementStatement(database, choices, installation.keboIni());
}

report::Report assetListing(const StatementOptions &options, QSqlDatabase database, const Installation &installation)
{
    AssetListingChoices choices;
    const bool anterior = chosen(options, kExistenciasEm, QStringLiteral("Arrolamento das existências"),
                                 {QStringLiteral("anterior"), QStringLiteral("atual")})
        == QLatin1String("anterior");
    // "anterior", the default, picks the previous year's date through assetListingDate.
    choices.data = assetListingDate(options.period.year(), anterior);
    choices.newPagePerUnit = !options.proprias.contains(kSemNovaPagina);
    return assetListingStatement(database, choices, installation.keboIni());
}

// The justification given, one line per line of the text, or else the one
// saved by the window.
report::Report writeOffTerm(const StatementOptions &options, QSqlDatabase database, const Installation &installation)
{
    WriteOffTermChoices choices;
    choices.period = options.period;
    // A given justification is split on '\n' into lines. Without it, the text is loaded from the
    // Dados folder of the installation.
    choices.justificativa =
        options.proprias.contains(kJustificativa)
            ? options.proprias.value(kJustificativa).split(QLatin1Char('\n'))
            : WriteOffJustification(installation.DIRETORIO(Folder(FolderKind::Dados))).load();
    return writeOffTermStatement(database, choices);
}

report::Report assetSheets(const StatementOptions &options, QSqlDatabase database, const Installation &)
{
    const AssetSheetItems items = chosen(options, kItens, QStringLiteral("Itens"),
                                         {QStringLiteral("todos"), QStringLiteral("baixados")})
            == QLatin1String("todos")
        ? AssetSheetItems::Todos
        : AssetSheetItems::Baixados;
    return assetSheetStatement(database, options.period.year(), items);
}

report::Report stockList(const StatementOptions &options, QSqlDatabase database, const Installation &installation)
{
    StockListChoices choices;
    // "unidade", the default, turns porDestino on and "geral" turns it off.
    choices.porDestino = chosen(options, kArrolamento, QStringLiteral("Arrolamento"),
                                {QStringLiteral("unidade"), QStringLiteral("geral")})
        == QLatin1String("unidade");
    choices.period = options.period;
    // Both masks keep the struct defaults when the option is absent; the text given is not checked
    // here.
    choices.masks.classe = options.proprias.value(kMascaraClasse, choices.masks.classe);
    choices.masks.destino = options.proprias.value(kMascaraDestino, choices.masks.destino);
    // The entity goes as a decimal string. Without --entidade, empresa keeps its default.
    if (options.entidade)
        choices.empresa = QString::number(*options.entidade);
    return stockListStatement(database, choices, installation.keboIni());
}

report::Report stockOperations(const StatementOptions &options, QSqlDatabase database,
                               const Installation &installation)
{
    StockOperationsChoices choices;
    const QString tipo = chosen(options, kTipo, QStringLiteral("Tipo de material"),
                                {QStringLiteral("consumo"), QStringLiteral("permanente"), QStringLiteral("ambos")});
    // The ternary maps each of the three accepted values. Anything else was already refused by
    // chosen().
    choices.kind = tipo == QLatin1String("consumo")      ? StockKind::Consumo
                   : tipo == QLatin1String("permanente") ? StockKind::Permanente
                                                          : StockKind::Ambos;
    choices.period = options.period;
    choices.classMask = options.proprias.value(kMascaraClasse, choices.classMask);
    // The class mask given on the command line goes through StockMasks::check before the statement
    // is built.
    StockMasks{choices.classMask}.check();
    if (options.entidade)
        choices.empresa = QString::number(*options.entidade);
    return stockOperationsStatement(database, choices, installation.keboIni());
}

report::Report advances(const StatementOptions &, QSqlDatabase database, const Installation &)
{
    // The advances statement has no choices, so the options are ignored.
    return advancesStatement(database);
}

} // namespace

const QList<StatementModel> &annexStatements()
{
    using Id = StatementId;
    using Opening = StatementOpening;
    // Option rows with an empty third member (consolidado, sem-nova-pagina) are flags read by
    // their presence. The others name the accepted values or a placeholder. The ids here must
    // cover every statementEntry of the browser list.
    static const QList<StatementModel> statements{
        {QStringLiteral("2"), QStringLiteral("Demonstrativos dos Adiantamentos Concedidos"), advances, {},
         Id::Modelo2, QStringLiteral("MODELO 2"), Opening::DirectPrint},
        {QStringLiteral("5"), QStringLiteral("Relação de Restos a Pagar"), remainingPayables,
         {{kConsolidado,
           QStringLiteral("Restos a pagar de todas as entidades (\"Imprimir Consolidado\"); sem esta opção, só os da "
                          "entidade de --entidade."),
           {}},
          {kProcessados, QStringLiteral("Restos processados: sim (padrão) ou nao (\"..:: Processados ::..\")."),
           QStringLiteral("sim|nao")}},
         Id::Modelo5, QStringLiteral("MODELO 5"), Opening::Window},
        {QStringLiteral("6"), QStringLiteral("Conciliação Bancária"), bankReconciliation, {},
         Id::Modelo6, QStringLiteral("MODELO 6"), Opening::WindowOverWait},
        {QStringLiteral("ix"), QStringLiteral("Relação de Pagamentos Realizados"), annexIx, {},
         Id::AnexoIx, QStringLiteral("ANEXO IX"), Opening::Dialog},
        {QStringLiteral("11"), QStringLiteral("Bens Patrimoniais (Arrolamento das Existências)"),
         assetListing,
         {{kExistenciasEm,
           QStringLiteral("Modelo 11: arrolamento das existências em 31/12 do exercício anterior (padrão) ou do "
                          "exercício atual."),
           QStringLiteral("anterior|atual")},
          {kSemNovaPagina, QStringLiteral("Modelos 11 e 12 (analítico): não inicia nova página por órgão/unidade."),
           {}}},
         Id::Modelo11, QStringLiteral("MODELO 11"), Opening::Window},
        {QStringLiteral("12"), QStringLiteral("Bens Patrimoniais (Demonstrativo da Movimentação)"),
         assetMovement,
         {{kImpressao,
           QStringLiteral("Modelo 12: analitico (padrão), por unidade de controle agrupado por plano de contas, ou "
                          "sintetico, agrupado por plano de contas."),
           QStringLiteral("analitico|sintetico")},
          {kSemNovaPagina,
           QStringLiteral("Modelos 11 e 12 (analítico): não inicia nova página por órgão/unidade."), {}}},
         Id::Modelo12, QStringLiteral("MODELO 12"), Opening::Window},
        {QStringLiteral("17"), QStringLiteral("Bens Patrimoniais (Termo de Baixa Definitiva)"), writeOffTerm,
         {{kJustificativa,
           QStringLiteral("Modelo 17: o texto de \"Tendo em vista:\" (padrão: o gravado pela janela em "
                          "TCERJMODELO17.txt)."),
           QStringLiteral("TEXTO")}},
         Id::Modelo17, QStringLiteral("MODELO 17"), Opening::Window},
        {QStringLiteral("18"), QStringLiteral("Ficha Individual de Bens Patrimoniais - FBP"), assetSheets,
         {{kItens,
           QStringLiteral("Modelo 18: todos (padrão), todos os itens movimentados no exercício, ou baixados, "
                          "somente os baixados."),
           QStringLiteral("todos|baixados")}},
         Id::Modelo18, QStringLiteral("MODELO 18"), Opening::WindowOverWait},
        {QStringLiteral("20"), QStringLiteral("Bens em Almoxarifado (Arrolamento das Existências)"),
         stockList,
         {{kArrolamento,
           QStringLiteral("Modelo 20: unidade (padrão), uma página por unidade/setor de destino, ou geral, todo o "
                          "almoxarifado."),
           QStringLiteral("unidade|geral")},
          {kMascaraClasse,
           QStringLiteral("Modelos 20 e 21: máscara dos códigos dos itens, à maneira do LIKE (padrão ___.___.___ no "
                          "modelo 20 e % no 21)."),
           QStringLiteral("MASCARA")},
          {kMascaraDestino, QStringLiteral("Modelo 20 por unidade: máscara dos destinos (padrão %)."),
           QStringLiteral("MASCARA")}},
         Id::Modelo20, QStringLiteral("MODELO 20"), Opening::WindowOverWait},
        {QStringLiteral("21"), QStringLiteral("Bens em Almoxarifado - Demonstrativo Mensal das Operações"),
         stockOperations,
         {{kTipo, QStringLiteral("Modelo 21: consumo (padrão), permanente ou ambos."),
           QStringLiteral("consumo|permanente|ambos")}},
         Id::Modelo21, QStringLiteral("MODELO 21"), Opening::WindowOverWait},
        {QStringLiteral("pagamentos"), QStringLiteral("Relação de Pagamentos Realizados da Educação"),
         educationPayments, {},
         Id::PagamentosEducacao, QStringLiteral("Quadro"), Opening::Dialog},
        {QStringLiteral("quadro-a"), QStringLiteral("Consolidado"), budgetCredits, {},
         Id::QuadroA, QStringLiteral("Quadro A"), Opening::Dialog},
    };
    return statements;
}

const StatementModel &annexStatement(StatementId id)
{
    // A linear scan of the 12 rows returns the first row with the id.
    for (const StatementModel &statement : annexStatements())
        if (statement.id == id)
            return statement;
    // An id with no row in the table is refused.
    throw SigfisError(QStringLiteral("Demonstrativo sem linha na tabela."));
}
