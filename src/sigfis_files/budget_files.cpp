/*
 * Builds the budget records of the month: funding sources, revenue and expenditure items,
 * allocations, budget alterations, revenue forecasts and their updates. Each step supplies a
 * query, a fixed-width layout whose fields each take a position, a width, a format and a source
 * that computes the value from the current StepRow. Steps that check rows against a court table
 * call the run's courtTable for it in begin, ahead of the rows, and read it again by the same name
 * in validate and in their field sources. A failing row is reported through logError with a
 * number, a group, a hint of where to fix it, the message, the offending code and a target that
 * names the record to open.
 */
#include "sigfis_files/budget_files.h"

#include "format/codes.h"
#include "format/text_format.h"
#include "generation/run_context.h"
#include "generation/step_row.h"
#include "relationships/court_table.h"
#include "sigfis_files/common_fields.h"

#include <optional>

using F = FieldFormat;

namespace {

// Names of the court tables, passed to run.courtTable both in begin and wherever a field or a
// check reads them.
const QString kFonteRecurso = QStringLiteral("FONTE_RECURSO_RJ.XML");
const QString kEspReceita = QStringLiteral("ESP_RECEITA_RJ.XML");
const QString kEspDespesa = QStringLiteral("ESP_DESPESA_RJ.XML");

// Groups under which logError files each failure.
const QString kTipoFonte = QStringLiteral("FONTE DE RECURSO");
// The expenditure items are logged in the revenue items' group.
const QString kTipoEspecificacao = QStringLiteral("ESPECIFICACAO DA RECEITA");
// Group of the forecast check; the same words also open that check's message.
const QString kTipoPrevisao = QStringLiteral("PREVEISAO DA RECEITA");

// TIPO of the court item whose CODIGO is the digits of the code's first
// eight characters; nullopt when the table lacks it.
std::optional<QString> tipoDoItem(const CourtTable &table, const QString &code)
{
    // The cut to eight characters comes before the digits are taken, so punctuation uses up
    // places: "1.2.3.4.5" keeps "1.2.3.4." and is looked up as 1234.
    return table.tipoOfCodigo(SO_NUMEROS(code.left(8)));
}

// The court code an accounting classification is written as.
QString codigoTce(const CourtTable &table, const QString &classificacao)
{
    // The lookup lambda holds the table by reference and is only valid during this call.
    return AJUSTA_CODIGO_TCE(classificacao, [&](const QString &c) { return table.tipoOfCodigo(c); });
}

bool positivo(const StepRow &row, const QString &amountColumn)
{
    return StepRow::decimalText(row.value(amountColumn)).toDouble() > 0;
}

// "1" when the court table holds the revenue code as an item of the level the
// court accepts, "2" otherwise.
FieldSource tipoItemReceita()
{
    return [](const StepRow &row) {
        const auto tipo = tipoDoItem(row.run().courtTable(kEspReceita), row.text(QStringLiteral("BALCO_TCE")));
        // A code missing from the table gives "2", as does any TIPO other than "1".
        return QVariant(tipo && *tipo == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("2"));
    };
}

FieldSource codigoDespesaTce()
{
    // The classification goes through the same conversion that EspDespStep::validate checks, so
    // the written code is the one validated.
    return [](const StepRow &row) {
        return QVariant(codigoTce(row.run().courtTable(kEspDespesa), row.text(QStringLiteral("CATEC"))));
    };
}

// The court's type of a budget alteration, from whether the allocation had a
// budget of its own, the kind of alteration and the sign of its sum. A kind
// the court's table does not know gets no type.
FieldSource tipoAlteracao()
{
    return [](const StepRow &row) {
        // A zero DOTAC, or one that does not parse, counts as an allocation without budget.
        const bool semDotacao = StepRow::decimalText(row.value(QStringLiteral("DOTAC"))).toDouble() == 0;
        const QString ie = row.text(QStringLiteral("IE"));
        QString tipo;
        // Trace for IE "1": VALOR 500 with DOTAC 0 gives "4", with DOTAC 1000 gives "6"; VALOR
        // -500 or 0 gives "19" whatever the budget. IE "5" always gives "12", the same as IE "3"
        // with a budget.
        if (ie == QLatin1String("1"))
            tipo = positivo(row, QStringLiteral("VALOR")) ? (semDotacao ? QStringLiteral("4") : QStringLiteral("6"))
                                                          : QStringLiteral("19");
        else if (ie == QLatin1String("2"))
            tipo = semDotacao ? QStringLiteral("7") : QStringLiteral("9");
        else if (ie == QLatin1String("3"))
            tipo = semDotacao ? QStringLiteral("10") : QStringLiteral("12");
        else if (ie == QLatin1String("4"))
            tipo = semDotacao ? QStringLiteral("13") : QStringLiteral("15");
        else if (ie == QLatin1String("5"))
            tipo = QStringLiteral("12");
        // Any other IE leaves the type as an empty string.
        return QVariant(tipo);
    };
}

// The court takes the alteration's amount without its sign.
FieldSource valorSemSinal(const QString &column)
{
    return [column](const StepRow &row) {
        // Working on the decimal text drops only a leading minus, digit for digit: "-1234.56"
        // becomes "1234.56".
        QString amount = StepRow::decimalText(row.value(column));
        if (amount.startsWith(QLatin1Char('-')))
            amount.remove(0, 1);
        return QVariant::fromValue(NumericText{amount});
    };
}

// "1" for an increase of the forecast, "2" for a reduction.
FieldSource tipoAtualizacao()
{
    return [](const StepRow &row) {
        // A zero update counts as a reduction, since positivo requires more than zero.
        return QVariant(positivo(row, QStringLiteral("VALOR")) ? QStringLiteral("1") : QStringLiteral("2"));
    };
}

} // namespace

