#include "format/cents.h"

#include <QtMath>

qint64 centsOf(const QVariant &amount)
{
    if (amount.isNull())
        return 0;
    if (amount.metaType().id() == QMetaType::QString) {
        // An exact text from the driver: no double on the way.
        const QString text = amount.toString().trimmed();
        const bool negative = text.startsWith(QLatin1Char('-'));
        const QString digits = negative ? text.mid(1) : text;
        const qsizetype point = digits.indexOf(QLatin1Char('.'));
        const QString whole = point < 0 ? digits : digits.left(point);
        QString fraction = point < 0 ? QString() : digits.mid(point + 1);
        fraction = (fraction + QStringLiteral("00")).left(2);
        const qint64 cents = whole.toLongLong() * 100 + fraction.toLongLong();
        return negative ? -cents : cents;
    }
    return qRound64(amount.toDouble() * 100.0);
}

QString decimalText(qint64 cents)
{
    const qint64 magnitude = cents < 0 ? -cents : cents;
    return QStringLiteral("%1%2.%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 100)
        .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}
