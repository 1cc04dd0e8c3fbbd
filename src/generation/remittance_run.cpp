/*
 * Checks a run's inputs, then runs the file steps in order. readRows feeds each row of a step's
 * query to writeFile, which turns it into a Windows-1252 record and then writes it, captures it or
 * only counts it. writeFiles tells the observer about each file and asks between files whether to
 * stop. A generation writes into a StagingFolder, and only after every file succeeds does it put
 * them in place, save the error log, remember the inputs and keep a history copy. When a reference
 * table is set, readEarlierMonths loads the earlier months into the check before the month's
 * files, and finishReferences uses it up afterwards. All reads happen while one ReadSnapshot is
 * held.
 */
#include "generation/remittance_run.h"

#include "common/sigfis_error.h"
#include "format/documents.h"
#include "format/month_period.h"
#include "format/windows1252.h"
#include "generation/file_step.h"
#include "generation/reference_books.h"
#include "generation/remittance_archive.h"
#include "generation/remittance_history.h"
#include "generation/run_context.h"
#include "generation/staging_folder.h"
#include "generation/step_row.h"
#include "shell/ini_file.h"
#include "shell/installation.h"
#include "shell/read_failure.h"
#include "shell/read_snapshot.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Progress goes out every 500 rows and once more with the final count when a file ends: a file of
// 1234 rows reports 500, 1000, then 1234.
constexpr qint64 kRowsPerProgress = 500;

QString missingTableMessage(const QString &tableName)
{
    return QStringLiteral("Não Foi Localizado o Arquivo de Parâmetros \"%1\"!\n"
                          "Faça uma Atualização do Módulo \"Definições de Tabelas\", antes de Continuar!")
        .arg(tableName);
}

// These captions match kCourtTables by position, because checkInputs names the missing file at
// index i with the caption at index i. Both lists must keep the same order and length.
const QStringList &courtTableNames()
{
    static const QStringList names = {QStringLiteral("FONTE DE RECURSO"), QStringLiteral("ESPECIFICAÇÃO DA DESPESA"),
                                      QStringLiteral("ESPECIFICAÇÃO DA RECEITA"),
                                      QStringLiteral("ELENCO DE CONTA CONTÁBIL")};
    return names;
}

// A file the end of a run writes: a folder in its place, or a folder that
// cannot take it, fails the run before anything is written.
void requireReplaceable(const QString &path)
{
    const QFileInfo file(path);
    // This fails when a directory stands at the path or when the parent folder cannot be written.
    // A file that does not exist yet passes, since writing it creates it.
    if ((file.exists() && !file.isFile()) || !QFileInfo(file.absolutePath()).isWritable())
        throw SigfisError(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(QDir::toNativeSeparators(path)));
}

} // namespace

// The default observer does nothing and never asks to stop, so a subclass overrides only what it
// shows.
RunObserver::~RunObserver() = default;
void RunObserver::runStarted(int) {}
void RunObserver::fileStarted(int, const FileStep &) {}
void RunObserver::rowsWritten(qint64) {}
void RunObserver::fileFinished(int, const StatusEntry &, const QList<ErrorLogRow> &) {}
void RunObserver::referencesChecking(int, int, const QString &) {}
bool RunObserver::stopRequested() { return false; }

RemittanceRun::RemittanceRun(const Installation &installation, QSqlDatabase database, int exercicio,
                             std::vector<std::unique_ptr<FileStep>> steps)
    : m_installation(installation), m_database(std::move(database)), m_exercicio(exercicio), m_steps(std::move(steps))
{
}

RemittanceRun::~RemittanceRun() = default;

QString RemittanceRun::unitRelationshipWarning()
{
    return QStringLiteral("Antes de Gerar os Arquivos Certifique-se que os Relacionamentos da \"Unidade Gestora\"\n"
                          "Estão Corretos e de Acordo Com os Códigos do S I G F I S!\n"
                          "\n"
                          "Para isso Utilize o Menu:\n"
                          "   >Relacionamento das Tabelas\n"
                          "   >    >Relacionamento das Entidades Contábeis (KEBO - SIGFIS)");
}

// A run would label another entity's files with this code.
QString RemittanceRun::unknownEntityMessage(int empresa)
{
    return QStringLiteral("A Entidade Contábil %1 não está cadastrada!").arg(empresa);
}

