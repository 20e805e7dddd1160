/*
 * Sends one ICMP echo request over IPv4 and waits for the matching reply within a time limit. The
 * host is resolved first, then a socket is opened for this one call, and the request is built,
 * summed and sent. The receive loop drops whatever is not the answer to this request, told apart
 * by a sequence number that the pinger keeps between calls. A timeout gives an empty result, while
 * a failure to resolve, open, send or poll throws PingError.
 */
#include "core/benchmark/IcmpPinger.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QHostInfo>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace core::benchmark {

namespace {

// Closes the socket on every way out.
class Socket
{
public:
    Socket()
        : m_fd(::socket(AF_INET, SOCK_DGRAM, IPPROTO_ICMP))
    {
        // Throwing from the constructor means the destructor does not run, so close() never gets a
        // negative descriptor.
        if (m_fd < 0)
            throw PingError(std::string("ICMP socket: ") + std::strerror(errno));
    }
    ~Socket() { ::close(m_fd); }
    Socket(const Socket &) = delete;
    Socket &operator=(const Socket &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// Adds the data as big-endian 16-bit words, an odd last byte counting as the high half of a word,
// and returns the complement of the sum.
quint16 checksum(const unsigned char *data, size_t length)
{
    quint32 sum = 0;
    for (size_t i = 0; i + 1 < length; i += 2)
        sum += quint32(data[i] << 8 | data[i + 1]);
    if (length % 2)
        sum += quint32(data[length - 1] << 8);
    // Folds the carries back into the low 16 bits: 0x1fffe becomes 0xfffe + 1 = 0xffff.
    while (sum >> 16)
        sum = (sum & 0xffff) + (sum >> 16);
    return quint16(~sum);
}

QHostAddress resolve(const QString &host)
{
    QHostAddress address(host);
    // An IPv4 literal needs no lookup; any other text goes through fromName(), which blocks until
    // the lookup ends.
    if (!address.isNull() && address.protocol() == QAbstractSocket::IPv4Protocol)
        return address;
    const QHostInfo info = QHostInfo::fromName(host);
    for (const QHostAddress &candidate : info.addresses()) {
        if (candidate.protocol() == QAbstractSocket::IPv4Protocol)
            return candidate;
    }
    throw PingError("unknown host " + host.toStdString());
}

} // namespace

std::optional<EchoReply> IcmpPinger::echo(const QString &host, int timeoutMs)
{
    const QHostAddress target = resolve(host);
    Socket socket;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(target.toIPv4Address());

    unsigned char request[sizeof(icmphdr) + 16] = {};
    auto *header = reinterpret_cast<icmphdr *>(request);
    header->type = ICMP_ECHO;
    header->un.echo.sequence = htons(++m_sequence);
    std::memcpy(request + sizeof(icmphdr), "velmaris-latency", 16);
    // The checksum field must still be zero here, since it lies within the summed bytes.
    const quint16 sum = checksum(request, sizeof request);
    header->checksum = htons(sum);

    QElapsedTimer clock;
    clock.start();
    if (::sendto(socket.fd(), request, sizeof request, 0, reinterpret_cast<sockaddr *>(&to),
                 sizeof to)
        < 0)
        throw PingError(std::string("ping: ") + std::strerror(errno));
    for (;;) {
        // The time left is worked out anew on each pass, so interrupted polls and unrelated
        // packets do not extend the wait beyond timeoutMs.
        const int left = timeoutMs - int(clock.elapsed());
        if (left <= 0)
            return std::nullopt;
        pollfd wait{socket.fd(), POLLIN, 0};
        const int ready = ::poll(&wait, 1, left);
        if (ready < 0 && errno != EINTR)
            throw PingError(std::string("ping: ") + std::strerror(errno));
        if (ready <= 0)
            continue;
        unsigned char reply[1500];
        sockaddr_in from{};
        socklen_t fromLength = sizeof from;
        const ssize_t received = ::recvfrom(socket.fd(), reply, sizeof reply, 0,
                                            reinterpret_cast<sockaddr *>(&from), &fromLength);
        if (received < ssize_t(sizeof(icmphdr)))
            continue;
        const auto *answer = reinterpret_cast<const icmphdr *>(reply);
        // A late answer to an earlier request carries an older sequence number and is skipped.
        if (answer->type != ICMP_ECHOREPLY || answer->un.echo.sequence != htons(m_sequence))
            continue;
        return EchoReply{QHostAddress(ntohl(from.sin_addr.s_addr)).toString(),
                         int(clock.elapsed())};
    }
}

} // namespace core::benchmark
