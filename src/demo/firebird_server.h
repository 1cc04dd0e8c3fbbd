#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A Firebird server of the caller's own, for the tests and the benchmarks:
// the installed server binary run on a free loopback port with a private
// configuration, security database, lock and temporary folders, so it
// neither needs nor disturbs a system service.
// A database file it serves must not be opened by an embedded engine while
// it runs: with separate lock folders neither would see the other.
class FirebirdServer
{
public:
    FirebirdServer();
    ~FirebirdServer(); // stops the server
    FirebirdServer(const FirebirdServer &) = delete;
    FirebirdServer &operator=(const FirebirdServer &) = delete;

    // Adds a login to the private security database; only while stopped.
    // Empty on success, else what went wrong.
    QString createLogin(const QString &user, const QString &password);

    // Starts the server and waits until it accepts connections. Empty on
    // success, else what went wrong.
    QString start();
    void stop();
    bool isRunning() const;

    // The server as Kebo.ini's Servidor names it: "127.0.0.1/port".
    QString host() const;
    quint16 port() const { return m_port; }

    // A loopback port that nothing listens on, for a server that is down.
    static quint16 freePort();

private:
    QProcessEnvironment environment() const;
    QString runIsql(const QString &script);

    QTemporaryDir m_root;
    quint16 m_port = 0;
    QProcess m_process;
};
