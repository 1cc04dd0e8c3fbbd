#include "sigfis_files/commitment_files.h"

#include "format/calendar.h"
#include "format/documents.h"
#include "format/text_format.h"
#include "generation/run_context.h"
#include "generation/step_row.h"
#include "sigfis_files/common_fields.h"

using F = FieldFormat;

namespace {

constexpr int kSeqEmpenhos = 26;
const QString kTipoEmpenhos = QStringLiteral("EMPENHOS");

// Ordinary ("OR") "3", global ("GL") "2", anything else (estimated) "1".
FieldSource tipoEmpenho()
{
    return [](const StepRow &row) {
        const QString tpem = row.text(QStringLiteral("TPEM"));
        if (tpem == QLatin1String("OR"))
            return QVariant(QStringLiteral("3"));
        if (tpem == QLatin1String("GL"))
            return QVariant(QStringLiteral("2"));
        return QVariant(QStringLiteral("1"));
    };
}

FieldSource temLicitacao()
{
    return [](const StepRow &row) {
        return QVariant(row.text(QStringLiteral("NUMLIC")).isEmpty() ? QStringLiteral("N") : QStringLiteral("S"));
    };
}

// The commitment's description on one line, cleaned and cut to `length`.
FieldSource descricao(int length)
{
    return [length](const StepRow &row) {
        return QVariant(LIMPA_TEXTO(REMOVE_QUEBRAS(row.text(QStringLiteral("PRODU")))).left(length));
    };
}

// A reversal is stored negative and sent positive.
FieldSource valorEstornado()
{
    return [](const StepRow &row) {
        const QString valor = StepRow::decimalText(row.value(QStringLiteral("VADEM")));
        if (valor.isEmpty())
            return QVariant();
        return QVariant::fromValue(
            NumericText{valor.startsWith(QLatin1Char('-')) ? valor.mid(1) : QLatin1Char('-') + valor});
    };
}

FieldSource liquidado()
{
    return [](const StepRow &row) {
        return QVariant(DATA_VALIDA(row.value(QStringLiteral("DTLIQ")).toDate()) ? QStringLiteral("1")
                                                                                 : QStringLiteral("2"));
    };
}

// The ledger accounts that paid each commitment's distributed payments of
// the whole month, by commitment number. Without a court relationship an
// account is left out when the user asks so. The shares are reached through
// the index on their date and so come, for each commitment, in the order in
// which the database keeps them, as a lookup by the commitment's number read
// them: "|| ''" keeps the optimizer from reaching them through the accounts
// instead.
QString contasPagadorasSql(bool soRelacionadas)
{
    return QStringLiteral("SELECT A.NEMPG, E.BALCO FROM RATEIO_PAGAMENTO A "
                          "INNER JOIN DESPES B ON B.PKEMP = A.PKEMP "
                          "INNER JOIN DESFOR D ON D.CODIF = B.CODIF "
                          "INNER JOIN DESDIS C ON C.FICHA = B.FICHA "
                          "INNER JOIN DESCON E ON E.CONTA = A.CONTA || '' "
                          "INNER JOIN CONPLA_KEBO P ON P.BALCO = E.BALCO AND P.EMPRESA = E.EMPRESA WHERE ")
        + entityFilter(QStringLiteral("C.EMPRESA")) + QStringLiteral(" AND ") + periodFilter(QStringLiteral("A.DTLAN"))
        + QStringLiteral(" AND (C.EXTRA = 'N') AND (NOT D.INSMF IS NULL OR D.INSMF <> '') AND (B.VADEM > 0)")
        + (soRelacionadas ? QStringLiteral(" AND P.SEQ_TCE IS NOT NULL") : QString());
}

// Paying account 0, 1 or 2 of the row's commitment; blank when it has fewer.
FieldSource contaPagadora(int index)
{
    static_assert(RunContext::kValuesKept >= 3);
    return [index](const StepRow &row) {
        static const QString todas = contasPagadorasSql(false);
        static const QString relacionadas = contasPagadorasSql(true);
        const QString &sql = row.run().ignorarContasSemRelacionamento() ? relacionadas : todas;
        return QVariant(StepRow::text(row.run().lookedUp(sql, {row.text(QStringLiteral("NEMPG"))}).value(index)));
    };
}

} // namespace

