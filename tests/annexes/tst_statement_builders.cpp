/*
 * Runs the statement builders the command line uses, looked up by model name in annexStatements(),
 * and checks either the PDF text they print or the refusal they throw. The shared installation
 * holds the bank fixture plus one CADCLI row, and each test starts from the March 2024 options
 * that march() builds before setting the option under test. Refusals are caught as
 * StatementInputError and reduced to their message.
 */
#include "annexes/annex_statements.h"
#include "annexes/statement_input_error.h"
#include "pdf_text.h"
#include "shell/installation.h"
#include "statement_fixtures.h"

#include <QTemporaryDir>
#include <QTest>

// The statements as the command line builds them from its options.
class TstStatementBuilders : public QObject
{
    Q_OBJECT

private:
    TestInstallation m_db;
    QTemporaryDir m_dir;

    // Linear search by modelo; an unknown name yields a default-constructed builder.
    static StatementBuilder builder(const QString &modelo)
    {
        for (const StatementModel &model : annexStatements())
            if (model.modelo == modelo)
                return model.build;
        return {};
    }

    // Sets the month period and copies its first and last day into inicio and fim, so a test that
    // changes one date keeps the other from March.
    static StatementOptions march()
    {
        StatementOptions options;
        options.period = MonthPeriod::of(3, 2024);
        options.inicio = options.period.first();
        options.fim = options.period.last();
        return options;
    }

    QString printed(const QString &modelo, const StatementOptions &options)
    {
        const QString path = m_dir.filePath(modelo + QStringLiteral(".pdf"));
        // Each builder takes the options, the database and an Installation for the fixture's
        // folder, and returns a report that is exported at once.
        builder(modelo)(options, m_db.database(), Installation(m_db.folder())).exportPdf(path);
        return pdfTextPages(path).join(QLatin1Char('\f'));
    }

    // Returns the refusal message, or an empty string when the builder accepts the options.
    QString refusal(const QString &modelo, const StatementOptions &options)
    {
        try {
            builder(modelo)(options, m_db.database(), Installation(m_db.folder()));
        } catch (const StatementInputError &refused) {
            return refused.message();
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        fillBankFixture(m_db);
        m_db.exec(QStringLiteral("INSERT INTO CADCLI (CGC, CLNT1, MEXER) VALUES ('1', 'MUNICIPIO', '2024')"));
    }

    void everyStatementIsAvailable()
    {
        for (const StatementModel &model : annexStatements())
            QVERIFY2(bool(model.build), qPrintable(model.modelo));
    }

    void bankReconciliationOfTheAccountOrOfTheEntity()
    {
        StatementOptions options = march();
        options.conta = QStringLiteral("0003"); // its own entity, 2, whatever --entidade says
        options.entidade = 1;
        QVERIFY(printed(QStringLiteral("6"), options).contains(QStringLiteral("11111-1")));
        // Without an account the statement covers every account of entity 1, two here, printed
        // over two pages.
        options.conta.clear();
        const QString entity = printed(QStringLiteral("6"), options);
        QVERIFY(entity.contains(QStringLiteral("12345-6")) && entity.contains(QStringLiteral("65432-1")));
        QVERIFY(entity.contains(QStringLiteral("Página 2 de 2")));
    }

    void refusals()
    {
        // Each step changes one option from the previous state, so the order matters: the account
        // is cleared and the entity reset before model 5 is tried.
        StatementOptions options = march();
        QCOMPARE(refusal(QStringLiteral("6"), options), QStringLiteral("Selecione a Conta Bancária Antes de Continuar!"));
        options.conta = QStringLiteral("9999");
        QCOMPARE(refusal(QStringLiteral("6"), options), QStringLiteral("Conta Bancária 9999 Não Localizada!"));
        options.conta.clear();
        options.entidade = 7;
        QCOMPARE(refusal(QStringLiteral("6"), options), QStringLiteral("Nenhuma Conta Encontrada para Essa Entidade!"));
        options.entidade.reset();
        QVERIFY(refusal(QStringLiteral("5"), options).contains(QStringLiteral("Imprimir Consolidado")));
        // Own options are checked by value: "talvez" is refused for processados, while
        // ownOptionsOfTheRemainingPayables shows that NAO in upper case is accepted.
        options.proprias.insert(QStringLiteral("processados"), QStringLiteral("talvez"));
        options.proprias.insert(QStringLiteral("consolidado"), QString());
        QCOMPARE(refusal(QStringLiteral("5"), options),
                 QStringLiteral("Processados inválido: talvez (informe sim ou nao)."));
    }

    void ownOptionsOfTheRemainingPayables()
    {
        StatementOptions options = march();
        options.proprias.insert(QStringLiteral("consolidado"), QString());
        options.proprias.insert(QStringLiteral("processados"), QStringLiteral("NAO"));
        QVERIFY(printed(QStringLiteral("5"), options).contains(QStringLiteral("RELAÇÃO DE RESTOS A PAGAR")));
    }

    void paymentListsTakeTheEntityAsTheWindowsListGivesIt()
    {
        StatementOptions options = march();
        // Entity 3 is printed zero-padded as 03, as the entity list shows it.
        options.entidade = 3;
        options.fundeb = true;
        options.natureza = Natureza::Ambas;
        const QString text = printed(QStringLiteral("pagamentos"), options);
        QVERIFY(text.contains(QStringLiteral("Empresa = 03")));
        QVERIFY(text.contains(QStringLiteral("Tipo = \"FM\",\"FO\"")));
        options.vinculoGrupo = QStringLiteral("001");
        options.vinculoCodigo = QStringLiteral("002");
        // These options add to the entity and fundeb ones already set; the Annex IX filter line
        // joins link and account in that order.
        options.conta = QStringLiteral("0001");
        QVERIFY(printed(QStringLiteral("ix"), options)
                    .contains(QStringLiteral("VINGRUPO = 001 VINCODIGO = 002 - CONTA BANCÁRIA: 0001 -")));
    }

    void budgetCreditsTakeTheGivenPeriod()
    {
        StatementOptions options = march();
        // Only inicio moves; fim stays 31/03/2024 from march(), and with both dates set the given
        // period is printed.
        options.inicio = QDate(2024, 1, 1);
        QVERIFY(printed(QStringLiteral("quadro-a"), options)
                    .contains(QStringLiteral("REFERÊNTE AO PERÍODO DE 01/01/2024 ATÉ 31/03/2024")));
    }
};

QTEST_MAIN(TstStatementBuilders)
#include "tst_statement_builders.moc"
