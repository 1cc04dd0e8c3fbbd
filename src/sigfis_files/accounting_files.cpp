#include "sigfis_files/accounting_files.h"

#include "format/calendar.h"
#include "format/codes.h"
#include "generation/run_context.h"
#include "generation/step_row.h"
#include "relationships/chart_working_copy.h"
#include "sigfis_files/common_fields.h"

#include <QDate>

#include <optional>

using F = FieldFormat;

namespace {

constexpr int kSeqContaContabil = 15;
const QString kPlanoContas = QStringLiteral("PLANO_CONTAS_RJ.XML");

// "C" and "D" as they are; any other nature is mixed.
FieldSource natureza()
{
    return [](const StepRow &row) {
        const QString dc = row.text(QStringLiteral("D_C"));
        return QVariant(dc == QLatin1String("C") || dc == QLatin1String("D") ? dc : QStringLiteral("M"));
    };
}

FieldSource classeConta()
{
    return [](const StepRow &row) { return QVariant(CLASSIFICA_CONTA(row.text(QStringLiteral("BALCO")))); };
}

// yyyymm of a date column, empty for a null date.
FieldSource anoMes(const QString &column)
{
    return [column](const StepRow &row) {
        return QVariant(row.value(column).toDate().toString(QStringLiteral("yyyyMM")));
    };
}

// The reconciliation item's date as ddmmyyyy; an item without a valid date
// belongs to the month's last day.
QString dataItem(const StepRow &row)
{
    const QDate dtlan = row.value(QStringLiteral("DTLAN")).toDate();
    if (DATA_VALIDA(dtlan))
        return DATA_DDMMAAAA(dtlan);
    return row.run().period().last().toString(QStringLiteral("ddMMyyyy"));
}

FieldSource dataItemSource()
{
    return [](const StepRow &row) { return QVariant(dataItem(row)); };
}

FieldSource anoItem()
{
    return [](const StepRow &row) { return QVariant(dataItem(row).mid(4, 4)); };
}

FieldSource anoMesItem()
{
    return [](const StepRow &row) {
        const QString data = dataItem(row);
        return QVariant(data.mid(4, 4) + data.mid(2, 2));
    };
}

// The reconciliation row's group; none when it is not a number.
std::optional<int> grupo(const StepRow &row)
{
    bool ok = false;
    const int value = row.value(QStringLiteral("GRUPO")).toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// The court's kind of a reconciliation item; empty for an unknown group.
QString tipoItem(const StepRow &row)
{
    switch (grupo(row).value_or(-1)) {
    case 0:
        return QStringLiteral("3");
    case 1:
        return QStringLiteral("1");
    case 2:
        return QStringLiteral("4");
    case 3:
        return QStringLiteral("5");
    case 4:
        return QStringLiteral("2");
    default:
        return {};
    }
}

FieldSource tipoItemSource()
{
    return [](const StepRow &row) { return QVariant(tipoItem(row)); };
}

// The account's balance for the balance row (group 0), the item's amount otherwise.
FieldSource valorItem()
{
    return [](const StepRow &row) {
        const std::optional<int> g = grupo(row);
        return row.value(g && *g < 1 ? QStringLiteral("SALDO") : QStringLiteral("VALOR"));
    };
}

// The largest entry number of each pending item's document number and date:
// of the book entries for items that come from them (origin "O"), of the
// bank statement entries by their posting date for the others ("B"). One
// row per item of the entity's accounts that has such an entry.
QString numerosLancamentoSql()
{
    return QStringLiteral("SELECT ORIGEM, CHEQN, DTLAN, LANCAMENTO FROM (SELECT "
                          "IIF(A.ORIGEM_LANCAMENTO = 'O', 'O', 'B') AS ORIGEM, A.CHEQN, A.DTLAN, "
                          "IIF(A.ORIGEM_LANCAMENTO = 'O', "
                          "(SELECT MAX(O.REG) FROM ORDCAI O WHERE O.CHEQN = A.CHEQN AND O.DTLAN = A.DTLAN), "
                          "(SELECT MAX(K.NLANC) FROM ORDCAIBANCO K "
                          "WHERE K.CHEQN = A.CHEQN AND K.DTCONTABILIZADO = A.DTLAN)) AS LANCAMENTO "
                          "FROM CONCILIA(:DTFIM) A INNER JOIN DESCON B ON B.CONTA = A.CONTA WHERE ")
        + entityFilter(QStringLiteral("B.EMPRESA"))
        + QStringLiteral(" AND (A.GRUPO < 5) AND A.CHEQN IS NOT NULL) "
                         "WHERE LANCAMENTO IS NOT NULL");
}

// The largest entry number with the item's document number and date, as
// numerosLancamentoSql gives them. Balance rows and bank debits, and items
// without origin or document, have none (0).
FieldSource numeroLancamento()
{
    return [](const StepRow &row) {
        const QString tipo = tipoItem(row);
        const QString origem = row.text(QStringLiteral("ORIGEM_LANCAMENTO"));
        const QString cheque = row.text(QStringLiteral("CHEQN"));
        if (tipo == QLatin1String("3") || tipo == QLatin1String("5") || origem.isEmpty() || cheque.isEmpty())
            return QVariant(QStringLiteral("0"));
        static const QString sql = numerosLancamentoSql();
        // An item without a date has no entry: its date never equals one.
        const QVariant lancamento = row.run()
                                        .lookedUp(sql, {origem == QLatin1String("O") ? QStringLiteral("O") : QStringLiteral("B"),
                                                        cheque, row.text(QStringLiteral("DTLAN"))})
                                        .value(0);
        return lancamento.isNull() ? QVariant(QStringLiteral("0")) : lancamento;
    };
}

} // namespace

// Every account of the entity with any movement, and every title account of
// the general chart ("00" in digits 5 and 6), once per financial account tied
// to it.
QString ContaContStep::sql(const RunContext &) const
{
    return QStringLiteral(
               "SELECT DISTINCT     CONPLA_KEBO.BALCO,     CONPLA_KEBO.CODIGO_TCE,     CONPLA_KEBO.SEQ_TCE,     "
               "CONPLA_KEBO.TITCO,     CONPLA_KEBO.D_C,     SUBSTRING(CONPLA_KEBO.BALCO FROM 5 FOR 2) AS ESCRITURADA,     "
               "SUBSTRING(CONPLA_KEBO.BALCO FROM 1 FOR 1) AS CONTABIL,     "
               "DESCON.BANCO, DESCON.AGENCIA, DESCON.CONTA, DESCON.FONCODIGO FROM CONPLA_KEBO     "
               "INNER JOIN CONDIA ON CONDIA.BALCO = CONPLA_KEBO.BALCO AND CONDIA.EMPRESA = CONPLA_KEBO.EMPRESA     "
               "LEFT  JOIN DESCON ON DESCON.BALCO = CONPLA_KEBO.BALCO     WHERE ")
        + entityFilter(QStringLiteral("CONPLA_KEBO.EMPRESA"))
        + QStringLiteral(" UNION "
                         " SELECT DISTINCT "
                         "    CONPLA.BALCO, "
                         "    CONPLA.CODIGO_TCE, "
                         "    CONPLA.SEQ_TCE, "
                         "    CONPLA.TITCO, "
                         "    CONPLA.D_C, "
                         "    SUBSTRING(CONPLA.BALCO FROM 5 FOR 2) AS ESCRITURADA, "
                         "    SUBSTRING(CONPLA.BALCO FROM 1 FOR 1) AS CONTABIL, "
                         "    DESCON.BANCO, DESCON.AGENCIA, DESCON.CONTA, DESCON.FONCODIGO "
                         "FROM CONPLA "
                         "   LEFT JOIN DESCON ON DESCON.BALCO = CONPLA.BALCO "
                         "   WHERE  SUBSTRING(CONPLA.BALCO FROM 5 FOR 2) = '00' "
                         "ORDER BY 1");
}

const RecordLayout &ContaContStep::layout() const
{
    static const RecordLayout layout{
        {1, 1, 4, F::NumeroDireita, anoReferencia()},
        {2, 5, 4, F::NumeroDireita, unidadeGestora()},
        {3, 9, 34, F::TextoLimpo, column(QStringLiteral("BALCO"))},
        {4, 43, 1, F::NumeroDireita, classeConta()},
        {5, 44, 6, F::NumeroDireita, competenciaReferencia()},
        {6, 50, 34, F::Brancos, noValue()},
        {7, 84, 4, F::TextoLimpo, column(QStringLiteral("SEQ_TCE"))},
        {8, 88, 4, F::Brancos, noValue()},
        {9, 92, 50, F::TextoLimpo, column(QStringLiteral("TITCO"))},
        {10, 142, 4, F::Brancos, noValue()},
        {11, 146, 1, F::Texto, natureza()},
        {12, 147, 1, F::Texto, constant(QStringLiteral("1"))},
        {13, 148, 4, F::NumeroDireita, column(QStringLiteral("BANCO"))},
        {14, 152, 12, F::TextoLimpo, column(QStringLiteral("AGENCIA"))},
        {15, 164, 10, F::TextoLimpo, column(QStringLiteral("CONTA"))},
        {16, 174, 4, F::NumeroDireita, fonteTce()},
    };
    return layout;
}

QString ContaContStep::record(const StepRow &row) const
{
    QString record = layout().render(row);
    // Exercises up to 2008 end before the last field, the funding source.
    if (row.run().period().year() <= 2008)
        record.truncate(layout().fields().last().start - 1);
    return record;
}

void ContaContStep::begin(const RunContext &run)
{
    run.courtTable(kPlanoContas);
}

// The court reads the account by its sequence number: one that is not the
// chart's number of the related code sends the account as another.
void ContaContStep::validate(const StepRow &row, StepReport &report) const
{
    const QString codigoTce = row.text(QStringLiteral("CODIGO_TCE")).trimmed();
    const QString seqTce = row.text(QStringLiteral("SEQ_TCE"));
    const QString balco = row.text(QStringLiteral("BALCO"));
    const QString conta = QStringLiteral(" (CONTA. ") + balco + QStringLiteral(")");
    QString erro;
    if (seqTce.isEmpty())
        erro = QStringLiteral("INFORMAÇÃO DE RELACIONAMENTO DE CODIGO DO TCE INVÁLIDO") + conta;
    else if (const ChartRelation relation = chartRelation(codigoTce, seqTce, row.run().courtTable(kPlanoContas));
             relation == ChartRelation::ContaInexistente)
        erro = QStringLiteral("CÓDIGO DO TCE (") + codigoTce + QStringLiteral(") NÃO EXISTE NO ELENCO DE CONTAS DO TCE-RJ")
            + conta;
    else if (relation == ChartRelation::SequenciaDivergente)
        erro = QStringLiteral("SEQUÊNCIA DO TCE (") + seqTce.trimmed() + QStringLiteral(") NÃO É A DO CÓDIGO ")
            + codigoTce + QStringLiteral(" NO ELENCO DE CONTAS DO TCE-RJ") + conta;
    else
        return;
    report.logError(kSeqContaContabil, QStringLiteral("CONTA CONTABIL"),
                    QStringLiteral("INFORME NO MODULO ATUAL MENU \"RELACIONAMENTO DAS TABELAS\" - "
                                   "\"RELACIONAMENTO DO PLANO DE CONTAS\""),
                    erro, balco, {LogTargetKind::PlanoContas, balco, row.run().entidade()});
}

// Per account and kind of movement ("1" opening, "2" closing, "3" ordinary).
QString MovContaStep::sql(const RunContext &run) const
{
    return QStringLiteral("SELECT   A.BALCO,   CASE   WHEN (A.IE IN (1,2)) THEN '1'   WHEN (A.IE IN (35,36)) THEN '2'   "
                          "ELSE '3' END AS IE,   EXTRACT(YEAR FROM A.DATAE) AS ANO, EXTRACT(MONTH FROM A.DATAE) AS MES,   "
                          "SUM(A.DEBIT) AS DEBIT, SUM(A.CREDI) AS CREDI FROM CONDIA A   "
                          "INNER JOIN CONPLA_KEBO B ON B.BALCO = A.BALCO AND B.EMPRESA = A.EMPRESA WHERE          ")
        + periodFilter(QStringLiteral("A.DATAE")) + QStringLiteral("      AND ")
        + entityFilter(QStringLiteral("A.EMPRESA")) + QStringLiteral(" ")
        + (run.ignorarContasSemRelacionamento() ? QStringLiteral(" AND (B.SEQ_TCE IS NOT NULL) ") : QString())
        + QStringLiteral("GROUP BY  1,2,3,4 ORDER BY 3,2 ");
}

const RecordLayout &MovContaStep::layout() const
{
    static const RecordLayout layout{
        {1, 1, 4, F::NumeroDireita, column(QStringLiteral("ANO"))},
        {2, 5, 4, F::NumeroDireita, unidadeGestora()},
        {3, 9, 34, F::Texto, soNumeros(QStringLiteral("BALCO"))},
        {4, 43, 1, F::Texto, column(QStringLiteral("IE"))},
        {5, 44, 6, F::NumeroDireita, competencia()},
        {6, 50, 16, F::Valor, column(QStringLiteral("DEBIT"))},
        {7, 66, 16, F::Valor, column(QStringLiteral("CREDI"))},
    };
    return layout;
}

// The reconciliation at the month's last day, without the accounts of 3111
// and without items whose balance rounds to zero.
QString ConciliaStep::sql(const RunContext &run) const
{
    return QStringLiteral("SELECT B.BALCO, A.GRUPO, A.NOME, A.DTLAN, A.CHEQN, "
                          "(COALESCE(A.CREDI,0)+ COALESCE(A.DEBIT,0)) AS VALOR, A.SALDO, B.EMPRESA, "
                          "A.ORIGEM_LANCAMENTO      FROM CONCILIA(:DTFIM) A "
                          "     INNER JOIN DESCON      B ON B.CONTA = A.CONTA "
                          "     INNER JOIN CONPLA_KEBO P ON P.BALCO = B.BALCO AND P.EMPRESA = B.EMPRESA "
                          "     WHERE         ")
        + entityFilter(QStringLiteral("B.EMPRESA"))
        + QStringLiteral("     AND (A.GRUPO < 5) "
                         "    AND (B.BALCO NOT LIKE '3111%') "
                         "    AND (CAST(A.SALDO AS NUMERIC(14,2)) <> 0) ")
        + (run.ignorarContasSemRelacionamento() ? QStringLiteral("        AND P.SEQ_TCE IS NOT NULL") : QString());
}

const RecordLayout &ConciliaStep::layout() const
{
    static const RecordLayout layout{
        {1, 1, 4, F::NumeroDireita, anoItem()},
        {2, 5, 4, F::NumeroDireita, unidadeGestora()},
        {3, 9, 34, F::Texto, soNumeros(QStringLiteral("BALCO"))},
        {4, 43, 6, F::NumeroDireita, anoMesItem()},
        {5, 49, 1, F::Texto, constant(QStringLiteral("0"))},
        {6, 50, 1, F::NumeroDireita, tipoItemSource()},
        {7, 51, 100, F::TextoLimpo, column(QStringLiteral("NOME"))},
        {8, 151, 8, F::Texto, dataItemSource()},
        {9, 159, 16, F::Valor, valorItem()},
        {10, 175, 8, F::NumeroDireita, numeroLancamento()},
    };
    return layout;
}

// Book entries dated before the month and reconciled during it.
QString RegularizaStep::sql(const RunContext &) const
{
    return QStringLiteral("SELECT   A.REG, A.DTLAN, A.CHEQN, A.NOME, (A.CREDI+A.DEBIT) AS VALOR, A.CONCILIADO, "
                          "A.DTCONCILIA,   B.BALCO, B.EMPRESA, A.CONTA FROM ORDCAI A "
                          "         INNER JOIN DESCON      B ON B.CONTA = A.CONTA "
                          "         INNER JOIN CONPLA_KEBO P ON P.BALCO = B.BALCO AND P.EMPRESA = B.EMPRESA "
                          "WHERE         ")
        + entityFilter(QStringLiteral("B.EMPRESA"))
        + QStringLiteral("     AND (B.BALCO NOT LIKE '3111%') "
                         "    AND (A.DTLAN < :DTINI) "
                         "    AND ")
        + periodFilter(QStringLiteral("A.DTCONCILIA"));
}

const RecordLayout &RegularizaStep::layout() const
{
    static const RecordLayout layout{
        {1, 1, 4, F::Texto, exercicio()},
        {2, 5, 4, F::NumeroDireita, unidadeGestora()},
        {3, 9, 34, F::TextoLimpo, column(QStringLiteral("BALCO"))},
        {4, 43, 6, F::NumeroDireita, anoMes(QStringLiteral("DTLAN"))},
        {5, 49, 2, F::Texto, constant(QStringLiteral("04"))},
        {6, 51, 8, F::Data, column(QStringLiteral("DTLAN"))},
        {7, 59, 8, F::Data, column(QStringLiteral("DTCONCILIA"))},
        {8, 67, 8, F::NumeroDireita, column(QStringLiteral("REG"))},
        {9, 75, 6, F::NumeroDireita, anoMes(QStringLiteral("DTCONCILIA"))},
        {10, 81, 100, F::TextoLimpo, column(QStringLiteral("NOME"))},
        {11, 181, 16, F::Valor, column(QStringLiteral("VALOR"))},
    };
    return layout;
}