QString EmpenhoStep::sql(const RunContext &) const
{
    return QStringLiteral("SELECT B.EMPRESA, B.CODLO, A.NEMPG, A.NUMLIC, B.PROJATIV, B.FONCODIGO, B.CATEC, A.VADEM, "
                          "A.PRODU, A.TPEM, A.DATAE, A.CONTRATO, C.NOME, EXTRACT(YEAR FROM A.DATAE) AS ANO, "
                          "EXTRACT(MONTH FROM A.DATAE) AS MES, C.INSMF, B.ORGAO, B.FUNCAO, B.SUBFUNCAO, B.PROGRAMA, "
                          "C.CODIF FROM DESPES A INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
                          "INNER JOIN DESFOR C ON C.CODIF = A.CODIF WHERE ")
        + entityFilter(QStringLiteral("B.EMPRESA")) + QStringLiteral(" AND (A.VADEM > 0) AND (B.EXTRA = 'N') AND ")
        + periodFilter(QStringLiteral("A.DATAE")) + QStringLiteral(" ORDER BY A.NEMPG");
}

const RecordLayout &EmpenhoStep::layout() const
{
    static const RecordLayout layout{
        {1, 1, 4, F::NumeroDireita, unidadeGestora()},
        {2, 5, 4, F::NumeroDireita, unidadeOrcamentaria()},
        {3, 9, 10, F::NumeroDireita, column(QStringLiteral("NEMPG"))},
        {4, 19, 36, F::Texto, column(QStringLiteral("NUMLIC"))},
        {5, 55, 4, F::NumeroDireita, column(QStringLiteral("ANO"))},
        {6, 59, 1, F::Texto, tipoAcao(SO_NUMEROS)},
        {7, 60, 4, F::NumeroDireita, column(QStringLiteral("PROJATIV"))},
        {8, 64, 4, F::NumeroDireita, fonteTce()},
        {9, 68, 14, F::Brancos, noValue()},
        {10, 82, 8, F::NumeroDireita, column(QStringLiteral("CATEC"))},
        {11, 90, 16, F::Valor, column(QStringLiteral("VADEM"))},
        {12, 106, 255, F::Texto, descricao(250)},
        {13, 361, 1, F::Texto, tipoEmpenho()},
        {14, 362, 8, F::Data, column(QStringLiteral("DATAE"))},
        {15, 370, 16, F::Brancos, noValue()},
        {16, 386, 50, F::TextoLimpo, column(QStringLiteral("NOME"))},
        {17, 436, 6, F::NumeroDireita, competencia()},
        {18, 442, 14, F::Texto, soNumeros(QStringLiteral("INSMF"))},
        {19, 456, 1, F::Texto, tipoDocumento()},
        {20, 457, 4, F::NumeroDireita, unidadeOrcamentaria()},
        {21, 461, 16, F::Brancos, noValue()},
        {22, 477, 1, F::Texto, constant(QStringLiteral("0"))},
        {23, 478, 2, F::NumeroDireita, column(QStringLiteral("FUNCAO"))},
        {24, 480, 4, F::NumeroDireita, column(QStringLiteral("SUBFUNCAO"))},
        {25, 484, 4, F::NumeroDireita, column(QStringLiteral("PROGRAMA"))},
        {26, 488, 1, F::Texto, constant(QStringLiteral("N"))},
        {27, 489, 1, F::Texto, temLicitacao()},
    };
    return layout;
}

// Contracts and tenders are looked up in one list of each per run.
void EmpenhoStep::validate(const StepRow &row, StepReport &report) const
{
    const QString codif = row.text(QStringLiteral("CODIF"));
    if (!VALIDA_CPF_CNPJ(row.text(QStringLiteral("INSMF"))))
        report.logError(kSeqEmpenhos, kTipoEmpenhos,
                        QStringLiteral("INFORME NO MODULO CONTAS MENU \"CADASTRO AUXILIARES\" - \"FORNECEDORES\" "),
                        QStringLiteral("CPF/CNPJ INVALIDO (COD. ") + codif + QLatin1Char(')'), codif,
                        {LogTargetKind::Credor, codif});

    const QString nempg = row.text(QStringLiteral("NEMPG"));
    const QString contrato = row.text(QStringLiteral("CONTRATO"));
    if (!contrato.isEmpty()
        && !row.run().exists(QStringLiteral("SELECT CONTRATOS.CODIGO FROM CONTRATOS"), contrato)) {
        const QString chave = QStringLiteral("COD. ") + contrato + QStringLiteral(" - EMP. ") + nempg;
        report.logError(kSeqEmpenhos, kTipoEmpenhos,
                        QStringLiteral("INFORME NO MODULO CONTAS MENU \"CADASTRO AUXILIARES\" - \"CONTRATOS\" "),
                        QStringLiteral("NUMERO DO CONTRATO NAO ENCONTRADO (") + chave + QLatin1Char(')'), chave,
                        {LogTargetKind::Empenho, nempg, row.run().entidade()});
    }

    const QString numlic = row.text(QStringLiteral("NUMLIC"));
    if (!numlic.isEmpty() && !row.run().exists(QStringLiteral("SELECT CADLIC.NUMLIC FROM CADLIC"), numlic)) {
        const QString chave = QStringLiteral("COD. ") + numlic + QStringLiteral(" - EMP. ") + nempg;
        report.logError(kSeqEmpenhos, kTipoEmpenhos, QStringLiteral("INFORME NO MODULO COMPRAS MENU \"LICITACOES\""),
                        QStringLiteral("NUMERO DA LICITACAO NAO ENCONTRADO (") + chave + QLatin1Char(')'), chave,
                        {LogTargetKind::Empenho, nempg, row.run().entidade()});
    }
}

