/*
 * Builds fixed-width remittance records. render walks a layout's fields in order and takes each
 * value by applying the field's FieldSource to the row. appendField then writes that value at the
 * field's width straight into one growing string. The helpers make sources that read a named
 * column, return a constant or return a null value, and fieldName labels a field by its number and
 * source name.
 */
#include "generation/record_layout.h"

#include "format/calendar.h"
#include "format/decimal_format.h"
#include "format/text_format.h"
#include "generation/step_row.h"

#include <algorithm>

FieldSource named(FieldSource source, const QString &name)
{
    source.name = name;
    return source;
}

FieldSource column(const QString &name)
{
    // Only column sources get a name; constant and noValue leave it empty, so fieldName shows just
    // the number, as in "Campo 4".
    return named([name](const StepRow &row) { return row.value(name); }, name);
}

FieldSource constant(const QString &text)
{
    return [text](const StepRow &) { return QVariant(text); };
}

FieldSource noValue()
{
    return [](const StepRow &) { return QVariant(); };
}

RecordLayout::RecordLayout(std::initializer_list<FieldSpec> fields) : m_fields(fields) {}

int RecordLayout::recordLength() const
{
    int length = 0;
    for (const FieldSpec &field : m_fields)
        length += field.width;
    return length;
}

QString RecordLayout::fieldName(const FieldSpec &field)
{
    const QString number = QStringLiteral("Campo %1").arg(field.number);
    return field.source.name.isEmpty() ? number : number + QStringLiteral(" (%1)").arg(field.source.name);
}

QString RecordLayout::render(const StepRow &row) const
{
    QString record;
    // recordLength is the sum of the widths, so one reservation holds the whole record.
    record.reserve(recordLength());
    for (const FieldSpec &field : m_fields)
        appendField(record, field.format, field.width,
                    field.format == FieldFormat::Brancos ? QVariant() : field.source(row));
    return record;
}

namespace {

// The fields are written straight into the record: a month has hundreds of
// thousands of them, and a text per field and per step of its formatting
// would cost more than the rest of the writing.

void appendBlanks(QString &record, qsizetype count)
{
    if (count > 0)
        record.resize(record.size() + count, u' ');
}

// As ALINHA_ESQUERDA.
void appendLeftAligned(QString &record, QStringView text, int width)
{
    // Longer text is cut on the right and shorter text is padded: "ABCDE" in width 3 gives "ABC",
    // and "AB" in width 4 gives "AB" and two blanks; a negative width writes nothing.
    const qsizetype kept = qMin<qsizetype>(text.size(), qMax(width, 0));
    record.append(text.first(kept));
    appendBlanks(record, width - kept);
}

// As NUMERO_DIREITA: the first digits that fit, blanks in front.
void appendDigitsRightAligned(QString &record, QStringView text, int width)
{
    const auto isDigit = [](QChar ch) { return ch >= u'0' && ch <= u'9'; };
    // Digits are counted first so the blanks can go in front, and other characters are dropped:
    // "1.2" in width 4 gives two blanks then "12", and "12-34" in width 3 gives "123".
    const qsizetype digits = std::count_if(text.begin(), text.end(), isDigit);
    qsizetype kept = qMin<qsizetype>(digits, qMax(width, 0));
    appendBlanks(record, width - kept);
    // The loop ends once the kept digits are written, and kept never exceeds the digits present,
    // so it stays inside the text.
    for (auto ch = text.begin(); kept > 0; ++ch) {
        if (isDigit(*ch)) {
            record.append(*ch);
            --kept;
        }
    }
}

} // namespace

void appendField(QString &record, FieldFormat format, int width, const QVariant &value)
{
    switch (format) {
    case FieldFormat::NumeroDireita:
        appendDigitsRightAligned(record, StepRow::text(value), width);
        return;
    case FieldFormat::Texto:
        appendLeftAligned(record, StepRow::text(value), width);
        return;
    case FieldFormat::TextoLimpo:
        appendLeftAligned(record, LIMPA_TEXTO(StepRow::text(value)), width);
        return;
    case FieldFormat::Data:
        appendLeftAligned(record, DATA_DDMMAAAA(value.toDate()), width);
        return;
    case FieldFormat::Valor:
        // A null amount is written as zero.
        appendLeftAligned(record, FORMATA_VALOR(FORMATA_DECIMAL(2, StepRow::decimalText(value)), width), width);
        return;
    case FieldFormat::Brancos:
        // Brancos leaves the switch and is written as blanks below.
        break;
    }
    appendBlanks(record, width);
}
