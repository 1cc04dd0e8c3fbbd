/*
 * Builds the entity choices, a consolidated entry followed by "NN - name" items, and reads an item
 * back to its entity code.
 */
#include "annexes/entity_choice.h"

#include "annexes/statement_query.h"

namespace entity_choice {

QStringList items(const QSqlDatabase &database)
{
    QStringList result{kConsolidated};
    QSqlQuery query =
        runStatementQuery(database, QStringLiteral("select EMPRESA, NOME from tabempresa order by empresa ascending"));
    while (query.next())
        result.append(codeText(query.value(0).toInt()) + QStringLiteral(" - ") + query.value(1).toString());
    checkStatementRows(query);
    return result;
}

// Takes the text before " - ", or the whole item, as the code. For example, "03 - name" gives 3,
// while text that is not a number, or code 0, gives none.
std::optional<int> entityOfItem(const QString &item)
{
    const qsizetype separator = item.indexOf(QStringLiteral(" - "));
    const int entity = (separator < 0 ? item : item.left(separator)).trimmed().toInt();
    return entity == 0 ? std::nullopt : std::optional<int>(entity);
}

QString codeText(int entity)
{
    // Pads to at least two digits, so 3 gives "03" and 123 stays "123".
    return QStringLiteral("%1").arg(entity, 2, 10, QLatin1Char('0'));
}

} // namespace entity_choice
