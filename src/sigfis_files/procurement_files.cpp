#include "sigfis_files/procurement_files.h"

#include "format/documents.h"
#include "format/text_format.h"
#include "generation/step_row.h"
#include "sigfis_files/common_fields.h"

#include <QHash>

using F = FieldFormat;

namespace {

// The court's modality code of a tender; an unknown modality is left blank.
FieldSource codigoModalidade()
{
    return [](const StepRow &row) {
        static const QHash<QString, QString> codes = {
            {QStringLiteral("CON4"), QStringLiteral("1")},  {QStringLiteral("CON7"), QStringLiteral("2")},
            {QStringLiteral("CCO2"), QStringLiteral("5")},  {QStringLiteral("CCO5"), QStringLiteral("6")},
            {QStringLiteral("TOM3"), QStringLiteral("10")}, {QStringLiteral("TOM6"), QStringLiteral("12")},
            {QStringLiteral("PP01"), QStringLiteral("14")}, {QStringLiteral("PE01"), QStringLiteral("15")},
        };
        return QVariant(codes.value(row.text(QStringLiteral("MODLIC"))));
    };
}

// The court's judgement criterion; an unknown criterion is left blank.
FieldSource codigoJulgamento()
{
    return [](const StepRow &row) {
        static const QHash<QString, QString> codes = {
            {QStringLiteral("Menor Preco Global"), QStringLiteral("2")},
            {QStringLiteral("Menor Preco Unitario"), QStringLiteral("3")},
            {QStringLiteral("Melhor Tecnica"), QStringLiteral("4")},
            {QStringLiteral("Tecnica e Preco"), QStringLiteral("7")},
        };
        return QVariant(codes.value(row.text(QStringLiteral("DISCR7"))));
    };
}

// The object on one line, cleaned.
FieldSource objetoLicitacao()
{
    return [](const StepRow &row) { return QVariant(LIMPA_TEXTO(REMOVE_QUEBRAS(row.text(QStringLiteral("DISCR"))))); };
}

double numero(const StepRow &row, const QString &column)
{
    return StepRow::decimalText(row.value(column)).toDouble();
}

// "1" for the winning line (even at price zero), "6" for a line without
// price, "2" for any other bid.
FieldSource situacaoCotacao()
{
    return [](const StepRow &row) {
        if (numero(row, QStringLiteral("SUBEM")) == 1)
            return QVariant(QStringLiteral("1"));
        if (numero(row, QStringLiteral("VAUN1")) == 0)
            return QVariant(QStringLiteral("6"));
        return QVariant(QStringLiteral("2"));
    };
}

// "S" for a qualified participant ("A", upper case only), else "N".
FieldSource participanteHabilitado()
{
    return [](const StepRow &row) {
        return QVariant(row.text(QStringLiteral("STATUS")) == QLatin1String("A") ? QStringLiteral("S")
                                                                                : QStringLiteral("N"));
    };
}

bool documentoInvalido(const StepRow &row)
{
    return !VALIDA_CPF_CNPJ(row.text(QStringLiteral("INSMF")));
}

LogTarget credor(const StepRow &row)
{
    return {LogTargetKind::Credor, row.text(QStringLiteral("CODIF"))};
}

QString erroDocumento(const StepRow &row)
{
    return QStringLiteral("CPF/CNPJ INVALIDO (COD. ") + row.text(QStringLiteral("CODIF")) + QStringLiteral(")");
}

} // namespace

QString LicitacaStep::sql(const RunContext &) const
{
    return QStringLiteral("SELECT A.NUMLIC, A.MODLIC, A.DISCR7,A.DTPUB, A.NROPUBL, A.DISCR, A.NUMPRO, "
                          "EXTRACT(YEAR FROM A.DATAE) AS ANO, EXTRACT(MONTH FROM A.DATAE) AS MES, "
                          "A.VALOR, A.DTHOM, A.DATAE FROM CADLIC A WHERE (A.DTADJ IS NOT NULL) AND ")
        + periodFilter(QStringLiteral("A.DTHOM"));
}

