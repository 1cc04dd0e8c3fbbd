#pragma once

#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <thread>

// A relay on the loopback between database clients and their server, for
// the benchmarks: it passes every byte both ways and counts the turns of the
// talk, one each time a client sends after it has received (one round trip
// on a real link), and the bytes each way. It can wait before passing on the
// first bytes of each turn, as a slower link would. It listens on 127.0.0.1
// only, on a free port, and serves from a thread of its own.
class TurnRelay
{
public:
    struct Counts
    {
        qint64 turns = 0;
        qint64 bytesToServer = 0;
        qint64 bytesToClients = 0;
    };

    // Relays to the server on the loopback port. Throws std::runtime_error
    // when it cannot listen.
    explicit TurnRelay(quint16 serverPort);
    ~TurnRelay(); // closes every connection
    TurnRelay(const TurnRelay &) = delete;
    TurnRelay &operator=(const TurnRelay &) = delete;

    quint16 port() const { return m_port; }
    // Since the relay started, of every connection.
    Counts counts() const;
    void setDelayPerTurn(std::chrono::microseconds delay) { m_delay = delay; }

private:
    void serve();

    quint16 m_serverPort;
    quint16 m_port = 0;
    int m_listener = -1;
    int m_stopPipe[2] = {-1, -1};
    std::atomic<qint64> m_turns{0};
    std::atomic<qint64> m_bytesToServer{0};
    std::atomic<qint64> m_bytesToClients{0};
    std::atomic<std::chrono::microseconds> m_delay{std::chrono::microseconds(0)};
    std::thread m_thread;
};
