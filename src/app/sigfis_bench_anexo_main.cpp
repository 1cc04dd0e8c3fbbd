// Measures one statement printed to PDF through the same builders as
// sigfis-anexo: its rows, its pages, the seconds to read and lay it out, the
// seconds to write the PDF and the peak memory of the process. One statement
// per process, so that the peak is its own. With --servidor the database is
// read through a Firebird server on the loopback behind a relay, and the
// turns of the talk (round trips on a real link) are shown too.
#include "annexes/annex_statements.h"
#include "app/month_option.h"
#include "app/process_memory.h"
#include "app/served_installation.h"
#include "common/sigfis_error.h"
#include "report/report.h"
#include "shell/database_session.h"
#include "shell/installation.h"
#include "shell/qt_translations.h"
#include "shell/read_snapshot.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <optional>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    installQtPortuguese();
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Mede a impressão em PDF de um demonstrativo."));
    parser.addHelpOption();
    parser.addOptions({
        {QStringLiteral("instalacao"), QStringLiteral("Pasta da instalação (Kebo.ini)."), QStringLiteral("DIR")},
        {QStringLiteral("mes"), QStringLiteral("Mês de referência (padrão: 03)."), QStringLiteral("MM"), QStringLiteral("03")},
        {QStringLiteral("modelo"), QStringLiteral("Modelo do demonstrativo, como no sigfis-anexo."), QStringLiteral("MODELO")},
        {QStringLiteral("opcao"), QStringLiteral("Opção própria do modelo, como no sigfis-anexo (repetível)."),
         QStringLiteral("NOME[=VALOR]")},
        {QStringLiteral("servidor"), QStringLiteral("Lê o banco por um servidor Firebird próprio no 127.0.0.1, "
                                                    "atrás de um retransmissor que conta as idas e voltas.")},
    });
    parser.process(app);
    QTextStream out(stdout);

    const QList<StatementModel> &models = annexStatements();
    const auto model = std::find_if(models.cbegin(), models.cend(), [&](const StatementModel &candidate) {
        return candidate.modelo == parser.value(QStringLiteral("modelo"));
    });
    if (model == models.cend() || !model->build) {
        out << QStringLiteral("Modelo desconhecido: %1\n").arg(parser.value(QStringLiteral("modelo")));
        return 2;
    }
    const std::optional<int> month = monthOption(parser, out);
    if (!month)
        return 2;

    try {
        const Installation local(parser.value(QStringLiteral("instalacao")));
        std::optional<ServedInstallation> served;
        if (parser.isSet(QStringLiteral("servidor")))
            served.emplace(local);
        const Installation &installation = served ? served->installation() : local;
        DatabaseSession session(installation);
        StatementOptions options;
        options.period = MonthPeriod::of(*month, session.cliente().exercicio());
        options.inicio = options.period.first();
        options.fim = options.period.last();
        for (const QString &option : parser.values(QStringLiteral("opcao"))) {
            const qsizetype equals = option.indexOf(QLatin1Char('='));
            options.proprias.insert(option.left(equals), equals < 0 ? QString() : option.mid(equals + 1));
        }

        QElapsedTimer timer;
        timer.start();
        const report::Report report = [&] {
            const ReadSnapshot moment(session.database());
            return model->build(options, session.database(), installation);
        }();
        const double built = timer.nsecsElapsed() / 1e9;
        QTemporaryDir folder;
        timer.restart();
        report.exportPdf(folder.filePath(QStringLiteral("demonstrativo.pdf")));
        const double printed = timer.nsecsElapsed() / 1e9;
        out << QStringLiteral("| %1 | %2 | %3 s | %4 s | %5 s | %6 MB |")
                   .arg(report.rows().size())
                   .arg(report.pageCount())
                   .arg(built, 0, 'f', 2)
                   .arg(printed, 0, 'f', 2)
                   .arg(built + printed, 0, 'f', 2)
                   .arg(peakResidentKilobytes() / 1024.0, 0, 'f', 1);
        if (served) // the session's opening included
            out << QStringLiteral(" %1 |").arg(served->relay().counts().turns);
        out << '\n';
    } catch (const SigfisError &error) {
        out << error.message() << '\n';
        return 3;
    }
    return 0;
}
