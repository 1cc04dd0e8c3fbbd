#include "format/search_filter.h"
#include "test_installation.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <memory>

class TestSearchFilter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_installation = std::make_unique<TestInstallation>();
        m_installation->exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, ?)"),
                             {QStringLiteral("D'Avila Comercio")});
        m_installation->exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, ?)"),
                             {QStringLiteral("Prefeitura")});
    }

    void condition_data()
    {
        QTest::addColumn<QString>("terms");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one term") << "ab" << " (Upper(NOME) like 'AB%')";
        QTest::newRow("two terms")
            << "ab;cd" << " (Upper(NOME) like 'AB%') AND  (Upper(NOME) like '%CD%')";
        QTest::newRow("last piece untrimmed")
            << "ab; cd " << " (Upper(NOME) like 'AB%') AND  (Upper(NOME) like '% CD %')";
        QTest::newRow("closed pieces trimmed")
            << " ab ; cd ;ef"
            << " (Upper(NOME) like 'AB%') AND  (Upper(NOME) like '%CD%') AND  (Upper(NOME) like '%EF%')";
        QTest::newRow("only term untrimmed") << "  jo" << " (Upper(NOME) like '  JO%')";
        QTest::newRow("empty") << "" << " (Upper(NOME) like '%')";
        QTest::newRow("trailing separator")
            << "ab;" << " (Upper(NOME) like 'AB%') AND  (Upper(NOME) like '%%')";
        QTest::newRow("apostrophe doubled") << "d'av" << " (Upper(NOME) like 'D''AV%')";
        QTest::newRow("only a to z upper-cased") << "joão" << " (Upper(NOME) like 'JOãO%')";
    }
    void condition()
    {
        QFETCH(QString, terms);
        QFETCH(QString, expected);
        QCOMPARE(MONTA_FILTRO_LIKE(QStringLiteral("NOME"), terms), expected);
    }

    // A typed apostrophe is part of the searched text and cannot widen the query.
    void apostropheStaysInTheTerm_data()
    {
        QTest::addColumn<QString>("terms");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("name with apostrophe") << "d'av" << QStringList{"D'AVILA COMERCIO"};
        QTest::newRow("second term with apostrophe") << "d;'a" << QStringList{"D'AVILA COMERCIO"};
        QTest::newRow("condition injection") << "x') OR (NOME<>'" << QStringList{};
    }
    void apostropheStaysInTheTerm()
    {
        QFETCH(QString, terms);
        QFETCH(QStringList, names);
        QSqlQuery query(m_installation->database());
        QVERIFY2(query.exec(QStringLiteral("SELECT Upper(NOME) FROM TABEMPRESA WHERE")
                            + MONTA_FILTRO_LIKE(QStringLiteral("NOME"), terms)),
                 qPrintable(query.lastError().text()));
        QStringList found;
        while (query.next())
            found << query.value(0).toString();
        QCOMPARE(found, names);
    }

    void cleanupTestCase() { m_installation.reset(); }

private:
    std::unique_ptr<TestInstallation> m_installation;
};

QTEST_GUILESS_MAIN(TestSearchFilter)
#include "tst_search_filter.moc"
