#include "sigfis_files/contract_files.h"

#include "format/text_format.h"
#include "generation/run_context.h"
#include "generation/step_row.h"
#include "sigfis_files/common_fields.h"

#include <QHash>

using F = FieldFormat;

namespace {

// The court's contract type for the accounting system's type code.
FieldSource tipoContrato()
{
    return [](const StepRow &row) {
        static const QHash<QString, QString> codes = {
            {QStringLiteral("1"), QStringLiteral("2")},  {QStringLiteral("2"), QStringLiteral("14")},
            {QStringLiteral("3"), QStringLiteral("15")}, {QStringLiteral("4"), QStringLiteral("9")},
            {QStringLiteral("6"), QStringLiteral("4")},  {QStringLiteral("8"), QStringLiteral("3")},
        };
        return QVariant(codes.value(row.text(QStringLiteral("TIPOCO")), QStringLiteral("17")));
    };
}

FieldSource especificacaoSemQuebras()
{
    return [](const StepRow &row) { return QVariant(REMOVE_QUEBRAS(row.text(QStringLiteral("ESPECIF")))); };
}

// Day and month of the closing date, then the exercise year (not the closing
// date's own year).
FieldSource encerramentoNoExercicio()
{
    return [](const StepRow &row) {
        return QVariant(NUMERO_DIREITA(row.text(QStringLiteral("DATAENCERRAMENTO")), 4) + QString::number(row.run().exercicio()));
    };
}

} // namespace

// The contract's own entity, or no allocation entity: a contract without
// commitments is sent whatever its entity.
QString ContratoStep::sql(const RunContext &) const
{
    return QStringLiteral(
        "SELECT DISTINCT A.EMPRESA, A.NPROLI, A.CODIGO, A.OBJETO, B.INSMF, B.NOME, A.DTASSI, "
        "A.VIGENF, A.VEICPUB, A.DTPUBL, A.VALCON, A.VIGENI, A.TIPOCO, A.FLEGAL, "
        "D.ORGAO, D.CODLO, D.PROGRAMA, D.PROJATIV, D.ELEMENTO, D.FONCODIGO, D.FUNCAO, D.SUBFUNCAO, "
        "EXTRACT(YEAR FROM A.VIGENI) AS ANO, EXTRACT(MONTH FROM A.VIGENI) AS MES "
        "FROM CONTRATOS A "
        "INNER JOIN DESFOR B ON B.CODIF    = A.CODIF "
        "LEFT JOIN DESPES C ON C.CONTRATO = A.CODIGO "
        "LEFT JOIN DESDIS D ON D.FICHA    = C.FICHA "
        "WHERE (A.EMPRESA = :EMPRESA OR D.EMPRESA IS NULL) AND ")
        + periodFilter(QStringLiteral("A.VIGENI"));
}

const RecordLayout &ContratoStep::layout() const
{
    static const RecordLayout layout{
        {1, 1, 4, F::NumeroDireita, unidadeGestora()},
        {2, 5, 36, F::TextoLimpo, column(QStringLiteral("NPROLI"))},
        {3, 41, 16, F::Texto, column(QStringLiteral("CODIGO"))},
        {4, 57, 2, F::NumeroDireita, constant(QStringLiteral("1"))},
        {5, 59, 100, F::TextoLimpo, column(QStringLiteral("OBJETO"))},
        {6, 159, 1, F::TextoLimpo, tipoDocumento()},
        {7, 160, 14, F::Texto, soNumeros(QStringLiteral("INSMF"))},
        {8, 174, 50, F::TextoLimpo, column(QStringLiteral("NOME"))},
        {9, 224, 8, F::Data, column(QStringLiteral("DTASSI"))},
        {10, 232, 8, F::Data, column(QStringLiteral("VIGENF"))},
        {11, 240, 50, F::TextoLimpo, column(QStringLiteral("VEICPUB"))},
        {12, 290, 8, F::Data, column(QStringLiteral("DTPUBL"))},
        {13, 298, 16, F::Valor, column(QStringLiteral("VALCON"))},
        {14, 314, 6, F::NumeroDireita, competencia()},
        {15, 320, 30, F::Brancos, noValue()},
        {16, 350, 8, F::Data, column(QStringLiteral("VIGENI"))},
        {17, 358, 16, F::Brancos, noValue()},
        {18, 374, 4, F::NumeroDireita, unidadeOrcamentaria()},
        {19, 378, 4, F::NumeroDireita, unidadeOrcamentaria()},
        {20, 382, 4, F::NumeroDireita, column(QStringLiteral("PROGRAMA"))},
        {21, 386, 1, F::NumeroDireita, tipoAcao(LIMPA_TEXTO)},
        {22, 387, 1, F::Brancos, noValue()},
        {23, 388, 4, F::NumeroDireita, column(QStringLiteral("PROJATIV"))},
        {24, 392, 1, F::Brancos, noValue()},
        {25, 393, 8, F::NumeroDireita, column(QStringLiteral("ELEMENTO"))},
        {26, 401, 4, F::NumeroDireita, fonteTce()},
        {27, 405, 4, F::NumeroDireita, column(QStringLiteral("ANO"))},
        {28, 409, 2, F::NumeroDireita, column(QStringLiteral("FUNCAO"))},
        {29, 411, 4, F::NumeroDireita, column(QStringLiteral("SUBFUNCAO"))},
        {30, 415, 1, F::Texto, constant(QStringLiteral("2"))},
        {31, 416, 2, F::NumeroDireita, tipoContrato()},
        {32, 418, 1, F::Texto, constant(QStringLiteral("N"))},
        {33, 419, 1, F::Texto, constant(QStringLiteral("N"))},
    };
    return layout;
}

