/*
 * Implements TurnRelay with POSIX sockets. The constructor binds a listener on a free loopback
 * port, opens a stop pipe, then runs serve on its own thread. serve waits in one poll on the stop
 * pipe, the listener and both ends of every link. It copies whatever arrives at one end to the
 * other through a single buffer and updates the atomic counters that counts reads from other
 * threads. A byte written to the stop pipe by the destructor ends the loop; serve closes its links
 * and the destructor closes the rest after joining.
 */
#include "app/turn_relay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <vector>

namespace {

sockaddr_in loopback(quint16 port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Small requests leave at once, as the client sent them.
void sendAtOnce(int fd)
{
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

// send may write only part of the data, so this loops until every byte is out and retries on
// EINTR. MSG_NOSIGNAL makes a closed peer return an error instead of raising SIGPIPE. An error or
// zero bytes written returns false.
bool writeAll(int fd, const char *data, ssize_t size)
{
    while (size > 0) {
        const ssize_t written = ::send(fd, data, size_t(size), MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

// One client's connection and the relay's own to the server for it.
struct Link
{
    // Both descriptors belong to the link and are closed together by closeLink.
    int client;
    int server;
    bool clientsTurn = true; // the client's next bytes open a turn
};

} // namespace

TurnRelay::TurnRelay(quint16 serverPort)
    : m_serverPort(serverPort)
{
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof address;
    // Any failure in this chain closes the listener and throws. The pipe is opened last, so
    // nothing else is left open.
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        || ::listen(m_listener, 16) != 0
        || ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) != 0
        || ::pipe(m_stopPipe) != 0) {
        if (m_listener >= 0)
            ::close(m_listener);
        throw std::runtime_error("o retransmissor não abriu uma porta no 127.0.0.1");
    }
    // getsockname filled in the port the system chose for port 0.
    m_port = ntohs(address.sin_port);
    // The thread starts last, once every member that serve reads is set.
    m_thread = std::thread([this] { serve(); });
}

TurnRelay::~TurnRelay()
{
    // Any byte on the pipe wakes the poll in serve, which then stops.
    const char stop = 0;
    (void)!::write(m_stopPipe[1], &stop, 1);
    // The join comes before the closes, so serve never polls a descriptor that has been closed.
    m_thread.join();
    ::close(m_listener);
    ::close(m_stopPipe[0]);
    ::close(m_stopPipe[1]);
}

TurnRelay::Counts TurnRelay::counts() const
{
    return {m_turns.load(), m_bytesToServer.load(), m_bytesToClients.load()};
}

void TurnRelay::serve()
{
    // The links are owned by the serving thread alone; only the counters and delay are shared.
    std::vector<Link> links;
    std::vector<char> buffer(64 * 1024);
    const auto closeLink = [&links](std::size_t index) {
        ::close(links[index].client);
        ::close(links[index].server);
        links.erase(links.begin() + std::ptrdiff_t(index));
    };
    for (;;) {
        // The list is rebuilt on every pass to match the links after accepts and closes. Index 0
        // is the stop pipe and 1 is the listener; link i has its client at 2+2i and its server at
        // 3+2i.
        std::vector<pollfd> watched{{m_stopPipe[0], POLLIN, 0}, {m_listener, POLLIN, 0}};
        for (const Link &link : links) {
            watched.push_back({link.client, POLLIN, 0});
            watched.push_back({link.server, POLLIN, 0});
        }
        // The wait has no timeout. EINTR is retried, and any other poll error ends the serving.
        if (::poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        // A stop request wins over any data still pending.
        if (watched[0].revents)
            break;
        // Links are closed from the last, so the indexes before stay valid.
        for (std::size_t i = links.size(); i-- > 0;) {
            Link &link = links[i];
            const pollfd &fromClient = watched[2 + 2 * i];
            const pollfd &fromServer = watched[3 + 2 * i];
            bool open = true;
            // Non-zero revents also covers hang-up and error. recv then returns 0 or -1, and the
            // link closes.
            if (fromClient.revents) {
                const ssize_t size = ::recv(link.client, buffer.data(), buffer.size(), 0);
                // A turn opens with the first client bytes after the server has answered. A query
                // sent in two pieces counts one turn; after the server replies, the next send
                // counts a second. The delay sleeps the whole serving thread, so every link waits.
                if (size > 0 && link.clientsTurn) {
                    ++m_turns;
                    link.clientsTurn = false;
                    const std::chrono::microseconds delay = m_delay.load();
                    if (delay.count() > 0)
                        std::this_thread::sleep_for(delay);
                }
                // Counted before they pass: whoever sees them arrive sees them counted.
                if (size > 0)
                    m_bytesToServer += size;
                // Zero bytes, meaning the peer closed, or an error closes the link.
                open = size > 0 && writeAll(link.server, buffer.data(), size);
            }
            // The server side is skipped when the client side already decided to close.
            if (open && fromServer.revents) {
                const ssize_t size = ::recv(link.server, buffer.data(), buffer.size(), 0);
                if (size > 0) {
                    m_bytesToClients += size;
                    // Bytes from the server end the client's turn, so the client's next send
                    // counts anew.
                    link.clientsTurn = true;
                }
                open = size > 0 && writeAll(link.client, buffer.data(), size);
            }
            if (!open)
                closeLink(i);
        }
        // Accepting after the link loop appends the new link after the indexes used above, keeping
        // them valid for this pass.
        if (watched[1].revents) {
            const int client = ::accept(m_listener, nullptr, nullptr);
            if (client < 0)
                continue;
            const int server = ::socket(AF_INET, SOCK_STREAM, 0);
            const sockaddr_in address = loopback(m_serverPort);
            // Each client gets its own blocking connect to the server. If that fails, the client
            // is dropped and serving goes on.
            if (server < 0 || ::connect(server, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
                ::close(client);
                if (server >= 0)
                    ::close(server);
                continue;
            }
            // With TCP_NODELAY on both sides, small requests and replies are not held back.
            sendAtOnce(client);
            sendAtOnce(server);
            links.push_back({client, server});
        }
    }
    // On stop, the links still open are closed, last first.
    while (!links.empty())
        closeLink(links.size() - 1);
}