QString RemittanceRun::successMessage(const QString &caminho)
{
    return QStringLiteral("Operação Concluida com Sucesso!\n\nArquivos Gerados em: ") + caminho;
}

QString RemittanceRun::errorsMessage()
{
    return QStringLiteral("Arquivos Gerados Com Erro, Clique em Imprimir Erros para Conferir!");
}

QString RemittanceRun::cancelledMessage()
{
    return QStringLiteral("Operação Cancelada!!");
}

QString RemittanceRun::nothingReplacedMessage()
{
    return QStringLiteral("Nenhum arquivo da pasta foi substituído: ela continua com a remessa anterior.");
}

QString RemittanceRun::cancelledWithErrorsMessage()
{
    return QStringLiteral("Ocorreram Erros na Geração dos Arquivos, Clique em Imprimir Erros para Conferir!");
}

// Checks run in a fixed order and the first failure is returned. The court-table files are checked
// last, after the folder, entity and unit.
std::optional<InputProblem> RemittanceRun::checkInputs(RunInputs &inputs, RunMode mode) const
{
    if (!inputs.mes)
        return InputProblem{QStringLiteral("Escolha o Mês de Referência!"), InputField::Mes};
    // The period of the month in the exercise; nothing is written when it has none.
    MonthPeriod::of(*inputs.mes, m_exercicio);
    if (inputs.nome.isEmpty())
        return InputProblem{QStringLiteral("O Campo Nome do Responsável não pode Ficar em Branco!"), InputField::Nome};
    if (inputs.cpf.isEmpty())
        return InputProblem{QStringLiteral("Informe o CPF do Secretário Municipal Responsável!"), InputField::Cpf};
    // Orgao.txt sends the secretary's CPF, mandate and act to the court,
    // which refuses the remittance for any of them.
    if (!isTypedCpf(inputs.cpf))
        return InputProblem{QStringLiteral("CPF Inválido!\nInforme os 11 Dígitos do CPF do Secretário Municipal "
                                           "Responsável."),
                            InputField::Cpf};
    if (inputs.dataInicioMandato.isEmpty())
        return InputProblem{QStringLiteral("Informe a Data de Início do Mandato do Secretário Municipal Responsável!"),
                            InputField::DataMandato};
    if (!QDate::fromString(inputs.dataInicioMandato, QStringLiteral("dd/MM/yyyy")).isValid())
        return InputProblem{QStringLiteral("Data de Início do Mandato Inválida!\nInforme uma Data no Formato "
                                           "dd/mm/aaaa."),
                            InputField::DataMandato};
    if (!RunInputs::kTiposAto.contains(inputs.tipoAto))
        return InputProblem{QStringLiteral("Escolha o Tipo de Ato Jurídico na Lista: \"1 - Lei\", \"2 - Decreto\", "
                                           "\"3 - Portaria\" ou \"4 - Outros\"!"),
                            InputField::TipoAto};

    // Only a generation touches the folder. mkdir creates one level at most, and a failed creation
    // or an empty path is caught by the isDir test below. For example, "C:/saida" passes and then
    // gets the native separator appended.
    if (mode == RunMode::Geracao) {
        if (!inputs.caminho.isEmpty() && !QFileInfo(inputs.caminho).isDir())
            QDir().mkdir(inputs.caminho);
        if (inputs.caminho.isEmpty() || !QFileInfo(inputs.caminho).isDir())
            return InputProblem{QStringLiteral("Caminho Inválido!"), InputField::Caminho};
        // Files go into the folder, never beside it under a prefixed name.
        if (!inputs.caminho.endsWith(QLatin1Char('/')) && !inputs.caminho.endsWith(QDir::separator()))
            inputs.caminho += QDir::separator();
    }

    if (!inputs.entidade)
        return InputProblem{QStringLiteral("Escolha uma Entidade Contábil!"), InputField::Entidade};
    // Unlike the other problems, this one carries the warning flag, so the relationship warning
    // shows with a warning icon.
    if (inputs.unidade.isEmpty())
        return InputProblem{unitRelationshipWarning(), InputField::Unidade, true};

    const QString tablesFolder = m_installation.DIRETORIO(FolderKind::Tabelas);
    // Each court-table file must exist in the Tabelas folder. The first missing one is reported
    // with its caption from courtTableNames.
    for (int i = 0; i < kCourtTables.size(); ++i) {
        if (!QFileInfo::exists(tablesFolder + kCourtTables[i]))
            return InputProblem{missingTableMessage(courtTableNames()[i])};
    }
    return std::nullopt;
}

