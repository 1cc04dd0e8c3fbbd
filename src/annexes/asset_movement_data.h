#pragma once

#include "format/decimal.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// How the fixed-asset movement is printed: per control unit, or one line per
// account for the whole municipality.
enum class AssetMovementPrint { Analitico, Sintetico };

// One account of the fixed-asset movement (of one control unit in the
// analytic print). Write-offs are stored negative, so
// SALDO_ATUAL is the plain sum of every movement up to the end date.
struct AssetMovementRow
{
    QString descrUnidade;    // the control unit's entity (analytic)
    QVariant codigoSetMov;   // the control unit (analytic); null when the movement has none
    QString descrSubunidade; // the control unit's name (analytic)
    QString balco;           // "000000" for movements without account
    QString titco;           // "SEM DENOMINAÇÃO" when the chart has no such account
    QString balcoTitulo;     // the account's class: its first four digits and "00"
    QString titulo;          // the class's title, or "SEM DENOMINAÇÃO"
    Decimal saldoAnterior; // before the first day of the exercise
    Decimal entradas0;     // additions of the exercise up to the end date
    Decimal saidas;        // write-offs of the same days
    Decimal saldoAtual;    // every movement up to the end date
};

struct AssetMovementData
{
    QList<AssetMovementRow> rows;

    // The movement from `inicio` (1 January of the exercise) to `fim` (the
    // last day of the reference month), ordered by entity, control unit and
    // account (analytic) or by account (summary). Accounts whose four values
    // are all zero are left out. Throws SigfisError when the query fails.
    static AssetMovementData load(const QSqlDatabase &database, AssetMovementPrint print, const QDate &inicio,
                                  const QDate &fim);
};
