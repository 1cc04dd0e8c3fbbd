/*
 * Implements a Qt SQL driver over the Firebird client API that attaches with no connection
 * character set, then reads the database's declared set to choose how undeclared text is encoded.
 * The driver holds the attachment and up to three transactions: the user's read-committed write
 * transaction, a shared read-only one begun on first use, and a nestable snapshot. FirebirdResult
 * asks the driver which transaction to use and builds its errors through failure(), which closes
 * the attachment when the status shows a lost connection. Each attachment gets a new number from a
 * process-wide counter, so results can tell whether their handles belong to it.
 */
#include "shell/firebird_driver.h"

#include "shell/firebird_result.h"
#include "shell/firebird_text.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <atomic>
#include <mutex>

// Name registered with QSqlDatabase by registerDriver; addDatabase must be given this name.
const QString FirebirdDriver::kName = QStringLiteral("SIGFIS_FIREBIRD");

namespace {

// Incremented once per successful attach, across every driver in the process; being atomic,
// concurrent attaches still get distinct numbers.
std::atomic<quint64> attachments{0};

// Seconds a snapshot waits on a locked row before the statement fails. It is a char because it is
// written as one byte of the transaction parameter buffer.
constexpr char kSnapshotLockTimeoutSeconds = 10;

// Qt's type of a column from RDB$FIELDS.RDB$FIELD_TYPE.
QMetaType columnType(int fieldType, bool scaled, int blobSubType)
{
    // Scaled integers (negative RDB$FIELD_SCALE) become double, matching how results read NUMERIC
    // values; unlisted types give an invalid QMetaType.
    switch (fieldType) {
    case 14: // CHAR
    case 37: // VARCHAR
    case 40: // CSTRING
        return QMetaType::fromType<QString>();
    case 7:  // SMALLINT
    case 8:  // INTEGER
        return scaled ? QMetaType::fromType<double>() : QMetaType::fromType<int>();
    case 16: // BIGINT
        return scaled ? QMetaType::fromType<double>() : QMetaType::fromType<qlonglong>();
    case 10: // FLOAT
    case 27: // DOUBLE PRECISION
        return QMetaType::fromType<double>();
    case 12:
        return QMetaType::fromType<QDate>();
    case 13:
        return QMetaType::fromType<QTime>();
    case 35:
        return QMetaType::fromType<QDateTime>();
    case 23:
        return QMetaType::fromType<bool>();
    case 261:
        return blobSubType == 1 ? QMetaType::fromType<QString>() : QMetaType::fromType<QByteArray>();
    default:
        return {};
    }
}

} // namespace

void FirebirdDriver::registerDriver()
{
    static std::once_flag registered;
    // call_once makes repeated or concurrent registration harmless; the creator object is handed
    // to Qt.
    std::call_once(registered, [] { QSqlDatabase::registerSqlDriver(kName, new QSqlDriverCreator<FirebirdDriver>); });
}

FirebirdDriver::FirebirdDriver(QObject *parent) : QSqlDriver(parent) {}

FirebirdDriver::~FirebirdDriver()
{
    // Destroying the driver ends its transactions and detaches, so an uncommitted user transaction
    // is rolled back.
    close();
}

bool FirebirdDriver::hasFeature(DriverFeature feature) const
{
    // Every feature not listed, including named placeholders and QuerySize, is reported as
    // unsupported; Qt then turns ":name" placeholders into "?" before prepare.
    switch (feature) {
    case Transactions:
    case PreparedQueries:
    case PositionalPlaceholders:
    case Unicode:
    case BLOB:
    case LowPrecisionNumbers:
        return true;
    default:
        return false;
    }
}

QSqlError FirebirdDriver::errorOf(const QString &what, const ISC_STATUS *status, QSqlError::ErrorType type)
{
    QByteArray message;
    char buffer[1024];
    const ISC_STATUS *vector = status;
    // fb_interpret advances vector one message at a time and returns 0 after the last; the
    // messages are joined with " - ".
    while (fb_interpret(buffer, sizeof buffer, &vector)) {
        if (!message.isEmpty())
            message += " - ";
        message += buffer;
    }
    const ISC_LONG code = isc_sqlcode(status);
    // The message bytes are in an unknown set and are decoded through firebird_text; an SQL code
    // of -1 leaves the native error code empty.
    return QSqlError(what, firebird_text::decodeUnknown(message), type, code != -1 ? QString::number(code) : QString());
}

