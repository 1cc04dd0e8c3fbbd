#include "annexes/annex_ix_data.h"

#include "format/decimal.h"
#include "annexes/statement_query.h"

#include <QVariantList>

AnnexIxData AnnexIxData::load(const QSqlDatabase &database, const AnnexIxChoices &choices,
                              const QString &previousNatureLine)
{
    choices.period.check();

    AnnexIxData data;
    const QString group = choices.linkGroup.trimmed();
    const QString code = choices.linkCode.trimmed();
    if (!group.isEmpty())
        data.filterLine = QStringLiteral("VINGRUPO = ") + group + QStringLiteral(" VINCODIGO = ") + code;
    const bool byAccount = !choices.account.trimmed().isEmpty();
    if (byAccount)
        data.filterLine += QStringLiteral(" - CONTA BANCÁRIA: ") + choices.account + QStringLiteral(" -");
    data.referencia = choices.period.referencia();
    data.natureLine = choices.nature.line(previousNatureLine);

    QString conditions;
    QVariantList values{choices.period.inicio, choices.period.fim};
    if (choices.entity) {
        conditions += QStringLiteral(" and DD.Empresa = ? ");
        values.append(*choices.entity);
    }
    // No link chosen means no link condition: payments of commitments
    // without a link belong to the list too. A link's start is matched as
    // typed, wildcards included.
    if (!group.isEmpty()) {
        conditions += QStringLiteral(" and DP.vingrupo starting with ? ");
        values.append(group);
    }
    if (!code.isEmpty()) {
        conditions += QStringLiteral(" and DP.vincodigo starting with ? ");
        values.append(code);
    }
    const QString extra = choices.nature.extraValue();
    if (!extra.isEmpty()) {
        conditions += QStringLiteral(" and DD.extra = ? ");
        values.append(extra);
    }

    // Both columns come from the payment order's first cheque as stored, the
    // first issued: the record position orders the cheques of an order paid
    // from several accounts, where neither account nor number tells.
    const QString sql = QStringLiteral(
        "SELECT VW.NEMPG, DP.DATAE, VW.VAPAG, DP.DESCO, VW.DTPAG, "
        "(SELECT FIRST 1 CONTA FROM CHEQORD WHERE CHEQORD.ORDPG=VW.ORDPG ORDER BY RDB$DB_KEY) AS CONTA, "
        "(SELECT FIRST 1 CHEQN FROM CHEQORD WHERE CHEQORD.ORDPG=VW.ORDPG ORDER BY RDB$DB_KEY) AS NROCHEQUE, "
        "DP.PROC, DF.NOME FROM VIEWVAPAG_ORDPG(?, ?) VW "
        "INNER JOIN DESPES DP ON DP.PKEMP = VW.PKEMP "
        "INNER JOIN DESDIS DD ON DD.FICHA = VW.FICHA "
        "INNER JOIN DESFOR DF ON DF.CODIF = VW.CODIF "
        "WHERE DD.FICHA IS NOT NULL ") + conditions + QStringLiteral(" ORDER BY 1,2 ");

    QSqlQuery query = runStatementQuery(database, sql, values);
    while (query.next()) {
        AnnexIxRow row;
        row.nempg = query.value(0).toInt();
        row.datae = query.value(1).toDate();
        row.vapag = Decimal::fromAmount(query.value(2));
        row.desco = Decimal::fromAmount(query.value(3));
        row.dtpag = query.value(4).toDate();
        row.conta = query.value(5).toString();
        row.nrocheque = query.value(6).toString();
        row.proc = query.value(7).toString();
        row.nome = query.value(8).toString();
        // The account is matched after the rows arrive, against the text as
        // typed.
        if (byAccount && row.conta != choices.account)
            continue;
        data.totalVapag += row.vapag;
        data.totalDesco += row.desco;
        data.rows.append(row);
    }
    checkStatementRows(query);
    return data;
}
