#include "annexes/entity_choice.h"

#include "annexes/statement_query.h"

namespace entity_choice {

namespace {

QString itemText(int entity, const QString &name)
{
    return QStringLiteral("%1 - %2").arg(entity, 2, 10, QLatin1Char('0')).arg(name);
}

} // namespace

QStringList items(const QSqlDatabase &database)
{
    QStringList result{kConsolidated};
    QSqlQuery query =
        runStatementQuery(database, QStringLiteral("select EMPRESA, NOME from tabempresa order by empresa ascending"));
    while (query.next())
        result.append(itemText(query.value(0).toInt(), query.value(1).toString()));
    return result;
}

QString codeOfItem(const QString &item)
{
    const qsizetype separator = item.indexOf(QStringLiteral(" - "));
    return (separator < 0 ? item : item.left(separator)).trimmed();
}

} // namespace entity_choice
