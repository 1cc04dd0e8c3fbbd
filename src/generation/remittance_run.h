#pragma once

#include "generation/error_log.h"
#include "generation/query_listener.h"
#include "generation/reference_check.h"
#include "generation/run_inputs.h"
#include "generation/status_list.h"
#include "shell/installation.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class FileStep;
class RunContext;
class StepRow;

// The input a failed check sends the user back to.
enum class InputField { Nenhum, Mes, Nome, Cpf, DataMandato, TipoAto, Caminho, Entidade, Unidade };

struct InputProblem
{
    QString message;
    InputField field = InputField::Nenhum;
    bool warning = false; // warning icon instead of information
};

// Follows a run: a window shows it, a terminal prints it.
class RunObserver : public QueryListener
{
public:
    virtual ~RunObserver();
    virtual void runStarted(int fileCount);
    virtual void fileStarted(int index, const FileStep &step);
    virtual void rowsWritten(qint64 rows);
    virtual void fileFinished(int index, const StatusEntry &entry, const QList<ErrorLogRow> &newErrors);
    // The references between the files are being checked: `done` of
    // `total` earlier months read, the one now told by `caption`.
    virtual void referencesChecking(int done, int total, const QString &caption);
    // Asked between two files; true ends the run there.
    virtual bool stopRequested();
};

enum class RunOutcome { Concluida, ConcluidaComErros, Cancelada };

// A generation writes the files, the log file and the remembered inputs; a
// check runs the same queries and checks and writes nothing.
enum class RunMode { Geracao, Verificacao };

// The SIGFIS remittance: checks the inputs, then writes the files of the run
// in their fixed order through one frame, with the status list and the
// error log, all read in one moment of the database. A generation puts its
// files, the log file and the remembered inputs in place only when it ends:
// stopped, or ended by a database or file error (raised as SigfisError),
// it leaves the output folder with the earlier remittance.
class RemittanceRun
{
public:
    static inline const QString kLogFileName = QStringLiteral("LOG_ERROS.XML");
    static inline const QString kParamFileName = QStringLiteral("TCERJPARAM.INI");
    static inline const QStringList kCourtTables = {
        QStringLiteral("FONTE_RECURSO_RJ.XML"), QStringLiteral("ESP_DESPESA_RJ.XML"),
        QStringLiteral("ESP_RECEITA_RJ.XML"), QStringLiteral("PLANO_CONTAS_RJ.XML")};

    RemittanceRun(const Installation &installation, QSqlDatabase database, int exercicio,
                  std::vector<std::unique_ptr<FileStep>> steps);
    ~RemittanceRun();

    // The checks made before anything is written, in order; the first that
    // fails is returned. A generation may create the output folder (one
    // level) and adds the missing final separator to it; a check needs no
    // folder.
    std::optional<InputProblem> checkInputs(RunInputs &inputs, RunMode mode = RunMode::Geracao) const;

    // Runs the file steps of checked inputs.
    RunOutcome run(const RunInputs &inputs, RunObserver &observer, RunMode mode = RunMode::Geracao);

    // With a table, the run checks what its records name against its own
    // files and those of the earlier months of the exercise (the runs
    // marked sent, or else the month read again from the books, nothing
    // written), and the stages of each commitment. The findings are not
    // validation errors: the log file never holds them.
    void setReferences(const ReferenceTable &table) { m_referenceTable = table; }
    const ReferenceResult &references() const { return m_references; }

    // A check hands each file's bytes here as it ends (empty when the file
    // has no row), instead of writing them.
    using FileSink = std::function<void(const FileStep &step, const QByteArray &contents)>;
    void setFileSink(FileSink sink) { m_fileSink = std::move(sink); }

    // A generation keeps a copy of the remittance (RemittanceHistory) once it
    // is in place. A failure to keep it leaves the remittance as it is and is
    // told here, for the caller to show.
    const QString &keepingProblem() const { return m_keepingProblem; }
    const QString &keptArchive() const { return m_keptArchive; }

    const StatusList &statusList() const { return m_statusList; }
    const ErrorLog &errorLog() const { return m_errorLog; }
    int fileCount() const { return int(m_steps.size()); }
    const std::vector<std::unique_ptr<FileStep>> &steps() const { return m_steps; }

    static QString unitRelationshipWarning();
    static QString unknownEntityMessage(int empresa);
    static QString successMessage(const QString &caminho);
    static QString errorsMessage();
    static QString cancelledMessage();
    static QString cancelledWithErrorsMessage();
    // Said when a generation stopped or failed.
    static QString nothingReplacedMessage();

private:
    RunOutcome writeFiles(const RunInputs &inputs, const QString &folder, RunObserver &observer);
    void writeFile(int index, FileStep &step, RunContext &context, const QString &folder, RunObserver &observer);
    void keep(const RunInputs &inputs, const QString &logPath);
    // Runs the step's query; false when it has no row. Calls `onRow` for each.
    bool readRows(FileStep &step, RunContext &context, const std::function<void(const StepRow &)> &onRow);
    // The records the references may name from the earlier months, read
    // before the month's files; false when the user stopped it.
    bool readEarlierMonths(const RunInputs &inputs, RunObserver &observer);
    void finishReferences(const RunInputs &inputs);

    Installation m_installation;
    QSqlDatabase m_database;
    int m_exercicio;
    std::vector<std::unique_ptr<FileStep>> m_steps;
    StatusList m_statusList;
    ErrorLog m_errorLog;
    FileSink m_fileSink;
    ReferenceTable m_referenceTable;
    std::unique_ptr<ReferenceCheck> m_check;
    ReferenceResult m_references;
    QString m_keepingProblem;
    QString m_keptArchive;
};
