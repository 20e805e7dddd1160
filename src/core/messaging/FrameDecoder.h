#pragma once

#include "core/messaging/Frame.h"

#include <QByteArray>

#include <optional>

namespace core::messaging {

// Cuts frames out of the bytes received so far. A frame over the size limit or of
// an unknown kind makes the decoder fail for good: the peer is not one of ours.
class FrameDecoder
{
public:
    void append(const QByteArray &bytes) { m_buffer.append(bytes); }
    std::optional<Frame> next();
    bool failed() const { return m_failed; }
    qsizetype buffered() const { return m_buffer.size() - m_pos; }

private:
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    bool m_failed = false;
};

} // namespace core::messaging
