// The capacity planning run over 1,000 operation types, 5,000 machines (each
// with its available time on the 20 working days of the horizon) and 200,000
// unfinished operations, beside the floor of the same run: the raw grouped
// sums of the same rows straight from SQLite. The same on PostgreSQL (*_Pg,
// the server of VELMARIS_TEST_PG, the rows copied from the SQLite file), the
// sums through libpq and the rows the run writes sent again, after the run.
#include "ProgramDatabase.h"
#include "RawSqlite.h"
#include "PgTableCopy.h"
#include "RowSeeder.h"
#include "SeededPostgres.h"

#include "jobs/capacity/CapacityPlanning.h"

#include <QDate>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr int typeCount = 1000;
constexpr int machineCount = 5000;
constexpr int operationCount = 200000;
constexpr int operationsPerRow = 4;
constexpr int reportCount = 50000;
constexpr int dayCount = 20;
const QDate today(2025, 3, 3);

std::string typeCode(int i)
{
    return bench::numberedCode('T', i % typeCount, 4);
}

const QStringList tables{u"Param"_s,   u"TypyOperaci"_s, u"OperStroje"_s, u"StrDispCas"_s,
                         u"OperDny"_s, u"OperMes"_s,     u"ZakR"_s,       u"ZakOp"_s,
                         u"ZakVyk"_s,  u"ZakH"_s,        u"KalPrac"_s};

struct Database
{
    QTemporaryDir dir;
    QString file = dir.filePath(u"capacity.db"_s);
    core::db::Connection connection{u"NxDbBenchCapacity"_s};

    Database()
    {
        bench::openWithTables(connection, file, tables);
        connection.exec(u"INSERT INTO Param (ZakUco, PocPracDnuPlanZak) VALUES ('202503', 20)"_s);
        // The rows go in through SQLite's own interface while the program's
        // connection is closed.
        connection.close();
        bench::seedRows(file, "TypyOperaci",
                        "INSERT INTO TypyOperaci (Typ, Nazev, DenKapacita) VALUES (?, ?, 8)",
                        typeCount, [](sqlite3_stmt *insert, int i) {
                            bench::bindText(insert, 1, typeCode(i));
                            bench::bindText(insert, 2, "Operace " + std::to_string(i));
                        });
        // Every machine serves two types at half of its time.
        bench::seedRows(
            file, "OperStroje",
            "INSERT INTO OperStroje (TypOp, IDstroje, ProcDispCasStrNaOp) "
            "VALUES (?, ?, 50)",
            2 * machineCount, [](sqlite3_stmt *insert, int i) {
                bench::bindText(insert, 1, typeCode(i % machineCount + i / machineCount));
                bench::bindText(insert, 2, bench::numberedCode('M', i % machineCount, 5));
            });
        bench::seedRows(file, "StrDispCas",
                        "INSERT INTO StrDispCas (EvidCisStroje, VyrDat, DispCas) "
                        "VALUES (?, ?, '07:30:00.000')",
                        machineCount * dayCount, [](sqlite3_stmt *insert, int i) {
                            bench::bindText(insert, 1, bench::numberedCode('M', i / dayCount, 5));
                            bench::bindText(
                                insert, 2,
                                today.addDays(i % dayCount).toString(Qt::ISODate).toStdString());
                        });
        bench::seedRows(file, "ZakR",
                        "INSERT INTO ZakR (CisZak, Por, CisVykres, PocetKs) VALUES (?, 1, ?, 2)",
                        operationCount / operationsPerRow, [](sqlite3_stmt *insert, int i) {
                            sqlite3_bind_int(insert, 1, i + 1);
                            bench::bindText(insert, 2, "V" + std::to_string(i + 1));
                        });
        bench::seedRows(file, "ZakOp",
                        "INSERT INTO ZakOp (CisZak, CisVykres, Por, TypOp, PlanHodin, RealHodin, "
                        "JeKon) VALUES (?, ?, ?, ?, 1.5, 0.5, 0)",
                        operationCount, [](sqlite3_stmt *insert, int i) {
                            const int row = i / operationsPerRow + 1;
                            sqlite3_bind_int(insert, 1, row);
                            bench::bindText(insert, 2, "V" + std::to_string(row));
                            sqlite3_bind_int(insert, 3, i % operationsPerRow + 1);
                            bench::bindText(insert, 4, typeCode(i));
                        });
        bench::seedRows(file, "ZakVyk",
                        "INSERT INTO ZakVyk (CisZak, CisVykres, PorOp, TypOp, OsobniCislo, Datum, "
                        "Uco, Hodin) VALUES (?, ?, 1, 'T0000', 11, ?, '202503', 0.5)",
                        reportCount, [](sqlite3_stmt *insert, int i) {
                            const int row = i % (operationCount / operationsPerRow) + 1;
                            sqlite3_bind_int(insert, 1, row);
                            bench::bindText(insert, 2, "V" + std::to_string(row));
                            bench::bindText(
                                insert, 3,
                                today.addDays(i % dayCount).toString(Qt::ISODate).toStdString()
                                    + "T00:00:00.000");
                        });
        bench::openFile(connection, file);
    }
};

