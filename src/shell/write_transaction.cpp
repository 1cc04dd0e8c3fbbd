#include "shell/write_transaction.h"

#include "common/sigfis_error.h"
#include "shell/firebird_driver.h"
#include "shell/firebird_text.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDriver>

#include <ibase.h>

#include <optional>
#include <vector>

namespace {

const FirebirdDriver &driverOf(const QSqlDatabase &database)
{
    const auto *driver = dynamic_cast<const FirebirdDriver *>(database.driver());
    if (!driver || !driver->isOpen())
        throw SigfisError(QStringLiteral("A conexão com o banco de dados não está aberta."));
    return *driver;
}

isc_db_handle databaseHandle(const QSqlDatabase &database)
{
    return driverOf(database).handle().value<isc_db_handle>();
}

QString statusText(const ISC_STATUS *status)
{
    QString text;
    char buffer[512];
    const ISC_STATUS *vector = status;
    while (fb_interpret(buffer, sizeof buffer, &vector)) {
        if (!text.isEmpty())
            text += QStringLiteral(" - ");
        text += QString::fromUtf8(buffer);
    }
    return text;
}

bool failed(const ISC_STATUS *status)
{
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
        return QByteArray::number(value.toDouble(), 'g', 17);
    default:
        return value.toString().toUtf8();
    }
}

class Statement
{
public:
    explicit Statement(const FirebirdDriver &driver) : m_driver(driver)
    {
        isc_db_handle database = driver.handle().value<isc_db_handle>();
        isc_dsql_allocate_statement(m_status, &database, &m_handle);
    }
    ~Statement()
    {
        if (m_handle)
            isc_dsql_free_statement(m_status, &m_handle, DSQL_drop);
    }

    bool run(isc_tr_handle *transaction, const PendingChange &change, QString &error)
    {
        if (failed(m_status))
            return fail(error);
        const QByteArray sql = change.sql.toUtf8();
        if (isc_dsql_prepare(m_status, transaction, &m_handle, 0, sql.constData(), SQL_DIALECT_V6, nullptr))
            return fail(error);

        const int count = int(change.values.size());
        std::vector<char> descriptor(XSQLDA_LENGTH(count > 0 ? count : 1));
        auto *input = reinterpret_cast<XSQLDA *>(descriptor.data());
        input->version = SQLDA_VERSION1;
        input->sqln = short(count > 0 ? count : 1);
        if (isc_dsql_describe_bind(m_status, &m_handle, SQL_DIALECT_V6, input))
            return fail(error);
        if (input->sqld != count) {
            error = QStringLiteral("O comando espera %1 valores e recebeu %2.").arg(input->sqld).arg(count);
            return false;
        }

        std::vector<QByteArray> texts(count);
        std::vector<short> nullFlags(count);
        for (int i = 0; i < count; ++i) {
            XSQLVAR &variable = input->sqlvar[i];
            const QVariant &value = change.values[i];
            const int type = variable.sqltype & ~1;
            const bool text = type == SQL_TEXT || type == SQL_VARYING;
            const int characterSet = text ? variable.sqlsubtype & 0xFF : firebird_text::None;
            texts[i] = text ? firebird_text::encode(value.toString(), m_driver.textCharacterSet(characterSet))
                            : parameterText(value);
            nullFlags[i] = value.isNull() ? -1 : 0;
            variable.sqltype = SQL_TEXT + 1;
            variable.sqlsubtype = short(characterSet);
            variable.sqlscale = 0;
            variable.sqllen = short(texts[i].size());
            variable.sqldata = texts[i].data();
            variable.sqlind = &nullFlags[i];
        }
        if (isc_dsql_execute(m_status, transaction, &m_handle, SQL_DIALECT_V6, count > 0 ? input : nullptr))
            return fail(error);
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
        if (buffer[0] != isc_info_sql_records)
            return 0;
        const int length = int(isc_vax_integer(buffer + 1, 2));
        long total = 0;
        for (const char *item = buffer + 3; item < buffer + 3 + length && *item != isc_info_end;) {
            const int size = int(isc_vax_integer(item + 1, 2));
            if (*item == isc_info_req_update_count || *item == isc_info_req_delete_count
                || *item == isc_info_req_insert_count)
                total += isc_vax_integer(item + 3, short(size));
            item += 3 + size;
        }
        return total;
    }

    bool fail(QString &error)
    {
        error = statusText(m_status);
        return false;
    }

    ISC_STATUS_ARRAY m_status = {};
    isc_stmt_handle m_handle = 0;
    const FirebirdDriver &m_driver;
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
    if (isActive())
        return;
    static const char readCommitted[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_wait, isc_tpb_read_committed,
                                         isc_tpb_rec_version};
    ISC_STATUS_ARRAY status = {};
    isc_tr_handle transaction = 0;
    isc_db_handle database = databaseHandle(m_database);
    isc_start_transaction(status, &transaction, 1, &database, short(sizeof readCommitted), readCommitted);
    if (failed(status))
        throw SigfisError(QStringLiteral("Não foi possível iniciar a transação:\n%1").arg(statusText(status)));
    m_transaction = std::uintptr_t(transaction);
}

int WriteTransaction::apply(const QList<PendingChange> &changes)
{
    begin();
    m_lastErrors.clear();
    for (int index = 0; index < changes.size(); ++index) {
        QString error;
        if (!execute(changes[index], error))
            m_lastErrors.append({index, error});
    }
    if (m_lastErrors.isEmpty())
        commit();
    return lastErrorCount();
}

bool WriteTransaction::execute(const PendingChange &change, QString &error)
{
    isc_tr_handle transaction = isc_tr_handle(m_transaction);
    Statement statement(driverOf(m_database));
    return statement.run(&transaction, change, error);
}

void WriteTransaction::commit()
{
    ISC_STATUS_ARRAY status = {};
    isc_tr_handle transaction = isc_tr_handle(m_transaction);
    isc_commit_transaction(status, &transaction);
    if (failed(status))
        throw SigfisError(QStringLiteral("Não foi possível gravar as alterações:\n%1").arg(statusText(status)));
    m_transaction = 0;
}

void WriteTransaction::rollback()
{
    if (!isActive())
        return;
    ISC_STATUS_ARRAY status = {};
    isc_tr_handle transaction = isc_tr_handle(m_transaction);
    isc_rollback_transaction(status, &transaction);
    m_transaction = 0;
}
