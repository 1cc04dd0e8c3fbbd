/*
 * Runs statements for FirebirdDriver through the client's DSQL calls and turns raw column buffers
 * into Qt values. prepare allocates and prepares the statement on the user's or the shared read
 * transaction, describes its output and parameters, and sets up output buffers. exec picks a
 * transaction and binds each parameter as text, a blob or NULL. It then either opens a cursor for
 * a query or runs the statement and commits its own transaction. Rows are fetched on demand:
 * forward-only queries keep only the current row, other queries cache each row read, and a
 * procedure's single row is read during exec. Before touching handles, methods check through
 * firebird() that the driver is still on the attachment the statement was made under.
 */
#include "shell/firebird_result.h"

#include "shell/firebird_driver.h"
#include "shell/firebird_text.h"

#include <QDateTime>
#include <QLocale>
#include <QSqlField>
#include <QSqlRecord>

#include <cmath>
#include <cstring>

namespace {

// Client dates count days from this date: a stored 0 reads as 1858-11-17, and 1 as the day after.
const QDate kBaseDate(1858, 11, 17);

int typeOf(const XSQLVAR &variable)
{
    // The low bit of sqltype marks a nullable column; clearing it leaves the bare type.
    return variable.sqltype & ~1;
}

// The character set a text column or text blob declares.
int declaredCharacterSet(const XSQLVAR &variable)
{
    // Blobs keep their character set in sqlscale and text columns keep it in sqlsubtype; the low
    // byte holds the set.
    return (typeOf(variable) == SQL_BLOB ? variable.sqlscale : variable.sqlsubtype) & 0xFF;
}

bool isTextBlob(const XSQLVAR &variable)
{
    return typeOf(variable) == SQL_BLOB && variable.sqlsubtype == 1;
}

QMetaType metaTypeOf(const XSQLVAR &variable)
{
    // A negative scale marks an integer stored with decimals, which is read back as double.
    const bool scaled = variable.sqlscale < 0;
    switch (typeOf(variable)) {
    case SQL_TEXT:
    case SQL_VARYING:
        return QMetaType::fromType<QString>();
    case SQL_SHORT:
    case SQL_LONG:
        return scaled ? QMetaType::fromType<double>() : QMetaType::fromType<int>();
    case SQL_INT64:
        return scaled ? QMetaType::fromType<double>() : QMetaType::fromType<qlonglong>();
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return QMetaType::fromType<double>();
    case SQL_TIMESTAMP:
        return QMetaType::fromType<QDateTime>();
    case SQL_TYPE_TIME:
        return QMetaType::fromType<QTime>();
    case SQL_TYPE_DATE:
        return QMetaType::fromType<QDate>();
    case SQL_BLOB:
        return isTextBlob(variable) ? QMetaType::fromType<QString>() : QMetaType::fromType<QByteArray>();
    case SQL_BOOLEAN:
        return QMetaType::fromType<bool>();
    default:
        return {};
    }
}

// Bytes of the buffer a column is read into.
int bufferSize(const XSQLVAR &variable)
{
    switch (typeOf(variable)) {
    case SQL_VARYING:
        // A VARYING buffer holds a two-byte length before the text, and blobs and arrays hold only
        // an id. Every other type gets at least one byte, so sqldata is never empty.
        return variable.sqllen + int(sizeof(short));
    case SQL_BLOB:
    case SQL_ARRAY:
        return int(sizeof(ISC_QUAD));
    default:
        return qMax<int>(variable.sqllen, 1);
    }
}

QVariant nullOf(const XSQLVAR &variable)
{
    QVariant value;
    // Converting an invalid variant to a type gives a null value of that type, so a NULL column
    // still reports its type.
    value.convert(metaTypeOf(variable));
    return value;
}

// A value of the client's buffer, which need not be aligned.
template <typename T>
T valueAt(const char *data)
{
    T value;
    // Copying through memcpy avoids unaligned reads from the client's buffers.
    std::memcpy(&value, data, sizeof value);
    return value;
}

// A scaled integer as a double, the way Qt's own driver gives NUMERIC values.
QVariant scaled(qint64 raw, int scale)
{
    // Raw 12345 with scale -2 gives 123.45, as the nearest double.
    return double(raw) * std::pow(10.0, scale);
}

// Qt's rule for a value bound as NULL: a null variant, or a null or invalid
// text, byte array, date or time (Qt 6's QVariant::isNull() no longer says so).
bool isNullParameter(const QVariant &value)
{
    if (value.isNull())
        return true;
    switch (value.metaType().id()) {
    case QMetaType::QString:
        return value.toString().isNull();
    case QMetaType::QByteArray:
        return value.toByteArray().isNull();
    case QMetaType::QDate:
        return value.toDate().isNull();
    case QMetaType::QDateTime:
        return !value.toDateTime().isValid();
    case QMetaType::QTime:
        return !value.toTime().isValid();
    default:
        return false;
    }
}

// A value that is not text, as text the server converts to the parameter's
// type.
QByteArray parameterText(const QVariant &value, int type)
{
    switch (value.metaType().id()) {
    case QMetaType::QDate:
        // Dates and times use ISO forms the server parses; a QDateTime bound to a DATE keeps only
        // its date.
        return value.toDate().toString(QStringLiteral("yyyy-MM-dd")).toLatin1();
    case QMetaType::QDateTime:
        if (type == SQL_TYPE_DATE) // the server refuses a time of day for a DATE
            return value.toDateTime().date().toString(QStringLiteral("yyyy-MM-dd")).toLatin1();
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")).toLatin1();
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("hh:mm:ss.zzz")).toLatin1();
    case QMetaType::Double:
    case QMetaType::Float:
        // The shortest form that reads back exactly, such as "0.1" for 0.1, always written with a
        // dot.
        return QByteArray::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::Bool:
        if (type == SQL_BOOLEAN)
            return value.toBool() ? "TRUE" : "FALSE";
        // Outside BOOLEAN parameters a bool travels as "1" or "0" for the server to convert.
        return value.toBool() ? "1" : "0";
    default:
        // Every other type, integers included, is sent as QVariant's text form in UTF-8.
        return value.toString().toUtf8();
    }
}

} // namespace

