#pragma once

#include "format/decimal.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The choices of "Relação de Restos a Pagar".
struct RemainingPayablesChoices
{
    bool processed = true;       // "Processados": "SIM" (liquidated) or "NÃO"
    bool consolidated = false;   // "Imprimir Consolidado": every entity
    std::optional<int> currentEntity; // the entity chosen at start-up
    int exercise = 0;            // MEXER
};

// One commitment remaining to be paid at the end of the exercise.
struct RemainingPayableRow
{
    int item = 0; // sequence number, 1 for the first
    QString proc;
    QString nome;
    QString foncodigotce;
    QString programa;
    QString grupo;
    int nempg = 0;
    Decimal vadem;
};

struct RemainingPayablesData
{
    QList<RemainingPayableRow> rows;
    Decimal total;

    // Throws StatementInputError when the list is not consolidated and no
    // current entity is known, SigfisError when the query fails.
    static RemainingPayablesData load(const QSqlDatabase &database, const RemainingPayablesChoices &choices);
};
