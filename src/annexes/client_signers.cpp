/*
 * Reads the installation name and the signing officials from the first CADCLI row. Without a row,
 * every text is empty.
 */
#include "annexes/client_signers.h"

#include "annexes/statement_query.h"

ClientSigners ClientSigners::read(const QSqlDatabase &database)
{
    QSqlQuery query = runStatementQuery(database, QStringLiteral("SELECT CLNT1, PREN, PRE, CONN, CON FROM CADCLI"));
    if (!query.next())
        return {};
    return {query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
            query.value(3).toString(), query.value(4).toString()};
}
