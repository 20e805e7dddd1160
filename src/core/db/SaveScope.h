#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace core {
class Prompt;
}

namespace core::db {

class Connection;
class Transaction;

// Writes that stand or fall together: a transaction of their own, or inside
// the caller's a savepoint, so a failure undoes exactly these writes and
// leaves the caller's earlier work (and its transaction) alive. Rolled back
// unless commit() was called. Scopes nest: each inner one is a savepoint of
// its own name.
//
// What the program's side must undo once the writes are rolled back (cursors
// leaving edit, reading the store again) is given to the scope, which runs it
// after every rollback, the destructor's included, so no caller writes a
// catch-rollback-rethrow block around it (core::data::releasedCursors,
// core::data::rereadCursors make the usual ones).
class SaveScope
{
public:
    using AfterRollback = std::function<void()>;

    // How a scope inside the caller's transaction undoes its writes.
    enum class Undo {
        Own, // a savepoint of its own: the caller's earlier work stays
        // No savepoint: the caller rolls back whole whenever the scope fails.
        // A long run of statements then pays none, where SQLite ends each
        // statement inside one by cutting its in-memory journal back to the
        // statement's start, walking it from the first record the savepoint
        // journaled: the cost of every statement grows with all written
        // before it.
        ByCaller,
    };

    explicit SaveScope(Connection &connection, AfterRollback afterRollback = {},
                       Undo undo = Undo::Own);

    // Work that must be a transaction of its own (it asks before it writes,
    // or writes through another connection) is refused while one already runs
    // on the connection, before anything is asked: the refusal's text
    // (transactionRunningText()), none when the work may start.
    static std::optional<QString> runningRefusal(const Connection &connection);
    // The same, told through the prompt as a warning: true when refused.
    static bool refusesRunning(const Connection &connection, core::Prompt &prompt);
    ~SaveScope();
    SaveScope(const SaveScope &) = delete;
    SaveScope &operator=(const SaveScope &) = delete;

    // True when this scope opened the transaction (not a savepoint in the
    // caller's).
    bool ownsTransaction() const { return bool(m_transaction); }
    Connection &connection() const { return m_connection; }

    // Sets the undo step for the rest of the scope (where it can be named only
    // after the first writes).
    void onRollback(AfterRollback afterRollback) { m_afterRollback = std::move(afterRollback); }

    void commit();
    // Undoes the writes, then runs the after-rollback step when there was
    // anything to undo.
    void rollback();

private:
    void undoWrites();

    Connection &m_connection;
    AfterRollback m_afterRollback;
    std::unique_ptr<Transaction> m_transaction;
    QString m_savepoint;
};

} // namespace core::db
