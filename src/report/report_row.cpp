/*
 * Rows keep their values in a list ordered by a shared RowFields, which maps names to indexes.
 * Inserting a field a row lacks swaps its RowFields for the cached extension, so rows that set the
 * same fields in the same order end up sharing one RowFields.
 */
#include "report/report_row.h"

namespace report {

namespace {

const std::shared_ptr<const RowFields> &noFields()
{
    // One empty list shared by every default row, so m_fields is never null.
    static const auto none = std::make_shared<const RowFields>();
    return none;
}

} // namespace

RowFields::RowFields(QStringList names) : m_names(std::move(names))
{
    for (int i = 0; i < m_names.size(); ++i)
        m_index.insert(m_names.at(i), i);
}

std::shared_ptr<const RowFields> RowFields::with(const QString &name) const
{
    const std::lock_guard<std::mutex> lock(m_extendedLock);
    // The cache entry is filled in place under the lock, so every caller asking for the same name
    // gets the same shared list.
    std::shared_ptr<const RowFields> &extended = m_extended[name];
    if (!extended)
        extended = std::make_shared<const RowFields>(m_names + QStringList{name});
    return extended;
}

Row::Row() : m_fields(noFields()) {}

Row::Row(std::initializer_list<std::pair<QString, QVariant>> values) : Row()
{
    m_values.reserve(qsizetype(values.size()));
    for (const auto &[name, value] : values)
        insert(name, value);
}

Row::Row(std::shared_ptr<const RowFields> fields, QList<QVariant> values)
    : m_fields(std::move(fields)), m_values(std::move(values))
{
    // Pads with null values, or truncates, to one value per field name.
    m_values.resize(m_fields->names().size());
}

QVariant Row::value(const QString &name) const
{
    const int index = m_fields->indexOf(name);
    return index < 0 ? QVariant() : m_values.at(index);
}

void Row::insert(const QString &name, const QVariant &value)
{
    const int index = m_fields->indexOf(name);
    if (index >= 0) {
        m_values[index] = value;
        return;
    }
    m_fields = m_fields->with(name);
    m_values.append(value);
}

void Row::shareTexts(QSet<QString> &texts)
{
    for (QVariant &value : m_values)
        if (value.typeId() == QMetaType::QString && !value.isNull())
            value = *texts.insert(value.toString());
}

bool operator==(const Row &a, const Row &b)
{
    // Fields are matched by name, not position, so rows that set the same fields in different
    // orders compare equal.
    if (a.m_values.size() != b.m_values.size())
        return false;
    const QStringList &names = a.m_fields->names();
    for (int i = 0; i < names.size(); ++i) {
        const int other = b.m_fields->indexOf(names.at(i));
        if (other < 0 || !(a.m_values.at(i) == b.m_values.at(other)))
            return false;
    }
    return true;
}

} // namespace report
