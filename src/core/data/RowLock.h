#pragma once

#include <QString>
#include <QVariantList>

namespace core::db {
class Connection;
}

namespace core::data {

// Holds one row for editing so that another session trying to edit it is told
// at once. PostgreSQL: a session-level advisory lock on the row's key (held
// outside any transaction, dropped by the server when the session ends).
// SQLite, which locks only whole files: a row in the lock table SysRowLock
// naming the owning connection; a lock left by a process that no longer runs
// on this host, or by a closed connection, is taken over. Inside a write
// transaction nobody else can see or write that table until the commit, so a
// free row's lock row is written just before the commit, and not at all when
// the row is let go before it.
class RowLock
{
public:
    explicit RowLock(const db::Connection &connection);
    ~RowLock();
    RowLock(const RowLock &) = delete;
    RowLock &operator=(const RowLock &) = delete;

    // Throws DbError (kind RecordLocked) when another session holds the row.
    void acquire(const QString &table, const QVariantList &identity);
    void release();
    bool isHeld() const { return !m_key.isEmpty(); }

    // The positions of the rows (identities of one value each) that another
    // session holds for editing, for a set-based write that must not pass
    // over them. Asked inside a write transaction, the answer stands until
    // its end: on SQLite nobody else writes meanwhile, on PostgreSQL every
    // free row stays held by the transaction. A stale lock counts as held (an
    // edit of the row takes it over).
    static QList<qsizetype> heldElsewhere(const db::Connection &connection, const QString &table,
                                          const QVariantList &identities);

private:
    void acquireSqlite();
    bool acquireUntilCommit(const QString &hold);
    QString owner() const;
    static QString ownerOf(const db::Connection &connection);
    QString holder() const;
    bool insertRow() const;
    void deleteRow(const QString &table, const QString &key, const QString &owner) const;
    QString holdKey(const QString &table, const QString &key) const;

    const db::Connection &m_connection;
    QString m_table;
    QString m_key;
    bool m_lockTableReady = false;
    mutable QString m_owner; // made on first use: every lock and release asks
};

} // namespace core::data
