// Measures the remittance against the bare cost of its queries, on the same
// database in one process: (a) the whole run, files and log included;
// (b) executing every query of the run and fetching every column of every
// row, with no formatting or writing.
#include "generation/file_step.h"
#include "generation/remittance_run.h"
#include "generation/run_context.h"
#include "shell/database_session.h"
#include "shell/installation.h"
#include "sigfis_files/remittance_files.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/resource.h>

namespace {

long peakResidentKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

qint64 fetchEveryQuery(QSqlDatabase database, const RunInputs &inputs, const QString &mexer,
                       const Installation &installation)
{
    ErrorLog unused;
    const RunContext context(installation, database, inputs, mexer, unused);
    qint64 rows = 0;
    for (const auto &step : remittanceSteps(mexer)) {
        QSqlQuery query(database);
        query.setForwardOnly(true);
            if (!query.prepare(step->sql(context)))
            qFatal("%s", qPrintable(query.lastError().text()));
        step->bindValues(query, context);
        if (!query.exec())
            qFatal("%s", qPrintable(query.lastError().text()));
        const int columns = query.record().count();
        while (query.next()) {
            for (int i = 0; i < columns; ++i)
                query.value(i);
            ++rows;
        }
    }
    return rows;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Mede o tempo da remessa contra o tempo só das consultas."));
    parser.addHelpOption();
    parser.addOptions({
        {QStringLiteral("instalacao"), QStringLiteral("Pasta da instalação (Kebo.ini)."), QStringLiteral("DIR")},
        {QStringLiteral("mes"), QStringLiteral("Mês de referência."), QStringLiteral("MM"), QStringLiteral("03")},
        {QStringLiteral("entidade"), QStringLiteral("Entidade contábil."), QStringLiteral("N"), QStringLiteral("1")},
    });
    parser.process(app);

    QTextStream out(stdout);
    const Installation installation(parser.value(QStringLiteral("instalacao")));
    DatabaseSession session(installation);
    const QString mexer = session.cliente().mexer;
    QTemporaryDir saida;

    RunInputs inputs;
    inputs.periodo = periodoText(parser.value(QStringLiteral("mes")).toInt());
    inputs.nome = QStringLiteral("Benchmark");
    inputs.cpf = QStringLiteral("11144477735");
    inputs.dataInicioMandato = QStringLiteral("01/01/2021");
    inputs.tipoAto = QStringLiteral("1 - Lei");
    inputs.caminho = saida.path();
    inputs.entidade = parser.value(QStringLiteral("entidade"));
    inputs.unidade = QStringLiteral("9999");

    RemittanceRun run(installation, session.database(), mexer, remittanceSteps(mexer));
    if (const auto problem = run.checkInputs(inputs)) {
        out << problem->message << '\n';
        return 2;
    }
    // Both measures start with the database's pages already in memory.
    fetchEveryQuery(session.database(), inputs, mexer, installation);
    const long peakOfQueries = peakResidentKilobytes();

    QElapsedTimer timer;
    timer.start();
    RunObserver quiet;
    run.run(inputs, quiet);
    const double fullRun = timer.nsecsElapsed() / 1e9;
    const long peak = peakResidentKilobytes();
    qint64 lines = 0;
    for (const StatusEntry &entry : run.statusList().entries())
        lines += entry.lines.toLongLong();

    timer.restart();
    const qint64 rows = fetchEveryQuery(session.database(), inputs, mexer, installation);
    const double queriesOnly = timer.nsecsElapsed() / 1e9;

    out << QStringLiteral("arquivos: %1, linhas gravadas: %2, linhas lidas nas consultas: %3\n")
               .arg(run.statusList().entries().size())
               .arg(lines)
               .arg(rows);
    out << QStringLiteral("(a) remessa completa: %1 s\n").arg(fullRun, 0, 'f', 2);
    out << QStringLiteral("(b) só consultas:     %1 s\n").arg(queriesOnly, 0, 'f', 2);
    out << QStringLiteral("razão a/b:            %1\n").arg(fullRun / queriesOnly, 0, 'f', 2);
    out << QStringLiteral("memória máxima (b):   %1 MB\n").arg(peakOfQueries / 1024.0, 0, 'f', 1);
    out << QStringLiteral("memória máxima (a):   %1 MB\n").arg(peak / 1024.0, 0, 'f', 1);
    return 0;
}
