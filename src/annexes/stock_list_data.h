#pragma once

#include "report/report_definition.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

// The masks of the stock procedures: item codes (`classe`, 11 characters at
// most) and destinations (`destino`, 9 at most), as LIKE masks.
struct StockMasks
{
    QString classe = QStringLiteral("___.___.___");
    QString destino = QStringLiteral("%");

    // Throws StatementInputError for a mask longer than its procedure takes.
    void check() const;
};

// The items of the stock room with their quantities and values from
// `inicio` to `fim` (model 20): per destination (control unit), or for the
// whole stock room under the destination "000000000", "GERAL". Rows keyed
// like the procedures' columns, with BALCO of the item; amounts as exact
// decimal texts. Throws StatementInputError for a bad mask, SigfisError
// when the query fails.
report::Rows loadStockList(const QSqlDatabase &database, bool porDestino, const QDate &inicio, const QDate &fim,
                           const StockMasks &masks);
