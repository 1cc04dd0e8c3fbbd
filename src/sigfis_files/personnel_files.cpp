#include "sigfis_files/personnel_files.h"

#include "format/text_format.h"
#include "generation/run_context.h"
#include "generation/step_row.h"
#include "sigfis_files/common_fields.h"

using F = FieldFormat;

namespace {

// Global and estimate commitments send their sub-commitment number; the
// others send a zero.
FieldSource subempenho()
{
    return [](const StepRow &row) {
        const QString tpem = row.text(QStringLiteral("TPEM"));
        if (tpem == QLatin1String("GL") || tpem == QLatin1String("ES"))
            return QVariant(LIMPA_TEXTO(row.text(QStringLiteral("SUBEM"))));
        return QVariant(NUMERO_DIREITA(QStringLiteral("0"), 10));
    };
}

// 'S' in the installation record: allowances are registered with the
// liquidation of a parcel (TCMCE_DIARIA). Anything else, or no record:
// with the commitment (DESPESAD).
bool diariasNaLiquidacao(const RunContext &run)
{
    return run.firstValue(QStringLiteral("SELECT OBRIG_DIARIA_LIQ FROM CADCLI")).toString() == QLatin1String("S");
}

} // namespace

// Payroll is sent for entity 1 (and sheets without entity) whatever entity
// the remittance is for.
QString FolhaPgtStep::sql(const RunContext &) const
{
    return QStringLiteral(
        "SELECT B.EMPRESA, B.CODLO, A.NEMPG, A.DTPAG, EXTRACT(YEAR FROM D.DATAE) AS ANO, "
        "EXTRACT(YEAR FROM A.DTPAG) AS COMP, EXTRACT(MONTH FROM A.DTPAG) AS MES, D.PRODU, A.VAPAG, A.NUMSUB, A.TPEM "
        "FROM VIEWVAPAG A "
        "INNER JOIN DESPES D ON D.PKEMP = A.PKEMP "
        "INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
        "INNER JOIN DESFOR F ON F.CODIF = A.CODIF "
        "WHERE (B.EMPRESA = 1 OR B.EMPRESA IS NULL) AND (A.VAPAG > 0 AND B.EXTRA = 'N') AND ")
        + periodFilter(QStringLiteral("A.DTPAG"))
        + QStringLiteral(" AND (SUBSTRING(D.CATEC FROM 1 FOR 3) = '3.1') ORDER BY A.NEMPG");
}

const RecordLayout &FolhaPgtStep::layout() const
{
    static const RecordLayout layout{
        {1, 1, 4, F::NumeroDireita, unidadeGestora()},
        {2, 5, 4, F::NumeroDireita, unidadeOrcamentaria()},
        {3, 9, 10, F::NumeroDireita, column(QStringLiteral("NEMPG"))},
        {4, 19, 8, F::Data, column(QStringLiteral("DTPAG"))},
        {5, 27, 4, F::NumeroDireita, column(QStringLiteral("ANO"))},
        {6, 31, 2, F::NumeroDireita, column(QStringLiteral("MES"))},
        {7, 33, 4, F::NumeroDireita, column(QStringLiteral("ANO"))},
        {8, 37, 120, F::TextoLimpo, semQuebras(QStringLiteral("PRODU"))},
        {9, 157, 16, F::Valor, column(QStringLiteral("VAPAG"))},
        {10, 173, 6, F::NumeroDireita, competencia(QStringLiteral("COMP"), QStringLiteral("MES"))},
        {11, 179, 4, F::NumeroDireita, unidadeOrcamentaria()},
        {12, 183, 10, F::NumeroDireita, constant(QStringLiteral("0"))},
    };
    return layout;
}

