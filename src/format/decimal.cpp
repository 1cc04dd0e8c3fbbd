#include "format/decimal.h"

#include "common/sigfis_error.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr int kMaxScale = 18;

__int128 powerOfTen(int exponent)
{
    __int128 power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

Decimal Decimal::parse(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    const bool negative = trimmed.startsWith(u'-');
    const QString unsignedText = negative || trimmed.startsWith(u'+') ? trimmed.mid(1) : trimmed;
    const qsizetype point = unsignedText.indexOf(u'.');
    const QString integer = point < 0 ? unsignedText : unsignedText.left(point);
    QString fraction = point < 0 ? QString() : unsignedText.mid(point + 1);
    const auto allDigits = [](const QString &part) { return std::all_of(part.begin(), part.end(), isAsciiDigit); };
    if (integer.size() + fraction.size() == 0 || !allDigits(integer) || !allDigits(fraction))
        throw SigfisError(QStringLiteral("O valor \"%1\" não é um número.").arg(text));

    // Places beyond the last one kept round half away from zero.
    const bool roundUp = fraction.size() > kMaxScale && fraction.at(kMaxScale) >= u'5';
    fraction.truncate(kMaxScale);
    __int128 units = 0;
    for (const QChar c : integer + fraction)
        units = units * 10 + (c.unicode() - u'0');
    if (roundUp)
        ++units;
    return {negative ? -units : units, int(fraction.size())};
}

Decimal Decimal::fromVariant(const QVariant &value)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
        return {value.toLongLong(), 0};
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
        return {value.toULongLong(), 0};
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        if (!std::isfinite(number))
            throw SigfisError(QStringLiteral("O valor \"%1\" não é um número.").arg(number));
        char buffer[400];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::fixed);
        return parse(QString::fromLatin1(buffer, result.ptr - buffer));
    }
    default:
        return parse(value.toString());
    }
}

Decimal Decimal::fromAmount(const QVariant &value)
{
    return fromVariant(value).rounded(2);
}

Decimal Decimal::rounded(int places) const
{
    if (places >= m_scale)
        return {m_units * powerOfTen(places - m_scale), places};
    const __int128 divisor = powerOfTen(m_scale - places);
    const __int128 magnitude = m_units < 0 ? -m_units : m_units;
    const __int128 units = (magnitude + divisor / 2) / divisor;
    return {m_units < 0 ? -units : units, places};
}

void Decimal::align(Decimal &a, Decimal &b)
{
    Decimal &finer = a.m_scale >= b.m_scale ? a : b;
    Decimal &coarser = a.m_scale >= b.m_scale ? b : a;
    coarser.m_units *= powerOfTen(finer.m_scale - coarser.m_scale);
    coarser.m_scale = finer.m_scale;
}

Decimal Decimal::operator-() const
{
    return {-m_units, m_scale};
}

Decimal Decimal::operator+(const Decimal &other) const
{
    Decimal a = *this;
    Decimal b = other;
    align(a, b);
    return {a.m_units + b.m_units, a.m_scale};
}

Decimal Decimal::operator-(const Decimal &other) const
{
    return *this + -other;
}

Decimal &Decimal::operator+=(const Decimal &other)
{
    return *this = *this + other;
}

Decimal &Decimal::operator-=(const Decimal &other)
{
    return *this = *this - other;
}

bool Decimal::operator==(const Decimal &other) const
{
    return (*this <=> other) == 0;
}

std::strong_ordering Decimal::operator<=>(const Decimal &other) const
{
    Decimal a = *this;
    Decimal b = other;
    align(a, b);
    return a.m_units <=> b.m_units;
}

Decimal Decimal::dividedBy(const Decimal &divisor, int places) const
{
    if (divisor.isZero())
        throw SigfisError(QStringLiteral("Divisão por zero."));
    // this / divisor = (m_units * 10^divisor.m_scale) / (divisor.m_units * 10^m_scale); one more
    // place than asked decides the rounding.
    const int extra = places + 1;
    __int128 numerator = m_units * powerOfTen(divisor.m_scale + extra);
    __int128 denominator = divisor.m_units * powerOfTen(m_scale);
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const __int128 tenths = numerator / denominator;
    const __int128 rounded = (tenths + (tenths < 0 ? -5 : 5)) / 10;
    return {rounded, places};
}

QString Decimal::toString() const
{
    unsigned __int128 magnitude = m_units < 0 ? -static_cast<unsigned __int128>(m_units) : m_units;
    QString digits;
    do {
        digits.prepend(QChar(u'0' + int(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude > 0);
    digits = digits.rightJustified(m_scale + 1, u'0');
    if (m_scale > 0)
        digits.insert(digits.size() - m_scale, u'.');
    return m_units < 0 ? u'-' + digits : digits;
}

double Decimal::toDouble() const
{
    return toString().toDouble();
}
