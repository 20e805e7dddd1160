#include "core/db/SqliteDialect.h"

#include "core/db/IcuCollations.h"

#include <QSqlDriver>
#include <QSqlQuery>
#include <QVariant>

#include <sqlite3.h>

namespace core::db {

void SqliteDialect::prepare(QSqlDatabase &db) const
{
    const QVariant handle = db.driver()->handle();
    auto *sqlite = handle.isValid() ? *static_cast<sqlite3 *const *>(handle.constData()) : nullptr;
    if (!sqlite)
        throw DbError(DbError::Kind::ConnectionFailed, QStringLiteral("No SQLite handle"));
    // Extended codes tell a unique violation from a missing required value.
    sqlite3_extended_result_codes(sqlite, 1);
    registerSqliteCollations(sqlite);

    QSqlQuery query(db);
    for (const char *pragma : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL",
                               "PRAGMA foreign_keys = ON"}) {
        if (!query.exec(QString::fromLatin1(pragma)))
            throw DbError(DbError::Kind::ConnectionFailed, query.lastError().text(),
                          query.lastError().nativeErrorCode(), QString::fromLatin1(pragma));
    }
}

DbError::Kind SqliteDialect::classify(const QSqlError &error) const
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    if (!ok)
        return DbError::Kind::Other;
    switch (code) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        return DbError::Kind::DuplicateKey;
    case SQLITE_CONSTRAINT_NOTNULL:
        return DbError::Kind::RequiredMissing;
    default:
        break;
    }
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        // SQLite locks the whole file, never a single row.
        return DbError::Kind::TableLocked;
    case SQLITE_CANTOPEN:
    case SQLITE_NOTADB:
        return DbError::Kind::ConnectionFailed;
    default:
        return DbError::Kind::Other;
    }
}

QStringList SqliteDialect::tableNames(const QSqlDatabase &db) const
{
    QSqlQuery query(db);
    query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                              "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name"));
    QStringList names;
    while (query.next())
        names.append(query.value(0).toString());
    return names;
}

} // namespace core::db
