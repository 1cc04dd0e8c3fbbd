/*
 * Lays out the portrait bank reconciliation statement for one or more accounts.
 * buildBankReconciliationReport turns each BankReconciliationData into one main row holding its
 * heading texts and five amounts as decimal text. It files the account's four item lists in hashes
 * keyed by account. A group on CONTA starts a new page per account. The detail band holds the
 * account heading, four sub-reports that look up their rows by the current row's CONTA, the
 * summary box and two signature blocks. bankReconciliationStatement loads each requested account
 * and reads the signers from keboIni.
 */
#include "annexes/bank_reconciliation_report.h"

#include "annexes/signature_block.h"
#include "annexes/statement_frame.h"
#include "format/decimal.h"

#include <QHash>

using namespace report;

namespace {

// This one key serves as the main-row field, the group field and the sub-reports' lookup key, so
// all three stay in step.
const QString kConta = QStringLiteral("CONTA");
const QString kBalance = QStringLiteral("#,0.00");

// The rows of one block, keyed like the columns of its query.
Rows blockRows(const QList<BankReconciliationItem> &items, const QString &dateField)
{
    // The date goes under DTLAN for the book blocks and under DTCONTABILIZADO for the bank blocks,
    // matching the fields each block's columns name; amounts are stored as decimal text.
    Rows rows;
    for (const BankReconciliationItem &item : items)
        rows.append({{dateField, item.data},
                     {QStringLiteral("CHEQN"), item.cheqn},
                     {QStringLiteral("NOME"), item.nome},
                     {QStringLiteral("CREDI"), item.credi.toString()},
                     {QStringLiteral("DEBIT"), item.debit.toString()}});
    return rows;
}

// A column of a block: its heading is printed bold in the sub-report header and its field in the
// detail line at the same left and width. The last column is the amount, and the footer's total
// copies its position.
struct BlockColumn
{
    QString heading;
    QString field;
    double left;
    double width;
    Qt::Alignment alignment;
    QString format;
};

// One block: its title lines, the column headings, a line per item and
// "Total" with the sum of its amount column.
SubReport block(const QString &name, const QStringList &titles, const QList<BlockColumn> &columns,
                const QString &amountField, const QHash<QString, Rows> &rowsByAccount, double width)
{
    SubReport sub;
    sub.name = name;
    sub.repeatHeader = true;
    // The lambda captures the hash by value, so the sub-report does not depend on the builder's
    // local hashes; an account missing from the hash gets empty Rows.
    sub.rows = [rowsByAccount](const Row &account) { return rowsByAccount.value(account.value(kConta).toString()); };
    Style title = bold(10, Qt::AlignHCenter);
    title.underline = true;
    // Titles stack 5 apart from 2. With two titles, top ends at 12, headings sit at 13, the rule
    // at 17.5 and the header is 18 high; with one title these become 8, 12.5 and 13.
    double top = 2;
    for (const QString &line : titles) {
        sub.header.elements.append(text({0, top, width, 5}, line, title));
        top += 5;
    }
    for (const BlockColumn &column : columns) {
        sub.header.elements.append(text({column.left, top + 1, column.width, 4}, column.heading,
                                        bold(8, column.alignment)));
        sub.detail.elements.append(field({column.left, 0, column.width, 4}, column.field,
                                         plain(8, column.alignment), column.format));
    }
    sub.header.elements.append(line({0, top + 5.5}, {width, top + 5.5}));
    sub.header.height = top + 6;
    sub.detail.height = 4;
    // The amount must be the last column, and columns must not be empty; every caller below passes
    // the amount column last.
    const BlockColumn &amount = columns.last();
    sub.footer.height = 7;
    // The "Total" label ends 2 units left of the amount column, and the sum takes the amount
    // column's left and width.
    sub.footer.elements = {
        line({amount.left, 0.5}, {width, 0.5}),
        text({amount.left - 40, 1, 38, 5}, QStringLiteral("Total"), bold(10, Qt::AlignRight)),
        sum({amount.left, 1, amount.width, 5}, amountField, SumScope::Report, bold(10, Qt::AlignRight),
            kStatementAmount),
    };
    return sub;
}

// A line of the summary box: its texts at the left (and the field of
// `fieldBelow` under them), the value at the right of its last line, a rule
// under it.
void summaryLine(Band &band, double &top, const QStringList &texts, const QString &valueField, double width,
                 const QString &fieldBelow = {})
{
    // For example, two texts plus ULTIMO make 3 lines, giving a height of 4.5 × 3 + 1 = 14.5, and
    // the value sits on the third line at top + 9.5. The vertical rule at width − 45 separates the
    // value column.
    const int lines = int(texts.size()) + (fieldBelow.isEmpty() ? 0 : 1);
    const double height = 4.5 * lines + 1;
    band.elements.append(line({0, top + height}, {width, top + height}));
    band.elements.append(line({width - 45, top}, {width - 45, top + height}));
    for (int i = 0; i < texts.size(); ++i)
        band.elements.append(text({2, top + 0.5 + 4.5 * i, width - 50, 4.5}, texts.at(i), plain(9)));
    if (!fieldBelow.isEmpty())
        band.elements.append(field({2, top + 0.5 + 4.5 * texts.size(), width - 50, 4.5}, fieldBelow, plain(9)));
    band.elements.append(field({width - 44, top + 0.5 + 4.5 * (lines - 1), 42, 4.5}, valueField,
                               bold(10, Qt::AlignRight), kBalance));
    // Because the caller's top moves past this line's bottom rule, the next line starts on it.
    top += height;
}

} // namespace

