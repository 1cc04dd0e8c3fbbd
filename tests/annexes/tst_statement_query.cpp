#include "annexes/statement_query.h"
#include "test_installation.h"

#include <QTest>

class TestStatementQuery : public QObject
{
    Q_OBJECT

private slots:
    void rowsOfAQuery()
    {
        TestInstallation installation;
        QSqlQuery query(installation.database());
        QVERIFY(query.exec(QStringLiteral("SELECT 1 AS N, CAST('Prefeitura' AS VARCHAR(20)) AS NOME FROM RDB$DATABASE "
                                          "UNION ALL SELECT 2, NULL FROM RDB$DATABASE")));
        const report::Rows rows = rowsOf(query);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).value(QStringLiteral("NOME")).toString(), QStringLiteral("Prefeitura"));
        QCOMPARE(rows.at(1).value(QStringLiteral("N")).toInt(), 2);
        QVERIFY(rows.at(1).value(QStringLiteral("NOME")).isNull());
    }
};

QTEST_GUILESS_MAIN(TestStatementQuery)
#include "tst_statement_query.moc"
