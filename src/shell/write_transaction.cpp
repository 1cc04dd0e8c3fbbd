/*
 * Writes a batch of changes inside one Firebird transaction through the client API, using the
 * attachment that the QSqlDatabase's FirebirdDriver already holds. apply starts the transaction
 * when none is open, runs each change in a fresh Statement that binds every value as text, and
 * records a message for each failing change by its index. A lock conflict rolls everything back
 * and stops the batch; a lost connection throws; any other failure is recorded and the loop goes
 * on. Only a batch with no errors is committed; otherwise, unless rolled back, the transaction
 * stays open with the changes that ran. m_transaction holds the handle as a number, with zero
 * meaning none, and the destructor rolls back whatever is still open.
 */
#include "shell/write_transaction.h"

#include "common/sigfis_error.h"
#include "shell/firebird_driver.h"
#include "shell/firebird_text.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <ibase.h>

#include <optional>
#include <vector>

namespace {

FirebirdDriver &driverOf(const QSqlDatabase &database)
{
    // Throws when the database does not use FirebirdDriver or its connection is closed, so callers
    // always get an open driver.
    auto *driver = dynamic_cast<FirebirdDriver *>(database.driver());
    if (!driver || !driver->isOpen())
        throw SigfisError(QStringLiteral("A conexão com o banco de dados não está aberta."));
    return *driver;
}

isc_db_handle databaseHandle(const QSqlDatabase &database)
{
    return driverOf(database).handle().value<isc_db_handle>();
}

bool failed(const ISC_STATUS *status)
{
    // A status vector reports an error as 1 (isc_arg_gds) followed by a nonzero code.
    return status[0] == 1 && status[1] != 0;
}

// Values travel as text, which the server converts to the column's type;
// text columns get it in their own character set.
QByteArray parameterText(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("yyyy-MM-dd")).toUtf8();
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")).toUtf8();
    case QMetaType::Double:
        // Seventeen significant digits bring a double back unchanged, e.g. 0.1 is sent as
        // 0.10000000000000001.
        return QByteArray::number(value.toDouble(), 'g', 17);
    default:
        // A null QVariant gives empty text here; run marks it as null through its own flag.
        return value.toString().toUtf8();
    }
}

class Statement
{
public:
    explicit Statement(FirebirdDriver &driver) : m_driver(driver)
    {
        isc_db_handle database = driver.handle().value<isc_db_handle>();
        // A failed allocation leaves its error in m_status, and run reports it before doing
        // anything else.
        isc_dsql_allocate_statement(m_status, &database, &m_handle);
    }
    ~Statement()
    {
        if (m_handle)
            isc_dsql_free_statement(m_status, &m_handle, DSQL_drop);
    }

    // The client's failure of the last run; none when the run failed on
    // the count of values or on a row not found.
    const QSqlError &failure() const { return m_failure; }
    // The other transaction that held the row the last run waited for in
    // vain (an update conflict names it).
    std::optional<ISC_STATUS> lockHolder() const
    {
        return FirebirdDriver::numberOf(m_status, isc_concurrent_transaction);
    }

