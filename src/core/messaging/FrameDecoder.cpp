#include "core/messaging/FrameDecoder.h"

#include <QtEndian>

namespace core::messaging {

std::optional<FrameDecoder::Header> FrameDecoder::header()
{
    if (m_failed || buffered() < Frame::headerSize)
        return std::nullopt;
    const char *p = m_buffer.constData() + m_pos;
    const auto length = qsizetype(qFromLittleEndian<quint32>(p));
    const auto kind = quint8(p[4]);
    if (length < Frame::headerSize - 4 || length - (Frame::headerSize - 4) > Frame::maxPayload
        || kind < quint8(Frame::Kind::Challenge) || kind > quint8(Frame::Kind::Push)) {
        m_failed = true;
        return std::nullopt;
    }
    return Header{Frame::Kind(kind), qFromLittleEndian<quint32>(p + 5),
                  qFromLittleEndian<qint32>(p + 9), length - (Frame::headerSize - 4)};
}

std::optional<Frame> FrameDecoder::next()
{
    const std::optional<Header> head = header();
    if (!head)
        return std::nullopt;
    if (head->payloadSize > m_maxBuffered) {
        m_failed = true;
        return std::nullopt;
    }
    if (buffered() < Frame::headerSize + head->payloadSize)
        return std::nullopt;
    Frame frame;
    frame.kind = head->kind;
    frame.number = head->number;
    frame.result = head->result;
    frame.payload = m_buffer.sliced(m_pos + Frame::headerSize, head->payloadSize);
    consume(Frame::headerSize + head->payloadSize);
    return frame;
}

void FrameDecoder::skipHeader()
{
    consume(Frame::headerSize);
}

QByteArray FrameDecoder::take(qsizetype maxBytes)
{
    const qsizetype size = qMin(maxBytes, buffered());
    QByteArray bytes = m_buffer.sliced(m_pos, size);
    consume(size);
    return bytes;
}

void FrameDecoder::consume(qsizetype bytes)
{
    m_pos += bytes;
    // Drop consumed bytes once they outweigh what is left, so the buffer stays
    // small, and give back the room a large frame took once it has gone.
    if (m_pos == m_buffer.size()) {
        m_buffer.clear();
        m_pos = 0;
    } else if (m_pos > m_buffer.size() / 2) {
        m_buffer.remove(0, m_pos);
        m_pos = 0;
        if (m_buffer.capacity() > 2 * m_buffer.size() + 64 * 1024)
            m_buffer.squeeze();
    }
}

} // namespace core::messaging