Database &database()
{
    static Database db;
    return db;
}

// Floor: the sums the run makes, as grouped statements over the same rows.
void BM_RawGroupedSums(benchmark::State &state)
{
    const bench::RawSqlite raw(database().file);
    const std::string last = today.addDays(dayCount - 1).toString(Qt::ISODate).toStdString();
    const std::vector<std::string> sums = {
        "SELECT O.TypOp, D.VyrDat, SUM(ROUND(O.ProcDispCasStrNaOp / 100.0 * 7.5, 2)) FROM "
        "OperStroje O JOIN StrDispCas D ON D.EvidCisStroje = O.IDstroje WHERE D.VyrDat >= "
        "'2025-03-01' AND D.VyrDat <= '"
            + last + "' GROUP BY O.TypOp, D.VyrDat",
        "SELECT O.TypOp, SUM(O.PlanHodin * COALESCE(R.PocetKs, 0) - O.RealHodin) FROM ZakOp O "
        "LEFT JOIN ZakR R ON R.CisZak = O.CisZak AND R.CisVykres = O.CisVykres WHERE O.JeKon = 0 "
        "GROUP BY O.TypOp",
        "SELECT substr(V.Datum, 1, 10), O.TypOp, SUM(V.Hodin) FROM ZakVyk V JOIN ZakOp O ON "
        "O.CisZak = V.CisZak AND O.CisVykres = V.CisVykres AND O.Por = V.PorOp GROUP BY 1, 2"};
    for (auto _ : state)
        for (const std::string &sql : sums) {
            sqlite3_stmt *statement = raw.prepare(sql);
            while (sqlite3_step(statement) == SQLITE_ROW) { }
            sqlite3_finalize(statement);
        }
}
BENCHMARK(BM_RawGroupedSums)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The same rows on PostgreSQL, copied from the SQLite file as seeded.
bench::SeededPostgres &postgres()
{
    static bench::SeededPostgres instance(database().file, tables, {});
    return instance;
}

// "Plánovat": the whole run in its one transaction (the run gives the same
// figures each time, so every repetition does the same work).
void capacityPlanningRun(benchmark::State &state, core::db::Connection &connection)
{
    jobs::capacity::CapacityPlanning planning(connection);
    for (auto _ : state)
        planning.run({.today = today, .horizonEnd = today.addDays(dayCount - 1), .closing = false});
    state.counters["types"] = typeCount;
    state.counters["machines"] = machineCount;
    state.counters["operations"] = operationCount;
}

void BM_CapacityPlanningRun(benchmark::State &state)
{
    capacityPlanningRun(state, database().connection);
}
BENCHMARK(BM_CapacityPlanningRun)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// What the program's run on PostgreSQL left, for its floor to write again:
// the day and month rows as COPY's text, the types' two figures as arrays.
struct CapacityLeft
{
    std::string days, months;
    std::vector<std::string> types; // Typ, DispPlanHodin, PlanHodin as array texts
};
CapacityLeft capacityLeft;

