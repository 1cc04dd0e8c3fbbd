#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The entity lists of the statement windows: "00 - CONSOLIDADO", then one
// item per entity, its code with at least two digits, " - " and its name.
namespace entity_choice {

inline const QString kConsolidated = QStringLiteral("00 - CONSOLIDADO");

// The items, entities in the order of their codes. Throws SigfisError when
// the query fails.
QStringList items(const QSqlDatabase &database);

// The entity code of an item: the text before " - " ("103 - FUNDO" gives
// "103"), the whole trimmed text when it has no " - ".
QString codeOfItem(const QString &item);

} // namespace entity_choice
