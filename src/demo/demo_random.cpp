#include "demo/demo_random.h"

DemoRandom::DemoRandom(quint64 seed) : m_engine(seed) {}

int DemoRandom::between(int low, int high)
{
    if (high <= low)
        return low;
    const quint64 span = quint64(high - low) + 1;
    return low + int(m_engine() % span);
}

bool DemoRandom::chance(int percent)
{
    return between(1, 100) <= percent;
}

qint64 DemoRandom::cents(qint64 lowReais, qint64 highReais)
{
    const quint64 span = quint64(highReais - lowReais) * 100 + 1;
    return lowReais * 100 + qint64(m_engine() % span);
}

QDate DemoRandom::workday(int year, int month, int firstDay, int lastDay)
{
    const QDate first(year, month, 1);
    const int last = qMin(lastDay, first.daysInMonth());
    const int day = between(qMin(firstDay, last), last);
    QDate date = workdayOnOrAfter(QDate(year, month, day));
    if (date.month() != month)
        date = workdayOnOrBefore(QDate(year, month, last));
    return date;
}

QDate workdayOnOrBefore(QDate date)
{
    while (date.dayOfWeek() > 5)
        date = date.addDays(-1);
    return date;
}

QDate workdayOnOrAfter(QDate date)
{
    while (date.dayOfWeek() > 5)
        date = date.addDays(1);
    return date;
}
