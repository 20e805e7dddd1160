#pragma once

#include "core/messaging/FileStore.h"
#include "core/messaging/RegisteredClientList.h"
#include "core/messaging/RegisteredSWList.h"
#include "core/messaging/UploadReceiver.h"

#include <QByteArray>
#include <QStringList>

#include <optional>

namespace core {
class Clock;
}

namespace core::messaging {

class PushTarget;

// The server half of the messaging extension: the registered clients and
// software, relaying between sessions, the counters, unique numbers and the file
// store. It knows sessions only by id; the host feeds it requests and ends of
// sessions and delivers its pushes. The host calls it from one thread, which
// serialises every list operation.
class MessagingEngine
{
public:
    struct Reply
    {
        qint32 result = 0;
        QByteArray data;
    };

    // A session keeps at most this many software registrations; one more is
    // refused with result::limitReached, so no session grows the server's memory.
    static constexpr qsizetype maxSoftwarePerSession = 64;

    MessagingEngine(const Clock &clock, FileStore store, PushTarget &pushTarget);

    // Empty when the message number is not one of ours.
    std::optional<Reply> handle(quint32 sessionId, quint32 messageNumber, QByteArrayView request);
    void sessionEnded(quint32 sessionId);
    // An upload request of `requestSize` bytes, taken in pieces as it arrives.
    UploadReceiver beginUpload(qsizetype requestSize) const { return {m_store, requestSize}; }

    // Relays from the server itself (sender 0).
    void broadcastDataMessage(const QByteArray &data, quint32 recipientSessionId = 0,
                              quint32 messageId = 0);
    void broadcastTextMessage(QStringView text, quint32 messageId = 0,
                              quint32 recipientSessionId = 0);

    QStringList statsCaptions() const;
    QStringList statsValues() const;
    void clearStats();

    const RegisteredClientList &clients() const { return m_clients; }
    const RegisteredSWList &software() const { return m_software; }
    quint64 messagesSent() const { return m_messagesSent; }
    quint64 bytesSent() const { return m_bytesSent; }

private:
    Reply dispatch(quint32 sessionId, quint32 messageNumber, QByteArrayView request);
    Reply registerSoftware(quint32 sessionId, QByteArrayView request);
    void relay(quint32 senderSessionId, quint32 recipientSessionId, quint32 messageId,
               const QByteArray &data);

    const Clock &m_clock;
    FileStore m_store;
    PushTarget &m_pushTarget;
    RegisteredClientList m_clients;
    RegisteredSWList m_software;
    quint64 m_messagesSent = 0;
    quint64 m_bytesSent = 0;
    quint32 m_nextUniqueNumber = 1;
};

} // namespace core::messaging