QString FonteStep::sql(const RunContext &) const
{
    // Every source of the table, with no entity or period parameter.
    return QStringLiteral("SELECT * FROM FONCODIGO");
}

const RecordLayout &FonteStep::layout() const
{
    // Each start follows the one before plus its width: 1+4=5, 5+4=9, 9+4=13, 13+80=93.
    static const RecordLayout layout{
        {1, 1, 4, F::NumeroDireita, unidadeGestora()},
        {2, 5, 4, F::NumeroDireita, column(QStringLiteral("FONCODIGOTCE"))},
        {3, 9, 4, F::NumeroDireita, column(QStringLiteral("FONCODIGO"))},
        {4, 13, 80, F::TextoLimpo, column(QStringLiteral("FONCODIGODESC"))},
        {5, 93, 4, F::NumeroDireita, anoReferencia()},
    };
    return layout;
}

void FonteStep::begin(const RunContext &run)
{
    run.courtTable(kFonteRecurso);
}

// A related code counts by its digits, as the relationship window finds it;
// one the court's list lacks would reach the court blank or unknown.
void FonteStep::validate(const StepRow &row, StepReport &report) const
{
    // An empty related code and one the court's list lacks get different messages below.
    const QString fonteTce = row.text(QStringLiteral("FONCODIGOTCE"));
    const bool relacionada = !fonteTce.isEmpty();
    // find gives a negative position when no CODIGO matches the related code's digits.
    if (relacionada && row.run().courtTable(kFonteRecurso).find(QStringLiteral("CODIGO"), SO_NUMEROS(fonteTce)) >= 0)
        return;
    const QString fonte = row.text(QStringLiteral("FONCODIGO"));
    // The invalid-code message names both the related code and the program's own code.
    const QString erro = relacionada
        ? QStringLiteral("CODIGO INVALIDO (") + fonteTce + QStringLiteral(") ( COD. \"") + fonte + QLatin1Char('"')
        : QStringLiteral("NÃO EXISTE RELACIONAMENTO ENTRE OS COGIDOS DO \"KEBO\" COM O \"SIGFIS\" ( COD. \"") + fonte
            + QLatin1Char('"');
    report.logError(32, kTipoFonte,
                    QStringLiteral("INFORME NO MODULO ATUAL MENU \"RELACIONAMENTO DAS TABELAS\", "
                                   "\"RELACIONAMENTO DAS FONTES DE RECURSO\""),
                    erro, fonte, {LogTargetKind::FonteRecurso, fonte});
}

