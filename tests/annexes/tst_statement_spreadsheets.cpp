/*
 * Builds each statement over a seeded installation, exports it as an xlsx file in a temporary
 * folder and reads the file back through XlsxSheet to check its cells. The cases table ties a
 * short key to the installation's year, the function that fills its tables and the function that
 * produces the report. saved() runs them in that order, so the report always reads filled rows.
 * The data-driven test finds an amount heading and the total caption below it, then checks that
 * the cells between them are formatted numbers adding up to the total. The other two tests cover
 * statements that have no column sums.
 */
#include "annexes/advances_report.h"
#include "annexes/annex_ix_report.h"
#include "annexes/asset_listing_report.h"
#include "annexes/asset_movement_report.h"
#include "annexes/bank_reconciliation_report.h"
#include "annexes/budget_credits_report.h"
#include "annexes/education_payments_report.h"
#include "annexes/remaining_payables_report.h"
#include "annexes/stock_list_report.h"
#include "annexes/stock_operations_report.h"
#include "payment_fixture.h"
#include "shell/ini_file.h"
#include "statement_fixtures.h"
#include "xlsx_sheet.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>

// The statements saved as spreadsheets and read back as a spreadsheet
// program reads them: each total under the values it adds up, amounts and
// dates as typed cells.
class TstStatementSpreadsheets : public QObject
{
    Q_OBJECT

private:
    // Holds every exported file of the run; each file is named after its case key, so a second
    // export of the same key overwrites the first.
    QTemporaryDir m_dir;

    using Statement = std::function<report::Report(TestInstallation &db)>;

    // One exportable statement: year is passed to TestInstallation, fill seeds its tables, and
    // statement produces the report from them.
    struct Case
    {
        QString year;
        std::function<void(TestInstallation &)> fill;
        Statement statement;
    };

    // Rebuilt on every call; the keys are the names that the test rows and saved() use. A key
    // missing from the table yields a default Case whose empty std::function members throw
    // std::bad_function_call when saved() calls them.
    static QHash<QString, Case> cases()
    {
        // Shared by the two payment cases, which export the same month over the payment fixture.
        const PaymentPeriod march2024{QDate(2024, 3, 1), QDate(2024, 3, 31)};
        return {
            {QStringLiteral("ix"),
             {QStringLiteral("2024"), fillPaymentFixture,
              [march2024](TestInstallation &db) {
                  AnnexIxChoices choices;
                  choices.period = march2024;
                  choices.nature = {true, true};
                  return annexIxStatement(db.database(), choices);
              }}},
            {QStringLiteral("pagamentos"),
             {QStringLiteral("2024"), fillPaymentFixture,
              [march2024](TestInstallation &db) {
                  EducationPaymentsChoices choices;
                  choices.period = march2024;
                  return educationPaymentsStatement(db.database(), choices);
              }}},
            {QStringLiteral("2"), {QStringLiteral("2012"), fillAdvancesFixture, [](TestInstallation &db) {
                                       return advancesStatement(db.database());
                                   }}},
            {QStringLiteral("5"), {QStringLiteral("2012"), fillRemainingPayablesFixture, [](TestInstallation &db) {
                                       // Consolidated over every entity for the fixture's
                                       // exercise, so no single entity has to be chosen.
                                       RemainingPayablesChoices choices;
                                       choices.consolidated = true;
                                       choices.exercise = 2012;
                                       return remainingPayablesStatement(db.database(), choices);
                                   }}},
            {QStringLiteral("6"), {QStringLiteral("2024"), fillBankFixture, [](TestInstallation &db) {
                                       // Reads the installation's INI file alongside the database;
                                       // the other arguments are fixed to the bank fixture's
                                       // account and month end.
                                       return bankReconciliationStatement(db.database(), {QStringLiteral("0001")}, 1,
                                                                          QDate(2024, 3, 31), 2024,
                                                                          IniFile(db.keboIniPath()));
                                   }}},
            {QStringLiteral("11"), {QStringLiteral("2012"), fillAssetListFixture, [](TestInstallation &db) {
                                        return assetListingStatement(db.database(), {QDate(2012, 12, 31), true},
                                                                     IniFile(db.keboIniPath()));
                                    }}},
            {QStringLiteral("12"), {QStringLiteral("2012"), fillAssetMovementFixture, [](TestInstallation &db) {
                                        AssetMovementChoices choices;
                                        choices.print = AssetMovementPrint::Sintetico;
                                        choices.period = MonthPeriod::of(3, 2012);
                                        return assetMovementStatement(db.database(), choices,
                                                                      IniFile(db.keboIniPath()));
                                    }}},
            {QStringLiteral("20"), {QStringLiteral("2013"), fillStockFixture, [](TestInstallation &db) {
                                        StockListChoices choices;
                                        choices.period = MonthPeriod::of(2, 2013);
                                        return stockListStatement(db.database(), choices, IniFile(db.keboIniPath()));
                                    }}},
            {QStringLiteral("21"), {QStringLiteral("2013"), fillStockFixture, [](TestInstallation &db) {
                                        StockOperationsChoices choices;
                                        choices.period = MonthPeriod::of(2, 2013);
                                        return stockOperationsStatement(db.database(), choices,
                                                                        IniFile(db.keboIniPath()));
                                    }}},
            {QStringLiteral("quadro-a"), {QStringLiteral("2012"), fillBudgetCreditsFixture, [](TestInstallation &db) {
                                              return budgetCreditsStatement(db.database(),
                                                                            {QDate(2012, 1, 1), QDate(2012, 12, 31), 2, 2012});
                                          }}},
        };
    }

