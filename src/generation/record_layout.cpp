#include "generation/record_layout.h"

#include "format/calendar.h"
#include "format/decimal_format.h"
#include "format/text_format.h"
#include "generation/step_row.h"

FieldSource column(const QString &name)
{
    return [name](const StepRow &row) { return row.value(name); };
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

QString RecordLayout::render(const StepRow &row) const
{
    QString record;
    record.reserve(recordLength());
    for (const FieldSpec &field : m_fields)
        record += formatField(field.format, field.width,
                              field.format == FieldFormat::Brancos ? QVariant() : field.source(row));
    return record;
}

QString formatField(FieldFormat format, int width, const QVariant &value)
{
    switch (format) {
    case FieldFormat::NumeroDireita:
        return NUMERO_DIREITA(StepRow::text(value), width);
    case FieldFormat::Texto:
        return ALINHA_ESQUERDA(width, StepRow::text(value));
    case FieldFormat::TextoLimpo:
        return ALINHA_ESQUERDA(width, LIMPA_TEXTO(StepRow::text(value)));
    case FieldFormat::Data:
        return ALINHA_ESQUERDA(width, DATA_DDMMAAAA(value.toDate()));
    case FieldFormat::Valor:
        // A null amount is written as zero.
        return ALINHA_ESQUERDA(width, FORMATA_VALOR(FORMATA_DECIMAL(2, StepRow::decimalText(value)), width));
    case FieldFormat::Brancos:
        break;
    }
    return QString(width, QLatin1Char(' '));
}