QString EspRecStep::sql(const RunContext &) const
{
    // DISTINCT leaves one row per code, name and related court code, however many
    // extra-budget-free RECDIS rows of the entity share them.
    return QStringLiteral("SELECT DISTINCT A.CODRE, B.NOMRE, A.BALCO_TCE FROM RECDIS A  "
                          "INNER JOIN RECTAB B ON B.CODRE = A.CODRE WHERE A.EXTRA='N' AND A.EMPRESA = :EMPRESA");
}

const RecordLayout &EspRecStep::layout() const
{
    // Field 4 writes the related code as stored, while field 6 reads its digits; a punctuated code
    // can therefore get kind "1" and still fail validate.
    static const RecordLayout layout{
        {1, 1, 4, F::NumeroDireita, unidadeGestora()},
        {2, 5, 8, F::NumeroDireita, column(QStringLiteral("CODRE"))},
        {3, 13, 50, F::TextoLimpo, column(QStringLiteral("NOMRE"))},
        {4, 63, 8, F::Texto, column(QStringLiteral("BALCO_TCE"))},
        {5, 71, 4, F::NumeroDireita, anoReferencia()},
        {6, 75, 1, F::Texto, tipoItemReceita()},
    };
    return layout;
}

void EspRecStep::begin(const RunContext &run)
{
    run.courtTable(kEspReceita);
}

// The related code must be the court's code exactly as stored: punctuation
// or extra digits make it invalid, although the item kind reads its digits.
void EspRecStep::validate(const StepRow &row, StepReport &report) const
{
    const QString balcoTce = row.text(QStringLiteral("BALCO_TCE"));
    // Any TIPO passes here: the check only asks whether the raw related code is a CODIGO of the
    // table.
    if (row.run().courtTable(kEspReceita).tipoOfCodigo(balcoTce))
        return;
    report.logError(28, kTipoEspecificacao,
                    QStringLiteral("INFORME NO MODULO ATUAL MENU \"RELACIONAMENTO DAS TABELAS\", "
                                   "\"RELACIONAMENTO DA RECEITA ORÇAMENTÁRIA"),
                    QStringLiteral("CODIGO INVALIDO (") + balcoTce + QLatin1Char(')'), balcoTce,
                    {LogTargetKind::Receita, row.text(QStringLiteral("CODRE")), row.run().entidade()});
}

QString EspDespStep::sql(const RunContext &) const
{
    // One row per classification the entity uses, with its name.
    return QStringLiteral("SELECT DISTINCT A.CATEC, B.NOME FROM DESDIS A INNER JOIN TABCATEC B ON A.CATEC = B.CATEC "
                          "WHERE A.EMPRESA =:EMPRESA");
}

const RecordLayout &EspDespStep::layout() const
{
    // Field 2 is the classification as stored, field 3 the court code it converts to; field 6 is
    // always "1".
    static const RecordLayout layout{
        {1, 1, 4, F::NumeroDireita, unidadeGestora()},
        {2, 5, 8, F::NumeroDireita, column(QStringLiteral("CATEC"))},
        {3, 13, 8, F::Texto, codigoDespesaTce()},
        {4, 21, 100, F::TextoLimpo, column(QStringLiteral("NOME"))},
        {5, 121, 4, F::NumeroDireita, anoReferencia()},
        {6, 125, 1, F::Texto, constant(QStringLiteral("1"))},
    };
    return layout;
}

void EspDespStep::begin(const RunContext &run)
{
    run.courtTable(kEspDespesa);
}

