#pragma once

#include <QList>
#include <QSqlError>
#include <QSqlResult>
#include <QVariant>

#include <ibase.h>

#include <optional>
#include <vector>

class FirebirdDriver;

// One statement of FirebirdDriver: prepared once, executed with the values
// bound in order, its rows converted as Qt's own Firebird driver converts them
// (NUMERIC through a double, DATE to QDate, ...) but for text, which is read
// in the column's character set, and TIMESTAMP, read as a QDateTime in UTC
// with the stored digits.
class FirebirdResult : public QSqlResult
{
public:
    explicit FirebirdResult(const FirebirdDriver *driver);
    ~FirebirdResult() override;

protected:
    bool prepare(const QString &query) override;
    bool exec() override;
    bool reset(const QString &query) override;
    QVariant data(int field) override;
    bool isNull(int field) override;
    bool fetch(int index) override;
    bool fetchNext() override;
    bool fetchFirst() override;
    bool fetchLast() override;
    int size() override;
    int numRowsAffected() override;
    QSqlRecord record() const override;
    QVariant handle() const override;

private:
    using Row = QList<QVariant>;

    // A descriptor area of the client with room for n variables.
    struct Descriptor
    {
        std::vector<char> memory;
        XSQLDA *area() { return reinterpret_cast<XSQLDA *>(memory.data()); }
        const XSQLDA *area() const { return reinterpret_cast<const XSQLDA *>(memory.data()); }
        void resize(int variables);
    };

    FirebirdDriver *firebird() const;
    // The set a column's text is in: its own, or the database's when it
    // declares none.
    int characterSetOf(const XSQLVAR &variable) const;
    bool describe(Descriptor &descriptor, bool input);
    void bindOutput();
    bool bindInput();
    bool writeBlob(XSQLVAR &variable, const QByteArray &bytes);
    // Nothing when the BLOB could not be read; lastError() says why.
    std::optional<QVariant> blobValue(const XSQLVAR &variable);
    std::optional<QVariant> columnValue(const XSQLVAR &variable);
    bool readColumns(Row &row);
    bool readRow(Row &row);
    bool fail(const QString &what, QSqlError::ErrorType type = QSqlError::StatementError);
    void closeCursor();
    void finish();
    bool endOwnTransaction(bool commit);
    bool runInOwnTransaction();

    ISC_STATUS_ARRAY m_status = {};
    isc_stmt_handle m_statement = 0;
    quint64 m_attachment = 0;
    int m_statementType = 0;
    Descriptor m_output;
    // The parameters as the server described them, and the copy each
    // execution fills with its values.
    Descriptor m_parameters;
    Descriptor m_input;
    std::vector<std::vector<char>> m_outputBuffers;
    std::vector<short> m_outputNulls;
    std::vector<QByteArray> m_inputBuffers;
    std::vector<short> m_inputNulls;
    // The transaction of the rows being read, and whether it is this
    // result's own (committed when the result is done with it).
    isc_tr_handle m_transaction = 0;
    bool m_ownTransaction = false;
    bool m_cursorOpen = false;
    bool m_exhausted = false;
    Row m_current;
    QList<Row> m_rows; // every row read, when the query may scroll back
};