void FirebirdResult::Descriptor::resize(int variables)
{
    // The memory holds the XSQLDA and its variables. At least one slot is kept, so area() is valid
    // before any describe.
    memory.assign(XSQLDA_LENGTH(qMax(variables, 1)), 0);
    area()->version = SQLDA_VERSION1;
    // sqln tells the client how many variables fit; describe grows the descriptor when sqld is
    // larger.
    area()->sqln = short(qMax(variables, 1));
}

FirebirdResult::FirebirdResult(const FirebirdDriver *driver) : QSqlResult(driver)
{
    m_output.resize(1);
    m_parameters.resize(1);
    m_input.resize(1);
}

FirebirdResult::~FirebirdResult()
{
    // finish closes the cursor and ends any own transaction before the statement is dropped; a
    // statement of an earlier attachment is not freed.
    finish();
    if (m_statement && firebird())
        isc_dsql_free_statement(m_status, &m_statement, DSQL_drop);
}

int FirebirdResult::characterSetOf(const XSQLVAR &variable) const
{
    const FirebirdDriver *own = firebird();
    // Without a live driver the declared set is used as it is, so 0 is not mapped to the
    // database's set.
    return own ? own->textCharacterSet(declaredCharacterSet(variable)) : declaredCharacterSet(variable);
}

FirebirdDriver *FirebirdResult::firebird() const
{
    // A handle of an earlier attachment is no longer the client's to free.
    auto *own = const_cast<FirebirdDriver *>(static_cast<const FirebirdDriver *>(driver()));
    // Null unless the driver is open on the same attachment this result recorded; callers read
    // null as nothing to use or free.
    return own && own->isOpen() && own->attachment() == m_attachment ? own : nullptr;
}

bool FirebirdResult::fail(const QString &what, QSqlError::ErrorType type)
{
    FirebirdDriver *own = firebird();
    // Through the driver the error may also close a lost attachment; without a driver the error is
    // only built from the status.
    setLastError(own ? own->failure(what, m_status, type) : FirebirdDriver::errorOf(what, m_status, type));
    return false;
}

void FirebirdResult::closeCursor()
{
    // DSQL_close releases only the cursor and keeps the prepared statement, so exec can open the
    // cursor again.
    if (m_cursorOpen && firebird())
        isc_dsql_free_statement(m_status, &m_statement, DSQL_close);
    m_cursorOpen = false;
}

