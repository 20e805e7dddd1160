#pragma once

#include "core/db/Dialect.h"

#include <array>

struct sqlite3;

namespace core::db {

class SqliteDialect final : public Dialect
{
public:
    Backend backend() const override { return Backend::Sqlite; }
    QString driverName() const override { return QStringLiteral("QSQLITE"); }
    // The SQLite handle of an open connection; throws DbError without one.
    static sqlite3 *handle(const QSqlDatabase &db);
    // Settings of the SQLite library itself, made once before its first
    // connection opens (later they cannot change): no memory statistics,
    // whose lock and counters cost a sixth of reading a schema.
    static void configureLibrary();

    // What every connection sets before its first statement. SQLite's
    // default page cache of 2 MB holds too little of a table with many
    // indexes: a long transaction then spills its own pages into the
    // write-ahead log and reads them back. 64 MB are taken only as used.
    static constexpr std::array<const char *, 5> connectionPragmas{
        "PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL", "PRAGMA foreign_keys = ON",
        "PRAGMA cache_size = -65536", "PRAGMA temp_store = MEMORY"};

    void prepare(QSqlDatabase &db) const override;

    bool transactionHoldsOnlyWriter() const override { return true; }
    DbError::Kind classify(const QSqlError &error) const override;
    QString identifier(const QString &name) const override { return u'"' + name + u'"'; }
    QString dateOfSql(const QString &expression) const override;
    QString msecsOfDaySql(const QString &expression) const override;
    QString foldTextSql(const QString &expression, TextFold fold) const override;
    QString likeSql(const QString &expression) const override;
    QString likePatternValue(const QString &likePattern) const override;
    QString timestampCastType() const override { return QStringLiteral("VARCHAR"); }
    QString beginTransactionSql() const override;
    QString lockTableSql(const QString &table) const override;
    QString tableExistsSql() const override;
    QString numberedRowsSql(const QString &column) const override;
    QString localNowSql() const override;
    QString packTableSql(const QString &table) const override;
    QString packDatabaseSql() const override;
    QString serverDescription(const QSqlDatabase &db) const override;
    bool updateReturnsStoredRow(const QSqlDatabase &db, const QString &table) const override;

protected:
    QString tableListSql() const override;
};

} // namespace core::db
