/*
 * Pairs the records of two versions of one file and sorts them into added, removed and changed.
 * Both versions are split at CR LF. Each later record then takes the earliest earlier record with
 * the same key that is still unpaired. The key is built from the layout's key fields or, when
 * there are none, from the whole record. KeyedComparison builds the byte key used for pairing and,
 * for a pair that differs, the readable key and the field-by-field changes. Identical contents
 * return at once with nothing listed.
 */
#include "generation/record_comparison.h"

#include "format/windows1252.h"
#include "generation/record_fields.h"
#include "generation/record_layout.h"

#include <QHash>

#include <deque>

namespace {

QString text(QByteArrayView bytes)
{
    return fromWindows1252(bytes.toByteArray());
}

class KeyedComparison
{
public:
    KeyedComparison(const RecordLayout &layout, const QList<int> &keyFields) : m_layout(layout)
    {
        // Key fields keep the layout's order, not the order of keyFields, and a number the layout
        // lacks is ignored.
        for (const FieldSpec &field : layout.fields()) {
            if (keyFields.contains(field.number))
                m_keyFields.append(field);
        }
    }

    QByteArray key(QByteArrayView record) const
    {
        QByteArray key;
        for (const FieldSpec &field : m_keyFields) {
            key.append(fieldOf(record, field));
            // The NUL after each field keeps values apart, so fields holding 12 and 3 make a
            // different key from fields holding 1 and 23.
            key.append('\0');
        }
        return key;
    }

    QString keyText(QByteArrayView record) const
    {
        QStringList parts;
        for (const FieldSpec &field : m_keyFields)
            parts.append(RecordLayout::fieldName(field) + QStringLiteral(": ") + fieldText(record, field));
        return parts.join(QStringLiteral(", "));
    }

    ChangedRecord changes(QByteArrayView before, QByteArrayView after) const
    {
        ChangedRecord changed{keyText(after), {}};
        // Every layout field is compared as raw bytes, key fields included; only the reported
        // values are trimmed.
        for (const FieldSpec &field : m_layout.fields()) {
            const QByteArrayView old = fieldOf(before, field);
            const QByteArrayView now = fieldOf(after, field);
            if (old != now)
                changed.fields.append({RecordLayout::fieldName(field), field.start, field.width, text(old).trimmed(),
                                       text(now).trimmed()});
        }
        return changed;
    }

private:
    const RecordLayout &m_layout;
    QList<FieldSpec> m_keyFields;
};

} // namespace

FileComparison compareRecords(const QString &fileName, const RecordLayout &layout, const QList<int> &keyFields,
                              const QByteArray &before, const QByteArray &after)
{
    FileComparison comparison{fileName, {}, {}, {}};
    if (before == after)
        return comparison;
    const QList<QByteArrayView> earlier = recordsOf(before);
    const QList<QByteArrayView> later = recordsOf(after);
    const KeyedComparison keyed(layout, keyFields);
    const bool whole = keyFields.isEmpty();

    // The earlier records of each key (the whole record when the file has
    // none), in file order; each later record takes the first left.
    QHash<QByteArray, std::deque<qsizetype>> unmatched;
    unmatched.reserve(earlier.size());
    for (qsizetype i = 0; i < earlier.size(); ++i)
        unmatched[whole ? earlier[i].toByteArray() : keyed.key(earlier[i])].push_back(i);
    std::vector<bool> paired(size_t(earlier.size()), false);
    // With two earlier records of key K at indexes 3 and 7, the first later K pairs with 3, the
    // second with 7, and a third is added.
    for (const QByteArrayView record : later) {
        const auto found = unmatched.find(whole ? record.toByteArray() : keyed.key(record));
        // A key whose earlier records have all been taken counts as absent.
        if (found == unmatched.end() || found->empty()) {
            comparison.added.append(text(record));
            continue;
        }
        const qsizetype index = found->front();
        found->pop_front();
        paired[size_t(index)] = true;
        // A pair with equal bytes is matched but not reported.
        if (earlier[index] != record)
            comparison.changed.append(keyed.changes(earlier[index], record));
    }
    // Earlier records left unpaired are removed, in file order.
    for (qsizetype i = 0; i < earlier.size(); ++i) {
        if (!paired[size_t(i)])
            comparison.removed.append(text(earlier[i]));
    }
    return comparison;
}
