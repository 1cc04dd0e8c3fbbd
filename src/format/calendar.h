#pragma once

#include <QDate>
#include <QString>

// The accounting system stores "no date" as day zero, 30/12/1899; a NULL
// date from the database (a null QDate) counts as that zero date too.

// False for the zero date, else true for a calendar date of year 1 to 9999.
bool DATA_VALIDA(const QDate &date);

// "ddmmyyyy", or an empty text for the zero date.
QString DATA_DDMMAAAA(const QDate &date);

// The date as QDate::toString("dd" sep "MM" sep "yyyy") gives it, written
// without parsing a format: the remittance writes a date in most rows.
QString dayMonthYear(const QDate &date, QStringView separator);

// The last day (28 to 31) of the month. Throws SigfisError for a month
// outside 1 to 12 or a year outside 1 to 9999.
int ULTIMO_DIA_MES(int month, int year);

// "Janeiro" to "Dezembro" for "1" to "12", an empty text for any other
// number. Throws SigfisError when the text is not an integer.
QString NOME_MES(const QString &monthNumber);