bool FirebirdResult::endOwnTransaction(bool commit)
{
    bool ended = true;
    if (m_ownTransaction && m_transaction && firebird()) {
        // Only a transaction this result began is committed or rolled back; the user's and the
        // shared ones are merely forgotten.
        ended = !(commit ? isc_commit_transaction(m_status, &m_transaction)
                         : isc_rollback_transaction(m_status, &m_transaction));
    }
    m_ownTransaction = false;
    m_transaction = 0;
    return ended;
}

void FirebirdResult::finish()
{
    // Resets the result so prepare and exec start with no cursor, no own transaction and no cached
    // rows.
    closeCursor();
    endOwnTransaction(true);
    m_rows.clear();
    m_current.clear();
    m_exhausted = false;
}

bool FirebirdResult::describe(Descriptor &descriptor, bool input)
{
    auto run = [&] {
        return input ? isc_dsql_describe_bind(m_status, &m_statement, SQL_DIALECT_V6, descriptor.area())
                     : isc_dsql_describe(m_status, &m_statement, SQL_DIALECT_V6, descriptor.area());
    };
    // The first describe fills sqld. When more variables exist than slots, the descriptor grows
    // and the describe runs again.
    if (run())
        return false;
    if (descriptor.area()->sqld > descriptor.area()->sqln) {
        descriptor.resize(descriptor.area()->sqld);
        if (run())
            return false;
    }
    return true;
}

void FirebirdResult::bindOutput()
{
    XSQLDA *area = m_output.area();
    // The buffers are owned here and pointed to by sqldata and sqlind. Reassigning them leaves
    // earlier pointers dangling, so binding follows every prepare.
    m_outputBuffers.assign(area->sqld, {});
    m_outputNulls.assign(area->sqld, 0);
    for (int i = 0; i < area->sqld; ++i) {
        XSQLVAR &variable = area->sqlvar[i];
        m_outputBuffers[i].assign(bufferSize(variable), 0);
        variable.sqldata = m_outputBuffers[i].data();
        variable.sqlind = &m_outputNulls[i];
    }
}

bool FirebirdResult::prepare(const QString &query)
{
    FirebirdDriver *own = firebird();
    // The driver has reattached since the statement was allocated. The old handle is dropped
    // without a free, and the result takes the new attachment's number.
    if (!own) {
        own = const_cast<FirebirdDriver *>(static_cast<const FirebirdDriver *>(driver()));
        if (!own || !own->isOpen())
            return false;
        m_statement = 0; // belonged to an earlier attachment
        m_attachment = own->attachment();
    }
    finish();
    setActive(false);
    setAt(QSql::BeforeFirstRow);

    // The statement handle is allocated once and reused by later prepares on the same attachment.
    if (!m_statement && isc_dsql_allocate_statement(m_status, own->databaseHandle(), &m_statement))
        return fail(QStringLiteral("Não foi possível preparar a consulta"));
    // Prepare runs under the user's transaction when one is open, and under the shared read
    // transaction otherwise.
    isc_tr_handle *transaction = *own->userTransaction() ? own->userTransaction() : own->readTransaction(m_status);
    if (FirebirdDriver::failed(m_status))
        return fail(QStringLiteral("Não foi possível iniciar a transação"), QSqlError::TransactionError);

    // Qt turns every ":name" of a prepared query into "?", the variables of an
    // EXECUTE BLOCK too (its own Firebird driver is spared): those run as written.
    const QString original = lastQuery();
    // EXECUTE BLOCK is sent as the application wrote it, so its own :variables survive; every
    // other query uses Qt's rewritten text.
    const bool block = original.trimmed().startsWith(QLatin1String("EXECUTE BLOCK"), Qt::CaseInsensitive);
    const QByteArray text = firebird_text::encode(block ? original : query, own->undeclaredCharacterSet());
    // Prepare starts with a single output slot; a wider select is described again below.
    m_output.resize(1);
    if (isc_dsql_prepare(m_status, transaction, &m_statement, 0, text.constData(), SQL_DIALECT_V6, m_output.area()))
        return fail(QStringLiteral("Não foi possível preparar a consulta"));
    if (m_output.area()->sqld > m_output.area()->sqln && !describe(m_output, false))
        return fail(QStringLiteral("Não foi possível descrever a consulta"));
    if (!describe(m_parameters, true))
        return fail(QStringLiteral("Não foi possível descrever os parâmetros da consulta"));

    static const char typeItem[] = {isc_info_sql_stmt_type};
    char info[16] = {};
    if (isc_dsql_sql_info(m_status, &m_statement, sizeof typeItem, typeItem, sizeof info, info))
        return fail(QStringLiteral("Não foi possível descrever a consulta"));
    // The info reply is an item byte, a two-byte length, then a value of that length: the
    // statement type.
    const short length = short(isc_vax_integer(info + 1, 2));
    m_statementType = int(isc_vax_integer(info + 3, length));

    bindOutput();
    // A procedure counts as a select only when it returns output, so that its single row can be
    // read like a query's.
    setSelect(m_statementType == isc_info_sql_stmt_select || m_statementType == isc_info_sql_stmt_select_for_upd
              || (m_statementType == isc_info_sql_stmt_exec_procedure && m_output.area()->sqld > 0));
    return true;
}

