// A kind filled from another (maintenance::kinds::KindCopy): the source has
// 2,000 professions with 10,000 workers, 20,000 material rows and 5,000
// tasks, and the target half of each already, so half the rows are updated
// and half added, on SQLite. Beside it, in the same run, its floor through
// the SQLite C API (*_Raw): every source row written once by one INSERT ...
// SELECT per table in one transaction. Before each iteration (not timed) the
// target gets its half back.
#include "BenchMain.h"
#include "ProgramDatabase.h"
#include "RawSqlite.h"
#include "RowSeeder.h"

#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/schema/TableDef.h"
#include "core/schema/tables/SchemaTables.h"
#include "maintenance/kinds/KindCopy.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int professions = 2'000;
constexpr int workersPerProfession = 5;
constexpr int materials = 20'000;
constexpr int tasks = 5'000;

struct BenchDatabase
{
    QTemporaryDir dir;
    QString file = dir.filePath(u"copy.sqlite"_s);
    core::db::Connection connection{u"bench"_s};

    BenchDatabase()
    {
        bench::openWithTables(connection, file,
                              {u"StupneUdrzby"_s, u"StupneUdrzbyProfs"_s, u"StupneUdrzbyPrac"_s,
                               u"StupneUdrzbyMat"_s, u"UkonyDrUdr"_s});
        connection.close();
        bench::seedRows(file, "StupneUdrzby",
                        "INSERT INTO StupneUdrzby (Nazev, TypUdr, RidU, \"Interval\", Popis) "
                        "VALUES (?, 'Stupnovita', 'KAL', ?, 'Popis')",
                        2, [](sqlite3_stmt *row, int i) {
                            bench::bindText(row, 1, i == 0 ? "SRC" : "TGT");
                            sqlite3_bind_int(row, 2, 30 + i);
                        });
        bench::seedRows(file, "StupneUdrzbyProfs",
                        "INSERT INTO StupneUdrzbyProfs (IDprof, KodProfs, Hodiny, PocPrac, Minuty) "
                        "VALUES ('SRC', ?, 2, 1, 120)",
                        professions, [](sqlite3_stmt *row, int i) {
                            bench::bindText(row, 1, bench::numberedCode('P', i, 4));
                        });
        bench::seedRows(file, "StupneUdrzbyPrac",
                        "INSERT INTO StupneUdrzbyPrac (IDprof, KodProfs, OsobniCislo, Hodiny) "
                        "VALUES ('SRC', ?, ?, 1)",
                        professions * workersPerProfession, [](sqlite3_stmt *row, int i) {
                            bench::bindText(row, 1,
                                            bench::numberedCode('P', i / workersPerProfession, 4));
                            sqlite3_bind_int(row, 2, 1000 + i % workersPerProfession);
                        });
        bench::seedRows(file, "StupneUdrzbyMat",
                        "INSERT INTO StupneUdrzbyMat (IDprof, KodMat, Mnozstvi, KodModul) "
                        "VALUES ('SRC', ?, 2, 'MOD')",
                        materials, [](sqlite3_stmt *row, int i) {
                            bench::bindText(row, 1, bench::materialCode(i));
                        });
        bench::seedRows(file, "UkonyDrUdr",
                        "INSERT INTO UkonyDrUdr (IDprof, KodUkon, NazevUkon, Format, hNum) "
                        "VALUES ('SRC', ?, 'Kontrola', 'Num', 1)",
                        tasks, [](sqlite3_stmt *row, int i) {
                            bench::bindText(row, 1, bench::numberedCode('T', i, 6));
                        });
        bench::openFile(connection, file);
    }

