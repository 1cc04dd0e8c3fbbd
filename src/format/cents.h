#pragma once

#include <QString>
#include <QVariant>

// Money as whole cents, so that sums are exact: the
// database's NUMERIC(15,2) amounts arrive through doubles and are rounded
// back to the cent they were stored as.

// The cents of an amount column; zero for NULL (an empty sum).
qint64 centsOf(const QVariant &amount);

// The exact decimal text of an amount ("1234.50", "-0.05"), as the report
// engine reads amounts.
QString decimalText(qint64 cents);
