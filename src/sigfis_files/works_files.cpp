#include "sigfis_files/works_files.h"

#include "format/decimal_format.h"
#include "format/text_format.h"
#include "generation/step_row.h"
#include "sigfis_files/common_fields.h"

#include <QStringList>

using F = FieldFormat;

namespace {

// A work and everything attached to it go in the month of the work's own
// registration date, whatever their own dates.
QString obrasDoMes()
{
    return QStringLiteral(" WHERE A.EMPRESA = :EMPRESA AND ") + periodFilter(QStringLiteral("A.DATA"));
}

FieldSource inicio(const QString &column, int length)
{
    return [column, length](const StepRow &row) { return QVariant(row.text(column).left(length)); };
}

// "1" to "7" for the court's work types 25 to 31, "8" for any other.
FieldSource tipoObra()
{
    return [](const StepRow &row) {
        static const QStringList tipos = {QStringLiteral("25"), QStringLiteral("26"), QStringLiteral("27"),
                                          QStringLiteral("28"), QStringLiteral("29"), QStringLiteral("30"),
                                          QStringLiteral("31")};
        const qsizetype index = tipos.indexOf(row.text(QStringLiteral("TIPO")).left(2));
        return QVariant(QString::number(index < 0 ? 8 : index + 1));
    };
}

// The situation's leading character; a letter gives a blank through the
// numeric field.
FieldSource situacao()
{
    return [](const StepRow &row) {
        return QVariant(trimmedBlanksAndControls(row.text(QStringLiteral("SITUACAO"))).left(1));
    };
}

// The unit of measure's two-digit code without its leading zero; a unit
// that does not start with a number has no code (blanks).
FieldSource unidadeMedida()
{
    return [](const StepRow &row) {
        bool ok = false;
        const int codigo = row.text(QStringLiteral("UNIDADE")).left(2).toInt(&ok);
        return QVariant(ok ? QString::number(codigo) : QString());
    };
}

// The quantity with three decimals, zero-filled; a null quantity is zero.
FieldSource quantidade()
{
    return [](const StepRow &row) {
        return QVariant(
            FORMATA_VALOR(FORMATA_DECIMAL(3, StepRow::decimalText(row.value(QStringLiteral("QUANT")))), 16));
    };
}

} // namespace

QString ObraStep::sql(const RunContext &) const
{
    return QStringLiteral("SELECT * FROM CADOBRA A") + obrasDoMes();
}

const RecordLayout &ObraStep::layout() const
{
    static const RecordLayout layout{
        {1, 1, 4, F::NumeroDireita, unidadeGestora()},
        {2, 5, 10, F::TextoLimpo, column(QStringLiteral("NUMERO"))},
        {3, 15, 8, F::Data, column(QStringLiteral("DATA"))},
        {4, 23, 255, F::TextoLimpo, semQuebras(QStringLiteral("DESCRICAO"))},
        {5, 278, 6, F::NumeroDireita, column(QStringLiteral("PRAZO"))},
        {6, 284, 8, F::Data, column(QStringLiteral("DTSITU"))},
        {7, 292, 8, F::Data, column(QStringLiteral("DATAREC"))},
        {8, 300, 8, F::Data, column(QStringLiteral("DATAINI"))},
        {9, 308, 8, F::Data, column(QStringLiteral("DATAINI"))},
        {10, 316, 1, F::NumeroDireita, situacao()},
        {11, 317, 16, F::Valor, column(QStringLiteral("VALOR"))},
        {12, 333, 16, F::Brancos, noValue()},
        {13, 349, 16, F::TextoLimpo, column(QStringLiteral("NUMLIC"))},
        {14, 365, 9, F::Brancos, noValue()},
        {15, 374, 255, F::TextoLimpo, semQuebras(QStringLiteral("JUSTIFICATIVA"))},
        {16, 629, 1, F::Texto, constant(QStringLiteral("N"))},
        {17, 630, 1, F::TextoLimpo, inicio(QStringLiteral("CONTRATO"), 1)},
        {18, 631, 50, F::TextoLimpo, column(QStringLiteral("LOCALIZACAO"))},
        // The cleaning drops the postal code's hyphen.
        {19, 681, 8, F::TextoLimpo, column(QStringLiteral("CEP"))},
        {20, 689, 50, F::TextoLimpo, column(QStringLiteral("BAIRRO"))},
        {21, 739, 6, F::TextoLimpo, inicio(QStringLiteral("FUNCAO"), 5)},
        {22, 745, 1, F::Texto, tipoObra()},
        {23, 746, 2, F::NumeroDireita, unidadeMedida()},
        {24, 748, 16, F::Texto, quantidade()},
    };
    return layout;
}

