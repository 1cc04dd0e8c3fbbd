#pragma once

#include "generation/log_target.h"

#include <QList>
#include <QString>

// Fields of a file's record that name a record of another file by that
// file's key fields. The court imports the files one by one and refuses a
// record whose named record it was never sent.
struct FileReference
{
    enum class Scope {
        Exercicio,         // sent in this exercise, this month or an earlier one
        ExercicioAnterior, // a record of an earlier exercise (remaining payables)
    };

    QString fileName;        // the file holding the reference
    QList<int> fields;       // its fields (layout numbers), in the order of `targetFields`
    QString targetFile;      // the file of the named record
    QList<int> targetFields; // the named file's key fields
    int keyField;            // of `fields`, the one that is the record's code in the books
    LogTargetKind kind;      // what the named record is in the books
    Scope scope = Scope::Exercicio;
    bool blankNamesNothing = false; // a blank `keyField` is no reference
};

// The stage of a commitment an amount field adds to.
enum class CommitmentStage { Empenhado, Liquidado, Pago };

// An amount field of a file that adds (or, negative, takes) to a stage of
// the commitment its key fields name: UG, unit and commitment number.
struct StageAmount
{
    QString fileName;
    QList<int> commitmentFields;
    int amountField;
    CommitmentStage stage;
    int sign = 1;
};

// What the layouts' folder tells a run about the references between its files.
struct ReferenceTable
{
    QList<FileReference> references;
    QList<StageAmount> stages;

    bool isEmpty() const { return references.isEmpty() && stages.isEmpty(); }
};
