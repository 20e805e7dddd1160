// The annual plan (AnnualPlan::compute, "Výpočet" of "Roční plán") over
// 1,000,000 plan rows: 20,000 machines, each with fifty items of five kinds
// (7, 28, 91, 182 and 364 days) spread over two years, on the program's
// SQLite database through the program's connection. Beside it, in the same
// run, its floor: the raw grouped query that finds the same machine × kind
// rows of the year (same join and conditions, a count in place of the month
// marks) through the SQLite C API, checked to find the program's machine ×
// kind rows. The same on PostgreSQL (*_Pg, the server of VELMARIS_TEST_PG,
// the rows copied from the SQLite file), the floor's query through libpq.
// VELMARIS_BENCH_PLAN_ROWS lowers the rows for a quick look.
#include "BenchMain.h"
#include "ProgramDatabase.h"
#include "RawSqlite.h"
#include "RowSeeder.h"
#include "SeededPostgres.h"

#include "maintenance/planprints/AnnualPlan.h"

#include <QDate>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Machine × kind rows, by their machine and kind.
using Pairs = std::vector<std::pair<std::string, std::string>>;

const QStringList tables{u"Plan"_s, u"StupneUdrzby"_s, u"BodyOdstavky"_s};

int planRows()
{
    const int wanted = qEnvironmentVariableIntValue("VELMARIS_BENCH_PLAN_ROWS");
    return wanted > 0 ? wanted : 1'000'000;
}

constexpr int itemsPerMachine = 50;

struct BenchDatabase
{
    QTemporaryDir dir;
    QString file = dir.filePath(u"annual.sqlite"_s);
    core::db::Connection connection{u"bench"_s};
    std::size_t rows = 0;
    Pairs found; // the machine × kind rows the program found, sorted

    BenchDatabase()
    {
        bench::openWithTables(connection, file, tables);
        const int intervals[] = {7, 28, 91, 182, 364};
        for (int kind = 1; kind <= 5; ++kind)
            connection.exec(u"INSERT INTO StupneUdrzby (Nazev, Interval, Popis40, ImplHodin)"
                            " VALUES (?, ?, ?, 1.5)"_s,
                            {u"S%1"_s.arg(kind), intervals[kind - 1], u"Popis %1"_s.arg(kind)});
        for (int point = 0; point < 50; ++point)
            connection.exec(u"INSERT INTO BodyOdstavky (Kod, Nazev) VALUES (?, ?)"_s,
                            {u"B%1"_s.arg(point), u"Linka %1"_s.arg(point)});
        connection.close();
        bench::seedRows(file, "Plan",
                        "INSERT INTO \"Plan\" (\"EvidCisloStroje\", \"Nazev\", \"DruhUdrzby\", "
                        "\"PC\", \"Stupen\", \"Datum\", \"DatumP\", \"JeVynech\", \"TypUdr\", "
                        "\"RidU\", \"BodOdstavky\") VALUES (?1, 'Lis', ?2, ?3, 1, ?4, ?4, ?5, "
                        "'Stupnovita', ?6, ?7)",
                        planRows(), [](sqlite3_stmt *s, int i) {
                            const int machine = i / itemsPerMachine;
                            bench::bindText(s, 1, bench::numberedCode('M', machine, 5));
                            bench::bindText(s, 2, "S" + std::to_string(1 + i % 5));
                            sqlite3_bind_int(s, 3, i % itemsPerMachine + 1);
                            const QString day =
                                QDate(2025, 1, 1).addDays((i * 37) % 730).toString(Qt::ISODate)
                                + u"T00:00:00.000"_s;
                            bench::bindText(s, 4, day.toStdString());
                            sqlite3_bind_int(s, 5, i % 97 == 0 ? 1 : 0);
                            bench::bindText(s, 6, i % 11 == 0 ? "DG" : "KAL");
                            bench::bindText(s, 7, "B" + std::to_string(machine % 50));
                        });
        bench::openFile(connection, file);
    }
};

BenchDatabase &database()
{
    static BenchDatabase instance;
    return instance;
}

// The same rows on PostgreSQL, copied from the SQLite file as seeded.
bench::SeededPostgres &postgres()
{
    static bench::SeededPostgres instance(database().file, tables, {});
    return instance;
}

