/*
 * Tests log targets, which say what an error-log row of a generation run points at: a record, or a
 * relation to a court table. It also checks reading that record back and deciding whether a
 * relation now matches the court table. init builds a fresh TestInstallation with one entity and
 * one row of each kind. It also builds a StepHarness on that installation with three court XML
 * tables. cleanup destroys the harness before the installation it refers to. In the data-driven
 * tests the target kind travels as int and is cast back to LogTargetKind.
 */
#include "generation/file_step.h"
#include "generation/log_target_reader.h"
#include "shell/database_session.h"
#include "shell/installation.h"
#include "step_harness.h"
#include "test_installation.h"

#include <QTest>

// What a log row points at, and the record or relation read again from the
// database.
class TestLogTargetReader : public QObject
{
    Q_OBJECT

private:
    // Reset after m_harness in cleanup, because the harness is built on *m_db.
    std::unique_ptr<TestInstallation> m_db;
    std::unique_ptr<StepHarness> m_harness;

    QSqlDatabase database() { return m_db->database(); }
    // The court tables that isRelationFixed reads sit in TABDEF/ under the installation folder.
    QString courtFolder() const { return m_db->folder() + QStringLiteral("TABDEF/"); }

private slots:
    // A month whose every file row logs one error of each kind of target.
    void init()
    {
        m_db = std::make_unique<TestInstallation>();
        m_db->exec(QStringLiteral("INSERT INTO CADCLI (CGC, CLNT1, MEXER) VALUES ('1', 'Município', '2024')"));
        // CODAUDESP is NULL, so the entity's unit has no court code yet; the "unit" case sets it.
        m_db->exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (1, 'Prefeitura', NULL)"));
        m_db->exec(QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, TIPO) VALUES ('0010', 'Ordinários', 'T')"));
        m_db->exec(QStringLiteral("INSERT INTO CONPLA_KEBO (BALCO, EMPRESA, TITCO) VALUES ('211204', 1, 'Fornecedores')"));
        m_db->exec(QStringLiteral("INSERT INTO CONDIA (BALCO, EMPRESA, DATAE) VALUES ('211204', 1, '2024-03-10')"));
        // The stored CPF's check digits are wrong, which the creditor test reads back as the
        // failure.
        m_db->exec(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (46, 'Papelaria Central', '529.982.247-52')"));
        m_db->exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA) VALUES (1, 1, 'N')"));
        m_db->exec(QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, CONTRATO) "
                                  "VALUES (1, 7, 1, 46, '2024-03-05', 150.5, 'C-9')"));
        m_db->exec(QStringLiteral("INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1112020000', 'IPTU')"));
        // BALCO_TCE '99999999' is not in ESP_RECEITA_RJ, which holds only 11120200, so the revenue
        // relation starts unfixed.
        m_db->exec(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, BALCO_TCE) "
                                  "VALUES (1, 1, '1112020000', 'N', '99999999')"));
        m_harness = std::make_unique<StepHarness>(*m_db);
        const QStringList itemFields = {QStringLiteral("ANO"), QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"),
                                        QStringLiteral("TIPO")};
        m_harness->setCourtTable(QStringLiteral("ESP_RECEITA_RJ.XML"), itemFields,
                                 {{QStringLiteral("2024"), QStringLiteral("11120200"), QStringLiteral("IPTU"),
                                   QStringLiteral("1")}});
        m_harness->setCourtTable(QStringLiteral("FONTE_RECURSO_RJ.XML"), {QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO")},
                                 {{QStringLiteral("100"), QStringLiteral("ORDINARIOS")}});
        // The chart holds code 2.1.3 with sequence 0042. An account counts as fixed only when both
        // its code and its sequence match this row.
        m_harness->setCourtTable(QStringLiteral("PLANO_CONTAS_RJ.XML"),
                                 {QStringLiteral("CONTA"), QStringLiteral("DESCRICAO"), QStringLiteral("TIPO"),
                                  QStringLiteral("SEQ")},
                                 {{QStringLiteral("2.1.3"), QStringLiteral("FORNECEDORES"), QStringLiteral("S"),
                                   QStringLiteral("0042")}});
    }
    void cleanup()
    {
        m_harness.reset();
        m_db.reset();
    }

    // Each row carries its target beside it, without reading its text back.
    void rowsCarryTheirTarget()
    {
        // The installation's own connection is closed before the harness runs.
        m_db->closeDatabase();
        // Runs only the steps that write these four files, for the installation's year.
        const StepHarness::Result result = m_harness->run(remittanceStepsNamed(
            m_db->year().toInt(), {QStringLiteral("ContaCont.txt"), QStringLiteral("Empenho.txt"), QStringLiteral("EspRec.txt"),
                           QStringLiteral("Fonte.txt")}));
        QStringList found;
        for (const ErrorLogRow &row : result.errors)
            found << row.id + QLatin1Char(' ') + row.target.text();
        // The harness reports five errors over the four files. A target's text is
        // "kind:entity/key", except that creditors give "credor:key" alone.
        QCOMPARE(found, (QStringList{QStringLiteral("211204 conta:1/211204"), QStringLiteral("46 credor:46"),
                                     QStringLiteral("COD. C-9 - EMP. 7 empenho:1/7"),
                                     QStringLiteral("99999999 receita:1/1112020000"),
                                     QStringLiteral("0010 fonte:0010")}));
        // The account is a relation that saving a court code can fix, while the creditor is a
        // record to be read back.
        QVERIFY(result.errors[0].target.isRelation());
        QVERIFY(result.errors[1].target.isRecord());
    }

    void creditorRecordNamesTheFailure()
    {
        // A creditor target carries no entity, only the supplier code.
        const TargetRecord record = readTargetRecord(database(), {LogTargetKind::Credor, QStringLiteral("46")});
        QCOMPARE(record.title, QStringLiteral("Credor 46"));
        QCOMPARE(record.fields.size(), 3);
        QCOMPARE(record.fields[1].value, QStringLiteral("Papelaria Central"));
        QCOMPARE(record.fields[2].label, QStringLiteral("CPF/CNPJ gravado"));
        QCOMPARE(record.fields[2].value, QStringLiteral("529.982.247-52"));
        // The message names the two check digits the first nine digits require, 25, and the two
        // stored, 52.
        QCOMPARE(record.failure, QStringLiteral("Dígitos verificadores do CPF não conferem: os 9 primeiros dígitos "
                                                "pedem 25 e estão gravados 52."));
    }

    void commitmentRecordOfTheEntity()
    {
        // A commitment target is keyed by number and entity; here entity 1.
        TargetRecord record = readTargetRecord(database(), {LogTargetKind::Empenho, QStringLiteral("7"), 1});
        QCOMPARE(record.fields.size(), 7);
        QCOMPARE(record.fields[1].value, QStringLiteral("05/03/2024"));
        QCOMPARE(record.fields[3].value, QStringLiteral("C-9"));
        record = readTargetRecord(database(), {LogTargetKind::Empenho, QStringLiteral("7"), 2});
        // Even when nothing is found, the title still names the commitment.
        QVERIFY(record.fields.isEmpty()); // another entity's commitment 7 does not exist
        QCOMPARE(record.title, QStringLiteral("Empenho 7"));
    }

    // Until the relation is saved, the row is not fixed; after, it is.
    void relationFixedAfterItsSave_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("save");
        QTest::addColumn<bool>("fixed");
        QTest::newRow("account") << int(LogTargetKind::PlanoContas) << "211204"
                                 << "UPDATE CONPLA_KEBO SET SEQ_TCE = '0042', CODIGO_TCE = '2.1.3' WHERE BALCO = '211204'"
                                 << true;
        // The saved code does not exist in the court chart, so the relation stays unfixed.
        QTest::newRow("account, code the chart lacks")
            << int(LogTargetKind::PlanoContas) << "211204"
            << "UPDATE CONPLA_KEBO SET SEQ_TCE = '0042', CODIGO_TCE = '9.9.9' WHERE BALCO = '211204'" << false;
        // The code exists, but with sequence 0042, so sequence 0061 does not match it.
        QTest::newRow("account, sequence of another code")
            << int(LogTargetKind::PlanoContas) << "211204"
            << "UPDATE CONPLA_KEBO SET SEQ_TCE = '0061', CODIGO_TCE = '2.1.3' WHERE BALCO = '211204'" << false;
        QTest::newRow("source") << int(LogTargetKind::FonteRecurso) << "0010"
                                << "UPDATE FONCODIGO SET FONCODIGOTCE = '100' WHERE FONCODIGO = '0010'" << true;
        QTest::newRow("source, code the list lacks")
            << int(LogTargetKind::FonteRecurso) << "0010"
            << "UPDATE FONCODIGO SET FONCODIGOTCE = 'ZZZZ' WHERE FONCODIGO = '0010'" << false;
        QTest::newRow("revenue") << int(LogTargetKind::Receita) << "1112020000"
                                 << "UPDATE RECDIS SET BALCO_TCE = '11120200' WHERE FICHA = 1" << true;
        // The unit is identified by the entity alone, so its key is empty.
        QTest::newRow("unit") << int(LogTargetKind::UnidadeGestora) << ""
                              << "UPDATE TABEMPRESA SET CODAUDESP = 101 WHERE EMPRESA = 1" << true;
    }
    void relationFixedAfterItsSave()
    {
        QFETCH(int, kind);
        QFETCH(QString, key);
        QFETCH(QString, save);
        QFETCH(bool, fixed);
        // Every case targets entity 1, the only entity init creates.
        const LogTarget target{LogTargetKind(kind), key, 1};
        // Before the save, no case is fixed, since init leaves each relation unset or wrong.
        QVERIFY(!isRelationFixed(database(), courtFolder(), target));
        m_db->exec(save);
        QCOMPARE(isRelationFixed(database(), courtFolder(), target), fixed);
    }

    void targetText_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << int(LogTargetKind::Nenhum) << "x" << "";
        QTest::newRow("account") << int(LogTargetKind::PlanoContas) << "211204" << "conta:3/211204";
        QTest::newRow("unit") << int(LogTargetKind::UnidadeGestora) << "" << "unidade:3";
        QTest::newRow("creditor") << int(LogTargetKind::Credor) << "46" << "credor:46";
        QTest::newRow("expenditure") << int(LogTargetKind::ClassificacaoDespesa) << "33903000" << "despesa:33903000";
    }
    void targetText()
    {
        QFETCH(int, kind);
        QFETCH(QString, key);
        QFETCH(QString, text);
        // Entity 3 shows where the entity appears in the text: after the kind for accounts, alone
        // for units, and not at all for creditors or expenditure classes.
        QCOMPARE((LogTarget{LogTargetKind(kind), key, 3}.text()), text);
    }
};

QTEST_GUILESS_MAIN(TestLogTargetReader)
#include "tst_log_target_reader.moc"