    XlsxSheet saved(const QString &name)
    {
        // QHash::value returns a copy, so found stays valid after the temporary hash from cases()
        // is destroyed.
        const Case found = cases().value(name);
        // The installation lives only while saved() runs, long enough for the statement to be
        // written to disk.
        TestInstallation db(found.year);
        found.fill(db);
        const QString path = m_dir.filePath(name + QStringLiteral(".xlsx"));
        found.statement(db).exportSpreadsheet(path);
        // The sheet is read back from the file, so the checks see what a spreadsheet program would
        // load rather than the report in memory.
        return XlsxSheet(path);
    }

    // Scans down the heading's column from the next row and returns the first cell that exists,
    // skipping empty rows. For a heading in column 3 of row 5 with cells only at row 8, the row 8
    // cell is returned. Returns nullptr when the column has no cell below the heading.
    static const XlsxSheet::Cell *firstBelow(const XlsxSheet &sheet, const QPoint &heading)
    {
        for (int row = heading.y() + 1; row < sheet.rowCount(); ++row)
            if (const XlsxSheet::Cell *cell = sheet.cell(row, heading.x()))
                return cell;
        return nullptr;
    }

    // Any format containing the two-decimal, thousands-separated pattern counts, so a currency
    // prefix such as the one model 21 uses still matches.
    static bool isAmountFormat(const QString &format) { return format.contains(QStringLiteral("#,##0.00")); }

private slots:
    // Under the heading of an amount column, every value is a number with
    // its format, and the first total below them, on the line of its
    // caption, is in the same column and adds them up. Under the heading of
    // a date column, every value is a date.
    void totalsUnderTheirColumns_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("amountHeading");
        QTest::addColumn<QString>("totalCaption");
        QTest::addColumn<QString>("dateHeading");
        QTest::newRow("Anexo IX") << "ix" << "Valor Pago" << "Total Geral" << "Data do\nPagamento";
        QTest::newRow("Anexo IX, descontos") << "ix" << "Descontos" << "Total Geral" << "Data do\nEmpenho";
        QTest::newRow("pagamentos da educação") << "pagamentos" << "Valor\nEmpenhado" << "Total Geral"
                                                << "Data do\nEmpenho";
        QTest::newRow("modelo 5") << "5" << "Valor R$" << "TOTAL / TRANSPORTE" << "";
        QTest::newRow("modelo 6") << "6" << "Valor" << "Total" << "";
        QTest::newRow("modelo 11") << "11" << "Global" << "A TRANSPORTAR/TOTAL" << "";
        QTest::newRow("modelo 12") << "12" << "Entradas" << "A TRANSPORTAR/TOTAL" << "";
        QTest::newRow("modelo 12, saldo") << "12" << "Global" << "A TRANSPORTAR/TOTAL" << "";
        QTest::newRow("modelo 20") << "20" << "Total" << "A TRANSPORTAR/TOTAL" << "";
        QTest::newRow("quadro A") << "quadro-a" << "SUPERÁVIT" << "TOTAL" << "DATA DA\nPUBLICAÇÃO\nDO DECRETO";
    }
    void totalsUnderTheirColumns()
    {
        QFETCH(QString, statement);
        QFETCH(QString, amountHeading);
        QFETCH(QString, totalCaption);
        QFETCH(QString, dateHeading);
        const XlsxSheet sheet = saved(statement);
        const std::optional<QPoint> heading = sheet.find(amountHeading);
        QVERIFY2(heading, qPrintable(amountHeading));
        // The caption search starts one row below the heading, so a matching caption above the
        // amount column is never taken as its total.
        const std::optional<QPoint> caption = sheet.find(totalCaption, heading->y() + 1);
        QVERIFY2(caption, qPrintable(totalCaption));
        // The total must sit on the caption's row in the heading's own column; a total shifted
        // into a neighbouring column fails here.
        const XlsxSheet::Cell *total = sheet.cell(caption->y(), heading->x());
        QVERIFY2(total && total->number && isAmountFormat(total->format), "total outside its column");

        double sum = 0;
        int values = 0;
        // Only cells that exist are counted. Empty rows between heading and caption are skipped,
        // but any cell present must be a formatted number, so a stray text cell in the column
        // fails the test.
        for (int row = heading->y() + 1; row < caption->y(); ++row)
            if (const XlsxSheet::Cell *value = sheet.cell(row, heading->x())) {
                QVERIFY2(value->number && isAmountFormat(value->format), qPrintable(value->text));
                sum += value->value;
                ++values;
            }
        // Guards against a caption right below the heading, where an empty column would pass with
        // a zero sum.
        QVERIFY(values > 0);
        // Half a cent of tolerance absorbs floating-point error: 0.1 plus 0.2 sums to
        // 0.30000000000000004, which still matches a total of 0.30.
        QVERIFY2(qAbs(total->value - sum) < 0.005, qPrintable(QStringLiteral("%1 != %2").arg(total->value).arg(sum)));

        // Rows with an empty date heading check the amounts only.
        if (dateHeading.isEmpty())
            return;
        const std::optional<QPoint> dates = sheet.find(dateHeading);
        QVERIFY2(dates, qPrintable(dateHeading));
        int dated = 0;
        // Date cells are inspected only down to the row above the amount caption, so cells on the
        // total line or below are ignored.
        for (int row = dates->y() + 1; row < caption->y(); ++row)
            if (const XlsxSheet::Cell *value = sheet.cell(row, dates->x())) {
                QVERIFY2(value->number && value->format == QLatin1String("dd/mm/yyyy"), qPrintable(value->text));
                ++dated;
            }
        QVERIFY(dated > 0);
    }

    // Model 21 has no column sums: its amounts are numbers in the "R$"
    // columns, the stock at the month's end the balance of the month.
    void stockOperationsAmountsAreNumbers()
    {
        const XlsxSheet sheet = saved(QStringLiteral("21"));
        const std::optional<QPoint> previous = sheet.find(QStringLiteral("01 - Saldo do mês anterior"));
        const std::optional<QPoint> sum = sheet.find(QStringLiteral("03 - SOMA (01 + 02)"));
        const std::optional<QPoint> requisitions = sheet.find(QStringLiteral(" - Requisições para uso (5)"));
        const std::optional<QPoint> stock = sheet.find(QStringLiteral("(03 - 04)"));
        QVERIFY(previous && sum && requisitions && stock);
        // Returns the first numeric cell of a row, scanning columns 1 to 29. The cast on the last
        // return gives both returns the same type, which the lambda's deduced return type
        // requires.
        const auto amountOn = [&sheet](int row) {
            for (int column = 1; column < 30; ++column)
                if (const XlsxSheet::Cell *cell = sheet.cell(row, column); cell && cell->number)
                    return cell;
            return static_cast<const XlsxSheet::Cell *>(nullptr);
        };
        for (const QPoint &line : {*previous, *sum, *requisitions, *stock}) {
            const XlsxSheet::Cell *amount = amountOn(line.y());
            QVERIFY(amount && amount->format == QLatin1String("\"R$ \"#,##0.00"));
        }
        QCOMPARE(amountOn(stock->y())->value, amountOn(sum->y())->value - amountOn(requisitions->y())->value);
    }

    // Model 2 has no totals: its amounts and dates are typed.
    void advancesAreTyped()
    {
        const XlsxSheet sheet = saved(QStringLiteral("2"));
        const std::optional<QPoint> valor = sheet.find(QStringLiteral("VALOR\nCONCEDIDO R$"));
        const std::optional<QPoint> data = sheet.find(QStringLiteral("DATA"));
        QVERIFY(valor && data);
        // Only the first value under each heading is checked, because without a total row nothing
        // marks where the column ends.
        const XlsxSheet::Cell *amount = firstBelow(sheet, *valor);
        const XlsxSheet::Cell *date = firstBelow(sheet, *data);
        QVERIFY(amount && amount->number && isAmountFormat(amount->format));
        QVERIFY(date && date->number && date->format == QLatin1String("dd/mm/yyyy"));
    }
};

QTEST_MAIN(TstStatementSpreadsheets)
#include "tst_statement_spreadsheets.moc"
