#include "format/calendar.h"

#include "common/sigfis_error.h"

namespace {

const QDate kZeroDate(1899, 12, 30);

bool isZeroDate(const QDate &date)
{
    return date.isNull() || date == kZeroDate;
}

} // namespace

bool DATA_VALIDA(const QDate &date)
{
    return !isZeroDate(date) && date.year() >= 1 && date.year() <= 9999;
}

QString DATA_DDMMAAAA(const QDate &date)
{
    if (isZeroDate(date))
        return QString();
    return dayMonthYear(date, {});
}

QString dayMonthYear(const QDate &date, QStringView separator)
{
    if (!date.isValid() || date.year() < 1 || date.year() > 9999) // toString's own forms
        return date.toString(QStringLiteral("dd%1MM%1yyyy").arg(separator));
    QString text;
    text.reserve(8 + 2 * separator.size());
    const auto digits = [&text](int number, int count) {
        QChar written[4];
        for (int i = count - 1; i >= 0; --i, number /= 10)
            written[i] = QChar(u'0' + number % 10);
        text.append(written, count);
    };
    digits(date.day(), 2);
    text += separator;
    digits(date.month(), 2);
    text += separator;
    digits(date.year(), 4);
    return text;
}

int ULTIMO_DIA_MES(int month, int year)
{
    if (month < 1 || month > 12 || year < 1 || year > 9999)
        throw SigfisError(QStringLiteral("Argumento inválido para codificação de data"));
    return QDate(year, month, 1).daysInMonth();
}

QString NOME_MES(const QString &monthNumber)
{
    static const QString names[] = {
        QStringLiteral("Janeiro"),  QStringLiteral("Fevereiro"), QStringLiteral("Março"),
        QStringLiteral("Abril"),    QStringLiteral("Maio"),      QStringLiteral("Junho"),
        QStringLiteral("Julho"),    QStringLiteral("Agosto"),    QStringLiteral("Setembro"),
        QStringLiteral("Outubro"),  QStringLiteral("Novembro"),  QStringLiteral("Dezembro"),
    };
    bool ok = false;
    const int month = monthNumber.toInt(&ok, 10);
    if (!ok)
        throw SigfisError(QStringLiteral("'%1' não é um valor inteiro válido").arg(monthNumber));
    return month >= 1 && month <= 12 ? names[month - 1] : QString();
}
