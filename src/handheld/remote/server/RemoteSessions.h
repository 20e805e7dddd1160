#pragma once

#include "handheld/remote/server/RemoteSession.h"

#include <QHash>
#include <QObject>
#include <QTimer>

#include <memory>

namespace handheld::remote {

// The open sessions by token. A transaction idle past its limit is rolled
// back, so a device that vanished mid-save frees its locks; a session idle
// outside a transaction gives its database connection back; a session idle
// for a working day is dropped. Lives on the server's event-loop thread.
class RemoteSessions : public QObject
{
public:
    RemoteSessions(int idleTransactionMs, int idleConnectionMs, QObject *parent = nullptr);

    // A new session waiting for its login; find() knows it once logged in.
    std::shared_ptr<RemoteSession> open(const QString &alias, const core::db::ConnectionParams &params,
                                        int lockWaitMs);
    std::shared_ptr<RemoteSession> find(const QByteArray &token) const;
    void close(const QByteArray &token);
    int count() const { return int(m_sessions.size()); }

    static constexpr qint64 sessionIdleLimitMs = 12LL * 60 * 60 * 1000;

private:
    void sweep();

    int m_idleTransactionMs;
    int m_idleConnectionMs;
    QHash<QByteArray, std::shared_ptr<RemoteSession>> m_sessions;
    QTimer m_sweep;
};

} // namespace handheld::remote
