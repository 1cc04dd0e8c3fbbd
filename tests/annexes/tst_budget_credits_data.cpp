/*
 * Checks the credit statement loaded for February 2012 against one shared fixture: the decree rows
 * with their amounts per column and their totals, the six-line budget summary, how the choices
 * turn a month or a pair of dates into a period, and the refusal when no period can be formed.
 * Each test loads afresh from the database that initTestCase fills once, and no test writes to it,
 * so they do not depend on one another's order.
 */
#include "annexes/budget_credits_data.h"
#include "annexes/statement_input_error.h"
#include "decimal_compare.h"
#include "statement_fixtures.h"

#include <QTest>

// "QUADRO A" over February 2012: decrees, their changes by funding source
// and the budget summary.
class TstBudgetCreditsData : public QObject
{
    Q_OBJECT

private:
    // One installation for exercise 2012, filled once in initTestCase and only read by the tests.
    TestInstallation m_db{QStringLiteral("2012")};

    // Only month and exercise are set and both dates stay null, so the month alone decides the
    // period: 1 to 29 February in the leap year 2012.
    static BudgetCreditsChoices february()
    {
        BudgetCreditsChoices choices;
        choices.month = 2;
        choices.exercise = 2012;
        return choices;
    }

    // Scans data.rows in order and returns a pointer to the first row matching both decree and
    // type, or null when none does; the pointer is valid only while data lives.
    static const BudgetCreditRow *rowOf(const BudgetCreditsData &data, const QString &decreto, const QString &tipo)
    {
        for (const BudgetCreditRow &row : data.rows)
            if (row.decreto == decreto && row.tipo == tipo)
                return &row;
        return nullptr;
    }

private slots:
    void initTestCase() { fillBudgetCreditsFixture(m_db); }

    void decreesByCreditType()
    {
        const BudgetCreditsData data = BudgetCreditsData::load(m_db.database(), february());
        QCOMPARE(data.referencia, QStringLiteral("REFERÊNTE AO PERÍODO DE 01/02/2012 ATÉ 29/02/2012"));
        // D-12 has only changes outside the period: left out.
        QCOMPARE(data.rows.size(), 4);
        QCOMPARE(data.rows.first().decreto, QStringLiteral("D-10"));
        const BudgetCreditRow *d10s = rowOf(data, QStringLiteral("D-10"), QStringLiteral("S"));
        QVERIFY(d10s);
        QCOMPARE(d10s->superavit, Decimal::parse("1000.00"));
        QCOMPARE(d10s->anulacao, Decimal::parse("250.00")); // the negative annulment does not count
        QCOMPARE(d10s->lei, QStringLiteral("L-1"));
        QCOMPARE(d10s->datapub, QDate(2012, 2, 10));
        // The same decree yields one row per type, so D-10 is looked up both as S and as E.
        QCOMPARE(rowOf(data, QStringLiteral("D-10"), QStringLiteral("E"))->excessoConvenios, Decimal::parse("400.00"));
        const BudgetCreditRow *d11s = rowOf(data, QStringLiteral("D-11"), QStringLiteral("S"));
        QVERIFY(d11s);
        QCOMPARE(d11s->excessoConvenios, Decimal::parse("600.00"));
        QCOMPARE(d11s->excessoOutros, Decimal::parse("700.00"));
        QCOMPARE(d11s->superavit, Decimal()); // the surplus of March is outside the period
        QCOMPARE(rowOf(data, QStringLiteral("D-11"), QStringLiteral("Ex"))->opCredito, Decimal::parse("900.00"));

        // Each total is the column summed over the listed rows: excessoConvenios is 400 from
        // D-10/E plus 600 from D-11/S, giving 1000.
        QCOMPARE(data.total.superavit, Decimal::parse("1000.00"));
        QCOMPARE(data.total.excessoConvenios, Decimal::parse("1000.00"));
        QCOMPARE(data.total.excessoOutros, Decimal::parse("700.00"));
        QCOMPARE(data.total.anulacao, Decimal::parse("250.00"));
        QCOMPARE(data.total.opCredito, Decimal::parse("900.00"));
    }

