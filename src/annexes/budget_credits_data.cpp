/*
 * Gathers the figures of "QUADRO A" for one period. Each decree and credit type gets a row with
 * the period's changes split into five funding columns, and these rows add up to the totals. A
 * summary runs from the initial appropriation to the final budget. load first settles the period
 * through BudgetCreditsChoices::period, then runs one grouped query for the rows and four
 * single-value queries for the summary. kCreditType sorts a sheet into S, E or Ex inside SQL, and
 * both the grouped query and creditsOfType use it, so the rows and the summary classify sheets
 * alike.
 */
#include "annexes/budget_credits_data.h"

#include "format/decimal.h"
#include "annexes/statement_input_error.h"
#include "annexes/statement_query.h"
#include "format/calendar.h"


namespace {

// The credit type of an allocation sheet, in SQL over the sheet F.
const QString kCreditType = QStringLiteral(
    "CASE WHEN F.DOTAC <> 0 OR (F.DOTAC = 0 AND F.CREDITO = 'OR') THEN 'S' "
    "WHEN F.DOTAC = 0 AND (F.CREDITO IS NULL OR F.CREDITO = 'ES') THEN 'E' "
    "WHEN F.DOTAC = 0 AND F.CREDITO = 'EX' THEN 'Ex' END");

// The sum of the changes of the period with the condition.
QString periodSum(const QString &condition)
{
    // Each call adds two placeholders, the start and the end of the period, and load binds the
    // period once per call in the same order. Changes outside the period or failing the condition
    // add nothing, and COALESCE turns a group with no match into 0.
    return QStringLiteral("COALESCE(SUM(CASE WHEN S.DTLAN >= ? AND S.DTLAN <= ? AND (%1) THEN S.VALOR END), 0)")
        .arg(condition);
}

// Reads the first column of the first row as an amount. When the query returns no row, a null
// QVariant goes to Decimal::fromAmount.
Decimal singleSum(const QSqlDatabase &database, const QString &sql, const QVariantList &values)
{
    QSqlQuery query = runStatementQuery(database, sql, values);
    return Decimal::fromAmount(query.next() ? query.value(0) : QVariant());
}

// The sum of the positive changes of the period on sheets of one credit type.
Decimal creditsOfType(const QSqlDatabase &database, const QString &type, const QDate &inicio, const QDate &fim)
{
    // The placeholders bind in order: start, end, then the type, which is compared with the CASE
    // result. A sheet whose CASE gives NULL matches none of the three types. Only positive changes
    // are counted, and IE >= '1' is a string comparison.
    return singleSum(database,
                     QStringLiteral("SELECT COALESCE(SUM(S.VALOR), 0) FROM DESALD S "
                                    "INNER JOIN DESDIS F ON F.FICHA = S.FICHA "
                                    "WHERE S.DTLAN >= ? AND S.DTLAN <= ? AND S.IE >= '1' AND S.VALOR > 0 AND ")
                         + kCreditType + QStringLiteral(" = ?"),
                     {inicio, fim, type});
}

} // namespace

// Two valid dates take priority over the month. If only one date edit is filled, the month is
// used. For example, month 3 of exercise 2012 gives 01/03/2012 up to the day ULTIMO_DIA_MES
// returns for that month.
void BudgetCreditsChoices::period(QDate &inicio, QDate &fim) const
{
    if (dataInicial.isValid() && dataFinal.isValid()) {
        inicio = dataInicial;
        fim = dataFinal;
        return;
    }
    // Catches the default month 0 as well as any value outside 1 to 12. The message carries the
    // control name cbMes.
    if (month < 1 || month > 12)
        throw StatementInputError(QStringLiteral("Escolha o Mês de Referência ou Informe um Período !"),
                                  QStringLiteral("cbMes"));
    inicio = QDate(exercise, month, 1);
    fim = QDate(exercise, month, ULTIMO_DIA_MES(month, exercise));
}

// Negative sums also count as values, so only a row whose five sums are all zero is left out.
bool BudgetCreditRow::hasValues() const
{
    return !superavit.isZero() || !excessoConvenios.isZero() || !excessoOutros.isZero() || !anulacao.isZero()
        || !opCredito.isZero();
}

