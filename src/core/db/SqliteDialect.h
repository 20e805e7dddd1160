#pragma once

#include "core/db/Dialect.h"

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

    void prepare(QSqlDatabase &db) const override;

    bool transactionHoldsOnlyWriter() const override { return true; }
    DbError::Kind classify(const QSqlError &error) const override;
    QString identifier(const QString &name) const override { return u'"' + name + u'"'; }
    QString dateOfSql(const QString &expression) const override;
    QString msecsOfDaySql(const QString &expression) const override;
    QString foldTextSql(const QString &expression, TextFold fold) const override;
    QString likeSql(const QString &expression) const override;
    QString likePatternValue(const QString &likePattern) const override;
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
