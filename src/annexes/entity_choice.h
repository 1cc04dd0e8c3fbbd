#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

// The entity lists of the statement windows: "00 - CONSOLIDADO", then one
// item per entity, its code with at least two digits, " - " and its name.
namespace entity_choice {

inline const QString kConsolidated = QStringLiteral("00 - CONSOLIDADO");

// The items, entities in the order of their codes. Throws SigfisError when
// the query fails.
QStringList items(const QSqlDatabase &database);

// The entity of an item: the number before " - " ("103 - FUNDO" gives 103);
// none for the consolidated item, every entity.
std::optional<int> entityOfItem(const QString &item);

// An entity's code as the items and the printed filters show it: two
// digits at least.
QString codeText(int entity);

} // namespace entity_choice
