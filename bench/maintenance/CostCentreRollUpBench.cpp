// The cost-centre roll-ups (costs::centres::CostCentreRollUps) of 1,000
// centres (a tree ten wide, four deep) over 1,000,000 maintenance records, on
// SQLite: the costs of the whole history and the times of one year. Beside
// each, in the same run, its floor: one set-based statement giving every
// centre's rolled-up sums (the records grouped by centre, added up the
// centres' ancestor links), read through the C API, writing nothing, and
// checked to give every centre the sums the program gives it. The same on
// PostgreSQL (*_Pg, the server of VELMARIS_TEST_PG, the rows copied from the
// SQLite file), beside the same statement through libpq (*_Pg_Floor).
#include "BenchMain.h"
#include "ProgramDatabase.h"
#include "RowSeeder.h"
#include "SeededPostgres.h"

#include "core/app/ScriptedPrompt.h"
#include "core/db/Connection.h"
#include "costs/centres/CostCentreRollUps.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QTemporaryDir>

#include <array>
#include <cmath>
#include <map>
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

bench::SeededPostgres &postgres()
{
    static bench::SeededPostgres made(database().file,
                                      {u"NaklStrediska"_s, u"Udrzby"_s, u"StupneUdrzby"_s}, {});
    return made;
}

void rollUp(benchmark::State &state, core::db::Connection &connection, const RollUpRequest &request)
{
    core::ScriptedPrompt prompt;
    std::size_t lines = 0;
    for (auto _ : state)
        lines =
            costs::centres::CostCentreRollUps(connection, prompt).compute(request).centres.size();
    state.counters["centres"] = double(lines);
}

// A centre's four rolled-up sums, by its code.
using Sums = std::map<std::string, std::array<double, 4>>;

// What the program gives each centre, in the floor's four sums.
Sums programSums(core::db::Connection &connection, const RollUpRequest &request)
{
    core::ScriptedPrompt prompt;
    Sums sums;
    for (const costs::centres::CentreTotals &centre :
         costs::centres::CostCentreRollUps(connection, prompt).compute(request).centres) {
        if (centre.unassigned)
            continue;
        std::array<double, 4> &own = sums[centre.code.toStdString()];
        if (request.measure == RollUpRequest::Measure::Costs)
            for (size_t i = 0; i < 4; ++i)
                own[i] = double(centre.rolledCosts[i].units());
        else
            own = {centre.rolledTimes[0], centre.rolledTimes[1], centre.rolledTimes[2],
                   centre.rolledTimes[3] + centre.rolledTimes[4]};
    }
    return sums;
}

// Whether the floor gave every centre the program's sums (its own nothing
// more): the times are sums of fractions, equal to a rounding.
bool sameSums(const Sums &floor, const Sums &program)
{
    for (const auto &[code, sums] : floor) {
        const auto found = program.find(code);
        if (found == program.end())
            return false;
        for (size_t i = 0; i < 4; ++i)
            if (std::abs(sums[i] - found->second[i]) > 1e-6 * std::max(1.0, std::abs(sums[i])))
                return false;
    }
    return !floor.empty();
}

// Every centre's own sums, then each added to itself and its ancestors; the
// names unquoted, so the one text serves either backend.
std::string rollUpStatement(const std::string &sums, const std::string &from,
                            const std::string &where)
{
    return "WITH RECURSIVE up(id, top) AS (SELECT Blok_ID, Blok_ID FROM NaklStrediska UNION ALL "
           "SELECT up.id, n.BlokParent_ID FROM up JOIN NaklStrediska n ON n.Blok_ID = up.top "
           "WHERE n.BlokParent_ID <> 0), own AS (SELECT U.NaklStredisko AS code, "
        + sums + " FROM " + from + where
        + " GROUP BY U.NaklStredisko) SELECT t.Kod, SUM(own.a), SUM(own.b), SUM(own.c), "
          "SUM(own.d) FROM up JOIN NaklStrediska n ON n.Blok_ID = up.id JOIN own ON own.code = "
          "n.Kod JOIN NaklStrediska t ON t.Blok_ID = up.top GROUP BY t.Kod";
}

