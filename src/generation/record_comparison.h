#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class RecordLayout;

// One field of a record that changed, named by its layout.
struct FieldChange
{
    QString name; // "Campo 11 (VADEM)"
    int start = 0;
    int width = 0;
    QString before;
    QString after;
};

// A record present in both remittances, with its fields that differ.
struct ChangedRecord
{
    QString key; // the values of the file's key fields
    QList<FieldChange> fields;
};

// How one file of a remittance differs from the same file of another.
struct FileComparison
{
    QString fileName;
    QStringList added;   // whole records, as in the later remittance
    QStringList removed; // whole records, as in the earlier one
    QList<ChangedRecord> changed;

    qsizetype records() const { return added.size() + removed.size() + changed.size(); }
};

// Compares the records of two versions of one file (Windows-1252 bytes, one
// record per CR LF). Records are paired by the values of `keyFields` (layout
// numbers; records of one key in their order) and a pair that differs is
// told field by field; with no key fields, records are compared whole.
FileComparison compareRecords(const QString &fileName, const RecordLayout &layout, const QList<int> &keyFields,
                              const QByteArray &before, const QByteArray &after);