bool FirebirdResult::writeBlob(XSQLVAR &variable, const QByteArray &bytes)
{
    FirebirdDriver *own = firebird();
    isc_blob_handle blob = 0;
    auto *id = reinterpret_cast<ISC_QUAD *>(variable.sqldata);
    // The blob is created in the exec transaction, and its id is written into the parameter buffer
    // that the statement then binds.
    if (isc_create_blob2(m_status, own->databaseHandle(), &m_transaction, &blob, id, 0, nullptr))
        return false;
    constexpr int kSegment = 32 * 1024;
    // The blob is written in 32 KiB segments: 70000 bytes go as 32768, 32768 and 4464.
    for (qsizetype at = 0; at < bytes.size(); at += kSegment) {
        const auto size = ushort(qMin<qsizetype>(kSegment, bytes.size() - at));
        if (isc_put_segment(m_status, &blob, size, bytes.constData() + at)) {
            // The cancel uses its own status, so m_status keeps the put error for fail.
            ISC_STATUS_ARRAY ignored;
            isc_cancel_blob(ignored, &blob);
            return false;
        }
    }
    return !isc_close_blob(m_status, &blob);
}

bool FirebirdResult::bindInput()
{
    QList<QVariant> values = boundValues();
    // The loop rewrites types and lengths, so it works on a copy; m_parameters stays as described
    // for later execs.
    m_input = m_parameters;
    XSQLDA *area = m_input.area();
    // Qt counts the variables of an EXECUTE BLOCK as values never bound.
    while (values.size() > area->sqld && !values.constLast().isValid())
        values.removeLast();
    // Any count mismatch left after trimming is a statement error raised before the server is
    // called.
    if (values.size() != area->sqld) {
        setLastError(QSqlError(QStringLiteral("A consulta espera %1 valores e recebeu %2.").arg(area->sqld).arg(values.size()),
                               {}, QSqlError::StatementError));
        return false;
    }
    m_inputBuffers.assign(area->sqld, {});
    m_inputNulls.assign(area->sqld, 0);
    for (int i = 0; i < area->sqld; ++i) {
        XSQLVAR &variable = area->sqlvar[i];
        const QVariant &value = values[i];
        QByteArray &buffer = m_inputBuffers[i];
        variable.sqlind = &m_inputNulls[i];
        if (isNullParameter(value)) {
            m_inputNulls[i] = -1;
            // NULL is sent as a nullable, empty CHAR with indicator -1, whatever the declared
            // type.
            variable.sqltype = SQL_TEXT + 1;
            variable.sqlsubtype = 0;
            variable.sqlscale = 0;
            variable.sqllen = 0;
            buffer.resize(1);
            variable.sqldata = buffer.data();
            continue;
        }
        const int type = typeOf(variable);
        if (type == SQL_BLOB) {
            buffer.resize(sizeof(ISC_QUAD));
            variable.sqldata = buffer.data();
            variable.sqltype = SQL_BLOB + 1;
            // Byte arrays are stored as they are; anything else is stored as text encoded in the
            // blob's set.
            const QByteArray bytes = value.metaType().id() == QMetaType::QByteArray
                ? value.toByteArray()
                : firebird_text::encode(value.toString(), characterSetOf(variable));
            if (!writeBlob(variable, bytes))
                return fail(QStringLiteral("Não foi possível gravar o BLOB"));
            continue;
        }
        // Every other value travels as text: in the column's character set
        // for text columns, otherwise plain ASCII the server converts.
        const bool text = type == SQL_TEXT || type == SQL_VARYING;
        const QByteArray bytes = text ? firebird_text::encode(value.toString(), characterSetOf(variable))
                                      : parameterText(value, type);
        // Builds a VARYING value, a two-byte length followed by the bytes: "42" becomes length 2
        // then '4' and '2'.
        buffer.resize(sizeof(short) + bytes.size());
        const short size = short(bytes.size());
        std::memcpy(buffer.data(), &size, sizeof size);
        std::memcpy(buffer.data() + sizeof size, bytes.constData(), bytes.size());
        variable.sqltype = SQL_VARYING + 1;
        // Non-text values carry no character set, so the server converts them from plain text.
        variable.sqlsubtype = short(text ? declaredCharacterSet(variable) : firebird_text::None);
        variable.sqlscale = 0;
        variable.sqllen = size;
        variable.sqldata = buffer.data();
    }
    return true;
}

