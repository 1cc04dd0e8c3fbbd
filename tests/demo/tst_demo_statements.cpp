/*
 * Builds the 2024 demo once in a temporary folder and opens a single session named demonstrativos,
 * which every test reads through database(). Each test loads the data behind one or more annex
 * statements, mostly for March 2024 through the march() period. It then checks that the data have
 * rows, non-zero totals, or the variety the statement has to show, such as pending bank items,
 * write-offs in more than one unit, or an asset moved between units. cleanupTestCase closes the
 * session before the temporary folder is removed.
 */
#include "annexes/advances_data.h"
#include "annexes/annex_ix_data.h"
#include "annexes/asset_list_data.h"
#include "annexes/asset_sheet_data.h"
#include "annexes/bank_reconciliation_data.h"
#include "annexes/budget_credits_data.h"
#include "annexes/education_payments_data.h"
#include "annexes/remaining_payables_data.h"
#include "demo/demo_installation.h"
#include "shell/database_session.h"
#include "shell/ini_file.h"
#include "shell/installation.h"

#include <QImage>
#include <QSet>

#include <algorithm>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Every statement finds something to print in the demo's month.
class TstDemoStatements : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<DatabaseSession> m_session;

    QSqlDatabase database() { return m_session->database(); }
    // Both ends are in the period, covering 1 to 31 March.
    static PaymentPeriod march() { return {QDate(2024, 3, 1), QDate(2024, 3, 31)}; }

private slots:
    void initTestCase()
    {
        DemoOptions options;
        options.ano = 2024;
        buildDemoInstallation(m_dir.path(), options);
        // The trailing slash is added here because QTemporaryDir::path has none.
        m_session = std::make_unique<DatabaseSession>(Installation(m_dir.path() + QLatin1Char('/')),
                                                      QStringLiteral("demonstrativos"));
    }

    void cleanupTestCase() { m_session.reset(); }

    void coatOfArmsAndSigners()
    {
        QSqlQuery logo(database());
        // The table must hold a row, and its first row's bytes must decode as an image.
        QVERIFY(logo.exec(QStringLiteral("SELECT LOGO FROM LOGO")) && logo.next());
        const QImage image = QImage::fromData(logo.value(0).toByteArray());
        QVERIFY(!image.isNull());
        const IniFile kebo(m_dir.path() + QStringLiteral("/Kebo.ini"));
        // Every listed key in the ZADUD section must be set. A failing key is printed as the
        // message.
        for (const char *key : {"CONT_RESP", "CONT_CARGO", "CONT_MATRI", "TESO_NOMECONF", "TESO_CARGOCONF",
                                "TESO_MATRICONF", "ELABORADOR", "CONFERIDOR", "ALMOX_RESP", "ALMOX_NOMEVISTO",
                                "ALMOX_NOMECONF"})
            QVERIFY2(!kebo.readString(QStringLiteral("ZADUD"), QString::fromLatin1(key)).isEmpty(), key);
    }

    void paymentLists()
    {
        AnnexIxChoices annex;
        annex.period = march();
        const AnnexIxData payments = AnnexIxData::load(database(), annex);
        // More than 20 payments in March, with a total above zero.
        QVERIFY(payments.rows.size() > 20);
        QVERIFY(payments.totalVapag > Decimal());

        EducationPaymentsChoices education;
        education.period = march();
        QVERIFY(!EducationPaymentsData::load(database(), education).rows.isEmpty());
        // With fundebOnly set, the education payments must still find rows.
        education.fundebOnly = true;
        QVERIFY(!EducationPaymentsData::load(database(), education).rows.isEmpty());
    }

    void bankReconciliationHasPendingItems()
    {
        const int entity = 1;
        bool pending = false;
        for (const QString &account : BankReconciliationData::accountsOf(database(), entity)) {
            const BankReconciliationData data =
                BankReconciliationData::load(database(), account, entity, QDate(2024, 3, 31), 2024);
            QCOMPARE(data.conta, account);
            // One account with an outstanding cheque or deposit is enough for the whole loop.
            pending = pending || !data.cheques.isEmpty() || !data.depositos.isEmpty();
            // Every account, pending or not, must have a non-zero book balance.
            QVERIFY(!data.saldoContabil.isZero());
        }
        QVERIFY(pending);
    }

    void budgetCredits()
    {
        bool decrees = false;
        // Stops at the first month, from 1 to 12, whose credits list is not empty.
        for (int month = 1; month <= 12 && !decrees; ++month)
            decrees = !BudgetCreditsData::load(database(), {QDate(), QDate(), month, 2024}).rows.isEmpty();
        QVERIFY(decrees);
        // Only March's final budget is checked, not every month's.
        QVERIFY(BudgetCreditsData::load(database(), {QDate(), QDate(), 3, 2024}).orcamentoFinal > Decimal());
    }

    void advancesAndRemainingPayables()
    {
        QVERIFY(!AdvancesData::load(database()).rows.isEmpty());
        RemainingPayablesChoices choices;
        choices.exercise = 2024;
        choices.consolidated = true;
        QVERIFY(!RemainingPayablesData::load(database(), choices).rows.isEmpty());
        // Checked a second time with processed switched off, keeping consolidated.
        choices.processed = false;
        QVERIFY(!RemainingPayablesData::load(database(), choices).rows.isEmpty());
    }

    // Lots whose unit value is not the global one, March write-offs in more
    // than one unit, and an asset moved between units.
    void assetStatements()
    {
        // Listing as at 31 December 2023, with over 50 rows.
        const report::Rows listing = loadAssetListing(database(), QDate(2023, 12, 31));
        QVERIFY(listing.size() > 50);
        QVERIFY(std::any_of(listing.begin(), listing.end(), [](const report::Row &row) {
            // At least one lot's unit value differs from its VALOR.
            return row.value(QStringLiteral("UNITARIO")) != row.value(QStringLiteral("VALOR"));
        }));
        QVERIFY(std::any_of(listing.begin(), listing.end(), [](const report::Row &row) {
            return !row.value(QStringLiteral("OBS_PAT")).toString().isEmpty();
        }));

        QSet<QString> units;
        // Distinct subunit names among March write-offs; two or more are required.
        for (const report::Row &row : loadWrittenOffAssets(database(), QDate(2024, 3, 1), QDate(2024, 3, 31)))
            units.insert(row.value(QStringLiteral("DESCR_SUBUNIDADE")).toString());
        QVERIFY(units.size() > 1);

        QHash<qlonglong, QSet<QString>> unitsOfAsset;
        // Groups the unit names of each asset code. An asset with two names is one that moved
        // between units.
        for (const report::Row &row : loadAssetSheets(database(), 2024, AssetSheetItems::Todos))
            unitsOfAsset[row.value(QStringLiteral("CODIGO_PAT")).toLongLong()].insert(
                row.value(QStringLiteral("NOSET_SET")).toString());
        QVERIFY(std::any_of(unitsOfAsset.begin(), unitsOfAsset.end(),
                            [](const QSet<QString> &names) { return names.size() > 1; }));
    }
};

QTEST_GUILESS_MAIN(TstDemoStatements)
#include "tst_demo_statements.moc"
