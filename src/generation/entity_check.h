#pragma once

#include "generation/error_log.h"
#include "generation/reference_check.h"
#include "generation/run_inputs.h"
#include "generation/status_list.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class FileStep;
class Installation;
class RemittanceRun;
class RunObserver;
struct InputProblem;

// The month-close check of one accounting entity under its own unit.
struct EntityCheck
{
    int empresa = 0;
    QString nome;
    QString unidade; // CODAUDESP; empty: not checked, the entity has no unit
    QList<StatusEntry> status;
    QList<ErrorLogRow> rows;
    ReferenceResult references;

    bool semUnidade() const { return unidade.isEmpty(); }
    int filesWithErrors() const;
    // The entity's inputs: the common ones with its code, name and unit.
    RunInputs inputs(const RunInputs &common) const;
};

// The files of a run for an exercise year.
using StepFactory = std::function<std::vector<std::unique_ptr<FileStep>>(int exercicio)>;

// The checks of the inputs that every entity shares (month, responsible
// person, court tables); each entity brings its own code and unit.
std::optional<InputProblem> checkCommonInputs(const RemittanceRun &run, const RunInputs &common);

// Checks every entity of TABEMPRESA, in code order, with the month and the
// responsible person of `common`; nothing is written. An entity without a
// unit is listed, not checked. Each entity's references are checked
// against the table. The observer follows each entity's check and
// may stop between two files, which ends the whole check. Database errors
// throw SigfisError.
QList<EntityCheck> checkAllEntities(const Installation &installation, QSqlDatabase database, int exercicio,
                                    const RunInputs &common, const StepFactory &steps, const ReferenceTable &references,
                                    RunObserver &observer);
