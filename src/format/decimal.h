#pragma once

#include <QString>
#include <QVariant>

#include <compare>

// An exact decimal number for money: sums of amounts never go through
// floating point. Up to 18 decimal places and about 20 integer digits.
class Decimal
{
public:
    Decimal() = default;

    // "1234.50", "-0.5", "12" (as the database driver gives exact decimals);
    // an empty text is zero. Throws SigfisError for a text that is not a number.
    static Decimal parse(const QString &text);
    // A number, an exact decimal text or null (zero). A double is taken as
    // the shortest decimal that reads back as the same double (0.1 is 0.1).
    // Throws SigfisError for anything else.
    static Decimal fromVariant(const QVariant &value);
    // A money column as it was stored: NUMERIC(n,2) amounts reach us through
    // doubles (0.1 + 0.2 summed as doubles) and go back to their cent, with
    // two places ("1234.50"); null is "0.00". Throws as fromVariant().
    static Decimal fromAmount(const QVariant &value);

    Decimal operator-() const;
    Decimal operator+(const Decimal &other) const;
    Decimal operator-(const Decimal &other) const;
    Decimal &operator+=(const Decimal &other);
    Decimal &operator-=(const Decimal &other);
    bool operator==(const Decimal &other) const;
    std::strong_ordering operator<=>(const Decimal &other) const;

    // The quotient with `places` decimals (0 to 18), the last one rounded
    // half away from zero. Throws SigfisError for a zero divisor.
    Decimal dividedBy(const Decimal &divisor, int places) const;

    bool isZero() const { return m_units == 0; }
    // The value with exactly `places` decimal places, halves rounded away
    // from zero.
    Decimal rounded(int places) const;
    // Exact text with a decimal point, as parse() reads it: "-1234.50".
    QString toString() const;
    double toDouble() const;

private:
    Decimal(__int128 units, int scale) : m_units(units), m_scale(scale) {}
    // Both values with the larger of the two scales.
    static void align(Decimal &a, Decimal &b);

    __int128 m_units = 0; // the value times 10^m_scale
    int m_scale = 0;
};