void computeAnnualPlan(benchmark::State &state, core::db::Connection &connection, Pairs &found)
{
    std::vector<maintenance::planprints::AnnualPlan::Row> rows;
    for (auto _ : state) {
        rows = maintenance::planprints::AnnualPlan::compute(
            connection, {.year = 2025, .diagnostics = true, .machines = {}, .kinds = {}});
        benchmark::DoNotOptimize(rows.data());
    }
    found.clear();
    for (const auto &row : rows)
        found.emplace_back(row.machine.toStdString(), row.kind.toStdString());
    std::sort(found.begin(), found.end());
    state.counters["planRows"] = planRows();
    state.counters["resultRows"] = double(found.size());
}

// After a floor: whether it found the program's rows, the case skipped if not.
void checkSame(benchmark::State &state, Pairs floor, const Pairs &program)
{
    std::sort(floor.begin(), floor.end());
    if (program.empty())
        state.SkipWithError("runs after the program's case, whose rows it checks");
    else if (floor != program)
        state.SkipWithError("the floor found other machine × kind rows than the program");
    state.counters["resultRows"] = double(floor.size());
}

void BM_AnnualPlan(benchmark::State &state)
{
    computeAnnualPlan(state, database().connection, database().found);
}

// The floor: the same rows found by one grouped statement, read as plainly as
// SQLite allows.
void BM_AnnualPlan_GroupedQuery(benchmark::State &state)
{
    BenchDatabase &bench = database();
    bench::RawSqlite raw(bench.file);
    Pairs rows;
    for (auto _ : state) {
        sqlite3_stmt *query =
            raw.prepare("SELECT p.\"EvidCisloStroje\", p.\"DruhUdrzby\", COUNT(*) FROM \"Plan\" p"
                        " LEFT JOIN \"StupneUdrzby\" k ON k.\"Nazev\" = p.\"DruhUdrzby\""
                        " WHERE p.\"JeVynech\" = 0 AND p.\"DatumP\" >= '2025-01-01T00:00:00.000'"
                        " AND p.\"DatumP\" < '2026-01-01T00:00:00.000'"
                        " AND (COALESCE(k.\"Interval\", 0) >= 30 OR p.\"RidU\" IN ('DG', 'DGK'))"
                        " GROUP BY p.\"EvidCisloStroje\", p.\"DruhUdrzby\"");
        rows.clear();
        while (sqlite3_step(query) == SQLITE_ROW)
            rows.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(query, 0)),
                              reinterpret_cast<const char *>(sqlite3_column_text(query, 1)));
        sqlite3_finalize(query);
    }
    checkSame(state, std::move(rows), bench.found);
}

Pairs foundOnPostgres;

void BM_AnnualPlan_Pg(benchmark::State &state)
{
    if (bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres()))
        computeAnnualPlan(state, pg->connection, foundOnPostgres);
}

// The floor on PostgreSQL: the same grouped statement through libpq, its
// rows read as text.
void BM_AnnualPlan_Pg_GroupedQuery(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (!pg)
        return;
    Pairs rows;
    for (auto _ : state) {
        const bench::RawPostgres::Result result = pg->raw->query(
            "SELECT p.EvidCisloStroje, p.DruhUdrzby, COUNT(*) FROM Plan p"
            " LEFT JOIN StupneUdrzby k ON k.Nazev = p.DruhUdrzby"
            " WHERE p.JeVynech = false AND p.DatumP >= '2025-01-01' AND p.DatumP < '2026-01-01'"
            " AND (COALESCE(k.Interval, 0) >= 30 OR p.RidU IN ('DG', 'DGK'))"
            " GROUP BY p.EvidCisloStroje, p.DruhUdrzby");
        rows.clear();
        for (int r = 0; r < PQntuples(result.get()); ++r)
            rows.emplace_back(PQgetvalue(result.get(), r, 0), PQgetvalue(result.get(), r, 1));
    }
    checkSame(state, std::move(rows), foundOnPostgres);
}

} // namespace

BENCHMARK(BM_AnnualPlan)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AnnualPlan_GroupedQuery)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AnnualPlan_Pg)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AnnualPlan_Pg_GroupedQuery)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