// Only amendments of contracts with at least one commitment are sent.
QString AdContStep::sql(const RunContext &) const
{
    return QStringLiteral(
        "SELECT DISTINCT DD.EMPRESA, AD.CONTRATO, AD.TERMO, AD.DESCRICAO, AD.DTLAN, AD.DATAENCERRAMENTO, "
        "CO.VEICPUB, CO.DTPUBL, COALESCE(AD.VALOR, 0) AS VALOR, DD.ORGAO, DD.CODLO, DD.PROGRAMA, TP.PROJATIV, "
        "CO.FLEGAL, DD.ACAO, DD.FUNCAO, DD.CATEC, DD.SUBFUNCAO, "
        "EXTRACT(YEAR FROM AD.DTLAN) AS ANO, EXTRACT(MONTH FROM AD.DTLAN) AS MES "
        "FROM CONTRATOSADITAMENTO AD "
        "INNER JOIN CONTRATOS      CO ON CO.CODIGO = AD.CONTRATO "
        "INNER JOIN DESPES DP ON DP.CONTRATO  = CO.CODIGO "
        "LEFT JOIN DESDIS DD ON DD.FICHA     = DP.FICHA "
        "LEFT JOIN TABPROJATIV TP ON TP.PROJATIV  = DD.PROJATIV "
        "LEFT JOIN TABUNIDADE TU ON TU.CODLO     = DD.CODLO "
        "WHERE ")
        + entityFilter(QStringLiteral("DD.EMPRESA")) + QStringLiteral(" AND ")
        + periodFilter(QStringLiteral("AD.DTLAN"));
}

// Most codes of this file are written left-aligned and cleaned, not as numbers.
const RecordLayout &AdContStep::layout() const
{
    static const RecordLayout layout{
        {1, 1, 4, F::NumeroDireita, unidadeGestora()},
        {2, 5, 26, F::Texto, column(QStringLiteral("CONTRATO"))},
        {3, 31, 16, F::TextoLimpo, column(QStringLiteral("TERMO"))},
        {4, 47, 50, F::TextoLimpo, column(QStringLiteral("DESCRICAO"))},
        {5, 97, 50, F::Brancos, noValue()},
        {6, 147, 8, F::Data, column(QStringLiteral("DTLAN"))},
        {7, 155, 8, F::Data, column(QStringLiteral("DATAENCERRAMENTO"))},
        {8, 163, 50, F::TextoLimpo, column(QStringLiteral("VEICPUB"))},
        {9, 213, 8, F::Data, column(QStringLiteral("DTPUBL"))},
        {10, 221, 16, F::Valor, column(QStringLiteral("VALOR"))},
        {11, 237, 120, F::Brancos, noValue()},
        {12, 357, 6, F::Texto, competencia()},
        {13, 363, 8, F::Data, column(QStringLiteral("DTLAN"))},
        {14, 371, 4, F::TextoLimpo, unidadeOrcamentaria()},
        {15, 375, 4, F::TextoLimpo, unidadeOrcamentaria()},
        {16, 379, 4, F::TextoLimpo, column(QStringLiteral("PROGRAMA"))},
        {17, 383, 1, F::Texto, tipoAcao(LIMPA_TEXTO)},
        {18, 384, 4, F::TextoLimpo, column(QStringLiteral("PROJATIV"))},
        {19, 388, 50, F::TextoLimpo, column(QStringLiteral("FLEGAL"))},
        {20, 438, 1, F::Texto, constant(QStringLiteral("S"))},
        {21, 439, 4, F::Texto, column(QStringLiteral("ANO"))},
        {22, 443, 4, F::Texto, constant(QStringLiteral("00  "))},
        {23, 447, 2, F::TextoLimpo, column(QStringLiteral("FUNCAO"))},
        {24, 449, 8, F::NumeroDireita, column(QStringLiteral("CATEC"))},
        {25, 457, 4, F::TextoLimpo, column(QStringLiteral("SUBFUNCAO"))},
    };
    return layout;
}

