#pragma once

#include "handheld/remote/server/DeviceToken.h"
#include "handheld/remote/server/JsonHttpServer.h"
#include "handheld/remote/server/LoginThrottle.h"
#include "handheld/remote/server/NamedStatements.h"
#include "handheld/remote/server/RemoteDbSettings.h"
#include "handheld/remote/server/RemoteSessions.h"

#include <QObject>

namespace core {
class Clock;
}

namespace handheld::remote {

// The remote-database service of the handheld app: HTTPS and JSON, one POST
// per call at "<address>/<call>", the address ending in the database alias.
// hello and login are open; every other call needs the session token of the
// login ("Authorization: Bearer <token>"). Every call of a session first
// checks that its user may still log in, and what he may do.
class RemoteDbService : public QObject
{
public:
    RemoteDbService(RemoteDbSettings settings, const core::Clock &clock, QObject *parent = nullptr);

    // Loads the certificate and key and listens; false with errorString() when not.
    bool listen();
    quint16 serverPort() const { return m_port; }
    QString errorString() const { return m_error; }
    int sessionCount() const { return m_sessions.count(); }

private:
    using Responder = JsonHttpServer::Reply;
    // Work of a session's call, given what its user may do.
    using CallWork = std::function<QJsonObject(core::db::Connection &, const UserAccess &)>;

    void handle(const JsonHttpServer::Request &request, const Responder &responder);
    void login(const QString &alias, const JsonHttpServer::Request &request,
               const Responder &responder);
    // The lock check before the login, on a connection of its own.
    void openQuery(const QString &alias, const JsonHttpServer::Request &request,
                   const Responder &responder);
    static bool isOpenStatement(const QString &statement);
    NamedStatements::BlobLimits blobLimits() const;
    CallWork queryWork(const QJsonObject &body, RemoteSession *session) const;
    void sessionCall(const std::shared_ptr<RemoteSession> &session, const QString &call,
                     const JsonHttpServer::Request &request, const Responder &responder);

    RemoteDbSettings m_settings;
    const core::Clock &m_clock;
    DeviceToken m_tokens;
    // Before the sessions, whose stages give their bytes back to it.
    EntryItemStage::Budget m_stagedItems;
    RemoteSessions m_sessions;
    LoginThrottle m_throttle;
    JsonHttpServer m_server;
    quint16 m_port = 0;
    QString m_error;
};

} // namespace handheld::remote
