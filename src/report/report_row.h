#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <memory>
#include <mutex>
#include <utility>

namespace report {

// The field names of rows, in order. Rows read from one query share one
// list, and so do rows built by setting the same fields in the same order:
// a row of a statement of thousands of pages holds its values and nothing
// more.
class RowFields
{
public:
    explicit RowFields(QStringList names = {});

    const QStringList &names() const { return m_names; }
    int indexOf(const QString &name) const { return m_index.value(name, -1); }
    // These names with one more after them: the same list every time.
    std::shared_ptr<const RowFields> with(const QString &name) const;

private:
    QStringList m_names;
    QHash<QString, int> m_index;
    mutable std::mutex m_extendedLock; // with() is const, so safe from any thread
    mutable QHash<QString, std::shared_ptr<const RowFields>> m_extended;
};

// One row of a report: a value for each field name.
class Row
{
public:
    Row();
    Row(std::initializer_list<std::pair<QString, QVariant>> values);
    // `values` in the order of `fields`.
    Row(std::shared_ptr<const RowFields> fields, QList<QVariant> values);

    // Null for a field the row lacks.
    QVariant value(const QString &name) const;
    QVariant operator[](const QString &name) const { return value(name); }
    bool contains(const QString &name) const { return m_fields->indexOf(name) >= 0; }
    bool isEmpty() const { return m_values.isEmpty(); }
    const RowFields &fields() const { return *m_fields; }
    // Sets the field; a new one goes after the others.
    void insert(const QString &name, const QVariant &value);
    // Makes each text the equal one of `texts`, kept there when new: rows
    // that share them hold a text that repeats once.
    void shareTexts(QSet<QString> &texts);

    // The same fields with the same values, in any order.
    friend bool operator==(const Row &a, const Row &b);

private:
    std::shared_ptr<const RowFields> m_fields;
    QList<QVariant> m_values;
};

using Rows = QList<Row>;

} // namespace report
