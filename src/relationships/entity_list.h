#pragma once

#include "shell/database_session.h"

#include <QList>
#include <QSqlDatabase>

// The accounting entities ordered by name. A query error throws SigfisError.
QList<EntityRecord> entitiesByName(QSqlDatabase database);
