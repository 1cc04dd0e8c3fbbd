/*
 * Qt Test cases for a remittance run: input checks, generation of text files into an output folder
 * through a list of FileSteps, the error log, and inputs remembered in an INI file. Each test gets
 * a fresh TestInstallation with three TABEMPRESA entities from init, a StepHarness that supplies
 * valid default inputs and reads the output folder, and a DatabaseSession the run reads through,
 * while m_db->exec stands for other users' writes. Every run is built by the private run() helper
 * for exercise year 2024, checkInputs is called before run (it may rewrite the inputs), and
 * results are read from statusList, errorLog and the files on disk. Observers steer a run:
 * StoppingObserver cancels it, ListeningObserver records its queries, and CommitAfterFirstFile
 * commits between files.
 */
#include "common/sigfis_error.h"
#include "generation/entity_check.h"
#include "generation/file_step.h"
#include "generation/remittance_run.h"
#include "generation/run_context.h"
#include "generation/step_row.h"
#include "relationships/data_packet.h"
#include "shell/database_session.h"
#include "shell/ini_file.h"
#include "shell/installation.h"
#include "sigfis_files/remittance_files.h"
#include "commit_after_first_file.h"
#include "entity_step.h"
#include "step_harness.h"
#include "test_installation.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QMap>
#include <QTest>

namespace {

// Observer that asks the run to stop once a given number of files have finished; with stopAfter 1
// the run is cancelled after its first file.
class StoppingObserver : public RunObserver
{
public:
    explicit StoppingObserver(int stopAfter) : m_stopAfter(stopAfter) {}
    // The index is zero-based, so index + 1 is the count of files finished; after file 0 the count
    // is 1.
    void fileFinished(int index, const StatusEntry &, const QList<ErrorLogRow> &) override { m_finished = index + 1; }
    // Polled by the run; it stays false until the count reaches m_stopAfter, then stays true.
    bool stopRequested() override { return m_finished >= m_stopAfter; }

private:
    int m_stopAfter;
    int m_finished = 0;
};

// Observer that keeps every ExecutedQuery it is told of, in the order heard, so a test can count
// queries and inspect their SQL and ofStep flag.
class ListeningObserver : public RunObserver
{
public:
    QList<ExecutedQuery> heard;
    void queryExecuted(const ExecutedQuery &query) override { heard.append(query); }
};

// Turns a brace list of raw FileStep pointers into owning unique_ptrs; an initializer_list's
// elements are const and cannot be moved from, so unique_ptrs cannot be listed directly.
std::vector<std::unique_ptr<FileStep>> steps(std::initializer_list<FileStep *> list)
{
    std::vector<std::unique_ptr<FileStep>> result;
    for (FileStep *step : list)
        result.emplace_back(step);
    return result;
}

} // namespace

// Test class; its slots run once per data row, each between init and cleanup, so no test sees
// another's database or files.
class TestRemittanceRun : public QObject
{
    Q_OBJECT

private slots:
    // Entity 1 has court unit 101, while entities 2 and 3 have a NULL CODAUDESP; the generation
    // tests expect exactly those two to be logged as having no unit.
    void init()
    {
        m_db = std::make_unique<TestInstallation>();
        m_db->exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (1, 'Prefeitura São José', 101)"));
        m_db->exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (2, 'Câmara Municipal', NULL)"));
        m_db->exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (3, 'câmara', NULL)"));
        // The harness is built over the installation, so it must come after m_db and must go
        // before it.
        m_harness = std::make_unique<StepHarness>(*m_db);
        // The run and its lookups read through this session's database; writes made through
        // m_db->exec act as another user's commits that the tests expect a run not to see.
        m_session = std::make_unique<DatabaseSession>(Installation(m_db->folder()), QStringLiteral("run"));
    }
    void cleanup()
    {
        // Released in reverse order of creation, since the session and the harness both refer to
        // the installation that m_db owns.
        m_session.reset();
        m_harness.reset();
        m_db.reset();
    }

