#pragma once

#include <QDate>
#include <QString>

// A reference month of the exercise year. The month travels through the
// program as this value; its texts appear only where they are shown or
// remembered.
class MonthPeriod
{
public:
    // No month yet, for a value filled in later: null dates, month 0.
    MonthPeriod() = default;

    // Throws SigfisError for a month outside 1 to 12 or a year outside 1 to
    // 9999.
    static MonthPeriod of(int month, int year);

    // The month as typed on a command line or remembered in a file ("3",
    // "03"). Throws SigfisError, with the text, when it is not 1 to 12.
    static int monthOfText(const QString &text);

    // The exercise as the settings hold it ("2024"). Throws SigfisError when
    // it is not a year from 1 to 9999.
    static int yearOfText(const QString &text);

    int month() const { return m_first.month(); }
    int year() const { return m_first.year(); }
    QDate first() const { return m_first; }
    QDate last() const { return m_last; }

    QString twoDigits() const; // "03"
    QString label() const;     // "03 - Março", as the month lists show it

private:
    MonthPeriod(QDate first, QDate last) : m_first(first), m_last(last) {}

    QDate m_first;
    QDate m_last;
};

// "03 - Março" for month 3 (1 to 12).
QString monthLabel(int month);