QString DiariaStep::sql(const RunContext &run) const
{
    if (diariasNaLiquidacao(run))
        return QStringLiteral(
                   "SELECT C.EMPRESA, C.CODLO, EXTRACT(YEAR FROM P.DTPAG) AS ANO, EXTRACT(MONTH FROM P.DTPAG) AS MES, "
                   "B.NEMPG, P.DTPAG, D.MATRICULA, D.NOME AS NOMESERV, D.MOTIVO, D.DT_SAIDA AS DATASAI, "
                   "D.DT_CHEGADA AS DATACHE, C.ORGAO, B.SUBEM, B.TPEM, SUM(P.VAPAG) AS VAPAG "
                   "FROM TCMCE_DIARIA D "
                   "INNER JOIN VIEWLIQ A ON A.PKEMP = D.PKEMP AND A.NUMSUB = D.NUMSUB "
                   "INNER JOIN DESSUB  P ON P.PKEMP = A.PKEMP AND P.NUMSUB = A.NUMSUB "
                   "INNER JOIN DESPES  B ON B.PKEMP = A.PKEMP "
                   "INNER JOIN DESDIS  C ON C.FICHA = B.FICHA "
                   "WHERE (C.EMPRESA = :EMPRESA) AND ")
            + periodFilter(QStringLiteral("P.DTPAG"))
            + QStringLiteral(" GROUP BY C.EMPRESA, C.CODLO, P.DTPAG, B.NEMPG, P.DTPAG, D.MATRICULA, D.NOME, D.MOTIVO, "
                             "D.DT_SAIDA, D.DT_CHEGADA, C.ORGAO, B.SUBEM, B.TPEM");
    return QStringLiteral(
               "SELECT C.EMPRESA, C.CODLO, EXTRACT(YEAR FROM A.DTPRESTACAO) AS ANO, "
               "EXTRACT(MONTH FROM A.DTPRESTACAO) AS MES, B.NEMPG, B.DTPAG, A.MATRICULA, A.NOMESERV, A.MOTIVO, "
               "A.DATASAI, A.DATACHE, C.ORGAO, D.SUBEM, D.TPEM, SUM(B.VAPAG) AS VAPAG "
               "FROM DESPESAD A "
               "INNER JOIN VIEWVAPAG B ON B.PKEMP = A.PKEMP "
               "INNER JOIN DESPES D ON D.PKEMP = B.PKEMP "
               "INNER JOIN DESDIS C ON C.FICHA = B.FICHA "
               "INNER JOIN DESFOR F ON F.CODIF = B.CODIF "
               "WHERE C.EMPRESA = :EMPRESA AND (A.TIPO = 'D') AND ")
        + periodFilter(QStringLiteral("A.DTPRESTACAO"))
        + QStringLiteral(" GROUP BY C.EMPRESA, C.CODLO, A.DTPRESTACAO, B.NEMPG, B.DTPAG, A.MATRICULA, A.NOMESERV, "
                         "A.MOTIVO, A.DATASAI, A.DATACHE, C.ORGAO, D.SUBEM, D.TPEM");
}

const RecordLayout &DiariaStep::layout() const
{
    static const RecordLayout layout{
        {1, 1, 4, F::NumeroDireita, unidadeGestora()},
        {2, 5, 4, F::NumeroDireita, unidadeOrcamentaria()},
        {3, 9, 10, F::NumeroDireita, column(QStringLiteral("NEMPG"))},
        {4, 19, 8, F::Data, column(QStringLiteral("DTPAG"))},
        {5, 27, 10, F::TextoLimpo, column(QStringLiteral("MATRICULA"))},
        {6, 37, 4, F::NumeroDireita, column(QStringLiteral("ANO"))},
        {7, 41, 50, F::TextoLimpo, column(QStringLiteral("NOMESERV"))},
        {8, 91, 100, F::Brancos, noValue()},
        {9, 191, 200, F::TextoLimpo, semQuebras(QStringLiteral("MOTIVO"))},
        {10, 391, 8, F::Data, column(QStringLiteral("DATASAI"))},
        {11, 399, 5, F::Brancos, noValue()},
        {12, 404, 8, F::Data, column(QStringLiteral("DATACHE"))},
        {13, 412, 5, F::Brancos, noValue()},
        {14, 417, 3, F::NumeroDireita, constant(QStringLiteral("1"))},
        {15, 420, 16, F::Valor, column(QStringLiteral("VAPAG"))},
        {16, 436, 6, F::NumeroDireita, competencia()},
        {17, 442, 4, F::NumeroDireita, unidadeOrcamentaria()},
        {18, 446, 10, F::Texto, subempenho()},
        {19, 456, 9, F::NumeroDireita, constant(QStringLiteral("1"))},
    };
    return layout;
}

