#include "sigfis_files/budget_structure_files.h"

#include "format/text_format.h"
#include "generation/run_context.h"
#include "generation/step_row.h"
#include "sigfis_files/common_fields.h"

using F = FieldFormat;

namespace {

FieldSource cpfResponsavel()
{
    return [](const StepRow &row) { return QVariant(SO_NUMEROS(row.run().inputs().cpf)); };
}

FieldSource inicioMandato()
{
    return [](const StepRow &row) { return QVariant(SO_NUMEROS(row.run().inputs().dataInicioMandato)); };
}

// "1" for odd kinds of action (projects), "2" for even ones (activities),
// "3" for anything else.
FieldSource tipoProjetoAtividade()
{
    return [](const StepRow &row) {
        const QString tipo = row.text(QStringLiteral("TIPOATIV"));
        if (tipo == QLatin1String("1") || tipo == QLatin1String("3") || tipo == QLatin1String("5")
            || tipo == QLatin1String("7"))
            return QVariant(QStringLiteral("1"));
        if (tipo == QLatin1String("2") || tipo == QLatin1String("4") || tipo == QLatin1String("6")
            || tipo == QLatin1String("8"))
            return QVariant(QStringLiteral("2"));
        return QVariant(QStringLiteral("3"));
    };
}

} // namespace

// The join is on the power alone: every organ of a power with a budget line
// of the entity is listed.
QString OrgaoStep::sql(const RunContext &) const
{
    return QStringLiteral("SELECT DISTINCT (A.PODER||A.ORGAO) AS ORGAO, A.NOME FROM TABORGAO A  "
                          "INNER JOIN DESORC B ON B.PODER = A.PODER WHERE  (B.EMPRESA = :EMPRESA)");
}

const RecordLayout &OrgaoStep::layout() const
{
    static const RecordLayout layout{
        {1, 1, 4, F::NumeroDireita, anoReferencia()},
        {2, 5, 4, F::NumeroDireita, unidadeGestora()},
        {3, 9, 4, F::NumeroDireita, column(QStringLiteral("ORGAO"))},
        {4, 13, 50, F::TextoLimpo, column(QStringLiteral("NOME"))},
        {5, 63, 6, F::Texto, constant(QStringLiteral("000000"))},
        {6, 69, 11, F::Texto, cpfResponsavel()},
        {7, 80, 1, F::Texto, constant(QStringLiteral("1"))},
        {8, 81, 8, F::Texto, inicioMandato()},
        {9, 89, 1, F::Texto, constant(QStringLiteral("1"))},
    };
    return layout;
}

QString UnidOrcaStep::sql(const RunContext &) const
{
    return QStringLiteral("SELECT   DISTINCT (A.PODER||A.ORGAO) AS ORGAO, A.NOME, A.UNIDADE FROM TABUNIDADE A  "
                          "INNER JOIN DESORC B ON B.CODLO = A.CODLO    WHERE    (B.EMPRESA = :EMPRESA)");
}

const RecordLayout &UnidOrcaStep::layout() const
{
    static const RecordLayout layout{
        {1, 1, 4, F::NumeroDireita, anoReferencia()},
        {2, 5, 4, F::NumeroDireita, unidadeGestora()},
        {3, 9, 4, F::NumeroDireita, column(QStringLiteral("ORGAO"))},
        {4, 13, 50, F::TextoLimpo, column(QStringLiteral("NOME"))},
        {5, 63, 6, F::Texto, constant(QStringLiteral("000000"))},
        {6, 69, 4, F::NumeroDireita, column(QStringLiteral("ORGAO"))},
    };
    return layout;
}

// A programme yields its budget-law total and, when it differs, its
// allocation total; the union drops identical rows.
QString ProgramaStep::sql(const RunContext &) const
{
    return QStringLiteral(
        "SELECT A.PROGRAMA, A.NOME, SUM(COALESCE(B.DOTAC,0)) AS VALOR FROM TABPROGRAMA A     "
        "INNER JOIN DESORC B ON A.PROGRAMA = B.PROGRAMA     WHERE B.EMPRESA = :EMPRESA OR B.EMPRESA IS NULL "
        "    GROUP BY A.PROGRAMA, A.NOME "
        "UNION "
        "SELECT A.PROGRAMA, A.NOME, SUM(B.DOTAC) AS VALOR FROM TABPROGRAMA A "
        "    INNER JOIN DESDIS B ON A.PROGRAMA = B.PROGRAMA "
        "    WHERE B.EMPRESA = :EMPRESA OR B.EMPRESA IS NULL "
        "    GROUP BY  A.PROGRAMA, A.NOME");
}

