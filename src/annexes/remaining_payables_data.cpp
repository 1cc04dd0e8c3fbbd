/*
 * Loads the commitments still to be paid at 31 December of the chosen exercise, one row per
 * commitment whose chosen amount is positive. The database procedure CALCULA_APAGAR gives the
 * amounts per commitment, and the joins add the process, the supplier's name, the source code and
 * the programme. Rows are numbered and summed while they are read, in commitment-number order.
 */
#include "annexes/remaining_payables_data.h"

#include "format/decimal.h"
#include "annexes/statement_input_error.h"
#include "annexes/statement_query.h"

#include <QDate>

RemainingPayablesData RemainingPayablesData::load(const QSqlDatabase &database,
                                                  const RemainingPayablesChoices &choices)
{
    // The first bound value is the year's last day: exercise 2023 gives 2023-12-31. The entity,
    // when it applies, is appended second, matching the order of the `?` placeholders.
    QVariantList values{QDate(choices.exercise, 12, 31)};
    QString entityCondition;
    if (!choices.consolidated) {
        // Checked before any query is built, so this refusal never touches the database.
        if (!choices.currentEntity)
            throw StatementInputError(
                QStringLiteral("Escolha a Entidade ou marque \"Imprimir Consolidado\"!"), QStringLiteral("cboEntidade"));
        entityCondition = QStringLiteral(" AND B.EMPRESA = ? ");
        values.append(*choices.currentEntity);
    }
    // `%1` appears twice in the SQL, as VADEM and in the `> 0` condition, so rows whose chosen
    // amount is zero or negative are dropped.
    const QString amount = choices.processed ? QStringLiteral("A.PROCESSADO") : QStringLiteral("A.NPROCESSADO");
    const QString sql =
        QStringLiteral("SELECT  D.PROC, F.NOME, T.FONCODIGOTCE, B.PROGRAMA, A.GRUPO, A.NEMPG, %1 AS VADEM "
                       "FROM CALCULA_APAGAR(?) A "
                       " INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
                       " INNER JOIN DESPES D ON D.PKEMP = A.PKEMP "
                       " INNER JOIN DESFOR F ON F.CODIF = A.CODIF "
                       " INNER JOIN FONCODIGO T ON T.FONCODIGO = B.FONCODIGO "
                       "WHERE (B.EXTRA = 'N' or B.BALCO LIKE '3211%') AND %1 > 0 ")
            .arg(amount)
        + entityCondition + QStringLiteral(" ORDER BY A.NEMPG, A.PKEMP");

    RemainingPayablesData data;
    QSqlQuery query = runStatementQuery(database, sql, values);
    while (query.next()) {
        RemainingPayableRow row;
        // The item comes from the count read so far: 1, 2, 3… in the query's ORDER BY order.
        row.item = int(data.rows.size()) + 1;
        row.proc = query.value(0).toString();
        row.nome = query.value(1).toString();
        row.foncodigotce = query.value(2).toString();
        row.programa = query.value(3).toString();
        row.grupo = query.value(4).toString();
        row.nempg = query.value(5).toInt();
        row.vadem = Decimal::fromAmount(query.value(6));
        data.total += row.vadem;
        data.rows.append(row);
    }
    checkStatementRows(query);
    return data;
}
