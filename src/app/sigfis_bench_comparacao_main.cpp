// Measures the comparison of a month's remittances: (a) the last two kept
// runs of the month compared record by record, archives read included, and
// (b) the sent run compared with the books (a check of the month in memory
// and the comparison), each with the peak memory of the process when it
// ended. (a) goes first, so that its peak is its own.
#include "app/process_memory.h"
#include "common/sigfis_error.h"
#include "generation/file_step.h"
#include "generation/remittance_comparison.h"
#include "generation/remittance_history.h"
#include "generation/remittance_run.h"
#include "shell/database_session.h"
#include "shell/installation.h"
#include "sigfis_files/record_keys.h"
#include "sigfis_files/remittance_files.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Mede a comparação das remessas guardadas de um mês."));
    parser.addHelpOption();
    parser.addOptions({
        {QStringLiteral("instalacao"), QStringLiteral("Pasta da instalação (Kebo.ini)."), QStringLiteral("DIR")},
        {QStringLiteral("mes"), QStringLiteral("Mês de referência (padrão: 03)."), QStringLiteral("MM"), QStringLiteral("03")},
        {QStringLiteral("entidade"), QStringLiteral("Entidade (padrão: 1)."), QStringLiteral("N"), QStringLiteral("1")},
    });
    parser.process(app);
    QTextStream out(stdout);
    // Text that is not a number gives 0, which matches no kept run, so the check below ends with
    // exit code 2.
    const int mes = parser.value(QStringLiteral("mes")).toInt();
    const int entidade = parser.value(QStringLiteral("entidade")).toInt();
    // For example, 204800 kilobytes print as "200.0".
    const auto megabytes = [](long kilobytes) { return QString::number(kilobytes / 1024.0, 'f', 1); };

    try {
        const Installation installation(parser.value(QStringLiteral("instalacao")));
        DatabaseSession session(installation);
        const int exercicio = session.cliente().exercicio();
        // Runs of the exercise for the entity; the filter below keeps their order and only those
        // of the month.
        const QList<KeptRun> runs = RemittanceHistory(installation, exercicio).list(entidade).runs;
        QList<KeptRun> month;
        std::copy_if(runs.cbegin(), runs.cend(), std::back_inserter(month),
                     [mes](const KeptRun &run) { return run.mes() == mes; });
        const std::optional<KeptRun> sent = sentRun(runs, mes, entidade);
        // Measuring needs two runs of the month and one marked as sent; otherwise it exits with 2
        // and measures nothing.
        if (month.size() < 2 || !sent) {
            out << QStringLiteral("Gere o mês duas vezes e marque uma como enviada antes de medir.\n");
            return 2;
        }

        QElapsedTimer timer;
        timer.start();
        // The last two runs of the month in the list's order.
        const RemittanceComparison between =
            compareKeptRuns(month[month.size() - 2], month.last(), remittanceSteps(exercicio), recordKeyFields);
        const double betweenSeconds = timer.elapsed() / 1000.0;
        // Read before (b) starts, so this peak belongs to (a) alone.
        const long betweenPeak = peakResidentKilobytes();

        timer.restart();
        RunObserver observer;
        // The observer only receives the run's notices; nothing is done with them here.
        const RemittanceComparison withBooks =
            compareWithBooks(installation, session.database(), exercicio, remittanceSteps(exercicio), recordKeyFields, *sent, observer);
        const double booksSeconds = timer.elapsed() / 1000.0;

        // Sums the lines of the newest run's files: files of 1200 and 800 lines give 2000.
        qint64 lines = 0;
        for (const KeptFile &file : month.last().manifest.arquivos)
            lines += file.linhas;
        out << QStringLiteral("registros da remessa: %1\n").arg(lines);
        out << QStringLiteral("(a) duas remessas guardadas: %1 s, memória máxima %2 MB, %3 registro(s) diferente(s)\n")
                   .arg(betweenSeconds, 0, 'f', 2)
                   .arg(megabytes(betweenPeak))
                   .arg(between.records());
        out << QStringLiteral("(b) a enviada e os livros: %1 s, memória máxima %2 MB, %3 registro(s) diferente(s)\n")
                   .arg(booksSeconds, 0, 'f', 2)
                   .arg(megabytes(peakResidentKilobytes()))
                   .arg(withBooks.records());
        return 0;
    } catch (const SigfisError &error) {
        out << error.message() << '\n';
        return 3;
    }
}
