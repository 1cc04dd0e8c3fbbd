// Measures the remittance against the bare cost of its queries, on the same
// database in one process: (a) the whole run, files and log included;
// (b) executing every query the run executed, its lookups included, and
// fetching every column of every row through Qt, with no formatting or
// writing; (c) the same queries fetched through the Firebird client's own
// interface, with no Qt in between. Each figure is the best of a few
// repetitions: the machine may be busy. With --servidor it measures instead
// the remittance through a Firebird server on the loopback behind a relay:
// the turns of the talk (round trips on a real link), the bytes each way and
// the time with and without a delay per turn.
#include "generation/file_step.h"
#include "app/month_option.h"
#include "app/native_connection.h"
#include "app/process_memory.h"
#include "app/query_replay.h"
#include "app/served_installation.h"
#include "common/sigfis_error.h"
#include "generation/remittance_run.h"
#include "generation/run_context.h"
#include "shell/console.h"
#include "shell/database_session.h"
#include "shell/installation.h"
#include "sigfis_files/remittance_files.h"
#include "shell/qt_translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <limits>
#include <memory>
#include <numeric>
#include <optional>


namespace {

// Seconds taken by each file, best of the repetitions so far.
using FileTimes = QList<double>;

void keepBest(FileTimes &best, const FileTimes &times)
{
    if (best.isEmpty())
        best = times;
    for (int i = 0; i < best.size(); ++i)
        best[i] = qMin(best[i], times[i]);
}

double total(const FileTimes &times)
{
    return std::accumulate(times.cbegin(), times.cend(), 0.0);
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Times each file of a run, from its start to its end, and notes the
// memory the process holds when it ends.
class TimingObserver : public RunObserver
{
public:
    FileTimes times;
    QStringList fileNames;
    QList<long> resident; // kilobytes

    void fileStarted(int, const FileStep &step) override
    {
        fileNames.append(step.fileName());
        m_timer.start();
    }
    void fileFinished(int, const StatusEntry &, const QList<ErrorLogRow> &) override
    {
        times.append(m_timer.nsecsElapsed() / 1e9);
        resident.append(residentKilobytes());
    }

private:
    QElapsedTimer m_timer;
};

// Notes every query of a run, in the file it belongs to.
class RecordingObserver : public RunObserver
{
public:
    std::vector<RecordedQuery> queries;

    void fileStarted(int index, const FileStep &) override { m_file = index; }
    void queryExecuted(const ExecutedQuery &query) override { queries.push_back({m_file, query}); }

private:
    int m_file = 0;
};

long long fetchNatively(NativeConnection &connection, const std::vector<NativeQuery> &queries)
{
    try {
        return connection.fetchEveryRow(queries);
    } catch (const std::runtime_error &error) {
        qFatal("%s", error.what());
    }
}

RunInputs benchInputs(const QCommandLineParser &parser, int month, const QString &saida)
{
    RunInputs inputs;
    inputs.mes = month;
    inputs.nome = QStringLiteral("Benchmark");
    inputs.cpf = QStringLiteral("11144477735");
    inputs.dataInicioMandato = QStringLiteral("01/01/2021");
    inputs.tipoAto = QStringLiteral("1 - Lei");
    inputs.caminho = saida;
    inputs.entidade = entityCodeOfText(parser.value(QStringLiteral("entidade")));
    inputs.unidade = QStringLiteral("9999");
    return inputs;
}

// The remittance through a server behind the relay: a first run not timed,
// then runs without and with the delay per turn, in turns; the times are
// the best of each, the ratio the median of each repetition's own.
int measureThroughServer(const QCommandLineParser &parser, const Installation &local, int month, int repetitions)
{
    QTextStream &out = standardOutput();
    const std::chrono::microseconds delay(
        qRound64(parser.value(QStringLiteral("atraso-ms")).toDouble() * 1000));
    std::optional<ServedInstallation> served;
    try {
        served.emplace(local);
    } catch (const SigfisError &error) {
        out << error.message() << '\n';
        return 3;
    }
    TurnRelay &relay = served->relay();
    DatabaseSession session(served->installation());
    const int exercicio = session.cliente().exercicio();
    QTemporaryDir saida;
    RunInputs inputs = benchInputs(parser, month, saida.path());
    RemittanceRun run(served->installation(), session.database(), exercicio, remittanceSteps(exercicio));
    if (const auto problem = run.checkInputs(inputs)) {
        out << problem->message << '\n';
        return 2;
    }
    RecordingObserver recording;
    run.run(inputs, recording);

    double plain = std::numeric_limits<double>::max();
    double delayed = std::numeric_limits<double>::max();
    QList<double> ratios;
    TurnRelay::Counts perRun;
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        RunObserver unobserved;
        relay.setDelayPerTurn(std::chrono::microseconds(0));
        const TurnRelay::Counts before = relay.counts();
        QElapsedTimer timer;
        timer.start();
        run.run(inputs, unobserved);
        const double seconds = timer.nsecsElapsed() / 1e9;
        const TurnRelay::Counts after = relay.counts();
        perRun = {after.turns - before.turns, after.bytesToServer - before.bytesToServer,
                  after.bytesToClients - before.bytesToClients};
        relay.setDelayPerTurn(delay);
        timer.restart();
        run.run(inputs, unobserved);
        const double secondsDelayed = timer.nsecsElapsed() / 1e9;
        plain = qMin(plain, seconds);
        delayed = qMin(delayed, secondsDelayed);
        ratios.append(secondsDelayed / seconds);
    }
    const double ratio = median(ratios);
    if (parser.isSet(QStringLiteral("resumo"))) {
        out << QStringLiteral("| %1 | %2 | %3 s | %4 s | %5 | %6 MB | %7 MB |\n")
                   .arg(perRun.turns)
                   .arg(recording.queries.size())
                   .arg(plain, 0, 'f', 2)
                   .arg(delayed, 0, 'f', 2)
                   .arg(ratio, 0, 'f', 2)
                   .arg(perRun.bytesToServer / 1048576.0, 0, 'f', 1)
                   .arg(perRun.bytesToClients / 1048576.0, 0, 'f', 1);
        return 0;
    }
    out << QStringLiteral("consultas executadas:            %1\n").arg(recording.queries.size());
    out << QStringLiteral("idas e voltas por remessa:       %1\n").arg(perRun.turns);
    out << QStringLiteral("bytes ao servidor / ao cliente:  %1 / %2\n").arg(perRun.bytesToServer).arg(perRun.bytesToClients);
    out << QStringLiteral("remessa sem atraso:              %1 s\n").arg(plain, 0, 'f', 3);
    out << QStringLiteral("remessa com %1 ms por ida e volta: %2 s (razão %3)\n")
               .arg(parser.value(QStringLiteral("atraso-ms")))
               .arg(delayed, 0, 'f', 3)
               .arg(ratio, 0, 'f', 2);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    installQtPortuguese();
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Mede o tempo da remessa contra o tempo só das consultas."));
    parser.addHelpOption();
    parser.addOptions({
        {QStringLiteral("instalacao"), QStringLiteral("Pasta da instalação (Kebo.ini)."), QStringLiteral("DIR")},
        {QStringLiteral("mes"), QStringLiteral("Mês de referência (padrão: 03)."), QStringLiteral("MM"), QStringLiteral("03")},
        {QStringLiteral("entidade"), QStringLiteral("Entidade contábil (padrão: 1)."), QStringLiteral("N"), QStringLiteral("1")},
        {QStringLiteral("repeticoes"), QStringLiteral("Repetições de cada medida; vale a melhor (padrão: 5)."),
         QStringLiteral("N"), QStringLiteral("5")},
        {QStringLiteral("por-arquivo"), QStringLiteral("Mostra também (a) e (b) de cada arquivo.")},
        {QStringLiteral("resumo"), QStringLiteral("Só uma linha de tabela: a, b, c, a/b, a/c, as memórias e a/b "
                                                  "só das consultas dos arquivos; com --servidor, as idas e "
                                                  "voltas, as consultas, os tempos sem e com atraso, a razão e "
                                                  "os bytes de cada lado.")},
        {QStringLiteral("servidor"), QStringLiteral("Mede a remessa por um servidor Firebird próprio no 127.0.0.1, "
                                                    "atrás de um retransmissor que conta as idas e voltas.")},
        {QStringLiteral("atraso-ms"), QStringLiteral("Com --servidor, a espera a cada ida e volta (padrão: 1)."),
         QStringLiteral("MS"), QStringLiteral("1")},
    });
    parser.process(app);
    const int repetitions = qMax(1, parser.value(QStringLiteral("repeticoes")).toInt());

    QTextStream &out = standardOutput();
    const std::optional<int> month = monthOption(parser, out);
    if (!month)
        return 2;
    const Installation installation(parser.value(QStringLiteral("instalacao")));
    if (parser.isSet(QStringLiteral("servidor")))
        return measureThroughServer(parser, installation, *month, repetitions);
    DatabaseSession session(installation);
    const int exercicio = session.cliente().exercicio();
    QTemporaryDir saida;
    RunInputs inputs = benchInputs(parser, *month, saida.path());

    RemittanceRun run(installation, session.database(), exercicio, remittanceSteps(exercicio));
    if (const auto problem = run.checkInputs(inputs)) {
        out << problem->message << '\n';
        return 2;
    }
    ErrorLog unused;
    const RunContext context(installation, session.database(), inputs, exercicio, unused);
    const std::vector<RecordedQuery> ofSteps = stepQueries(remittanceSteps(exercicio), context);
    // Every measure starts with the database's pages already in memory.
    replayThroughQt(session.database(), context, ofSteps, run.fileCount());

    const DatabaseSession::Login login = session.login();
    std::unique_ptr<NativeConnection> native;
    try {
        native = std::make_unique<NativeConnection>(session.databasePath().toStdString(), login.user.toStdString(),
                                                    login.password.toStdString());
    } catch (const std::runtime_error &error) {
        qFatal("%s", error.what());
    }
    fetchNatively(*native, nativeQueries(ofSteps, context)); // the first preparation is not measured either
    // The queries' peak counts both clients: the engine's memory for the
    // second attachment is not the run's own.
    const long peakOfQueries = peakResidentKilobytes();

    // A first run, not timed: it reads the lookups' pages for the first time,
    // and the run's own peak is taken before the recording below adds its own.
    TimingObserver firstRun;
    run.run(inputs, firstRun);
    const long peak = peakResidentKilobytes();
    const QList<long> firstRunResident = firstRun.resident;
    const QStringList fileNames = firstRun.fileNames;

    // One more run tells which queries a run executes, lookups included.
    RecordingObserver recording;
    run.run(inputs, recording);
    const std::vector<NativeQuery> queries = nativeQueries(recording.queries, context);
    QList<int> queryCounts(run.fileCount(), 0);
    for (const RecordedQuery &recorded : recording.queries)
        ++queryCounts[recorded.file];

    // The three measures take turns, so that a busy moment of the machine
    // weighs on all of them alike. Each is the best of its whole runs; each
    // file's figures are that file's best. The ratios are the median of the
    // repetitions' own: the machine may change its pace between two
    // measures, and the best of each could come from different paces.
    FileTimes fullRun;
    FileTimes queriesOnly;
    double wholeRun = std::numeric_limits<double>::max();
    double allQueries = std::numeric_limits<double>::max();
    // Of one and the same run: the best files of different runs add up to
    // less than any run, and the difference is not work outside the files.
    double outsideFiles = std::numeric_limits<double>::max();
    double stepQueriesOnly = std::numeric_limits<double>::max();
    double nativeOnly = std::numeric_limits<double>::max();
    QList<double> againstQueries;
    QList<double> againstNative;
    QList<double> againstStepQueries;
    qint64 rows = 0;
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        TimingObserver timing;
        QElapsedTimer timer;
        timer.start();
        run.run(inputs, timing);
        const double seconds = timer.nsecsElapsed() / 1e9;
        wholeRun = qMin(wholeRun, seconds);
        outsideFiles = qMin(outsideFiles, seconds - total(timing.times));
        keepBest(fullRun, timing.times);

        const ReplayTimes replay = replayThroughQt(session.database(), context, recording.queries, run.fileCount());
        keepBest(queriesOnly, replay.files);
        allQueries = qMin(allQueries, total(replay.files));
        stepQueriesOnly = qMin(stepQueriesOnly, replay.stepQueries);
        rows = replay.rows;

        timer.restart();
        const long long nativeRows = fetchNatively(*native, queries);
        const double nativeSeconds = timer.nsecsElapsed() / 1e9;
        nativeOnly = qMin(nativeOnly, nativeSeconds);
        againstQueries.append(seconds / total(replay.files));
        againstNative.append(seconds / nativeSeconds);
        againstStepQueries.append(seconds / replay.stepQueries);
        if (nativeRows != rows)
            qFatal("(c) leu %lld linhas, (b) %lld", nativeRows, static_cast<long long>(rows));
    }
    qint64 lines = 0;
    for (const StatusEntry &entry : run.statusList().entries())
        lines += entry.lines.toLongLong();

