/*
 * Tests rowsOf, which turns an executed QSqlQuery into report rows, and runStatementQuery, which
 * runs a statement's SQL. The first test checks values and NULLs, and that rows share their
 * field-name list and repeated strings. The second checks that a query that writes raises a
 * SigfisError, with a fixed prefix and the database's read-only complaint, when its rows are
 * fetched. Each test builds its own TestInstallation.
 */
#include "annexes/statement_query.h"
#include "common/sigfis_error.h"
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
        // Three one-row selects from Firebird's single-row RDB$DATABASE table, joined with UNION
        // ALL: a name on rows 1 and 3, NULL on row 2.
        QVERIFY(query.exec(QStringLiteral("SELECT 1 AS N, CAST('Prefeitura' AS VARCHAR(20)) AS NOME FROM RDB$DATABASE "
                                          "UNION ALL SELECT 2, NULL FROM RDB$DATABASE "
                                          "UNION ALL SELECT 3, 'Prefeitura' FROM RDB$DATABASE")));
        const report::Rows rows = rowsOf(query);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).value(QStringLiteral("NOME")).toString(), QStringLiteral("Prefeitura"));
        QCOMPARE(rows.at(1).value(QStringLiteral("N")).toInt(), 2);
        // A SQL NULL stays a null QVariant rather than turning into an empty string.
        QVERIFY(rows.at(1).value(QStringLiteral("NOME")).isNull());
        // A long statement's rows hold one copy of the names and of a text that repeats.
        QCOMPARE(&rows.at(0).fields(), &rows.at(2).fields());
        // isSharedWith means both rows point at the same string data, not at two equal copies.
        QVERIFY(rows.at(0).value(QStringLiteral("NOME")).toString().isSharedWith(
            rows.at(2).value(QStringLiteral("NOME")).toString()));
    }

    // A read that writes is refused outside a write transaction, at its
    // first row: the statement's error, not an empty statement.
    void failedReadIsAnError_data()
    {
        QTest::addColumn<QString>("sql");
        // Three ways a SELECT can write: a selectable procedure that inserts, an EXECUTE BLOCK
        // that updates, and a row lock.
        QTest::newRow("procedimento que grava numa tabela de trabalho") << QStringLiteral("SELECT N FROM P_TRABALHO");
        QTest::newRow("EXECUTE BLOCK que altera")
            << QStringLiteral("EXECUTE BLOCK RETURNS (N INTEGER) AS BEGIN UPDATE T_TRABALHO SET N = 2; N = 1; SUSPEND; END");
        QTest::newRow("WITH LOCK") << QStringLiteral("SELECT N FROM T_TRABALHO WITH LOCK");
    }
    void failedReadIsAnError()
    {
        QFETCH(QString, sql);
        TestInstallation installation;
        // Each data row gets a fresh installation, so the table and procedure are created here
        // every time.
        installation.exec(QStringLiteral("CREATE TABLE T_TRABALHO (N INTEGER)"));
        installation.exec(QStringLiteral("INSERT INTO T_TRABALHO (N) VALUES (1)"));
        installation.exec(QStringLiteral("CREATE PROCEDURE P_TRABALHO RETURNS (N INTEGER) AS BEGIN "
                                         "INSERT INTO T_TRABALHO (N) VALUES (1); N = 1; SUSPEND; END"));
        // runStatementQuery is outside the try because it must not throw here; the error is only
        // expected once rowsOf fetches.
        QSqlQuery query = runStatementQuery(installation.database(), sql);
        try {
            const report::Rows rows = rowsOf(query);
            // Reaching this line means rows came back, which counts as a failure; the row count
            // goes into the message.
            QFAIL(qPrintable(QStringLiteral("%1 rows and no error").arg(rows.size())));
        } catch (const SigfisError &error) {
            QVERIFY2(error.message().startsWith(QStringLiteral("Erro ao ler os dados do demonstrativo:\n")),
                     qPrintable(error.message()));
            // The database's own text is kept after the prefix.
            QVERIFY2(error.message().contains(QStringLiteral("read-only transaction")), qPrintable(error.message()));
        }
    }
};

QTEST_GUILESS_MAIN(TestStatementQuery)
#include "tst_statement_query.moc"
