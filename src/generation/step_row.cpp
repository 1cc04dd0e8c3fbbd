/*
 * Holds a step query's current row by column name and turns its values into text. attach must
 * follow each exec: it records upper-cased column names and, for double columns, their precision.
 * load then copies the current row, turning scaled doubles into NumericText with that many
 * decimals. text gives the screens' form with a decimal comma, and decimalText gives a dot-decimal
 * text for further formatting.
 */
#include "generation/step_row.h"

#include "common/sigfis_error.h"
#include "format/calendar.h"
#include "format/decimal_format.h"

#include <QDate>
#include <QDateTime>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// "1234.50" -> "1234,5"; "-0.10" -> "-0,1"; "12.00" -> "12".
QString brazilianDecimal(QString text)
{
    // Zeros are cut only after a point, so "100" keeps its zeros.
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    // "-0.00" trims to "-0", shown as "0".
    if (text == QLatin1String("-0"))
        return QStringLiteral("0");
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

StepRow::StepRow(const RunContext &run) : m_run(run) {}

void StepRow::attach(const QSqlQuery &query)
{
    const QSqlRecord record = query.record();
    m_columns.clear();
    m_decimalScale.clear();
    for (int i = 0; i < record.count(); ++i) {
        const QString name = record.fieldName(i).toUpper();
        if (!m_columns.contains(name)) // the first of two equal names wins, as in a dataset
            m_columns.insert(name, i);
        const QSqlField field = record.field(i);
        // The scale is kept by position, in step with m_values; a 0 tells load to leave the value
        // as read.
        m_decimalScale.append(field.metaType().id() == QMetaType::Double ? field.precision() : 0);
    }
    // Names are rebuilt but values only resized; load fills every position before any read.
    m_values.resize(record.count());
}

void StepRow::load(const QSqlQuery &query)
{
    for (int i = 0; i < m_values.size(); ++i) {
        QVariant value = query.value(i);
        // The driver scales NUMERIC values through a double; rounding back to
        // the column's scale gives the stored decimal exactly.
        if (m_decimalScale[i] > 0 && !value.isNull())
            value = QVariant::fromValue(NumericText{QString::number(value.toDouble(), 'f', m_decimalScale[i])});
        m_values[i] = value;
    }
}

QVariant StepRow::value(const QString &column) const
{
    // Layouts name their columns in capitals: most lookups need no case change.
    auto found = m_columns.constFind(column);
    // On a miss, the lookup retries in capitals, as attach stored the names.
    if (found == m_columns.constEnd())
        found = m_columns.constFind(column.toUpper());
    if (found == m_columns.constEnd())
        throw SigfisError(QStringLiteral("Campo '%1' não encontrado na consulta.").arg(column));
    return m_values[*found];
}

QString StepRow::text(const QVariant &value)
{
    if (value.isNull())
        return {};
    switch (value.metaType().id()) {
    case QMetaType::QDate:
        return dayMonthYear(value.toDate(), u"/");
    case QMetaType::QDateTime: {
        const QDateTime moment = value.toDateTime();
        // A midnight time counts as a date alone; any other time adds hh:mm:ss.
        if (moment.time() == QTime(0, 0))
            return dayMonthYear(moment.date(), u"/");
        return moment.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    case QMetaType::Double:
    case QMetaType::Float:
        // Fifteen significant digits hide binary noise: 0.1 shows as "0,1".
        return brazilianDecimal(QString::number(value.toDouble(), 'g', 15));
    default:
        if (value.metaType() == QMetaType::fromType<NumericText>())
            return brazilianDecimal(value.value<NumericText>().text);
        return value.toString();
    }
}

QString StepRow::decimalText(const QVariant &value)
{
    if (value.isNull())
        return {};
    // Exact text already has a dot and its scale, such as "1234.50".
    if (value.metaType() == QMetaType::fromType<NumericText>())
        return value.value<NumericText>().text;
    // A floating-point value keeps the digits that FORMATA_DECIMAL rounds from,
    // so an amount is rounded once, from its binary value.
    if (value.metaType().id() == QMetaType::Double || value.metaType().id() == QMetaType::Float)
        return FORMATA_DECIMAL(18, value.toDouble()).replace(QLatin1Char(','), QLatin1Char('.'));
    // Other values, such as integers or strings, are used as text with any comma turned into a
    // dot.
    return value.toString().replace(QLatin1Char(','), QLatin1Char('.'));
}
