#include "format/decimal_format.h"

#include "common/sigfis_error.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace {

constexpr int kSignificantDigits = 18;
constexpr int kMaxDecimals = 18;

// The value 0.d1d2d3... × 10^pointPosition; no leading or trailing zeros in
// `digits`, which is empty for zero.
struct DecimalNumber
{
    bool negative = false;
    std::string digits;
    int pointPosition = 0;
};

void stripZeros(DecimalNumber &number)
{
    const auto first = number.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        number.digits.clear();
        return;
    }
    number.digits.erase(0, first);
    number.pointPosition -= int(first);
    number.digits.erase(number.digits.find_last_not_of('0') + 1);
}

// Keeps `count` leading digits, rounding half away from zero.
void roundToDigits(DecimalNumber &number, int count)
{
    if (int(number.digits.size()) <= count)
        return;
    if (count < 0) {
        number.digits.clear();
        return;
    }
    const bool roundUp = number.digits[count] >= '5';
    number.digits.resize(count);
    if (roundUp) {
        int i = count - 1;
        while (i >= 0 && number.digits[i] == '9')
            number.digits[i--] = '0';
        if (i >= 0) {
            ++number.digits[i];
        } else {
            number.digits.insert(0, 1, '1');
            ++number.pointPosition;
        }
    }
    stripZeros(number);
}

QString formatFixed(DecimalNumber number, int decimals)
{
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    roundToDigits(number, kSignificantDigits);
    roundToDigits(number, number.pointPosition + decimals);

    const auto digitAt = [&number](int index) {
        return index >= 0 && index < int(number.digits.size()) ? QChar(number.digits[index])
                                                                 : QChar(u'0');
    };
    QString text;
    if (number.negative && !number.digits.empty())
        text.append(u'-');
    if (number.pointPosition <= 0)
        text.append(u'0');
    for (int i = 0; i < number.pointPosition; ++i)
        text.append(digitAt(i));
    if (decimals > 0) {
        text.append(u',');
        for (int i = 0; i < decimals; ++i)
            text.append(digitAt(number.pointPosition + i));
    }
    return text;
}

[[noreturn]] void throwNotANumber(const QString &text)
{
    throw SigfisError(QStringLiteral("'%1' não é um valor numérico válido").arg(text));
}

DecimalNumber parseDecimal(const QString &text)
{
    DecimalNumber number;
    qsizetype i = 0;
    const qsizetype size = text.size();
    if (i < size && (text[i] == u'-' || text[i] == u'+'))
        number.negative = text[i++] == u'-';
    bool anyDigit = false;
    bool afterPoint = false;
    for (; i < size; ++i) {
        const QChar ch = text[i];
        if (ch >= u'0' && ch <= u'9') {
            number.digits.push_back(char(ch.unicode()));
            anyDigit = true;
            if (!afterPoint)
                ++number.pointPosition;
        } else if (ch == u'.' && !afterPoint) {
            afterPoint = true;
        } else {
            break;
        }
    }
    if (!anyDigit || i < size)
        throwNotANumber(text);
    stripZeros(number);
    return number;
}

} // namespace

QString FORMATA_DECIMAL(int decimals, double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");

    DecimalNumber number;
    number.negative = std::signbit(value);
    if (value != 0) {
        // 766 decimals in scientific notation hold every digit of any double
        // exactly, so the roundings below see the true binary value.
        char buffer[800];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                          std::chars_format::scientific, 766);
        const std::string_view text(buffer, result.ptr - buffer);
        const auto exponentAt = text.find('e');
        number.digits.push_back(text[0]);
        number.digits.append(text.substr(2, exponentAt - 2));
        int exponent = 0;
        std::from_chars(text.data() + exponentAt + 1 + (text[exponentAt + 1] == '+'),
                        text.data() + text.size(), exponent);
        number.pointPosition = exponent + 1;
        stripZeros(number);
    }
    return formatFixed(number, decimals);
}

QString FORMATA_DECIMAL(int decimals, const QString &exactDecimal)
{
    if (exactDecimal.isEmpty())
        return formatFixed(DecimalNumber(), decimals);
    return formatFixed(parseDecimal(exactDecimal), decimals);
}
