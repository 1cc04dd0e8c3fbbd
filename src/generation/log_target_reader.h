#pragma once

#include "generation/log_target.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

// A field of a record as the database holds it.
struct RecordField
{
    QString label;
    QString value;
};

// The record a log row points at, read again from the database.
struct TargetRecord
{
    QString title;             // "Credor 46"
    QList<RecordField> fields; // empty when the record no longer exists
    QString failure;           // why the check refuses it, when the record tells
};

// Reads the record of a target kept by another module. Database errors
// throw SigfisError.
TargetRecord readTargetRecord(QSqlDatabase database, const LogTarget &target);

// Whether the relation a target points at now passes the run's check: an
// account with the court sequence of its code in the court's chart, a
// funding source with a code of the court's list, an entity with its court
// code, the entity's sheets of a revenue classification with codes of the
// court's table (the tables in `courtFolder`). False for other kinds.
// Database errors throw SigfisError.
bool isRelationFixed(QSqlDatabase database, const QString &courtFolder, const LogTarget &target);
