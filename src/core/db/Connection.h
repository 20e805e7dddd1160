#pragma once

#include "core/db/ConnectionParams.h"
#include "core/db/Dialect.h"
#include "core/db/ResultRows.h"
#include "core/db/TableStamp.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace core::db {

class PgStatements;
class SqliteStatements;
class SqliteWriteLog;

// The one connection of a process to its database. Every statement runs with
// bound values; every failure throws a DbError that says what happened.
class Connection
{
public:
    explicit Connection(QString name = QStringLiteral("NxDbMain"));
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Throws DbError (kind ConnectionFailed) when the database cannot be opened.
    void open(const ConnectionParams &params);
    // Starts opening an SQLite database on a worker thread while the caller
    // goes on: the file's first statement reads its whole schema, the longest
    // step of a start. Any use of the connection waits for it; the next
    // open() with the same parameters keeps the connection instead of opening
    // it again, and meets a failure again by opening itself. The connection
    // is handed to the calling thread, which alone uses it afterwards.
    void openAhead(const ConnectionParams &params);
    void close();
    bool isOpen() const;

    const ConnectionParams &params() const
    {
        finishAhead();
        return m_params;
    }
    Backend backend() const { return params().backend; }
    const Dialect &dialect() const
    {
        finishAhead();
        return *m_dialect;
    }
    QSqlDatabase database() const;
    const QString &name() const { return m_name; }

    // The protocol number the connection was made with (0 TCP/IP, 1 local
    // socket, 2 embedded).
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // Runs one statement; values bind to its '?' placeholders in order. A
    // statement with values is prepared once per connection and then only
    // executed: on PostgreSQL always (one round trip a call), on SQLite while
    // it returns no rows (inserts, updates, deletes).
    QSqlQuery exec(const QString &sql, const QVariantList &values = {}) const;
    // The rows of a SELECT, read forward once; the fastest way to read many
    // rows. The rows must be gone before the connection closes.
    std::unique_ptr<ResultRows> select(const QString &sql, const QVariantList &values = {}) const;
    // The first column of the first row, or a null QVariant when there is none.
    QVariant scalar(const QString &sql, const QVariantList &values = {}) const;

    // What may have changed a table since another stamp of it: equal stamps
    // mean that no statement of this connection wrote it (whatever ran the
    // statement), nothing was rolled back and no other connection committed
    // to the database. SQLite only; none on PostgreSQL, which has no such
    // cheap check.
    std::optional<TableStamp> tableStamp(const QString &table) const;
    QStringList tableNames() const;
    bool tableExists(const QString &table) const;

    // Transactions; use the Transaction guard rather than these.
    bool inTransaction() const { return m_inTransaction; }
    void beginTransaction();
    void commit();
    void rollback();
    // Leaves work for the end of the running transaction, done inside it just
    // before its COMMIT and dropped by a rollback: writes nobody else could
    // see before the commit anyway (a lock row of a row edited and posted
    // within the transaction is never written at all). Answers false, and
    // keeps nothing, when no transaction runs: the caller does the work now.
    bool deferToCommit(std::function<void()> work) const;

    DbError errorFrom(const QSqlError &error, const QString &sql) const;

private:
    static void configure(QSqlDatabase &db, const ConnectionParams &params);
    void openNow(const ConnectionParams &params);
    void closeNow();
    // Waits for an open started by openAhead().
    void finishAhead() const
    {
        if (m_ahead.joinable())
            m_ahead.join();
    }

    QSqlQuery prepared(const QString &sql) const;
    bool forwardOnly() const;

    // Prepared statements of the Qt driver kept for their next call, by their
    // text: SQLite's statements with values that its own statements below do
    // not run (those answering rows, which the caller reads through the
    // driver). PostgreSQL's statements with values all run on m_postgres.
    static constexpr int cachedStatements = 128;
    mutable QHash<QString, QSqlQuery> m_statements;

    // The backend's own statements for select(), past the Qt driver.
    std::unique_ptr<SqliteStatements> m_sqlite;
    std::unique_ptr<SqliteWriteLog> m_writeLog;
    std::unique_ptr<PgStatements> m_postgres;

    QString m_name;
    ConnectionParams m_params;
    std::unique_ptr<Dialect> m_dialect;
    bool m_inTransaction = false;
    mutable std::vector<std::function<void()>> m_beforeCommit;
    int m_tag = 0;
    mutable std::thread m_ahead;
    // Opened by openAhead() and not yet taken by open().
    bool m_openedAhead = false;
};

} // namespace core::db
