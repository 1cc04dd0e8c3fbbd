#include "app/turn_relay.h"

#include <QElapsedTimer>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Builds an IPv4 address, with the port converted to network byte order.
sockaddr_in address(const char *host, quint16 port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    ::inet_pton(AF_INET, host, &address.sin_addr);
    return address;
}

// Returns the connected descriptor, or -1 after closing the socket if the connection is refused.
int connectTo(const char *host, quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in to = address(host, port);
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&to), sizeof to) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void sendText(int fd, const QByteArray &text)
{
    // MSG_NOSIGNAL makes a send to a closed connection return an error instead of raising SIGPIPE.
    // A short send fails the comparison, which returns from this helper only.
    QCOMPARE(::send(fd, text.constData(), size_t(text.size()), MSG_NOSIGNAL), ssize_t(text.size()));
}

// recv may return fewer bytes than asked, so the function loops until size bytes have arrived. It
// stops early when the peer closes or an error occurs and returns only what arrived, so an empty
// result means the other end closed.
QByteArray receive(int fd, qsizetype size)
{
    QByteArray received(size, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < size) {
        const ssize_t n = ::recv(fd, received.data() + got, size_t(size - got), 0);
        if (n <= 0)
            break;
        got += n;
    }
    return received.left(got);
}

// A server on the loopback that the relay passes to, with the end the
// relay's connection reaches.
class Peer
{
public:
    Peer()
    {
        // Binding port 0 lets the system pick a free port, and getsockname then reads back the
        // port that was chosen.
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in any = address("127.0.0.1", 0);
        socklen_t length = sizeof any;
        ::bind(m_listener, reinterpret_cast<sockaddr *>(&any), sizeof any);
        ::listen(m_listener, 4);
        ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&any), &length);
        m_port = ntohs(any.sin_port);
    }
    ~Peer()
    {
        if (m_served >= 0)
            ::close(m_served);
        ::close(m_listener);
    }
    quint16 port() const { return m_port; }
    int accept()
    {
        // The accepted descriptor is kept so that the destructor closes it together with the
        // listener.
        m_served = ::accept(m_listener, nullptr, nullptr);
        return m_served;
    }

private:
    int m_listener = -1;
    int m_served = -1;
    quint16 m_port = 0;
};

} // namespace

class TestTurnRelay : public QObject
{
    Q_OBJECT

private slots:
    // Sends before any answer make one turn; the client's next send after
    // an answer makes the next. Every byte passes, counted on its way.
    void countsTurnsAndBytes()
    {
        Peer peer;
        TurnRelay relay(peer.port());
        const int client = connectTo("127.0.0.1", relay.port());
        QVERIFY(client >= 0);
        const int server = peer.accept();
        QVERIFY(server >= 0);

        sendText(client, "ab");
        QCOMPARE(receive(server, 2), QByteArray("ab"));
        sendText(client, "c");
        QCOMPARE(receive(server, 1), QByteArray("c"));
        // "ab" and "c" were both sent before any answer, so they count as one turn.
        QCOMPARE(relay.counts().turns, 1);
        sendText(server, "xy");
        QCOMPARE(receive(client, 2), QByteArray("xy"));
        sendText(server, "z");
        QCOMPARE(receive(client, 1), QByteArray("z"));
        sendText(client, "d");
        QCOMPARE(receive(server, 1), QByteArray("d"));

        const TurnRelay::Counts counts = relay.counts();
        // Turn 1 is "ab" and "c", which make 3 bytes; turn 2 is "d". That gives 4 bytes to the
        // server. The answers "xy" and "z" give 3 bytes to clients.
        QCOMPARE(counts.turns, 2);
        QCOMPARE(counts.bytesToServer, 4);
        QCOMPARE(counts.bytesToClients, 3);
        // A client that leaves closes its server connection too.
        ::close(client);
        // An empty receive means the relay closed its server-side connection after the client
        // left.
        QCOMPARE(receive(server, 1), QByteArray());
    }

    // Each turn waits the delay before it reaches the server.
    void delaysEachTurn()
    {
        Peer peer;
        TurnRelay relay(peer.port());
        relay.setDelayPerTurn(std::chrono::milliseconds(40));
        const int client = connectTo("127.0.0.1", relay.port());
        QVERIFY(client >= 0);
        const int server = peer.accept();
        QElapsedTimer timer;
        timer.start();
        for (int turn = 0; turn < 3; ++turn) {
            sendText(client, "?");
            QCOMPARE(receive(server, 1), QByteArray("?"));
            sendText(server, "!");
            QCOMPARE(receive(client, 1), QByteArray("!"));
        }
        // Three turns with a 40 ms delay each take at least 120 ms.
        QVERIFY(timer.elapsed() >= 120);
        QCOMPARE(relay.counts().turns, 3);
        ::close(client);
    }

    // Only 127.0.0.1 is listened on: another loopback address is refused.
    void listensOnlyOnTheLoopbackAddress()
    {
        Peer peer;
        TurnRelay relay(peer.port());
        const int other = connectTo("127.0.0.2", relay.port());
        QCOMPARE(other, -1);
        const int client = connectTo("127.0.0.1", relay.port());
        QVERIFY(client >= 0);
        ::close(client);
    }
};

QTEST_GUILESS_MAIN(TestTurnRelay)
#include "tst_turn_relay.moc"
