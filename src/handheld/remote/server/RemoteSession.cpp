#include "handheld/remote/server/RemoteSession.h"

#include "handheld/remote/RemoteError.h"
#include "handheld/remote/ServiceErrorText.h"
#include "handheld/remote/server/SteadyTime.h"

#include "core/db/DbError.h"
#include "core/db/Dialect.h"

#include <QDebug>
#include <QObject>

using namespace Qt::StringLiterals;

namespace handheld::remote {

RemoteSession::RemoteSession(QByteArray token, QString alias, core::db::ConnectionParams params,
                             int lockWaitMs, QHostAddress peer)
    : m_token(std::move(token))
    , m_alias(std::move(alias))
    , m_peer(std::move(peer))
    , m_params(std::move(params))
    , m_lockWaitMs(lockWaitMs)
    , m_lastEnd(steadyNowMs())
{
    // One thread that never expires: the connection belongs to it.
    m_pool.setMaxThreadCount(1);
    m_pool.setExpiryTimeout(-1);
}

RemoteSession::~RemoteSession()
{
    // Not QFuture::waitForFinished: it would run a task not yet started on
    // this thread, away from the connection's own.
    m_pool.start([this] {
        if (!m_connection)
            return;
        try {
            m_connection->rollback();
        } catch (const core::db::DbError &) {
            // The connection closes below; the server drops the transaction.
        }
        m_connection.reset();
    });
    m_pool.waitForDone();
}

RemoteUser RemoteSession::user() const
{
    const QMutexLocker lock(&m_userLock);
    return m_user;
}

void RemoteSession::setLoggedIn(const RemoteUser &user)
{
    const QMutexLocker lock(&m_userLock);
    m_user = user;
    m_loggedIn = true;
}

core::db::Connection &RemoteSession::connection()
{
    if (!m_connection) {
        auto connection = std::make_unique<core::db::Connection>(
            u"RemoteDb-"_s + QString::fromLatin1(m_token.left(12).toHex()));
        connection->open(m_params);
        // A write waiting on a lock ends in an error instead of hanging the device.
        if (const QString lockTimeout = connection->dialect().lockTimeoutSql(m_lockWaitMs);
            !lockTimeout.isEmpty())
            connection->exec(lockTimeout);
        m_connection = std::move(connection);
        m_holdsConnection = true;
    }
    return *m_connection;
}

QJsonObject RemoteSession::execute(const Work &work)
{
    QJsonObject reply;
    try {
        reply = work(connection());
    } catch (const RemoteError &refusal) {
        reply = {{u"error"_s, refusal.text()}};
    } catch (const core::db::DbError &error) {
        // The database's own words, with the statement, stay in the server's log.
        qWarning().noquote() << "remote database: user" << user().kodUis << "-"
                             << error.serverText() << "-" << error.sql();
        reply = {{u"error"_s, errorText(error)}};
    } catch (const std::exception &error) {
        // Nothing a request does may end the server for every device.
        qWarning().noquote() << "remote database: user" << user().kodUis << "-" << error.what();
        reply = {{u"error"_s, u"Požadavek se nezdařil"_s}};
    }
    // A failed or refused statement ends the device's transaction whole; the
    // device starts again after its rollback.
    if (reply.contains(u"error"_s) && m_connection)
        m_transaction.abort(*m_connection);
    m_lastEnd = steadyNowMs();
    --m_running;
    return reply;
}

void RemoteSession::post(Work work, QObject *context, Done done)
{
    ++m_running;
    m_pool.start([this, work = std::move(work), context, done = std::move(done)] {
        const QJsonObject reply = execute(work);
        if (done)
            QMetaObject::invokeMethod(
                context, [done, reply] { done(reply); }, Qt::QueuedConnection);
    });
}

qint64 RemoteSession::idleMs() const
{
    if (m_running.load() > 0)
        return 0;
    return steadyNowMs() - m_lastEnd.load();
}

void RemoteSession::abortTransaction()
{
    post([this](core::db::Connection &c) {
        m_transaction.abort(c);
        return QJsonObject{};
    });
}

const UserAccess &RemoteSession::access(core::db::Connection &connection, const core::Clock &clock,
                                        int maxAgeMs)
{
    const qint64 now = steadyNowMs();
    if (!m_access || now - m_accessReadAt >= maxAgeMs) {
        m_access = UserAccess::read(connection, user(), clock);
        m_accessReadAt = now;
    }
    return *m_access;
}

void RemoteSession::releaseIdleConnection()
{
    if (!m_holdsConnection.exchange(false))
        return;
    m_pool.start([this] {
        // A transaction begun since the sweep looked keeps its connection.
        if (m_connection && m_connection->inTransaction()) {
            m_holdsConnection = true;
            return;
        }
        m_connection.reset();
    });
}

QString RemoteSession::errorText(const core::db::DbError &error)
{
    return serviceErrorText(error);
}

} // namespace handheld::remote
