/*
 * Reads the education payments (function 12) of a period. load checks the period, then adds SQL
 * conditions and filter heading text side by side from the choices. It appends each bound value in
 * the order its placeholder appears, and adds every row into the grand totals. The nature boxes
 * both filter on DESDIS.EXTRA and supply the nature line, which keeps the previous text when
 * neither box is checked.
 */
#include "annexes/education_payments_data.h"

#include "format/decimal.h"
#include "annexes/entity_choice.h"
#include "annexes/statement_query.h"

#include <QVariantList>

EducationPaymentsData EducationPaymentsData::load(const QSqlDatabase &database,
                                                  const EducationPaymentsChoices &choices,
                                                  const QString &previousNatureLine)
{
    // Checks the period before any query, so a missing date stops the load early.
    choices.period.check();

    EducationPaymentsData data;
    data.filterLine = QStringLiteral("Função = 12 ");
    QString conditions;
    // The first two values feed VIEWVAPAG_ORDPG(?, ?), which comes before every placeholder in the
    // WHERE. After them come the entity and then EXTRA, in the order their conditions are added.
    QVariantList values{choices.period.inicio, choices.period.fim};
    if (choices.entity) {
        conditions += QStringLiteral(" AND (D.EMPRESA = ?) ");
        values.append(*choices.entity);
        // For entity 3 the line becomes "Função = 12  - Empresa = 03".
        data.filterLine += QStringLiteral(" - Empresa = ") + entity_choice::codeText(*choices.entity);
    }
    conditions += QStringLiteral(" AND (D.FUNCAO = 12) ");
    if (choices.fundebOnly) {
        conditions += QStringLiteral(" AND ((UPPER(D.TIPO) = UPPER('FM'))    OR (UPPER(D.TIPO) = UPPER('FO'))) ");
        data.filterLine += QStringLiteral(" - Tipo = \"FM\",\"FO\"");
    }
    data.referencia = choices.period.referencia();
    const QString extra = choices.nature.extraValue();
    // An empty value means both boxes or neither is checked, and then no EXTRA condition is added.
    if (!extra.isEmpty()) {
        conditions += QStringLiteral(" AND (D.EXTRA = ?) ");
        values.append(extra);
    }
    data.natureLine = choices.nature.line(previousNatureLine);

    // Grouping by every descriptive column sums VADEM and VAPAG per commitment, payment day and
    // creditor. Rows are ordered by commitment number, then commitment date.
    const QString sql = QStringLiteral(
        "SELECT   P.NEMPG, E.DATAE, P.DTPAG, F.NOME, E.PRODU,   D.PROGRAMA, M.NOME AS PROGRAMA_NOME,   "
        "D.FONGRUPO, G.FONGRUPODESC, D.FONCODIGO, C.FONCODIGODESC,   "
        "D.VINGRUPO, D.VINCODIGO, V.VINCODIGONOME,   SUM(E.VADEM) AS VADEM,   SUM(P.VAPAG) AS VAPAG "
        "FROM VIEWVAPAG_ORDPG(?, ?) P "
        "  INNER JOIN DESPES E     ON E.PKEMP     = P.PKEMP "
        "  INNER JOIN DESDIS D     ON D.FICHA     = P.FICHA "
        "  INNER JOIN DESFOR F     ON F.CODIF     = P.CODIF "
        "  LEFT JOIN TABPROGRAMA M ON M.PROGRAMA  = D.PROGRAMA "
        "  LEFT JOIN FONGRUPO G    ON G.FONGRUPO  = D.FONGRUPO "
        "  LEFT JOIN FONCODIGO C   ON C.FONCODIGO = D.FONCODIGO "
        "  LEFT JOIN VINCODIGO V   ON V.VINGRUPO  = D.VINGRUPO AND V.VINCODIGO = D.VINCODIGO "
        "WHERE     (D.FICHA IS NOT NULL)")
        + conditions
        + QStringLiteral(" GROUP BY    P.NEMPG, E.DATAE, P.DTPAG, F.NOME, E.PRODU, D.PROGRAMA, M.NOME, "
                         "   D.FONGRUPO, G.FONGRUPODESC, D.FONCODIGO, C.FONCODIGODESC, "
                         "   D.VINGRUPO, D.VINCODIGO, V.VINCODIGONOME ORDER BY 1,2 ");

    QSqlQuery query = runStatementQuery(database, sql, values);
    while (query.next()) {
        EducationPaymentRow row;
        row.nempg = query.value(0).toInt();
        row.datae = query.value(1).toDate();
        row.dtpag = query.value(2).toDate();
        row.nome = query.value(3).toString();
        row.produ = query.value(4).toString();
        row.programa = query.value(5).toString();
        row.programaNome = query.value(6).toString();
        row.fongrupo = query.value(7).toString();
        row.fongrupodesc = query.value(8).toString();
        row.foncodigo = query.value(9).toString();
        row.foncodigodesc = query.value(10).toString();
        row.vingrupo = query.value(11).toString();
        row.vincodigo = query.value(12).toString();
        row.vincodigonome = query.value(13).toString();
        row.vadem = Decimal::fromAmount(query.value(14));
        row.vapag = Decimal::fromAmount(query.value(15));
        // The grand totals add up every grouped row, none skipped.
        data.totalVadem += row.vadem;
        data.totalVapag += row.vapag;
        data.rows.append(row);
    }
    checkStatementRows(query);
    return data;
}
