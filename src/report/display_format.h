#pragma once

#include <QString>
#include <QVariant>

namespace report {

// A value as the statements show it, in the Brazilian way (decimal comma,
// thousands dot, dd/mm/yyyy):
// - numbers: "#,0.00", "0", "00", with up to three sections
//   "positive;negative;zero" ("#,0.00;(#,0.00)"); "$" is the currency
//   symbol "R$ ", text in quotes is copied; a value without a negative
//   section gets a leading "-". Rounding is decimal, half away from zero.
//   Numbers may also come as exact decimal texts ("1234.50").
// - dates and date-times: "dd/mm/yyyy", with d, dd, m, mm, mmm, mmmm, yy, yyyy.
// - an empty format: dates as dd/mm/yyyy, numbers in their shortest form
//   with decimal comma, anything else as text.
// A null value is an empty text; a value the format does not fit is shown
// as its plain text.
QString formatDisplay(const QVariant &value, const QString &format);

} // namespace report
