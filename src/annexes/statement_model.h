#pragma once

#include "annexes/statement_options.h"
#include "report/report.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <functional>

class Installation;

// Each printed statement of the annexes; its window is found by it.
enum class StatementId {
    Modelo2,
    Modelo5,
    Modelo6,
    Modelo11,
    Modelo12,
    Modelo17,
    Modelo18,
    Modelo20,
    Modelo21,
    AnexoIx,
    PagamentosEducacao,
    QuadroA,
};

// What a click on a statement of the annex browser does.
enum class StatementOpening {
    Window,         // open its window with the month
    WindowOverWait, // the same, over the wait window
    DirectPrint,    // print it at once, over the wait window
    Dialog,         // open its window, which takes no month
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
// StatementInputError for choices its window would refuse and SigfisError
// for a database failure.
using StatementBuilder = std::function<report::Report(const StatementOptions &options, QSqlDatabase database,
                                                      const Installation &installation)>;

// One printed statement of the annexes: how the annex browser lists and
// opens it, how the command line names it, its own options and its builder.
struct StatementModel
{
    QString modelo;    // command-line name: "6", "ix", "quadro-a"
    QString descricao; // as the annex browser lists it
    StatementBuilder build; // empty while the statement is not available
    QList<StatementOption> options;
    StatementId id = StatementId::Modelo2;
    QString rotulo; // the browser's model column: "MODELO 6", "ANEXO IX"
    StatementOpening opening = StatementOpening::Window;

    // As the annex browser lists it: "ANEXO IX - Relação de Pagamentos Realizados".
    QString entryTitle() const { return rotulo + QStringLiteral(" - ") + descricao; }
};
