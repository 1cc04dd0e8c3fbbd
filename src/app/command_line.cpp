/*
 * Generates or checks the monthly SIGFIS remittance from the command line. Options are checked
 * first, and a bad one ends with the invalid-input code before anything is opened. The
 * installation and database session are then opened. --remessas, --marcar-enviada and
 * --comparar-enviada branch off at once. Otherwise the inputs remembered in the parameter INI are
 * overridden by the given options, and a RemittanceRun checks and runs them, or, with --entidade
 * todas, every entity is checked. Results go to standard output as tab-separated lines, while
 * progress and notes go only to standard error.
 */
#include "app/command_line.h"

#include "app/history_command.h"
#include "common/sigfis_error.h"
#include "format/month_period.h"
#include "generation/entity_check.h"
#include "generation/file_step.h"
#include "generation/remittance_run.h"
#include "shell/console.h"
#include "shell/database_session.h"
#include "shell/ini_file.h"
#include "shell/installation.h"
#include "sigfis_files/file_references.h"
#include "sigfis_files/remittance_files.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <unistd.h>

namespace {

const QString kHelp = QStringLiteral(
    "Gera os arquivos da remessa mensal do SIGFIS (TCE-RJ) da instalação indicada.\n"
    "\n"
    "Opções não informadas usam os últimos dados da tela de geração (TCERJPARAM.INI);\n"
    "sem unidade gestora, usa o código do TCE da entidade (CODAUDESP).\n"
    "\n"
    "Saída: uma linha por arquivo, na ordem da geração, com o estado (1 gerado,\n"
    "0 gerado com erros, 3 sem informação), o nome, o número de linhas e o tamanho,\n"
    "separados por tabulação; depois os erros encontrados, cada um com o que\n"
    "aponta por último (conta:1/211204, fonte:0010, credor:46...).\n"
    "\n"
    "Depois dos erros vêm as referências entre arquivos que o Tribunal recusaria:\n"
    "um registro que cita outro (o empenho de uma liquidação, a licitação de um\n"
    "item, o contrato de um aditivo...) que não está nesta remessa nem nas enviadas\n"
    "dos meses anteriores do exercício (um mês sem remessa enviada é lido de novo\n"
    "do banco de dados), e o pago acima do liquidado ou o liquidado acima do\n"
    "empenhado. Cada uma em uma linha: R, arquivo, linha, campo, valor, o que falta,\n"
    "onde corrigir e o registro citado (empenho:1/123, licitacao:12/2024...).\n"
    "\n"
    "--verificar faz as mesmas consultas e conferências sem gravar nada (nem os\n"
    "arquivos, nem o TCERJPARAM.INI, nem o LOG_ERROS.XML). Com --entidade todas,\n"
    "verifica cada entidade com a sua unidade gestora: uma linha por entidade\n"
    "(código, nome, arquivos com erros, erros, referências; ou \"sem unidade\n"
    "gestora\") e depois os erros e as referências, cada um precedido do código\n"
    "da entidade.\n"
    "\n"
    "Cada geração é guardada, com o log e um manifesto, em REMESSAS_SIGFIS/<exercício>/\n"
    "na pasta da instalação. --remessas lista as guardadas (arquivo, mês, entidade,\n"
    "unidade, data da geração, responsável, arquivos, situação e data do envio);\n"
    "--marcar-enviada marca a última do mês e da entidade como a enviada;\n"
    "--comparar-enviada compara a enviada com os livros de hoje, registro por\n"
    "registro: uma linha por arquivo que mudou (incluídos, excluídos, alterados),\n"
    "depois uma por registro incluído ou excluído e por campo alterado (arquivo,\n"
    "situação, chave, campo, colunas, antes, depois).\n"
    "\n"
    "Código de saída: 0 sem erros; 1 erros ou referências encontrados (ou entidade\n"
    "sem unidade gestora; ou a remessa enviada não confere mais com os livros);\n"
    "2 dados de entrada inválidos (nada gerado); 3 falha de banco de dados ou de\n"
    "arquivo.");

// The value is compared exactly, so "Todas" is not the keyword; it is read as an entity code and
// refused.
const QString kTodas = QStringLiteral("todas");

// Prints the progress on a terminal only; scripts read standard output.
class TerminalObserver : public RunObserver
{
public:
    explicit TerminalObserver(int fileCount)
        : m_fileCount(fileCount), m_interactive(isatty(fileno(stderr))),
          m_killedAfter(qEnvironmentVariableIntValue("SIGFIS_TESTE_MORTO_APOS_ARQUIVO"))
    {
    }

    void fileStarted(int index, const FileStep &step) override
    {
        // The index counts from zero and is shown from one: the first of 40 files prints "[1/40]".
        if (m_interactive)
            standardError() << QStringLiteral("[%1/%2] %3\n").arg(index + 1).arg(m_fileCount).arg(step.caption()) << Qt::flush;
    }

