#pragma once

#include "generation/log_target.h"
#include "generation/record_layout.h"
#include "generation/status_list.h"

#include <QString>

class QSqlQuery;
class ErrorLog;
class RunContext;
class StepRow;

// What a step tells the run about its file while writing it.
class StepReport
{
public:
    explicit StepReport(ErrorLog &errorLog);

    // Adds an error-log row and marks the file as written with errors.
    void logError(int seq, const QString &tipo, const QString &solucao, const QString &erro, const QString &id,
                  const LogTarget &target = {});

    FileStatus status() const { return m_status; }
    void setStatus(FileStatus status) { m_status = status; }

private:
    ErrorLog &m_errorLog;
    FileStatus m_status;
};

// One remittance file: its name and caption, its query and its record layout.
// The run's frame creates the file, runs the query and writes one record per
// row; the step only says what goes into them.
class FileStep
{
public:
    FileStep(QString fileName, QString caption);
    virtual ~FileStep();

    const QString &fileName() const { return m_fileName; }
    const QString &caption() const { return m_caption; }

    // The query, with the values of the run as named parameters: :EMPRESA
    // (entity code), :DTINI and :DTFIM (first and last day of the month).
    virtual QString sql(const RunContext &run) const = 0;
    // Binds the parameters that the query uses.
    virtual void bindValues(QSqlQuery &query, const RunContext &run) const;

    virtual const RecordLayout &layout() const = 0;

    // Called once before the first record, when the query has rows.
    virtual void begin(const RunContext &run);
    // The record of the current row (the layout's, unless a step builds its own).
    virtual QString record(const StepRow &row) const;
    // Checks of the current row, after its record was written.
    virtual void validate(const StepRow &row, StepReport &report) const;

private:
    QString m_fileName;
    QString m_caption;
};
