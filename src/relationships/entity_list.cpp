/*
 * Reads TABEMPRESA ordered by NOME on a forward-only query and converts each row with
 * entityRecordOf; a failed exec or a failure while stepping through the rows throws SigfisError.
 */
#include "relationships/entity_list.h"

#include "common/sigfis_error.h"
#include "shell/read_failure.h"

#include <QSqlError>
#include <QSqlQuery>

QList<EntityRecord> entitiesByName(QSqlDatabase database)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT EMPRESA, NOME, CODAUDESP FROM TABEMPRESA ORDER BY NOME")))
        throw SigfisError(QStringLiteral("Erro ao ler as entidades:\n") + query.lastError().text());
    QList<EntityRecord> entities;
    while (query.next())
        entities.append(entityRecordOf(query));
    throwIfReadFailed(query, QStringLiteral("Erro ao ler as entidades:"));
    return entities;
}
