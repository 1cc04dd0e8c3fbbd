#pragma once

#include <QString>

// An amount in fixed-point notation with exactly `decimals` decimal places
// (0 to 18), decimal comma, no thousands separator, "-" when negative. The
// exact decimal value is cut to 18 significant digits and then to the
// decimal places, each time rounding half away from zero. A value that
// rounds to zero has no sign; NaN and infinities give "NAN", "INF", "-INF".
QString FORMATA_DECIMAL(int decimals, double value);

// The same for an exact decimal text as the database driver gives it in high
// precision ("1234.50", "-0.5", "12"); an empty text (a NULL amount) is
// zero. Throws SigfisError for a text that is not a number.
QString FORMATA_DECIMAL(int decimals, const QString &exactDecimal);
