#include "core/data/RowLock.h"

#include "core/db/Connection.h"
#include "core/db/KeyLockHolder.h"
#include "core/db/LinkRestore.h"
#include "core/db/ResultRows.h"
#include "core/db/WorkingUser.h"
#include "core/services/Money.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QSet>
#include <QSysInfo>
#include <QSqlDatabase>
#include <QtEndian>

#include <signal.h>

#include <algorithm>
#include <cerrno>
#include <map>

namespace core::data {

namespace {

QString keyText(const QVariantList &identity)
{
    QStringList parts;
    for (const QVariant &v : identity)
        parts.append(v.typeId() == QMetaType::fromType<services::Money>().id()
                         ? v.value<services::Money>().toString()
                         : v.toString());
    return parts.join(QChar(0x1f));
}

qint64 advisoryKey(const QString &table, const QString &key)
{
    const QByteArray digest = QCryptographicHash::hash(
        (table.toLower() + QChar(0x1e) + key).toUtf8(), QCryptographicHash::Sha256);
    return qFromBigEndian<qint64>(digest.constData());
}

bool processRuns(qint64 pid)
{
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

// How many RowLocks of this process share each SQLite lock row: two cursors
// of one connection may hold the same row, as PostgreSQL's advisory locks
// stack within a session, and the row goes when the last of them lets go.
// A hold taken inside a write transaction may have no row yet; owner is the
// text its row was (or will be) written with.
struct SqliteHold
{
    int count = 0;
    bool written = true;
    QString owner;
};

std::map<QString, SqliteHold> &sqliteHolds()
{
    static std::map<QString, SqliteHold> holds;
    return holds;
}

const QString insertLockSql =
    QStringLiteral("INSERT INTO SysRowLock (TableName, RowKey, Owner) VALUES (?, ?, ?)");

// False when another row holds the key.
bool insertLockRow(const db::Connection &connection, const QString &table, const QString &key,
                   const QString &owner)
{
    try {
        connection.select(insertLockSql, {table.toLower(), key, owner})->next();
        return true;
    } catch (const db::DbError &error) {
        if (error.kind() == db::DbError::Kind::DuplicateKey)
            return false;
        throw;
    }
}

// A lock row's owner is the session's (RowLock::ownerOf: "computer|process|
// connection"), followed by "|user" once somebody logged in on the
// connection: the first three parts say whose the row is, the user whom to
// name.
QString sessionOfOwner(const QString &owner)
{
    return owner.section(u'|', 0, 2);
}

QString rowOwner(const QString &session, const db::Connection &connection)
{
    const int user = db::workinguser::of(connection);
    return user == 0 ? session : session + u'|' + QString::number(user);
}

db::LockHolder holderOf(const QString &owner)
{
    return {owner.section(u'|', 0, 0), owner.section(u'|', 3, 3).toInt()};
}

// The user's login name and full name, empty when the user table cannot say.
QString userText(const db::Connection &connection, int user)
{
    if (user == 0)
        return {};
    try {
        const std::unique_ptr<db::ResultRows> row = connection.select(
            QStringLiteral("SELECT JMENOUIS, CELEJMENO FROM Uis WHERE KODUIS = ?"), {user});
        if (!row->next())
            return {};
        const QString login = row->value(0).toString().trimmed();
        const QString fullName = row->value(1).toString().trimmed();
        if (login.isEmpty() || fullName.isEmpty())
            return login + fullName;
        return QStringLiteral("%1 (%2)").arg(login, fullName);
    } catch (const db::DbError &) {
        // A database without users (a tool's) names the computer alone.
        return {};
    }
}

// The refusal names the user and the computer that hold the row, as far as
// the lock says them.
db::DbError lockedError(const db::Connection &connection, const db::LockHolder &holder = {})
{
    const QString user = userText(connection, holder.user);
    QString text;
    if (!user.isEmpty())
        text = holder.computer.isEmpty()
            ? QCoreApplication::translate("core::data::RowLock", "Záznam upravuje uživatel %1.")
                  .arg(user)
            : QCoreApplication::translate("core::data::RowLock",
                                          "Záznam upravuje uživatel %1 na počítači %2.")
                  .arg(user, holder.computer);
    else if (!holder.computer.isEmpty())
        text = QCoreApplication::translate("core::data::RowLock", "Záznam upravuje počítač %1.")
                   .arg(holder.computer);
    return db::DbError(db::DbError::Kind::RecordLocked, text);
}

} // namespace

RowLock::RowLock(const db::Connection &connection)
    : m_connection(connection)
{
}

RowLock::~RowLock()
{
    try {
        release();
    } catch (const db::DbError &) {
        // The session is gone; so is its lock.
    }
}

QString RowLock::ownerOf(const db::Connection &connection)
{
    return QStringLiteral("%1|%2|%3")
        .arg(QSysInfo::machineHostName())
        .arg(QCoreApplication::applicationPid())
        .arg(connection.name());
}

QString RowLock::owner() const
{
    if (m_owner.isEmpty())
        m_owner = ownerOf(m_connection);
    return m_owner;
}

QList<qsizetype> RowLock::heldElsewhere(const db::Connection &connection, const QString &table,
                                        const QVariantList &identities)
{
    QList<qsizetype> held;
    if (identities.isEmpty())
        return held;
    const QString keysSql = connection.dialect().keysHeldElsewhereSql();
    if (!keysSql.isEmpty()) {
        std::map<qint64, QList<qsizetype>> byKey;
        QStringList keys;
        for (qsizetype i = 0; i < identities.size(); ++i) {
            const qint64 key = advisoryKey(table, keyText(QVariantList{identities[i]}));
            byKey[key].append(i);
            keys.append(QString::number(key));
        }
        const std::unique_ptr<db::ResultRows> taken =
            connection.select(keysSql, {QVariant(u'{' + keys.join(u',') + u'}')});
        while (taken->next())
            held += byKey[taken->value(0).toLongLong()];
        std::sort(held.begin(), held.end());
        return held;
    }
    // Asked first, the lock table's existence cost more than the question
    // (a read of the schema on every call): a failing select asks it.
    std::unique_ptr<db::ResultRows> rows;
    try {
        rows = connection.select(
            QStringLiteral("SELECT RowKey, Owner FROM SysRowLock WHERE TableName = ?"),
            {table.toLower()});
    } catch (const db::DbError &) {
        if (!connection.tableExists(QStringLiteral("SysRowLock")))
            return held;
        throw;
    }
    const QString mine = ownerOf(connection);
    QSet<QString> locked;
    while (rows->next())
        if (sessionOfOwner(rows->value(1).toString()) != mine)
            locked.insert(rows->value(0).toString());
    if (locked.isEmpty())
        return held;
    for (qsizetype i = 0; i < identities.size(); ++i)
        if (locked.contains(keyText(QVariantList{identities[i]})))
            held.append(i);
    return held;
}

void RowLock::acquire(const QString &table, const QVariantList &identity)
{
    release();
    const QString key = keyText(identity);
    const QString keyLock = m_connection.dialect().tryKeyLockSql();
    if (!keyLock.isEmpty()) {
        const qint64 lockKey = advisoryKey(table, key);
        if (!m_connection.scalar(keyLock, {lockKey}).toBool())
            throw lockedError(m_connection, db::keyLockHolder(m_connection, lockKey));
        db::linkrestore::keyLockTaken(m_connection.name(), lockKey);
        m_table = table;
        m_key = key;
        return;
    }
    m_table = table;
    m_key = key;
    try {
        acquireSqlite();
    } catch (...) {
        m_table.clear();
        m_key.clear();
        throw;
    }
}

// Every edit and post locks and lets go: the statements run on the
// connection's kept statements, and the lock row is written first, its
// holder asked only when another row is in the way.
void RowLock::acquireSqlite()
{
    const QString hold = holdKey(m_table, m_key);
    // Another cursor of this connection holds the row already.
    if (const auto held = sqliteHolds().find(hold); held != sqliteHolds().end()) {
        ++held->second.count;
        return;
    }
    const auto createTable = [this] {
        m_connection.exec(
            QStringLiteral("CREATE TABLE IF NOT EXISTS SysRowLock (TableName TEXT NOT NULL, "
                           "RowKey TEXT NOT NULL, Owner TEXT NOT NULL, "
                           "PRIMARY KEY (TableName, RowKey))"));
        m_lockTableReady = true;
    };
    if (!m_lockTableReady)
        createTable();
    if (acquireUntilCommit(hold))
        return;
    bool inserted = false;
    try {
        inserted = insertRow();
    } catch (const db::DbError &) {
        // Made inside a transaction that was rolled back, the table went with it.
        createTable();
        inserted = insertRow();
    }
    if (inserted) {
        sqliteHolds()[hold] = {1, true, rowOwner(owner(), m_connection)};
        return;
    }
    const QString lockedBy = holder();
    if (sessionOfOwner(lockedBy) == owner()) {
        SqliteHold &own = sqliteHolds()[hold];
        ++own.count;
        own.owner = lockedBy;
        return;
    }
    if (!lockedBy.isEmpty()) {
        const QStringList parts = lockedBy.split(u'|');
        const bool sameHost = parts.value(0) == QSysInfo::machineHostName();
        const qint64 pid = parts.value(1).toLongLong();
        const bool stale = sameHost
            && (pid == QCoreApplication::applicationPid() ? !QSqlDatabase::contains(parts.value(2))
                                                          : !processRuns(pid));
        if (!stale)
            throw lockedError(m_connection, holderOf(lockedBy));
        deleteRow(m_table, m_key, lockedBy);
    }
    if (!insertRow())
        throw lockedError(m_connection, holderOf(holder()));
    sqliteHolds()[hold] = {1, true, rowOwner(owner(), m_connection)};
}

// A free row inside a write transaction: its lock row waits for the commit,
// and is not written at all when the row is let go before it. Answers false
// outside a transaction or when a row is in the way (the usual path then
// decides whose it is).
bool RowLock::acquireUntilCommit(const QString &hold)
{
    const bool deferred =
        m_connection.deferToCommit([&connection = m_connection, hold, table = m_table, key = m_key,
                                    me = rowOwner(owner(), m_connection)] {
            // Only a hold still waiting for its row writes it.
            const auto held = sqliteHolds().find(hold);
            if (held == sqliteHolds().end() || held->second.written)
                return;
            if (!insertLockRow(connection, table, key, me))
                throw lockedError(connection);
            held->second.written = true;
        });
    if (!deferred)
        return false;
    try {
        if (!holder().isEmpty())
            return false;
    } catch (const db::DbError &) {
        // The lock table went with a rolled-back transaction.
        return false;
    }
    sqliteHolds()[hold] = {1, false, rowOwner(owner(), m_connection)};
    return true;
}

QString RowLock::holder() const
{
    const std::unique_ptr<db::ResultRows> holderRow = m_connection.select(
        QStringLiteral("SELECT Owner FROM SysRowLock WHERE TableName = ? AND RowKey = ?"),
        {m_table.toLower(), m_key});
    return holderRow->next() ? holderRow->value(0).toString() : QString();
}

bool RowLock::insertRow() const
{
    return insertLockRow(m_connection, m_table, m_key, rowOwner(owner(), m_connection));
}

void RowLock::deleteRow(const QString &table, const QString &key, const QString &owner) const
{
    m_connection
        .select(QStringLiteral(
                    "DELETE FROM SysRowLock WHERE TableName = ? AND RowKey = ? AND Owner = ?"),
                {table.toLower(), key, owner})
        ->next();
}

QString RowLock::holdKey(const QString &table, const QString &key) const
{
    return owner() + QChar(0x1e) + table.toLower() + QChar(0x1e) + key;
}

void RowLock::release()
{
    if (m_key.isEmpty())
        return;
    const QString table = m_table;
    const QString key = m_key;
    m_table.clear();
    m_key.clear();
    const QString keyUnlock = m_connection.dialect().releaseKeyLockSql();
    if (!keyUnlock.isEmpty()) {
        const qint64 lockKey = advisoryKey(table, key);
        db::linkrestore::keyLockReleased(m_connection.name(), lockKey);
        m_connection.exec(keyUnlock, {lockKey});
        return;
    }
    const auto hold = sqliteHolds().find(holdKey(table, key));
    if (hold != sqliteHolds().end() && --hold->second.count > 0)
        return;
    const bool written = hold == sqliteHolds().end() || hold->second.written;
    const QString writtenBy =
        hold == sqliteHolds().end() ? rowOwner(owner(), m_connection) : hold->second.owner;
    if (hold != sqliteHolds().end())
        sqliteHolds().erase(hold);
    if (written)
        deleteRow(table, key, writtenBy);
}

} // namespace core::data
