#include "annexes/annex_ix_report.h"

#include "annexes/payment_list_layout.h"
#include "format/decimal.h"

// Describes Annex IX through a PaymentListLayout and lets layout.definition() produce the report
// definition. The layout takes Letter paper, the title lines, the referencia, the column table and
// the heading. The rows are keyed by the columns' field names, and the two money columns carry the
// grand totals preloaded by AnnexIxData::load. annexIxStatement joins loading and heading to this
// builder.
report::Report buildAnnexIxReport(const AnnexIxData &data, const StatementHeading &heading)
{
    const QString amount = QStringLiteral("#,0.00;-#,0.00");
    PaymentListLayout layout;
    layout.name = QStringLiteral("ANEXO IX - RELAÇÃO DE PAGAMENTOS REALIZADOS");
    layout.paper = QPageSize::Letter;
    // Each heading line is paired with a number. The filter line is added only when load set it,
    // so the list has four or five lines, with the nature line always last.
    layout.headingLines = {{heading.value(QStringLiteral("CLNT1")), 14},
                           {QStringLiteral("ANEXO IX"), 14},
                           {QStringLiteral("RELAÇÃO DE PAGAMENTOS REALIZADOS"), 12}};
    if (!data.filterLine.isEmpty())
        layout.headingLines.append({data.filterLine, 12});
    layout.headingLines.append({data.natureLine, 12});
    layout.referencia = data.referencia;
    // The widths add up to 266.7 (20+22+30+28+22+28+24+92.7). Only VAPAG and DESCO carry a last
    // member, the matching total of the data as a string. Only NOME has the sixth member set to
    // true.
    layout.columns = {
        {QStringLiteral("Nº do\nEmpenho"), QStringLiteral("NEMPG"), 20, Qt::AlignHCenter, {}, false, {}},
        {QStringLiteral("Data do\nEmpenho"), QStringLiteral("DATAE"), 22, Qt::AlignHCenter, QStringLiteral("dd/mm/yyyy"), false, {}},
        {QStringLiteral("Valor Pago"), QStringLiteral("VAPAG"), 30, Qt::AlignRight, amount, false, data.totalVapag.toString()},
        {QStringLiteral("Descontos"), QStringLiteral("DESCO"), 28, Qt::AlignRight, amount, false, data.totalDesco.toString()},
        {QStringLiteral("Data do\nPagamento"), QStringLiteral("DTPAG"), 22, Qt::AlignHCenter, QStringLiteral("dd/mm/yyyy"), false, {}},
        {QStringLiteral("Conta\nPagadora"), QStringLiteral("CONTA"), 28, Qt::AlignHCenter, {}, false, {}},
        {QStringLiteral("Nº do\nDocumento"), QStringLiteral("NROCHEQUE"), 24, Qt::AlignHCenter, {}, false, {}},
        {QStringLiteral("Credor"), QStringLiteral("NOME"), 92.7, Qt::AlignLeft, {}, true, {}},
    };
    layout.heading = heading;

    report::Rows rows;
    // The row count is known, so the list is reserved once.
    rows.reserve(data.rows.size());
    // PROC is included in each row although no column names it. Money goes as Decimal strings,
    // like the totals.
    for (const AnnexIxRow &row : data.rows)
        rows.append({{QStringLiteral("NEMPG"), row.nempg},
                     {QStringLiteral("DATAE"), row.datae},
                     {QStringLiteral("VAPAG"), row.vapag.toString()},
                     {QStringLiteral("DESCO"), row.desco.toString()},
                     {QStringLiteral("DTPAG"), row.dtpag},
                     {QStringLiteral("CONTA"), row.conta},
                     {QStringLiteral("NROCHEQUE"), row.nrocheque},
                     {QStringLiteral("PROC"), row.proc},
                     {QStringLiteral("NOME"), row.nome}});
    return report::Report(layout.definition(), std::move(rows));
}

report::Report annexIxStatement(const QSqlDatabase &database, const AnnexIxChoices &choices, const QString &previousNatureLine)
{
    return buildAnnexIxReport(AnnexIxData::load(database, choices, previousNatureLine), StatementHeading::read(database));
}
