// A kind filled from another (maintenance::kinds::KindCopy): the source has
// 2,000 professions with 10,000 workers, 20,000 material rows and 5,000
// tasks, and the target half of each already, so half the rows are updated
// and half added, on SQLite. Beside it, in the same run, its floor: the same
// result by set statements through the SQLite C API (*_Raw), an UPDATE ...
// FROM and an INSERT ... SELECT per table in one transaction. Before each
// iteration (not timed) the target gets its half back.
#include "BenchMain.h"
#include "ProgramDatabase.h"
#include "RawSqlite.h"
#include "RowSeeder.h"

#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/schema/TableDef.h"
#include "core/schema/tables/IndexKeys.h"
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

std::string key(const char *table, const char *index, int position, const char *alias)
{
    return core::schema::keyColumn(QString::fromLatin1(table), QString::fromLatin1(index), position,
                                   QString::fromLatin1(alias))
        .toStdString();
}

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
    const auto same = [](const char *table, const char *index, int position) {
        return key(table, index, position, "t") + " = " + key(table, index, position, "s");
    };
    const std::string profs = "UPDATE StupneUdrzbyProfs AS t SET Hodiny = s.Hodiny, PocPrac = "
                              "s.PocPrac, Minuty = s.Minuty, ZodProfese = s.ZodProfese FROM "
                              "StupneUdrzbyProfs s WHERE "
        + key("StupneUdrzbyProfs", "byDefault", 0, "t") + " = 'TGT' AND "
        + key("StupneUdrzbyProfs", "byDefault", 0, "s") + " = 'SRC' AND "
        + same("StupneUdrzbyProfs", "byDefault", 1);
    const std::string workers =
        "UPDATE StupneUdrzbyPrac AS t SET PriProfs = s.PriProfs, Hodiny = s.Hodiny, ZodOsoba = "
        "s.ZodOsoba, Popis = s.Popis, Minuty = s.Minuty, TypPrace = s.TypPrace FROM "
        "StupneUdrzbyPrac s WHERE "
        + key("StupneUdrzbyPrac", "byDefault", 0, "t") + " = 'TGT' AND "
        + key("StupneUdrzbyPrac", "byDefault", 0, "s") + " = 'SRC' AND "
        + same("StupneUdrzbyPrac", "byDefault", 1) + " AND "
        + same("StupneUdrzbyPrac", "byDefault", 2);
    const std::string material = "UPDATE StupneUdrzbyMat AS t SET Mnozstvi = s.Mnozstvi FROM "
                                 "StupneUdrzbyMat s WHERE "
        + key("StupneUdrzbyMat", "byID&KodMat", 0, "t") + " = 'TGT' AND "
        + key("StupneUdrzbyMat", "byID&KodMat", 0, "s") + " = 'SRC' AND "
        + same("StupneUdrzbyMat", "byID&KodMat", 1) + " AND t.KodModul IS s.KodModul";
    const std::string taskRows =
        "UPDATE UkonyDrUdr AS t SET NazevUkon = s.NazevUkon, Format = s.Format, hBool = s.hBool, "
        "hStr40 = s.hStr40, hMemo = s.hMemo, hNum = CASE WHEN s.hNum > 0 THEN s.hNum ELSE t.hNum "
        "END, hDate = COALESCE(s.hDate, t.hDate) FROM UkonyDrUdr s WHERE t.IDprof = 'TGT' AND "
        "s.IDprof = 'SRC' AND t.KodUkon = s.KodUkon";
    const auto missing = [](const char *table, const std::string &columns, const std::string &from,
                            const std::string &match) {
        return std::string("INSERT INTO ") + table + " (IDprof, " + columns + ") SELECT 'TGT', "
            + from + " FROM " + table + " s WHERE s.IDprof = 'SRC' AND NOT EXISTS (SELECT 1 FROM "
            + table + " t WHERE t.IDprof = 'TGT' AND " + match + ")";
    };
    const std::vector<std::string> statements{
        "UPDATE StupneUdrzby SET \"Interval\" = (SELECT \"Interval\" FROM StupneUdrzby WHERE "
        "Nazev = 'SRC') WHERE Nazev = 'TGT'",
        profs,
        missing("StupneUdrzbyProfs", "KodProfs, Hodiny, PocPrac, Minuty, ZodProfese",
                "s.KodProfs, s.Hodiny, s.PocPrac, s.Minuty, s.ZodProfese",
                same("StupneUdrzbyProfs", "byDefault", 1)),
        workers,
        missing("StupneUdrzbyPrac",
                "KodProfs, OsobniCislo, PriProfs, Hodiny, ZodOsoba, Popis, Minuty, TypPrace",
                "s.KodProfs, s.OsobniCislo, s.PriProfs, s.Hodiny, s.ZodOsoba, s.Popis, s.Minuty, "
                "s.TypPrace",
                same("StupneUdrzbyPrac", "byDefault", 1) + " AND "
                    + same("StupneUdrzbyPrac", "byDefault", 2)),
        material,
        missing("StupneUdrzbyMat", "KodMat, KodModul, Mnozstvi", "s.KodMat, s.KodModul, s.Mnozstvi",
                same("StupneUdrzbyMat", "byID&KodMat", 1) + " AND t.KodModul IS s.KodModul"),
        taskRows,
        missing("UkonyDrUdr", "KodUkon, NazevUkon, Format, hNum, hBool, hDate, hStr40, hMemo",
                "s.KodUkon, s.NazevUkon, s.Format, CASE WHEN s.hNum > 0 THEN s.hNum END, "
                "s.hBool, s.hDate, s.hStr40, s.hMemo",
                "t.KodUkon = s.KodUkon"),
    };
    for (auto _ : state) {
        state.PauseTiming();
        db.resetTarget();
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
