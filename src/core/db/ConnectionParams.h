#pragma once

#include "core/db/Backend.h"

#include <QString>

namespace core::db {

// Where the one database of the process is. For SQLite `database` is the file;
// for PostgreSQL the database name on `host` (a name, an address, or the folder
// of the server's local socket) and `port`. The password normally stays empty:
// libpq then reads the user's password file, so no secret is kept by us.
struct ConnectionParams
{
    Backend backend = Backend::Sqlite;
    QString database;
    QString host;
    int port = 0;
    QString user;
    QString password;
    int connectTimeoutSeconds = 20;
    int busyTimeoutMs = 5000; // how long SQLite waits for another writer

    bool operator==(const ConnectionParams &) const = default;

    // An SQLite file.
    static ConnectionParams sqliteFile(const QString &file)
    {
        ConnectionParams params;
        params.backend = Backend::Sqlite;
        params.database = file;
        return params;
    }
    // A PostgreSQL database; host, port and user are the caller's to fill.
    static ConnectionParams postgresDatabase(const QString &name)
    {
        ConnectionParams params;
        params.backend = Backend::Postgres;
        params.database = name;
        return params;
    }
};

} // namespace core::db