QString ObraContratoStep::sql(const RunContext &) const
{
    return QStringLiteral("SELECT A.EMPRESA, A.NUMERO, B.CODIGO, EXTRACT(YEAR FROM A.DATA) AS ANO, "
                          "EXTRACT(MONTH FROM A.DATA) AS MES FROM CADOBRA A "
                          "INNER JOIN CONTRATOS B ON B.NUMOBRA = A.NUMERO")
        + obrasDoMes();
}

const RecordLayout &ObraContratoStep::layout() const
{
    static const RecordLayout layout{
        {1, 1, 4, F::NumeroDireita, unidadeGestora()},
        {2, 5, 10, F::TextoLimpo, column(QStringLiteral("NUMERO"))},
        {3, 15, 16, F::TextoLimpo, column(QStringLiteral("CODIGO"))},
        {4, 31, 6, F::NumeroDireita, competencia()},
    };
    return layout;
}

QString ObraFisStep::sql(const RunContext &) const
{
    return QStringLiteral("SELECT A.EMPRESA, A.NUMERO, B.NUMFISCAL, B.DTINI, B.DTFIM, "
                          "EXTRACT(YEAR FROM A.DATA) AS ANO, EXTRACT(MONTH FROM A.DATA) AS MES FROM CADOBRA A "
                          "INNER JOIN CADOBRAFISCAL B ON B.NUMOBRA = A.NUMERO")
        + obrasDoMes();
}

const RecordLayout &ObraFisStep::layout() const
{
    static const RecordLayout layout{
        {1, 1, 4, F::NumeroDireita, unidadeGestora()},
        {2, 5, 10, F::TextoLimpo, column(QStringLiteral("NUMERO"))},
        {3, 15, 16, F::Brancos, noValue()},
        {4, 31, 10, F::TextoLimpo, column(QStringLiteral("NUMFISCAL"))},
        {5, 41, 6, F::NumeroDireita, competencia()},
        {6, 47, 8, F::Data, column(QStringLiteral("DTINI"))},
        {7, 55, 8, F::Data, column(QStringLiteral("DTFIM"))},
    };
    return layout;
}

QString ObraMedStep::sql(const RunContext &) const
{
    return QStringLiteral("SELECT A.EMPRESA, A.NUMERO, B.NUMMED, EXTRACT(YEAR FROM A.DATA) AS ANO, "
                          "EXTRACT(MONTH FROM A.DATA) AS MES, B.DTINI, B.DTFIM, B.DTMED, B.VALOR, B.NOTA, "
                          "B.DTNOTA, B.NUMFISCAL1, B.NUMFISCAL2, B.CPF, B.NOME FROM CADOBRA A "
                          "INNER JOIN CADOBRAMEDICAO B ON B.NUMOBRA = A.NUMERO")
        + obrasDoMes();
}

const RecordLayout &ObraMedStep::layout() const
{
    static const RecordLayout layout{
        {1, 1, 4, F::NumeroDireita, unidadeGestora()},
        {2, 5, 10, F::TextoLimpo, column(QStringLiteral("NUMERO"))},
        {3, 15, 10, F::TextoLimpo, column(QStringLiteral("NUMMED"))},
        {4, 25, 6, F::NumeroDireita, competencia()},
        {5, 31, 8, F::Data, column(QStringLiteral("DTINI"))},
        {6, 39, 8, F::Data, column(QStringLiteral("DTFIM"))},
        {7, 47, 8, F::Data, column(QStringLiteral("DTMED"))},
        {8, 55, 16, F::Valor, column(QStringLiteral("VALOR"))},
        {9, 71, 20, F::TextoLimpo, column(QStringLiteral("NOTA"))},
        {10, 91, 8, F::Data, column(QStringLiteral("DTNOTA"))},
        {11, 99, 10, F::TextoLimpo, column(QStringLiteral("NUMFISCAL1"))},
        {12, 109, 10, F::TextoLimpo, column(QStringLiteral("NUMFISCAL2"))},
        {13, 119, 11, F::TextoLimpo, column(QStringLiteral("CPF"))},
        {14, 130, 100, F::TextoLimpo, column(QStringLiteral("NOME"))},
    };
    return layout;
}

// The whole register goes in every month, for every entity.
QString FiscalStep::sql(const RunContext &) const
{
    return QStringLiteral("SELECT * FROM CADFISCAL");
}

const RecordLayout &FiscalStep::layout() const
{
    static const RecordLayout layout{
        {1, 1, 4, F::NumeroDireita, unidadeGestora()},
        {2, 5, 10, F::TextoLimpo, column(QStringLiteral("CODIGO"))},
        {3, 15, 50, F::TextoLimpo, column(QStringLiteral("NOME"))},
        {4, 65, 16, F::TextoLimpo, column(QStringLiteral("CREA"))},
        {5, 81, 20, F::Texto, soNumeros(QStringLiteral("CPF"))},
    };
    return layout;
}
