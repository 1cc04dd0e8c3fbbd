#include "sigfis_files/revenue_files.h"

#include "format/codes.h"
#include "format/text_format.h"
#include "generation/run_context.h"
#include "generation/step_row.h"
#include "relationships/court_table.h"
#include "sigfis_files/common_fields.h"

#include <algorithm>

using F = FieldFormat;

namespace {

const QString kTipoReceita = QStringLiteral("PREVEISAO DA RECEITA");
constexpr int kSeqReceitaArrecadada = 56;

// The month's collected sum; deductions come already negated by the query.
QString dotac(const StepRow &row)
{
    return StepRow::decimalText(row.value(QStringLiteral("DOTAC")));
}

bool isPositive(const QString &decimal)
{
    return !decimal.startsWith(QLatin1Char('-'))
        && std::any_of(decimal.cbegin(), decimal.cend(),
                       [](QChar ch) { return ch >= QLatin1Char('1') && ch <= QLatin1Char('9'); });
}

// "1" for a collection, "2" for a deduction or a sum that refunds made negative.
FieldSource tipoArrecadacao()
{
    return [](const StepRow &row) {
        return QVariant(isPositive(dotac(row)) ? QStringLiteral("1") : QStringLiteral("2"));
    };
}

// The collected sum without its sign: kind "2" writes the sum negated.
FieldSource valorArrecadado()
{
    return [](const StepRow &row) {
        QString valor = dotac(row);
        if (!isPositive(valor)) {
            if (valor.startsWith(QLatin1Char('-')))
                valor.remove(0, 1);
            else
                valor.prepend(QLatin1Char('-'));
        }
        return QVariant::fromValue(NumericText{valor});
    };
}

} // namespace

// The entity alone (no rows without entity); deduction classifications
// (beginning with 9) come with their sum negated.
QString RecLancStep::sql(const RunContext &) const
{
    return QStringLiteral(
        "SELECT   SUBSTRING(RECDIS.CODRE FROM 1 FOR 10) AS CODRE,   SUM(RECEITA_NIVEL.MES) AS DOTAC "
        "FROM RECEITA_NIVEL(:DTINI,:DTFIM)  INNER JOIN RECDIS ON RECEITA_NIVEL.FICHA = RECDIS.FICHA "
        "WHERE RECDIS.EMPRESA = :EMPRESA AND SUBSTRING(RECDIS.CODRE FROM 1 FOR 1) <> '9' "
        "GROUP BY SUBSTRING(RECDIS.CODRE FROM 1 FOR 10) "
        "HAVING SUM(RECEITA_NIVEL.MES) <> 0 "
        "UNION "
        "SELECT "
        "  SUBSTRING(RECDIS.CODRE FROM 1 FOR 10) AS CODRE, "
        "  (SUM(RECEITA_NIVEL.MES)*-1) AS DOTAC "
        "FROM RECEITA_NIVEL(:DTINI,:DTFIM)  INNER JOIN RECDIS ON RECEITA_NIVEL.FICHA = RECDIS.FICHA "
        "WHERE RECDIS.EMPRESA = :EMPRESA AND SUBSTRING(RECDIS.CODRE FROM 1 FOR 1) = '9' "
        "GROUP BY SUBSTRING(RECDIS.CODRE FROM 1 FOR 10) "
        "HAVING SUM(RECEITA_NIVEL.MES) <> 0");
}

const RecordLayout &RecLancStep::layout() const
{
    static const RecordLayout layout{
        {1, 1, 4, F::NumeroDireita, unidadeGestora()},
        {2, 5, 1, F::Texto, tipoArrecadacao()},
        {3, 6, 8, F::Texto, soNumeros(QStringLiteral("CODRE"))},
        {4, 14, 6, F::NumeroDireita, competenciaReferencia()},
        {5, 20, 16, F::Valor, valorArrecadado()},
    };
    return layout;
}

void RecLancStep::begin(const RunContext &run)
{
    m_receitas = &run.courtTable(QStringLiteral("ESP_RECEITA_RJ.XML"));
}

void RecLancStep::validate(const StepRow &row, StepReport &report) const
{
    const QString codre = row.text(QStringLiteral("CODRE"));
    const auto tipoOfCodigo = [this](const QString &codigo) { return m_receitas->tipoOfCodigo(codigo); };
    const QString codigoTce = AJUSTA_CODIGO_TCE(codre, tipoOfCodigo);
    const auto tipo = m_receitas->tipoOfCodigo(SO_NUMEROS(codigoTce.left(8)));
    if (tipo && *tipo != QLatin1String("1"))
        report.logError(kSeqReceitaArrecadada, kTipoReceita,
                        QStringLiteral("INFORME NO MODULO CONTAS MENU \"RECEITA\" - \"FICHA DA RECEITA\" - "
                                       "\"MANUTENCAO DAS FICHAS\", ORCAMENTARIO"),
                        QStringLiteral("CODIGO INVALIDO (") + codre + QStringLiteral(")"), codre,
                        {LogTargetKind::ClassificacaoReceita, codre});
}
