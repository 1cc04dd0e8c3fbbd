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
                                          "UNION ALL SELECT 2, NULL FROM RDB$DATABASE "
                                          "UNION ALL SELECT 3, 'Prefeitura' FROM RDB$DATABASE")));
        const report::Rows rows = rowsOf(query);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).value(QStringLiteral("NOME")).toString(), QStringLiteral("Prefeitura"));
        QCOMPARE(rows.at(1).value(QStringLiteral("N")).toInt(), 2);
        QVERIFY(rows.at(1).value(QStringLiteral("NOME")).isNull());
        // A long statement's rows hold one copy of the names and of a text that repeats.
        QCOMPARE(&rows.at(0).fields(), &rows.at(2).fields());
        QVERIFY(rows.at(0).value(QStringLiteral("NOME")).toString().isSharedWith(
            rows.at(2).value(QStringLiteral("NOME")).toString()));
    }
};

QTEST_GUILESS_MAIN(TestStatementQuery)
#include "tst_statement_query.moc"