const RecordLayout &LicitacaStep::layout() const
{
    static const RecordLayout layout{
        {1, 1, 4, F::NumeroDireita, unidadeGestora()},
        {2, 5, 36, F::Texto, column(QStringLiteral("NUMLIC"))},
        {3, 41, 8, F::Data, column(QStringLiteral("DTPUB"))},
        {4, 49, 8, F::Brancos, noValue()},
        {5, 57, 40, F::TextoLimpo, column(QStringLiteral("NROPUBL"))},
        {6, 97, 50, F::Brancos, noValue()},
        {7, 147, 300, F::Texto, objetoLicitacao()},
        {8, 447, 16, F::Brancos, noValue()},
        {9, 463, 2, F::NumeroDireita, codigoModalidade()},
        {10, 465, 18, F::Brancos, noValue()},
        {11, 483, 16, F::TextoLimpo, column(QStringLiteral("NUMPRO"))},
        {12, 499, 6, F::NumeroDireita, competencia()},
        {13, 505, 16, F::Valor, column(QStringLiteral("VALOR"))},
        {14, 521, 1, F::Texto, codigoJulgamento()},
        {15, 522, 1, F::Texto, constant(QStringLiteral("9"))},
        {16, 523, 1, F::Texto, constant(QStringLiteral("1"))},
        {17, 524, 16, F::Brancos, noValue()},
        {18, 540, 8, F::Data, column(QStringLiteral("DTHOM"))},
        {19, 548, 50, F::Brancos, noValue()},
        {20, 598, 8, F::Data, column(QStringLiteral("DATAE"))},
    };
    return layout;
}

QString ConvLictStep::sql(const RunContext &) const
{
    return QStringLiteral("SELECT DISTINCT CADPRO.NUMLIC, DESFOR.INSMF, DESFOR.NOME, CADLIC.DTPUB, DESDIS.EMPRESA, "
                          "EXTRACT(YEAR FROM CADLIC.DATAE) AS ANO, EXTRACT(MONTH FROM CADLIC.DATAE) AS MES, "
                          "DESFOR.CODIF FROM CADPRO "
                          "INNER JOIN CADEST ON CADPRO.CADPRO = CADEST.CADPRO "
                          "INNER JOIN DESFOR ON DESFOR.CODIF  = CADPRO.CODIF "
                          "INNER JOIN CADLIC ON CADLIC.NUMLIC = CADPRO.NUMLIC "
                          "LEFT JOIN DESDIS ON DESDIS.FICHA  = CADPRO.FICHA WHERE ")
        + entityFilter(QStringLiteral("DESDIS.EMPRESA")) + QStringLiteral(" AND (CADLIC.DTADJ IS NOT NULL) AND ")
        + periodFilter(QStringLiteral("CADLIC.DTHOM")) + QStringLiteral(" ORDER BY CADPRO.NUMLIC, DESFOR.CODIF");
}

const RecordLayout &ConvLictStep::layout() const
{
    static const RecordLayout layout{
        {1, 1, 36, F::Texto, column(QStringLiteral("NUMLIC"))},
        {2, 37, 4, F::NumeroDireita, unidadeGestora()},
        {3, 41, 1, F::NumeroDireita, tipoDocumento()},
        {4, 42, 14, F::Texto, soNumeros(QStringLiteral("INSMF"))},
        {5, 56, 50, F::TextoLimpo, column(QStringLiteral("NOME"))},
        {6, 106, 8, F::Data, column(QStringLiteral("DTPUB"))},
        {7, 114, 6, F::NumeroDireita, competencia()},
    };
    return layout;
}

