#include "report/display_format.h"

#include "common/sigfis_error.h"
#include "format/decimal_format.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QStringList>

namespace report {

namespace {

const QLocale &brazil()
{
    static const QLocale locale(QLocale::Portuguese, QLocale::Brazil);
    return locale;
}

bool isQuote(QChar c)
{
    return c == u'\'' || c == u'"';
}

// The sections of a format split at ";" outside quotes.
QStringList sections(const QString &format)
{
    QStringList result{QString()};
    QChar quote;
    for (const QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (isQuote(c)) {
            quote = c;
        } else if (c == u';') {
            result.append(QString());
            continue;
        }
        result.last().append(c);
    }
    return result;
}

// One section of a number format: literal text around one digit pattern.
struct NumberPattern
{
    QString prefix;
    QString suffix;
    int minIntegerDigits = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool thousands = false;
};

bool isPatternChar(QChar c)
{
    return c == u'#' || c == u'0' || c == u',' || c == u'.';
}

NumberPattern parseNumberPattern(const QString &section)
{
    NumberPattern pattern;
    enum { Before, Inside, After } where = Before;
    bool decimalPart = false;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section.at(i);
        QString &literal = where == Before ? pattern.prefix : pattern.suffix;
        if (isQuote(c)) {
            const qsizetype end = section.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? section.size() : end;
            literal += section.mid(i + 1, stop - i - 1);
            i = stop;
            if (where == Inside)
                where = After;
            continue;
        }
        if (where != After && isPatternChar(c) && (where == Inside || c == u'#' || c == u'0')) {
            where = Inside;
            if (c == u',')
                pattern.thousands = true;
            else if (c == u'.')
                decimalPart = true;
            else if (decimalPart) {
                ++pattern.maxDecimals;
                if (c == u'0')
                    pattern.minDecimals = pattern.maxDecimals;
            } else if (c == u'0') {
                ++pattern.minIntegerDigits;
            }
            continue;
        }
        if (where == Inside)
            where = After;
        QString &text = where == Before ? pattern.prefix : pattern.suffix;
        text += c == u'$' ? QStringLiteral("R$ ") : QString(c);
    }
    return pattern;
}

// The rounded absolute value as digits with a decimal comma (FORMATA_DECIMAL).
QString roundedDigits(const QVariant &value, int decimals)
{
    if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray)
        return FORMATA_DECIMAL(decimals, value.toString().trimmed());
    return FORMATA_DECIMAL(decimals, value.toDouble());
}

bool isZero(const QString &digits)
{
    for (const QChar c : digits)
        if (c != u'0' && c != u',' && c != u'-')
            return false;
    return true;
}

QString applyPattern(const NumberPattern &pattern, QString digits)
{
    if (digits.startsWith(u'-'))
        digits.remove(0, 1);
    QString integer = digits.section(u',', 0, 0);
    QString decimals = digits.section(u',', 1);
    while (decimals.size() > pattern.minDecimals && decimals.endsWith(u'0'))
        decimals.chop(1);
    if (integer == QLatin1String("0") && pattern.minIntegerDigits == 0)
        integer.clear();
    integer = integer.rightJustified(pattern.minIntegerDigits, u'0');
    if (pattern.thousands)
        for (qsizetype at = integer.size() - 3; at > 0; at -= 3)
            integer.insert(at, u'.');
    QString number = integer;
    if (!decimals.isEmpty())
        number += u',' + decimals;
    return pattern.prefix + number + pattern.suffix;
}

QString formatNumber(const QVariant &value, const QString &format)
{
    const QStringList parts = sections(format);
    const NumberPattern positive = parseNumberPattern(parts.at(0));
    const QString digits = roundedDigits(value, positive.maxDecimals);
    if (isZero(digits)) {
        if (parts.size() > 2 && !parts.at(2).isEmpty())
            return applyPattern(parseNumberPattern(parts.at(2)), digits);
        return applyPattern(positive, digits);
    }
    if (!digits.startsWith(u'-'))
        return applyPattern(positive, digits);
    if (parts.size() > 1 && !parts.at(1).isEmpty()) {
        const NumberPattern negative = parseNumberPattern(parts.at(1));
        return applyPattern(negative, roundedDigits(value, negative.maxDecimals));
    }
    return u'-' + applyPattern(positive, digits);
}

QString formatDate(const QDate &date, const QString &format)
{
    QString text;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (isQuote(c)) {
            const qsizetype end = format.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? format.size() : end;
            text += format.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        const QChar letter = c.toLower();
        qsizetype run = 1;
        while (i + run < format.size() && format.at(i + run).toLower() == letter)
            ++run;
        if (letter == u'd') {
            text += run >= 4   ? brazil().dayName(date.dayOfWeek(), QLocale::LongFormat)
                    : run == 3 ? brazil().dayName(date.dayOfWeek(), QLocale::ShortFormat)
                               : QString::number(date.day()).rightJustified(int(run), u'0');
        } else if (letter == u'm') {
            text += run >= 4   ? brazil().monthName(date.month(), QLocale::LongFormat)
                    : run == 3 ? brazil().monthName(date.month(), QLocale::ShortFormat)
                               : QString::number(date.month()).rightJustified(int(run), u'0');
        } else if (letter == u'y') {
            text += run <= 2 ? QString::number(date.year() % 100).rightJustified(2, u'0')
                             : QString::number(date.year()).rightJustified(4, u'0');
        } else {
            text += format.mid(i, run);
        }
        i += run;
    }
    return text;
}

bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

QString plainText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QDate:
        return formatDate(value.toDate(), QStringLiteral("dd/mm/yyyy"));
    case QMetaType::QDateTime:
        return formatDate(value.toDateTime().date(), QStringLiteral("dd/mm/yyyy"));
    case QMetaType::Double:
    case QMetaType::Float: {
        QLocale locale = brazil();
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        return locale.toString(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    }
    default:
        return value.toString();
    }
}

} // namespace

QString formatDisplay(const QVariant &value, const QString &format)
{
    if (value.isNull() || ((value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime)
                           && !value.toDate().isValid()))
        return QString();
    if (format.isEmpty())
        return plainText(value);
    switch (value.typeId()) {
    case QMetaType::QDate:
        return formatDate(value.toDate(), format);
    case QMetaType::QDateTime:
        return formatDate(value.toDateTime().date(), format);
    default:
        break;
    }
    if (!isNumber(value) && value.toString().trimmed().isEmpty())
        return QString();
    try {
        return formatNumber(value, format);
    } catch (const SigfisError &) {
        return plainText(value); // not a number: shown as it is
    }
}

} // namespace report
