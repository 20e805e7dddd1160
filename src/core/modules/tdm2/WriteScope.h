#pragma once

#include <QString>

#include <memory>

namespace core::db {
class Connection;
class Transaction;
} // namespace core::db

namespace core::modules::tdm2 {

// Writes that stand or fall together: a transaction of their own, or inside
// the caller's a savepoint, so a failure undoes exactly these writes and
// leaves the caller's earlier work (and its transaction) alive. Rolled back
// unless commit() was called.
class WriteScope
{
public:
    explicit WriteScope(db::Connection &connection);
    ~WriteScope();
    WriteScope(const WriteScope &) = delete;
    WriteScope &operator=(const WriteScope &) = delete;

    void commit();
    void rollback();

private:
    db::Connection &m_connection;
    std::unique_ptr<db::Transaction> m_transaction;
    bool m_savepoint = false;
};

} // namespace core::modules::tdm2
