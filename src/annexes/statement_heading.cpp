/*
 * Reads the installation record and the coat of arms that the statement frames print. run()
 * executes each query forward-only and throws SigfisError carrying the database's message when it
 * fails.
 */
#include "annexes/statement_heading.h"

#include "annexes/statement_query.h"
#include "common/sigfis_error.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

QSqlQuery run(QSqlDatabase database, const QString &sql)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.exec(sql))
        throw SigfisError(QStringLiteral("Erro ao ler o banco de dados:\n") + query.lastError().text());
    return query;
}

} // namespace

StatementHeading StatementHeading::read(QSqlDatabase database)
{
    StatementHeading heading;
    QSqlQuery cadcli = run(database, QStringLiteral("select * from CADCLI"));
    const report::Rows rows = rowsOf(cadcli);
    // Only the first CADCLI row is kept. An empty table leaves `cadcli` empty, so every value()
    // call returns empty text.
    if (!rows.isEmpty())
        heading.cadcli = rows.first();
    // The statements always print the picture; MOSTRA is not consulted.
    QSqlQuery logo = run(database, QStringLiteral("select LOGO from LOGO"));
    // Only the first LOGO row is read; without a row the logo stays a null image.
    if (logo.next())
        heading.logo = QImage::fromData(logo.value(0).toByteArray());
    return heading;
}
