#include "sigfis_files/retention_invoice_unpaid_files.h"

#include "generation/run_context.h"
#include "generation/step_row.h"
#include "sigfis_files/common_fields.h"

using F = FieldFormat;

namespace {

// The movement's amount in the column of its kind of unpaid commitment
// (processed 'S' or not), zero in the other.
FieldSource valorSeProcessado(bool processado)
{
    return [processado](const StepRow &row) {
        const bool rowProcessado = row.text(QStringLiteral("PROCESSADO")) == QLatin1String("S");
        return rowProcessado == processado ? row.value(QStringLiteral("VADEM")) : QVariant(0);
    };
}

} // namespace

// One record per commitment, retention date and retention account.
QString RetencaoStep::sql(const RunContext &) const
{
    return QStringLiteral(
               "SELECT C.EMPRESA, C.CODLO, B.NEMPG, A.DTLAN, B.DATAE, B.DTPAG, P.BALCO, C.ORGAO, B.TPEM, "
               "EXTRACT(YEAR FROM A.DTLAN) AS ANO, EXTRACT(MONTH FROM A.DTLAN) AS MES, "
               "EXTRACT(YEAR FROM B.DATAE) AS EXERCICIO, SUM(A.VAREC) AS VAREC "
               "FROM RECEIT A "
               "INNER JOIN DESPES B ON B.PKEMP = A.PKEMP "
               "INNER JOIN DESFOR E ON E.CODIF = B.CODIF "
               "INNER JOIN DESDIS C ON C.FICHA = B.FICHA "
               "LEFT JOIN DESCON P ON P.CONTA = A.CONTA "
               "WHERE ")
        + entityFilter(QStringLiteral("C.EMPRESA")) + QStringLiteral(" AND ") + periodFilter(QStringLiteral("A.DTLAN"))
        + QStringLiteral(" AND (C.EXTRA = 'N') GROUP BY 1,2,3,4,5,6,7,8,9,10,11,12");
}

const RecordLayout &RetencaoStep::layout() const
{
    static const RecordLayout layout{
        {1, 1, 4, F::NumeroDireita, unidadeGestora()},
        {2, 5, 4, F::NumeroDireita, unidadeOrcamentaria()},
        {3, 9, 10, F::NumeroDireita, column(QStringLiteral("NEMPG"))},
        {4, 19, 4, F::NumeroDireita, column(QStringLiteral("ANO"))},
        {5, 23, 4, F::NumeroDireita, column(QStringLiteral("EXERCICIO"))},
        {6, 27, 8, F::Data, column(QStringLiteral("DTPAG"))},
        {7, 35, 34, F::TextoLimpo, column(QStringLiteral("BALCO"))},
        {8, 69, 16, F::Valor, column(QStringLiteral("VAREC"))},
        {9, 85, 6, F::NumeroDireita, competencia()},
        {10, 91, 4, F::NumeroDireita, column(QStringLiteral("ORGAO"))},
        {11, 95, 10, F::NumeroDireita, constant(QStringLiteral("0"))},
    };
    return layout;
}

// An invoice goes when both its date and a payment of its commitment fall in
// the month: one record per payment entry.
QString NotaFiscalStep::sql(const RunContext &) const
{
    return QStringLiteral(
               "SELECT C.EMPRESA, C.CODLO, P.NEMPG, P.DTPAG, A.NOTA, "
               "EXTRACT(YEAR FROM P.DTPAG) AS ANO, EXTRACT(MONTH FROM P.DTPAG) AS MES, "
               "A.SERIE, D.INSMF, D.NOME, A.DTLAN, A.VALOR, E.SUBEM, E.TPEM "
               "FROM NOTA A "
               "INNER JOIN VIEWVAPAG P ON P.PKEMP = A.PKEMP "
               "INNER JOIN DESPES E ON E.PKEMP = A.PKEMP "
               "INNER JOIN DESDIS C ON C.FICHA = P.FICHA "
               "INNER JOIN DESFOR D ON D.CODIF = P.CODIF "
               "WHERE ")
        + entityFilter(QStringLiteral("C.EMPRESA"))
        + QStringLiteral(" AND (P.DTPAG >= :DTINI AND P.DTPAG <= :DTFIM AND P.DTPAG IS NOT NULL)"
                         " AND (A.DTLAN >= :DTINI AND A.DTLAN <= :DTFIM AND P.DTPAG IS NOT NULL)"
                         " AND (C.EXTRA = 'N') AND A.NOTA <> '000000000000'");
}