// Clears the log, status list and reference results of any earlier run. A fresh ReferenceCheck is
// built only when a reference table was set.
RunOutcome RemittanceRun::run(const RunInputs &inputs, RunObserver &observer, RunMode mode)
{
    m_errorLog.clear();
    m_statusList.clear();
    m_references = {};
    // A null m_check means no reference checking, and readEarlierMonths and finishReferences then
    // return at once.
    m_check = m_referenceTable.isEmpty() ? nullptr : std::make_unique<ReferenceCheck>(m_referenceTable, m_steps);
    // Every file of the run describes the books as they were at its start.
    const ReadSnapshot moment(m_database);
    // A check passes an empty folder, so writeFile only counts rows, and no staging folder, log
    // file or parameters file is touched.
    if (mode == RunMode::Verificacao) {
        observer.runStarted(fileCount());
        if (!readEarlierMonths(inputs, observer))
            return RunOutcome::Cancelada;
        const RunOutcome outcome = writeFiles(inputs, QString(), observer);
        if (outcome != RunOutcome::Cancelada)
            finishReferences(inputs);
        return outcome;
    }

    // The output folder, the log and the remembered inputs keep the earlier
    // remittance until this one is whole.
    const QString logPath = m_installation.folder() + kLogFileName;
    const QString parametersPath = m_installation.DIRETORIO(FolderKind::Dados) + kParamFileName;
    std::optional<StagingFolder> staging;
    RunOutcome outcome = RunOutcome::Cancelada;
    // Any SigfisError raised in here, whether from the path checks, the staging folder, a query or
    // a write, is rethrown with nothingReplacedMessage appended, because nothing has been put in
    // place yet.
    try {
        // Found now, not after the files are in place without their log.
        for (const QString &path : {logPath, parametersPath})
            requireReplaceable(path);
        staging.emplace(inputs.caminho);
        observer.runStarted(fileCount());
        if (!readEarlierMonths(inputs, observer))
            return RunOutcome::Cancelada;
        outcome = writeFiles(inputs, staging->path(), observer);
        if (outcome != RunOutcome::Cancelada)
            finishReferences(inputs);
    } catch (const SigfisError &error) {
        throw SigfisError(error.message() + QStringLiteral("\n\n") + nothingReplacedMessage());
    }
    // A stop returns here, before putInPlace, so the output folder still holds the earlier
    // remittance.
    if (outcome == RunOutcome::Cancelada)
        return outcome;

    // putInPlace receives the name of every step, whether or not a file was written for it.
    QStringList runFiles;
    for (const auto &step : m_steps)
        runFiles.append(step->fileName());
    staging->putInPlace(runFiles);
    // The log file and the parameters are written only after the files are in place. A SigfisError
    // from here on is not wrapped with nothingReplacedMessage.
    m_errorLog.save(logPath);
    IniFile parametros(parametersPath);
    inputs.remember(parametros);
    keep(inputs, logPath);
    return outcome;
}

// The manifest leaves out the output folder path and lists only files that had rows. A history
// failure is stored in m_keepingProblem instead of failing the run, whose files are already in
// place.
void RemittanceRun::keep(const RunInputs &inputs, const QString &logPath)
{
    RemittanceManifest manifest{m_exercicio, inputs, QDateTime::currentDateTime(), QStringLiteral(SIGFIS_VERSION), {}};
    manifest.inputs.caminho.clear();
    for (const StatusEntry &entry : m_statusList.entries()) {
        if (entry.status != FileStatus::SemDados)
            manifest.arquivos.append({entry.fileName, {}, 0});
    }
    try {
        m_keptArchive = RemittanceHistory(m_installation, m_exercicio).keep(manifest, inputs.caminho, logPath);
    } catch (const SigfisError &error) {
        m_keepingProblem = error.message()
            + QStringLiteral("\n\nA remessa foi gerada e está na pasta de saída, mas não foi guardada no histórico.");
    }
}

