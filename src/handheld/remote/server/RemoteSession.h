#pragma once

#include "handheld/remote/server/RemoteUser.h"
#include "handheld/remote/server/SessionTransaction.h"
#include "handheld/remote/server/UserAccess.h"
#include "handheld/remote/server/maintenance/EntryItemStage.h"

#include "core/db/Connection.h"

#include <QHostAddress>
#include <QJsonObject>
#include <QMutex>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace core {
class Clock;
}

namespace handheld::remote {

// One logged-in device: its own database connection on its own thread, so a
// session waiting on a lock holds up no other device.
class RemoteSession
{
public:
    using Work = std::function<QJsonObject(core::db::Connection &)>;

    RemoteSession(QByteArray token, QString alias, core::db::ConnectionParams params,
                  int lockWaitMs, QHostAddress peer = {});
    ~RemoteSession();
    RemoteSession(const RemoteSession &) = delete;
    RemoteSession &operator=(const RemoteSession &) = delete;

    const QByteArray &token() const { return m_token; }
    core::db::Backend backend() const { return m_params.backend; }
    const QString &alias() const { return m_alias; }
    // The address the device called from, and the name the device gives
    // itself at its login (empty when it gives none).
    const QHostAddress &peer() const { return m_peer; }
    const QString &device() const { return m_device; }
    void setDevice(const QString &device) { m_device = device; }
    RemoteUser user() const;
    // Called by the login on the session's thread.
    void setLoggedIn(const RemoteUser &user);

    using Done = std::function<void(const QJsonObject &reply)>;
    // Runs the work on the session's thread; done gets what it returns
    // (refusals and database errors as {"error": text}) on the thread of the
    // context. A failure inside the device's transaction aborts it.
    void post(Work work, QObject *context = nullptr, Done done = {});

    // A session serves requests only once its login succeeded.
    bool isLoggedIn() const { return m_loggedIn.load(); }

    // Milliseconds since the last request ended; 0 while one runs.
    qint64 idleMs() const;
    bool inTransaction() const { return m_transaction.isOpen(); }
    qint64 transactionAgeMs() const { return m_transaction.ageMs(); }
    // The device's transaction; used by the work on the session's thread.
    SessionTransaction &transaction() { return m_transaction; }
    // The photos and voice note sent for the next maintenance save (on the
    // session's thread).
    EntryItemStage &entryItems() { return m_entryItems; }
    // Rolls an open transaction back and marks it aborted (on the session's thread).
    void abortTransaction();
    // What the user may do, read again when older than maxAgeMs (on the
    // session's thread).
    const UserAccess &access(core::db::Connection &connection, const core::Clock &clock,
                             int maxAgeMs);
    // Closes the connection of a session idle outside a transaction (on its
    // thread); the next request opens it again, so a device that keeps its
    // login between uses holds no connection of the database server.
    void releaseIdleConnection();
    bool holdsConnection() const { return m_holdsConnection.load(); }

    // The text a device gets for a failed statement: the program's own text
    // of the failure, never the database's (that goes to the server's log);
    // lock waits say "Lock time out", deadlocks "deadlock".
    static QString errorText(const core::db::DbError &error);

private:
    core::db::Connection &connection();
    QJsonObject execute(const Work &work);

    QByteArray m_token;
    QString m_alias;
    QHostAddress m_peer;
    QString m_device; // set on the event loop's thread, read there
    core::db::ConnectionParams m_params;
    int m_lockWaitMs;
    QThreadPool m_pool;
    std::unique_ptr<core::db::Connection> m_connection; // used on the pool's thread only
    mutable QMutex m_userLock;
    RemoteUser m_user;
    std::atomic<bool> m_loggedIn{false};
    std::atomic<int> m_running{0};
    std::atomic<qint64> m_lastEnd;
    SessionTransaction m_transaction;
    EntryItemStage m_entryItems;
    std::optional<UserAccess> m_access; // used on the pool's thread only
    qint64 m_accessReadAt = 0;
    std::atomic<bool> m_holdsConnection{false};
};

} // namespace handheld::remote
