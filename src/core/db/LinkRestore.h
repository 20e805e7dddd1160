#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace core::db {

// What a connection to a server does when the server goes away (a restart, a
// short network outage): how long its next statement waits for the server
// before failing, whom it tells, and the session-level key locks it takes
// again on the new session. Kept by the connection's name; a connection
// nobody set a wait for fails at once, as before.
namespace linkrestore {

enum class State { Waiting, Restored, Lost };

void setWait(const QString &connection, int seconds);
int wait(const QString &connection);
void setNotice(const QString &connection, std::function<void(State)> notice);
void notify(const QString &connection, State state);

// The key locks (Dialect::tryKeyLockSql) a connection holds: each taken counts
// once, as the server stacks them within a session.
void keyLockTaken(const QString &connection, qint64 key);
void keyLockReleased(const QString &connection, qint64 key);
std::vector<qint64> keyLocks(const QString &connection);

// The lead of the message of a statement that lost its server.
QString lostText();

} // namespace linkrestore

} // namespace core::db
