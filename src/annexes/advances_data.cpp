/*
 * Loads the advances statement's data. One query through runStatementQuery joins each 'AD'
 * commitment to its entity, its rendering record and its supplier. Each result row becomes an
 * AdvanceRow, appended in the query's order.
 */
#include "annexes/advances_data.h"

#include "format/decimal.h"
#include "annexes/statement_query.h"

AdvancesData AdvancesData::load(const QSqlDatabase &database)
{
    // The statement prints one group per entity: the rows come entity by
    // entity so that an entity's advances are not split among groups.
    QSqlQuery query = runStatementQuery(
        database,
        QStringLiteral("SELECT E.NOME, D.CODIF, F.NOME AS FORNECEDOR, D.VADEM, D.PROC, D.DATAE, "
                       "A.DTPRESTACAO, A.OBS FROM DESPES D "
                       "INNER JOIN DESDIS I ON I.FICHA = D.FICHA "
                       "INNER JOIN TABEMPRESA E ON E.EMPRESA = I.EMPRESA "
                       "INNER JOIN DESPESAD A ON A.PKEMP = D.PKEMP "
                       "INNER JOIN DESFOR F ON F.CODIF = D.CODIF "
                       "WHERE D.TPEM = 'AD' ORDER BY E.NOME, D.DATAE, D.PKEMP"));
    AdvancesData data;
    while (query.next()) {
        AdvanceRow row;
        row.nome = query.value(0).toString();
        row.codif = query.value(1).toInt();
        row.fornecedor = query.value(2).toString();
        row.vadem = Decimal::fromAmount(query.value(3));
        row.proc = query.value(4).toString();
        row.datae = query.value(5).toDate();
        // The limit is derived rather than read. addDays counts the month lengths, so day 10 of
        // January gives day 11 of March in a common year (21 + 28 + 11 days).
        row.dtlimite = row.datae.addDays(60);
        row.dtprestacao = query.value(6).toDate();
        row.obs = query.value(7).toString();
        data.rows.append(row);
    }
    // This check comes after the loop because next() also returns false when fetching fails.
    checkStatementRows(query);
    return data;
}
