#include "format/month_period.h"

#include "common/sigfis_error.h"
#include "format/calendar.h"

MonthPeriod MonthPeriod::of(int month, int year)
{
    if (month < 1 || month > 12 || year < 1 || year > 9999)
        throw SigfisError(QStringLiteral("Mês de referência ou exercício inválido: %1/%2").arg(month).arg(year));
    return MonthPeriod(QDate(year, month, 1), QDate(year, month, ULTIMO_DIA_MES(month, year)));
}

int MonthPeriod::monthOfText(const QString &text)
{
    bool isNumber = false;
    const int month = text.trimmed().toInt(&isNumber);
    if (!isNumber || month < 1 || month > 12)
        throw SigfisError(QStringLiteral("Mês de referência inválido: %1 (use de 01 a 12).").arg(text));
    return month;
}

int MonthPeriod::yearOfText(const QString &text)
{
    bool isNumber = false;
    const int year = text.trimmed().toInt(&isNumber);
    if (!isNumber || year < 1 || year > 9999)
        throw SigfisError(QStringLiteral("\"%1\" não é um exercício válido.").arg(text));
    return year;
}

QString MonthPeriod::twoDigits() const
{
    return QStringLiteral("%1").arg(month(), 2, 10, QLatin1Char('0'));
}

QString MonthPeriod::label() const
{
    return monthLabel(month());
}

QString monthLabel(int month)
{
    return QStringLiteral("%1 - %2").arg(month, 2, 10, QLatin1Char('0')).arg(NOME_MES(QString::number(month)));
}