const RecordLayout &ProgramaStep::layout() const
{
    static const RecordLayout layout{
        {1, 1, 4, F::NumeroDireita, column(QStringLiteral("PROGRAMA"))},
        {2, 5, 1, F::Texto, constant(QStringLiteral("0"))},
        {3, 6, 1, F::Texto, constant(QStringLiteral("0"))},
        {4, 7, 50, F::TextoLimpo, column(QStringLiteral("NOME"))},
        {5, 57, 4, F::NumeroDireita, unidadeGestora()},
        {6, 61, 4, F::NumeroDireita, anoReferencia()},
        {7, 65, 120, F::Brancos, noValue()},
        {8, 185, 16, F::Valor, column(QStringLiteral("VALOR"))},
    };
    return layout;
}

QString ProgramappaStep::sql(const RunContext &) const
{
    return QStringLiteral(
        "SELECT A.CODDISCRI, A.DISCRI, A.OBJET, A.ANO, (A.ANO + 3) AS ANO_FINAL,  "
        "(COALESCE(SUM(B.VALOR01),0) + COALESCE(SUM(B.VALOR02),0) + COALESCE(SUM(B.VALOR03),0) + "
        "COALESCE(SUM(B.VALOR04),0)) AS VALOR FROM PPAPROG A   "
        "INNER JOIN PPAACOES B ON B.CODIGO = A.CODIGO AND B.ANO = A.ANO "
        "GROUP BY A.CODDISCRI, A.DISCRI, A.OBJET, A.ANO");
}

const RecordLayout &ProgramappaStep::layout() const
{
    static const RecordLayout layout{
        {1, 1, 4, F::NumeroDireita, column(QStringLiteral("CODDISCRI"))},
        {2, 5, 2, F::Brancos, noValue()},
        {3, 7, 50, F::TextoLimpo, column(QStringLiteral("DISCRI"))},
        {4, 57, 4, F::NumeroDireita, unidadeGestora()},
        {5, 61, 4, F::Brancos, noValue()},
        {6, 65, 120, F::TextoLimpo, semQuebras(QStringLiteral("OBJET"))},
        {7, 185, 16, F::Valor, column(QStringLiteral("VALOR"))},
        {8, 201, 4, F::NumeroDireita, column(QStringLiteral("ANO"))},
        {9, 205, 4, F::NumeroDireita, column(QStringLiteral("ANO_FINAL"))},
    };
    return layout;
}

// In the second branch SQL's precedence reads: the entity, or (no entity and
// a zero budgetary allocation).
QString ProjAtvStep::sql(const RunContext &) const
{
    return QStringLiteral(
        "SELECT   SUBSTRING(A.PROJATIV FROM 1 FOR 1) AS TIPOATIV,   A.PROJATIV, A.NOME, B.FUNCAO, B.SUBFUNCAO, "
        "B.PROGRAMA FROM TABPROJATIV A   INNER JOIN DESORC B ON B.PROJATIV = A.PROJATIV "
        "WHERE B.EMPRESA = :EMPRESA OR B.EMPRESA IS NULL "
        "UNION "
        "SELECT "
        "  SUBSTRING(A.PROJATIV FROM 1 FOR 1) AS TIPOATIV, "
        "  A.PROJATIV, A.NOME, B.FUNCAO, B.SUBFUNCAO, B.PROGRAMA "
        "FROM TABPROJATIV A "
        "  INNER JOIN DESDIS B ON B.PROJATIV = A.PROJATIV "
        "WHERE B.EMPRESA = :EMPRESA OR B.EMPRESA IS NULL "
        "  AND B.DOTAC = 0  AND B.EXTRA = 'N' "
        "GROUP BY A.PROJATIV, A.NOME, B.FUNCAO, B.SUBFUNCAO, B.PROGRAMA");
}

const RecordLayout &ProjAtvStep::layout() const
{
    static const RecordLayout layout{
        {1, 1, 4, F::NumeroDireita, anoReferencia()},
        {2, 5, 4, F::NumeroDireita, unidadeGestora()},
        {3, 9, 1, F::NumeroDireita, tipoProjetoAtividade()},
        {4, 10, 4, F::NumeroDireita, column(QStringLiteral("PROJATIV"))},
        {5, 14, 255, F::TextoLimpo, column(QStringLiteral("NOME"))},
        {6, 269, 120, F::Brancos, noValue()},
        {7, 389, 6, F::Texto, constant(QStringLiteral("000000"))},
        {8, 395, 2, F::NumeroDireita, column(QStringLiteral("FUNCAO"))},
        {9, 397, 4, F::NumeroDireita, column(QStringLiteral("SUBFUNCAO"))},
        {10, 401, 4, F::NumeroDireita, column(QStringLiteral("PROGRAMA"))},
        {11, 405, 120, F::Brancos, noValue()},
        {12, 525, 120, F::Brancos, noValue()},
    };
    return layout;
}
