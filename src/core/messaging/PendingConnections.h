#pragma once

#include <QHash>
#include <QHostAddress>
#include <QList>

#include <vector>

namespace core::messaging {

// Bounds the connections that have not yet proved the secret, in total and per
// peer address, so sockets that never authenticate cannot use up the server's
// descriptors. A new connection is always let in; when a bound is reached the
// oldest waiting connection of its own address, or else of the address with the
// most waiting, makes room. A client that authenticates within moments is
// therefore not locked out by a flood, whichever bound the flood reaches.
class PendingConnections
{
public:
    struct Limits
    {
        int total = 256;
        int perAddress = 16;
    };

    explicit PendingConnections(Limits limits)
        : m_limits(limits)
    {
    }

    // The limits for a process that may open `descriptorLimit` files: the
    // waiting connections keep to a quarter of them.
    static Limits forDescriptorLimit(quint64 descriptorLimit);

    const Limits &limits() const { return m_limits; }
    qsizetype count() const { return m_count; }

    // Records a new waiting connection; returns the connections to close to make room.
    std::vector<quint32> admit(quint32 sessionId, const QHostAddress &address);
    // The connection authenticated or ended.
    void remove(quint32 sessionId);

private:
    quint32 takeOldest(const QHostAddress &address);

    Limits m_limits;
    QHash<QHostAddress, QList<quint32>> m_byAddress; // oldest first
    QHash<quint32, QHostAddress> m_addressOf;
    qsizetype m_count = 0;
};

} // namespace core::messaging
