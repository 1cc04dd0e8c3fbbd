#include "demo/demo_installation.h"
#include "generation/comparison_report.h"
#include "generation/file_step.h"
#include "generation/remittance_history.h"
#include "generation/remittance_run.h"
#include "generation/ui/remittance_history_window.h"
#include "generation/ui/remittance_months_model.h"
#include "shell/database_session.h"
#include "shell/installation.h"
#include "shell/write_transaction.h"
#include "sigfis_files/record_keys.h"
#include "sigfis_files/remittance_files.h"
#include "pdf_text.h"
#include "widgets/message_box.h"
#include "demo_inputs.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The window over the demo's March of entity 1 (commitment 113 is PKEMP 219).
class TestRemittanceHistoryWindow : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Installation> m_installation;
    std::unique_ptr<DatabaseSession> m_session;
    QStringList m_messages;

    void generateMarch()
    {
        const int exercicio = m_session->cliente().exercicio();
        RemittanceRun run(*m_installation, m_session->database(), exercicio, remittanceSteps(exercicio));
        RunInputs inputs = demoInputs(*m_session, 3, m_dir.path() + QStringLiteral("/demo/REMESSA/"));
        if (const auto problem = run.checkInputs(inputs))
            qFatal("%s", qPrintable(problem->message));
        RunObserver observer;
        run.run(inputs, observer);
    }

    std::unique_ptr<RemittanceHistoryWindow> window()
    {
        auto shown = std::make_unique<RemittanceHistoryWindow>(*m_installation, *m_session, remittanceSteps,
                                                               recordKeyFields);
        shown->cboEntidade->setCurrentIndex(shown->cboEntidade->findData(1));
        shown->selectMonth(3);
        return shown;
    }

    QString situacao(const RemittanceHistoryWindow &shown, int mes) const
    {
        return shown.months()->index(mes - 1, 1).data().toString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        buildDemoInstallation(m_dir.path() + QStringLiteral("/demo/"), DemoOptions{});
        m_installation = std::make_unique<Installation>(m_dir.path() + QStringLiteral("/demo/"));
        m_session = std::make_unique<DatabaseSession>(*m_installation);
        MessageBox::setHook([this](const MessageBox::Shown &shown) {
            m_messages << shown.text;
            return QMessageBox::Ok;
        });
    }

    void monthsTellWhatWasGeneratedAndSent()
    {
        auto shown = window();
        QCOMPARE(situacao(*shown, 3), QStringLiteral("Não gerada"));

        generateMarch();
        shown->reload();
        const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        QCOMPARE(situacao(*shown, 3), QStringLiteral("Gerada em ") + today);
        QCOMPARE(situacao(*shown, 4), QStringLiteral("Não gerada"));
        QCOMPARE(shown->gridRemessas()->rowCount(), 1);

        shown->btnMarcarEnviada->click();
        QCOMPARE(situacao(*shown, 3), QStringLiteral("Enviada em ") + today);
        shown->btnConferir->click();
        QCOMPARE(situacao(*shown, 3), QStringLiteral("Enviada em ") + today);

        WriteTransaction transaction(m_session->database());
        QCOMPARE(transaction.apply({{QStringLiteral("UPDATE DESPES SET VADEM = 4500.00 WHERE PKEMP = 219"), {}, {}}}), 0);
        shown->btnConferir->click();
        QCOMPARE(situacao(*shown, 3), QStringLiteral("Alterada desde o envio: 1 registro(s) em 1 arquivo(s)"));
        const auto comparison = shown->comparisonOf(3);
        QVERIFY(comparison);
        QCOMPARE(comparison->first.files.first().changed.first().fields.first().after, QStringLiteral("0000000000450000"));
        QVERIFY(comparison->second.contains(QStringLiteral("e os livros em")));
        // Printed as the statements are: the changed field, old and new.
        const QString pdf = m_dir.path() + QStringLiteral("/comparacao.pdf");
        comparisonReport(comparison->second, comparison->first).exportPdf(pdf);
        const QString page = pdfTextPages(pdf).value(0);
        QVERIFY(page.contains(QStringLiteral("1 registro(s) diferente(s) em 1 arquivo(s)")));
        QVERIFY(page.contains(QRegularExpression(QStringLiteral("Campo 11 \\(VADEM\\) +90 a 105 +0000000000441006 +0000000000450000"))));

        // A correction generated and sent.
        generateMarch();
        shown->reload();
        QCOMPARE(shown->gridRemessas()->rowCount(), 2);
        QCOMPARE(situacao(*shown, 3), QStringLiteral("Enviada em ") + today); // the new run is not sent yet
        shown->btnMarcarEnviada->click();
        QCOMPARE(situacao(*shown, 3), QStringLiteral("Retificação enviada em ") + today);
        shown->btnConferir->click();
        QCOMPARE(situacao(*shown, 3), QStringLiteral("Retificação enviada em ") + today);
    }
};

QTEST_MAIN(TestRemittanceHistoryWindow)
#include "tst_remittance_history_window.moc"