QString EstorEmpStep::sql(const RunContext &) const
{
    return QStringLiteral("SELECT B.EMPRESA, B.CODLO, (SELECT DD.NEMPG FROM DESPES DD WHERE DD.PKEMP = A.PKEMPA) AS NEMPG, "
                          "EXTRACT(YEAR FROM A.DATAE) ANO, A.PKEMP AS NUMEST, A.DATAE, A.PRODU, A.VADEM, A.DTLIQ, "
                          "EXTRACT(MONTH FROM A.DATAE) AS MES, B.ORGAO FROM DESPES A "
                          "INNER JOIN DESDIS B ON B.FICHA = A.FICHA INNER JOIN DESFOR C ON C.CODIF = A.CODIF WHERE ")
        + entityFilter(QStringLiteral("B.EMPRESA")) + QStringLiteral(" AND A.VADEM < 0 AND B.EXTRA = 'N' AND ")
        + periodFilter(QStringLiteral("A.DATAE"));
}

const RecordLayout &EstorEmpStep::layout() const
{
    static const RecordLayout layout{
        {1, 1, 4, F::NumeroDireita, unidadeGestora()},
        {2, 5, 4, F::NumeroDireita, unidadeOrcamentaria()},
        {3, 9, 10, F::NumeroDireita, column(QStringLiteral("NEMPG"))},
        {4, 19, 4, F::NumeroDireita, column(QStringLiteral("ANO"))},
        {5, 23, 6, F::NumeroDireita, column(QStringLiteral("NUMEST"))},
        {6, 29, 8, F::Data, column(QStringLiteral("DATAE"))},
        {7, 37, 120, F::Texto, descricao(120)},
        {8, 157, 16, F::Valor, valorEstornado()},
        {9, 173, 1, F::Texto, liquidado()},
        {10, 174, 6, F::NumeroDireita, competencia()},
        {11, 180, 4, F::NumeroDireita, unidadeOrcamentaria()},
        {12, 184, 10, F::NumeroDireita, constant(QStringLiteral("0"))},
    };
    return layout;
}

QString LiqEmpStep::sql(const RunContext &) const
{
    return QStringLiteral("SELECT B.CODLO, DESPES.NEMPG, A.DATAE, B.EMPRESA, EXTRACT(YEAR FROM A.DATAE) AS ANO, "
                          "EXTRACT(MONTH FROM A.DATAE) AS MES, SUM(A.VADEM) AS VADEM FROM VIEWLIQ A "
                          "INNER JOIN DESPES ON DESPES.PKEMP=A.PKEMP INNER JOIN DESDIS B ON B.FICHA = DESPES.FICHA "
                          "INNER JOIN DESFOR C ON C.CODIF = DESPES.CODIF WHERE ")
        + entityFilter(QStringLiteral("B.EMPRESA")) + QStringLiteral(" AND ") + periodFilter(QStringLiteral("A.DATAE"))
        + QStringLiteral(" AND B.EXTRA = 'N' GROUP BY B.CODLO, DESPES.NEMPG, A.DATAE, B.EMPRESA");
}

const RecordLayout &LiqEmpStep::layout() const
{
    static const RecordLayout layout{
        {1, 1, 4, F::NumeroDireita, unidadeOrcamentaria()},
        {2, 5, 10, F::NumeroDireita, column(QStringLiteral("NEMPG"))},
        {3, 15, 4, F::NumeroDireita, unidadeGestora()},
        {4, 19, 8, F::Data, column(QStringLiteral("DATAE"))},
        {5, 27, 16, F::Valor, column(QStringLiteral("VADEM"))},
        {6, 43, 4, F::NumeroDireita, column(QStringLiteral("ANO"))},
        {7, 47, 6, F::NumeroDireita, competencia()},
        {8, 53, 4, F::NumeroDireita, unidadeOrcamentaria()},
        {9, 57, 10, F::NumeroDireita, constant(QStringLiteral("0"))},
    };
    return layout;
}

