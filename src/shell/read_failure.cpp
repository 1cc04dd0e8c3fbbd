#include "shell/read_failure.h"

#include "common/sigfis_error.h"

#include <QSqlError>
#include <QSqlQuery>

void throwIfReadFailed(const QSqlQuery &query, const QString &heading)
{
    if (query.lastError().isValid())
        throw SigfisError(QStringLiteral("%1\n%2").arg(heading, query.lastError().text()));
}