namespace {

// The entry of the status vector that holds the error code, nullptr when none.
const ISC_STATUS *entryOf(const ISC_STATUS *status, ISC_STATUS code)
{
    // Walks the status clusters. Each cluster is a tag and one value, except isc_arg_cstring,
    // which carries a length and a pointer, hence its step of 3.
    for (const ISC_STATUS *entry = status; *entry != isc_arg_end;) {
        if (entry[0] == isc_arg_gds && entry[1] == code)
            return entry;
        entry += entry[0] == isc_arg_cstring ? 3 : 2;
    }
    return nullptr;
}

} // namespace

std::optional<ISC_STATUS> FirebirdDriver::numberOf(const ISC_STATUS *status, ISC_STATUS code)
{
    const ISC_STATUS *entry = entryOf(status, code);
    if (!entry)
        return std::nullopt;
    // The number follows the code as the next cluster. It may be a plain number or, from Firebird
    // 3, a string that has to be parsed.
    if (entry[2] == isc_arg_number)
        return entry[3];
    if (entry[2] != isc_arg_string) // Firebird 3 gives a transaction number as text
        return std::nullopt;
    bool number = false;
    // A string argument holds a pointer to its text, read here as a C string; text that is not an
    // integer yields none.
    const ISC_STATUS value = QByteArray(reinterpret_cast<const char *>(entry[3])).toLongLong(&number);
    return number ? std::optional(value) : std::nullopt;
}

QSqlError FirebirdDriver::failure(const QString &what, const ISC_STATUS *status, QSqlError::ErrorType type)
{
    // The client's codes of an attachment the server shut down or dropped,
    // or of a server out of reach.
    static const ISC_STATUS lost[] = {isc_att_shutdown, isc_shutdown,      isc_lost_db_connection, isc_conn_lost,
                                      isc_network_error, isc_net_read_err, isc_net_write_err};
    // On a closed driver, or with none of the lost-connection codes present, the error passes
    // through unchanged.
    const auto listed = [status](ISC_STATUS code) { return entryOf(status, code) != nullptr; };
    if (!isOpen() || std::none_of(std::begin(lost), std::end(lost), listed))
        return errorOf(what, status, type);
    const QSqlError error = errorOf(
        what + QStringLiteral(": a conexão com o banco de dados foi perdida e será refeita na próxima ação."), status,
        QSqlError::ConnectionError);
    // close() runs only after errorOf has read the status, because close reuses m_status for its
    // own client calls.
    close();
    return error;
}

bool FirebirdDriver::fail(const QString &what, QSqlError::ErrorType type)
{
    // Reads m_status, so it must be called right after the client call that failed.
    setLastError(failure(what, m_status, type));
    return false;
}