    void summaryOfTheBudget()
    {
        const BudgetCreditsData data = BudgetCreditsData::load(m_db.database(), february());
        // The summary keeps a fixed order of six lines; resumo[1] holds no amount at all, which is
        // why it is tested with ! rather than read through value().
        QCOMPARE(data.resumo.size(), 6);
        QCOMPARE(data.resumo[0].descricao, QStringLiteral("(A) Orçamento Inicial - LOA"));
        QCOMPARE(data.resumo[0].valor.value(), Decimal::parse("15000.00"));
        QVERIFY(!data.resumo[1].valor);
        QCOMPARE(data.resumo[2].valor.value(), Decimal::parse("900.00"));   // extraordinary
        QCOMPARE(data.resumo[3].valor.value(), Decimal::parse("2550.00"));  // 1.000 + 250 + 600 + 700
        QCOMPARE(data.resumo[4].valor.value(), Decimal::parse("400.00"));   // special
        QCOMPARE(data.resumo[5].valor.value(), Decimal::parse("-250.00"));
        QCOMPARE(data.resumo[5].descricao, QStringLiteral("(C) Anulação de Dotação (deduzir)"));
        // The final budget is the sum of every present summary value, the annulment already
        // negative: 15000 + 900 + 2550 + 400 - 250 = 18600.
        QCOMPARE(data.orcamentoFinal, Decimal::parse("18600.00"));
    }

    // Rows for periodOfTheChoices: with null dates the month decides, with both dates the dates
    // override the month, and a single date is ignored so the month still decides.
    void periodOfTheChoices_data()
    {
        QTest::addColumn<QDate>("dataInicial");
        QTest::addColumn<QDate>("dataFinal");
        QTest::addColumn<int>("month");
        QTest::addColumn<QDate>("inicio");
        QTest::addColumn<QDate>("fim");
        QTest::newRow("month of a leap year") << QDate() << QDate() << 2 << QDate(2012, 2, 1) << QDate(2012, 2, 29);
        QTest::newRow("december") << QDate() << QDate() << 12 << QDate(2012, 12, 1) << QDate(2012, 12, 31);
        QTest::newRow("both dates win over the month")
            << QDate(2012, 1, 10) << QDate(2012, 3, 20) << 2 << QDate(2012, 1, 10) << QDate(2012, 3, 20);
        QTest::newRow("one date takes the month")
            << QDate(2012, 1, 10) << QDate() << 3 << QDate(2012, 3, 1) << QDate(2012, 3, 31);
    }

    void periodOfTheChoices()
    {
        QFETCH(QDate, dataInicial);
        QFETCH(QDate, dataFinal);
        QFETCH(int, month);
        // Aggregate order is start date, end date, month, exercise; the exercise supplies the year
        // for month-based periods.
        BudgetCreditsChoices choices{dataInicial, dataFinal, month, 2012};
        QDate inicio, fim;
        // period() gives its result through the two out-parameters rather than a return value.
        choices.period(inicio, fim);
        QTEST(inicio, "inicio");
        QTEST(fim, "fim");
    }

    void noPeriodIsRefused()
    {
        // One date with month 0 forms no period: the month is missing and a lone date is not
        // enough, so load must throw.
        BudgetCreditsChoices choices{QDate(2012, 1, 10), QDate(), 0, 2012};
        try {
            BudgetCreditsData::load(m_db.database(), choices);
            QFAIL("a print without period was accepted");
        } catch (const StatementInputError &error) {
            QCOMPARE(error.message(), QStringLiteral("Escolha o Mês de Referência ou Informe um Período !"));
            // Besides the message, the error carries the name of the control it refers to.
            QCOMPARE(error.control(), QStringLiteral("cbMes"));
        }
    }
};

QTEST_GUILESS_MAIN(TstBudgetCreditsData)
#include "tst_budget_credits_data.moc"