Report buildBankReconciliationReport(const QList<BankReconciliationData> &accounts, const StatementHeading &heading,
                                     const BankReconciliationSigners &signers)
{
    ReportDefinition definition = framedStatement(
        heading, {QStringLiteral("CONCILIAÇÃO BANCÁRIA"), QStringLiteral("Deliberação TCE-RJ Nº 200/96 - Modelo 6"),
                  QPageLayout::Portrait});
    const double width = definition.page.bodyWidth();

    Rows rows;
    QHash<QString, Rows> cheques, depositos, debitos, creditos;
    for (const BankReconciliationData &account : accounts) {
        // VALOR2 and VALOR4 hold the amounts to add and to subtract, and VALOR5 is their
        // difference. For example, deposits of 100 plus bank debits of 20 give 120, and cheques of
        // 50 plus bank credits of 10 give 60, so the sub-total is 60.
        rows.append({{kConta, account.conta},
                     {QStringLiteral("CONTAC"), account.contac},
                     {QStringLiteral("BANCO"), account.banco},
                     {QStringLiteral("MES"), account.mes},
                     {QStringLiteral("ULTIMO"), account.ultimo},
                     {QStringLiteral("VALOR1"), account.saldoContabil.toString()},
                     {QStringLiteral("VALOR2"), account.somar().toString()},
                     {QStringLiteral("VALOR3"), account.saldoBanco.toString()},
                     {QStringLiteral("VALOR4"), account.subtrair().toString()},
                     {QStringLiteral("VALOR5"), account.subTotal().toString()}});
        cheques.insert(account.conta, blockRows(account.cheques, QStringLiteral("DTLAN")));
        depositos.insert(account.conta, blockRows(account.depositos, QStringLiteral("DTLAN")));
        debitos.insert(account.conta, blockRows(account.debitos, QStringLiteral("DTCONTABILIZADO")));
        creditos.insert(account.conta, blockRows(account.creditos, QStringLiteral("DTCONTABILIZADO")));
    }

    // Each account's heading, blocks and box start on a new page.
    Group byAccount;
    byAccount.field = kConta;
    byAccount.newPage = true;
    definition.groups = {byAccount};

    Band &detail = definition.detail;
    // The heading values are read once. MEXER is captured into the lambda below and printed after
    // the month name, as "<month> de <MEXER>".
    const QString clnt1 = heading.value(QStringLiteral("CLNT1"));
    const QString cid = heading.value(QStringLiteral("CID"));
    const QString mexer = heading.value(QStringLiteral("MEXER"));
    detail.elements = {
        text({0, 1, 30, 5}, QStringLiteral("Entidade:"), bold(9)),
        text({30, 1, width - 30, 5}, clnt1, plain(9)),
        text({0, 6, 30, 5}, QStringLiteral("Município:"), bold(9)),
        text({30, 6, width - 30, 5}, cid, plain(9)),
        text({0, 11, 30, 5}, QStringLiteral("Mês:"), bold(9)),
        expression({30, 11, width - 30, 5},
                   [mexer](const Context &context) {
                       // MES comes from the current main row, so each account shows its own
                       // month's name.
                       return QVariant(context.value(QStringLiteral("MES")).toString() + QStringLiteral(" de ")
                                       + mexer);
                   },
                   plain(9)),
        text({0, 16, 35, 5}, QStringLiteral("Conta Bancária nº:"), bold(9)),
        field({35, 16, 60, 5}, QStringLiteral("CONTAC"), bold(9)),
        text({100, 16, 15, 5}, QStringLiteral("Banco:"), bold(9)),
        field({115, 16, 40, 5}, QStringLiteral("BANCO"), bold(9)),
        text({0, 21, width, 5}, QStringLiteral("Demonstração da Conta:"), bold(9)),
    };

    const QString money = kStatementAmount;
    const QString date = kStatementDate;
    // The blocks print in this order, and each one's total sums its own amount column.
    const QList<SubReport> blocks = {
        block(QStringLiteral("CHEQUES"), {QStringLiteral("CHEQUES  EMITIDOS E AINDA NÃO PROCESSADOS ")},
              {{QStringLiteral("Número"), QStringLiteral("CHEQN"), 60, 40, Qt::AlignLeft, {}},
               {QStringLiteral("Valor"), QStringLiteral("DEBIT"), 140, width - 140, Qt::AlignRight, money}},
              QStringLiteral("DEBIT"), cheques, width),
        block(QStringLiteral("ANEXO_I"),
              {QStringLiteral("ANEXO I"), QStringLiteral("DEPÓSITOS AINDA NÃO CREDITADOS NO EXTRATO")},
              {{QStringLiteral("Data"), QStringLiteral("DTLAN"), 0, 22, Qt::AlignLeft, date},
               {QStringLiteral("Número"), QStringLiteral("CHEQN"), 24, 20, Qt::AlignLeft, {}},
               {QStringLiteral("Natureza do Crédito"), QStringLiteral("NOME"), 46, 100, Qt::AlignLeft, {}},
               {QStringLiteral("Valor"), QStringLiteral("CREDI"), 150, width - 150, Qt::AlignRight, money}},
              QStringLiteral("CREDI"), depositos, width),
        block(QStringLiteral("ANEXO_II"),
              {QStringLiteral("ANEXO II"), QStringLiteral("DÉBITOS VÁRIOS NÃO CONTABILIZADOS")},
              {{QStringLiteral("Data"), QStringLiteral("DTCONTABILIZADO"), 0, 22, Qt::AlignLeft, date},
               {QStringLiteral("Natureza do Crédito"), QStringLiteral("NOME"), 24, 120, Qt::AlignLeft, {}},
               {QStringLiteral("Valor"), QStringLiteral("DEBIT"), 150, width - 150, Qt::AlignRight, money}},
              QStringLiteral("DEBIT"), debitos, width),
        block(QStringLiteral("ANEXO_III"),
              {QStringLiteral("ANEXO III"), QStringLiteral("CRÉDITOS VÁRIOS NÃO CONTABILIZADOS")},
              {{QStringLiteral("Data"), QStringLiteral("DTCONTABILIZADO"), 0, 22, Qt::AlignLeft, date},
               {QStringLiteral("Natureza do Crédito"), QStringLiteral("NOME"), 24, 120, Qt::AlignLeft, {}},
               {QStringLiteral("Valor"), QStringLiteral("CREDI"), 150, width - 150, Qt::AlignRight, money}},
              QStringLiteral("CREDI"), creditos, width),
    };
    // The sub-reports start below the "Demonstração da Conta" line, which spans 21 to 26, with a
    // nominal height of 1 and 1.5 apart.
    double top = 27;
    for (const SubReport &sub : blocks) {
        detail.elements.append(subReport({0, top, width, 1}, sub));
        top += 1.5;
    }

    // The box starts 3 units below the last sub-report slot.
    top += 3;
    // The box is never cut by a page break: what is added and subtracted
    // stays beside its value.
    const double boxTop = top;
    // The line heights add up to 14.5 + 14.5 + 14.5 + 5.5 + 5.5, so the box is 54.5 high.
    summaryLine(detail, top,
                {QStringLiteral("SALDO DO EXTRATO DE CONTA NO ÚLTIMO DIA DO MÊS"),
                 QStringLiteral("saldo dos Anexo I e Anexo II")},
                QStringLiteral("VALOR3"), width, QStringLiteral("ULTIMO"));
    summaryLine(detail, top,
                {QStringLiteral("1 - Depósitos ainda não creditados no extrato - ANEXO I"),
                 QStringLiteral("2 - Débitos vários não contabilizados - ANEXO II"), QStringLiteral("(SOMAR)")},
                QStringLiteral("VALOR2"), width);
    summaryLine(detail, top,
                {QStringLiteral("3 - Cheques emitidos e ainda não apresentados"),
                 QStringLiteral("4 - Créditos vários não contabilizados - ANEXO III"), QStringLiteral("(SUBTRAIR)")},
                QStringLiteral("VALOR4"), width);
    summaryLine(detail, top, {QStringLiteral("SUB-TOTAL")}, QStringLiteral("VALOR5"), width);
    summaryLine(detail, top, {QStringLiteral("SALDO QUE TEM QUE COINCIDIR COM OS REGISTRO CONTÁBEIS:")},
                QStringLiteral("VALOR1"), width);
    // The outline is appended only after the lines, since its height is the distance top has moved
    // from boxTop.
    detail.elements.append(box({0, boxTop, width, top - boxTop}).keptTogether());

    top += 3;
    // The left signature gets half the width; the right one starts 2 units further and is 2 units
    // narrower, which leaves a gap.
    const double half = width / 2;
    // Both signatures print the same date, taken from signers.data.
    const QString data = signers.data.toString(QStringLiteral("dd/MM/yyyy"));
    const QString matricula = QStringLiteral("Matricula:");
    appendSignatureBlock(detail, top, 0, half, QStringLiteral("Responsável pela Contabilidade:"), signers.contador,
                         data, matricula);
    appendSignatureBlock(detail, top, half + 2, half - 2, QStringLiteral("Responsável pelos Cheques:"),
                         signers.tesoureiro, data, matricula);
    // The detail band ends 35 units below the last position reached.
    detail.height = top + 35;

    return Report(std::move(definition), std::move(rows));
}

// All accounts are loaded with the same entity, month end and exercise, in the order given. A
// failing query throws before any report is built.
Report bankReconciliationStatement(const QSqlDatabase &database, const QStringList &accounts, int entity,
                                   const QDate &monthEnd, int exercise, const IniFile &keboIni)
{
    QList<BankReconciliationData> data;
    for (const QString &account : accounts)
        data.append(BankReconciliationData::load(database, account, entity, monthEnd, exercise));
    // The signers are the accountant and the treasurer stored in keboIni, and the signing date is
    // today's date.
    const SignerSettings settings(keboIni);
    return buildBankReconciliationReport(data, StatementHeading::read(database),
                                         {settings.read(SignerSettings::kContador),
                                          settings.read(SignerSettings::kTesoureiro), QDate::currentDate()});
}