    if (parser.isSet(QStringLiteral("por-arquivo"))) {
        // The memory held after each file of the first run shows which file
        // leaves the run holding more.
        out << QStringLiteral("arquivo               (a) s    (b) s    a-b s  consultas  memória após (a) MB\n");
        out << QStringLiteral("%1 %2\n").arg(QStringLiteral("(fora dos arquivos)"), -18).arg(outsideFiles, 8, 'f', 3);
        for (int i = 0; i < fullRun.size(); ++i)
            out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                       .arg(fileNames.at(i), -18)
                       .arg(fullRun[i], 8, 'f', 3)
                       .arg(queriesOnly[i], 8, 'f', 3)
                       .arg(fullRun[i] - queriesOnly[i], 8, 'f', 3)
                       .arg(queryCounts[i], 10)
                       .arg(firstRunResident[i] / 1024.0, 20, 'f', 1);
    }
    const double a = wholeRun; // the files and the work around them
    const double b = allQueries;
    const double ab = median(againstQueries);
    const double ac = median(againstNative);
    const double aSteps = median(againstStepQueries);
    if (parser.isSet(QStringLiteral("resumo"))) {
        out << QStringLiteral("| %1 s | %2 s | %3 s | %4 | %5 | %6 MB | %7 MB | %8 MB | %9 |\n")
                   .arg(a, 0, 'f', 2)
                   .arg(b, 0, 'f', 2)
                   .arg(nativeOnly, 0, 'f', 2)
                   .arg(ab, 0, 'f', 2)
                   .arg(ac, 0, 'f', 2)
                   .arg(peakOfQueries / 1024.0, 0, 'f', 1)
                   .arg(peak / 1024.0, 0, 'f', 1)
                   .arg((peak - peakOfQueries) / 1024.0, 0, 'f', 1)
                   .arg(aSteps, 0, 'f', 2);
        return 0;
    }
    out << QStringLiteral("arquivos: %1, linhas gravadas: %2, consultas executadas: %3, linhas lidas nelas: %4\n")
               .arg(run.statusList().entries().size())
               .arg(lines)
               .arg(recording.queries.size())
               .arg(rows);
    out << QStringLiteral("(a) remessa completa:         %1 s\n").arg(a, 0, 'f', 3);
    out << QStringLiteral("(b) só consultas, pelo Qt:    %1 s\n").arg(b, 0, 'f', 3);
    out << QStringLiteral("(c) só consultas, sem Qt:     %1 s\n").arg(nativeOnly, 0, 'f', 3);
    out << QStringLiteral("razão a/b:                    %1\n").arg(ab, 0, 'f', 2);
    out << QStringLiteral("razão a/c:                    %1\n").arg(ac, 0, 'f', 2);
    out << QStringLiteral("só as consultas dos arquivos: %1 s (razão a/b: %2)\n")
               .arg(stepQueriesOnly, 0, 'f', 3)
               .arg(aSteps, 0, 'f', 2);
    out << QStringLiteral("memória máxima (b):           %1 MB\n").arg(peakOfQueries / 1024.0, 0, 'f', 1);
    out << QStringLiteral("memória máxima (a):           %1 MB\n").arg(peak / 1024.0, 0, 'f', 1);
    out << QStringLiteral("memória própria da remessa:   %1 MB\n").arg((peak - peakOfQueries) / 1024.0, 0, 'f', 1);
    return 0;
}