bool FirebirdResult::exec()
{
    FirebirdDriver *own = firebird();
    if (!own)
        return false;
    finish();
    setActive(false);
    setAt(QSql::BeforeFirstRow);

    // Procedures that return a row count as selects but run through execute2, not through a
    // cursor.
    const bool query = isSelect() && m_statementType != isc_info_sql_stmt_exec_procedure;
    // The transaction is chosen in this order: the user's, then for queries the snapshot or the
    // shared read one, else a new write transaction owned by this result.
    if (*own->userTransaction()) {
        m_transaction = *own->userTransaction();
    } else if (query) {
        // The status may still hold an earlier failure: only a handle says
        // whether a transaction is there.
        m_transaction = *own->queryTransaction(m_status);
        if (!m_transaction)
            return fail(QStringLiteral("Não foi possível iniciar a transação"), QSqlError::TransactionError);
    } else {
        if (!own->beginWriteTransaction(m_status, &m_transaction))
            return fail(QStringLiteral("Não foi possível iniciar a transação"), QSqlError::TransactionError);
        m_ownTransaction = true;
    }

    if (!bindInput()) {
        endOwnTransaction(false);
        return false;
    }
    // A statement with no parameters is given no input descriptor.
    XSQLDA *input = m_input.area()->sqld > 0 ? m_input.area() : nullptr;
    if (query) {
        if (isc_dsql_execute(m_status, &m_transaction, &m_statement, SQL_DIALECT_V6, input))
            return fail(QStringLiteral("Não foi possível executar a consulta"));
        // The cursor stays open on the chosen transaction until the rows run out, until finish, or
        // until the next exec.
        m_cursorOpen = true;
    } else {
        XSQLDA *output = isSelect() ? m_output.area() : nullptr;
        if (isc_dsql_execute2(m_status, &m_transaction, &m_statement, SQL_DIALECT_V6, input, output)) {
            fail(QStringLiteral("Não foi possível executar o comando"));
            endOwnTransaction(false);
            return false;
        }
        if (output) { // a procedure's one row, read before its transaction ends
            Row row;
            if (!readColumns(row)) {
                endOwnTransaction(false);
                return false;
            }
            m_rows = {row};
        }
        // Without a user transaction each statement commits at once. If that commit fails, the row
        // read stays cached but the result is not made active.
        if (!endOwnTransaction(true))
            return fail(QStringLiteral("Não foi possível gravar a transação"), QSqlError::TransactionError);
    }
    setActive(true);
    return true;
}

bool FirebirdResult::reset(const QString &query)
{
    // The one-step path Qt uses for unprepared execution: prepare, then run.
    return prepare(query) && exec();
}

