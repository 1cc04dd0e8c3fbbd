#pragma once

#include "format/decimal.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

// The kind of stocked goods a statement covers: permanent goods are the
// items whose account starts with 331; items without account are
// consumption goods.
enum class StockKind { Consumo, Permanente, Ambos };

// The month's totals of the stock room (model 21).
struct StockOperationsData
{
    Decimal saldoAnterior;
    Decimal entradas;
    Decimal saidas;
    Decimal saldoAtual;

    Decimal saldoEntradas() const { return saldoAnterior + entradas; } // "03 - SOMA (01 + 02)"

    // The totals of BALANCETE_COMPRAS from `inicio` to `fim` over the items
    // whose code matches `classMask` (a LIKE mask, "%" for every item).
    // Throws SigfisError when the query fails.
    static StockOperationsData load(const QSqlDatabase &database, StockKind kind, const QDate &inicio,
                                    const QDate &fim, const QString &classMask);
};
