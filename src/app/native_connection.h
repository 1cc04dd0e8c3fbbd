#pragma once

#include <string>
#include <variant>
#include <vector>

// A query for the Firebird client's own interface: the SQL text with "?"
// markers and the value of each marker in order (a whole number or a date as
// year, month, day).
struct NativeQuery
{
    struct Date
    {
        int year;
        int month;
        int day;
    };
    std::string sql;
    std::vector<std::variant<int, Date>> values;
};

namespace Firebird {
class IAttachment;
}

// An attachment through the Firebird client's object interface, with no Qt
// in between: the lower bound of any reading of the same rows.
class NativeConnection
{
public:
    // Throws std::runtime_error with the server's message.
    NativeConnection(const std::string &database, const std::string &user, const std::string &password);
    ~NativeConnection();
    NativeConnection(const NativeConnection &) = delete;
    NativeConnection &operator=(const NativeConnection &) = delete;

    // Executes every query in one transaction and fetches every row into the
    // client's buffers; gives the number of rows. Throws std::runtime_error.
    long long fetchEveryRow(const std::vector<NativeQuery> &queries);

private:
    Firebird::IAttachment *m_attachment = nullptr;
};