const RecordLayout &NotaFiscalStep::layout() const
{
    static const RecordLayout layout{
        {1, 1, 4, F::NumeroDireita, unidadeGestora()},
        {2, 5, 4, F::NumeroDireita, unidadeOrcamentaria()},
        {3, 9, 10, F::NumeroDireita, column(QStringLiteral("NEMPG"))},
        {4, 19, 8, F::Data, column(QStringLiteral("DTPAG"))},
        {5, 27, 10, F::TextoLimpo, caracteres(QStringLiteral("NOTA"), 3, 10)},
        {6, 37, 4, F::NumeroDireita, column(QStringLiteral("ANO"))},
        {7, 41, 3, F::TextoLimpo, column(QStringLiteral("SERIE"))},
        {8, 44, 3, F::Brancos, noValue()},
        {9, 47, 14, F::TextoLimpo, soNumeros(QStringLiteral("INSMF"))},
        {10, 61, 50, F::TextoLimpo, column(QStringLiteral("NOME"))},
        {11, 111, 1, F::Texto, tipoDocumento()},
        {12, 112, 8, F::Data, column(QStringLiteral("DTLAN"))},
        {13, 120, 16, F::Valor, column(QStringLiteral("VALOR"))},
        {14, 136, 16, F::Brancos, noValue()},
        {15, 152, 120, F::Brancos, noValue()},
        {16, 272, 6, F::NumeroDireita, competencia()},
        {17, 278, 4, F::NumeroDireita, unidadeOrcamentaria()},
        {18, 282, 10, F::NumeroDireita, constant(QStringLiteral("0"))},
    };
    return layout;
}

void NotaFiscalStep::validate(const StepRow &row, StepReport &report) const
{
    if (!row.value(QStringLiteral("VALOR")).isNull())
        return;
    const QString nempg = row.text(QStringLiteral("NEMPG"));
    report.logError(37, QStringLiteral("NOTA FISCAL"),
                    QStringLiteral("INFORME NO MODULO CONTAS MENU \"DESPESA\", \"EMPENHOS\", NA ABA \"NOTA\""),
                    QStringLiteral("O VALOR DA NOTA FISCAL ESTA VÁZIO PARA O EMPRENHO \"") + nempg
                        + QStringLiteral("\""),
                    nempg, {LogTargetKind::Empenho, nempg, row.run().entidade()});
}

// Cancellations (negative commitments) and payments of the sheets of
// processed and unprocessed unpaid commitments, branch by branch; the
// columns take the names of the first branch (DATAE, VADEM).
QString RestosapStep::sql(const RunContext &) const
{
    const QString cancelamentos = QStringLiteral(
        "SELECT B.EMPRESA, B.CODLO, A.NEMPG, A.DATAE, EXTRACT(YEAR FROM A.DATAE) AS ANO, "
        "EXTRACT(MONTH FROM A.DATAE) AS MES, A.VADEM, CAST('C' AS VARCHAR(1)) AS TIPO, "
        "CAST('%1' AS VARCHAR(1)) AS PROCESSADO "
        "FROM DESPES A INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
        "WHERE (B.RPROC = '%1') AND %2 AND %3 AND (B.BALCO LIKE '3211%') AND (A.VADEM < 0)");
    const QString pagamentos = QStringLiteral(
        "SELECT C.EMPRESA, C.CODLO, A.NEMPG, A.DTPAG, EXTRACT(YEAR FROM A.DTPAG) AS ANO, "
        "EXTRACT(MONTH FROM A.DTPAG) AS MES, SUM(A.VAPAG) AS VALOR, CAST('P' AS VARCHAR(1)) AS TIPO, "
        "CAST('%1' AS VARCHAR(1)) AS PROCESSADO "
        "FROM VIEWVAPAG A INNER JOIN DESPES B ON B.PKEMP = A.PKEMP "
        "INNER JOIN DESFOR D ON D.CODIF = B.CODIF "
        "INNER JOIN DESDIS C ON C.FICHA = B.FICHA "
        "WHERE (C.RPROC = '%1') AND %2 AND %3 AND (C.BALCO LIKE '3211%') AND (B.VADEM > 0) "
        "GROUP BY C.EMPRESA, C.CODLO, A.NEMPG, A.DTPAG ");
    const auto cancelamento = [&](const QString &processado) {
        return cancelamentos.arg(processado, entityFilter(QStringLiteral("B.EMPRESA")),
                                 periodFilter(QStringLiteral("A.DATAE")));
    };
    const auto pagamento = [&](const QString &processado) {
        return pagamentos.arg(processado, entityFilter(QStringLiteral("C.EMPRESA")),
                              periodFilter(QStringLiteral("A.DTPAG")));
    };
    return cancelamento(QStringLiteral("S")) + QStringLiteral(" UNION ALL ") + cancelamento(QStringLiteral("N"))
        + QStringLiteral(" UNION ALL ") + pagamento(QStringLiteral("S")) + QStringLiteral(" UNION ALL ")
        + pagamento(QStringLiteral("N"));
}

const RecordLayout &RestosapStep::layout() const
{
    static const RecordLayout layout{
        {1, 1, 4, F::NumeroDireita, unidadeGestora()},
        {2, 5, 4, F::NumeroDireita, column(QStringLiteral("ANO"))},
        {3, 9, 10, F::NumeroDireita, column(QStringLiteral("NEMPG"))},
        {4, 19, 4, F::NumeroDireita, unidadeOrcamentaria()},
        {5, 23, 4, F::NumeroDireita, unidadeOrcamentaria()},
        {6, 27, 8, F::Data, column(QStringLiteral("DATAE"))},
        {7, 35, 6, F::NumeroDireita, competencia()},
        {8, 41, 1, F::Texto, column(QStringLiteral("TIPO"))},
        {9, 42, 16, F::Valor, valorSeProcessado(true)},
        {10, 58, 16, F::Valor, valorSeProcessado(false)},
    };
    return layout;
}