void floor(benchmark::State &state, const RollUpRequest &request, const std::string &statement)
{
    RollUpDatabase &db = database();
    bench::RawSqlite raw(db.file);
    sqlite3_stmt *prepared = raw.prepare(statement);
    Sums sums;
    for (auto _ : state) {
        sums.clear();
        while (sqlite3_step(prepared) == SQLITE_ROW) {
            std::array<double, 4> &row =
                sums[reinterpret_cast<const char *>(sqlite3_column_text(prepared, 0))];
            for (int i = 0; i < 4; ++i)
                row[size_t(i)] = sqlite3_column_double(prepared, 1 + i);
        }
        sqlite3_reset(prepared);
    }
    sqlite3_finalize(prepared);
    if (!sameSums(sums, programSums(db.connection, request)))
        state.SkipWithError("the floor's sums are not the program's");
    state.counters["centres"] = double(sums.size());
}

// The same through libpq: the statement prepared, its rows read as text.
void floorPg(benchmark::State &state, const RollUpRequest &request, const std::string &statement)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (!pg)
        return;
    pg->raw->prepare("rollup", statement);
    Sums sums;
    for (auto _ : state) {
        sums.clear();
        const bench::RawPostgres::Result rows = pg->raw->execPrepared("rollup", {});
        for (int r = 0; r < PQntuples(rows.get()); ++r) {
            std::array<double, 4> &row = sums[PQgetvalue(rows.get(), r, 0)];
            for (int i = 0; i < 4; ++i)
                row[size_t(i)] = std::strtod(PQgetvalue(rows.get(), r, 1 + i), nullptr);
        }
    }
    pg->raw->exec("DEALLOCATE rollup");
    if (!sameSums(sums, programSums(pg->connection, request)))
        state.SkipWithError("the floor's sums are not the program's");
    state.counters["centres"] = double(sums.size());
}

const RollUpRequest costsRequest{RollUpRequest::Measure::Costs, true, {}, {}};
const std::string costsStatement =
    rollUpStatement("SUM(U.IntNaklady) AS a, SUM(U.ExtNaklady) AS b, SUM(U.MatNaklady) AS c, "
                    "SUM(U.ProstojNaklady) AS d",
                    "Udrzby U", "");

const RollUpRequest timesRequest{RollUpRequest::Measure::Times, false, QDate(2025, 1, 1),
                                 QDate(2025, 12, 31)};
// Four of the six times: the floor's shape sums four columns.
const std::string timesStatement =
    rollUpStatement("SUM(CASE WHEN U.TypUdr = 'Oprava' THEN 0 ELSE U.Trvani END) AS a, "
                    "SUM(CASE WHEN U.TypUdr = 'Oprava' THEN U.Trvani ELSE 0 END) AS b, "
                    "SUM(U.Prostoj) AS c, SUM(K.ImplHodin) AS d",
                    "Udrzby U LEFT JOIN StupneUdrzby K ON K.Nazev = U.DruhUdrzby",
                    " WHERE U.Datum >= '2025-01-01T00:00:00' AND U.Datum < '2026-01-01T00:00:00'");

void BM_RollUpCosts(benchmark::State &state)
{
    rollUp(state, database().connection, costsRequest);
}

void BM_RollUpCosts_Floor(benchmark::State &state)
{
    floor(state, costsRequest, costsStatement);
}

void BM_RollUpTimes(benchmark::State &state)
{
    rollUp(state, database().connection, timesRequest);
}

void BM_RollUpTimes_Floor(benchmark::State &state)
{
    floor(state, timesRequest, timesStatement);
}

void BM_RollUpCosts_Pg(benchmark::State &state)
{
    if (bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres()))
        rollUp(state, pg->connection, costsRequest);
}

void BM_RollUpCosts_Pg_Floor(benchmark::State &state)
{
    floorPg(state, costsRequest, costsStatement);
}

void BM_RollUpTimes_Pg(benchmark::State &state)
{
    if (bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres()))
        rollUp(state, pg->connection, timesRequest);
}

void BM_RollUpTimes_Pg_Floor(benchmark::State &state)
{
    floorPg(state, timesRequest, timesStatement);
}

BENCHMARK(BM_RollUpCosts)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RollUpCosts_Floor)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RollUpTimes)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RollUpTimes_Floor)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RollUpCosts_Pg)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RollUpCosts_Pg_Floor)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RollUpTimes_Pg)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RollUpTimes_Pg_Floor)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
