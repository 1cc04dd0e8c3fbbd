#pragma once

#include <QString>
#include <stdexcept>

// Error raised to the caller with a message meant for the user (Portuguese).
class SigfisError : public std::runtime_error
{
public:
    explicit SigfisError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }

    QString message() const { return m_message; }

private:
    QString m_message;
};