    // The target as before a copy: its own interval, half of the source's
    // rows with other values.
    void resetTarget() const
    {
        bench::RawSqlite raw(file);
        raw.exec("BEGIN");
        raw.exec("UPDATE StupneUdrzby SET \"Interval\" = 31 WHERE Nazev = 'TGT'");
        for (const char *table :
             {"StupneUdrzbyProfs", "StupneUdrzbyPrac", "StupneUdrzbyMat", "UkonyDrUdr"}) {
            raw.exec(std::string("DELETE FROM ") + table + " WHERE IDprof = 'TGT'");
        }
        raw.exec("INSERT INTO StupneUdrzbyProfs (IDprof, KodProfs, Hodiny, PocPrac, Minuty) "
                 "SELECT 'TGT', KodProfs, 9, 3, 540 FROM StupneUdrzbyProfs WHERE IDprof = 'SRC' "
                 "AND rowid % 2 = 0");
        raw.exec("INSERT INTO StupneUdrzbyPrac (IDprof, KodProfs, OsobniCislo, Hodiny) "
                 "SELECT 'TGT', KodProfs, OsobniCislo, 9 FROM StupneUdrzbyPrac "
                 "WHERE IDprof = 'SRC' AND rowid % 2 = 0");
        raw.exec("INSERT INTO StupneUdrzbyMat (IDprof, KodMat, Mnozstvi, KodModul, SkMod) "
                 "SELECT 'TGT', KodMat, 9, KodModul, 'G' FROM StupneUdrzbyMat "
                 "WHERE IDprof = 'SRC' AND rowid % 2 = 0");
        raw.exec("INSERT INTO UkonyDrUdr (IDprof, KodUkon, NazevUkon, Format, hNum) "
                 "SELECT 'TGT', KodUkon, 'Stará', 'Num', 5 FROM UkonyDrUdr "
                 "WHERE IDprof = 'SRC' AND rowid % 2 = 0");
        raw.exec("COMMIT");
    }
};

BenchDatabase &database()
{
    static BenchDatabase db;
    return db;
}

void BM_KindCopy(benchmark::State &state)
{
    BenchDatabase &db = database();
    core::data::TableDataset kinds(db.connection, *core::schema::findTable(u"StupneUdrzby"_s));
    kinds.open();
    for (auto _ : state) {
        state.PauseTiming();
        db.resetTarget();
        kinds.refresh();
        kinds.locate(u"Nazev"_s, {u"TGT"_s});
        state.ResumeTiming();
        maintenance::kinds::KindCopy(db.connection, kinds).copy(u"SRC"_s);
    }
}

void BM_KindCopy_Raw(benchmark::State &state)
{
    BenchDatabase &db = database();
    bench::RawSqlite raw(db.file);
    // Every row of the source written once under another kind: the rows a
    // copy writes at the least, without looking for the target's own.
    const std::vector<std::string> statements{
        "UPDATE StupneUdrzby SET \"Interval\" = (SELECT \"Interval\" FROM StupneUdrzby WHERE "
        "Nazev = 'SRC') WHERE Nazev = 'TGT'",
        "INSERT INTO StupneUdrzbyProfs (IDprof, KodProfs, Hodiny, PocPrac, Minuty, ZodProfese) "
        "SELECT 'FLR', KodProfs, Hodiny, PocPrac, Minuty, ZodProfese FROM StupneUdrzbyProfs "
        "WHERE IDprof = 'SRC'",
        "INSERT INTO StupneUdrzbyPrac (IDprof, KodProfs, OsobniCislo, PriProfs, Hodiny, ZodOsoba, "
        "Popis, Minuty, TypPrace) SELECT 'FLR', KodProfs, OsobniCislo, PriProfs, Hodiny, "
        "ZodOsoba, Popis, Minuty, TypPrace FROM StupneUdrzbyPrac WHERE IDprof = 'SRC'",
        "INSERT INTO StupneUdrzbyMat (IDprof, KodMat, KodModul, Mnozstvi) SELECT 'FLR', KodMat, "
        "KodModul, Mnozstvi FROM StupneUdrzbyMat WHERE IDprof = 'SRC'",
        "INSERT INTO UkonyDrUdr (IDprof, KodUkon, NazevUkon, Format, hNum, hBool, hDate, hStr40, "
        "hMemo) SELECT 'FLR', KodUkon, NazevUkon, Format, hNum, hBool, hDate, hStr40, hMemo FROM "
        "UkonyDrUdr WHERE IDprof = 'SRC'",
    };
    for (auto _ : state) {
        state.PauseTiming();
        db.resetTarget();
        for (const char *table :
             {"StupneUdrzbyProfs", "StupneUdrzbyPrac", "StupneUdrzbyMat", "UkonyDrUdr"})
            raw.exec(std::string("DELETE FROM ") + table + " WHERE IDprof = 'FLR'");
        state.ResumeTiming();
        raw.exec("BEGIN");
        for (const std::string &statement : statements)
            raw.exec(statement);
        raw.exec("COMMIT");
    }
}

BENCHMARK(BM_KindCopy)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_KindCopy_Raw)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