std::optional<QVariant> FirebirdResult::blobValue(const XSQLVAR &variable)
{
    FirebirdDriver *own = firebird();
    isc_blob_handle blob = 0;
    auto *id = reinterpret_cast<ISC_QUAD *>(variable.sqldata);
    // The blob is opened in the transaction the row was read under.
    if (!own || isc_open_blob2(m_status, own->databaseHandle(), &m_transaction, &blob, id, 0, nullptr)) {
        fail(QStringLiteral("Não foi possível ler o BLOB"));
        return std::nullopt;
    }
    QByteArray bytes;
    char segment[32 * 1024];
    for (;;) {
        unsigned short read = 0;
        const ISC_STATUS status = isc_get_segment(m_status, &blob, &read, sizeof segment, segment);
        // isc_segment means a partial segment. What was read is appended both for it and for
        // success, and any other status ends the loop.
        if (status != 0 && status != isc_segment)
            break;
        bytes.append(segment, read);
    }
    // Only the end-of-stream code counts as a complete read; any other code leaves the value
    // unread.
    const bool ended = m_status[1] == isc_segstr_eof;
    if (!ended)
        fail(QStringLiteral("Não foi possível ler o BLOB"));
    ISC_STATUS_ARRAY ignored;
    // The close uses its own status, so the read error kept in m_status survives.
    isc_close_blob(ignored, &blob);
    if (!ended)
        return std::nullopt;
    if (isTextBlob(variable))
        return firebird_text::decode(bytes, characterSetOf(variable));
    return bytes;
}

std::optional<QVariant> FirebirdResult::columnValue(const XSQLVAR &variable)
{
    // The indicator is checked only on nullable columns, where -1 marks NULL.
    if ((variable.sqltype & 1) && *variable.sqlind == -1)
        return nullOf(variable);
    const char *data = variable.sqldata;
    const int scale = variable.sqlscale;
    switch (typeOf(variable)) {
    case SQL_VARYING:
        // The two-byte prefix gives the actual byte length of the text.
        return firebird_text::decode(QByteArray(data + sizeof(short), valueAt<short>(data)), characterSetOf(variable));
    case SQL_TEXT: {
        const QString text = firebird_text::decode(QByteArray(data, variable.sqllen), characterSetOf(variable));
        return firebird_text::fixedWidth(text, variable.sqllen, declaredCharacterSet(variable));
    }
    case SQL_SHORT:
        return scale < 0 ? scaled(valueAt<short>(data), scale) : QVariant(int(valueAt<short>(data)));
    case SQL_LONG:
        return scale < 0 ? scaled(valueAt<qint32>(data), scale) : QVariant(int(valueAt<qint32>(data)));
    case SQL_INT64:
        return scale < 0 ? scaled(valueAt<qint64>(data), scale) : QVariant(qlonglong(valueAt<qint64>(data)));
    case SQL_FLOAT:
        return double(valueAt<float>(data));
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return valueAt<double>(data);
    case SQL_TIMESTAMP: {
        // A TIMESTAMP is a wall-clock time of no zone. In local time a
        // midnight the clock skipped (a daylight-saving start) would not
        // exist; UTC has every time and keeps the digits.
        const auto raw = valueAt<ISC_TIMESTAMP>(data);
        return QDateTime(kBaseDate.addDays(raw.timestamp_date), QTime(0, 0).addMSecs(int(raw.timestamp_time / 10)),
                         Qt::UTC);
    }
    case SQL_TYPE_DATE:
        return kBaseDate.addDays(valueAt<ISC_DATE>(data));
    case SQL_TYPE_TIME:
        return QTime(0, 0).addMSecs(int(valueAt<ISC_TIME>(data) / 10));
    case SQL_BOOLEAN:
        return bool(*reinterpret_cast<const unsigned char *>(data));
    case SQL_BLOB:
        return blobValue(variable);
    default:
        return QVariant();
    }
}

bool FirebirdResult::readColumns(Row &row)
{
    const XSQLDA *area = m_output.area();
    row.resize(area->sqld);
    for (int i = 0; i < area->sqld; ++i) {
        std::optional<QVariant> value = columnValue(area->sqlvar[i]);
        if (!value)
            return false;
        row[i] = std::move(*value);
    }
    return true;
}

bool FirebirdResult::readRow(Row &row)
{
    if (!m_cursorOpen || m_exhausted || !firebird())
        return false;
    XSQLDA *area = m_output.area();
    const ISC_STATUS fetched = isc_dsql_fetch(m_status, &m_statement, SQL_DIALECT_V6, area);
    // 100 is the fetch's return for no more rows. The cursor is closed, and later reads return
    // false without an error.
    if (fetched == 100) {
        m_exhausted = true;
        closeCursor();
        return false;
    }
    if (fetched)
        return fail(QStringLiteral("Não foi possível ler a linha seguinte"));
    return readColumns(row);
}

