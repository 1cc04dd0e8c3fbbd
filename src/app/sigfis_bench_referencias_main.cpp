// Measures what checking the references between the files adds to a run of
// a month: the month checked with and without them, in turns, the ratio
// taken pair by pair. The earlier months come as the installation has them:
// their sent runs, or read again from the books when not sent; the program
// says which. Checks (nothing written), so that no run is kept: a
// generation's time is a check's and its writing, so the share it adds to
// a generation is smaller still.
#include "app/month_option.h"
#include "app/process_memory.h"
#include "common/sigfis_error.h"
#include "generation/file_step.h"
#include "generation/remittance_history.h"
#include "generation/remittance_run.h"
#include "shell/database_session.h"
#include "shell/installation.h"
#include "sigfis_files/file_references.h"
#include "sigfis_files/remittance_files.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>

namespace {

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Mede o que a conferência das referências entre os arquivos "
                                                    "acrescenta à verificação de um mês."));
    parser.addHelpOption();
    parser.addOptions({
        {QStringLiteral("instalacao"), QStringLiteral("Pasta da instalação (Kebo.ini)."), QStringLiteral("DIR")},
        {QStringLiteral("mes"), QStringLiteral("Mês de referência (padrão: 03)."), QStringLiteral("MM"), QStringLiteral("03")},
        {QStringLiteral("entidade"), QStringLiteral("Entidade (padrão: 1)."), QStringLiteral("N"), QStringLiteral("1")},
        {QStringLiteral("repeticoes"), QStringLiteral("Pares de medidas (padrão: 5)."), QStringLiteral("N"),
         QStringLiteral("5")},
    });
    parser.process(app);
    QTextStream out(stdout);
    const std::optional<int> mes = monthOption(parser, out);
    if (!mes)
        return 2;
    const int entidade = parser.value(QStringLiteral("entidade")).toInt();
    const int repetitions = qMax(1, parser.value(QStringLiteral("repeticoes")).toInt());

    try {
        const Installation installation(parser.value(QStringLiteral("instalacao")));
        DatabaseSession session(installation);
        const int exercicio = session.cliente().exercicio();
        const std::optional<EntityRecord> entity = session.entidade(entidade);
        if (!entity) {
            out << RemittanceRun::unknownEntityMessage(entidade) << '\n';
            return 2;
        }
        RunInputs inputs;
        inputs.mes = mes;
        inputs.entidade = entidade;
        inputs.nomeEntidade = entity->nome;
        // The unit of the kept runs, which their records carry.
        inputs.unidade = entity->codaudesp;
        inputs.nome = QStringLiteral("Benchmark");
        inputs.cpf = QStringLiteral("11144477735");
        inputs.dataInicioMandato = QStringLiteral("01/01/2021");
        inputs.tipoAto = QStringLiteral("1 - Lei");

        const QList<KeptRun> kept = RemittanceHistory(installation, exercicio).list(entidade).runs;
        int sent = 0;
        for (int earlier = 1; earlier < *mes; ++earlier)
            sent += sentRun(kept, earlier, entidade).has_value() ? 1 : 0;

        const auto check = [&](bool references, qsizetype *findings = nullptr) {
            RemittanceRun run(installation, session.database(), exercicio, remittanceSteps(exercicio));
            if (references)
                run.setReferences(fileReferences());
            RunInputs checked = inputs;
            if (const auto problem = run.checkInputs(checked, RunMode::Verificacao))
                throw SigfisError(problem->message);
            RunObserver observer;
            QElapsedTimer timer;
            timer.start();
            run.run(checked, observer, RunMode::Verificacao);
            if (findings)
                *findings = run.references().findings.size();
            return timer.nsecsElapsed() / 1e9;
        };
        // Not measured: the database's pages read for the first time.
        qsizetype findings = 0;
        check(true, &findings);

        QList<double> without;
        QList<double> with;
        QList<double> ratios;
        for (int repetition = 0; repetition < repetitions; ++repetition) {
            with.append(check(true));
            without.append(check(false));
            ratios.append(with.last() / without.last());
        }
        out << QStringLiteral("meses anteriores: %1 enviado(s), %2 lido(s) de novo do banco\n")
                   .arg(sent)
                   .arg(*mes - 1 - sent);
        out << QStringLiteral("verificação sem as referências: %1 s (mediana)\n").arg(median(without), 0, 'f', 2);
        out << QStringLiteral("verificação com as referências: %1 s (mediana), %2 achado(s)\n")
                   .arg(median(with), 0, 'f', 2)
                   .arg(findings);
        out << QStringLiteral("acréscimo: %1 % (mediana das razões de cada par), memória máxima %2 MB\n")
                   .arg((median(ratios) - 1) * 100, 0, 'f', 1)
                   .arg(peakResidentKilobytes() / 1024.0, 0, 'f', 1);
        return 0;
    } catch (const SigfisError &error) {
        out << error.message() << '\n';
        return 3;
    }
}
