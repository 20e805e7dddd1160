#pragma once

#include "handheld/remote/server/RemoteSession.h"

#include <QHash>
#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <memory>

namespace handheld::remote {

// The open sessions by token. A transaction idle past its limit or older than
// its maximum is rolled back (and stays aborted until the device rolls back),
// so a device that vanished mid-save or keeps polling frees its locks; a
// session idle outside a transaction gives its database connection back; a
// session idle for a working day is dropped. Sessions are capped in total
// (each may hold a database connection), per user and per device. Lives on
// the server's event-loop thread.
class RemoteSessions : public QObject
{
public:
    struct Limits
    {
        int idleTransactionMs = 30000;
        int maxTransactionMs = 120000;
        // On SQLite an open transaction holds the database's only writer,
        // desktops included: one spanning calls may live this long at most.
        int sqliteMaxTransactionMs = 5000;
        int idleConnectionMs = 300000;
        int maxSessions = 50;
        int maxSessionsPerUser = 3;
        int maxSessionsPerDevice = 5;
    };

    explicit RemoteSessions(Limits limits, QObject *parent = nullptr);

    // A new session waiting for its login; find() knows it once logged in.
    // Null when the server holds as many sessions as it may.
    std::shared_ptr<RemoteSession> open(const QString &alias,
                                        const core::db::ConnectionParams &params, int lockWaitMs,
                                        const QHostAddress &peer);
    // After a login: an older session of the same user on the same device (by
    // the name the device gives, else by its address) is replaced, and past
    // the caps per user and per address the least recently used of them ends.
    void loggedIn(const QByteArray &token, const QString &device);
    std::shared_ptr<RemoteSession> find(const QByteArray &token) const;
    void close(const QByteArray &token);
    int count() const { return int(m_sessions.size()); }

    static constexpr qint64 sessionIdleLimitMs = 12LL * 60 * 60 * 1000;

private:
    void sweep();
    // Ends a session away from the event loop: its thread may still finish a
    // statement that waits on a lock.
    void retire(std::shared_ptr<RemoteSession> session);
    // Ends the least recently used of the sessions that match, beyond the cap.
    void keepAtMost(int cap, const QByteArray &keep,
                    const std::function<bool(const RemoteSession &)> &matches);

    Limits m_limits;
    // Where ended sessions finish; destroyed after the sessions, so nothing
    // of a session outlives the service.
    QThreadPool m_retiring;
    QHash<QByteArray, std::shared_ptr<RemoteSession>> m_sessions;
    QTimer m_sweep;
};

} // namespace handheld::remote
