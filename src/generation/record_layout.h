#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

class StepRow;

// How a field's value becomes its fixed-width text. Every result is exactly
// the field's width.
enum class FieldFormat {
    NumeroDireita, // digits only, right-aligned with blanks, first digits kept
    Texto,         // the value as it is, cut or blank-padded on the right
    TextoLimpo,    // cleaned (LIMPA_TEXTO), then as Texto
    Data,          // ddmmyyyy, blanks for a null or zero date
    Valor,         // amount with two decimals, zero-filled, sign in front
    Brancos,       // blanks
};

// Where a field's value comes from: a query column, a value of the run, a
// constant or something derived from the row. `name` tells a reader where
// the value comes from (the column, when it is one); empty when derived.
struct FieldSource : std::function<QVariant(const StepRow &)>
{
    using std::function<QVariant(const StepRow &)>::function;
    QString name;
};

// The source with the name a reader sees.
FieldSource named(FieldSource source, const QString &name);

FieldSource column(const QString &name);
FieldSource constant(const QString &text);
FieldSource noValue();

// One field of a record: its number and first column as the court's layout
// gives them, its width, format and source.
struct FieldSpec
{
    int number;
    int start;
    int width;
    FieldFormat format;
    FieldSource source;
};

// A remittance record layout: fields one after the other, no separators.
class RecordLayout
{
public:
    RecordLayout(std::initializer_list<FieldSpec> fields);

    const QList<FieldSpec> &fields() const { return m_fields; }
    int recordLength() const;
    // "Campo 18 (INSMF)": the field's number and the name of its source.
    static QString fieldName(const FieldSpec &field);

    // The record of one row, without line end.
    QString render(const StepRow &row) const;

private:
    QList<FieldSpec> m_fields;
};

// Appends one field's fixed-width text to the record.
void appendField(QString &record, FieldFormat format, int width, const QVariant &value);