    void inputChecks_data()
    {
        // Names the input to blank or change; "mes" and "entidade" are optionals and are reset,
        // the rest are text fields.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        // The expected field travels as int, so the column needs no metatype registered for
        // InputField.
        QTest::addColumn<int>("field");
        QTest::newRow("month") << "mes" << "" << "Escolha o Mês de Referência!" << int(InputField::Mes);
        QTest::newRow("name") << "nome" << "" << "O Campo Nome do Responsável não pode Ficar em Branco!"
                              << int(InputField::Nome);
        QTest::newRow("cpf") << "cpf" << "" << "Informe o CPF do Secretário Municipal Responsável!"
                             << int(InputField::Cpf);
        const QString invalidCpf =
            QStringLiteral("CPF Inválido!\nInforme os 11 Dígitos do CPF do Secretário Municipal Responsável.");
        // A CPF is refused unless it has 11 digits and passes the checks; letters, one digit
        // repeated, wrong check digits and 10 digits all give the same message.
        QTest::newRow("cpf of letters") << "cpf" << "abc12" << invalidCpf << int(InputField::Cpf);
        QTest::newRow("cpf of one digit") << "cpf" << "11111111111" << invalidCpf << int(InputField::Cpf);
        QTest::newRow("cpf check digits") << "cpf" << "111.444.777-53" << invalidCpf << int(InputField::Cpf);
        QTest::newRow("cpf of 10 digits") << "cpf" << "1114447773" << invalidCpf << int(InputField::Cpf);
        QTest::newRow("no mandate date") << "data" << ""
                                         << "Informe a Data de Início do Mandato do Secretário Municipal Responsável!"
                                         << int(InputField::DataMandato);
        const QString invalidDate =
            QStringLiteral("Data de Início do Mandato Inválida!\nInforme uma Data no Formato dd/mm/aaaa.");
        // A date in dd/mm/aaaa that does not exist, such as 31 February, is refused just like a
        // date written in another form.
        QTest::newRow("impossible mandate date") << "data" << "31/02/2021" << invalidDate
                                                 << int(InputField::DataMandato);
        QTest::newRow("mandate date of another form") << "data" << "2021-01-01" << invalidDate
                                                      << int(InputField::DataMandato);
        const QString invalidAct = QStringLiteral("Escolha o Tipo de Ato Jurídico na Lista: \"1 - Lei\", "
                                                  "\"2 - Decreto\", \"3 - Portaria\" ou \"4 - Outros\"!");
        QTest::newRow("no act") << "ato" << "" << invalidAct << int(InputField::TipoAto);
        // Only one of the four listed entries is accepted, so free text and "Lei" without its
        // number are both refused.
        QTest::newRow("act typed freely") << "ato" << "Resolução" << invalidAct << int(InputField::TipoAto);
        QTest::newRow("act without its number") << "ato" << "Lei" << invalidAct << int(InputField::TipoAto);
        // The folder is created only one level deep, so a path whose parent does not exist is
        // refused.
        QTest::newRow("folder") << "caminho" << "/nonexistent/deeper/saida" << "Caminho Inválido!"
                                << int(InputField::Caminho);
        QTest::newRow("no folder") << "caminho" << "" << "Caminho Inválido!" << int(InputField::Caminho);
        QTest::newRow("entity") << "entidade" << "" << "Escolha uma Entidade Contábil!" << int(InputField::Entidade);
        // The unit row is the only one reported as a warning rather than an error.
        QTest::newRow("unit") << "unidade" << "" << RemittanceRun::unitRelationshipWarning() << int(InputField::Unidade);
    }
    void inputChecks()
    {
        QFETCH(QString, control);
        QFETCH(QString, value);
        QFETCH(QString, message);
        QFETCH(int, field);
        // Starts from the harness's valid inputs on a copy, so each row changes exactly one input
        // and any problem found is that input's.
        RunInputs inputs = m_harness->inputs;
        // Pointers into the copy let the text fields be set by control name; "mes" and "entidade"
        // are not listed because they are optionals.
        QMap<QString, QString *> texts{{"nome", &inputs.nome},
                                       {"cpf", &inputs.cpf},
                                       {"data", &inputs.dataInicioMandato},
                                       {"ato", &inputs.tipoAto},
                                       {"caminho", &inputs.caminho},
                                       {"unidade", &inputs.unidade}};
        if (control == QLatin1String("mes"))
            inputs.mes.reset();
        else if (control == QLatin1String("entidade"))
            inputs.entidade.reset();
        else
            *texts[control] = value;
        // Each input is checked in both modes with the same expectations, apart from the output
        // folder.
        for (const RunMode mode : {RunMode::Geracao, RunMode::Verificacao}) {
            // run({}) builds a run with no steps, since checking inputs needs none.
            const auto problem = run({}).checkInputs(inputs, mode);
            if (control == QLatin1String("caminho") && mode == RunMode::Verificacao) {
                QVERIFY(!problem); // a check writes no file
                continue;
            }
            QVERIFY(problem);
            QCOMPARE(problem->message, message);
            QCOMPARE(int(problem->field), field);
            // warning must be true for the unit row and false for every other row.
            QCOMPARE(problem->warning, control == QLatin1String("unidade"));
        }
    }

