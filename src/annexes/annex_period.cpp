#include "annexes/annex_period.h"

#include "format/calendar.h"
#include "common/sigfis_error.h"

// Turns a month and the exercise text into the first and last day of that month. The accessors
// format those dates as slash strings for printing and as dot strings. REFERENCIA pads the month
// number to two digits.
AnnexPeriod AnnexPeriod::of(int month, const QString &ano)
{
    bool isNumber = false;
    // Surrounding blanks are ignored. Text that is not an integer throws, quoting the text exactly
    // as given.
    const int year = ano.trimmed().toInt(&isNumber);
    if (!isNumber)
        throw SigfisError(QStringLiteral("\"%1\" não é um exercício válido.").arg(ano));
    AnnexPeriod period;
    period.month = month;
    // The last day comes from ULTIMO_DIA_MES for that month and year, so the month's length
    // decides it.
    period.final = QDate(year, month, ULTIMO_DIA_MES(month, year));
    period.inicial = QDate(year, month, 1);
    return period;
}

QString AnnexPeriod::REFERENCIA() const
{
    // Width 2, base 10, padded with '0': month 3 gives "03".
    return QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
}

QString AnnexPeriod::DATA_INICIAL() const
{
    return inicial.toString(QStringLiteral("dd/MM/yyyy"));
}

QString AnnexPeriod::DATA_FINAL() const
{
    return final.toString(QStringLiteral("dd/MM/yyyy"));
}

QString AnnexPeriod::DATA_INICIAL_SQL() const
{
    return inicial.toString(QStringLiteral("dd.MM.yyyy"));
}

QString AnnexPeriod::DATA_FINAL_SQL() const
{
    return final.toString(QStringLiteral("dd.MM.yyyy"));
}
