/*
 * Splits remittance bytes into records and cuts fixed-width fields out of a record by the layout's
 * 1-based start column.
 */
#include "generation/record_fields.h"

#include "format/windows1252.h"
#include "generation/record_layout.h"

QList<QByteArrayView> recordsOf(const QByteArray &contents)
{
    QList<QByteArrayView> records;
    const QByteArrayView all(contents);
    qsizetype start = 0;
    while (start < all.size()) {
        qsizetype end = all.indexOf("\r\n", start);
        // A last record with no CR LF is still kept, and a final CR LF adds no empty record.
        if (end < 0)
            end = all.size();
        records.append(all.sliced(start, end - start));
        start = end + 2;
    }
    return records;
}

QByteArrayView fieldOf(QByteArrayView record, const FieldSpec &field)
{
    // Start column 5 with width 3 on a 6-byte record gives only the bytes at indexes 4 and 5.
    const qsizetype start = field.start - 1;
    if (start >= record.size())
        return {};
    return record.sliced(start, qMin<qsizetype>(field.width, record.size() - start));
}

QString fieldText(QByteArrayView record, const FieldSpec &field)
{
    return fromWindows1252(fieldOf(record, field).toByteArray()).trimmed();
}
