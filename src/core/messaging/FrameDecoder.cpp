#include "core/messaging/FrameDecoder.h"

#include <QtEndian>

namespace core::messaging {

std::optional<Frame> FrameDecoder::next()
{
    if (m_failed || m_buffer.size() - m_pos < Frame::headerSize)
        return std::nullopt;
    const char *p = m_buffer.constData() + m_pos;
    const auto length = qsizetype(qFromLittleEndian<quint32>(p));
    const auto kind = quint8(p[4]);
    if (length < Frame::headerSize - 4 || length - (Frame::headerSize - 4) > Frame::maxPayload
        || kind < quint8(Frame::Kind::Challenge) || kind > quint8(Frame::Kind::Push)) {
        m_failed = true;
        return std::nullopt;
    }
    if (m_buffer.size() - m_pos < 4 + length)
        return std::nullopt;
    Frame frame;
    frame.kind = Frame::Kind(kind);
    frame.number = qFromLittleEndian<quint32>(p + 5);
    frame.result = qFromLittleEndian<qint32>(p + 9);
    frame.payload = m_buffer.sliced(m_pos + Frame::headerSize, length - (Frame::headerSize - 4));
    m_pos += 4 + length;
    // Drop consumed bytes once they outweigh what is left, so the buffer stays small.
    if (m_pos > m_buffer.size() / 2) {
        m_buffer.remove(0, m_pos);
        m_pos = 0;
    }
    return frame;
}

} // namespace core::messaging
