#pragma once

#include "core/messaging/FrameDecoder.h"
#include "core/messaging/MessageCodec.h"
#include "core/messaging/MessagingSettings.h"
#include "core/messaging/Protocol.h"

#include <QList>
#include <QObject>
#include <QQueue>
#include <QTimer>

#include <functional>
#include <optional>
#include <stdexcept>

class QTcpSocket;

namespace core::messaging {

class MessageHandler;
class RegisteredClientList;
class RegisteredSWList;

// Thrown by uploadFile when the local file is missing; text() is the user's message.
class LocalFileNotFound : public std::runtime_error
{
public:
    explicit LocalFileNotFound(QString text);
    const QString &text() const { return m_text; }

private:
    QString m_text;
};

// A result code with the value of a reply that carries one.
template<typename T>
struct Outcome
{
    qint32 result = result::ok;
    T value{};
    bool ok() const { return result == result::ok; }
};

// The client of the messaging server, without any user interface. Requests are
// synchronous on the thread the object lives in and return the server's result
// code (or a transport code of Protocol.h). Relayed messages pushed by the server
// are queued and delivered later on that same thread: first to the registered
// handlers, most recent first, then, when none handled it, as processMessage().
// When the connection is lost the client reconnects on its own and registers
// again what it had registered. The server must prove the secret as well; a
// server that refuses this client's proof, or cannot prove its own, is not
// retried on a timer: authenticationRefused() says so once.
class MessagingClient : public QObject
{
    Q_OBJECT

public:
    static constexpr quint32 defaultMessageId = 65535;

    explicit MessagingClient(MessagingSettings settings, QObject *parent = nullptr);
    ~MessagingClient() override;

    // Connects and authenticates unless already connected; waits at most the
    // request time-out.
    bool connectToServer();
    void disconnectFromServer();
    bool isConnected() const { return m_sessionId.has_value(); }
    // This client's session at the server while connected: the sender of
    // what it relays.
    std::optional<quint32> sessionId() const { return m_sessionId; }
    // The last attempt ended in a refused or failed proof of the secret.
    bool isRefused() const { return m_refused; }

    void setRequestTimeout(int msecs) { m_requestTimeoutMs = msecs; }
    void setReconnectInterval(int msecs) { m_reconnectTimer.setInterval(msecs); }

    // Registering again replaces the previous registration.
    qint32 registerClient(const QString &description, bool promiscuous);
    qint32 removeClient();
    // Appends the server's list to `list`.
    qint32 getMessagingClients(RegisteredClientList &list);
    qint32 broadcastTextMessage(QStringView text, quint32 messageId = defaultMessageId,
                                quint32 recipientSessionId = 0);
    // Data over the server's request limit is answered limitReached without sending.
    qint32 broadcastDataMessage(const QByteArray &data, quint32 recipientSessionId = 0,
                                quint32 messageId = defaultMessageId);
    qint32 getRegisteredSW(RegisteredSWList &list);
    qint32 registerSW(const QString &swName, const QString &userName, const QString &ipAddress,
                      const QString &computerName);
    Outcome<quint32> getCurrentSessionID();
    Outcome<qint32> getFileAge(const QString &serverFileName);
    Outcome<qint32> getFileAttributes(const QString &serverFileName);
    qint32 clearArchivAttribute(const QString &serverFileName);
    Outcome<quint32> getUniqueNumber();
    // Throws LocalFileNotFound, sending nothing, when the local file is missing;
    // answers uploadFailed, sending nothing, when it is too large for one frame.
    qint32 uploadFile(const QString &storageFileName, const QString &localFileName);
    // Replaces the local file with the stored one.
    qint32 downloadFile(const QString &storageFileName, const QString &localFileName);

    // The handler must outlive its registration.
    void registerMessageProc(MessageHandler *handler);
    void unRegisterMessageProc(MessageHandler *handler);

Q_SIGNALS:
    // A relayed message no registered handler took.
    void processMessage(const core::messaging::RelayedMessage &message);
    void connectedChanged(bool connected);
    // Once per run of refusals, until a connection succeeds again.
    void authenticationRefused();

private:
    struct Reply
    {
        qint32 result = result::ok;
        QByteArray data;
    };

    Reply request(MessageNumber number, const QByteArray &payload = {});
    Outcome<qint32> int32Request(MessageNumber number, const QByteArray &payload = {});
    bool waitFor(const std::function<bool()> &done);
    void startConnecting();
    void readFrames();
    void handleFrame(const Frame &frame);
    void onDisconnected();
    void answerChallenge(const QByteArray &challenge);
    void refuse(const char *reason);
    void restoreRegistrations();
    void deliverReceived();

    MessagingSettings m_settings;
    QTcpSocket *m_socket;
    FrameDecoder m_decoder;
    QTimer m_reconnectTimer;
    int m_requestTimeoutMs = 5000;
    std::optional<quint32> m_sessionId;
    QByteArray m_serverChallenge;
    QByteArray m_ownChallenge; // set while the welcome is awaited
    bool m_refused = false;
    std::optional<Reply> m_reply;
    int m_repliesToSkip = 0;
    bool m_wanted = false; // reconnect when the connection is lost
    std::optional<RegisterClientRequest> m_registration;
    QList<SoftwareRegistration> m_software;
    QList<MessageHandler *> m_handlers;
    QQueue<RelayedMessage> m_received;
    bool m_deliveryPosted = false;
};

} // namespace core::messaging