bool FirebirdResult::fetch(int index)
{
    if (index < 0 || !isActive())
        return false;
    if (m_statementType == isc_info_sql_stmt_exec_procedure) {
        if (index >= m_rows.size())
            return false;
        setAt(index);
        return true;
    }
    if (isForwardOnly()) {
        // Forward-only results cannot go back. They read and discard rows up to index, keeping
        // only the last one in m_current.
        if (index < at())
            return false;
        while (at() < index) {
            if (!readRow(m_current))
                return false;
            setAt(at() + 1);
        }
        return true;
    }
    // Scrollable results cache each row read, so moving back costs nothing; fetching past the
    // cache reads forward to the index first.
    while (m_rows.size() <= index) {
        Row row;
        if (!readRow(row))
            return false;
        m_rows.append(std::move(row));
    }
    setAt(index);
    return true;
}

bool FirebirdResult::fetchNext()
{
    return fetch(at() + 1);
}

bool FirebirdResult::fetchFirst()
{
    return fetch(0);
}

bool FirebirdResult::fetchLast()
{
    if (!isActive())
        return false;
    if (isForwardOnly() && m_statementType != isc_info_sql_stmt_exec_procedure) {
        Row row;
        // Reads every remaining row. When none remains but a row was already current, that row
        // stays as the last one.
        bool any = at() >= 0;
        while (readRow(row)) {
            m_current = row;
            setAt(at() + 1);
            any = true;
        }
        return any;
    }
    // Reads to the end, then moves to the last cached row.
    while (fetch(int(m_rows.size()))) {
    }
    return !m_rows.isEmpty() && fetch(int(m_rows.size()) - 1);
}

QVariant FirebirdResult::data(int field)
{
    // Forward-only queries read from the current row, others by position in m_rows; an
    // out-of-range position gives an empty row.
    const Row &row = isForwardOnly() && m_statementType != isc_info_sql_stmt_exec_procedure ? m_current : m_rows.value(at());
    return row.value(field);
}

bool FirebirdResult::isNull(int field)
{
    return data(field).isNull();
}

int FirebirdResult::size()
{
    // The row count is not known before fetching, so -1 follows Qt's convention for an unknown
    // size.
    return -1;
}

int FirebirdResult::numRowsAffected()
{
    // Asks the server for per-operation record counts and adds up updates, deletes and inserts;
    // rows selected are not counted.
    static const char items[] = {isc_info_sql_records, isc_info_end};
    char buffer[128] = {};
    if (!firebird() || isc_dsql_sql_info(m_status, &m_statement, short(sizeof items), items, short(sizeof buffer), buffer)
        || buffer[0] != isc_info_sql_records)
        return -1;
    const int length = int(isc_vax_integer(buffer + 1, 2));
    int total = 0;
    // Each item is a tag, a two-byte length and a value of that length, such as a tag, then 4,
    // then a four-byte count.
    for (const char *item = buffer + 3; item < buffer + 3 + length && *item != isc_info_end;) {
        const int size = int(isc_vax_integer(item + 1, 2));
        if (*item == isc_info_req_update_count || *item == isc_info_req_delete_count
            || *item == isc_info_req_insert_count)
            total += int(isc_vax_integer(item + 3, short(size)));
        item += 3 + size;
    }
    return total;
}

QSqlRecord FirebirdResult::record() const
{
    QSqlRecord record;
    if (!isActive() || !isSelect())
        return record;
    const XSQLDA *area = m_output.area();
    for (int i = 0; i < area->sqld; ++i) {
        const XSQLVAR &variable = area->sqlvar[i];
        // The name comes from the alias, which is the column name unless the query renamed it.
        QSqlField field(QString::fromLatin1(variable.aliasname, variable.aliasname_length).trimmed(),
                        metaTypeOf(variable), QString::fromLatin1(variable.relname, variable.relname_length));
        field.setLength(variable.sqllen);
        field.setPrecision(qAbs(variable.sqlscale));
        // Nullability comes from the low bit of sqltype.
        field.setRequiredStatus((variable.sqltype & 1) ? QSqlField::Optional : QSqlField::Required);
        field.setSqlType(variable.sqltype);
        record.append(field);
    }
    return record;
}

QVariant FirebirdResult::handle() const
{
    return QVariant(QMetaType::fromType<isc_stmt_handle>(), &m_statement);
}