void ConvLictStep::validate(const StepRow &row, StepReport &report) const
{
    if (documentoInvalido(row))
        report.logError(19, QStringLiteral("LICITACOES CONVIDADOS"),
                        QStringLiteral("INFORME NO MODULO CONTAS MENU \"CADASTRO AUXILIARES\" - \"FORNECEDORES"),
                        erroDocumento(row), row.text(QStringLiteral("CODIF")), credor(row));
}

QString CotacaoStep::sql(const RunContext &) const
{
    return QStringLiteral("SELECT CADPRO.NUMLIC, DESDIS.EMPRESA, DESFOR.INSMF, CADPRO.ITEM, "
                          "COALESCE(CADPRO.SUBEM,0) AS SUBEM, "
                          "EXTRACT(YEAR FROM CADLIC.DATAE) AS ANO, EXTRACT(MONTH FROM CADLIC.DATAE) AS MES, "
                          "COALESCE(CADPRO.VAUN1,0) AS VAUN1 FROM CADPRO "
                          "INNER JOIN CADLIC ON CADLIC.NUMLIC = CADPRO.NUMLIC "
                          "INNER JOIN CADEST ON CADPRO.CADPRO = CADEST.CADPRO "
                          "INNER JOIN DESFOR ON DESFOR.CODIF  = CADPRO.CODIF "
                          "LEFT JOIN DESDIS ON DESDIS.FICHA  = CADPRO.FICHA WHERE ")
        + entityFilter(QStringLiteral("DESDIS.EMPRESA")) + QStringLiteral(" AND (CADLIC.DTADJ IS NOT NULL) AND ")
        + periodFilter(QStringLiteral("CADLIC.DTHOM"))
        + QStringLiteral(" ORDER BY CADPRO.NUMLIC, DESFOR.CODIF, CADPRO.ITEM");
}

const RecordLayout &CotacaoStep::layout() const
{
    static const RecordLayout layout{
        {1, 1, 36, F::Texto, column(QStringLiteral("NUMLIC"))},
        {2, 37, 4, F::NumeroDireita, unidadeGestora()},
        {3, 41, 14, F::Texto, soNumeros(QStringLiteral("INSMF"))},
        {4, 55, 6, F::NumeroDireita, column(QStringLiteral("ITEM"))},
        {5, 61, 32, F::Brancos, noValue()},
        {6, 93, 1, F::Texto, situacaoCotacao()},
        {7, 94, 6, F::NumeroDireita, competencia()},
        {8, 100, 16, F::Valor, column(QStringLiteral("VAUN1"))},
    };
    return layout;
}

// The distinct rows collapse the bidders of one item when their quantities
// are equal.
QString ItemLicStep::sql(const RunContext &) const
{
    return QStringLiteral("SELECT DISTINCT D.EMPRESA, A.NUMLIC, A.ITEM, E.DISC1, L.DTHOM, A.QUAN1, E.UNID1, "
                          "EXTRACT(YEAR FROM L.DTHOM) AS ANO, EXTRACT(MONTH FROM L.DTHOM) AS MES FROM CADPRO A "
                          "INNER JOIN CADEST E ON E.CADPRO = A.CADPRO "
                          "INNER JOIN CADLIC L ON L.NUMLIC = A.NUMLIC "
                          "LEFT JOIN DESDIS D ON D.FICHA  = A.FICHA WHERE ")
        + entityFilter(QStringLiteral("D.EMPRESA")) + QStringLiteral(" AND (L.DTHOM IS NOT NULL) AND ")
        + periodFilter(QStringLiteral("L.DTHOM"));
}

const RecordLayout &ItemLicStep::layout() const
{
    static const RecordLayout layout{
        {1, 1, 4, F::NumeroDireita, unidadeGestora()},
        {2, 5, 36, F::Texto, column(QStringLiteral("NUMLIC"))},
        {3, 41, 6, F::NumeroDireita, column(QStringLiteral("ITEM"))},
        {4, 47, 60, F::TextoLimpo, column(QStringLiteral("DISC1"))},
        {5, 107, 8, F::Data, column(QStringLiteral("DTHOM"))},
        {6, 115, 16, F::Valor, column(QStringLiteral("QUAN1"))},
        {7, 131, 6, F::NumeroDireita, competencia()},
        {8, 137, 3, F::TextoLimpo, column(QStringLiteral("UNID1"))},
    };
    return layout;
}

