#pragma once

#include <QDate>
#include <QString>

// The reference month of the statements in the exercise year, in the forms
// the statements print (dd/mm/yyyy) and the dates that go to their queries
// as bound parameters.
struct AnnexPeriod
{
    int month = 0; // 1 to 12
    QDate inicial; // first day of the month
    QDate final;   // last day of the month

    // Throws SigfisError when the year is not a whole number from 1 to 9999
    // or the month is outside 1 to 12.
    static AnnexPeriod of(int month, const QString &ano);

    QString REFERENCIA() const;       // "01" to "12"
    QString DATA_INICIAL() const;     // "01/MM/AAAA"
    QString DATA_FINAL() const;       // "DD/MM/AAAA"
    QString DATA_INICIAL_SQL() const; // "01.MM.AAAA"
    QString DATA_FINAL_SQL() const;   // "DD.MM.AAAA"
};