void BM_CapacityPlanningRun_Pg(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (!pg)
        return;
    capacityPlanningRun(state, pg->connection);
    const bench::RawPostgres &raw = *pg->raw;
    raw.exec("SET client_min_messages = warning");
    for (const char *table : {"operdny", "typyoperaci", "opermes"})
        raw.execBatch(std::string("DROP TABLE IF EXISTS ") + table + "_left; CREATE TABLE " + table
                      + "_left AS SELECT * FROM " + table);
    capacityLeft.days = bench::copiedOut(raw, "operdny");
    capacityLeft.months = bench::copiedOut(raw, "opermes");
    const bench::RawPostgres::Result types = raw.query(
        "SELECT array_agg(typ ORDER BY typ)::text, array_agg(dispplanhodin ORDER BY typ)::text, "
        "array_agg(planhodin ORDER BY typ)::text FROM typyoperaci");
    capacityLeft.types = {PQgetvalue(types.get(), 0, 0), PQgetvalue(types.get(), 0, 1),
                          PQgetvalue(types.get(), 0, 2)};
}
BENCHMARK(BM_CapacityPlanningRun_Pg)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Floor on PostgreSQL: the run's work at its best through libpq. The same
// sums read (the dates' day and the rounding in the server's own terms), then
// in one transaction the range's day rows and the open months' rows the run
// left sent again by COPY and the types' two figures set by one statement
// from arrays; then the three tables are checked to hold what the run left.
void BM_CapacityPlanningRun_Pg_Raw(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (!pg)
        return;
    if (capacityLeft.types.empty()) {
        state.SkipWithError("runs after BM_CapacityPlanningRun_Pg, whose rows it writes again");
        return;
    }
    const bench::RawPostgres &raw = *pg->raw;
    const std::string first = "2025-03-01";
    const std::string last = today.addDays(dayCount - 1).toString(Qt::ISODate).toStdString();
    const std::vector<std::string> sums = {
        "SELECT O.TypOp, D.VyrDat, SUM(ROUND((O.ProcDispCasStrNaOp / 100.0 * 7.5)::numeric, 2)) "
        "FROM OperStroje O JOIN StrDispCas D ON D.EvidCisStroje = O.IDstroje WHERE D.VyrDat >= '"
            + first + "' AND D.VyrDat <= '" + last + "' GROUP BY O.TypOp, D.VyrDat",
        "SELECT O.TypOp, SUM(O.PlanHodin * COALESCE(R.PocetKs, 0) - O.RealHodin) FROM ZakOp O "
        "LEFT JOIN ZakR R ON R.CisZak = O.CisZak AND R.CisVykres = O.CisVykres WHERE O.JeKon = "
        "false GROUP BY O.TypOp",
        "SELECT CAST(V.Datum AS date), O.TypOp, SUM(V.Hodin) FROM ZakVyk V JOIN ZakOp O ON "
        "O.CisZak = V.CisZak AND O.CisVykres = V.CisVykres AND O.Por = V.PorOp GROUP BY 1, 2"};
    for (auto _ : state) {
        for (const std::string &sql : sums)
            benchmark::DoNotOptimize(PQntuples(raw.query(sql).get()));
        raw.exec("BEGIN");
        raw.query("DELETE FROM operdny WHERE datum >= $1 AND datum <= $2", {first, last});
        bench::copiedIn(raw, "operdny", capacityLeft.days);
        raw.query("UPDATE typyoperaci t SET dispplanhodin = v.d, planhodin = v.p FROM "
                  "unnest($1::text[], $2::float8[], $3::float8[]) AS v(typ, d, p) "
                  "WHERE t.typ = v.typ",
                  capacityLeft.types);
        raw.query("DELETE FROM opermes WHERE uco >= $1 AND uco <= $1", {"202503"});
        bench::copiedIn(raw, "opermes", capacityLeft.months);
        raw.exec("COMMIT");
    }
    for (const char *table : {"operdny", "typyoperaci", "opermes"})
        if (!bench::sameRows(raw, table, std::string(table) + "_left"))
            state.SkipWithError("the floor left other rows than the run");
}
BENCHMARK(BM_CapacityPlanningRun_Pg_Raw)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

} // namespace

#include "BenchMain.h"

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
