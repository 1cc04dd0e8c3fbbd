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
    return date.toString(QStringLiteral("ddMMyyyy"));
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
