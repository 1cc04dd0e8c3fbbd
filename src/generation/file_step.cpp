/*
 * Default behaviour of a file step, and the report it logs errors through. A step that overrides
 * nothing binds the run's values, renders each row with its layout and checks nothing.
 */
#include "generation/file_step.h"

#include "generation/error_log.h"
#include "generation/run_context.h"
#include "generation/status_list.h"
#include "generation/step_row.h"

#include <QSqlQuery>

StepReport::StepReport(ErrorLog &errorLog) : m_errorLog(errorLog), m_status(FileStatus::Gerado) {}

void StepReport::logError(int seq, const QString &tipo, const QString &solucao, const QString &erro,
                          const QString &id, const LogTarget &target)
{
    // The status turns to ComErros even when ESCREVE_ERRO returns false for a duplicate TIPO and
    // ID.
    m_errorLog.ESCREVE_ERRO(seq, tipo, solucao, erro, id, target);
    m_status = FileStatus::ComErros;
}

FileStep::FileStep(QString fileName, QString caption)
    : m_fileName(std::move(fileName)), m_caption(std::move(caption))
{
}

FileStep::~FileStep() = default;

void FileStep::bindValues(QSqlQuery &query, const RunContext &run) const
{
    bindRunValues(query, run);
}

void FileStep::begin(const RunContext &) {}

QString FileStep::record(const StepRow &row) const
{
    return layout().render(row);
}

void FileStep::validate(const StepRow &, StepReport &) const {}
