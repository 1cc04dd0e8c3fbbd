#pragma once

#include "relationships/court_table.h"
#include "shell/write_transaction.h"

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

// How a saved edit finds its row in the database.
enum class UpdateCondition {
    // The key and every changed column still holding the value read, so a
    // change made by someone else since the reading is never overwritten.
    KeyAndReadValues,
    // The key alone: the last saved value wins.
    KeyOnly,
};

// A court code beside an accounting code.
enum class CourtCodeState {
    Related,   // filled and, when a court table is loaded, one of its codes
    Missing,   // empty
    Unknown,   // filled, but the loaded court table lacks it
};

// The rows of one relationship as read from the database, with the user's
// edits kept beside the values read until they are saved or reverted. Rows
// are never inserted or deleted. A save applies every edit in one write
// transaction and commits only when every row was updated; otherwise it rolls
// back, keeps every edit, marks the failed rows and reads the database's
// current values, so a second save is a choice made knowingly.
class RelationshipEditBuffer
{
public:
    static inline const QString kChangedByAnotherUser =
        QStringLiteral("alterado por outro usuário desde a leitura");

    // `table` is the table the edits are written to; the key fields and the
    // editable fields must be among the fields the reading query returns.
    RelationshipEditBuffer(QString table, QStringList keyFields, QStringList editableFields,
                           UpdateCondition condition);

    // Reads the rows; drops every edit and failure mark. A query error
    // throws SigfisError.
    void load(QSqlDatabase database, const QString &sql, const QVariantList &values = {});

    int rowCount() const { return int(m_rows.size()); }
    int columnCount() const { return int(m_fields.size()); }
    const QStringList &fields() const { return m_fields; }
    int column(const QString &field) const; // -1 when missing
    bool isEditable(int column) const;

    // The edited value when there is one, otherwise the value read.
    QVariant value(int row, int column) const;
    QVariant value(int row, const QString &field) const { return value(row, this->column(field)); }
    QVariant readValue(int row, int column) const;
    bool isEdited(int row, int column) const;

    // Keeps an edit of an editable column. Empty text is null, as in the
    // database; text is converted to the column's type and refused (false)
    // when it does not convert. An edit back to the value read is dropped.
    bool setValue(int row, int column, const QVariant &value);

    bool hasChanges() const;
    void revert();

    // One update per edited row, with the condition of the buffer.
    QList<PendingChange> pendingChanges() const;

    // Applies every edit; true when all were saved and committed.
    bool save(WriteTransaction &transaction);

    // Why the row failed in the last save; empty when it did not.
    QString failure(int row) const;
    QList<int> failedRows() const;
    // The failed rows, one per line: key, reason, the value now stored.
    QString failureReport() const;

    // Checks a column against a court table: its value, passed through
    // `normalize` when given, must be a `keyField` of the table. Without a
    // table only emptiness is checked.
    void setCourtCheck(const QString &field, const CourtTable *table, const QString &keyField,
                       std::function<QString(const QString &)> normalize = {});
    CourtCodeState courtCodeState(int row) const;
    int courtCheckColumn() const { return column(m_check.field); } // -1 when none
    // The court table's row of the row's code; -1 when none.
    int courtRow(int row) const;

private:
    struct Row
    {
        QVariantList read;
        QHash<int, QVariant> edited;
        QString failure;
    };
    struct CourtCheck
    {
        QString field;
        const CourtTable *table = nullptr;
        QString keyField;
        std::function<QString(const QString &)> normalize;
    };

    QList<Row> readRows(const QString &sql, const QVariantList &values);
    void rereadAfterFailure();
    QString keyText(int row) const;

    QString m_table;
    QStringList m_keyFields;
    QStringList m_editableFields;
    UpdateCondition m_condition;

    QSqlDatabase m_database;
    QString m_sql;
    QVariantList m_sqlValues;
    QStringList m_fields;
    QList<QMetaType> m_types;
    QList<int> m_keyColumns;
    QList<Row> m_rows;
    CourtCheck m_check;
};