// One RunContext serves every file, so court tables and value sets are loaded once per run, while
// set lookups are dropped after each file. A stop request is only noticed after a file is
// complete. Concluida requires an empty log.
RunOutcome RemittanceRun::writeFiles(const RunInputs &inputs, const QString &folder, RunObserver &observer)
{
    RunContext context(m_installation, m_database, inputs, m_exercicio, m_errorLog);
    context.setQueryListener(&observer);
    for (int index = 0; index < fileCount(); ++index) {
        // The log size before the file picks out that file's own errors. If the log held 12 rows
        // and the file adds 3, mid(12) returns just those 3.
        const qsizetype errorsBefore = m_errorLog.rows().size();
        writeFile(index, *m_steps[index], context, folder, observer);
        context.forgetLookups(); // each file's own, so the run never holds two
        observer.fileFinished(index, m_statusList.current(), m_errorLog.rows().mid(errorsBefore));
        if (observer.stopRequested())
            return RunOutcome::Cancelada;
    }
    return m_errorLog.isEmpty() ? RunOutcome::Concluida : RunOutcome::ConcluidaComErros;
}

// `folder` empty: a check, which counts what the file would hold and writes
// nothing. The status list names the file where it will be once in place.
void RemittanceRun::writeFile(int index, FileStep &step, RunContext &context, const QString &folder,
                              RunObserver &observer)
{
    const bool writes = !folder.isEmpty();
    // The file is marked as being filled before its query runs. That mark is later replaced by
    // SemDados or by the report's status.
    m_statusList.ESCREVE_ESTATUS(step.fileName(), FileStatus::Preenchendo);
    observer.fileStarted(index, step);

    // Files are not forced to disk one by one: in a small month that would
    // take longer than the queries.
    QFile file(folder + step.fileName());
    StepReport report(context.errorLog());
    qint64 rows = 0;
    // The recorded path is the final output folder, not the staging folder the bytes go to.
    WrittenFile written{writes ? context.inputs().caminho + step.fileName() : QString()};
    // Bytes are collected only on a check that has a sink; a check without a sink just counts.
    const bool captures = !writes && m_fileSink;
    QByteArray captured;
    const ReferenceCheck::FileReader *references = m_check ? m_check->reader(step.fileName()) : nullptr;
    const bool hadRows = readRows(step, context, [&](const StepRow &row) {
        // The file is opened on the first row only, so a step with no rows creates no file.
        if (writes && rows == 0 && !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw SigfisError(QStringLiteral("Não foi possível criar o arquivo %1:\n%2")
                                  .arg(file.fileName(), file.errorString()));
        const QByteArray record = toWindows1252(step.record(row));
        if (writes) {
            file.write(record);
            file.write("\r\n", 2);
        } else if (captures) {
            captured.append(record);
            captured.append("\r\n", 2);
        }
        // Lines count the newlines inside the record plus the CRLF, and bytes add 2 for the CRLF.
        // A 3-byte record "A\nB" counts 2 lines and 5 bytes.
        written.lines += record.count('\n') + 1;
        written.bytes += record.size() + 2;
        step.validate(row, report);
        if (references)
            m_check->add(*references, record, rows + 1, ReferenceCheck::Origin::EsteMes);
        if (++rows % kRowsPerProgress == 0)
            observer.rowsWritten(rows);
    });
    // A step with no rows gets status SemDados, and on a check the sink receives empty bytes. No
    // progress count is sent.
    if (!hadRows) {
        m_statusList.ESCREVE_ESTATUS(step.fileName(), FileStatus::SemDados);
        if (m_fileSink && !writes)
            m_fileSink(step, {});
        return;
    }
    observer.rowsWritten(rows);
    // The write calls in the loop are not checked one by one. A failed flush, or any error the
    // device recorded during the writes, is caught here.
    if (writes && (!file.flush() || file.error() != QFileDevice::NoError))
        throw SigfisError(QStringLiteral("Não foi possível gravar o arquivo %1:\n%2")
                              .arg(file.fileName(), file.errorString()));
    m_statusList.ESCREVE_ESTATUS(step.fileName(), report.status(), written);
    if (captures)
        m_fileSink(step, captured);
}

// Prepares the query, lets the step bind its values, executes it and reports it to the context's
// listener. When there is no first row, throwIfReadFailed tells a read error apart from an empty
// result. step.begin runs only when there are rows. One StepRow is attached once and reloaded for
// each row.
bool RemittanceRun::readRows(FileStep &step, RunContext &context, const std::function<void(const StepRow &)> &onRow)
{
    const QString failure = QStringLiteral("Erro no banco de dados ao gerar %1:").arg(step.fileName());
    const QString sql = step.sql(context);
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw SigfisError(failure + QLatin1Char('\n') + query.lastError().text());
    step.bindValues(query, context);
    if (!query.exec())
        throw SigfisError(failure + QLatin1Char('\n') + query.lastError().text());
    context.queryExecuted({sql, true});
    if (!query.next()) {
        throwIfReadFailed(query, failure);
        return false;
    }
    step.begin(context);
    StepRow row(context);
    row.attach(query);
    do {
        row.load(query);
        onRow(row);
    } while (query.next());
    throwIfReadFailed(query, failure);
    return true;
}

// For month mes, this reads months 1 to mes-1: with mes 4 it reports 0, 1 and 2 of 3, then 3 of 3
// when done. Each month comes from its kept sent run when one exists, and otherwise from the
// database. Errors from that re-reading go to a scratch log, never the run's log.
bool RemittanceRun::readEarlierMonths(const RunInputs &inputs, RunObserver &observer)
{
    if (!m_check)
        return true;
    const int mes = *inputs.mes;
    const int empresa = *inputs.entidade;
    const QStringList files = m_check->earlierMonthFiles();
    // A run without the files the references name has no month to read.
    const int months = files.isEmpty() ? 0 : mes - 1;
    const QList<KeptRun> kept =
        months > 0 ? RemittanceHistory(m_installation, m_exercicio).list(empresa).runs : QList<KeptRun>();
    for (int earlier = 1; earlier <= months; ++earlier) {
        if (observer.stopRequested())
            return false;
        const QString monthName = monthLabel(earlier);
        if (const std::optional<KeptRun> sent = sentRun(kept, earlier, empresa)) {
            observer.referencesChecking(earlier - 1, months,
                                        QStringLiteral("Conferindo referências: remessa enviada de %1").arg(monthName));
            // Read whole before any record counts: a damaged copy is read
            // again from the books instead, and must not count twice.
            QList<QByteArray> contents;
            try {
                for (const QString &name : files)
                    contents.append(RemittanceArchive::readFile(sent->path, sent->manifest, name));
            } catch (const SigfisError &) {
                contents.clear();
            }
            // This is all or nothing: if any file of the sent run failed to read, contents is
            // empty, and the whole month is read again from the database.
            if (contents.size() == files.size()) {
                for (qsizetype i = 0; i < files.size(); ++i)
                    m_check->addFile(files[i], contents[i], ReferenceCheck::Origin::MesAnterior);
                continue;
            }
        }
        observer.referencesChecking(earlier - 1, months,
                                    QStringLiteral("Conferindo referências: lendo %1 do banco de dados").arg(monthName));
        // This is a copy of the inputs with only the month changed, so that month's RunContext
        // covers that month's period.
        RunInputs month = inputs;
        month.mes = earlier;
        ErrorLog scratch;
        RunContext context(m_installation, m_database, month, m_exercicio, scratch);
        for (const auto &step : m_steps) {
            const ReferenceCheck::FileReader *reader = m_check->reader(step->fileName());
            // Only steps whose file the check can read and that are among the earlier-month files
            // are queried.
            if (!reader || !files.contains(step->fileName()))
                continue;
            qint64 line = 0;
            readRows(*step, context, [&](const StepRow &row) {
                m_check->add(*reader, toWindows1252(step->record(row)), ++line, ReferenceCheck::Origin::MesAnterior);
            });
            context.forgetLookups();
        }
    }
    if (months > 0)
        observer.referencesChecking(months, months, QStringLiteral("Conferindo referências entre os arquivos"));
    return true;
}

void RemittanceRun::finishReferences(const RunInputs &inputs)
{
    if (!m_check)
        return;
    // Moving m_check out means the check is finished once, and later calls return at once until
    // run builds a new one.
    const std::unique_ptr<ReferenceCheck> check = std::move(m_check);
    DatabaseReferenceBooks books(m_installation, m_database, m_exercicio, *inputs.entidade);
    m_references = check->finish(m_exercicio, *inputs.entidade, books.books());
}
