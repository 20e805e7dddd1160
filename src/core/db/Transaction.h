#pragma once

namespace core::db {

class Connection;

// Starts a transaction and rolls it back unless commit() was called, so an
// exception anywhere inside leaves nothing half-written. A second transaction
// while one runs is refused (DbError, kind TransactionRunning).
class Transaction
{
public:
    explicit Transaction(Connection &connection);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();
    void rollback();

private:
    Connection &m_connection;
    bool m_open = true;
};

} // namespace core::db
