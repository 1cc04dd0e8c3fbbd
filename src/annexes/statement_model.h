#pragma once

#include "annexes/statement_options.h"
#include "report/report.h"
#include "common/sigfis_error.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <functional>

class Installation;

// A choice the statement refuses, with its window's message: nothing is printed.
class InvalidStatementInput : public SigfisError
{
public:
    using SigfisError::SigfisError;
};

// An option of a statement's own on the command line.
struct StatementOption
{
    QString name;        // without the dashes
    QString description; // in Portuguese, for --help
    QString valueName;   // empty: a switch
};

// Builds the report of a statement from its choices, reading the database
// and the installation's settings (the signers) as it goes. Throws
// InvalidStatementInput for choices its window would refuse and SigfisError
// for a database failure.
using StatementBuilder = std::function<report::Report(const StatementOptions &options, QSqlDatabase database,
                                                      const Installation &installation)>;

// One printed statement of the annexes, as the command line knows it.
struct StatementModel
{
    QString modelo;    // command-line name: "6", "ix", "quadro-a"
    QString descricao; // as the annex browser lists it
    StatementBuilder build; // empty while the statement is not available
    QList<StatementOption> options;
};
