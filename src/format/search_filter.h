#pragma once

#include <QString>

// The WHERE condition of the search windows: `field` must contain every
// ";"-separated term (the first one at its start), case-insensitively.
// Apostrophes in a term are doubled so that a term stays a literal.
QString MONTA_FILTRO_LIKE(const QString &field, const QString &terms);