    void referencesChecking(int, int, const QString &caption) override
    {
        if (m_interactive)
            standardError() << caption << '\n' << Qt::flush;
    }

    // The tests of a run killed halfway end the process here, as a kill
    // would: no destructor, no clean-up.
    void fileFinished(int index, const StatusEntry &, const QList<ErrorLogRow> &) override
    {
        // With the variable set to 3, the process ends when the file at index 2 finishes, which is
        // the third file.
        if (index + 1 == m_killedAfter)
            std::_Exit(137); // a shell's code for a process killed by SIGKILL
    }

private:
    int m_fileCount;
    bool m_interactive;
    int m_killedAfter; // 0: never
};

QString optionOr(const QCommandLineParser &parser, const QString &name, const QString &remembered)
{
    // A given option wins even when its value is empty, because isSet is true and the empty value
    // replaces the remembered one.
    return parser.isSet(name) ? parser.value(name) : remembered;
}

// A log row on one line; `prefix` goes before it (the entity of a check of
// every entity).
void printRow(const ErrorLogRow &row, const QString &prefix = {})
{
    QString solucao = row.solucao;
    // Line breaks in the solution become spaces, so each log row stays on one output line.
    solucao.replace(QLatin1Char('\n'), QLatin1Char(' '));
    standardOutput() << prefix << row.seq << '\t' << row.tipo << '\t' << row.id << '\t' << row.erro << '\t' << solucao
                     << '\t' << row.target.text() << '\n';
}

// A finding on one line: R, then where it is and what is missing.
void printFinding(const ReferenceFinding &finding, const QString &prefix = {})
{
    standardOutput() << prefix << 'R' << '\t' << finding.fileName << '\t' << finding.line << '\t' << finding.field << '\t'
                     << finding.value << '\t' << finding.erro << '\t' << finding.solucao << '\t' << finding.target.text()
                     << '\n';
}

// Said on the terminal, never mixed with what scripts read.
void printNotCheckable(const ReferenceResult &references)
{
    if (!references.notCheckableNote().isEmpty())
        standardError() << references.notCheckableNote() << '\n';
}

void printResult(const RemittanceRun &run)
{
    for (const StatusEntry &entry : run.statusList().entries()) {
        const bool written = entry.status != FileStatus::SemDados;
        // A file with no data shows 0 lines and "0 Kb", whatever its entry holds.
        standardOutput() << statusCode(entry.status) << '\t' << entry.fileName << '\t' << (written ? entry.lines : QStringLiteral("0"))
              << '\t' << (written ? entry.size : QStringLiteral("0 Kb")) << '\n';
    }
    // A blank line opens the errors section and the findings section only when that section has
    // something in it.
    if (!run.errorLog().isEmpty()) {
        standardOutput() << '\n';
        for (const ErrorLogRow &row : run.errorLog().rows())
            printRow(row);
    }
    if (!run.references().findings.isEmpty()) {
        standardOutput() << '\n';
        for (const ReferenceFinding &finding : run.references().findings)
            printFinding(finding);
    }
    // Standard output is flushed before the note goes to standard error, so the results are
    // complete before the note appears.
    standardOutput().flush();
    printNotCheckable(run.references());
}

// One summary line per entity, then the rows of all of them.
bool printEntityChecks(const QList<EntityCheck> &checks)
{
    bool found = false;
    for (const EntityCheck &check : checks) {
        standardOutput() << check.empresa << '\t' << check.nome << '\t';
        if (check.semUnidade())
            standardOutput() << QStringLiteral("sem unidade gestora") << '\n';
        else
            standardOutput() << check.filesWithErrors() << '\t' << check.rows.size() << '\t'
                             << check.references.findings.size() << '\n';
        // Any entity without a unit, with error rows or with findings makes the result true, which
        // the caller turns into exit code 1.
        found = found || check.semUnidade() || !check.rows.isEmpty() || !check.references.findings.isEmpty();
    }
    bool first = true;
    for (const EntityCheck &check : checks) {
        for (const ErrorLogRow &row : check.rows) {
            // std::exchange returns the old flag and clears it, so exactly one blank line comes
            // before the first row or finding of any entity, and none when nothing was found.
            if (std::exchange(first, false))
                standardOutput() << '\n';
            // Each row is prefixed with its entity code and a tab, so lines from different
            // entities can be told apart.
            printRow(row, QString::number(check.empresa) + QLatin1Char('\t'));
        }
    }
    for (const EntityCheck &check : checks) {
        for (const ReferenceFinding &finding : check.references.findings) {
            if (std::exchange(first, false))
                standardOutput() << '\n';
            printFinding(finding, QString::number(check.empresa) + QLatin1Char('\t'));
        }
    }
    standardOutput().flush();
    for (const EntityCheck &check : checks)
        printNotCheckable(check.references);
    return found;
}

} // namespace

int runCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(kHelp);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Mostra esta ajuda."));
    parser.addOption(help);
    parser.addOptions({
        {QStringLiteral("instalacao"), QStringLiteral("Pasta da instalação, onde está o Kebo.ini (padrão: a pasta do programa)."), QStringLiteral("DIR")},
        {QStringLiteral("mes"), QStringLiteral("Mês de referência, de 01 a 12."), QStringLiteral("MM")},
        {QStringLiteral("entidade"), QStringLiteral("Código da entidade contábil; \"todas\" com --verificar."), QStringLiteral("N")},
        {QStringLiteral("unidade"), QStringLiteral("Código da unidade gestora no SIGFIS."), QStringLiteral("CODIGO")},
        {QStringLiteral("responsavel"), QStringLiteral("Nome do secretário municipal responsável."), QStringLiteral("NOME")},
        {QStringLiteral("cpf"), QStringLiteral("CPF do responsável."), QStringLiteral("CPF")},
        {QStringLiteral("inicio-mandato"), QStringLiteral("Início do mandato do responsável."), QStringLiteral("dd/mm/aaaa")},
        {QStringLiteral("tipo-ato"), QStringLiteral("Tipo de ato jurídico, por exemplo \"1 - Lei\"."), QStringLiteral("TIPO")},
        {QStringLiteral("saida"), QStringLiteral("Pasta onde os arquivos serão gravados."), QStringLiteral("PASTA")},
        {QStringLiteral("ignorar-contas-sem-relacionamento"), QStringLiteral("Deixa de fora as contas sem relacionamento com o TCE.")},
        {QStringLiteral("verificar"), QStringLiteral("Faz as consultas e conferências sem gravar nada.")},
        {QStringLiteral("remessas"), QStringLiteral("Lista as remessas guardadas do exercício.")},
        {QStringLiteral("marcar-enviada"), QStringLiteral("Marca a última remessa guardada do mês e da entidade como enviada.")},
        {QStringLiteral("comparar-enviada"), QStringLiteral("Compara a remessa enviada do mês e da entidade com os livros de hoje.")},
    });
    if (!parser.parse(arguments)) {
        standardError() << parser.errorText() << '\n';
        return ExitCode::EntradaInvalida;
    }
    if (parser.isSet(help)) {
        standardOutput() << parser.helpText();
        standardOutput().flush();
        return ExitCode::Sucesso;
    }
    if (!parser.positionalArguments().isEmpty()) {
        standardError() << QStringLiteral("Argumento não reconhecido: %1\n").arg(parser.positionalArguments().first());
        return ExitCode::EntradaInvalida;
    }
    const RunMode mode = parser.isSet(QStringLiteral("verificar")) ? RunMode::Verificacao : RunMode::Geracao;
    const bool todas = parser.value(QStringLiteral("entidade")) == kTodas;
    // Generating for every entity would write each entity's files over those of the previous one,
    // so todas is accepted only in verification.
    if (todas && mode != RunMode::Verificacao) {
        standardError() << QStringLiteral("--entidade todas só vale com --verificar: cada entidade gravaria sobre os arquivos da anterior.\n");
        return ExitCode::EntradaInvalida;
    }
    std::optional<int> mes;
    if (parser.isSet(QStringLiteral("mes"))) {
        try {
            // monthOfText throws a SigfisError for a month it rejects; here that ends the run with
            // the invalid-input code.
            mes = MonthPeriod::monthOfText(parser.value(QStringLiteral("mes")));
        } catch (const SigfisError &error) {
            standardError() << error.message() << '\n';
            return ExitCode::EntradaInvalida;
        }
    }
    std::optional<int> entidade;
    if (parser.isSet(QStringLiteral("entidade")) && !todas) {
        // The entity code reaches the queries; only a whole number may.
        entidade = entityCodeOfText(parser.value(QStringLiteral("entidade")));
        if (!entidade) {
            standardError() << QStringLiteral("O Código da Entidade Contábil deve ser um Número Inteiro!\n");
            return ExitCode::EntradaInvalida;
        }
    }

    const bool remessas = parser.isSet(QStringLiteral("remessas"));
    const bool marcar = parser.isSet(QStringLiteral("marcar-enviada"));
    const bool comparar = parser.isSet(QStringLiteral("comparar-enviada"));
    // Marking and comparing act on one stored remittance, found by its month and entity, so both
    // options are required.
    if ((marcar || comparar) && (!mes || !entidade)) {
        standardError() << QStringLiteral("--marcar-enviada e --comparar-enviada pedem --mes e --entidade.\n");
        return ExitCode::EntradaInvalida;
    }
    // The keyword is also refused with the three remittance commands, even when --verificar is
    // given.
    if (todas && (remessas || marcar || comparar)) {
        standardError() << QStringLiteral("--entidade todas só vale com --verificar.\n");
        return ExitCode::EntradaInvalida;
    }

    try {
        const Installation installation(parser.isSet(QStringLiteral("instalacao"))
                                            ? parser.value(QStringLiteral("instalacao"))
                                            : Installation::executableFolder());
        DatabaseSession session(installation);
        const int exercicio = session.cliente().exercicio();
        // When several commands are given, --remessas is taken first, then --marcar-enviada, then
        // --comparar-enviada; the others are ignored.
        if (remessas)
            return printKeptRuns(installation, exercicio, entidade);
        if (marcar)
            return markSentRun(installation, exercicio, *mes, *entidade);
        if (comparar) {
            TerminalObserver observer(int(remittanceSteps(exercicio).size()));
            return compareSentRun(installation, session.database(), exercicio, *mes, *entidade, observer);
        }

        // The remembered inputs are read from the parameter INI in the installation's data folder.
        const IniFile parametros(installation.DIRETORIO(FolderKind::Dados) + RemittanceRun::kParamFileName);
        RunInputs inputs = RunInputs::remembered(parametros);
        if (mes)
            inputs.mes = mes;
        inputs.nome = optionOr(parser, QStringLiteral("responsavel"), inputs.nome);
        inputs.cpf = optionOr(parser, QStringLiteral("cpf"), inputs.cpf);
        inputs.dataInicioMandato = optionOr(parser, QStringLiteral("inicio-mandato"), inputs.dataInicioMandato);
        inputs.tipoAto = optionOr(parser, QStringLiteral("tipo-ato"), inputs.tipoAto);
        inputs.caminho = optionOr(parser, QStringLiteral("saida"), inputs.caminho);
        if (entidade) {
            // An entity given on the command line drops the remembered unit unless --unidade is
            // also given. An empty unit is later filled from the entity's CODAUDESP.
            inputs.entidade = entidade;
            if (!parser.isSet(QStringLiteral("unidade")))
                inputs.unidade.clear(); // a remembered unit belongs to the remembered entity
        }
        inputs.unidade = optionOr(parser, QStringLiteral("unidade"), inputs.unidade);
        // This flag is not taken from the remembered inputs: it is set only by its presence on
        // this command line.
        inputs.ignorarContasSemRelacionamento = parser.isSet(QStringLiteral("ignorar-contas-sem-relacionamento"));

        RemittanceRun run(installation, session.database(), exercicio, remittanceSteps(exercicio));
        run.setReferences(fileReferences());
        if (todas) {
            // Only the inputs common to all entities are checked here; checkAllEntities handles
            // each entity with its own unit.
            if (const auto problem = checkCommonInputs(run, inputs)) {
                standardError() << problem->message << '\n';
                return ExitCode::EntradaInvalida;
            }
            TerminalObserver observer(run.fileCount());
            const QList<EntityCheck> checks =
                checkAllEntities(installation, session.database(), exercicio, inputs, remittanceSteps, fileReferences(), observer);
            return printEntityChecks(checks) ? ExitCode::ComErros : ExitCode::Sucesso;
        }
        if (inputs.entidade) {
            const auto entity = session.entidade(*inputs.entidade);
            // Its name would be remembered under a code it does not belong to.
            if (!entity) {
                standardError() << RemittanceRun::unknownEntityMessage(*inputs.entidade) << '\n';
                return ExitCode::EntradaInvalida;
            }
            // The entity's name replaces the remembered one only when the code came from
            // --entidade. A remembered code keeps its remembered name.
            if (entidade)
                inputs.nomeEntidade = entity->nome;
            if (inputs.unidade.isEmpty())
                inputs.unidade = entity->codaudesp;
        }
        // A refused input stops the run before any file is written, with exit code 2.
        if (const auto problem = run.checkInputs(inputs, mode)) {
            standardError() << problem->message << '\n';
            return ExitCode::EntradaInvalida;
        }
        TerminalObserver observer(run.fileCount());
        const RunOutcome outcome = run.run(inputs, observer, mode);
        printResult(run);
        if (!run.keepingProblem().isEmpty())
            standardError() << run.keepingProblem() << '\n';
        // The run succeeds only if it finished and the references check found nothing; errors in
        // the log or any finding give exit code 1.
        return outcome == RunOutcome::Concluida && run.references().findings.isEmpty() ? ExitCode::Sucesso
                                                                                      : ExitCode::ComErros;
    } catch (const DatabaseNotFound &notFound) {
        standardError() << notFound.message() << '\n' << notFound.detail() << '\n';
        return ExitCode::Falha;
    } catch (const SigfisError &error) {
        standardError() << error.message() << '\n';
        return ExitCode::Falha;
    }
}