    void missingCourtTable_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        // Each row pairs a parameter file in the installation's TABDEF folder with the name the
        // message shows for it.
        QTest::newRow("sources") << "FONTE_RECURSO_RJ.XML" << "FONTE DE RECURSO";
        QTest::newRow("expenditure") << "ESP_DESPESA_RJ.XML" << "ESPECIFICAÇÃO DA DESPESA";
        QTest::newRow("revenue") << "ESP_RECEITA_RJ.XML" << "ESPECIFICAÇÃO DA RECEITA";
        QTest::newRow("chart") << "PLANO_CONTAS_RJ.XML" << "ELENCO DE CONTA CONTÁBIL";
    }
    void missingCourtTable()
    {
        QFETCH(QString, file);
        QFETCH(QString, name);
        // Deleting the file must succeed, or the test would pass on an installation that never had
        // it.
        QVERIFY(QFile::remove(m_db->folder() + QStringLiteral("TABDEF/") + file));
        RunInputs inputs = m_harness->inputs;
        // Called without a mode, with otherwise valid inputs, so the missing file is the only
        // possible problem.
        const auto problem = run({}).checkInputs(inputs);
        QVERIFY(problem);
        QCOMPARE(problem->message, QStringLiteral("Não Foi Localizado o Arquivo de Parâmetros \"%1\"!\n"
                                                  "Faça uma Atualização do Módulo \"Definições de Tabelas\", "
                                                  "antes de Continuar!")
                                       .arg(name));
        // The problem belongs to no input field, as reinstalling tables is outside the window's
        // inputs.
        QCOMPARE(problem->field, InputField::Nenhum);
    }

    // The folder is created (one level) and always ends with a separator, so
    // files land inside it.
    void outputFolderIsCreatedAndCompleted()
    {
        RunInputs inputs = m_harness->inputs;
        // Given without a trailing separator, and naming a folder that does not exist yet under
        // the installation folder.
        inputs.caminho = m_db->folder() + QStringLiteral("remessa");
        // checkInputs takes the inputs by reference and rewrites caminho in place, which the next
        // line observes.
        QVERIFY(!run({}).checkInputs(inputs));
        QCOMPARE(inputs.caminho, m_db->folder() + QStringLiteral("remessa/"));
        QVERIFY(QDir(inputs.caminho).exists());
    }

    void writesFilesThroughTheFrame()
    {
        // A file named like a step that has no data, left from before; the generation must delete
        // it instead of keeping stale contents.
        QFile stale(m_harness->outputFolder() + QStringLiteral("Vazio.txt"));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("left by an earlier run");
        stale.close();

        RemittanceRun remittance = run(steps({new EntityStep(QStringLiteral("Entidades.txt")),
                                              new EntityStep(QStringLiteral("Vazio.txt"), true, EntityStep::kNoRows)}));
        RunInputs inputs = m_harness->inputs;
        QVERIFY(!remittance.checkInputs(inputs));
        RunObserver observer;
        // The outcome is ConcluidaComErros because entities 2 and 3 lack a court unit.
        QCOMPARE(remittance.run(inputs, observer), RunOutcome::ConcluidaComErros);

        QCOMPARE(m_harness->bytes(QStringLiteral("Entidades.txt")),
                 QByteArray("  1Prefeitura S\r\n  2C\xe2mara Munic\r\n  3c\xe2mara      \r\n"));
        QVERIFY(!m_harness->exists(QStringLiteral("Vazio.txt")));
        // Only the written file is left; the stale Vazio.txt is gone.
        QCOMPARE(QDir(m_harness->outputFolder()).entryList(QDir::Files), QStringList{QStringLiteral("Entidades.txt")});

        const QList<StatusEntry> &status = remittance.statusList().entries();
        QCOMPARE(status.size(), 2);
        QCOMPARE(status[0].status, FileStatus::ComErros);
        // Lines and size are texts; 3 lines of 17 bytes are 51 bytes, and 51 / 1024 rounds to 0,05
        // Kb.
        QCOMPARE(status[0].lines, QStringLiteral("3"));
        QCOMPARE(status[0].size, QStringLiteral("0,05 Kb"));
        // The status path names the file in the output folder, so the user can open it from the
        // list.
        QCOMPARE(status[0].path, m_harness->outputFolder() + QStringLiteral("Entidades.txt"));
        QCOMPARE(status[1].status, FileStatus::SemDados);

        // Entities 2 and 3 have no court unit.
        QCOMPARE(remittance.errorLog().rows().size(), 2);
        // The log is saved as LOG_ERROS.XML in the installation folder and holds the same two rows
        // as in memory.
        const DataPacket log = DataPacket::load(m_db->folder() + QStringLiteral("LOG_ERROS.XML"));
        QCOMPARE(log.rows.size(), 2);
        // Six fields per row; entity 2's row comes first, with its code as the record id.
        QCOMPARE(log.rows[0], (QVariantList{qint64(7), QStringLiteral("E"), QStringLiteral("ENTIDADE"),
                                            QStringLiteral("2"), QStringLiteral("SEM UNIDADE GESTORA"),
                                            QStringLiteral("RELACIONE A ENTIDADE")}));

        // The remembered inputs go to a folder named after the exercise year, ARQ2024 for the 2024
        // run.
        const IniFile parametros(m_db->folder() + QStringLiteral("ARQ2024/TCERJPARAM.INI"));
        // The month is stored as the text shown in the window, not as a number.
        QCOMPARE(parametros.readString(QStringLiteral("PCERJ"), QStringLiteral("PERIODO")), QStringLiteral("03 - Março"));
        QCOMPARE(parametros.readString(QStringLiteral("PCERJ"), QStringLiteral("CAMINHO")), m_harness->outputFolder());
        // This differs from the TABEMPRESA name of entity 1, so NOME_ENT comes from the inputs,
        // not from the table.
        QCOMPARE(parametros.readString(QStringLiteral("PCERJ"), QStringLiteral("NOME_ENT")),
                 QStringLiteral("Prefeitura Municipal"));
    }

    // Stopped between two files, or ended by a database error, a generation
    // leaves the folder, the log and the remembered inputs as the earlier
    // remittance left them, and nothing of its own beside the folder.
    void interruptedRunReplacesNothing_data()
    {
        QTest::addColumn<bool>("stopped");
        // Row name and value say how the second run ends: cancelled by the observer, or by an
        // error in its second query.
        QTest::newRow("Parar depois do primeiro arquivo") << true;
        QTest::newRow("erro do banco no segundo arquivo") << false;
    }
    void interruptedRunReplacesNothing()
    {
        QFETCH(bool, stopped);
        RunObserver observer;
        // B.txt has no rows, so the earlier remittance leaves only A.txt and C.txt in the folder.
        RemittanceRun earlier = run(steps({new EntityStep(QStringLiteral("A.txt")),
                                           new EntityStep(QStringLiteral("B.txt"), true, EntityStep::kNoRows),
                                           new EntityStep(QStringLiteral("C.txt"))}));
        RunInputs inputs = m_harness->inputs;
        QVERIFY(!earlier.checkInputs(inputs));
        QCOMPARE(earlier.run(inputs, observer), RunOutcome::ConcluidaComErros);
        // Snapshot of everything the earlier run left, byte for byte, to compare after the
        // interrupted run.
        const QMap<QString, QByteArray> before = remittanceOnDisk();
        QCOMPARE(before.size(), 4); // A.txt, C.txt, the log and the inputs

        // Renaming entity 1 makes a rewritten A.txt differ from the earlier one, so any
        // replacement would be seen.
        m_db->exec(QStringLiteral("UPDATE TABEMPRESA SET NOME = 'Outro Nome' WHERE EMPRESA = 1"));
        RemittanceRun interrupted =
            run(steps({new EntityStep(QStringLiteral("A.txt")),
                       new EntityStep(QStringLiteral("B.txt"), true,
                                      stopped ? EntityStep::kAllFromTheRunsEntity
                                              : QStringLiteral("SELECT NO_SUCH_COLUMN FROM TABEMPRESA")),
                       new EntityStep(QStringLiteral("C.txt"))}));
        inputs = m_harness->inputs;
        // A different month, so a rewritten TCERJPARAM.INI would also differ from the snapshot.
        inputs.mes = 4;
        QVERIFY(!interrupted.checkInputs(inputs));
        if (stopped) {
            StoppingObserver stopAfterFirst(1);
            // The observer asks to stop after A.txt has finished, and the run reports Cancelada.
            QCOMPARE(interrupted.run(inputs, stopAfterFirst), RunOutcome::Cancelada);
        } else {
            // A database error is expected to leave run by throwing SigfisError rather than
            // returning an outcome.
            try {
                interrupted.run(inputs, observer);
                QFAIL("the run went on after a database error");
            } catch (const SigfisError &error) {
                // The message must end with the text saying nothing was replaced; QVERIFY2 prints
                // the whole message if it does not.
                QVERIFY2(error.message().endsWith(RemittanceRun::nothingReplacedMessage()), qPrintable(error.message()));
            }
        }
        // A.txt, C.txt, the log and the INI are all unchanged, even though A.txt had already been
        // produced.
        QCOMPARE(remittanceOnDisk(), before);
        // No staging folder is left beside the output folder after either ending.
        QCOMPARE(stagingLeftovers(), QStringList());
    }

    // A completed run replaces the earlier set whole: its files, the log,
    // the inputs; the earlier files it did not write go, other files stay;
    // what an interrupted run left beside the folder is removed.
    void completedRunReplacesTheWholeSet()
    {
        RunObserver observer;
        RemittanceRun earlier = run(steps({new EntityStep(QStringLiteral("A.txt")),
                                           new EntityStep(QStringLiteral("B.txt"))}));
        RunInputs inputs = m_harness->inputs;
        QVERIFY(!earlier.checkInputs(inputs));
        earlier.run(inputs, observer);
        // A file the runs never write; a completed run must keep it.
        QFile own(m_harness->outputFolder() + QStringLiteral("Leia-me.txt"));
        QVERIFY(own.open(QIODevice::WriteOnly));
        own.write("the user's own");
        own.close();
        // A folder named like an interrupted run's staging folder: a dot, the output folder's
        // name, then ".gerando-" and a suffix, placed in the parent; for an output folder
        // .../saida/ it is .../.saida.gerando-AbC123.
        const QString leftover = QDir::cleanPath(m_harness->outputFolder() + QStringLiteral("/../.")
                                                 + QDir(m_harness->outputFolder()).dirName()
                                                 + QStringLiteral(".gerando-AbC123"));
        QVERIFY(QDir().mkpath(leftover));
        QCOMPARE(stagingLeftovers().size(), 1);

        m_db->exec(QStringLiteral("UPDATE TABEMPRESA SET NOME = 'Outro Nome' WHERE EMPRESA = 1"));
        RemittanceRun later = run(steps({new EntityStep(QStringLiteral("A.txt")),
                                         new EntityStep(QStringLiteral("B.txt"), true, EntityStep::kNoRows)}));
        inputs = m_harness->inputs;
        inputs.mes = 4;
        QVERIFY(!later.checkInputs(inputs));
        QCOMPARE(later.run(inputs, observer), RunOutcome::ConcluidaComErros);

        // Hidden is included so that hidden files left inside the folder would also be counted;
        // only the new A.txt and the user's file remain.
        QCOMPARE(QDir(m_harness->outputFolder()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("A.txt"), QStringLiteral("Leia-me.txt")}));
        // The name "Outro Nome" is 10 characters, padded with two spaces to 12.
        QVERIFY(m_harness->bytes(QStringLiteral("A.txt")).startsWith("  1Outro Nome  \r\n"));
        // The status path points at the output folder, not at a staging folder.
        QCOMPARE(later.statusList().entries()[0].path, m_harness->outputFolder() + QStringLiteral("A.txt"));
        QCOMPARE(IniFile(m_db->folder() + QStringLiteral("ARQ2024/TCERJPARAM.INI"))
                     .readString(QStringLiteral("PCERJ"), QStringLiteral("PERIODO")),
                 QStringLiteral("04 - Abril"));
        // The saved log holds exactly the later run's rows.
        QCOMPARE(DataPacket::load(m_db->folder() + QStringLiteral("LOG_ERROS.XML")).rows.size(),
                 later.errorLog().rows().size());
        // The leftover staging folder created above was removed.
        QCOMPARE(stagingLeftovers(), QStringList());
    }

    // Another user's commit between two files of a run reaches neither: every
    // file shows the books as they were when the run began.
    void everyFileReadsTheMomentTheRunBegan_data()
    {
        QTest::addColumn<bool>("check");
        QTest::newRow("geração") << false;
        QTest::newRow("verificação") << true;
    }
    void everyFileReadsTheMomentTheRunBegan()
    {
        QFETCH(bool, check);
        // Both modes read files; only a generation writes them, so the byte comparison further
        // down applies to a generation only.
        const RunMode mode = check ? RunMode::Verificacao : RunMode::Geracao;
        RemittanceRun remittance = run(steps({new EntityStep(QStringLiteral("A.txt")),
                                              new EntityStep(QStringLiteral("B.txt"))}));
        RunInputs inputs = m_harness->inputs;
        QVERIFY(!remittance.checkInputs(inputs, mode));
        // The lambda is the other user's commit, made through m_db rather than the run's session;
        // it renames entity 1 and gives entities 2 and 3 units.
        CommitAfterFirstFile otherUser([this] {
            m_db->exec(QStringLiteral("UPDATE TABEMPRESA SET NOME = 'Outro Nome' WHERE EMPRESA = 1"));
            m_db->exec(QStringLiteral("UPDATE TABEMPRESA SET CODAUDESP = 100 + EMPRESA WHERE EMPRESA IN (2, 3)"));
        });
        // The observer overload that also takes a mode.
        remittance.run(inputs, otherUser, mode);

        // Entities 2 and 3 have no unit at the run's start, in both files.
        const QList<StatusEntry> &status = remittance.statusList().entries();
        QCOMPARE(status[0].status, FileStatus::ComErros);
        QCOMPARE(status[1].status, FileStatus::ComErros);
        // Both files report the same number of lines, because both read the same rows.
        QCOMPARE(status[0].lines, status[1].lines);
        if (mode == RunMode::Geracao)
            QCOMPARE(m_harness->bytes(QStringLiteral("B.txt")), m_harness->bytes(QStringLiteral("A.txt")));
        // Committed for everyone else.
        QCOMPARE(scalar(m_session->database(), QStringLiteral("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 1")).toString(),
                 QStringLiteral("Outro Nome"));
    }

    // The run's :DTINI and :DTFIM: the first and last day of the month in
    // the exercise year.
    void period_data()
    {
        QTest::addColumn<int>("mes");
        QTest::addColumn<int>("ano");
        QTest::addColumn<QDate>("inicio");
        QTest::addColumn<QDate>("fim");
        // 2024 is a leap year, so February ends on the 29th; in 2023 it ends on the 28th.
        QTest::newRow("leap February") << 2 << 2024 << QDate(2024, 2, 1) << QDate(2024, 2, 29);
        QTest::newRow("February") << 2 << 2023 << QDate(2023, 2, 1) << QDate(2023, 2, 28);
        QTest::newRow("December") << 12 << 2023 << QDate(2023, 12, 1) << QDate(2023, 12, 31);
    }
    void period()
    {
        QFETCH(int, mes);
        QFETCH(int, ano);
        QFETCH(QDate, inicio);
        QFETCH(QDate, fim);
        RunInputs inputs = m_harness->inputs;
        inputs.mes = mes;
        ErrorLog log;
        // A RunContext on its own, with no steps, to look at the parameters it binds into queries.
        const RunContext run(Installation(m_db->folder()), m_session->database(), inputs, ano, log);
        // RDB$DATABASE is Firebird's one-row system table, so the select returns the bound
        // parameter once, and firstValue returns the first column of that first row.
        QCOMPARE(run.firstValue(QStringLiteral("SELECT CAST(:DTINI AS DATE) FROM RDB$DATABASE")).toDate(), inicio);
        QCOMPARE(run.firstValue(QStringLiteral("SELECT CAST(:DTFIM AS DATE) FROM RDB$DATABASE")).toDate(), fim);
        // The reference year is the exercise year given to the context, as text.
        QCOMPARE(run.anoReferencia(), QString::number(ano));
    }

    // TCERJPARAM.INI holds the texts the window shows; the run reads the
    // month and the entity from them as numbers, and writes the same texts
    // back.
    void rememberedInputs_data()
    {
        QTest::addColumn<QString>("periodo");
        QTest::addColumn<QString>("codEnt");
        QTest::addColumn<int>("mes"); // 0: none
        QTest::addColumn<int>("entidade"); // -1: none
        QTest::newRow("March") << "03 - Março" << "1" << 3 << 1;
        QTest::newRow("December") << "12 - Dezembro" << "12" << 12 << 12;
        QTest::newRow("nothing remembered") << "" << "" << 0 << -1;
        // Month 13 is not in the list and the code is not a whole number, so both are read as
        // nothing rather than passed on.
        QTest::newRow("not of the list") << "13 - Março" << "1) OR (1=1" << 0 << -1;
        // A leading zero still reads as entity 1.
        QTest::newRow("code with a zero") << "03 - Março" << "01" << 3 << 1;
    }
    void rememberedInputs()
    {
        QFETCH(QString, periodo);
        QFETCH(QString, codEnt);
        QFETCH(int, mes);
        QFETCH(int, entidade);
        // Written with the same section and keys the run reads, so RunInputs::remembered finds
        // them.
        IniFile parametros(m_db->folder() + QStringLiteral("parametros.ini"));
        parametros.writeStrings(QStringLiteral("PCERJ"),
                                {{QStringLiteral("PERIODO"), periodo}, {QStringLiteral("COD_ENT"), codEnt}});
        const RunInputs inputs = RunInputs::remembered(parametros);
        QCOMPARE(inputs.mes, mes ? std::optional<int>(mes) : std::nullopt);
        // Compared as optionals, so a missing value must be nullopt rather than 0 or -1.
        QCOMPARE(inputs.entidade, entidade >= 0 ? std::optional<int>(entidade) : std::nullopt);
    }

    void rememberKeepsTheFileAsTheWindowWroteIt()
    {
        // An INI written by the window, with CR LF endings and non-ASCII bytes in two values; the
        // rewrite must match it byte for byte.
        const QByteArray written = "[PCERJ]\r\nNOME=Maria da Concei\xe7\xe3o Souza\r\nCPF=111.444.777-35\r\n"
                                   "DATA=01/01/2021\r\nTIPO=1 - Lei\r\nCAMINHO=C:\\REMESSA\\\r\nUNIDADE=1234\r\n"
                                   "COD_ENT=1\r\nNOME_ENT=Prefeitura Municipal\r\nPERIODO=03 - Mar\xe7o\r\n";
        QFile old(m_db->folder() + QStringLiteral("anterior.ini"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(written);
        old.close();
        // Read straight from the file the window wrote.
        const RunInputs inputs = RunInputs::remembered(IniFile(old.fileName()));
        QCOMPARE(inputs.mes, std::optional<int>(3));
        QCOMPARE(inputs.entidade, std::optional<int>(1));

        IniFile again(m_db->folder() + QStringLiteral("novo.ini"));
        // Writing the same inputs to a new file must produce identical bytes: the same keys, in
        // the same order, with the same line endings and encoding.
        inputs.remember(again);
        QFile rewritten(again.path());
        QVERIFY(rewritten.open(QIODevice::ReadOnly));
        QCOMPARE(rewritten.readAll(), written);
    }

    // Only a whole number reaches the queries as an entity code.
    void entityCode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code"); // -1: refused
        QTest::newRow("code") << "7" << 7;
        QTest::newRow("leading zero") << "01" << 1;
        QTest::newRow("injection") << "1) OR (1=1" << -1;
        // Only digits are accepted, so a sign, a leading blank or an empty text is refused.
        QTest::newRow("sign") << "+1" << -1;
        QTest::newRow("blank") << " 1" << -1;
        QTest::newRow("empty") << "" << -1;
        // 2147483648 is one more than the largest 32-bit int, so a code that would overflow is
        // refused.
        QTest::newRow("too large") << "2147483648" << -1;
    }
    void entityCode()
    {
        QFETCH(QString, text);
        QFETCH(int, code);
        // nullopt is expected for every refused text.
        QCOMPARE(entityCodeOfText(text), code >= 0 ? std::optional<int>(code) : std::nullopt);
    }

    // The court imports the files in the run's fixed order; Restosap.txt
    // only exists after 2008.
    void runTable_data()
    {
        QTest::addColumn<int>("exercicio");
        QTest::addColumn<int>("count");
        // Years after 2008 have all 44 steps; 2008 has 43, without Restosap.txt, the last entry.
        QTest::newRow("2024") << 2024 << 44;
        QTest::newRow("2009") << 2009 << 44;
        QTest::newRow("2008") << 2008 << 43;
    }
    void runTable()
    {
        QFETCH(int, exercicio);
        QFETCH(int, count);
        // The order is the run's own, not alphabetical; Processo.txt comes before Licitaca.txt.
        const QStringList order = {
            "AdCont.txt", "AdConv.txt", "AltOrc.txt", "APrevRec.txt", "Bilhete.txt", "Concilia.txt",
            "ContaCont.txt", "Contrato.txt", "Convenio.txt", "ConvLict.txt", "Cotacao.txt", "Diaria.txt",
            "Dotacao.txt", "Empenho.txt", "EspDesp.txt", "EspRec.txt", "EstorEmp.txt", "Fiscal.txt",
            "FolhaPgt.txt", "Fonte.txt", "ItemLic.txt", "LiqEmp.txt", "MovConta.txt", "NotaFiscal.txt",
            "Obra.txt", "ObraContrato.txt", "ObraFis.txt", "ObraMed.txt", "Orgao.txt", "PagEmp.txt",
            "PartConv.txt", "PartLic.txt", "PrevRec.txt", "Processo.txt", "Licitaca.txt", "Programappa.txt",
            "Programa.txt", "ProjAtv.txt", "PubLic.txt", "RecLanc.txt", "Regulariza.txt", "Retencao.txt",
            "UnidOrca.txt", "Restosap.txt"};
        QStringList names;
        // Each step's file name, in the order remittanceSteps returns them.
        for (const auto &step : remittanceSteps(exercicio))
            names.append(step->fileName());
        QCOMPARE(names, order.mid(0, count));
        // The step at index 13 is Empenho.txt; its caption is checked as well as its file name.
        QCOMPARE(remittanceSteps(exercicio)[13]->caption(), QStringLiteral("26. EMPENHOS"));
    }

    // A set query answers every key of a large month from one query: the
    // first values of each key in the order the rows came, keys compared as
    // SQL compares them, rows with a null key column found by no key, and
    // the run's values bound.
    void setLookupsAnswerEveryKeyOfALargeMonth()
    {
        m_db->exec(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 3000) DO BEGIN "
            "INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, TIPO, FONCODIGOTCE) "
            "VALUES (:I, 'Fonte ' || :I, IIF(MOD(:I, 2) = 0, 'A', 'B'), MOD(:I, 7)); I = I + 1; END END"));
        // One more row whose court code is NULL, which no key may find.
        m_db->exec(QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, TIPO, FONCODIGOTCE) "
                                  "VALUES ('X', 'Sem código', 'B', NULL)"));
        ErrorLog log;
        const RunContext run(Installation(m_db->folder()), m_session->database(), m_harness->inputs, 2024,
                             log);
        // The first column is the key and the rest are values; the WHERE clause is true only if
        // :EMPRESA, :DTINI and :DTFIM are all bound, so the test also checks binding.
        const QString values = QStringLiteral("SELECT FONCODIGO, FONCODIGOTCE FROM FONCODIGO "
                                              "WHERE CAST(:EMPRESA AS INTEGER) = 1 "
                                              "AND CAST(:DTINI AS DATE) < CAST(:DTFIM AS DATE)");
        for (int fonte = 1; fonte <= 3000; ++fonte) {
            const QString key = QString::number(fonte);
            // Each key gets the court code of its row as text; for fonte 10 that is "3".
            QCOMPARE(run.lookedUp(values, {key}), QVariantList{QString::number(fonte % 7)});
            // A key with a trailing blank finds the same row, as SQL comparison of strings ignores
            // trailing blanks.
            QCOMPARE(run.lookedUp(values, {key + QLatin1Char(' ')}), QVariantList{QString::number(fonte % 7)});
        }
        // A key no row has gives an empty list.
        QCOMPARE(run.lookedUp(values, {QStringLiteral("9999")}), QVariantList());
        // Two key columns; 2 and 9: of the 857 codes of kind B and court code
        // 2 only the first three, in the order of the codes.
        const QString byKind = QStringLiteral("SELECT TIPO, FONCODIGOTCE, FONCODIGO FROM FONCODIGO "
                                              "ORDER BY CHAR_LENGTH(FONCODIGO) DESC, FONCODIGO DESC");
        // With two keys, the first two columns are keys and the third is the value; 2991 is odd
        // and 2991 mod 7 is 2, so it is the largest code of kind B and court code 2, and 2977 and
        // 2963 follow 14 apart.
        QCOMPARE(run.lookedUp(byKind, {QStringLiteral("B"), QStringLiteral("2")}),
                 (QVariantList{QStringLiteral("2991"), QStringLiteral("2977"), QStringLiteral("2963")}));
        // Kind A with court code 2 matches many rows, but only kValuesKept values are kept.
        QCOMPARE(run.lookedUp(byKind, {QStringLiteral("A"), QStringLiteral("2")}).size(), RunContext::kValuesKept);
        // An empty key does not match the row whose court code is NULL.
        QCOMPARE(run.lookedUp(byKind, {QStringLiteral("B"), QString()}), QVariantList());
    }

    // The benchmark replays what a listener heard: every query the run
    // executed, once each time it executed. A set query runs once for every
    // key its file's rows ask, and again for the next file.
    void listenerHearsEveryQueryTheRunExecutes()
    {
        RemittanceRun remittance = run(steps({new EntityStep(QStringLiteral("Entidades.txt")),
                                              new EntityStep(QStringLiteral("Vazio.txt"), true, EntityStep::kNoRows)}));
        RunInputs inputs = m_harness->inputs;
        QVERIFY(!remittance.checkInputs(inputs));
        ListeningObserver observer;
        remittance.run(inputs, observer);
        // One query per step, each against TABEMPRESA, and both flagged as coming from a step.
        QCOMPARE(observer.heard.size(), 2);
        for (const ExecutedQuery &query : observer.heard) {
            QVERIFY(query.ofStep);
            QVERIFY(query.sql.contains(QLatin1String("TABEMPRESA")));
        }

        // A context outside any run, with its own listener, to count the queries that lookups
        // make.
        ErrorLog log;
        RunContext context(Installation(m_db->folder()), m_session->database(), m_harness->inputs, 2024,
                           log);
        ListeningObserver lookups;
        context.setQueryListener(&lookups);
        const QString byKey = QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA");
        const QString codes = QStringLiteral("SELECT EMPRESA FROM TABEMPRESA");
        // Two lookups of the same query with different keys; the listener hears it only once, so
        // the rows of the first lookup answer the second.
        QCOMPARE(context.lookedUp(byKey, {QStringLiteral("2")}), QVariantList{QStringLiteral("Câmara Municipal")});
        QCOMPARE(context.lookedUp(byKey, {QStringLiteral("3")}), QVariantList{QStringLiteral("câmara")});
        // exists with a key uses the same kind of cached set query: one query for both calls.
        QVERIFY(context.exists(codes, QStringLiteral("3")));
        QVERIFY(!context.exists(codes, QStringLiteral("4")));
        // No matching row gives a null QVariant.
        QCOMPARE(context.firstValue(QStringLiteral("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 99")), QVariant());
        // Three queries in all: the lookup query, the exists query and the firstValue query.
        QCOMPARE(lookups.heard.size(), 3);
        QCOMPARE(lookups.heard[0].sql, byKey);
        QCOMPARE(lookups.heard[1].sql, codes);
        // Lookups are not flagged as step queries.
        QVERIFY(!lookups.heard[1].ofStep);

        m_db->exec(QStringLiteral("UPDATE TABEMPRESA SET NOME = 'Câmara' WHERE EMPRESA = 2"));
        // After another writer's change the cached rows still answer, so the old name comes back.
        QCOMPARE(context.lookedUp(byKey, {QStringLiteral("2")}), QVariantList{QStringLiteral("Câmara Municipal")});
        // Dropping the cache makes the next lookup query again, see the new name, and add a fourth
        // query heard.
        context.forgetLookups();
        QCOMPARE(context.lookedUp(byKey, {QStringLiteral("2")}), QVariantList{QStringLiteral("Câmara")});
        QCOMPARE(lookups.heard.size(), 4);
    }

    void errorLogKeepsTheFirstReportOfARecord()
    {
        ErrorLog log;
        // Returns true when the row is added; the record is named by the number, the table and the
        // id.
        QVERIFY(log.ESCREVE_ERRO(26, QStringLiteral("EMPENHOS"), QStringLiteral("a"), QStringLiteral("first"), QStringLiteral("abc")));
        // Same number, with table and id that differ only in letter case: refused, and the first
        // row is kept.
        QVERIFY(!log.ESCREVE_ERRO(26, QStringLiteral("empenhos"), QStringLiteral("b"), QStringLiteral("second"), QStringLiteral("ABC")));
        // A different number with the same id is a new record.
        QVERIFY(log.ESCREVE_ERRO(30, QStringLiteral("FISCAL"), QStringLiteral("c"), QStringLiteral("third"), QStringLiteral("abc")));
        const QString longId = QString(70, QLatin1Char('9'));
        // The id of 70 characters is kept cut to 60 and the message of 300 cut to 256.
        QVERIFY(log.ESCREVE_ERRO(1, QStringLiteral("X"), {}, QString(300, QLatin1Char('e')), longId));
        // Refused as a repeat of the row just added, since the long id matches it.
        QVERIFY(!log.ESCREVE_ERRO(1, QStringLiteral("X"), {}, {}, longId));
        QCOMPARE(log.rows().size(), 3);
        QCOMPARE(log.rows()[0].erro, QStringLiteral("first"));
        // The third row held is the one with the long id, as one of the four attempts was refused
        // before it.
        QCOMPARE(log.rows()[2].id.size(), 60);
        QCOMPARE(log.rows()[2].erro.size(), 256);
    }

    // A check runs the same queries and checks as a generation: the same
    // status and log rows, and nothing on disk changes, not even a file
    // that a generation would replace or delete.
    void checkWritesNothing()
    {
        const QString stalePath = m_harness->outputFolder() + QStringLiteral("Vazio.txt");
        QFile stale(stalePath);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("left by the last generation");
        stale.close();
        // Builds a fresh step list each time, as a run takes ownership of its steps and two runs
        // are made.
        const auto twoFiles = [] {
            return steps({new EntityStep(QStringLiteral("Entidades.txt")),
                          new EntityStep(QStringLiteral("Vazio.txt"), true, EntityStep::kNoRows)});
        };
        RunInputs inputs = m_harness->inputs;
        // A folder that does not exist; a check must not create it.
        inputs.caminho = m_db->folder() + QStringLiteral("nova");
        RemittanceRun check = run(twoFiles());
        QVERIFY(!check.checkInputs(inputs, RunMode::Verificacao));
        RunObserver observer;
        // The check finds the same errors as a generation would and reports ConcluidaComErros.
        QCOMPARE(check.run(inputs, observer, RunMode::Verificacao), RunOutcome::ConcluidaComErros);

        QVERIFY(!QFileInfo::exists(inputs.caminho));
        QVERIFY(!QFileInfo::exists(m_db->folder() + QStringLiteral("LOG_ERROS.XML")));
        // Neither the log nor the remembered inputs are written by a check.
        QVERIFY(!QFileInfo::exists(m_db->folder() + QStringLiteral("ARQ2024/TCERJPARAM.INI")));
        QCOMPARE(QDir(m_harness->outputFolder()).entryList(QDir::Files), QStringList{QStringLiteral("Vazio.txt")});
        QVERIFY(stale.open(QIODevice::ReadOnly));
        // The stale file a generation would delete is untouched.
        QCOMPARE(stale.readAll(), QByteArray("left by the last generation"));
        stale.close();

        RemittanceRun generation = run(twoFiles());
        inputs = m_harness->inputs;
        QVERIFY(!generation.checkInputs(inputs));
        // The generation over the same data, for comparing its status and log with the check's.
        generation.run(inputs, observer);
        QCOMPARE(check.errorLog().rows().size(), generation.errorLog().rows().size());
        for (int i = 0; i < check.errorLog().rows().size(); ++i)
            QCOMPARE(check.errorLog().rows()[i].id, generation.errorLog().rows()[i].id);
        const QList<StatusEntry> &checked = check.statusList().entries();
        const QList<StatusEntry> &generated = generation.statusList().entries();
        QCOMPARE(checked.size(), generated.size());
        for (int i = 0; i < checked.size(); ++i) {
            // Status, lines and size of each file match, even though the check wrote nothing; its
            // sizes come from what would have been written.
            QCOMPARE(checked[i].status, generated[i].status);
            QCOMPARE(checked[i].lines, generated[i].lines);
            QCOMPARE(checked[i].size, generated[i].size);
        }
        QVERIFY(checked[0].path.isEmpty()); // no file of the check to open
    }

    // Every entity under its own unit; one without a unit is listed, not
    // checked, and its rows never mix with another's.
    void checksEveryEntity()
    {
        const Installation installation(m_db->folder());
        // A StepFactory is given the exercise year and returns that year's steps; this one ignores
        // the year.
        const StepFactory entityFile = [](int) {
            return steps({new EntityStep(QStringLiteral("Entidades.txt"))});
        };
        RunObserver observer;
        // Checks every entity in TABEMPRESA with the run's inputs and gives one EntityCheck per
        // entity, in code order.
        const QList<EntityCheck> checks = checkAllEntities(installation, m_session->database(), 2024,
                                                           m_harness->inputs, entityFile, {}, observer);
        QCOMPARE(checks.size(), 3);
        QCOMPARE(checks[0].empresa, 1);
        // The unit comes from the entity's CODAUDESP, as text.
        QCOMPARE(checks[0].unidade, QStringLiteral("101"));
        QCOMPARE(checks[0].filesWithErrors(), 1);
        QCOMPARE(checks[1].empresa, 2);
        QVERIFY(checks[1].semUnidade());
        // An entity without a unit is listed with no rows and no status, since it is not checked.
        QVERIFY(checks[1].rows.isEmpty() && checks[1].status.isEmpty());
        QVERIFY(checks[2].semUnidade());
        // Checking all entities saves no log.
        QVERIFY(!QFileInfo::exists(m_db->folder() + QStringLiteral("LOG_ERROS.XML")));

        RemittanceRun generation = run(entityFile(2024));
        // inputs() copies the given inputs with the entity's unit set, so a generation for that
        // entity can be run from a check.
        RunInputs inputs = checks[0].inputs(m_harness->inputs);
        QCOMPARE(inputs.unidade, QStringLiteral("101"));
        QVERIFY(!generation.checkInputs(inputs));
        generation.run(inputs, observer);
        // The generation under those inputs logs the same rows, in the same order, as the entity's
        // check did.
        QCOMPARE(checks[0].rows.size(), generation.errorLog().rows().size());
        for (int i = 0; i < checks[0].rows.size(); ++i)
            QCOMPARE(checks[0].rows[i].erro, generation.errorLog().rows()[i].erro);
    }

    // The check of every entity reads one moment of the books: a unit given
    // to entity 3 while entity 1 is checked is still missing for entity 2.
    void everyEntityIsCheckedInOneMoment()
    {
        // Entity 2 gets a unit before the check, so only entity 3 is left without one.
        m_db->exec(QStringLiteral("UPDATE TABEMPRESA SET CODAUDESP = 102 WHERE EMPRESA = 2"));
        const StepFactory entityFile = [](int) {
            return steps({new EntityStep(QStringLiteral("Entidades.txt"))});
        };
        CommitAfterFirstFile otherUser(
            [this] { m_db->exec(QStringLiteral("UPDATE TABEMPRESA SET CODAUDESP = 103 WHERE EMPRESA = 3")); });
        const QList<EntityCheck> checks = checkAllEntities(Installation(m_db->folder()), m_session->database(),
                                                           2024, m_harness->inputs, entityFile, {},
                                                           otherUser);
        QCOMPARE(checks.size(), 3);
        // Entity 3 is still unchecked, as it had no unit at the check's moment.
        QVERIFY(checks[2].semUnidade());
        QCOMPARE(checks[1].rows.size(), 1);
        // Entity 2's check still reports entity 3 without a unit, so it read the same moment as
        // entity 1's.
        QCOMPARE(checks[1].rows[0].id, QStringLiteral("3"));
    }

    // The log file keeps its six fields; what a row points at stays in memory.
    void targetIsNotSaved()
    {
        ErrorLog log;
        // The last argument is the record the row points at, kept with the row in memory.
        log.ESCREVE_ERRO(32, QStringLiteral("FONTE"), QStringLiteral("s"), QStringLiteral("e"), QStringLiteral("0010"),
                         {LogTargetKind::FonteRecurso, QStringLiteral("0010")});
        // The target's text is its kind followed by its key.
        QCOMPARE(log.rows()[0].target.text(), QStringLiteral("fonte:0010"));
        const QString path = m_db->folder() + QStringLiteral("log.xml");
        log.save(path);
        const DataPacket saved = DataPacket::load(path);
        // Six fields and six values per row: the target is not written.
        QCOMPARE(saved.fields.size(), 6);
        QCOMPARE(saved.rows[0].size(), 6);
    }

    void sizeText_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        // Kilobytes with a decimal comma and at most two decimals, trailing zeros dropped: 1536 is
        // 1,5, 2048 is 2, and 700 / 1024 rounds to 0,68.
        QTest::newRow("one and a half") << qint64(1536) << "1,5 Kb";
        QTest::newRow("two") << qint64(2048) << "2 Kb";
        QTest::newRow("700 bytes") << qint64(700) << "0,68 Kb";
    }
    void sizeText()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(::sizeText(bytes), text);
    }

    // The list counts the lines and bytes the run wrote: a line feed kept
    // inside a field starts a line of its own.
    void statusCountsTheWrittenLines()
    {
        // A fourth entity whose name holds a line feed, bound as a parameter so the text reaches
        // the table unchanged.
        m_db->exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (4, ?, 104)"),
                   {QStringLiteral("Linha\nDois")});
        RemittanceRun remittance = run(steps({new EntityStep(QStringLiteral("A.txt"))}));
        RunInputs inputs = m_harness->inputs;
        QVERIFY(!remittance.checkInputs(inputs));
        RunObserver observer;
        remittance.run(inputs, observer);
        const StatusEntry &entry = remittance.statusList().entries().first();
        // Four records, but the line feed inside entity 4's name adds one, giving 5 lines.
        QCOMPARE(entry.lines, QStringLiteral("5"));
        // "Linha\nDois" is 10 characters, padded to 12, so every record is still 17 bytes: 68 in
        // all.
        QCOMPARE(m_harness->bytes(QStringLiteral("A.txt")).size(), 4 * 17);
        QCOMPARE(entry.size, ::sizeText(4 * 17));
    }

