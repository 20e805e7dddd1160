/*
 * Keeps sessions in a hash by token and ends them on request, through the caps applied after a
 * login, or by age in a periodic sweep. A session enters the hash before its user is known, find()
 * hides it until it is logged in, and loggedIn() then trims the others. Removal goes through
 * close(), which leaves the destruction to a thread pool.
 */
#include "handheld/remote/server/RemoteSessions.h"

#include "core/db/Dialect.h"

#include <QRandomGenerator>

namespace handheld::remote {

RemoteSessions::RemoteSessions(Limits limits, QObject *parent)
    : QObject(parent)
    , m_limits(limits)
{
    // A quarter of the shorter limit, held between 100 and 1000 ms: the defaults give min(30000,
    // 5000) / 4 = 1250, cut to 1000. A transaction may therefore pass its limit by about one
    // interval before the sweep sees it.
    m_sweep.setInterval(std::clamp(
        std::min(m_limits.idleTransactionMs, m_limits.sqliteMaxTransactionMs) / 4, 100, 1000));
    connect(&m_sweep, &QTimer::timeout, this, &RemoteSessions::sweep);
    m_sweep.start();
}

std::shared_ptr<RemoteSession> RemoteSessions::open(const QString &alias,
                                                    const core::db::ConnectionParams &params,
                                                    int lockWaitMs, const QHostAddress &peer)
{
    if (m_sessions.size() >= m_limits.maxSessions)
        return nullptr;
    // The generator fills whole quint32 words, so the size must stay a multiple of four; 32 bytes
    // give a token of 43 characters.
    QByteArray random(32, Qt::Uninitialized);
    QRandomGenerator::system()->generate(
        reinterpret_cast<quint32 *>(random.data()),
        reinterpret_cast<quint32 *>(random.data() + random.size()));
    const QByteArray token =
        random.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    auto session = std::make_shared<RemoteSession>(token, alias, params, lockWaitMs, peer);
    m_sessions.insert(token, session);
    return session;
}

void RemoteSessions::loggedIn(const QByteArray &token, const QString &device)
{
    const auto session = m_sessions.value(token);
    if (!session)
        return;
    session->setDevice(device);
    const int kodUis = session->user().kodUis;
    const QHostAddress peer = session->peer();
    const auto sameUser = [kodUis](const RemoteSession &s) {
        return s.isLoggedIn() && s.user().kodUis == kodUis;
    };
    const auto sameDevice = [peer](const RemoteSession &s) {
        return s.isLoggedIn() && s.peer() == peer;
    };
    // A device that logs in again replaces its old session.
    keepAtMost(0, token, [&](const RemoteSession &s) {
        return sameUser(s)
            && (device.isEmpty() ? s.device().isEmpty() && sameDevice(s) : s.device() == device);
    });
    // The new session is left out by its token but takes one place itself, so a cap of 3 lets 2
    // others stay.
    keepAtMost(m_limits.maxSessionsPerUser - 1, token, sameUser);
    keepAtMost(m_limits.maxSessionsPerDevice - 1, token, sameDevice);
}

void RemoteSessions::keepAtMost(int cap, const QByteArray &keep,
                                const std::function<bool(const RemoteSession &)> &matches)
{
    QList<std::pair<qint64, QByteArray>> found; // idle time, token
    for (auto it = m_sessions.cbegin(); it != m_sessions.cend(); ++it) {
        if (it.key() != keep && matches(*it.value()))
            found.append({it.value()->idleMs(), it.key()});
    }
    if (found.size() <= cap)
        return;
    // Longest idle first: idle times of 90, 50 and 10 with a cap of 2 close only the 90. A limit
    // of 0 arrives here as a cap of -1, and qMax then keeps the loop within the list.
    std::sort(found.begin(), found.end(), std::greater<>());
    for (qsizetype i = 0; i < found.size() - qMax(cap, 0); ++i)
        close(found.at(i).second);
}

std::shared_ptr<RemoteSession> RemoteSessions::find(const QByteArray &token) const
{
    auto session = m_sessions.value(token);
    return session && session->isLoggedIn() ? session : nullptr;
}

void RemoteSessions::close(const QByteArray &token)
{
    if (auto session = m_sessions.take(token))
        retire(std::move(session));
}

void RemoteSessions::retire(std::shared_ptr<RemoteSession> session)
{
    // The reference moves into the task, so the destructor runs on a pool thread unless someone
    // else still holds the session.
    m_retiring.start([session = std::move(session)]() mutable { session.reset(); });
}

void RemoteSessions::sweep()
{
    // close() takes entries out of the hash being walked, so the tokens are gathered first and
    // closed after the loop.
    QList<QByteArray> expired;
    for (auto it = m_sessions.cbegin(); it != m_sessions.cend(); ++it) {
        RemoteSession &session = *it.value();
        const qint64 idle = session.idleMs();
        if (session.inTransaction()) {
            // With the defaults 5000 ms where an open transaction holds the only writer, 120000 ms
            // elsewhere.
            const int maxAgeMs =
                core::db::Dialect::of(session.backend()).transactionHoldsOnlyWriter()
                ? std::min(m_limits.maxTransactionMs, m_limits.sqliteMaxTransactionMs)
                : m_limits.maxTransactionMs;
            if (idle >= m_limits.idleTransactionMs || session.transactionAgeMs() >= maxAgeMs)
                session.abortTransaction();
        } else if (idle >= sessionIdleLimitMs) {
            expired << it.key();
        } else if (idle >= m_limits.idleConnectionMs && session.holdsConnection()) {
            session.releaseIdleConnection();
        }
    }
    for (const QByteArray &token : expired)
        close(token);
}

} // namespace handheld::remote
