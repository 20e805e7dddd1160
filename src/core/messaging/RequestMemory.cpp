/*
 * Keeps one byte count per session and their running sum, and evicts the largest holders while the
 * sum is over the limit.
 */
#include "core/messaging/RequestMemory.h"

#include <algorithm>

namespace core::messaging {

std::vector<quint32> RequestMemory::hold(quint32 sessionId, qint64 bytes)
{
    // The new figure replaces the old one. With a limit of 100, A holding 60 and B going from 30
    // to 50, the total becomes 110, A is closed and 50 remains.
    release(sessionId);
    if (bytes > 0) {
        m_held.insert(sessionId, bytes);
        m_total += bytes;
    }
    std::vector<quint32> closed;
    while (m_total > m_limit) {
        const auto largest = std::max_element(m_held.cbegin(), m_held.cend());
        closed.push_back(largest.key());
        release(largest.key());
    }
    return closed;
}

void RequestMemory::release(quint32 sessionId)
{
    m_total -= m_held.take(sessionId);
}

} // namespace core::messaging
