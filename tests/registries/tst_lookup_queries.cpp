/*
 * Calls the queries behind the account and funding-link lookups directly, without any window, and
 * compares their rows as string lists. Data is seeded once: four accounts, one of them with an
 * apostrophe and no EMPRESA, and four links inserted out of order. One link's group 003 has no
 * VINGRUPO row. accounts() and links() reduce rows to codes and captions for whole-list
 * comparisons.
 */
#include "registries/bank_account_lookup.h"
#include "registries/funding_link_lookup.h"
#include "decimal_compare.h"
#include "test_installation.h"

#include <QTest>

// The searches of the account and funding-link lookups.
class TstLookupQueries : public QObject
{
    Q_OBJECT

private:
    TestInstallation m_db;

    static QStringList accounts(const QList<BankAccountRow> &rows)
    {
        QStringList codes;
        for (const BankAccountRow &row : rows)
            codes.append(row.conta);
        return codes;
    }

    static QStringList links(const QList<FundingLinkRow> &rows)
    {
        QStringList captions;
        for (const FundingLinkRow &row : rows)
            captions.append(row.linkCaption());
        return captions;
    }

private slots:
    void initTestCase()
    {
        const QString account = QStringLiteral(
            "INSERT INTO DESCON (CONTA, BANCO, EMPRESA, RECUR, SALDO, VINGRUPO, VINCODIGO) VALUES (?, ?, ?, ?, ?, ?, ?)");
        // Only 0101-1 names a link (001/001), which makes that link "used" alongside 002/010 from
        // sheet 1.
        m_db.exec(account, {"0101-1", "001", 1, "MOVIMENTO", 1234.56, "001", "001"});
        m_db.exec(account, {"0102-9", "104", 1, "ARRECADACAO", 0, QVariant(), QVariant()});
        m_db.exec(account, {"2201-0", "001", 2, "CAMARA", -10.00, QVariant(), QVariant()});
        // The apostrophe in the code checks that search terms are matched as text, not spliced
        // into SQL.
        m_db.exec(account, {"O'BRIEN", "237", QVariant(), "APOSTROFO", 0, QVariant(), QVariant()});
        m_db.exec(QStringLiteral("INSERT INTO VINGRUPO (VINGRUPO, VINGRUPONOME) VALUES ('001', 'RECURSOS ORDINARIOS')"));
        m_db.exec(QStringLiteral("INSERT INTO VINGRUPO (VINGRUPO, VINGRUPONOME) VALUES ('002', 'CONVENIOS')"));
        const QString link = QStringLiteral("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES (?, ?, ?)");
        // Inserted out of order, so the expected lists show that load sorts by group, then code.
        m_db.exec(link, {"002", "010", "SAUDE DA FAMILIA"});
        m_db.exec(link, {"001", "002", "IMPOSTOS"});
        m_db.exec(link, {"001", "001", "ALUGUEIS"});
        m_db.exec(link, {"003", "001", "SEM GRUPO"});
        m_db.exec(QStringLiteral("INSERT INTO DESDIS (FICHA, VINGRUPO, VINCODIGO) VALUES (1, '002', '010')"));
    }

    void accountSearch_data()
    {
        QTest::addColumn<QString>("conta");
        QTest::addColumn<QString>("banco");
        QTest::addColumn<QStringList>("found");
        // Empty filters return everything in RECUR order: APOSTROFO, ARRECADACAO, CAMARA,
        // MOVIMENTO.
        QTest::newRow("everything by description")
            << "" << "" << QStringList{"O'BRIEN", "0102-9", "2201-0", "0101-1"};
        // Prefix "01" keeps 0102-9 and 0101-1, still in description order (ARRECADACAO before
        // MOVIMENTO).
        QTest::newRow("code start") << "01" << "" << QStringList{"0102-9", "0101-1"};
        QTest::newRow("bank") << "" << "001" << QStringList{"2201-0", "0101-1"};
        QTest::newRow("code and bank") << "01" << "001" << QStringList{"0101-1"};
        // Lowercase "o'b" still finds O'BRIEN, so the match ignores case and the quote is literal.
        QTest::newRow("apostrophe stays a literal") << "o'b" << "" << QStringList{"O'BRIEN"};
        // A quote in the bank filter finds nothing and does not break the query.
        QTest::newRow("bank as a literal") << "" << "0'1" << QStringList{};
    }

    void accountSearch()
    {
        QFETCH(QString, conta);
        QFETCH(QString, banco);
        // QTEST compares against the current row's "found" column.
        QTEST(accounts(bank_account_lookup::search(m_db.database(), conta, banco)), "found");
    }

    void accountColumns()
    {
        const QList<BankAccountRow> rows = bank_account_lookup::search(m_db.database(), QStringLiteral("0101"));
        QCOMPARE(rows.size(), 1);
        // The balance is compared as a Decimal parsed from text.
        QCOMPARE(rows.first().saldo, Decimal::parse("1234.56"));
        QCOMPARE(rows.first().empresa.toInt(), 1);
        QCOMPARE(rows.first().vingrupo, QStringLiteral("001"));
        // The trailing spaces in "0102-9  " are ignored and the description is found. An unknown
        // code gives an empty string.
        QCOMPARE(bank_account_lookup::description(m_db.database(), QStringLiteral("0102-9  ")),
                 QStringLiteral("ARRECADACAO"));
        QVERIFY(bank_account_lookup::description(m_db.database(), QStringLiteral("9999")).isEmpty());
    }

    void linkTree_data()
    {
        QTest::addColumn<QString>("terms");
        QTest::addColumn<bool>("onlyUsed");
        QTest::addColumn<QStringList>("captions");
        // Used means named by a DESDIS sheet (002/010) or by an account (001/001). 001/002 and
        // 003/001 are left out.
        QTest::newRow("used by a sheet or an account")
            << "" << true << QStringList{"001 001   ALUGUEIS", "002 010   SAUDE DA FAMILIA"};
        QTest::newRow("every link by group and code")
            << "" << false
            << QStringList{"001 001   ALUGUEIS", "001 002   IMPOSTOS", "002 010   SAUDE DA FAMILIA", "003 001   SEM GRUPO"};
        // Terms override onlyUsed, since unused 003/001 comes back. Here "s" matches at the start
        // of a name: IMPOSTOS and ALUGUEIS contain an S elsewhere and are left out.
        QTest::newRow("search ignores the check box") << "s" << true << QStringList{"002 010   SAUDE DA FAMILIA", "003 001   SEM GRUPO"};
    }

    void linkTree()
    {
        QFETCH(QString, terms);
        QFETCH(bool, onlyUsed);
        QTEST(links(funding_link_lookup::load(m_db.database(), terms, onlyUsed)), "captions");
    }

    void groupCaption()
    {
        // The first row is 001/001 in group 001. The last is 003/001, whose group has no VINGRUPO
        // row, so its group caption is the code and three spaces with no name.
        const QList<FundingLinkRow> rows = funding_link_lookup::load(m_db.database(), {}, false);
        QCOMPARE(rows.first().groupCaption(), QStringLiteral("001   RECURSOS ORDINARIOS"));
        QCOMPARE(rows.last().groupCaption(), QStringLiteral("003   "));
    }
};

QTEST_GUILESS_MAIN(TstLookupQueries)
#include "tst_lookup_queries.moc"
