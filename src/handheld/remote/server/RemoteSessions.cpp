#include "handheld/remote/server/RemoteSessions.h"

#include <QRandomGenerator>

namespace handheld::remote {

RemoteSessions::RemoteSessions(int idleTransactionMs, int idleConnectionMs, QObject *parent)
    : QObject(parent)
    , m_idleTransactionMs(idleTransactionMs)
    , m_idleConnectionMs(idleConnectionMs)
{
    m_sweep.setInterval(1000);
    connect(&m_sweep, &QTimer::timeout, this, &RemoteSessions::sweep);
    m_sweep.start();
}

std::shared_ptr<RemoteSession> RemoteSessions::open(const QString &alias,
                                                    const core::db::ConnectionParams &params,
                                                    int lockWaitMs)
{
    QByteArray random(32, Qt::Uninitialized);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(random.data()),
                                         reinterpret_cast<quint32 *>(random.data() + random.size()));
    const QByteArray token =
        random.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    auto session = std::make_shared<RemoteSession>(token, alias, params, lockWaitMs);
    m_sessions.insert(token, session);
    return session;
}

std::shared_ptr<RemoteSession> RemoteSessions::find(const QByteArray &token) const
{
    auto session = m_sessions.value(token);
    return session && session->isLoggedIn() ? session : nullptr;
}

void RemoteSessions::close(const QByteArray &token)
{
    m_sessions.remove(token);
}

void RemoteSessions::sweep()
{
    QList<QByteArray> expired;
    for (auto it = m_sessions.cbegin(); it != m_sessions.cend(); ++it) {
        RemoteSession &session = *it.value();
        const qint64 idle = session.idleMs();
        if (session.inTransaction()) {
            if (idle >= m_idleTransactionMs)
                session.rollbackOpenTransaction();
        } else if (idle >= sessionIdleLimitMs) {
            expired << it.key();
        } else if (idle >= m_idleConnectionMs && session.holdsConnection()) {
            session.releaseIdleConnection();
        }
    }
    for (const QByteArray &token : expired)
        m_sessions.remove(token);
}

} // namespace handheld::remote
