#include "demo/demo_installation.h"
#include "generation/file_step.h"
#include "generation/log_target_reader.h"
#include "generation/remittance_history.h"
#include "generation/remittance_run.h"
#include "generation/ui/error_log_model.h"
#include "generation/ui/error_log_pane.h"
#include "generation/ui/log_record_window.h"
#include "generation/ui/tfrm_gera_arquivo_txt.h"
#include "shell/database_session.h"
#include "shell/installation.h"
#include "shell/write_transaction.h"
#include "sigfis_files/file_references.h"
#include "sigfis_files/remittance_files.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "demo_inputs.h"
#include "window_test_helpers.h"

// The references between the files of the demo's remittances of entity 1:
// commitment 113 (PKEMP 219) is dated, liquidated and paid in March;
// commitment 107 (PKEMP 206) is dated in February and liquidated in March.
class TestDemoReferences : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_folder;
    std::unique_ptr<Installation> m_installation;
    std::unique_ptr<DatabaseSession> m_session;
    int m_exercicio = 0;

    // Records what the run says while it reads the earlier months.
    struct MonthsRead : RunObserver
    {
        QStringList captions;
        void referencesChecking(int done, int total, const QString &caption) override
        {
            captions << QStringLiteral("%1/%2 %3").arg(done).arg(total).arg(caption);
        }
    };

    ReferenceResult runMonth(int mes, RunMode mode = RunMode::Verificacao)
    {
        RunObserver observer;
        return runMonth(mes, mode, observer);
    }

    ReferenceResult runMonth(int mes, RunMode mode, RunObserver &observer)
    {
        RemittanceRun run(*m_installation, m_session->database(), m_exercicio, remittanceSteps(m_exercicio));
        run.setReferences(fileReferences());
        RunInputs inputs = demoInputs(*m_session, mes, m_folder + QStringLiteral("REMESSA/"));
        if (const auto problem = run.checkInputs(inputs, mode))
            qFatal("%s", qPrintable(problem->message));
        run.run(inputs, observer, mode);
        return run.references();
    }

    void change(const QString &sql)
    {
        WriteTransaction transaction(m_session->database());
        QCOMPARE(transaction.apply({{sql, {}, {}}}), 0);
    }

    static QStringList placesOf(const ReferenceResult &result)
    {
        QStringList places;
        for (const ReferenceFinding &finding : result.findings)
            places << QStringLiteral("%1|%2|%3").arg(finding.fileName, finding.field, finding.value);
        return places;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_folder = m_dir.path() + QStringLiteral("/demo/");
        buildDemoInstallation(m_folder, DemoOptions{});
        m_installation = std::make_unique<Installation>(m_folder);
        m_session = std::make_unique<DatabaseSession>(*m_installation);
        m_exercicio = m_session->cliente().exercicio();
    }

    // Every record of March names a record the court has: this month's, an
    // earlier month's (read again from the books), or the previous exercise's.
    void marchNamesOnlyRecordsSent()
    {
        const ReferenceResult checked = runMonth(3);
        QCOMPARE(placesOf(checked), QStringList());
        QCOMPARE(checked.notCheckable, 0);
        QCOMPARE(placesOf(runMonth(3, RunMode::Geracao)), QStringList());
    }

    // Without the previous exercise's database the unpaid commitments of
    // earlier years are not checkable: counted and said once, never missing.
    void earlierExerciseWithoutItsBooksIsNotCheckable()
    {
        const QString folder = m_folder + QStringLiteral("ARQ2023");
        QVERIFY(QDir().rename(folder, folder + QStringLiteral(".fora")));
        const ReferenceResult checked = runMonth(3);
        QVERIFY(QDir().rename(folder + QStringLiteral(".fora"), folder));
        QCOMPARE(placesOf(checked), QStringList());
        QVERIFY(checked.notCheckable > 0);
        QVERIFY(checked.notCheckableNote().contains(QStringLiteral("exercício 2023")));
    }

    // A commitment moved into April, its liquidation left in March: each
    // record of March that names it is one finding, pointing at the
    // commitment as the books now hold it.
    void commitmentMovedOutOfTheMonth()
    {
        change(QStringLiteral("UPDATE DESPES SET DATAE = '2024-04-02' WHERE PKEMP = 219"));
        const ReferenceResult checked = runMonth(3);
        QCOMPARE(placesOf(checked),
                 QStringList({QStringLiteral("LiqEmp.txt|Campo 2 (NEMPG)|113"),
                              QStringLiteral("NotaFiscal.txt|Campo 3 (NEMPG)|113"),
                              QStringLiteral("PagEmp.txt|Campo 3 (NEMPG)|113"),
                              QStringLiteral("Processo.txt|Campo 3 (NEMPG)|113"),
                              QStringLiteral("Retencao.txt|Campo 3 (NEMPG)|113")}));
        for (const ReferenceFinding &finding : checked.findings) {
            QCOMPARE(finding.target, (LogTarget{LogTargetKind::Empenho, QStringLiteral("113"), 1}));
            const ErrorLogRow row = finding.logRow();
            QCOMPARE(row.status, ErrorLogRow::kReferencia);
            LogRecordWindow window(row, readTargetRecord(m_session->database(), row.target));
            QCOMPARE(window.fieldText(QStringLiteral("Data")), QStringLiteral("02/04/2024"));
            QCOMPARE(window.lblSolucao()->text(), finding.solucao);
        }

        // sigfis-gerar prints them after the log rows, and ends with 1.
        m_session.reset(); // the embedded engine gives the database to one process at a time
        QProcess gerar;
        gerar.start(QStringLiteral(SIGFIS_GERAR),
                    {QStringLiteral("--instalacao"), m_folder, QStringLiteral("--mes"), QStringLiteral("03"),
                     QStringLiteral("--entidade"), QStringLiteral("1"), QStringLiteral("--verificar")});
        QVERIFY(gerar.waitForFinished(120000));
        m_session = std::make_unique<DatabaseSession>(*m_installation);
        QCOMPARE(gerar.exitCode(), 1);
        const QStringList blocks = QString::fromUtf8(gerar.readAllStandardOutput()).split(QStringLiteral("\n\n"));
        QCOMPARE(blocks.size(), 3); // files, log rows, findings
        const QStringList lines = blocks.last().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines.first().split(QLatin1Char('\t')).mid(0, 5),
                 QStringList({QStringLiteral("R"), QStringLiteral("LiqEmp.txt"), QStringLiteral("1"),
                              QStringLiteral("Campo 2 (NEMPG)"), QStringLiteral("113")}));
        QVERIFY(lines.first().endsWith(QStringLiteral("\tempenho:1/113")));

        change(QStringLiteral("UPDATE DESPES SET DATAE = '2024-03-01' WHERE PKEMP = 219"));
    }

    // The window's "Verificar" shows them after the rows of the files, as
    // their own kind, and says so at its end.
    void windowShowsThemAsTheirOwnKind()
    {
        runMonth(3, RunMode::Geracao); // the window starts with its inputs
        change(QStringLiteral("UPDATE DESPES SET DATAE = '2024-04-02' WHERE PKEMP = 219"));
        QList<MessageBox::Shown> boxes;
        recordMessageBoxes(boxes);
        TfrmGeraArquivoTXT window(*m_installation, *m_session, remittanceSteps, fileReferences());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.findChild<QPushButton *>(QStringLiteral("btnVerificar"))->click();
        MessageBox::setHook({});
        change(QStringLiteral("UPDATE DESPES SET DATAE = '2024-03-01' WHERE PKEMP = 219"));

        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].icon, MessageBox::Icon::Warning);
        QVERIFY(boxes[0].text.contains(QStringLiteral("O Tribunal Recusaria 5 Registro(s)")));
        const QAbstractItemModel *log = window.findChild<ErrorLogPane *>()->model();
        const QStringList kinds = columnTexts(log, ErrorLogModel::Status);
        QCOMPARE(kinds.count(QStringLiteral("R")), 5);
        QVERIFY(kinds.size() > 5);
        QCOMPARE(kinds.mid(kinds.size() - 5), QStringList(5, QStringLiteral("R")));
        QCOMPARE(columnTexts(log, ErrorLogModel::Id).last(), QStringLiteral("Retencao.txt LINHA 1"));
        QCOMPARE(columnTexts(log, ErrorLogModel::Seq).last(), QString());
    }

    // What the court was sent stands for its month: a commitment sent in
    // February stays found after the books move it, until February is no
    // longer marked sent and is read again from the books.
    void sentMonthStandsForItself()
    {
        runMonth(2, RunMode::Geracao);
        const KeptRun sent = RemittanceHistory(*m_installation, m_exercicio).markSent(2, 1, QDate(2024, 3, 10));
        change(QStringLiteral("UPDATE DESPES SET DATAE = '2024-04-02' WHERE PKEMP = 206"));
        MonthsRead progress;
        QCOMPARE(placesOf(runMonth(3, RunMode::Verificacao, progress)), QStringList());
        QCOMPARE(progress.captions,
                 QStringList({QStringLiteral("0/2 Conferindo referências: lendo 01 - Janeiro do banco de dados"),
                              QStringLiteral("1/2 Conferindo referências: remessa enviada de 02 - Fevereiro"),
                              QStringLiteral("2/2 Conferindo referências entre os arquivos")}));

        QVERIFY(QFile::remove(sent.path.chopped(4) + QStringLiteral(".enviada"))); // beside the zip
        const QStringList places = placesOf(runMonth(3));
        change(QStringLiteral("UPDATE DESPES SET DATAE = '2024-02-26' WHERE PKEMP = 206"));
        QVERIFY(places.contains(QStringLiteral("LiqEmp.txt|Campo 2 (NEMPG)|107")));
    }

    // Paid above liquidated, in the month of the payment, on its record.
    void paymentAboveLiquidation()
    {
        change(QStringLiteral("UPDATE DESLIQ SET VALIQ = 2205.03 WHERE PKEMP = 219"));
        const ReferenceResult checked = runMonth(3);
        change(QStringLiteral("UPDATE DESLIQ SET VALIQ = 4410.06 WHERE PKEMP = 219"));
        QCOMPARE(placesOf(checked), QStringList({QStringLiteral("PagEmp.txt|Campo 6 (VALOR)|4.410,06")}));
        QVERIFY(checked.findings.first().erro.contains(QStringLiteral("PAGO (4.410,06) ACIMA DO LIQUIDADO (2.205,03)")));
    }
};

QTEST_MAIN(TestDemoReferences)
#include "tst_demo_references.moc"
