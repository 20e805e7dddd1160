#pragma once

#include <QString>

#include <initializer_list>
#include <memory>

namespace core::db {
class Connection;
class Transaction;
} // namespace core::db

namespace core::data {
class Dataset;
}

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

// After a rollback the open cursors among these read the store again, so
// they stop showing rows and values that were undone.
void rereadAfterRollback(std::initializer_list<data::Dataset *> cursors);

} // namespace core::modules::tdm2
