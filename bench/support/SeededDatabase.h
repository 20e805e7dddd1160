#pragma once

// A benchmark's database: the program's tables made as the program makes
// them, filled through the SQLite C API with the program's connection closed,
// then opened again through the program's connection, and beside it a raw
// handle in WAL mode for the floors.
#include "ProgramDatabase.h"
#include "RawSqlite.h"
#include "RowSeeder.h"

#include "core/db/Connection.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <string>

namespace bench {

struct SeededDatabase
{
    // fill writes the rows into the file, the connection closed.
    SeededDatabase(const QString &name, const QStringList &tables,
                   const std::function<void(const QString &file)> &fill)
        : file(dir.filePath(name))
    {
        openWithTables(connection, file, tables);
        const core::db::ConnectionParams params = connection.params();
        connection.close();
        fill(file);
        raw.emplace(file);
        raw->exec("PRAGMA journal_mode = WAL");
        raw->exec("PRAGMA synchronous = NORMAL");
        connection.open(params);
    }
    SeededDatabase(const SeededDatabase &) = delete;
    SeededDatabase &operator=(const SeededDatabase &) = delete;

    QTemporaryDir dir;
    QString file;
    core::db::Connection connection{QStringLiteral("bench")};
    std::optional<RawSqlite> raw;
};

// A price that varies over the generated materials: 100 to 999 whole units,
// stored as the program stores money (in ten-thousandths).
inline qint64 spreadPrice(int material)
{
    return (100 + material % 900) * 10000;
}

// The stock of the generated materials: each in the catalogue (MatCis) with
// 50 pieces at its price, and in each of `stores` stores ("01", "02", ...)
// with 10 (SkladStav). extraColumns and extraValues go into the catalogue's
// insert as they stand (", \"ObjMnoz\"" and ", 2", say).
inline void seedStock(const QString &file, int materials, int stores,
                      const std::function<qint64(int material)> &priceOf,
                      const std::string &extraColumns = {}, const std::string &extraValues = {})
{
    seedRows(file, "MatCis",
             "INSERT INTO \"MatCis\" (\"KodMat\", \"NazevMat\", \"Cena\", \"Mnozstvi\", "
             "\"Prijem\", \"PrijemKc\""
                 + extraColumns + ") VALUES (?, 'Díl', ?, 50, 50, ?" + extraValues + ")",
             materials, [&priceOf](sqlite3_stmt *insert, int m) {
                 bindText(insert, 1, materialCode(m));
                 sqlite3_bind_int64(insert, 2, priceOf(m));
                 sqlite3_bind_int64(insert, 3, 50 * priceOf(m));
             });
    seedRows(file, "SkladStav",
             "INSERT INTO \"SkladStav\" (\"KodMat\", \"CisSklad\", \"Mnozstvi\", \"Cena\", "
             "\"Prijem\", \"PrijemKc\") VALUES (?, ?, 10, ?, 10, ?)",
             materials * stores, [&priceOf, stores](sqlite3_stmt *insert, int i) {
                 const int m = i / stores;
                 bindText(insert, 1, materialCode(m));
                 bindText(insert, 2, "0" + std::to_string(i % stores + 1));
                 sqlite3_bind_int64(insert, 3, priceOf(m));
                 sqlite3_bind_int64(insert, 4, 10 * priceOf(m));
             });
}

} // namespace bench
