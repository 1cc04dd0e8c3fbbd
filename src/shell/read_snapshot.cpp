#include "shell/read_snapshot.h"

#include "common/sigfis_error.h"
#include "shell/firebird_driver.h"

#include <QSqlError>

namespace {

FirebirdDriver *firebirdOf(const QSqlDatabase &database)
{
    return dynamic_cast<FirebirdDriver *>(database.driver());
}

} // namespace

ReadSnapshot::ReadSnapshot(QSqlDatabase database) : m_database(std::move(database))
{
    FirebirdDriver *driver = firebirdOf(m_database);
    if (driver && driver->isOpen() && !driver->beginSnapshot())
        throw SigfisError(QStringLiteral("%1\n%2").arg(driver->lastError().driverText(),
                                                       driver->lastError().databaseText()));
}

ReadSnapshot::~ReadSnapshot()
{
    if (FirebirdDriver *driver = firebirdOf(m_database))
        driver->endSnapshot();
}