bool FirebirdDriver::open(const QString &database, const QString &user, const QString &password,
                          const QString &host, int port, const QString &)
{
    // Reopening detaches first, which ends the earlier attachment's transactions.
    if (isOpen())
        close();

    // No connection character set: the server converts no text (see
    // firebird_text.h).
    const QByteArray userName = user.toLocal8Bit().left(255);
    // Each DPB item carries a one-byte length, hence the cap of 255 bytes on user and password.
    const QByteArray secret = password.toLocal8Bit().left(255);
    // NONE asks the server to pass text bytes through as stored.
    const QByteArray characterSet = "NONE";
    QByteArray parameters;
    parameters.append(char(isc_dpb_version1));
    for (const auto &[item, value] : {std::pair{isc_dpb_user_name, userName}, std::pair{isc_dpb_password, secret},
                                      std::pair{isc_dpb_lc_ctype, characterSet}}) {
        parameters.append(char(item));
        parameters.append(char(value.size()));
        parameters.append(value);
    }
    QString path;
    if (!host.isEmpty())
        path = host + (port != -1 ? QStringLiteral("/%1").arg(port) : QString()) + QLatin1Char(':');
    path += database;
    const QByteArray pathBytes = path.toLocal8Bit();

    m_database = 0;
    if (isc_attach_database(m_status, 0, pathBytes.constData(), &m_database, short(parameters.size()),
                            parameters.constData())) {
        // The handle is cleared after a failed attach so no later call uses it.
        m_database = 0;
        setOpenError(true);
        return fail(QStringLiteral("Não foi possível abrir o banco de dados"), QSqlError::ConnectionError);
    }
    // Numbered before setOpen, so every result created from here on records this attachment.
    m_attachment = ++attachments;
    setOpen(true);
    setOpenError(false);

    // The lookup runs through this driver's own result on the shared read transaction, which is
    // why the driver is marked open first.
    QSqlQuery query(createResult());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT RDB$CHARACTER_SET_NAME FROM RDB$DATABASE")) || !query.next()) {
        setLastError(query.lastError());
        close();
        setOpenError(true);
        return false;
    }
    const QString declared = query.value(0).toString().trimmed();
    // UTF8 and UNICODE_FSS databases get UTF-8 for undeclared text; any other name, an empty one
    // included, gets Windows-1252.
    m_undeclaredCharacterSet = declared == QLatin1String("UTF8") || declared == QLatin1String("UNICODE_FSS")
        ? firebird_text::Utf8
        : firebird_text::Win1252;
    return true;
}

void FirebirdDriver::endTransactions()
{
    // The read-only transaction holds no changes and is committed. The user transaction and the
    // snapshot are rolled back, so uncommitted work is lost on close.
    if (m_readTransaction)
        isc_commit_transaction(m_status, &m_readTransaction);
    if (m_transaction)
        isc_rollback_transaction(m_status, &m_transaction);
    if (m_snapshot)
        isc_rollback_transaction(m_status, &m_snapshot);
    // Handles are zeroed even when a call failed, so none is reused. The depth is reset so the
    // next beginSnapshot starts a fresh snapshot.
    m_readTransaction = 0;
    m_transaction = 0;
    m_snapshot = 0;
    m_snapshotDepth = 0;
}

void FirebirdDriver::close()
{
    if (!isOpen())
        return;
    endTransactions();
    // Detach comes after endTransactions because Firebird refuses to detach while transactions are
    // still active.
    isc_detach_database(m_status, &m_database);
    m_database = 0;
    setOpen(false);
    setOpenError(false);
}

QSqlResult *FirebirdDriver::createResult() const
{
    return new FirebirdResult(this);
}

bool FirebirdDriver::beginWriteTransaction(ISC_STATUS *status, isc_tr_handle *transaction)
{
    static const char readCommitted[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_wait, isc_tpb_read_committed,
                                         isc_tpb_rec_version};
    *transaction = 0;
    // Read committed with record versions, waiting on locked rows. The caller owns the handle and
    // must commit or roll it back.
    isc_start_transaction(status, transaction, 1, &m_database, short(sizeof readCommitted), readCommitted);
    return !failed(status);
}

isc_tr_handle *FirebirdDriver::readTransaction(ISC_STATUS *status)
{
    // Read-only read-committed transactions are committed from the start on
    // the server, so one can serve every read of the session.
    static const char readOnly[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_wait, isc_tpb_read_committed,
                                    isc_tpb_rec_version};
    // Begun once per attachment. On failure the handle stays 0, so callers check either the status
    // or the handle.
    if (!m_readTransaction)
        isc_start_transaction(status, &m_readTransaction, 1, &m_database, short(sizeof readOnly), readOnly);
    return &m_readTransaction;
}

isc_tr_handle *FirebirdDriver::queryTransaction(ISC_STATUS *status)
{
    // While a snapshot is open it takes precedence over the shared read transaction.
    return m_snapshot ? &m_snapshot : readTransaction(status);
}

