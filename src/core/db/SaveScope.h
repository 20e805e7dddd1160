#pragma once

#include <QString>

#include <memory>

namespace core::db {

class Connection;
class Transaction;

// Writes that stand or fall together: a transaction of their own, or inside
// the caller's a savepoint, so a failure undoes exactly these writes and
// leaves the caller's earlier work (and its transaction) alive. Rolled back
// unless commit() was called. Scopes nest: each inner one is a savepoint of
// its own name.
class SaveScope
{
public:
    explicit SaveScope(Connection &connection);
    ~SaveScope();
    SaveScope(const SaveScope &) = delete;
    SaveScope &operator=(const SaveScope &) = delete;

    // True when this scope opened the transaction (not a savepoint in the
    // caller's).
    bool ownsTransaction() const { return bool(m_transaction); }
    Connection &connection() const { return m_connection; }

    void commit();
    void rollback();

private:
    Connection &m_connection;
    std::unique_ptr<Transaction> m_transaction;
    QString m_savepoint;
};

} // namespace core::db