QString PagEmpStep::sql(const RunContext &) const
{
    return QStringLiteral("SELECT C.EMPRESA, C.CODLO, A.NEMPG, A.DTPAG, SUM(A.VAPAG) AS VALOR, "
                          "EXTRACT(YEAR FROM B.DATAE) AS ANO, EXTRACT(YEAR FROM A.DTPAG) AS COMP, "
                          "EXTRACT(MONTH FROM A.DTPAG) AS MES FROM VIEWVAPAG A "
                          "INNER JOIN DESPES B ON B.PKEMP = A.PKEMP INNER JOIN DESFOR D ON D.CODIF = B.CODIF "
                          "INNER JOIN DESDIS C ON C.FICHA = B.FICHA WHERE ")
        + entityFilter(QStringLiteral("C.EMPRESA")) + QStringLiteral(" AND ") + periodFilter(QStringLiteral("A.DTPAG"))
        + QStringLiteral(" AND C.EXTRA = 'N' AND B.VADEM > 0 GROUP BY C.EMPRESA, C.CODLO, A.NEMPG, A.DTPAG, B.DATAE");
}

const RecordLayout &PagEmpStep::layout() const
{
    static const RecordLayout layout{
        {1, 1, 4, F::NumeroDireita, unidadeGestora()},
        {2, 5, 4, F::NumeroDireita, unidadeOrcamentaria()},
        {3, 9, 10, F::NumeroDireita, column(QStringLiteral("NEMPG"))},
        {4, 19, 8, F::Data, column(QStringLiteral("DTPAG"))},
        {5, 27, 4, F::NumeroDireita, column(QStringLiteral("ANO"))},
        {6, 31, 16, F::Valor, column(QStringLiteral("VALOR"))},
        {7, 47, 34, F::TextoLimpo, contaPagadora(0)},
        {8, 81, 34, F::TextoLimpo, contaPagadora(1)},
        {9, 115, 34, F::TextoLimpo, contaPagadora(2)},
        {10, 149, 41, F::Brancos, noValue()},
        {11, 190, 6, F::NumeroDireita, competencia(QStringLiteral("COMP"))},
        {12, 196, 4, F::NumeroDireita, unidadeOrcamentaria()},
        {13, 200, 10, F::NumeroDireita, constant(QStringLiteral("0"))},
    };
    return layout;
}

QString ProcessoStep::sql(const RunContext &) const
{
    return QStringLiteral("SELECT C.EMPRESA, A.NEMPG, C.CODLO, B.DATAE, A.ORDPG, D.INSMF, D.NOME, "
                          "EXTRACT(YEAR FROM A.DTLAN) AS ANO, EXTRACT(MONTH FROM A.DTLAN) AS MES, A.NUMSUB, A.DTLAN, "
                          "B.TPEM, SUM(A.VALOR) AS VALOR FROM RATEIO_PAGAMENTO A "
                          "INNER JOIN DESPES B ON B.PKEMP = A.PKEMP INNER JOIN DESFOR D ON D.CODIF = B.CODIF "
                          "INNER JOIN DESDIS C ON C.FICHA = B.FICHA INNER JOIN DESCON E ON E.CONTA = A.CONTA WHERE ")
        + entityFilter(QStringLiteral("C.EMPRESA")) + QStringLiteral(" AND ") + periodFilter(QStringLiteral("A.DTLAN"))
        + QStringLiteral(" AND (C.EXTRA = 'N') AND (B.VADEM > 0) "
                         "GROUP BY C.EMPRESA, A.NEMPG, C.CODLO, B.DATAE, A.ORDPG, D.INSMF, D.NOME, A.NUMSUB, A.DTLAN, "
                         "B.TPEM ORDER BY A.NEMPG");
}

// The budget unit here is the first four digits of the whole unit code.
const RecordLayout &ProcessoStep::layout() const
{
    static const RecordLayout layout{
        {1, 1, 4, F::NumeroDireita, unidadeGestora()},
        {2, 5, 4, F::NumeroDireita, column(QStringLiteral("CODLO"))},
        {3, 9, 10, F::NumeroDireita, column(QStringLiteral("NEMPG"))},
        {4, 19, 8, F::Data, column(QStringLiteral("DTLAN"))},
        {5, 27, 20, F::TextoLimpo, column(QStringLiteral("ORDPG"))},
        {6, 47, 4, F::NumeroDireita, column(QStringLiteral("ANO"))},
        {7, 51, 1, F::Texto, tipoDocumento()},
        {8, 52, 20, F::Texto, soNumeros(QStringLiteral("INSMF"))},
        {9, 72, 50, F::TextoLimpo, column(QStringLiteral("NOME"))},
        {10, 122, 50, F::Brancos, noValue()},
        {11, 172, 8, F::Data, column(QStringLiteral("DTLAN"))},
        {12, 180, 16, F::Valor, column(QStringLiteral("VALOR"))},
        {13, 196, 6, F::Texto, competencia()},
        {14, 202, 4, F::NumeroDireita, column(QStringLiteral("CODLO"))},
        {15, 206, 10, F::NumeroDireita, constant(QStringLiteral("0"))},
    };
    return layout;
}
