/*
 * Turns the education payment data into a payment list through PaymentListLayout. Here the heading
 * lines, reference and nine columns are set, and layout.definition() turns them into the report
 * definition. Each data row becomes a map keyed by field name. The committed and paid columns
 * carry their grand totals as strings taken from the data.
 */
#include "annexes/education_payments_report.h"

#include "annexes/payment_list_layout.h"
#include "format/decimal.h"

report::Report buildEducationPaymentsReport(const EducationPaymentsData &data, const StatementHeading &heading)
{
    const QString amount = QStringLiteral("#,0.00;-#,0.00");
    const QString date = QStringLiteral("dd/mm/yyyy");
    PaymentListLayout layout;
    layout.name = QStringLiteral("RELAÇÃO DE PAGAMENTOS REALIZADOS DA EDUCAÇÃO");
    // The installation name prints at 14 points and the other heading lines at 11. The name comes
    // from the CLNT1 value of the heading.
    layout.headingLines = {{heading.value(QStringLiteral("CLNT1")), 14},
                           {QStringLiteral("RELAÇÃO DE PAGAMENTOS REALIZADOS"), 11},
                           {data.filterLine, 11},
                           {data.natureLine, 11}};
    layout.referencia = data.referencia;
    layout.referenciaPointSize = 9;
    // Each column is: heading, field, width, alignment, format, a flag set only on the two long
    // text columns, and a total. The widths add up to 284.3.
    layout.columns = {
        {QStringLiteral("Nº do\nEmpenho"), QStringLiteral("NEMPG"), 18, Qt::AlignHCenter, {}, false, {}},
        {QStringLiteral("Data do\nEmpenho"), QStringLiteral("DATAE"), 20, Qt::AlignHCenter, date, false, {}},
        {QStringLiteral("Favorecido"), QStringLiteral("NOME"), 60, Qt::AlignLeft, {}, true, {}},
        {QStringLiteral("Objeto"), QStringLiteral("PRODU"), 80.3, Qt::AlignLeft, {}, true, {}},
        {QStringLiteral("Programa de\nTrabalho"), QStringLiteral("PROGRAMA"), 20, Qt::AlignLeft, {}, false, {}},
        {QStringLiteral("Fonte"), QStringLiteral("FONCODIGO"), 16, Qt::AlignLeft, {}, false, {}},
        {QStringLiteral("Valor\nEmpenhado"), QStringLiteral("VADEM"), 30, Qt::AlignRight, amount, false, data.totalVadem.toString()},
        {QStringLiteral("Data do\nPagamento"), QStringLiteral("DTPAG"), 20, Qt::AlignHCenter, date, false, {}},
        {QStringLiteral("Valor Pago"), QStringLiteral("VAPAG"), 20, Qt::AlignRight, amount, false, data.totalVapag.toString()},
    };
    layout.heading = heading;

    // The rows also carry program, source group and link fields that no column prints. Amounts go
    // as Decimal strings.
    report::Rows rows;
    rows.reserve(data.rows.size());
    for (const EducationPaymentRow &row : data.rows)
        rows.append({{QStringLiteral("NEMPG"), row.nempg},
                     {QStringLiteral("DATAE"), row.datae},
                     {QStringLiteral("DTPAG"), row.dtpag},
                     {QStringLiteral("NOME"), row.nome},
                     {QStringLiteral("PRODU"), row.produ},
                     {QStringLiteral("PROGRAMA"), row.programa},
                     {QStringLiteral("PROGRAMA_NOME"), row.programaNome},
                     {QStringLiteral("FONGRUPO"), row.fongrupo},
                     {QStringLiteral("FONGRUPODESC"), row.fongrupodesc},
                     {QStringLiteral("FONCODIGO"), row.foncodigo},
                     {QStringLiteral("FONCODIGODESC"), row.foncodigodesc},
                     {QStringLiteral("VINGRUPO"), row.vingrupo},
                     {QStringLiteral("VINCODIGO"), row.vincodigo},
                     {QStringLiteral("VINCODIGONOME"), row.vincodigonome},
                     {QStringLiteral("VADEM"), row.vadem.toString()},
                     {QStringLiteral("VAPAG"), row.vapag.toString()}});
    return report::Report(layout.definition(), std::move(rows));
}

// previousNatureLine is passed through so that, with neither box checked, the nature line keeps
// its text from the window's previous print.
report::Report educationPaymentsStatement(const QSqlDatabase &database, const EducationPaymentsChoices &choices, const QString &previousNatureLine)
{
    return buildEducationPaymentsReport(EducationPaymentsData::load(database, choices, previousNatureLine), StatementHeading::read(database));
}
