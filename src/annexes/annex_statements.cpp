#include "annexes/annex_statements.h"

#include "annexes/advances_report.h"
#include "annexes/annex_ix_report.h"
#include "annexes/bank_reconciliation_report.h"
#include "annexes/budget_credits_report.h"
#include "annexes/education_payments_report.h"
#include "annexes/remaining_payables_report.h"
#include "annexes/statement_input_error.h"
#include "shell/installation.h"

namespace {

const QString kConsolidado = QStringLiteral("consolidado");
const QString kProcessados = QStringLiteral("processados");

// A choice the statement's data refuses is refused by the command line with
// the same message.
StatementBuilder refusing(StatementBuilder build)
{
    return [build](const StatementOptions &options, QSqlDatabase database, const Installation &installation) {
        try {
            return build(options, database, installation);
        } catch (const StatementInputError &refused) {
            throw InvalidStatementInput(refused.message());
        }
    };
}

// The entity code as the windows' entity lists give it: two digits at least,
// "00" for every entity.
QString entityCode(const StatementOptions &options)
{
    return QStringLiteral("%1").arg(options.entidade.value_or(0), 2, 10, QLatin1Char('0'));
}

BudgetNature natureOf(const StatementOptions &options)
{
    return {options.natureza != Natureza::Extra, options.natureza != Natureza::Orcamentaria};
}

report::Report annexIx(const StatementOptions &options, QSqlDatabase database, const Installation &)
{
    AnnexIxChoices choices;
    choices.period = {options.inicio, options.fim};
    choices.entity = entityCode(options);
    choices.linkGroup = options.vinculoGrupo;
    choices.linkCode = options.vinculoCodigo;
    choices.account = options.conta;
    choices.nature = natureOf(options);
    return annexIxStatement(database, choices);
}

report::Report educationPayments(const StatementOptions &options, QSqlDatabase database, const Installation &)
{
    EducationPaymentsChoices choices;
    choices.period = {options.inicio, options.fim};
    choices.entity = entityCode(options);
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
    if (!options.conta.isEmpty()) {
        entity = BankReconciliationData::entityOfAccount(database, options.conta);
        accounts = {options.conta};
    } else if (options.entidade) {
        entity = *options.entidade;
        accounts = BankReconciliationData::accountsOf(database, entity);
    } else {
        throw StatementInputError(QStringLiteral("Empresa Não Localizada!"));
    }
    return bankReconciliationStatement(database, accounts, entity, options.period.final,
                                       options.period.final.year(), installation.keboIni());
}

report::Report budgetCredits(const StatementOptions &options, QSqlDatabase database, const Installation &)
{
    return budgetCreditsStatement(database,
                                  {options.inicio, options.fim, options.period.month, options.period.final.year()});
}

report::Report remainingPayables(const StatementOptions &options, QSqlDatabase database, const Installation &)
{
    RemainingPayablesChoices choices;
    const QString processados = options.proprias.value(kProcessados, QStringLiteral("sim")).trimmed().toLower();
    if (processados != QLatin1String("sim") && processados != QLatin1String("nao"))
        throw StatementInputError(
            QStringLiteral("Processados inválido: %1 (informe sim ou nao).").arg(options.proprias.value(kProcessados)));
    choices.processed = processados == QLatin1String("sim");
    choices.consolidated = options.proprias.contains(kConsolidado);
    choices.currentEntity = options.entidade;
    choices.exercise = options.period.final.year();
    return remainingPayablesStatement(database, choices);
}

report::Report advances(const StatementOptions &, QSqlDatabase database, const Installation &)
{
    return advancesStatement(database);
}

} // namespace

QList<StatementModel> annexStatements()
{
    return {
        {QStringLiteral("2"), QStringLiteral("Demonstrativos dos Adiantamentos Concedidos"), refusing(advances), {}},
        {QStringLiteral("5"), QStringLiteral("Relação de Restos a Pagar"), refusing(remainingPayables),
         {{kConsolidado,
           QStringLiteral("Restos a pagar de todas as entidades (\"Imprimir Consolidado\"); sem esta opção, só os da "
                          "entidade de --entidade."),
           {}},
          {kProcessados, QStringLiteral("Restos processados: sim (padrão) ou nao (\"..:: Processados ::..\")."),
           QStringLiteral("sim|nao")}}},
        {QStringLiteral("6"), QStringLiteral("Conciliação Bancária"), refusing(bankReconciliation), {}},
        {QStringLiteral("ix"), QStringLiteral("Relação de Pagamentos Realizados"), refusing(annexIx), {}},
        {QStringLiteral("pagamentos"), QStringLiteral("Relação de Pagamentos Realizados da Educação"),
         refusing(educationPayments), {}},
        {QStringLiteral("quadro-a"), QStringLiteral("Consolidado"), refusing(budgetCredits), {}},
    };
}
