/*
 * Runs the command that copies the relationships with TCE-RJ codes from an earlier exercise into
 * the installation's exercise. It parses the options, opens the current exercise through a
 * DatabaseSession and the earlier one through PreviousExercise, and compares them with
 * RelationCopy. When --aplicar is set, it writes the chosen rows. The rows and one summary line
 * per relation go to the standard output, and messages go to the standard error. Every input check
 * returns before anything is compared or written. A database refusal or error returns FalhaBanco.
 */
#include "app/relationship_copy_command.h"

#include "relationships/previous_exercise.h"
#include "shell/console.h"
#include "shell/database_session.h"
#include "shell/installation.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace {

// Printed whole for -h. Its status names and exit codes must stay in step with copyStatusName and
// the RelationshipCopyExit values returned below.
const QString kHelp = QStringLiteral(
    "Uso: sigfis-relacionamentos --instalacao DIR --copiar-de AAAA [--aplicar] [--sobrescrever]\n"
    "\n"
    "Copia para o exercício da instalação os relacionamentos com os códigos do TCE-RJ\n"
    "de um exercício anterior: ENTIDADE (código da unidade gestora de cada entidade),\n"
    "FONTE (fonte de recurso), RECEITA (receita orçamentária, pela entidade e pela\n"
    "classificação da receita) e PLANO (plano de contas, por entidade e conta; entidade 0\n"
    "para o plano geral; o valor é conta do TCE/sequência, e a sequência vem da tabela\n"
    "atual do TCE).\n"
    "\n"
    "Saída: uma linha por relacionamento que seria alterado ou que não pode ser copiado,\n"
    "com relacionamento, chave, valor atual, valor do exercício anterior e situação,\n"
    "separados por tabulação. Situações: copiar (vazio no exercício atual), conflito\n"
    "(o exercício atual tem outro valor), ambiguo (o exercício anterior tem valores\n"
    "diferentes para a mesma chave), ausente-tce (o valor não está na tabela atual do\n"
    "TCE-RJ). Depois, uma linha de resumo por relacionamento:\n"
    "resumo, relacionamento, copiar=N, conflito=N, ambiguo=N, ausente-tce=N, copiados=N.\n"
    "\n"
    "Sem --aplicar nada é alterado. Com --aplicar as linhas \"copiar\" (e, com\n"
    "--sobrescrever, também as \"conflito\") são gravadas numa única transação:\n"
    "tudo ou nada. Uma linha alterada por outro usuário depois da comparação faz a\n"
    "cópia inteira ser desfeita.\n"
    "\n"
    "Código de saída: 0 concluído (ou nada a fazer); 1 concluído, restando conflitos ou\n"
    "ambiguidades; 2 entrada inválida (exercício ou banco de dados inexistente; nada\n"
    "alterado); 3 falha do banco de dados (nada alterado).\n"
    "\n"
    "Opções:\n"
    "  --instalacao DIR   pasta da instalação, onde está o Kebo.ini\n"
    "  --copiar-de AAAA   exercício anterior de onde copiar os relacionamentos\n"
    "  --aplicar          grava as cópias (sem esta opção nada é alterado)\n"
    "  --sobrescrever     copia também sobre os valores em conflito\n"
    "  -h, --help         mostra esta ajuda\n");

// The rows, then one summary per relation; `copied` are the rows written.
void printDifferences(const QList<RelationDifference> &rows, const QList<RelationDifference> &copied)
{
    // Detail rows: relation, key, current value, earlier value, status name.
    for (const RelationDifference &row : rows)
        standardOutput() << relationName(row.relation) << '\t' << row.key << '\t' << row.current << '\t' << row.previous << '\t'
              << copyStatusName(row.status) << '\n';
    // The summary counts come from all compared rows, but copiados counts only the rows written.
    // It is 0 without --aplicar and after a refused copy.
    for (const CopiedRelation relation : kCopiedRelations) {
        const RelationCopyCounts counts = RelationCopy::count(rows, relation);
        const auto copiedHere = std::count_if(copied.cbegin(), copied.cend(),
                                              [relation](const RelationDifference &row) { return row.relation == relation; });
        standardOutput() << QStringLiteral("resumo\t%1\tcopiar=%2\tconflito=%3\tambiguo=%4\tausente-tce=%5\tcopiados=%6")
                     .arg(relationName(relation))
                     .arg(counts.copiar)
                     .arg(counts.conflito)
                     .arg(counts.ambiguo)
                     .arg(counts.ausenteTce)
                     .arg(copiedHere)
              << '\n';
    }
    standardOutput().flush();
}

