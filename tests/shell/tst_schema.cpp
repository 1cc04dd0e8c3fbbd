#include "system_queries.h"
#include "test_installation.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTest>

#include <memory>

class TestSchema : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestInstallation> m_installation;

private slots:
    void initTestCase()
    {
        m_installation = std::make_unique<TestInstallation>();
    }

    void cleanupTestCase()
    {
        m_installation.reset();
    }

    void systemQueriesRun_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("sql");
        const QList<SystemQuery> queries = readSystemQueries(QStringLiteral(SYSTEM_QUERIES));
        QVERIFY(!queries.isEmpty());
        for (const SystemQuery &query : queries)
            QTest::newRow(qPrintable(query.label)) << query.label << query.sql;
    }

    // Every text the program sends is accepted by the schema: it prepares and
    // runs (on the empty database, a report simply finds no rows).
    void systemQueriesRun()
    {
        QFETCH(QString, label);
        QFETCH(QString, sql);
        QVERIFY2(!label.isEmpty(), qPrintable(QStringLiteral("texto sem comentário: ") + sql));
        QVERIFY2(!sql.isEmpty(), qPrintable(label));

        QSqlQuery query(m_installation->database());
        QVERIFY2(query.prepare(sql), qPrintable(label + QStringLiteral(": ") + query.lastError().text()));
        QVERIFY2(query.exec(), qPrintable(label + QStringLiteral(": ") + query.lastError().text()));
        if (query.isSelect())
            while (query.next()) { }
    }

    void accentedTextThroughProcedures_data()
    {
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<QString>("select");
        QTest::addColumn<QString>("expected");

        QTest::newRow("CONCILIA")
            << QStringList{QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA) VALUES ('0001', 1)"),
                           QStringLiteral("INSERT INTO ORDCAI (REG, CONTA, DTLAN, CHEQN, NOME, DEBIT) "
                                          "VALUES (1, '0001', '05.03.2024', '123', 'Cheque da Educação - São João', 10)")}
            << QStringLiteral("SELECT NOME FROM CONCILIA('31.03.2024') WHERE GRUPO = 1")
            << QStringLiteral("Cheque da Educação - São João");
        QTest::newRow("BALANCETE_COMPRAS_DESTINO")
            << QStringList{QStringLiteral("INSERT INTO CADEST (CADPRO, DISC1) VALUES ('001.001.001', 'Caneta esferográfica azul')"),
                           QStringLiteral("INSERT INTO CADDESTINO (DESTINO, NOME) VALUES ('000000001', 'Secretaria de Saúde')"),
                           QStringLiteral("INSERT INTO ESTMOV (CADPRO, DATA, TIPO, DESTINO, QUANT, VALOR) "
                                          "VALUES ('001.001.001', '10.03.2024', 'S', '000000001', 2, 3)")}
            << QStringLiteral("SELECT DESCRICAO || ' / ' || DESCDESTINO "
                              "FROM BALANCETE_COMPRAS_DESTINO('01.01.2024', '31.03.2024', '___.___.___', '%')")
            << QStringLiteral("Caneta esferográfica azul / Secretaria de Saúde");
        // The search dialogs compare Upper(column) with the upper-cased term.
        QTest::newRow("Upper in the link search")
            << QStringList{QStringLiteral("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME) "
                                          "VALUES ('001', '002', 'Manutenção da educação básica')")}
            << QStringLiteral("SELECT VINCODIGONOME FROM VINCODIGO "
                              "WHERE (Upper(VINCODIGO.VINCODIGONOME) like 'MANUTENÇÃO%') "
                              "AND (Upper(VINCODIGO.VINCODIGONOME) like '%EDUCAÇÃO BÁSICA%')")
            << QStringLiteral("Manutenção da educação básica");
    }

    // Text with accents reaches the reports unchanged through the selectable
    // procedures (their text parameters take the database's WIN1252) and is
    // found by the case-insensitive searches.
    void accentedTextThroughProcedures()
    {
        QFETCH(QStringList, setup);
        QFETCH(QString, select);
        QFETCH(QString, expected);

        // Each row fills tables of its own, so the rows share the database.
        for (const QString &statement : setup)
            m_installation->exec(statement);
        QSqlQuery query(m_installation->database());
        QVERIFY2(query.exec(select), qPrintable(query.lastError().text()));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), expected);
        QVERIFY(!query.next());
    }

    // Remaining payables at the closing date: the reversal lowers the amount
    // committed, and what is liquidated or paid after that date still counts
    // as unprocessed or processed.
    void remainingPayablesAtClosingDate()
    {
        m_installation->exec(QStringLiteral(
            "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, CATEC) "
            "VALUES (900, 77, 1, 1, '10.02.2024', 1000, '3.3.90.39.00')"));
        m_installation->exec(QStringLiteral(
            "INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM) "
            "VALUES (901, 900, 78, 1, 1, '20.02.2024', -100)"));
        m_installation->exec(QStringLiteral("INSERT INTO DESLIQ VALUES (900, 1, '01.03.2024', 400)"));
        m_installation->exec(QStringLiteral("INSERT INTO DESLIQ VALUES (900, 2, '15.03.2024', 200)"));
        m_installation->exec(QStringLiteral("INSERT INTO DESLIQ VALUES (900, 3, '10.01.2025', 50)"));
        m_installation->exec(QStringLiteral("INSERT INTO DESSUB VALUES (900, 1, '05.03.2024', 250, 1)"));
        m_installation->exec(QStringLiteral("INSERT INTO DESSUB VALUES (900, 2, '05.01.2025', 200, 2)"));

        QSqlQuery query(m_installation->database());
        QVERIFY2(query.exec(QStringLiteral(
                     "SELECT NEMPG, GRUPO, PROCESSADO, NPROCESSADO FROM CALCULA_APAGAR('31.12.2024')")),
                 qPrintable(query.lastError().text()));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 77);
        QCOMPARE(query.value(1).toString(), QStringLiteral("3.3.90"));
        QCOMPARE(query.value(2).toDouble(), 350.0);
        QCOMPARE(query.value(3).toDouble(), 300.0);
        QVERIFY(!query.next());
    }
};

QTEST_GUILESS_MAIN(TestSchema)
#include "tst_schema.moc"
