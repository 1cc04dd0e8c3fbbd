#pragma once

#include "format/decimal.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// One advance granted, with the rendering of its accounts.
struct AdvanceRow
{
    QString nome; // entity name
    int codif = 0;
    QString fornecedor; // the person responsible
    Decimal vadem;
    QString proc;
    QDate datae;
    QDate dtlimite; // 60 days after the commitment
    QDate dtprestacao;
    QString obs;
};

// "DEMONSTRATIVO DOS ADIANTAMENTOS CONCEDIDOS": every advance of the
// database that has its rendering record.
struct AdvancesData
{
    QList<AdvanceRow> rows; // entity by entity, each in the order of its dates

    // Throws SigfisError when the query fails.
    static AdvancesData load(const QSqlDatabase &database);
};