void EspDespStep::validate(const StepRow &row, StepReport &report) const
{
    const CourtTable &table = row.run().courtTable(kEspDespesa);
    const QString catec = row.text(QStringLiteral("CATEC"));
    // The converted code passes whenever the table holds it at any level; only a missing item is
    // an error.
    if (tipoDoItem(table, codigoTce(table, catec)))
        return;
    report.logError(27, kTipoEspecificacao,
                    QStringLiteral("INFORME NO MODULO CONTAS MENU \"DESPESA\" - \"FICHA DA DESPESA\" - "
                                   "\"MANUTENCAO DAS FICHAS\", ORCAMENTARIO"),
                    QStringLiteral("CODIGO INVALIDO (") + catec + QLatin1Char(')'), catec,
                    {LogTargetKind::ClassificacaoDespesa, catec});
}

// January sends the initial budget (no insertion date) with everything
// inserted up to the end of the month; later months only what they inserted.
QString DotacaoStep::sql(const RunContext &run) const
{
    // For March, only rows whose DT_INSERIR falls in the period are sent; rows without an
    // insertion date go out only in January, with everything inserted up to :DTFIM.
    const bool janeiro = run.period().month() == 1;
    const QString insercao = janeiro ? QStringLiteral(" AND ((A.DT_INSERIR <= :DTFIM) OR (A.DT_INSERIR IS NULL)) ")
                                     : QStringLiteral(" AND ") + periodFilter(QStringLiteral("A.DT_INSERIR"));
    // PODER and ORGAO are joined into one ORGAO column but grouped as separate columns, and DOTAC
    // is summed over each group.
    return QStringLiteral("SELECT   A.EMPRESA, A.CATEC, A.CODLO, A.PROJATIV, A.FONCODIGO,   A.FUNCAO, A.SUBFUNCAO, "
                          "A.PROGRAMA, (A.PODER||A.ORGAO) AS ORGAO, SUM(A.DOTAC) AS DOTAC FROM DESDIS A   "
                          "WHERE   A.EMPRESA = :EMPRESA AND A.EXTRA = 'N' ")
        + insercao
        + QStringLiteral("  GROUP BY     A.EMPRESA, A.CATEC, A.CODLO, A.PROJATIV, A.FONCODIGO,     "
                         "A.FUNCAO, A.SUBFUNCAO, A.PROGRAMA, A.PODER, A.ORGAO ");
}

const RecordLayout &DotacaoStep::layout() const
{
    // Field 5 passes SO_NUMEROS to tipoAcao where the alteration file passes LIMPA_TEXTO; fields
    // 13 and 14 are fixed zeros.
    static const RecordLayout layout{
        {1, 1, 4, F::NumeroDireita, unidadeGestora()},
        {2, 5, 8, F::NumeroDireita, column(QStringLiteral("CATEC"))},
        {3, 13, 4, F::NumeroDireita, unidadeOrcamentaria()},
        {4, 17, 4, F::Texto, anoReferencia()},
        {5, 21, 1, F::Texto, tipoAcao(SO_NUMEROS)},
        {6, 22, 4, F::NumeroDireita, column(QStringLiteral("PROJATIV"))},
        {7, 26, 4, F::NumeroDireita, fonteTce()},
        {8, 30, 2, F::NumeroDireita, column(QStringLiteral("FUNCAO"))},
        {9, 32, 4, F::NumeroDireita, column(QStringLiteral("SUBFUNCAO"))},
        {10, 36, 4, F::NumeroDireita, column(QStringLiteral("PROGRAMA"))},
        {11, 40, 16, F::Valor, column(QStringLiteral("DOTAC"))},
        {12, 56, 1, F::Texto, constant(QStringLiteral("1"))},
        {13, 57, 6, F::Texto, constant(QStringLiteral("000000"))},
        {14, 63, 6, F::Texto, constant(QStringLiteral("000000"))},
        {15, 69, 4, F::NumeroDireita, column(QStringLiteral("ORGAO"))},
    };
    return layout;
}

