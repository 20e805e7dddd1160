// The cost-centre roll-ups (costs::centres::CostCentreRollUps) of 1,000
// centres (a tree ten wide, four deep) over 1,000,000 maintenance records, on
// SQLite: the costs of the whole history and the times of one year. Beside
// each, in the same run, its floor: one set-based statement giving every
// centre's rolled-up sums (the records grouped by centre, added up the
// centres' ancestor links), read through the C API, writing nothing.
#include "BenchMain.h"
#include "ProgramDatabase.h"
#include "RowSeeder.h"

#include "core/app/LocalTimeZone.h"
#include "core/app/ScriptedPrompt.h"
#include "core/db/Connection.h"
#include "costs/centres/CostCentreRollUps.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QTemporaryDir>

#include <stdexcept>
#include <string>

namespace {

using namespace Qt::StringLiterals;
using costs::centres::RollUpRequest;

constexpr int centres = 1'000;
constexpr int records = 1'000'000;

struct RollUpDatabase
{
    QTemporaryDir dir;
    QString file = dir.filePath(u"centres.sqlite"_s);
    core::db::Connection connection{u"bench"_s};

    RollUpDatabase()
    {
        bench::openWithTables(connection, file,
                              {u"NaklStrediska"_s, u"Udrzby"_s, u"StupneUdrzby"_s});
        // The raw writer needs the file to itself.
        const core::db::ConnectionParams params = connection.params();
        connection.close();
        // Centre n (from 1) hangs under n / 10: the root 1, then ten wide.
        bench::seedRows(file, "NaklStrediska",
                        "INSERT INTO \"NaklStrediska\" (\"Blok_ID\", \"BlokParent_ID\", \"Kod\", "
                        "\"Nazev\") VALUES (?, ?, ?, ?)",
                        centres, [](sqlite3_stmt *row, int i) {
                            const int id = i + 1;
                            sqlite3_bind_int(row, 1, id);
                            sqlite3_bind_int(row, 2, id / 10);
                            bench::bindText(row, 3, bench::numberedCode('N', id, 4));
                            bench::bindText(row, 4, "Středisko " + std::to_string(id));
                        });
        bench::seedRows(file, "StupneUdrzby",
                        "INSERT INTO \"StupneUdrzby\" (\"Nazev\", \"TypUdr\", \"RidU\", "
                        "\"Interval\", \"ImplHodin\", \"Prostoj\") VALUES (?, ?, 'KAL', 0, ?, 1)",
                        2, [](sqlite3_stmt *row, int i) {
                            bench::bindText(row, 1, i == 0 ? "Oprava" : "Revize");
                            bench::bindText(row, 2, i == 0 ? "Oprava" : "Stupnovita");
                            sqlite3_bind_double(row, 3, 2.0 + i);
                        });
        // Two years of records; one in a hundred booked to no centre.
        bench::seedRows(
            file, "Udrzby",
            "INSERT INTO \"Udrzby\" (\"EvidCisloStroje\", \"NazevStroje\", \"DruhUdrzby\", "
            "\"ProfPC\", \"Datum\", \"NaklStredisko\", \"TypUdr\", \"IntNaklady\", "
            "\"ExtNaklady\", \"MatNaklady\", \"ProstojNaklady\", \"Trvani\", \"Prostoj\") VALUES "
            "(?, 'Stroj', ?, ?, ?, ?, ?, ?, 10000, 20000, 0, 1.5, 0.25)",
            records, [](sqlite3_stmt *row, int i) {
                const bool repair = i % 3 == 0;
                bench::bindText(row, 1, "S" + std::to_string(i / 100));
                bench::bindText(row, 2, repair ? "Oprava" : "Revize");
                sqlite3_bind_int(row, 3, i % 100 + 1);
                const int day = i % 730;
                char date[32];
                std::snprintf(date, sizeof date, "%04d-%02d-%02dT10:00:00", 2024 + day / 365,
                              day % 365 / 31 % 12 + 1, day % 31 % 28 + 1);
                bench::bindText(row, 4, date);
                bench::bindText(row, 5,
                                i % 100 == 99 ? std::string("ZZ")
                                              : bench::numberedCode('N', i % centres + 1, 4));
                bench::bindText(row, 6, repair ? "Oprava" : "Stupnovita");
                sqlite3_bind_int64(row, 7, 10000LL * (i % 50));
            });
        connection.open(params);
    }
};

RollUpDatabase &database()
{
    static RollUpDatabase made;
    return made;
}

void rollUp(benchmark::State &state, const RollUpRequest &request)
{
    RollUpDatabase &db = database();
    core::ScriptedPrompt prompt;
    std::size_t lines = 0;
    for (auto _ : state)
        lines = costs::centres::CostCentreRollUps(db.connection, prompt)
                    .compute(request)
                    .centres.size();
    state.counters["centres"] = double(lines);
}

// Every centre's own sums, then each added to itself and its ancestors.
void floor(benchmark::State &state, const std::string &sums, const std::string &from,
           const std::string &where)
{
    RollUpDatabase &db = database();
    bench::RawSqlite raw(db.file);
    sqlite3_stmt *statement = raw.prepare(
        "WITH RECURSIVE up(id, top) AS (SELECT \"Blok_ID\", \"Blok_ID\" FROM \"NaklStrediska\" "
        "UNION ALL SELECT up.id, n.\"BlokParent_ID\" FROM up JOIN \"NaklStrediska\" n ON "
        "n.\"Blok_ID\" = up.top WHERE n.\"BlokParent_ID\" <> 0), own AS (SELECT "
        "U.\"NaklStredisko\" AS code, "
        + sums + " FROM " + from + where
        + " GROUP BY U.\"NaklStredisko\") SELECT up.top, SUM(own.a), SUM(own.b), SUM(own.c), "
          "SUM(own.d) FROM up JOIN \"NaklStrediska\" n ON n.\"Blok_ID\" = up.id JOIN own ON "
          "own.code = n.\"Kod\" GROUP BY up.top");
    int rows = 0;
    for (auto _ : state) {
        rows = 0;
        while (sqlite3_step(statement) == SQLITE_ROW)
            ++rows;
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    state.counters["centres"] = rows;
}

void BM_RollUpCosts(benchmark::State &state)
{
    rollUp(state, {RollUpRequest::Measure::Costs, true, {}, {}});
}

void BM_RollUpCosts_Floor(benchmark::State &state)
{
    floor(state,
          "SUM(U.\"IntNaklady\") AS a, SUM(U.\"ExtNaklady\") AS b, SUM(U.\"MatNaklady\") AS c, "
          "SUM(U.\"ProstojNaklady\") AS d",
          "\"Udrzby\" U", "");
}

void BM_RollUpTimes(benchmark::State &state)
{
    rollUp(state, {RollUpRequest::Measure::Times, false, QDate(2025, 1, 1), QDate(2025, 12, 31)});
}

// Four of the six times: the floor's shape sums four columns.
void BM_RollUpTimes_Floor(benchmark::State &state)
{
    floor(state,
          "SUM(CASE WHEN U.\"TypUdr\" = 'Oprava' THEN 0 ELSE U.\"Trvani\" END) AS a, "
          "SUM(CASE WHEN U.\"TypUdr\" = 'Oprava' THEN U.\"Trvani\" ELSE 0 END) AS b, "
          "SUM(U.\"Prostoj\") AS c, SUM(K.\"ImplHodin\") AS d",
          "\"Udrzby\" U LEFT JOIN \"StupneUdrzby\" K ON K.\"Nazev\" = U.\"DruhUdrzby\"",
          " WHERE U.\"Datum\" >= '2025-01-01T00:00:00' AND U.\"Datum\" < '2026-01-01T00:00:00'");
}

BENCHMARK(BM_RollUpCosts)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RollUpCosts_Floor)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RollUpTimes)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RollUpTimes_Floor)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    core::pinLocalTimeZone();
    return bench::runBenchmarks(argc, argv);
}
