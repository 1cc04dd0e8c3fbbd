#pragma once

#include <QDate>
#include <QList>
#include <QtGlobal>

#include <random>

// The demo's one source of chance, seeded with a fixed value so that every
// build of the same scale gives the same data. Only the engine's raw output
// is used: the standard distributions differ between libraries.
class DemoRandom
{
public:
    explicit DemoRandom(quint64 seed);

    int between(int low, int high); // both included
    bool chance(int percent);
    qint64 cents(qint64 lowReais, qint64 highReais); // an amount in cents

    // A working day (Monday to Friday) of the month, between the two days
    // when the month has one there, else the last working day before.
    QDate workday(int year, int month, int firstDay = 1, int lastDay = 31);

    template <typename T>
    const T &pick(const QList<T> &items)
    {
        return items.at(between(0, int(items.size()) - 1));
    }

private:
    std::mt19937_64 m_engine;
};

// The working day on or before the date.
QDate workdayOnOrBefore(QDate date);
// The working day on or after the date.
QDate workdayOnOrAfter(QDate date);
