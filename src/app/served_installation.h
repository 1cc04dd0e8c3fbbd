#pragma once

#include "app/turn_relay.h"
#include "demo/firebird_server.h"
#include "shell/installation.h"

#include <QTemporaryDir>

#include <memory>

// An installation whose exercise database a Firebird server of the
// benchmark's own serves on the loopback, behind a relay that counts the
// turns: a copy of its Kebo.ini, in a folder of its own, names the relay as
// the server and the installation's folders as the server and this machine
// see them. The database must not be open in the embedded engine meanwhile.
class ServedInstallation
{
public:
    // Starts the server with the installation's login and the relay; throws
    // SigfisError with what went wrong.
    explicit ServedInstallation(const Installation &local);

    const Installation &installation() const { return m_installation; }
    TurnRelay &relay() { return *m_relay; }

private:
    QTemporaryDir m_folder;
    FirebirdServer m_server;
    std::unique_ptr<TurnRelay> m_relay;
    Installation m_installation;
};