// One record per commitment tied to the agreement by its earmark, and one
// with an empty classification when there is none.
QString ConvenioStep::sql(const RunContext &) const
{
    return QStringLiteral(
        "SELECT D.EMPRESA, A.NUMCONV, A.ESPECIF, A.DATA, A.DTVENC, A.LEGISLACAONUM, A.VALOR, A.DTPUB, "
        "EXTRACT(YEAR FROM A.DATA) AS ANO, EXTRACT(MONTH FROM A.DATA) AS MES, "
        "D.ORGAO, D.CODLO, D.PROGRAMA, D.PROJATIV, D.CATEC, D.FONCODIGO, D.FUNCAO, D.SUBFUNCAO "
        "FROM CADCONV A "
        "INNER JOIN DESFOR B ON B.CODIF    = A.CODIF "
        "LEFT JOIN DESPES C ON C.VINGRUPO = A.VINGRUPO AND C.VINCODIGO = A.VINCODIGO "
        "LEFT JOIN DESDIS D ON D.FICHA    = C.FICHA "
        "WHERE ")
        + entityFilter(QStringLiteral("D.EMPRESA")) + QStringLiteral(" AND ")
        + periodFilter(QStringLiteral("A.DATA"));
}

const RecordLayout &ConvenioStep::layout() const
{
    static const RecordLayout layout{
        {1, 1, 4, F::NumeroDireita, unidadeGestora()},
        {2, 5, 16, F::TextoLimpo, column(QStringLiteral("NUMCONV"))},
        {3, 21, 16, F::Brancos, noValue()},
        {4, 37, 60, F::TextoLimpo, especificacaoSemQuebras()},
        {5, 97, 50, F::Brancos, noValue()},
        {6, 147, 8, F::Data, column(QStringLiteral("DATA"))},
        {7, 155, 8, F::Data, column(QStringLiteral("DTVENC"))},
        {8, 163, 26, F::TextoLimpo, column(QStringLiteral("LEGISLACAONUM"))},
        {9, 189, 8, F::Brancos, noValue()},
        {10, 197, 50, F::Brancos, noValue()},
        {11, 247, 8, F::Data, column(QStringLiteral("DTPUB"))},
        {12, 255, 16, F::Valor, column(QStringLiteral("VALOR"))},
        {13, 271, 2, F::Texto, constant(QStringLiteral("1 "))},
        {14, 273, 30, F::Brancos, noValue()},
        {15, 303, 6, F::NumeroDireita, competencia()},
        {16, 309, 8, F::Data, column(QStringLiteral("DATA"))},
        {17, 317, 4, F::NumeroDireita, column(QStringLiteral("ORGAO"))},
        {18, 321, 4, F::NumeroDireita, unidadeOrcamentaria()},
        {19, 325, 4, F::NumeroDireita, column(QStringLiteral("PROGRAMA"))},
        {20, 329, 1, F::NumeroDireita, tipoAcao(LIMPA_TEXTO)},
        {21, 330, 4, F::NumeroDireita, column(QStringLiteral("PROJATIV"))},
        {22, 334, 8, F::NumeroDireita, column(QStringLiteral("CATEC"))},
        {23, 342, 4, F::NumeroDireita, fonteTce()},
        {24, 346, 2, F::NumeroDireita, column(QStringLiteral("ANO"))}, // the first two digits of the year
        {25, 348, 2, F::NumeroDireita, column(QStringLiteral("FUNCAO"))},
        {26, 350, 4, F::NumeroDireita, column(QStringLiteral("SUBFUNCAO"))},
        {27, 354, 1, F::Brancos, noValue()},
    };
    return layout;
}

QString AdConvStep::sql(const RunContext &) const
{
    return QStringLiteral(
        "SELECT DISTINCT DD.EMPRESA, AD.CONVENIO, AD.TERMO, AD.DESCRICAO, AD.DTLAN, AD.DATAENCERRAMENTO, "
        "CO.LEGISLACAONUM, CO.DTPUB, AD.VALOR, DD.ORGAO, DD.CODLO, DD.PROGRAMA, TP.PROJATIV, "
        "CO.FONCODIGO, DD.FUNCAO, DD.CATEC, DD.SUBFUNCAO, "
        "EXTRACT(YEAR FROM AD.DTLAN) AS ANO, EXTRACT(MONTH FROM AD.DTLAN) AS MES "
        "FROM CADCONVADITAMENTO AD "
        "INNER JOIN CADCONV CO ON CO.CONVENIO = AD.CONVENIO "
        "INNER JOIN DESPES DP ON DP.VINGRUPO = CO.VINGRUPO AND DP.VINCODIGO = CO.VINCODIGO "
        "LEFT JOIN DESDIS DD ON DD.FICHA    = DP.FICHA "
        "LEFT JOIN TABPROJATIV TP ON TP.PROJATIV = DD.PROJATIV "
        "LEFT JOIN TABUNIDADE TU ON TU.CODLO    = DD.CODLO "
        "WHERE ")
        + entityFilter(QStringLiteral("DD.EMPRESA")) + QStringLiteral(" AND ")
        + periodFilter(QStringLiteral("AD.DTLAN"));
}

