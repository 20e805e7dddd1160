#include "core/messaging/PendingConnections.h"

#include <algorithm>

namespace core::messaging {

PendingConnections::Limits PendingConnections::forDescriptorLimit(quint64 descriptorLimit)
{
    Limits limits;
    limits.total = int(std::clamp<quint64>(descriptorLimit / 4, 4, quint64(limits.total)));
    limits.perAddress = std::min(limits.perAddress, limits.total);
    return limits;
}

std::vector<quint32> PendingConnections::admit(quint32 sessionId, const QHostAddress &address)
{
    std::vector<quint32> evicted;
    if (m_byAddress.value(address).size() >= m_limits.perAddress) {
        evicted.push_back(takeOldest(address));
    } else if (m_count >= m_limits.total) {
        const auto busiest = std::max_element(
            m_byAddress.cbegin(), m_byAddress.cend(),
            [](const QList<quint32> &a, const QList<quint32> &b) { return a.size() < b.size(); });
        evicted.push_back(takeOldest(busiest.key()));
    }
    m_byAddress[address].append(sessionId);
    m_addressOf.insert(sessionId, address);
    ++m_count;
    return evicted;
}

void PendingConnections::remove(quint32 sessionId)
{
    const auto found = m_addressOf.constFind(sessionId);
    if (found == m_addressOf.cend())
        return;
    const QHostAddress address = *found;
    m_addressOf.erase(found);
    QList<quint32> &sessions = m_byAddress[address];
    sessions.removeOne(sessionId);
    if (sessions.isEmpty())
        m_byAddress.remove(address);
    --m_count;
}

quint32 PendingConnections::takeOldest(const QHostAddress &address)
{
    const quint32 oldest = m_byAddress.value(address).constFirst();
    remove(oldest);
    return oldest;
}

} // namespace core::messaging