QString PartLicStep::sql(const RunContext &) const
{
    return QStringLiteral("SELECT PROLIC.NUMLIC, DESFOR.INSMF, CAST('3' AS VARCHAR(1)) AS PARTC, PROLIC.NOME, "
                          "EXTRACT(YEAR FROM CADLIC.DATAE) AS ANO, EXTRACT(MONTH FROM CADLIC.DATAE) AS MES, "
                          "PROLIC.STATUS, DESFOR.CODIF FROM PROLIC "
                          "INNER JOIN CADLIC ON CADLIC.NUMLIC = PROLIC.NUMLIC "
                          "INNER JOIN DESFOR ON DESFOR.CODIF= PROLIC.CODIF "
                          "WHERE (CADLIC.DTHOM IS NOT NULL) AND ")
        + periodFilter(QStringLiteral("CADLIC.DTHOM")) + QStringLiteral(" ORDER BY PROLIC.NUMLIC, DESFOR.CODIF");
}

const RecordLayout &PartLicStep::layout() const
{
    static const RecordLayout layout{
        {1, 1, 36, F::Texto, column(QStringLiteral("NUMLIC"))},
        {2, 37, 4, F::NumeroDireita, unidadeGestora()},
        {3, 41, 1, F::NumeroDireita, tipoDocumento()},
        {4, 42, 14, F::Texto, soNumeros(QStringLiteral("INSMF"))},
        {5, 56, 1, F::NumeroDireita, column(QStringLiteral("PARTC"))},
        {6, 57, 50, F::TextoLimpo, column(QStringLiteral("NOME"))},
        {7, 107, 14, F::Brancos, noValue()},
        {8, 121, 6, F::NumeroDireita, competencia()},
        {9, 127, 1, F::Texto, participanteHabilitado()},
    };
    return layout;
}

// The participants' documents are only reported: the file keeps its status.
void PartLicStep::validate(const StepRow &row, StepReport &report) const
{
    if (!documentoInvalido(row))
        return;
    const FileStatus status = report.status();
    report.logError(45, QStringLiteral("MODULO"),
                    QStringLiteral("INFORME NO MODULO CONTAS MENU \"CADASTRO AUXILIARES\" - \"FORNECEDORES\" "),
                    erroDocumento(row), row.text(QStringLiteral("CODIF")), credor(row));
    report.setStatus(status);
}

QString PubLicStep::sql(const RunContext &) const
{
    return QStringLiteral("SELECT A.NUMLIC, A.DTPUB, A.NOMPUBL, "
                          "EXTRACT(YEAR FROM A.DTPUB) AS ANO, EXTRACT(MONTH FROM A.DTPUB) AS MES "
                          "FROM CADLIC A WHERE (A.DTPUB IS NOT NULL) AND ")
        + periodFilter(QStringLiteral("A.DTPUB"));
}

// A tender keeps one publication, so its publication number is always the
// first.
const RecordLayout &PubLicStep::layout() const
{
    static const RecordLayout layout{
        {1, 1, 36, F::Texto, column(QStringLiteral("NUMLIC"))},
        {2, 37, 4, F::NumeroDireita, unidadeGestora()},
        {3, 41, 8, F::Data, column(QStringLiteral("DTPUB"))},
        {4, 49, 6, F::NumeroDireita, constant(QStringLiteral("1"))},
        {5, 55, 50, F::TextoLimpo, column(QStringLiteral("NOMPUBL"))},
        {6, 105, 6, F::NumeroDireita, competencia()},
    };
    return layout;
}