BudgetCreditsData BudgetCreditsData::load(const QSqlDatabase &database, const BudgetCreditsChoices &choices)
{
    BudgetCreditsData data;
    choices.period(data.inicio, data.fim);
    data.referencia = QStringLiteral("REFERÊNTE AO PERÍODO DE ") + data.inicio.toString(QStringLiteral("dd/MM/yyyy"))
        + QStringLiteral(" ATÉ ") + data.fim.toString(QStringLiteral("dd/MM/yyyy"));

    // The query groups by law, decree, publication date and credit type. A decree with sheets of
    // two credit types therefore prints two rows. The WHERE keeps decrees published in the period,
    // and each sum also keeps only changes dated in the period.
    const QString sql = QStringLiteral("SELECT D.LEI, D.DECRETO, D.DATAPUB, ") + kCreditType
        + QStringLiteral(" AS TIPO, ") + periodSum(QStringLiteral("S.IE IN ('3', '5')"))
        + QStringLiteral(" AS SUPERAVIT, ")
        + periodSum(QStringLiteral("S.IE = '2' AND S.VALOR > 0 AND F.FONGRUPO IN ('02', '05')"))
        + QStringLiteral(" AS EXCESSO_CONVENIOS, ")
        + periodSum(QStringLiteral(
            "S.IE = '2' AND S.VALOR > 0 AND (F.FONGRUPO IS NULL OR F.FONGRUPO NOT IN ('02', '05'))"))
        + QStringLiteral(" AS EXCESSO_OUTROS, ") + periodSum(QStringLiteral("S.IE = '1' AND S.VALOR > 0"))
        + QStringLiteral(" AS ANULACAO, ") + periodSum(QStringLiteral("S.IE = '4'"))
        + QStringLiteral(" AS OP_CREDITO "
                         "FROM CADDECRETO D INNER JOIN DESALD S ON S.DECRETO = D.DECRETO "
                         "INNER JOIN DESDIS F ON F.FICHA = S.FICHA "
                         "WHERE (D.DATAPUB >= ? AND D.DATAPUB <= ?) GROUP BY 1, 2, 3, 4 ORDER BY 2, 3");
    // There are six start and end pairs: five for the periodSum calls in the order they appear in
    // the SELECT, and the last for the DATAPUB range in the WHERE. Reordering the SQL text without
    // reordering these values would shift every bound date.
    QVariantList values;
    for (int sum = 0; sum < 6; ++sum)
        values << data.inicio << data.fim;
    QSqlQuery query = runStatementQuery(database, sql, values);
    while (query.next()) {
        BudgetCreditRow row;
        row.lei = query.value(0).toString();
        row.decreto = query.value(1).toString();
        row.datapub = query.value(2).toDate();
        row.tipo = query.value(3).toString().trimmed(); // CHAR(2): "S " and "E "
        row.superavit = Decimal::fromAmount(query.value(4));
        row.excessoConvenios = Decimal::fromAmount(query.value(5));
        row.excessoOutros = Decimal::fromAmount(query.value(6));
        row.anulacao = Decimal::fromAmount(query.value(7));
        row.opCredito = Decimal::fromAmount(query.value(8));
        // An all-zero row is skipped before it is added to the totals, so the totals cover exactly
        // the printed rows.
        if (!row.hasValues())
            continue;
        data.total.superavit += row.superavit;
        data.total.excessoConvenios += row.excessoConvenios;
        data.total.excessoOutros += row.excessoOutros;
        data.total.anulacao += row.anulacao;
        data.total.opCredito += row.opCredito;
        data.rows.append(row);
    }
    checkStatementRows(query);

    // The initial appropriation sums DOTAC over every sheet, with no period filter.
    const Decimal inicial =
        singleSum(database, QStringLiteral("SELECT COALESCE(SUM(DOTAC), 0) FROM DESDIS"), {});
    const Decimal extraordinarios = creditsOfType(database, QStringLiteral("Ex"), data.inicio, data.fim);
    const Decimal suplementares = creditsOfType(database, QStringLiteral("S"), data.inicio, data.fim);
    const Decimal especiais = creditsOfType(database, QStringLiteral("E"), data.inicio, data.fim);
    // The annulments are negated so that the summary shows them as a negative figure and the final
    // budget is a plain sum. For example, an initial 1000 with supplements of 200 and annulments
    // of 50 gives -50 here and a final of 1150.
    const Decimal anulacoes = -singleSum(database,
                                        QStringLiteral("SELECT COALESCE(SUM(VALOR), 0) FROM DESALD "
                                                       "WHERE DTLAN >= ? AND DTLAN <= ? AND IE = '1' AND VALOR > 0"),
                                        {data.inicio, data.fim});
    // The "(B)" line is a heading with no value, so the report leaves its amount blank.
    data.resumo = {
        {QStringLiteral("(A) Orçamento Inicial - LOA"), inicial},
        {QStringLiteral("(B) Alterações"), std::nullopt},
        {QStringLiteral("        Créditos Extraordinários"), extraordinarios},
        {QStringLiteral("        Créditos Suplementares"), suplementares},
        {QStringLiteral("        Créditos Especiais"), especiais},
        {QStringLiteral("(C) Anulação de Dotação (deduzir)"), anulacoes},
    };
    data.orcamentoFinal = inicial + extraordinarios + suplementares + especiais + anulacoes;
    return data;
}