// No grouping: a ticket is written once per payment entry of its commitment.
QString BilheteStep::sql(const RunContext &) const
{
    return QStringLiteral(
               "SELECT C.EMPRESA, C.CODLO, EXTRACT(YEAR FROM A.DATABILH) AS ANO, EXTRACT(MONTH FROM A.DATABILH) AS MES, "
               "B.NEMPG, B.DTPAG, A.NUMBILH, A.CNPJEMI, A.NOMEEMI, A.DATABILH, A.MOTIVO, "
               "A.DESTINO, A.DATASAI, A.HORASAI, A.DATACHE, A.HORACHE, A.MATRICULA, A.NOMESERV, "
               "A.VALORBILH, C.ORGAO, D.SUBEM, D.TPEM "
               "FROM DESPESAD A "
               "INNER JOIN VIEWVAPAG B ON B.PKEMP = A.PKEMP "
               "INNER JOIN DESPES D ON D.PKEMP = B.PKEMP "
               "INNER JOIN DESDIS C ON C.FICHA = B.FICHA "
               "INNER JOIN DESFOR F ON F.CODIF = B.CODIF "
               "WHERE C.EMPRESA = :EMPRESA AND (A.TIPO = 'V') AND ")
        + periodFilter(QStringLiteral("A.DATABILH"));
}

const RecordLayout &BilheteStep::layout() const
{
    static const RecordLayout layout{
        {1, 1, 4, F::NumeroDireita, unidadeGestora()},
        {2, 5, 4, F::NumeroDireita, unidadeOrcamentaria()},
        {3, 9, 4, F::NumeroDireita, column(QStringLiteral("ANO"))},
        {4, 13, 10, F::NumeroDireita, column(QStringLiteral("NEMPG"))},
        {5, 23, 8, F::Data, column(QStringLiteral("DTPAG"))},
        {6, 31, 15, F::TextoLimpo, column(QStringLiteral("NUMBILH"))},
        {7, 46, 14, F::TextoLimpo, column(QStringLiteral("CNPJEMI"))},
        {8, 60, 100, F::TextoLimpo, column(QStringLiteral("NOMEEMI"))},
        {9, 160, 8, F::Data, column(QStringLiteral("DATABILH"))},
        {10, 168, 200, F::TextoLimpo, semQuebras(QStringLiteral("MOTIVO"))},
        {11, 368, 100, F::TextoLimpo, column(QStringLiteral("DESTINO"))},
        {12, 468, 8, F::Data, column(QStringLiteral("DATASAI"))},
        {13, 476, 5, F::TextoLimpo, caracteres(QStringLiteral("HORASAI"), 1, 5)},
        {14, 481, 8, F::Data, column(QStringLiteral("DATACHE"))},
        {15, 489, 5, F::TextoLimpo, caracteres(QStringLiteral("HORACHE"), 1, 5)},
        {16, 494, 10, F::TextoLimpo, column(QStringLiteral("MATRICULA"))},
        {17, 504, 50, F::TextoLimpo, column(QStringLiteral("NOMESERV"))},
        {18, 554, 16, F::Valor, column(QStringLiteral("VALORBILH"))},
        {19, 570, 6, F::NumeroDireita, competencia()},
        {20, 576, 4, F::NumeroDireita, unidadeOrcamentaria()},
        {21, 580, 10, F::Texto, subempenho()},
    };
    return layout;
}
