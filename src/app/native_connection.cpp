/*
 * Reads rows through the Firebird client's object interface directly, without Qt's SQL layer. The
 * constructor attaches with the user, password and character set NONE. fetchEveryRow then, in one
 * transaction, prepares each query, fills its input message through writeValues, opens a cursor
 * and fetches every row into a buffer, counting the rows without reading them. Each Firebird call
 * reports errors by throwing FbException through ThrowStatusWrapper. The methods turn that
 * exception into std::runtime_error carrying the formatted status text. The destructor detaches
 * the attachment.
 */
#include "app/native_connection.h"

#include <firebird/Interface.h>

#include <stdexcept>

using namespace Firebird;

namespace {

// The formatted status text is bounded by the 1024-byte buffer handed to formatStatus.
std::string messageOf(const FbException &error)
{
    char text[1024];
    fb_get_master_interface()->getUtilInterface()->formatStatus(text, sizeof text, error.getStatus());
    return text;
}

// A statement with the messages it reads and fills.
struct Prepared
{
    IStatement *statement = nullptr;
    IMessageMetadata *input = nullptr;
    IMessageMetadata *output = nullptr;
    // Input message buffer, sized from the input metadata's message length in prepare.
    std::vector<unsigned char> values;
    // Output message buffer; each fetched row overwrites it.
    std::vector<unsigned char> row;
};

// Writes the values into the input message in the types the statement asks.
void writeValues(ThrowStatusWrapper &status, Prepared &prepared, const NativeQuery &query)
{
    IUtil *util = fb_get_master_interface()->getUtilInterface();
    IMessageMetadata *metadata = prepared.input;
    std::vector<unsigned char> &buffer = prepared.values;
    for (unsigned i = 0; i < metadata->getCount(&status); ++i) {
        unsigned char *data = buffer.data() + metadata->getOffset(&status, i);
        *reinterpret_cast<short *>(buffer.data() + metadata->getNullOffset(&status, i)) = 0;
        // The low bit of a Firebird SQL type marks it as nullable. Clearing it lets SQL_LONG and
        // the other constants match either way.
        const unsigned type = metadata->getType(&status, i) & ~1u;
        const auto &value = query.values.at(i);
        if (const int *number = std::get_if<int>(&value)) {
            // An int is stored in the width the statement declared. A SMALLINT parameter takes it
            // through static_cast, with no range check.
            if (type == SQL_LONG)
                *reinterpret_cast<ISC_LONG *>(data) = *number;
            else if (type == SQL_SHORT)
                *reinterpret_cast<ISC_SHORT *>(data) = static_cast<ISC_SHORT>(*number);
            else if (type == SQL_INT64)
                *reinterpret_cast<ISC_INT64 *>(data) = *number;
            else
                throw std::runtime_error("tipo de parâmetro inteiro não previsto: " + query.sql);
        } else {
            // A value that is not an int is the Date alternative; encodeDate turns year, month and
            // day into Firebird's date encoding.
            const NativeQuery::Date date = std::get<NativeQuery::Date>(value);
            const ISC_DATE encoded = util->encodeDate(date.year, date.month, date.day);
            // A timestamp parameter gets the date with a zero time part, that is, midnight.
            if (type == SQL_TYPE_DATE) {
                *reinterpret_cast<ISC_DATE *>(data) = encoded;
            } else if (type == SQL_TIMESTAMP) {
                *reinterpret_cast<ISC_TIMESTAMP *>(data) = ISC_TIMESTAMP{encoded, 0};
            } else {
                throw std::runtime_error("tipo de parâmetro de data não previsto: " + query.sql);
            }
        }
    }
}

Prepared prepare(ThrowStatusWrapper &status, IAttachment *attachment, ITransaction *transaction,
                 const std::string &sql)
{
    Prepared prepared;
    // Prepares the statement in dialect 3 (SQL_DIALECT_V6) with its metadata prefetched. Both
    // message buffers are then sized from that metadata, so writeValues and fetchNext can write
    // into them.
    prepared.statement = attachment->prepare(&status, transaction, 0, sql.c_str(), SQL_DIALECT_V6,
                                             IStatement::PREPARE_PREFETCH_METADATA);
    prepared.input = prepared.statement->getInputMetadata(&status);
    prepared.output = prepared.statement->getOutputMetadata(&status);
    prepared.values.resize(prepared.input->getMessageLength(&status));
    prepared.row.resize(prepared.output->getMessageLength(&status));
    return prepared;
}

void release(ThrowStatusWrapper &status, Prepared &prepared)
{
    // The metadata objects are released and then the statement is freed; free reports its errors
    // by throwing through `status`.
    prepared.input->release();
    prepared.output->release();
    prepared.statement->free(&status);
}

} // namespace

NativeConnection::NativeConnection(const std::string &database, const std::string &user, const std::string &password)
{
    IMaster *master = fb_get_master_interface();
    ThrowStatusWrapper status(master->getStatus());
    try {
        // The parameter block carries the user name, the password and character set NONE.
        IXpbBuilder *dpb = master->getUtilInterface()->getXpbBuilder(&status, IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(&status, isc_dpb_user_name, user.c_str());
        dpb->insertString(&status, isc_dpb_password, password.c_str());
        dpb->insertString(&status, isc_dpb_lc_ctype, "NONE"); // as the program's driver attaches
        m_attachment = master->getDispatcher()->attachDatabase(&status, database.c_str(), dpb->getBufferLength(&status),
                                                               dpb->getBuffer(&status));
        dpb->dispose();
        // The status wrapper comes fresh from the master interface, so it is disposed on the
        // success path as well as in the handler.
        status.dispose();
    } catch (const FbException &error) {
        // The message is formatted and the wrapper disposed before rethrowing, so callers only see
        // std::runtime_error.
        const std::string message = messageOf(error);
        status.dispose();
        throw std::runtime_error(message);
    }
}

NativeConnection::~NativeConnection()
{
    // A destructor must not throw: when detach fails, the attachment is only released.
    ThrowStatusWrapper status(fb_get_master_interface()->getStatus());
    try {
        m_attachment->detach(&status);
    } catch (const FbException &) {
        m_attachment->release();
    }
    status.dispose();
}

long long NativeConnection::fetchEveryRow(const std::vector<NativeQuery> &queries)
{
    ThrowStatusWrapper status(fb_get_master_interface()->getStatus());
    ITransaction *transaction = nullptr;
    // One total, summed over all the queries.
    long long rows = 0;
    try {
        // The transaction is started with no parameter block, so it has the server's default
        // settings.
        transaction = m_attachment->startTransaction(&status, 0, nullptr);
        for (const NativeQuery &query : queries) {
            Prepared prepared = prepare(status, m_attachment, transaction, query.sql);
            writeValues(status, prepared, query);
            IResultSet *cursor = prepared.statement->openCursor(&status, transaction, prepared.input,
                                                                prepared.values.data(), prepared.output, 0);
            // Each row lands in prepared.row and is overwritten by the next one; only the count is
            // kept.
            while (cursor->fetchNext(&status, prepared.row.data()) == IStatus::RESULT_OK)
                ++rows;
            cursor->close(&status);
            release(status, prepared);
        }
        // The queries only read, so the commit just ends the transaction.
        transaction->commit(&status);
        status.dispose();
    } catch (const FbException &error) {
        const std::string message = messageOf(error);
        // transaction is still null when startTransaction itself threw.
        if (transaction)
            transaction->release(); // rolls back
        status.dispose();
        throw std::runtime_error(message);
    }
    return rows;
}