// Conflicts not overwritten and ambiguities are left for the user.
bool pendenciesLeft(const QList<RelationDifference> &rows, bool overwrite)
{
    // Ambiguities always remain; conflicts remain only when overwrite is false. Example: one
    // conflict plus --sobrescrever leaves nothing pending.
    return std::any_of(rows.cbegin(), rows.cend(), [overwrite](const RelationDifference &row) {
        return row.status == CopyStatus::Ambiguo || (!overwrite && row.status == CopyStatus::Conflito);
    });
}

} // namespace

int runRelationshipCopy(const QStringList &arguments)
{
    // The help is written here whole: the parser's own is in English.
    QCommandLineParser parser;
    // The options have empty descriptions because the parser's help is never shown.
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption instalacao(QStringLiteral("instalacao"), QString(), QStringLiteral("DIR"));
    const QCommandLineOption copiarDe(QStringLiteral("copiar-de"), QString(), QStringLiteral("AAAA"));
    const QCommandLineOption aplicar(QStringLiteral("aplicar"));
    const QCommandLineOption sobrescrever(QStringLiteral("sobrescrever"));
    parser.addOptions({help, instalacao, copiarDe, aplicar, sobrescrever});
    if (!parser.parse(arguments)) {
        // Prints the first unknown option. When no option was unknown, the parser's error text is
        // printed instead, for example a missing value after --copiar-de.
        standardError() << QStringLiteral("Opção inválida: %1\n").arg(parser.unknownOptionNames().value(0, parser.errorText()));
        return RelationshipCopyExit::EntradaInvalida;
    }
    if (parser.isSet(help)) {
        standardOutput() << kHelp;
        standardOutput().flush();
        return RelationshipCopyExit::Concluido;
    }
    // The command takes options only; any positional argument is invalid input.
    if (!parser.positionalArguments().isEmpty()) {
        standardError() << QStringLiteral("Argumento não reconhecido: %1\n").arg(parser.positionalArguments().first());
        return RelationshipCopyExit::EntradaInvalida;
    }
    if (!parser.isSet(instalacao) || !parser.isSet(copiarDe)) {
        standardError() << QStringLiteral("Informe a pasta da instalação (--instalacao) e o exercício anterior (--copiar-de).\n");
        return RelationshipCopyExit::EntradaInvalida;
    }

    const Installation installation(parser.value(instalacao));
    // Checked before any database is opened, so a wrong folder gives EntradaInvalida rather than a
    // database error.
    if (!QFileInfo::exists(installation.keboIniPath())) {
        standardError() << QStringLiteral("Kebo.ini não encontrado em %1\n").arg(parser.value(instalacao));
        return RelationshipCopyExit::EntradaInvalida;
    }
    const QString ano = parser.value(copiarDe);
    DatabaseSession current(installation);
    // std::optional lets the constructor run inside the try while the object stays usable after
    // it.
    std::optional<PreviousExercise> previous;
    try {
        // Any SigfisError while opening the earlier exercise is treated as invalid input, before
        // anything is compared.
        previous.emplace(installation, openExercise(current), ano);
    } catch (const SigfisError &error) {
        standardError() << error.message() << '\n';
        return RelationshipCopyExit::EntradaInvalida;
    }

    try {
        const RelationCopy &copy = previous->copy();
        const QList<RelationDifference> rows = copy.compare();
        const bool overwrite = parser.isSet(sobrescrever);
        QList<RelationDifference> copied;
        if (parser.isSet(aplicar)) {
            // rowsToCopy chooses, from all compared rows, the ones to write given the overwrite
            // flag.
            const QList<RelationDifference> toCopy = RelationCopy::rowsToCopy(rows, overwrite);
            // apply returns the database's failure messages. A non-empty list means nothing was
            // copied, so the rows are printed with copiados=0 and FalhaBanco is returned.
            if (const QStringList failures = copy.apply(toCopy); !failures.isEmpty()) {
                printDifferences(rows, {});
                standardError() << QStringLiteral("Nenhum relacionamento foi copiado: o banco de dados recusou a cópia.\n")
                      << failures.join(QLatin1Char('\n')) << '\n';
                return RelationshipCopyExit::FalhaBanco;
            }
            copied = toCopy;
        }
        printDifferences(rows, copied);
        // The closing message goes to the standard error, leaving the standard output to rows and
        // summaries.
        if (!parser.isSet(aplicar))
            standardError() << QStringLiteral("Nada foi alterado (use --aplicar para copiar).\n");
        else
            standardError() << QStringLiteral("%1 relacionamento(s) copiado(s) do exercício %2.\n").arg(copied.size()).arg(ano);
        // Pendencias is returned when ambiguities or non-overwritten conflicts remain, even after
        // rows were written.
        return pendenciesLeft(rows, overwrite) ? RelationshipCopyExit::Pendencias : RelationshipCopyExit::Concluido;
    } catch (const SigfisError &error) {
        standardError() << error.message() << '\n';
        return RelationshipCopyExit::FalhaBanco;
    }
}
