#include "app/annex_command_line.h"

#include "annexes/statement_input_error.h"
#include "format/month_period.h"
#include "shell/console.h"
#include "shell/database_session.h"
#include "shell/installation.h"
#include "shell/read_snapshot.h"

#include <QCommandLineParser>
#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace {

// These names are shared by the parser setup, the help text and every isSet or value lookup, so
// one option name is the same everywhere.
const QString kInstalacao = QStringLiteral("instalacao");
const QString kModelo = QStringLiteral("modelo");
const QString kMes = QStringLiteral("mes");
const QString kEntidade = QStringLiteral("entidade");
const QString kConta = QStringLiteral("conta");
const QString kInicio = QStringLiteral("inicio");
const QString kFim = QStringLiteral("fim");
const QString kVinculo = QStringLiteral("vinculo");
const QString kNatureza = QStringLiteral("natureza");
const QString kFundeb = QStringLiteral("fundeb");
const QString kPdf = QStringLiteral("pdf");
const QString kXlsx = QStringLiteral("xlsx");
const QString kTodos = QStringLiteral("todos");
const QString kSaida = QStringLiteral("saida");

QList<StatementOption> commonOptions()
{
    return {
        {kInstalacao, QStringLiteral("Pasta da instalação, onde está o Kebo.ini (padrão: a pasta do programa)."), QStringLiteral("DIR")},
        {kModelo, QStringLiteral("Modelo do demonstrativo (veja a lista acima)."), QStringLiteral("MODELO")},
        {kMes, QStringLiteral("Mês de referência, de 01 a 12."), QStringLiteral("MM")},
        {kEntidade,
         QStringLiteral("Código da entidade contábil. Modelos ix e pagamentos: só os pagamentos da entidade "
                        "(padrão: todas). Modelo 5: a entidade atual, obrigatória sem --consolidado. Modelo 6 "
                        "sem --conta: a entidade cujas contas são impressas, obrigatória. Modelo 20: a entidade "
                        "impressa no cabeçalho."),
         QStringLiteral("N")},
        {kConta, QStringLiteral("Conta bancária."), QStringLiteral("CONTA")},
        {kInicio, QStringLiteral("Data inicial (padrão: o primeiro dia do mês)."), QStringLiteral("dd/mm/aaaa")},
        {kFim, QStringLiteral("Data final (padrão: o último dia do mês)."), QStringLiteral("dd/mm/aaaa")},
        {kVinculo, QStringLiteral("Vínculo: o grupo e o código."), QStringLiteral("GGG/CCC")},
        {kNatureza, QStringLiteral("Natureza: orcamentaria (padrão), extra ou ambas."), QStringLiteral("NATUREZA")},
        {kFundeb, QStringLiteral("Só os pagamentos do FUNDEB."), {}},
        {kPdf, QStringLiteral("Arquivo PDF a gravar."), QStringLiteral("ARQUIVO")},
        {kXlsx, QStringLiteral("Grava também a planilha do demonstrativo."), QStringLiteral("ARQUIVO")},
        {kTodos, QStringLiteral("Imprime todos os demonstrativos do mês na pasta de --saida."), {}},
        {kSaida, QStringLiteral("Pasta dos PDFs de --todos."), QStringLiteral("PASTA")},
    };
}

// The statements' own options, each once.
QList<StatementOption> ownOptions(const QList<StatementModel> &models)
{
    QList<StatementOption> options;
    QStringList names;
    // When several models declare the same name, only the first model's option is kept, with its
    // description and value name.
    for (const StatementModel &model : models)
        for (const StatementOption &option : model.options)
            if (!names.contains(option.name)) {
                names << option.name;
                options << option;
            }
    return options;
}