// One row per allocation, kind, act and date of alteration; DTLAN is the
// act's date, ALT and DTLEI the alteration's.
QString AltOrcStep::sql(const RunContext &) const
{
    // The period is bound directly to :DTINI and :DTFIM. Amounts of one allocation, kind, act and
    // day are summed, so an increase and a reduction of the same kind on one day net into one
    // VALOR, whose sign then chooses tipoAlteracao's type for IE "1". C.DOTAC is grouped, so each
    // row carries its own allocation's budget for that choice.
    return QStringLiteral(
        "SELECT   C.EMPRESA, C.PROJATIV, B.IE, B.DECRETO, C.CODLO, C.CATEC, C.FONCODIGO, C.FUNCAO,   "
        "C.SUBFUNCAO, C.PROGRAMA, B.DTLAN AS ALT, SUM((B.VALOR)) AS VALOR, C.DOTAC, C.FICHA,   "
        "D.DTLAN, D.HISTORICO, B.DECRETO AS LEI, B.DTLAN AS DTLEI,   "
        "C.ORGAO, C.PODER, D.DTLAN AS PUBLICACAO, EXTRACT(YEAR FROM B.DTLAN) AS ANO, "
        "EXTRACT(MONTH FROM B.DTLAN) AS MES     FROM DESDIS C     INNER JOIN DESALD     B ON B.FICHA   = C.FICHA     "
        "INNER JOIN CADDECRETO D ON D.DECRETO = B.DECRETO     WHERE          (C.EMPRESA = :EMPRESA) AND "
        "          (B.DTLAN >= :DTINI AND B.DTLAN <= :DTFIM)     GROUP BY "
        "C.EMPRESA, C.PROJATIV, B.IE, B.DECRETO, C.CODLO, C.CATEC, C.FONCODIGO, C.FUNCAO, "
        "C.SUBFUNCAO, C.PROGRAMA, B.DTLAN, D.DTLAN, C.DOTAC, C.FICHA, D.HISTORICO, B.DECRETO, B.DTLAN, C.ORGAO, "
        "C.PODER");
}

const RecordLayout &AltOrcStep::layout() const
{
    // Fields 7 and 21 both take unidadeOrcamentaria; field 11 is the alteration's year. The amount
    // goes without its sign in field 15, so only the type in field 5 tells an increase from a
    // reduction.
    static const RecordLayout layout{
        {1, 1, 4, F::NumeroDireita, unidadeGestora()},
        {2, 5, 4, F::NumeroDireita, column(QStringLiteral("PROJATIV"))},
        {3, 9, 1, F::NumeroDireita, tipoAcao(LIMPA_TEXTO)},
        {4, 10, 1, F::Texto, constant(QStringLiteral("1"))},
        {5, 11, 2, F::NumeroDireita, tipoAlteracao()},
        {6, 13, 16, F::NumeroDireita, column(QStringLiteral("DECRETO"))},
        {7, 29, 4, F::NumeroDireita, unidadeOrcamentaria()},
        {8, 33, 8, F::NumeroDireita, column(QStringLiteral("CATEC"))},
        {9, 41, 4, F::NumeroDireita, fonteTce()},
        {10, 45, 2, F::NumeroDireita, column(QStringLiteral("FUNCAO"))},
        {11, 47, 4, F::NumeroDireita, column(QStringLiteral("ANO"))},
        {12, 51, 4, F::NumeroDireita, column(QStringLiteral("SUBFUNCAO"))},
        {13, 55, 4, F::NumeroDireita, column(QStringLiteral("PROGRAMA"))},
        {14, 59, 8, F::Data, column(QStringLiteral("ALT"))},
        {15, 67, 16, F::Valor, valorSemSinal(QStringLiteral("VALOR"))},
        {16, 83, 6, F::NumeroDireita, competencia()},
        {17, 89, 8, F::Data, column(QStringLiteral("DTLAN"))},
        {18, 97, 100, F::TextoLimpo, semQuebras(QStringLiteral("HISTORICO"))},
        {19, 197, 10, F::TextoLimpo, column(QStringLiteral("LEI"))},
        {20, 207, 8, F::Data, column(QStringLiteral("DTLEI"))},
        {21, 215, 4, F::NumeroDireita, unidadeOrcamentaria()},
        {22, 219, 8, F::Data, column(QStringLiteral("PUBLICACAO"))},
    };
    return layout;
}

