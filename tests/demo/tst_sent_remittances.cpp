#include "common/sigfis_error.h"
#include "demo/demo_installation.h"
#include "generation/file_step.h"
#include "generation/remittance_comparison.h"
#include "generation/remittance_history.h"
#include "generation/remittance_run.h"
#include "shell/database_session.h"
#include "shell/installation.h"
#include "shell/write_transaction.h"
#include "sigfis_files/record_keys.h"
#include "sigfis_files/remittance_files.h"
#include "demo_inputs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The demo's March of entity 1: commitment 113 (PKEMP 219) and creditor 34,
// the creditor of commitment 114.
class TestSentRemittances : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_folder;
    std::unique_ptr<Installation> m_installation;
    std::unique_ptr<DatabaseSession> m_session;
    int m_exercicio = 0;

    QString output() const { return m_folder + QStringLiteral("REMESSA/"); }
    RemittanceHistory history() const { return RemittanceHistory(*m_installation, m_exercicio); }

    RunInputs march() const { return demoInputs(*m_session, 3, output()); }

    // Generates March; returns the run's kept archive (empty when not kept)
    // and its keeping problem.
    std::pair<QString, QString> generate()
    {
        RemittanceRun run(*m_installation, m_session->database(), m_exercicio, remittanceSteps(m_exercicio));
        RunInputs inputs = march();
        if (const auto problem = run.checkInputs(inputs))
            qFatal("%s", qPrintable(problem->message));
        RunObserver observer;
        run.run(inputs, observer);
        return {run.keptArchive(), run.keepingProblem()};
    }

    void change(const QString &sql, const QVariantList &values)
    {
        WriteTransaction transaction(m_session->database());
        QCOMPARE(transaction.apply({{sql, values, {}}}), 0);
    }

    RemittanceComparison compareSentWithBooks()
    {
        const std::optional<KeptRun> sent = sentRun(history().list(1).runs, 3, 1);
        if (!sent)
            qFatal("March was not sent");
        RunObserver observer;
        return compareWithBooks(*m_installation, m_session->database(), m_exercicio, remittanceSteps(m_exercicio),
                                recordKeyFields, *sent, observer);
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

    // The archive holds the very bytes put in the output folder, and the
    // manifest says what was generated.
    void archiveKeepsTheFilesAsWritten()
    {
        const auto [archive, problem] = generate();
        QCOMPARE(problem, QString());
        QVERIFY(archive.startsWith(m_folder + QStringLiteral("REMESSAS_SIGFIS/2024/")));
        const RemittanceManifest manifest = RemittanceArchive::readManifest(archive);
        QCOMPARE(manifest.exercicio, 2024);
        QCOMPARE(manifest.inputs.mes, 3);
        QCOMPARE(manifest.inputs.entidade, 1);
        QCOMPARE(manifest.inputs.nome, march().nome);
        QCOMPARE(manifest.versao, QStringLiteral(SIGFIS_VERSION));
        const QStringList written = QDir(output()).entryList({QStringLiteral("*.txt")}, QDir::Files);
        QCOMPARE(manifest.arquivos.size(), written.size());
        for (const KeptFile &kept : manifest.arquivos) {
            QFile file(output() + kept.nome);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            QCOMPARE(RemittanceArchive::readFile(archive, manifest, kept.nome), bytes);
            QCOMPARE(kept.linhas, bytes.count('\n'));
        }
    }

    // Sent, then edited in the books: the comparison names the commitment's
    // value and the creditor's document, old and new, and nothing else.
    void changesSinceSentAreNamedByField()
    {
        QCOMPARE(history().markSent(3, 1, QDate(2024, 4, 10)).enviadaEm, QDate(2024, 4, 10));
        QVERIFY(compareSentWithBooks().matches());

        change(QStringLiteral("UPDATE DESPES SET VADEM = 4500.00 WHERE PKEMP = 219"), {});
        change(QStringLiteral("UPDATE DESFOR SET INSMF = '11.222.333/0001-81' WHERE CODIF = 34"), {});
        const RemittanceComparison comparison = compareSentWithBooks();

        QStringList changes;
        for (const FileComparison &file : comparison.files) {
            QVERIFY(file.added.isEmpty());
            QVERIFY(file.removed.isEmpty());
            for (const ChangedRecord &record : file.changed) {
                for (const FieldChange &field : record.fields)
                    changes << QStringList{file.fileName, record.key, field.name, QString::number(field.start),
                                           field.before, field.after}
                                   .join(QLatin1Char('|'));
            }
        }
        const QString unit = m_session->entidade(1)->codaudesp;
        QCOMPARE(changes,
                 QStringList({
                     QStringLiteral("Empenho.txt|Campo 1 (UNIDADE GESTORA): %1, Campo 3 (NEMPG): 113|Campo 11 (VADEM)|90|"
                                    "0000000000441006|0000000000450000")
                         .arg(unit),
                     QStringLiteral("Empenho.txt|Campo 1 (UNIDADE GESTORA): %1, Campo 3 (NEMPG): 114|Campo 18 (INSMF)|442|"
                                    "53720066000112|11222333000181")
                         .arg(unit),
                     QStringLiteral("Processo.txt|Campo 1 (UNIDADE GESTORA): %1, Campo 3 (NEMPG): 114, Campo 4 (DTLAN): "
                                    "11032024, Campo 5 (ORDPG): 307|Campo 8 (INSMF)|52|53720066000112|11222333000181")
                         .arg(unit),
                 }));
        QCOMPARE(comparison.records(), 3);
    }

    // Generated again and sent: the correction is the month's sent run, the
    // first stays in the history, and the books match the correction.
    void correctionBecomesTheSentRun()
    {
        const auto [archive, problem] = generate();
        QCOMPARE(problem, QString());
        QCOMPARE(history().markSent(3, 1, QDate(2024, 4, 20)).path, archive);
        const QList<KeptRun> runs = history().list(1).runs;
        QCOMPARE(runs.size(), 2);
        QCOMPARE(runs.first().enviadaEm, QDate(2024, 4, 10));
        QCOMPARE(sentRun(runs, 3, 1)->path, archive);
        QVERIFY(compareSentWithBooks().matches());

        // The two kept runs differ by the same records.
        const RemittanceComparison between =
            compareKeptRuns(runs.first(), runs.last(), remittanceSteps(m_exercicio), recordKeyFields);
        QCOMPARE(between.records(), 3);
    }

    // An archive that cannot be read is named and skipped; the others are listed.
    void damagedArchiveIsSkipped_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("não é zip") << QByteArray("isto não é um arquivo zip");
        QTest::newRow("vazio") << QByteArray();
    }
    void damagedArchiveIsSkipped()
    {
        QFETCH(QByteArray, contents);
        const QList<KeptRun> before = history().list().runs;
        const QString name = QStringLiteral("remessa-03-entidade-1-danificada.zip");
        QFile damaged(history().folder() + name);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(contents);
        damaged.close();
        const HistoryListing listing = history().list();
        QFile::remove(damaged.fileName());
        QCOMPARE(listing.runs.size(), before.size());
        QCOMPARE(listing.damaged.size(), 1);
        QCOMPARE(listing.damaged.first().name, name);
        QVERIFY(listing.damaged.first().reason.contains(name));
    }

    // An archive cut short (a copy interrupted) is refused.
    void truncatedArchiveIsRefused()
    {
        const KeptRun run = history().list(1).runs.first();
        const QString copy = m_dir.path() + QStringLiteral("/copia.zip");
        QVERIFY(QFile::copy(run.path, copy));
        QFile file(copy);
        QVERIFY(file.open(QIODevice::ReadWrite));
        file.resize(file.size() / 2);
        file.close();
        QVERIFY_THROWS_EXCEPTION(SigfisError, RemittanceArchive::readManifest(copy));
    }

    // A history that cannot be written leaves the remittance in place and
    // says why it was not kept.
    void failureToKeepLeavesTheRemittance()
    {
        const QString folder = history().folder().chopped(1);
        const QString aside = folder + QStringLiteral(".de-lado");
        QVERIFY(QDir().rename(folder, aside));
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder goes
        blocker.close();
        QFile::remove(output() + QStringLiteral("Empenho.txt"));

        const auto [archive, problem] = generate();
        QFile::remove(blocker.fileName());
        QVERIFY(QDir().rename(aside, folder));
        QCOMPARE(archive, QString());
        QVERIFY(problem.contains(QStringLiteral("não foi guardada")));
        QVERIFY(QFileInfo::exists(output() + QStringLiteral("Empenho.txt")));
    }

    // sigfis-gerar lists the runs and compares the sent one with the books.
    void commandLine()
    {
        change(QStringLiteral("UPDATE DESPES SET VADEM = 4600.00 WHERE PKEMP = 219"), {});
        m_session.reset(); // the embedded engine gives the database to one process at a time
        const auto gerar = [this](const QStringList &arguments) {
            QProcess process;
            process.start(QStringLiteral(SIGFIS_GERAR), QStringList{QStringLiteral("--instalacao"), m_folder} + arguments);
            process.waitForFinished(120000);
            return std::pair{process.exitCode(), QString::fromUtf8(process.readAllStandardOutput())};
        };
        const auto [listed, runs] = gerar({QStringLiteral("--remessas")});
        QCOMPARE(listed, 0);
        const QStringList lines = runs.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0].split(QLatin1Char('\t')).mid(7), QStringList({QStringLiteral("enviada"), QStringLiteral("10/04/2024")}));
        QCOMPARE(lines[1].split(QLatin1Char('\t')).mid(7),
                 QStringList({QStringLiteral("retificacao"), QStringLiteral("20/04/2024")}));

        const auto [compared, comparison] =
            gerar({QStringLiteral("--comparar-enviada"), QStringLiteral("--mes"), QStringLiteral("03"),
                   QStringLiteral("--entidade"), QStringLiteral("1")});
        QCOMPARE(compared, 1);
        QCOMPARE(comparison.split(QLatin1Char('\n')).first(), QStringLiteral("Empenho.txt\t0\t0\t1"));
        QVERIFY(comparison.contains(QStringLiteral("\tCampo 11 (VADEM)\t90-105\t0000000000450000\t0000000000460000\n")));

        const auto [unsent, nothing] = gerar({QStringLiteral("--comparar-enviada"), QStringLiteral("--mes"),
                                              QStringLiteral("04"), QStringLiteral("--entidade"), QStringLiteral("1")});
        QCOMPARE(unsent, 2);
        QCOMPARE(nothing, QString());
    }
};

QTEST_GUILESS_MAIN(TestSentRemittances)
#include "tst_sent_remittances.moc"