private:
    // What a generation leaves for the user: the output folder's files, the
    // log and the remembered inputs, byte for byte.
    QMap<QString, QByteArray> remittanceOnDisk() const
    {
        QMap<QString, QByteArray> files;
        QStringList paths;
        // Hidden is included so hidden files in the output folder are compared too.
        for (const QString &name : QDir(m_harness->outputFolder()).entryList(QDir::Files | QDir::Hidden))
            paths << m_harness->outputFolder() + name;
        paths << m_db->folder() + QStringLiteral("LOG_ERROS.XML")
              << m_db->folder() + QStringLiteral("ARQ2024/TCERJPARAM.INI");
        for (const QString &path : paths) {
            QFile file(path);
            // A file that cannot be opened, such as a log not written yet, is left out, so its
            // absence is compared as well.
            if (file.open(QIODevice::ReadOnly))
                files.insert(path, file.readAll());
        }
        return files;
    }

    // Folders of runs beside the output folder.
    QStringList stagingLeftovers() const
    {
        // Moves to the parent of the output folder, where staging folders sit beside it.
        QDir parent(m_harness->outputFolder());
        parent.cdUp();
        // Staging folder names start with a dot, so Hidden is needed to list them.
        return parent.entryList({QStringLiteral("*.gerando-*")}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // Every run in these tests uses exercise year 2024, hence ARQ2024 in the paths; the run takes
    // ownership of the steps.
    RemittanceRun run(std::vector<std::unique_ptr<FileStep>> list)
    {
        return RemittanceRun(Installation(m_db->folder()), m_session->database(), 2024, std::move(list));
    }

    // Owns the installation and its database; created first in init and destroyed last in cleanup.
    std::unique_ptr<TestInstallation> m_db;
    // Supplies default inputs and the output folder, and reads the files written there.
    std::unique_ptr<StepHarness> m_harness;
    // The session whose database the runs and contexts read.
    std::unique_ptr<DatabaseSession> m_session;
};

// The tests need no GUI; the moc file is included because the Q_OBJECT class is defined in this
// source file.
QTEST_GUILESS_MAIN(TestRemittanceRun)
#include "tst_remittance_run.moc"
