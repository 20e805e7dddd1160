#pragma once

// A program database of every table in a temporary file, with 1,000,000
// maintenance records of other machines written through the C API (their
// values do not matter to the entry's cases; VELMARIS_BENCH_ROWS takes fewer,
// for a profile), for the entry's benchmarks;
// and what the saves of a record on the machine M1 have in common: the user,
// the parameters, the workers and the materials of one store.
#include "ProgramDatabase.h"
#include "RawSqlite.h"
#include "RecordedWrites.h"

#include "core/db/Connection.h"
#include "core/schema/SqlNames.h"
#include "core/schema/tables/SchemaTables.h"

#include <QTemporaryDir>
#include <QtGlobal>

#include <sqlite3.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace bench {

struct MaintenanceRecords
{
    static inline const int records = [] {
        const int asked = qEnvironmentVariableIntValue("VELMARIS_BENCH_ROWS");
        return asked > 0 ? asked : 1'000'000;
    }();

    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("entry.sqlite"));
    core::db::Connection connection{QStringLiteral("bench")};
    std::optional<RawSqlite> raw;

    explicit MaintenanceRecords(const char *kind)
    {
        openWithTables(connection, file, allTableNames());
        raw.emplace(file);
        raw->exec("PRAGMA journal_mode = WAL");
        raw->exec("PRAGMA synchronous = NORMAL");
        raw->exec("BEGIN");
        sqlite3_stmt *record =
            raw->prepare(std::string("INSERT INTO \"Udrzby\" (\"EvidCisloStroje\", "
                                     "\"NazevStroje\", \"DruhUdrzby\", \"ProfPC\") VALUES (?, "
                                     "'Stroj', '")
                         + kind + "', ?)");
        for (int r = 0; r < records; ++r) {
            const std::string machine = "S" + std::to_string(r / 100);
            sqlite3_bind_text(record, 1, machine.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(record, 2, r % 100 + 1);
            // A refused row would leave the table empty without a word.
            if (sqlite3_step(record) != SQLITE_DONE)
                throw std::runtime_error(sqlite3_errmsg(sqlite3_db_handle(record)));
            sqlite3_reset(record);
        }
        sqlite3_finalize(record);
        raw->exec("COMMIT");
    }
    MaintenanceRecords(const MaintenanceRecords &) = delete;
    MaintenanceRecords &operator=(const MaintenanceRecords &) = delete;

    // What a save on M1 finds, in the transaction the caller opened: the
    // user 1 (ADMIN), the automatic issue into the movement kind V1, the
    // machine, the store with its name, workers 1 … workers of the
    // profession EL, and materials D0 … D(materials - 1) with their levels
    // in the store. Workers are marked maintenance workers when asked.
    void seedSaveGround(const QString &store, int workers, int materials, bool maintenanceWorkers,
                        const QString &movementName = QString())
    {
        connection.exec(QStringLiteral("INSERT INTO Uis (KODUIS, JMENOUIS, TypUIS) VALUES (1, "
                                       "'ADMIN', 1)"));
        connection.exec(QStringLiteral("INSERT INTO Param (AdrKod, AutoVydej, CisSkladDokl, "
                                       "ImplDruhPohybu) VALUES ('K1', ?, 1, 'V1')"),
                        {true});
        if (movementName.isNull())
            connection.exec(QStringLiteral("INSERT INTO DruhyPoh (Zn, DrP) VALUES ('V', 'V1')"));
        else
            connection.exec(
                QStringLiteral("INSERT INTO DruhyPoh (Zn, DrP, NazevDrP) VALUES ('V', 'V1', ?)"),
                {movementName});
        connection.exec(QStringLiteral("INSERT INTO CisSklad (Cislo, Nazev) VALUES (?, 'Hlavní')"),
                        {store});
        const QString worker = maintenanceWorkers
            ? QStringLiteral("INSERT INTO Pracovnici (OsobniCislo, "
                             "Prijmeni, Jmeno, KodProfs, HodSazba, "
                             "JePracUdrzby) VALUES (?, 'P', 'J', 'EL', "
                             "1500000, 1)")
            : QStringLiteral("INSERT INTO Pracovnici (OsobniCislo, "
                             "Prijmeni, Jmeno, KodProfs, HodSazba) VALUES "
                             "(?, 'P', 'J', 'EL', 1500000)");
        for (int i = 0; i < workers; ++i)
            connection.exec(worker, {i + 1});
        for (int i = 0; i < materials; ++i) {
            const QString code = QStringLiteral("D%1").arg(i);
            connection.exec(QStringLiteral("INSERT INTO MatCis (KodMat, NazevMat, Cena, Mnozstvi) "
                                           "VALUES (?, 'Díl', ?, 1000000)"),
                            {code, 12345 + i});
            connection.exec(QStringLiteral("INSERT INTO SkladStav (KodMat, CisSklad, Mnozstvi, "
                                           "Cena) VALUES (?, ?, 1000000, ?)"),
                            {code, store, 12345 + i});
        }
    }

    // Every table a save on M1 may write; of the records only the machine's.
    static std::vector<RecordedWrites::Watched> watchedForM1() { return watchedForMachine("M1"); }

    // Every table a case on the machine may write; of the records only the machine's.
    static std::vector<RecordedWrites::Watched> watchedForMachine(const std::string &machine)
    {
        std::vector<RecordedWrites::Watched> tables;
        tables.push_back({core::schema::sqlnames::counters.toStdString(), {}});
        for (const core::schema::TableDef &table : core::schema::allTables())
            tables.push_back({table.name.toStdString(),
                              table.name == QStringLiteral("Udrzby")
                                  ? keyCollated("EvidCisloStroje", QStringLiteral("Udrzby"),
                                                QStringLiteral("byMDplan"))
                                      + " = '" + machine + "'"
                                  : std::string()});
        return tables;
    }
};

} // namespace bench
