/*
 * Reads the demo builder's command line, checks each option in turn, and passes a filled
 * DemoOptions to buildDemoInstallation. Every outcome becomes one of three exit codes. Parse
 * errors and help are handled before any option is read, and the target folder is required. Year
 * and scale are read as integers and then checked together by demoOptionsProblem, while the
 * character set is looked up by name. Messages and the builder's log both go to standard error, so
 * standard output carries only the help text.
 */
#include "common/sigfis_error.h"
#include "demo/demo_installation.h"
#include "shell/console.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

// These are the codes the help text promises: 0 for success, 2 for invalid options, 3 for a
// failure while building the installation.
enum ExitCode { Sucesso = 0, EntradaInvalida = 2, Falha = 3 };

// When the option is absent this returns the fallback and leaves *ok as it was. Otherwise it
// returns the integer conversion of the value, with *ok set false if the value is not a number:
// --ano 2x gives 0 and anoOk false. That is why callers start ok at true.
int number(const QCommandLineParser &parser, const QString &option, int fallback, bool *ok)
{
    if (!parser.isSet(option))
        return fallback;
    return parser.value(option).toInt(ok);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("sigfis-demo"));
    QTextStream &out = standardOutput();
    QTextStream &err = standardError();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Cria uma instalação de demonstração completa: Kebo.ini em modo local, o banco de dados\n"
        "do exercício com um ano de movimento de um município fluminense, as tabelas de parâmetros\n"
        "do TCE-RJ (TABDEF) e os modelos de documentos dos anexos (TABDEF\\rj), e o banco do exercício\n"
        "anterior com os relacionamentos a copiar (sigfis-relacionamentos).\n"
        "\n"
        "Uma instalação completa já existente não é alterada, a não ser com --recriar.\n"
        "A escala multiplica o movimento de março (empenhos, liquidações, pagamentos, receitas,\n"
        "lançamentos contábeis e bancários, bens patrimoniais e almoxarifado...); na escala %1\n"
        "a remessa de março lê mais de um milhão de linhas.\n"
        "As linhas gravadas por tabela e o tempo gasto são informados na saída de erros.\n"
        "\n"
        "Código de saída: 0 sucesso; 2 opções inválidas; 3 falha ao criar a instalação.").arg(kDemoTopScale));
    // Help is declared by hand, with the Portuguese long name ajuda, rather than through
    // addHelpOption.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("ajuda")}, QStringLiteral("Mostra esta ajuda."));
    parser.addOption(help);
    parser.addOptions({
        {QStringLiteral("destino"), QStringLiteral("Pasta da instalação (criada se não existir)."), QStringLiteral("PASTA")},
        {QStringLiteral("ano"), QStringLiteral("Ano do exercício (padrão: 2024)."), QStringLiteral("AAAA")},
        {QStringLiteral("escala"), QStringLiteral("Multiplicador do movimento, de 1 a %1 (padrão: 1).").arg(kDemoTopScale), QStringLiteral("N")},
        {QStringLiteral("recriar"), QStringLiteral("Apaga e recria a instalação, mesmo que já esteja completa.")},
        {QStringLiteral("conjunto-caracteres"),
         QStringLiteral("Conjunto de caracteres declarado pelos bancos: NONE (bancos antigos, com os bytes do "
                        "Windows-1252), WIN1252 ou UTF8 (padrão: WIN1252)."),
         QStringLiteral("CONJUNTO")},
    });
    // parse rather than process, so a bad option becomes exit code 2 here instead of the parser
    // ending the program on its own.
    if (!parser.parse(QCoreApplication::arguments())) {
        err << parser.errorText() << '\n';
        return EntradaInvalida;
    }
    if (parser.isSet(help)) {
        out << parser.helpText();
        return Sucesso;
    }
    // Any positional argument is rejected; only options are accepted.
    if (!parser.positionalArguments().isEmpty()) {
        err << QStringLiteral("Argumento não reconhecido: %1\n").arg(parser.positionalArguments().first());
        return EntradaInvalida;
    }
    if (!parser.isSet(QStringLiteral("destino"))) {
        err << QStringLiteral("Informe a pasta da instalação com --destino.\n");
        return EntradaInvalida;
    }

    DemoOptions options;
    bool anoOk = true;
    bool escalaOk = true;
    // The fallbacks are the DemoOptions defaults, so an option left unset keeps them.
    options.ano = number(parser, QStringLiteral("ano"), options.ano, &anoOk);
    options.escala = number(parser, QStringLiteral("escala"), options.escala, &escalaOk);
    if (!anoOk || !escalaOk) {
        // When both values fail to convert, the message names only --ano.
        err << QStringLiteral("%1 deve ser um número inteiro.\n").arg(anoOk ? QStringLiteral("--escala") : QStringLiteral("--ano"));
        return EntradaInvalida;
    }
    // Range rules, such as the scale from 1 to the top scale, are left to demoOptionsProblem; a
    // non-empty text means a problem.
    if (const QString problem = demoOptionsProblem(options); !problem.isEmpty()) {
        err << problem << '\n';
        return EntradaInvalida;
    }
    // Left unset, the character set keeps the DemoOptions default.
    if (parser.isSet(QStringLiteral("conjunto-caracteres"))) {
        const QString name = parser.value(QStringLiteral("conjunto-caracteres"));
        const auto set = characterSetNamed(name);
        if (!set) {
            err << QStringLiteral("Conjunto de caracteres inválido: %1 (NONE, WIN1252 ou UTF8).\n").arg(name);
            return EntradaInvalida;
        }
        options.conjuntoCaracteres = *set;
    }
    options.recriar = parser.isSet(QStringLiteral("recriar"));
    // The builder writes its row counts per table and its timings to standard error through this
    // pointer.
    options.log = &err;
    try {
        // Only SigfisError is turned into exit code 3 here; other exceptions are not caught.
        buildDemoInstallation(parser.value(QStringLiteral("destino")), options);
    } catch (const SigfisError &error) {
        err << error.message() << '\n';
        return Falha;
    }
    return Sucesso;
}
