/*
 * Keeps the wait, the notice and the held key locks of each connection name in one map under one
 * mutex. Setters create the entry when it is missing; readers take a missing one as no wait, no
 * notice and no locks, and copy out what they need before the mutex is released.
 */
#include "core/db/LinkRestore.h"

#include <QCoreApplication>
#include <QHash>

#include <set>
#include <mutex>

namespace core::db::linkrestore {

namespace {

struct Link
{
    int waitSeconds = 0;
    std::function<void(State)> notice;
    // A key may be in here several times, once for each time it was taken.
    std::multiset<qint64> keyLocks;
};

// Connections live on several threads (a start opens its database ahead on
// a worker, the server programs run one per session).
std::mutex &guard()
{
    static std::mutex mutex;
    return mutex;
}

// To be used with guard() held; an insertion may move the entries.
QHash<QString, Link> &links()
{
    static QHash<QString, Link> byName;
    return byName;
}

} // namespace

void setWait(const QString &connection, int seconds)
{
    const std::lock_guard lock(guard());
    links()[connection].waitSeconds = seconds;
}

int wait(const QString &connection)
{
    const std::lock_guard lock(guard());
    const auto link = links().constFind(connection);
    return link == links().cend() ? 0 : link->waitSeconds;
}

void setNotice(const QString &connection, std::function<void(State)> notice)
{
    const std::lock_guard lock(guard());
    links()[connection].notice = std::move(notice);
}

void notify(const QString &connection, State state)
{
    // Copied under the mutex and called after it is released: the mutex is not recursive, so a
    // notice that called back into these functions would otherwise block itself.
    std::function<void(State)> notice;
    {
        const std::lock_guard lock(guard());
        notice = links().value(connection).notice;
    }
    if (notice)
        notice(state);
}

void keyLockTaken(const QString &connection, qint64 key)
{
    const std::lock_guard lock(guard());
    links()[connection].keyLocks.insert(key);
}

void keyLockReleased(const QString &connection, qint64 key)
{
    const std::lock_guard lock(guard());
    const auto link = links().find(connection);
    if (link == links().end())
        return;
    // Erasing by iterator removes one entry; erasing by key would drop all equal ones. A key taken
    // twice and released once is still held.
    if (const auto held = link->keyLocks.find(key); held != link->keyLocks.end())
        link->keyLocks.erase(held);
}

std::vector<qint64> keyLocks(const QString &connection)
{
    const std::lock_guard lock(guard());
    const std::multiset<qint64> held = links().value(connection).keyLocks;
    return {held.begin(), held.end()};
}

QString lostText()
{
    return QCoreApplication::translate("core::db::Connection",
                                       "Spojení s databázovým serverem bylo přerušeno.");
}

} // namespace core::db::linkrestore
