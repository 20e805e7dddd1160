#include "core/messaging/MessagingEngine.h"

#include "core/app/Clock.h"
#include "core/messaging/MessageCodec.h"
#include "core/messaging/Protocol.h"
#include "core/messaging/PushTarget.h"
#include "core/text/CodePage1250.h"

#include <algorithm>

namespace core::messaging {

namespace {

MessagingEngine::Reply int32Reply(qint32 value)
{
    return {result::ok, codec::encodeInt32(quint32(value))};
}

} // namespace

MessagingEngine::MessagingEngine(const Clock &clock, FileStore store, PushTarget &pushTarget)
    : m_clock(clock)
    , m_store(std::move(store))
    , m_pushTarget(pushTarget)
{
}

std::optional<MessagingEngine::Reply>
MessagingEngine::handle(quint32 sessionId, quint32 messageNumber, QByteArrayView request)
{
    if (messageNumber < quint32(MessageNumber::RegisterClient)
        || messageNumber > quint32(MessageNumber::OwnSessionId)
        || messageNumber == quint32(MessageNumber::RelayedMessage))
        return std::nullopt;
    try {
        return dispatch(sessionId, messageNumber, request);
    } catch (const BadRequestError &) {
        return Reply{result::badRequest, {}};
    }
}

MessagingEngine::Reply MessagingEngine::dispatch(quint32 sessionId, quint32 messageNumber,
                                                 QByteArrayView request)
{
    switch (MessageNumber(messageNumber)) {
    case MessageNumber::RegisterClient: {
        const RegisterClientRequest registration = codec::decodeRegisterClient(request);
        m_clients.deleteSession(sessionId);
        m_clients.append({sessionId, registration.description, registration.promiscuous});
        return {};
    }
    case MessageNumber::RemoveClient: sessionEnded(sessionId); return {};
    case MessageNumber::Relay: {
        const RelayedMessage message = codec::decodeRelayedMessage(request);
        relay(sessionId, message.sessionId, message.messageId, message.data);
        return {};
    }
    case MessageNumber::ListClients: return {result::ok, m_clients.saveToStream()};
    case MessageNumber::RegisterSoftware: return registerSoftware(sessionId, request);
    case MessageNumber::ListSoftware: return {result::ok, m_software.saveToStream()};
    case MessageNumber::FileAttributes:
        if (const auto bits = m_store.attributes(codec::decodeFileName(request)))
            return int32Reply(*bits);
        return {result::notInStore, {}};
    case MessageNumber::ClearArchiveAttribute:
        if (m_store.clearArchiveAttribute(codec::decodeFileName(request)))
            return {};
        return {result::notInStore, {}};
    case MessageNumber::UniqueNumber: return int32Reply(qint32(m_nextUniqueNumber++));
    case MessageNumber::UploadFile: {
        UploadReceiver upload = beginUpload(request.size());
        upload.receive(request);
        return {upload.finish(), {}};
    }
    case MessageNumber::DownloadFile:
        if (auto content = m_store.download(codec::decodeFileName(request)))
            return {result::ok, std::move(*content)};
        return {result::notInStore, {}};
    case MessageNumber::FileAge:
        if (const auto age = m_store.fileAge(codec::decodeFileName(request)))
            return int32Reply(*age);
        return {result::notInStore, {}};
    case MessageNumber::OwnSessionId: return int32Reply(qint32(sessionId));
    case MessageNumber::RelayedMessage: break;
    }
    return {result::unknownMessage, {}};
}

MessagingEngine::Reply MessagingEngine::registerSoftware(quint32 sessionId, QByteArrayView request)
{
    const SoftwareRegistration sw = codec::decodeSoftware(request);
    const auto &items = m_software.items();
    const auto registered =
        std::count_if(items.cbegin(), items.cend(), [sessionId](const RegisteredSWItem &item) {
            return item.sessionId == sessionId;
        });
    if (registered >= maxSoftwarePerSession)
        return {result::limitReached, {}};
    m_software.append(
        {sessionId, sw.swName, sw.userName, sw.computerName, sw.ipAddress, m_clock.now()});
    return {};
}

void MessagingEngine::sessionEnded(quint32 sessionId)
{
    m_clients.deleteSession(sessionId);
    m_software.deleteSession(sessionId);
}

void MessagingEngine::relay(quint32 senderSessionId, quint32 recipientSessionId, quint32 messageId,
                            const QByteArray &data)
{
    const QByteArray pushed = codec::encodeRelayedMessage({messageId, senderSessionId, data});
    quint64 pushes = 0;
    for (const RegisteredClientItem &client : m_clients.items()) {
        const bool addressed = (recipientSessionId == 0 || client.sessionId == recipientSessionId)
            && client.sessionId != senderSessionId;
        if (addressed || client.promiscuousMode) {
            m_pushTarget.push(client.sessionId, pushed);
            ++pushes;
        }
    }
    m_messagesSent += pushes;
    m_bytesSent += pushes * quint64(pushed.size());
}

void MessagingEngine::broadcastDataMessage(const QByteArray &data, quint32 recipientSessionId,
                                           quint32 messageId)
{
    relay(0, recipientSessionId, messageId, data);
}

void MessagingEngine::broadcastTextMessage(QStringView text, quint32 messageId,
                                           quint32 recipientSessionId)
{
    relay(0, recipientSessionId, messageId, text::encodeCp1250(text));
}

QStringList MessagingEngine::statsCaptions() const
{
    return {QStringLiteral("Active Clients"), QStringLiteral("Messages Sent"),
            QStringLiteral("Bytes Sent")};
}

QStringList MessagingEngine::statsValues() const
{
    return {QString::number(m_clients.count()), QString::number(m_messagesSent),
            QString::number(m_bytesSent)};
}

void MessagingEngine::clearStats()
{
    m_messagesSent = 0;
    m_bytesSent = 0;
}

} // namespace core::messaging
