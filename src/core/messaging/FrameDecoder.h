#pragma once

#include "core/messaging/Frame.h"

#include <QByteArray>

#include <optional>

namespace core::messaging {

// Cuts frames out of the bytes received so far. A frame over the size limit or of
// an unknown kind makes the decoder fail for good: the peer is not one of ours.
// Frames up to `maxBufferedPayload` are collected whole; a larger one (up to
// Frame::maxPayload) can only be taken in pieces: header() first, then take().
class FrameDecoder
{
public:
    // A frame without its payload; payloadSize is what the header declares.
    struct Header
    {
        Frame::Kind kind = Frame::Kind::Request;
        quint32 number = 0;
        qint32 result = 0;
        qsizetype payloadSize = 0;
    };

    explicit FrameDecoder(qsizetype maxBufferedPayload = Frame::maxPayload)
        : m_maxBuffered(maxBufferedPayload)
    {
    }

    void append(const QByteArray &bytes) { m_buffer.append(bytes); }
    std::optional<Frame> next();
    // The next frame's header once it has come, without taking it.
    std::optional<Header> header();
    // Takes the header header() returned; its payload then comes through take().
    void skipHeader();
    // Up to `maxBytes` of what has come.
    QByteArray take(qsizetype maxBytes);
    bool failed() const { return m_failed; }
    qsizetype buffered() const { return m_buffer.size() - m_pos; }
    // The memory the decoder holds for what has not been taken yet.
    qsizetype held() const { return m_buffer.capacity(); }

private:
    void consume(qsizetype bytes);

    QByteArray m_buffer;
    qsizetype m_pos = 0;
    qsizetype m_maxBuffered;
    bool m_failed = false;
};

} // namespace core::messaging
