// A kind filled from another (maintenance::kinds::KindCopy): the source has
// 2,000 professions with 10,000 workers, 20,000 material rows and 5,000
// tasks, and the target half of each already, so half the rows are updated
// and half added, on SQLite. Beside it, in the same run, its floor through
// the SQLite C API (*_Raw): every source row written once by one INSERT ...
// SELECT per table in one transaction. Before each iteration (not timed) the
// target gets its half back. The same on PostgreSQL (*_Pg, the server of
// VELMARIS_TEST_PG, the rows copied from the SQLite file), beside the same
// statements sent at once through libpq, whose rows are checked to be the
// rows the copy left on the target.
#include "BenchMain.h"
#include "ProgramDatabase.h"
#include "RawSqlite.h"
#include "RowSeeder.h"
#include "SeededPostgres.h"

#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/schema/TableDef.h"
#include "core/schema/tables/SchemaTables.h"
#include "maintenance/kinds/KindCopy.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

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

    static QStringList tables()
    {
        return {u"StupneUdrzby"_s, u"StupneUdrzbyProfs"_s, u"StupneUdrzbyPrac"_s,
                u"StupneUdrzbyMat"_s, u"UkonyDrUdr"_s};
    }

    BenchDatabase()
    {
        bench::openWithTables(connection, file, tables());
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
    void resetTarget() const { resetTarget(bench::RawSqlite(file)); }

    // The same on either backend (the interval's name is a word of the
    // server's SQL, so quoted; SQLite takes it in any case).
    template<typename Raw>
    static void resetTarget(const Raw &raw)
    {
        raw.exec("BEGIN");
        raw.exec("UPDATE StupneUdrzby SET \"interval\" = 31 WHERE Nazev = 'TGT'");
        for (const char *table :
             {"StupneUdrzbyProfs", "StupneUdrzbyPrac", "StupneUdrzbyMat", "UkonyDrUdr"}) {
            raw.exec(std::string("DELETE FROM ") + table + " WHERE IDprof = 'TGT'");
        }
        raw.exec("INSERT INTO StupneUdrzbyProfs (IDprof, KodProfs, Hodiny, PocPrac, Minuty) "
                 "SELECT 'TGT', KodProfs, 9, 3, 540 FROM StupneUdrzbyProfs WHERE IDprof = 'SRC' "
                 "AND row_seq % 2 = 0");
        raw.exec("INSERT INTO StupneUdrzbyPrac (IDprof, KodProfs, OsobniCislo, Hodiny) "
                 "SELECT 'TGT', KodProfs, OsobniCislo, 9 FROM StupneUdrzbyPrac "
                 "WHERE IDprof = 'SRC' AND row_seq % 2 = 0");
        raw.exec("INSERT INTO StupneUdrzbyMat (IDprof, KodMat, Mnozstvi, KodModul, SkMod) "
                 "SELECT 'TGT', KodMat, 9, KodModul, 'G' FROM StupneUdrzbyMat "
                 "WHERE IDprof = 'SRC' AND row_seq % 2 = 0");
        raw.exec("INSERT INTO UkonyDrUdr (IDprof, KodUkon, NazevUkon, Format, hNum) "
                 "SELECT 'TGT', KodUkon, 'Stará', 'Num', 5 FROM UkonyDrUdr "
                 "WHERE IDprof = 'SRC' AND row_seq % 2 = 0");
        raw.exec("COMMIT");
    }
};

BenchDatabase &database()
{
    static BenchDatabase db;
    return db;
}

bench::SeededPostgres &postgres()
{
    static bench::SeededPostgres made(database().file, BenchDatabase::tables(), {});
    return made;
}

// The columns the floor writes of each table, its rows compared by them.
const std::vector<std::pair<std::string, std::string>> copiedColumns{
    {"StupneUdrzbyProfs", "KodProfs, Hodiny, PocPrac, Minuty, ZodProfese"},
    {"StupneUdrzbyPrac",
     "KodProfs, OsobniCislo, PriProfs, Hodiny, ZodOsoba, Popis, Minuty, "
     "TypPrace"},
    {"StupneUdrzbyMat", "KodMat, KodModul, Mnozstvi"},
    {"UkonyDrUdr", "KodUkon, NazevUkon, Format, hNum, hBool, hDate, hStr40, hMemo"},
};