// Deductions from revenue have negative totals; the court takes them
// positive. A zero total is not sent.
QString PrevRecStep::sql(const RunContext &) const
{
    // Trace: a code whose TOTOR sums to -300 leaves the second branch as 300; one summing to 0
    // fails both HAVING clauses and is not sent.
    return QStringLiteral("SELECT B.EMPRESA, B.CODRE, SUM(B.TOTOR) AS TOTOR FROM RECDIS B   "
                          "WHERE B.EMPRESA = :EMPRESA AND B.EXTRA = 'N' "
                          "GROUP BY B.EMPRESA, B.CODRE "
                          "HAVING SUM(B.TOTOR) > 0 "
                          "UNION "
                          "SELECT "
                          "B.EMPRESA, B.CODRE, (SUM(B.TOTOR)*-1) AS TOTOR "
                          "FROM RECDIS B "
                          "  WHERE B.EMPRESA = :EMPRESA AND B.EXTRA = 'N' "
                          "GROUP BY B.EMPRESA, B.CODRE "
                          "HAVING SUM(B.TOTOR) < 0");
}

const RecordLayout &PrevRecStep::layout() const
{
    // Positions follow from the widths: 1+4=5, 5+4=9, 9+8=17.
    static const RecordLayout layout{
        {1, 1, 4, F::NumeroDireita, anoReferencia()},
        {2, 5, 4, F::NumeroDireita, unidadeGestora()},
        {3, 9, 8, F::Texto, soNumeros(QStringLiteral("CODRE"))},
        {4, 17, 16, F::Valor, column(QStringLiteral("TOTOR"))},
    };
    return layout;
}

void PrevRecStep::begin(const RunContext &run)
{
    run.courtTable(kEspReceita);
}

// Only a code the court holds at a level it does not accept is an error; a
// code missing from the table is not checked here.
void PrevRecStep::validate(const StepRow &row, StepReport &report) const
{
    const CourtTable &table = row.run().courtTable(kEspReceita);
    const QString codre = row.text(QStringLiteral("CODRE"));
    // A code whose conversion the table lacks gives no type and returns below, as does type "1";
    // any other type is logged.
    const auto tipo = tipoDoItem(table, codigoTce(table, codre));
    if (!tipo || *tipo == QLatin1String("1"))
        return;
    report.logError(47, kTipoPrevisao,
                    QStringLiteral("INFORME NO MODULO CONTAS MENU \"RECEITA\" - \"FICHA DA RECEITA\" - "
                                   "\"MANUTENCAO DAS FICHAS\", ORCAMENTARIO"),
                    QStringLiteral("PREVEISAO DA RECEITA == CODIGO INVALIDO (") + codre + QLatin1Char(')'), codre,
                    {LogTargetKind::ClassificacaoReceita, codre});
}

QString APrevRecStep::sql(const RunContext &) const
{
    // One row per forecast update in the period, ungrouped, filtered by entityFilter rather than
    // by :EMPRESA.
    return QStringLiteral("SELECT A.DTLAN, A.VALOR, B.EMPRESA, B.CODRE,   EXTRACT(YEAR FROM A.DTLAN) AS ANO, "
                          "EXTRACT(MONTH FROM A.DTLAN) AS MES FROM RECALP A   INNER JOIN RECDIS B ON A.FICHA = B.FICHA "
                          "WHERE   ")
        + entityFilter(QStringLiteral("B.EMPRESA"))
        + QStringLiteral(" AND   A.DTLAN >= :DTINI AND A.DTLAN <= :DTFIM");
}

const RecordLayout &APrevRecStep::layout() const
{
    // VALOR is written as read here, unlike the alteration's unsigned amount; the direction is
    // also given in field 4.
    static const RecordLayout layout{
        {1, 1, 4, F::NumeroDireita, anoReferencia()},
        {2, 5, 4, F::NumeroDireita, unidadeGestora()},
        {3, 9, 8, F::Texto, soNumeros(QStringLiteral("CODRE"))},
        {4, 17, 1, F::Texto, tipoAtualizacao()},
        {5, 18, 16, F::Valor, column(QStringLiteral("VALOR"))},
        {6, 34, 6, F::NumeroDireita, competencia()},
    };
    return layout;
}
