/*
 * Writes an accented company name through the test installation and reads it back through a
 * separate query on the same database.
 */
#include "test_installation.h"

#include <QSqlQuery>
#include <QTest>

class TestDatabaseCreator : public QObject
{
    Q_OBJECT

private slots:
    // Accented text written through the driver comes back unchanged from the
    // WIN1252 columns.
    void accentsSurviveTheRoundTrip()
    {
        TestInstallation installation;
        installation.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (?, ?)"),
                          {1, QStringLiteral("Prefeitura Municipal de São João da Barra - Ação")});
        QSqlQuery query(installation.database());
        QVERIFY(query.exec(QStringLiteral("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 1")));
        QVERIFY(query.next());
        // The same literal is on both sides, so any character changed by the write or read
        // conversion fails the comparison.
        QCOMPARE(query.value(0).toString(), QStringLiteral("Prefeitura Municipal de São João da Barra - Ação"));
    }
};

QTEST_GUILESS_MAIN(TestDatabaseCreator)
#include "tst_database_creator.moc"