// A kind's rows of every table on PostgreSQL, as one text.
std::string kindRows(const bench::RawPostgres &raw, const std::string &kind)
{
    std::string rows;
    for (const auto &[table, columns] : copiedColumns) {
        const bench::RawPostgres::Result read =
            raw.query("SELECT string_agg(concat_ws(',', " + columns + "), '|' ORDER BY " + columns
                          + ") FROM " + table + " WHERE IDprof = $1",
                      {kind});
        rows += std::string(PQgetvalue(read.get(), 0, 0)) + ';';
    }
    return rows;
}

// What the copy left on the target on PostgreSQL, for the floor to meet.
std::string &copiedByProgram()
{
    static std::string copied;
    return copied;
}

// The copy into the target, which gets its half back before each round;
// copied sees each round's rows.
template<typename Raw>
void kindCopy(benchmark::State &state, core::db::Connection &connection, const Raw &raw,
              const std::function<void()> &copied = {})
{
    core::data::TableDataset kinds(connection, *core::schema::findTable(u"StupneUdrzby"_s));
    kinds.open();
    for (auto _ : state) {
        state.PauseTiming();
        BenchDatabase::resetTarget(raw);
        kinds.refresh();
        kinds.locate(u"Nazev"_s, {u"TGT"_s});
        state.ResumeTiming();
        maintenance::kinds::KindCopy(connection, kinds).copy(u"SRC"_s);
        if (copied) {
            state.PauseTiming();
            copied();
            state.ResumeTiming();
        }
    }
}

void BM_KindCopy(benchmark::State &state)
{
    BenchDatabase &db = database();
    kindCopy(state, db.connection, bench::RawSqlite(db.file));
}

void BM_KindCopy_Pg(benchmark::State &state)
{
    if (bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres()))
        kindCopy(state, pg->connection, *pg->raw,
                 [pg] { copiedByProgram() = kindRows(*pg->raw, "TGT"); });
}

// Every row of the source written once under another kind: the rows a
// copy writes at the least, without looking for the target's own.
std::vector<std::string> floorStatements()
{
    std::vector<std::string> statements{
        "UPDATE StupneUdrzby SET \"interval\" = (SELECT \"interval\" FROM StupneUdrzby WHERE "
        "Nazev = 'SRC') WHERE Nazev = 'TGT'"};
    for (const auto &[table, columns] : copiedColumns)
        statements.push_back("INSERT INTO " + table + " (IDprof, " + columns + ") SELECT 'FLR', "
                             + columns + " FROM " + table + " WHERE IDprof = 'SRC'");
    return statements;
}

// The floor's rows taken out and the target's half back.
template<typename Raw>
void resetFloor(const Raw &raw)
{
    BenchDatabase::resetTarget(raw);
    for (const auto &[table, columns] : copiedColumns)
        raw.exec("DELETE FROM " + table + " WHERE IDprof = 'FLR'");
}

void BM_KindCopy_Raw(benchmark::State &state)
{
    BenchDatabase &db = database();
    bench::RawSqlite raw(db.file);
    const std::vector<std::string> statements = floorStatements();
    for (auto _ : state) {
        state.PauseTiming();
        resetFloor(raw);
        state.ResumeTiming();
        raw.exec("BEGIN");
        for (const std::string &statement : statements)
            raw.exec(statement);
        raw.exec("COMMIT");
    }
}

// The same statements prepared through libpq, in one transaction sent at once.
void BM_KindCopy_Pg_Raw(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (!pg)
        return;
    if (copiedByProgram().empty()) {
        state.SkipWithError("runs after BM_KindCopy_Pg, which keeps what it copied");
        return;
    }
    const bench::RawPostgres &raw = *pg->raw;
    std::vector<bench::RawPostgres::Prepared> statements;
    for (const std::string &statement : floorStatements()) {
        statements.push_back({"copy" + std::to_string(statements.size()), {}});
        raw.prepare(statements.back().name, statement);
    }
    bool same = true;
    for (auto _ : state) {
        state.PauseTiming();
        resetFloor(raw);
        state.ResumeTiming();
        raw.execPipelined(statements);
        state.PauseTiming();
        same = same && kindRows(raw, "FLR") == copiedByProgram();
        state.ResumeTiming();
    }
    for (const auto &statement : statements)
        raw.exec("DEALLOCATE " + statement.name);
    if (!same)
        state.SkipWithError("the floor wrote other rows than BM_KindCopy_Pg");
}

BENCHMARK(BM_KindCopy)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_KindCopy_Raw)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_KindCopy_Pg)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_KindCopy_Pg_Raw)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