const RecordLayout &AdConvStep::layout() const
{
    static const RecordLayout layout{
        {1, 1, 4, F::NumeroDireita, unidadeGestora()},
        {2, 5, 16, F::TextoLimpo, column(QStringLiteral("CONVENIO"))},
        {3, 21, 16, F::TextoLimpo, column(QStringLiteral("TERMO"))},
        {4, 37, 16, F::Brancos, noValue()},
        {5, 53, 300, F::TextoLimpo, column(QStringLiteral("DESCRICAO"))},
        {6, 353, 50, F::Brancos, noValue()},
        {7, 403, 8, F::Data, column(QStringLiteral("DTLAN"))},
        {8, 411, 8, F::Texto, encerramentoNoExercicio()},
        {9, 419, 100, F::TextoLimpo, column(QStringLiteral("LEGISLACAONUM"))},
        {10, 519, 8, F::Brancos, noValue()},
        {11, 527, 50, F::Brancos, noValue()},
        {12, 577, 8, F::Data, column(QStringLiteral("DTPUB"))},
        {13, 585, 16, F::Valor, column(QStringLiteral("VALOR"))},
        {14, 601, 2, F::Texto, constant(QStringLiteral("1 "))},
        {15, 603, 30, F::Brancos, noValue()},
        {16, 633, 6, F::NumeroDireita, competencia()},
        {17, 639, 8, F::Data, column(QStringLiteral("DTLAN"))},
        {18, 647, 120, F::Brancos, noValue()},
        {19, 767, 4, F::NumeroDireita, column(QStringLiteral("ORGAO"))},
        {20, 771, 4, F::NumeroDireita, unidadeOrcamentaria()},
        {21, 775, 4, F::NumeroDireita, column(QStringLiteral("PROGRAMA"))},
        {22, 779, 1, F::Texto, tipoAcao(LIMPA_TEXTO)},
        {23, 780, 4, F::NumeroDireita, column(QStringLiteral("PROJATIV"))},
        {24, 784, 8, F::NumeroDireita, column(QStringLiteral("CATEC"))},
        {25, 792, 4, F::NumeroDireita, fonteTce()},
        {26, 796, 4, F::NumeroDireita, column(QStringLiteral("ANO"))},
        {27, 800, 2, F::NumeroDireita, column(QStringLiteral("FUNCAO"))},
        {28, 802, 4, F::NumeroDireita, column(QStringLiteral("SUBFUNCAO"))},
    };
    return layout;
}

// Only revenue allocations of the entity itself count; an agreement without
// any is not sent.
QString PartConvStep::sql(const RunContext &) const
{
    return QStringLiteral(
               "SELECT A.NUMCONV, C.EMPRESA, B.INSMF, B.NOME, A.VALOR, A.DATA, "
               "EXTRACT(YEAR FROM A.DATA) AS ANO, EXTRACT(MONTH FROM A.DATA) AS MES, A.DTVENC, A.NOME AS FUNCAO "
               "FROM CADCONV A "
               "INNER JOIN DESFOR B ON A.CODIF = B.CODIF "
               "INNER JOIN RECDIS C ON C.VINGRUPO = A.VINGRUPO AND C.VINCODIGO = A.VINCODIGO "
               "WHERE (C.EMPRESA = :EMPRESA) AND ")
        + periodFilter(QStringLiteral("A.DATA"));
}

const RecordLayout &PartConvStep::layout() const
{
    static const RecordLayout layout{
        {1, 1, 16, F::TextoLimpo, column(QStringLiteral("NUMCONV"))},
        {2, 17, 4, F::NumeroDireita, unidadeGestora()},
        {3, 21, 1, F::NumeroDireita, tipoDocumento()},
        {4, 22, 14, F::TextoLimpo, column(QStringLiteral("INSMF"))}, // dots stay
        {5, 36, 50, F::TextoLimpo, column(QStringLiteral("NOME"))},
        {6, 86, 16, F::Valor, column(QStringLiteral("VALOR"))},
        {7, 102, 112, F::Brancos, noValue()},
        {8, 214, 6, F::NumeroDireita, competencia()},
        {9, 220, 40, F::TextoLimpo, column(QStringLiteral("FUNCAO"))},
        {10, 260, 8, F::Data, column(QStringLiteral("DATA"))},
        {11, 268, 8, F::Data, column(QStringLiteral("DTVENC"))},
    };
    return layout;
}
