#pragma once

// A benchmark's database that each iteration puts back as it was seeded,
// outside the timing: the program's tables made as the program makes them,
// filled through the SQLite C API with the program's connection closed, in
// WAL mode and analysed, then copied aside. restore() copies it back and
// opens both the program's connection and a raw handle for the floors.
#include "ProgramDatabase.h"
#include "RawSqlite.h"

#include "core/db/Connection.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <optional>

namespace bench {

struct RestorableDatabase
{
    // fill writes the rows into the file, the connection closed.
    RestorableDatabase(const QString &name, const QStringList &tables,
                       const std::function<void(const QString &file)> &fill)
        : file(dir.filePath(name))
        , seeded(dir.filePath(QStringLiteral("seeded-") + name))
    {
        openWithTables(connection, file, tables);
        params = connection.params();
        connection.close();
        fill(file);
        raw.emplace(file);
        raw->exec("PRAGMA journal_mode = WAL");
        raw->exec("PRAGMA synchronous = NORMAL");
        raw->exec("ANALYZE");
        raw.reset();
        QFile::copy(file, seeded);
        restore();
    }
    RestorableDatabase(const RestorableDatabase &) = delete;
    RestorableDatabase &operator=(const RestorableDatabase &) = delete;

    // The seeded rows again, both connections open on them.
    void restore()
    {
        connection.close();
        raw.reset();
        for (const QString &part :
             QStringList{file, file + QStringLiteral("-wal"), file + QStringLiteral("-shm")})
            QFile::remove(part);
        QFile::copy(seeded, file);
        connection.open(params);
        raw.emplace(file);
        raw->exec("PRAGMA synchronous = NORMAL");
    }

    QTemporaryDir dir;
    QString file;
    QString seeded;
    core::db::Connection connection{QStringLiteral("bench")};
    core::db::ConnectionParams params;
    std::optional<RawSqlite> raw;
};

} // namespace bench
