#pragma once

#include <QHash>
#include <QtGlobal>

#include <vector>

namespace core::messaging {

// Bounds the memory all authenticated sessions together hold for requests
// that have not come whole yet. Each session reads a request whole only up to
// Frame::maxBufferedRequest, but many sessions each sending a large request
// slowly would together make the server hold them all. When the total would
// pass the limit, the sessions holding the most make room, largest first
// (the one that just read may be among them): the server keeps to the bound,
// and those who hold most pay for it rather than everybody else.
class RequestMemory
{
public:
    explicit RequestMemory(qint64 limit)
        : m_limit(limit)
    {
    }

    qint64 limit() const { return m_limit; }
    qint64 total() const { return m_total; }

    // Records what the session now holds; returns the sessions to close, whose
    // holdings are already released, so the total keeps within the limit.
    std::vector<quint32> hold(quint32 sessionId, qint64 bytes);
    // The session ended.
    void release(quint32 sessionId);

private:
    qint64 m_limit;
    qint64 m_total = 0;
    QHash<quint32, qint64> m_held; // sessions holding anything
};

} // namespace core::messaging
