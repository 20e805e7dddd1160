#pragma once

#include "handheld/remote/server/RemoteUser.h"

#include "core/db/Connection.h"

#include <QFuture>
#include <QJsonObject>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>

namespace handheld::remote {

// One logged-in device: its own database connection on its own thread, so a
// session waiting on a lock holds up no other device.
class RemoteSession
{
public:
    using Work = std::function<QJsonObject(core::db::Connection &)>;

    RemoteSession(QByteArray token, QString alias, core::db::ConnectionParams params, int lockWaitMs);
    ~RemoteSession();
    RemoteSession(const RemoteSession &) = delete;
    RemoteSession &operator=(const RemoteSession &) = delete;

    const QByteArray &token() const { return m_token; }
    const QString &alias() const { return m_alias; }
    RemoteUser user() const;
    void setUser(const RemoteUser &user);

    // Runs the work on the session's thread; database errors become {"error": text}.
    QFuture<QJsonObject> run(Work work);

    // Milliseconds since the last request ended; 0 while one runs.
    qint64 idleMs() const;
    bool inTransaction() const { return m_inTransaction.load(); }
    // Rolls an open transaction back (on the session's thread).
    void rollbackOpenTransaction();

    // The text a device gets for a failed statement: lock waits say "Lock time
    // out", deadlocks "deadlock".
    static QString errorText(const core::db::DbError &error);

private:
    core::db::Connection &connection();

    QByteArray m_token;
    QString m_alias;
    core::db::ConnectionParams m_params;
    int m_lockWaitMs;
    QThreadPool m_pool;
    std::unique_ptr<core::db::Connection> m_connection; // used on the pool's thread only
    RemoteUser m_user;
    std::atomic<int> m_running{0};
    std::atomic<qint64> m_lastEnd;
    std::atomic<bool> m_inTransaction{false};
};

} // namespace handheld::remote