    bool run(isc_tr_handle *transaction, const PendingChange &change, QString &error)
    {
        if (failed(m_status))
            return fail(error);
        const QByteArray sql = change.sql.toUtf8();
        // Prepared within the batch's transaction, in SQL dialect 3.
        if (isc_dsql_prepare(m_status, transaction, &m_handle, 0, sql.constData(), SQL_DIALECT_V6, nullptr))
            return fail(error);

        const int count = int(change.values.size());
        // With no values the descriptor still has room for one variable, and describe_bind then
        // reports the statement's real count.
        std::vector<char> descriptor(XSQLDA_LENGTH(count > 0 ? count : 1));
        auto *input = reinterpret_cast<XSQLDA *>(descriptor.data());
        input->version = SQLDA_VERSION1;
        input->sqln = short(count > 0 ? count : 1);
        if (isc_dsql_describe_bind(m_status, &m_handle, SQL_DIALECT_V6, input))
            return fail(error);
        // E.g. a command with two markers and three values is refused with this message before
        // anything runs.
        if (input->sqld != count) {
            error = QStringLiteral("O comando espera %1 valores e recebeu %2.").arg(input->sqld).arg(count);
            return false;
        }

        std::vector<QByteArray> texts(count);
        std::vector<short> nullFlags(count);
        for (int i = 0; i < count; ++i) {
            XSQLVAR &variable = input->sqlvar[i];
            const QVariant &value = change.values[i];
            // The low bit of sqltype only marks the parameter as nullable.
            const int type = variable.sqltype & ~1;
            const bool text = type == SQL_TEXT || type == SQL_VARYING;
            // For text parameters, the low byte of the subtype is the column's character set.
            const int characterSet = text ? variable.sqlsubtype & 0xFF : firebird_text::None;
            texts[i] = text ? firebird_text::encode(value.toString(), m_driver.textCharacterSet(characterSet))
                            : parameterText(value);
            nullFlags[i] = value.isNull() ? -1 : 0;
            // Every parameter is rebound as nullable fixed text of its exact length, and the
            // server converts it to the parameter's real type.
            variable.sqltype = SQL_TEXT + 1;
            variable.sqlsubtype = short(characterSet);
            variable.sqlscale = 0;
            variable.sqllen = short(texts[i].size());
            // texts and nullFlags are sized once before the loop, so these pointers stay valid
            // until execute returns.
            variable.sqldata = texts[i].data();
            variable.sqlind = &nullFlags[i];
        }
        if (isc_dsql_execute(m_status, transaction, &m_handle, SQL_DIALECT_V6, count > 0 ? input : nullptr))
            return fail(error);
        // A change with a noRowError must touch at least one row. Zero rows returns that text and
        // leaves failure() empty.
        if (!change.noRowError.isEmpty()) {
            const std::optional<long> changed = changedRows();
            if (!changed)
                return fail(error);
            if (*changed == 0) {
                error = change.noRowError;
                return false;
            }
        }
        return true;
    }

private:
    // Rows updated, deleted or inserted by the statement just executed.
    std::optional<long> changedRows()
    {
        static const char items[] = {isc_info_sql_records, isc_info_end};
        char buffer[128] = {};
        if (isc_dsql_sql_info(m_status, &m_handle, short(sizeof items), items, short(sizeof buffer), buffer))
            return std::nullopt;
        // A reply that does not start with the records item counts as no rows changed.
        if (buffer[0] != isc_info_sql_records)
            return 0;
        // Lengths are two little-endian bytes read with isc_vax_integer. Each entry is a one-byte
        // tag, its two-byte length and its value.
        const int length = int(isc_vax_integer(buffer + 1, 2));
        long total = 0;
        for (const char *item = buffer + 3; item < buffer + 3 + length && *item != isc_info_end;) {
            const int size = int(isc_vax_integer(item + 1, 2));
            // Update, delete and insert counts add up, e.g. 2 updated and 1 inserted gives 3; the
            // select count is left out.
            if (*item == isc_info_req_update_count || *item == isc_info_req_delete_count
                || *item == isc_info_req_insert_count)
                total += isc_vax_integer(item + 3, short(size));
            item += 3 + size;
        }
        return total;
    }

    bool fail(QString &error)
    {
        m_failure = m_driver.failure(QStringLiteral("Não foi possível gravar as alterações"), m_status,
                                     QSqlError::StatementError);
        // The caller receives the database's text, while the full error stays in failure() so
        // apply can check its type.
        error = m_failure.databaseText();
        return false;
    }

    // Zeroed so that failed() reports nothing before the first client call.
    ISC_STATUS_ARRAY m_status = {};
    isc_stmt_handle m_handle = 0;
    FirebirdDriver &m_driver;
    QSqlError m_failure;
};

} // namespace

WriteTransaction::WriteTransaction(QSqlDatabase database) : m_database(std::move(database)) {}

WriteTransaction::~WriteTransaction()
{
    if (isActive())
        rollback();
}

bool WriteTransaction::isActive() const
{
    return m_transaction != 0;
}

void WriteTransaction::begin()
{
    // An open transaction is reused, so a second apply after errors adds to the same one.
    if (isActive())
        return;
    // The lock timeout goes as its length in bytes, then its value.
    static_assert(kLockTimeoutSeconds > 0 && kLockTimeoutSeconds < 128);
    // Write access, waiting on locked rows only up to the timeout, read committed in
    // record-version mode.
    static const char readCommitted[] = {isc_tpb_version3,     isc_tpb_write, isc_tpb_wait,
                                         isc_tpb_lock_timeout, 1,             kLockTimeoutSeconds,
                                         isc_tpb_read_committed, isc_tpb_rec_version};
    ISC_STATUS_ARRAY status = {};
    isc_tr_handle transaction = 0;
    isc_db_handle database = databaseHandle(m_database);
    // On failure, fail throws, so m_transaction keeps its old zero.
    isc_start_transaction(status, &transaction, 1, &database, short(sizeof readCommitted), readCommitted);
    if (failed(status))
        fail(QStringLiteral("Não foi possível iniciar a transação"), status);
    m_transaction = std::uintptr_t(transaction);
}

