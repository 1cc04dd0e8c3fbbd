#pragma once

#include <QString>

#include <functional>
#include <optional>

// One-character class of a ledger account from its leading digits:
// "1", "3", "2" or "9" (anything else).
QString CLASSIFICA_CONTA(const QString &accountCode);

// Finds the `TIPO` of the court-table row whose `CODIGO` equals the given
// text exactly, or nullopt when the table has no such row.
using TipoOfCodigo = std::function<std::optional<QString>(const QString &codigo)>;

// The first 8 digits of an accounting classification, or the nearest
// ancestor in the court table (its last 1 to 6 digits zeroed) when the
// classification itself is missing and that ancestor is not a grouping item
// (`TIPO` "0"). Positions beyond a shorter code are not zeroed.
QString AJUSTA_CODIGO_TCE(const QString &code, const TipoOfCodigo &tipoOfCodigo);