// A description broken into lines of the terminal's usual 80 columns,
// indented under the first.
QString wrapped(const QString &description)
{
    // 29 is the column where descriptions start in helpText: two spaces, the option name padded to
    // 26, then one space.
    constexpr int kIndent = 29;
    constexpr int kWidth = 80 - kIndent;
    QStringList lines{QString()};
    for (const QString &word : description.split(u' ', Qt::SkipEmptyParts)) {
        // A new line starts only when the current one already has a word, so a word longer than
        // the width stays whole on its own line instead of being split.
        if (!lines.last().isEmpty() && lines.last().size() + 1 + word.size() > kWidth)
            lines.append(QString());
        lines.last() += (lines.last().isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    // Each break is followed by 29 spaces, so continuation lines line up under the first line of
    // the description.
    return lines.join(u'\n' + QString(kIndent, u' '));
}

QString helpText(const QList<StatementModel> &models, const QList<StatementOption> &options)
{
    QString text = QStringLiteral(
        "Imprime em PDF os demonstrativos dos anexos municipais (Deliberação TCE-RJ Nº 200/96)\n"
        "da instalação indicada, sem abrir janelas.\n"
        "\n"
        "Uso:\n"
        "  sigfis-anexo --instalacao DIR --modelo MODELO --mes MM [opções] --pdf ARQUIVO [--xlsx ARQUIVO]\n"
        "  sigfis-anexo --instalacao DIR --todos --mes MM [opções] --saida PASTA\n"
        "\n"
        "Cada opção corresponde a um campo da tela do demonstrativo; sem ela, vale o que a tela\n"
        "traz ao abrir: as datas são o primeiro e o último dia do mês no exercício, todas as\n"
        "entidades, natureza orçamentária.\n"
        "\n"
        "Modelos:\n");
    for (const StatementModel &model : models)
        text += QStringLiteral("  %1 %2%3\n")
                    .arg(model.modelo, -12)
                    .arg(model.descricao, model.build ? QString() : QStringLiteral(" (ainda não disponível)"));
    text += QStringLiteral("\nOpções:\n");
    for (const StatementOption &option : options) {
        // The value name follows the option after one space, as in "--mes MM"; a flag shows only
        // "--fundeb".
        const QString name = QStringLiteral("--") + option.name
                           + (option.valueName.isEmpty() ? QString() : u' ' + option.valueName);
        text += QStringLiteral("  %1 %2\n").arg(name, -26).arg(wrapped(option.description));
    }
    text += QStringLiteral("  %1 %2\n").arg(QStringLiteral("-h, --help"), -26).arg(QStringLiteral("Mostra esta ajuda."));
    text += QStringLiteral(
        "\n"
        "Com --todos, grava na PASTA um PDF por demonstrativo, com o nome do modelo\n"
        "(modelo-6.pdf, modelo-ix.pdf...).\n"
        "\n"
        "Mostra o caminho de cada arquivo gravado. Código de saída: 0 impresso; 2 dados de\n"
        "entrada recusados (com a mensagem da tela); 3 falha de banco de dados ou de arquivo.\n");
    return text;
}

int monthOf(const QCommandLineParser &parser)
{
    // The month has no default on the command line, so a missing --mes is refused.
    if (!parser.isSet(kMes))
        throw StatementInputError(QStringLiteral("Escolha o Mês de Referência !"));
    // A month that monthOfText rejects throws a SigfisError, and the caller's catch turns it into
    // a refused input.
    return MonthPeriod::monthOfText(parser.value(kMes));
}

QDate dateOf(const QCommandLineParser &parser, const QString &option)
{
    // Spaces around the value are trimmed. A text that does not form a real date, for example
    // 31/02/2024, gives an invalid QDate and is refused.
    const QDate date = QDate::fromString(parser.value(option).trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!date.isValid())
        throw StatementInputError(QStringLiteral("Data inválida: %1 (use dd/mm/aaaa).").arg(parser.value(option)));
    return date;
}

// Everything but the period, which needs the exercise year.
StatementOptions optionsOf(const QCommandLineParser &parser, const QList<StatementModel> &models)
{
    StatementOptions options;
    if (parser.isSet(kEntidade)) {
        bool ok = false;
        // toInt must succeed on the whole trimmed text, so "12a" is refused; a negative code is
        // refused as well.
        const int entidade = parser.value(kEntidade).trimmed().toInt(&ok);
        if (!ok || entidade < 0)
            throw StatementInputError(QStringLiteral("Entidade inválida: %1 (informe o código numérico da entidade).")
                                          .arg(parser.value(kEntidade)));
        options.entidade = entidade;
    }
    options.conta = parser.value(kConta).trimmed();
    // Either both dates are given or neither. With neither, inicio stays invalid, and
    // runAnnexCommandLine later fills both dates from the month.
    if (parser.isSet(kInicio) != parser.isSet(kFim))
        throw StatementInputError(QStringLiteral("A Data Inicial e Final, devem ser devidamente preenchidas..."));
    if (parser.isSet(kInicio)) {
        options.inicio = dateOf(parser, kInicio);
        options.fim = dateOf(parser, kFim);
        // Equal dates are accepted; only a start date after the end date is refused.
        if (options.inicio > options.fim)
            throw StatementInputError(QStringLiteral("A Data Inicial não pode ser posterior à Data Final."));
    }
    if (parser.isSet(kVinculo)) {
        // Up to three digits for the group and, optionally, a slash and up to three digits for the
        // code. "7" gives group "7" and an empty code; "7/" and "1234" are refused.
        static const QRegularExpression vinculo(QStringLiteral("^(\\d{1,3})(?:/(\\d{1,3}))?$"));
        const QRegularExpressionMatch match = vinculo.match(parser.value(kVinculo).trimmed());
        if (!match.hasMatch())
            throw StatementInputError(
                QStringLiteral("Vínculo inválido: %1 (use GGG/CCC, o grupo e o código com até 3 dígitos).")
                    .arg(parser.value(kVinculo)));
        options.vinculoGrupo = match.captured(1);
        options.vinculoCodigo = match.captured(2);
    }
    if (parser.isSet(kNatureza)) {
        // The value is trimmed and lower-cased, so "Extra" and " AMBAS " are accepted too.
        const QString natureza = parser.value(kNatureza).trimmed().toLower();
        if (natureza == QLatin1String("orcamentaria"))
            options.natureza = Natureza::Orcamentaria;
        else if (natureza == QLatin1String("extra"))
            options.natureza = Natureza::Extra;
        else if (natureza == QLatin1String("ambas"))
            options.natureza = Natureza::Ambas;
        else
            throw StatementInputError(QStringLiteral("Natureza inválida: %1 (use orcamentaria, extra ou ambas).")
                                          .arg(parser.value(kNatureza)));
    }
    options.fundeb = parser.isSet(kFundeb);
    // Each model's own options are stored by name. A flag is stored with an empty value, so for a
    // flag, being present in proprias is what means it was set.
    for (const StatementOption &option : ownOptions(models))
        if (parser.isSet(option.name))
            options.proprias.insert(option.name, option.valueName.isEmpty() ? QString() : parser.value(option.name));
    return options;
}

// The models to print with the PDF of each.
QList<std::pair<const StatementModel *, QString>> jobsOf(const QCommandLineParser &parser,
                                                          const QList<StatementModel> &models)
{
    QList<std::pair<const StatementModel *, QString>> jobs;
    if (parser.isSet(kTodos)) {
        if (parser.isSet(kModelo) || parser.isSet(kPdf) || parser.isSet(kXlsx))
            throw StatementInputError(QStringLiteral(
                "Com --todos, informe só a pasta de saída (--saida), sem --modelo, --pdf ou --xlsx."));
        if (parser.value(kSaida).trimmed().isEmpty())
            throw StatementInputError(QStringLiteral("Informe a pasta de saída (--saida) dos demonstrativos."));
        const QDir saida(parser.value(kSaida));
        for (const StatementModel &model : models)
            if (model.build)
                jobs.append({&model, saida.filePath(QStringLiteral("modelo-%1.pdf").arg(model.modelo))});
        return jobs;
    }
    if (!parser.isSet(kModelo))
        throw StatementInputError(QStringLiteral("Informe o modelo do demonstrativo (--modelo)."));
    // The typed name is trimmed and lower-cased, then compared exactly with each model's name.
    const QString name = parser.value(kModelo).trimmed().toLower();
    const auto found = std::find_if(models.begin(), models.end(),
                                    [&name](const StatementModel &model) { return model.modelo == name; });
    if (found == models.end()) {
        QStringList names;
        for (const StatementModel &model : models)
            names << model.modelo;
        // The refusal lists the names of all models, including those not yet available.
        throw StatementInputError(QStringLiteral("Modelo desconhecido: %1 (use %2).")
                                      .arg(parser.value(kModelo), names.join(QStringLiteral(", "))));
    }
    if (parser.value(kPdf).trimmed().isEmpty())
        throw StatementInputError(QStringLiteral("Informe o arquivo PDF a gravar (--pdf)."));
    if (parser.isSet(kSaida))
        throw StatementInputError(QStringLiteral("A pasta de saída (--saida) só vale com --todos."));
    if (!found->build)
        throw StatementInputError(
            QStringLiteral("O demonstrativo do modelo %1 ainda não está disponível.").arg(found->modelo));
    // The job keeps a pointer into the caller's model list, so the list must outlive the jobs;
    // here it does, because it is a parameter of runAnnexCommandLine.
    jobs.append({&*found, parser.value(kPdf)});
    return jobs;
}

} // namespace

int runAnnexCommandLine(const QStringList &arguments, const QList<StatementModel> &models)
{
    QCommandLineParser parser;
    // Help is added without a description, because helpText writes its own line for it.
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    parser.addOption(help);
    // The same list feeds both the parser and helpText, so the help shows exactly the options that
    // are accepted.
    const QList<StatementOption> options = commonOptions() + ownOptions(models);
    for (const StatementOption &option : options)
        parser.addOption(QCommandLineOption(option.name, option.description, option.valueName));

    if (!parser.parse(arguments)) {
        // A failed parse with no unknown name means an option was given without its value, and the
        // two cases get different messages.
        const QStringList unknown = parser.unknownOptionNames();
        standardError() << (unknown.isEmpty() ? QStringLiteral("Falta o valor de uma opção (%1).").arg(parser.errorText())
                                    : QStringLiteral("Opção não reconhecida: %1").arg(unknown.first()))
              << '\n';
        return AnnexExitCode::EntradaInvalida;
    }
    if (parser.isSet(help)) {
        standardOutput() << helpText(models, options);
        standardOutput().flush();
        return AnnexExitCode::Sucesso;
    }

    QList<std::pair<const StatementModel *, QString>> jobs;
    StatementOptions chosen;
    int month = 0;
    try {
        if (!parser.positionalArguments().isEmpty())
            throw StatementInputError(
                QStringLiteral("Argumento não reconhecido: %1").arg(parser.positionalArguments().first()));
        // The month is checked before the other options, so a missing --mes is the first refusal
        // reported.
        month = monthOf(parser);
        chosen = optionsOf(parser, models);
        jobs = jobsOf(parser, models);
    } catch (const SigfisError &refused) {
        // Nothing was read yet: every failure here is a refused input.
        standardError() << refused.message() << '\n';
        return AnnexExitCode::EntradaInvalida;
    }

    int exitCode = AnnexExitCode::Sucesso;
    try {
        const Installation installation(parser.isSet(kInstalacao) ? parser.value(kInstalacao)
                                                                  : Installation::executableFolder());
        DatabaseSession session(installation);
        // The period needs the exercise year, which comes from the database session. That is why
        // it is set here and not in optionsOf.
        chosen.period = MonthPeriod::of(month, session.cliente().exercicio());
        // When no dates were given, the statement covers the whole month of the period.
        if (!chosen.inicio.isValid()) {
            chosen.inicio = chosen.period.first();
            chosen.fim = chosen.period.last();
        }
        if (parser.isSet(kTodos) && !QDir().mkpath(parser.value(kSaida)))
            throw SigfisError(QStringLiteral("Não foi possível criar a pasta %1.").arg(parser.value(kSaida)));
        for (const auto &[model, pdf] : jobs) {
            try {
                // The lambda keeps the ReadSnapshot alive only while the report is built; it ends
                // before the PDF and the spreadsheet are written.
                const report::Report report = [&] {
                    const ReadSnapshot moment(session.database());
                    return model->build(chosen, session.database(), installation);
                }();
                report.exportPdf(pdf);
                standardOutput() << pdf << '\n' << Qt::flush;
                if (parser.isSet(kXlsx)) {
                    report.exportSpreadsheet(parser.value(kXlsx));
                    standardOutput() << parser.value(kXlsx) << '\n' << Qt::flush;
                }
            } catch (const StatementInputError &refused) {
                // With --todos the other statements still print.
                standardError() << QStringLiteral("Modelo %1: ").arg(model->modelo) << refused.message() << '\n';
                exitCode = AnnexExitCode::EntradaInvalida;
            }
        }
    } catch (const SigfisError &error) {
        standardError() << error.message() << '\n';
        return AnnexExitCode::Falha;
    }
    // If any model was refused, the run ends with the input-refused code, even when other PDFs
    // were written.
    return exitCode;
}