int WriteTransaction::apply(const QList<PendingChange> &changes)
{
    begin();
    m_lastErrors.clear();
    for (int index = 0; index < changes.size(); ++index) {
        // A fresh statement for each change; driverOf checks the connection again each time.
        Statement statement(driverOf(m_database));
        // The API takes the handle by address, and this copy leaves m_transaction as it is.
        isc_tr_handle transaction = isc_tr_handle(m_transaction);
        QString error;
        if (statement.run(&transaction, changes[index], error))
            continue;
        // With the connection gone, the whole batch is lost, so apply throws instead of recording
        // an error.
        if (statement.failure().type() == QSqlError::ConnectionError) {
            m_transaction = 0; // gone with the attachment
            throw SigfisError(QStringLiteral("%1\n%2").arg(statement.failure().driverText(), error));
        }
        // Only a run that waited on another transaction's row names a holder, and that message
        // replaces the plain one for this change.
        if (const std::optional<ISC_STATUS> holder = statement.lockHolder()) {
            // The rows after it would wait as long: the save is undone and
            // the edits stay with the caller for another try.
            m_lastErrors.append({index, lockedRowMessage(*holder)});
            rollback();
            break;
        }
        // Other failures are recorded by index, and the next change still runs.
        m_lastErrors.append({index, error});
    }
    // E.g. two failed changes out of five leave the transaction open and uncommitted, holding the
    // three that ran.
    if (m_lastErrors.isEmpty())
        commit();
    return lastErrorCount();
}

QString WriteTransaction::lockedRowMessage(ISC_STATUS holderTransaction)
{
    // The monitoring tables are read as they are when a transaction first
    // looks: a transaction of its own.
    QStringList holder;
    // The lookup runs in a QtSql transaction of its own. When that transaction cannot start, the
    // message has no holder details.
    if (m_database.transaction()) {
        QSqlQuery query(m_database);
        query.setForwardOnly(true);
        query.prepare(QStringLiteral("SELECT A.MON$USER, A.MON$REMOTE_ADDRESS, A.MON$REMOTE_PROCESS "
                                     "FROM MON$TRANSACTIONS T JOIN MON$ATTACHMENTS A "
                                     "ON A.MON$ATTACHMENT_ID = T.MON$ATTACHMENT_ID WHERE T.MON$TRANSACTION_ID = ?"));
        query.addBindValue(qlonglong(holderTransaction));
        if (query.exec() && query.next()) {
            const QString user = query.value(0).toString().trimmed();
            // The machine's address, without the port it speaks from.
            const QString address = query.value(1).toString().section(QLatin1Char('/'), 0, 0).trimmed();
            const QString process = query.value(2).toString().trimmed();
            // Empty fields are left out, and with all three empty the message has no parenthesis
            // at all.
            for (const auto &[label, value] : {std::pair{QStringLiteral("usuário %1"), user},
                                               std::pair{QStringLiteral("endereço %1"), address},
                                               std::pair{QStringLiteral("programa %1"), process}}) {
                if (!value.isEmpty())
                    holder.append(label.arg(value));
            }
        }
        query.finish();
        // Ends the lookup transaction, which only read, so its result is not checked.
        m_database.commit();
    }
    return QStringLiteral("O registro está em uso por outro usuário%1 e não pôde ser gravado. "
                          "A gravação foi desfeita; as alterações continuam na tela para gravar de novo.")
        .arg(holder.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(holder.join(QStringLiteral(", "))));
}

void WriteTransaction::commit()
{
    ISC_STATUS_ARRAY status = {};
    isc_tr_handle transaction = isc_tr_handle(m_transaction);
    isc_commit_transaction(status, &transaction);
    // A failed commit throws with m_transaction still set, unless the connection went, so the
    // destructor can roll it back.
    if (failed(status))
        fail(QStringLiteral("Não foi possível gravar as alterações"), status);
    m_transaction = 0;
}

void WriteTransaction::rollback()
{
    if (!isActive())
        return;
    ISC_STATUS_ARRAY status = {};
    isc_tr_handle transaction = isc_tr_handle(m_transaction);
    isc_rollback_transaction(status, &transaction);
    // The handle is cleared whatever the rollback's status.
    m_transaction = 0;
}

// Always throws. A lost connection also clears the handle, so no rollback is tried on it.
void WriteTransaction::fail(const QString &what, const ISC_STATUS *status)
{
    const QSqlError error = driverOf(m_database).failure(what, status, QSqlError::TransactionError);
    if (error.type() == QSqlError::ConnectionError)
        m_transaction = 0; // gone with the attachment
    throw SigfisError(QStringLiteral("%1:\n%2").arg(error.driverText(), error.databaseText()));
}