bool FirebirdDriver::beginSnapshot()
{
    if (!isOpen())
        return false;
    // Nested calls only raise the count; the snapshot begun by the outermost call serves all of
    // them.
    if (m_snapshotDepth > 0) {
        ++m_snapshotDepth;
        return true;
    }
    // A procedure's work table may meet another user's row: wait, but not
    // without end.
    static const char snapshot[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_wait, isc_tpb_lock_timeout, 1,
                                    kSnapshotLockTimeoutSeconds, isc_tpb_concurrency};
    // Concurrency gives the run a fixed view from its start. The lock-timeout entry is a one-byte
    // length followed by the seconds.
    if (isc_start_transaction(m_status, &m_snapshot, 1, &m_database, short(sizeof snapshot), snapshot)) {
        m_snapshot = 0;
        return fail(QStringLiteral("Não foi possível iniciar a leitura do banco de dados"),
                    QSqlError::TransactionError);
    }
    m_snapshotDepth = 1;
    return true;
}

void FirebirdDriver::endSnapshot()
{
    // A call at depth 0 does nothing; only the call that brings the depth down to 0 rolls the
    // snapshot back.
    if (m_snapshotDepth == 0 || --m_snapshotDepth > 0)
        return;
    if (m_snapshot)
        isc_rollback_transaction(m_status, &m_snapshot);
    m_snapshot = 0;
}

bool FirebirdDriver::beginTransaction()
{
    // Only one user transaction can be open: a second begin returns false and sets no error.
    if (!isOpen() || m_transaction)
        return false;
    if (!beginWriteTransaction(m_status, &m_transaction))
        return fail(QStringLiteral("Não foi possível iniciar a transação"), QSqlError::TransactionError);
    return true;
}

bool FirebirdDriver::commitTransaction()
{
    if (!isOpen() || !m_transaction)
        return false;
    // On failure the handle is kept, so a rollback can still follow.
    if (isc_commit_transaction(m_status, &m_transaction))
        return fail(QStringLiteral("Não foi possível gravar a transação"), QSqlError::TransactionError);
    m_transaction = 0;
    return true;
}

bool FirebirdDriver::rollbackTransaction()
{
    if (!isOpen() || !m_transaction)
        return false;
    if (isc_rollback_transaction(m_status, &m_transaction))
        return fail(QStringLiteral("Não foi possível desfazer a transação"), QSqlError::TransactionError);
    m_transaction = 0;
    return true;
}

QSqlRecord FirebirdDriver::record(const QString &table) const
{
    QSqlRecord record;
    if (!isOpen())
        return record;
    QSqlQuery query(createResult());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "SELECT A.RDB$FIELD_NAME, B.RDB$FIELD_TYPE, B.RDB$FIELD_LENGTH, B.RDB$FIELD_SCALE, B.RDB$FIELD_PRECISION, "
        "A.RDB$NULL_FLAG, B.RDB$FIELD_SUB_TYPE FROM RDB$RELATION_FIELDS A JOIN RDB$FIELDS B "
        "ON B.RDB$FIELD_NAME = A.RDB$FIELD_SOURCE WHERE A.RDB$RELATION_NAME = ? ORDER BY A.RDB$FIELD_POSITION"));
    // Quoted names keep their case; unquoted ones are upper-cased, which is how Firebird stores
    // unquoted identifiers.
    query.addBindValue(isIdentifierEscaped(table, TableName) ? stripDelimiters(table, TableName) : table.toUpper());
    if (!query.exec())
        return record;
    while (query.next()) {
        const int scale = query.value(3).toInt();
        // System-table CHAR columns are blank-padded, hence the trim on the field name.
        QSqlField field(query.value(0).toString().trimmed(),
                        columnType(query.value(1).toInt(), scale < 0, query.value(6).toInt()), table);
        // For scaled columns the length is the declared precision; for all others it is the
        // storage length.
        field.setLength(scale < 0 ? query.value(4).toInt() : query.value(2).toInt());
        field.setPrecision(scale < 0 ? -scale : 0);
        field.setRequired(query.value(5).toInt() > 0);
        field.setSqlType(query.value(1).toInt());
        record.append(field);
    }
    return record;
}

QVariant FirebirdDriver::handle() const
{
    // The variant holds a copy of the handle value, which is meaningful only while this attachment
    // lasts.
    return QVariant(QMetaType::fromType<isc_db_handle>(), &m_database);
}
