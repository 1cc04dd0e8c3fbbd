#include "sigfis_files/common_fields.h"

#include "format/documents.h"
#include "format/text_format.h"
#include "generation/run_context.h"
#include "generation/step_row.h"

FieldSource unidadeGestora()
{
    return named([](const StepRow &row) { return QVariant(row.run().unidade()); }, QStringLiteral("UNIDADE GESTORA"));
}

FieldSource anoReferencia()
{
    return [](const StepRow &row) { return QVariant(row.run().anoReferencia()); };
}

FieldSource competenciaReferencia()
{
    return [](const StepRow &row) { return QVariant(row.run().period().last().toString(QStringLiteral("yyyyMM"))); };
}

FieldSource exercicio()
{
    return [](const StepRow &row) { return QVariant(QString::number(row.run().exercicio())); };
}

FieldSource unidadeOrcamentaria(const QString &column)
{
    return named([column](const StepRow &row) { return QVariant(row.text(column).left(4)); }, column);
}

FieldSource competencia(const QString &ano, const QString &mes)
{
    return [ano, mes](const StepRow &row) { return QVariant(row.text(ano) + ZEROS_ESQUERDA(row.text(mes), 2)); };
}

FieldSource tipoDocumento(const QString &column)
{
    return named(
        [column](const StepRow &row) {
            return QVariant(ESCOLHE_POR_DOCUMENTO(row.text(column), QStringLiteral("1"), QStringLiteral("2")));
        },
        QStringLiteral("TIPO DE DOCUMENTO DE ") + column);
}

FieldSource soNumeros(const QString &column)
{
    return named([column](const StepRow &row) { return QVariant(SO_NUMEROS(row.text(column))); }, column);
}

FieldSource caracteres(const QString &column, int first, int count)
{
    return named([column, first, count](const StepRow &row) { return QVariant(row.text(column).mid(first - 1, count)); },
                 column);
}

FieldSource semQuebras(const QString &column)
{
    return named([column](const StepRow &row) { return QVariant(REMOVE_QUEBRAS(row.text(column))); }, column);
}

FieldSource tipoAcao(QString (*limpa)(const QString &))
{
    return [limpa](const StepRow &row) {
        const QString tipo = limpa(row.text(QStringLiteral("PROJATIV"))).left(1);
        return QVariant(tipo == QLatin1String("0") ? QStringLiteral("3") : tipo);
    };
}

FieldSource fonteTce(const QString &column)
{
    return [column](const StepRow &row) { return QVariant(row.run().DEVOLVE_FONTE(row.text(column))); };
}

QString entityFilter(const QString &column)
{
    return QStringLiteral("(%1 = :EMPRESA OR %1 IS NULL)").arg(column);
}

QString periodFilter(const QString &column)
{
    return QStringLiteral("(%1 >= :DTINI AND %1 <= :DTFIM)").arg(column);
}
