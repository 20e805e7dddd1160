#pragma once

#include "core/db/Dialect.h"

typedef struct pg_conn PGconn;

namespace core::db {

class PostgresDialect final : public Dialect
{
public:
    // The libpq connection of an open connection; throws DbError without one.
    static PGconn *handle(const QSqlDatabase &db);

    Backend backend() const override { return Backend::Postgres; }
    QString driverName() const override { return QStringLiteral("QPSQL"); }
    void prepare(QSqlDatabase &db) const override;
    DbError::Kind classify(const QSqlError &error) const override;
    // Whether the session with the server is gone (the server restarted or
    // the network went down): only a new connection can go on.
    static bool linkBroken(const QSqlDatabase &db);
    // Folded to lower case, as PostgreSQL folds the names it was given unquoted.
    QString identifier(const QString &name) const override { return u'"' + name.toLower() + u'"'; }
    QString dateOfSql(const QString &expression) const override;
    QString msecsOfDaySql(const QString &expression) const override;
    QString foldTextSql(const QString &expression, TextFold fold) const override;
    QString likeSql(const QString &expression) const override;
    QString likePatternValue(const QString &likePattern) const override;
    QString tryKeyLockSql() const override
    {
        return QStringLiteral("SELECT pg_try_advisory_lock(?)");
    }
    QString releaseKeyLockSql() const override
    {
        return QStringLiteral("SELECT pg_advisory_unlock(?)");
    }
    // The computer (name or address) and the name of the session that holds
    // the key bound twice to the '?'s by tryKeyLockSql(); an advisory lock of a
    // bigint key is listed with the key's upper half as classid and its lower
    // half as objid.
    static QString keyLockHolderSql()
    {
        return QStringLiteral(
            "SELECT COALESCE(a.client_hostname, host(a.client_addr), ''), "
            "COALESCE(a.application_name, '') FROM pg_locks l "
            "JOIN pg_stat_activity a ON a.pid = l.pid WHERE l.locktype = 'advisory' "
            "AND l.granted AND l.objsubid = 1 AND l.pid <> pg_backend_pid() "
            "AND l.database = (SELECT oid FROM pg_database WHERE datname = current_database()) "
            "AND l.classid::bigint = (CAST(? AS bigint) >> 32) & 4294967295 "
            "AND l.objid::bigint = CAST(? AS bigint) & 4294967295 LIMIT 1");
    }
    // The names of the indexes of the connection's schema.
    static QString indexNamesSql()
    {
        return QStringLiteral(
            "SELECT indexname FROM pg_indexes WHERE schemaname = current_schema()");
    }
    QString keysHeldElsewhereSql() const override
    {
        return QStringLiteral("SELECT k FROM unnest(CAST(? AS bigint[])) AS k "
                              "WHERE NOT pg_try_advisory_xact_lock(k)");
    }
    QString programSessionsSql() const override
    {
        return QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = "
                              "current_database() AND backend_type = 'client backend' "
                              "AND COALESCE(application_name, '') NOT LIKE 'QvxAppServ%' "
                              "AND COALESCE(application_name, '') <> 'velmaris-server'");
    }
    QString committedStateSql() const override
    {
        return QStringLiteral("SELECT CAST(pg_current_snapshot() AS text)");
    }
    QString lockTimeoutSql(int ms) const override;
    QString statementTimeoutSql(int ms) const override;
    QString beginTransactionSql() const override;
    bool returningShowsTriggers() const override { return true; }
    // The protocol counts a statement's parameters in 16 bits.
    qsizetype boundValuesLimit() const override { return 65535; }
    bool valuesTakeDefault() const override { return true; }
    QString lockRowsSql() const override { return QStringLiteral(" FOR UPDATE"); }
    QString lockTableSql(const QString &table) const override;
    QString tableExistsSql() const override;
    QString numberedRowsSql(const QString &column) const override;
    QString localNowSql() const override;
    QString packTableSql(const QString &table) const override;
    QString packDatabaseSql() const override;
    QString serverDescription(const QSqlDatabase &db) const override;

protected:
    QString tableListSql() const override;
};

} // namespace core::db
