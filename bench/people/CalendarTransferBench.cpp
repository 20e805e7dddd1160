// The shift calendar of a year for 50 teams (a morning, an afternoon or a
// night shift each day) turned into the teams' and their 500 workers' available
// time, beside the floor of the same rows: one set-based INSERT ... SELECT of
// them from a copy, straight in SQLite. The same on PostgreSQL (*_Pg, the
// server of VELMARIS_TEST_PG, the rows copied from the SQLite file), the
// floor's rows sent by COPY and checked to be the transfer's.
#include "PgTableCopy.h"
#include "ProgramDatabase.h"
#include "RawSqlite.h"
#include "RowSeeder.h"
#include "SeededPostgres.h"

#include "core/data/TableDataset.h"
#include "people/time/CalendarTransfer.h"

#include <QDate>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr int teamCount = 50;
constexpr int workerCount = 500;
const QDate first(2025, 1, 1);
const QDate last(2025, 12, 31);

std::string teamCode(int i)
{
    return bench::numberedCode('T', i % teamCount, 3);
}

const QStringList tables{u"DefiniceSmen"_s, u"KalendarSmen"_s, u"TeamDispCas"_s, u"PracDispCas"_s};

struct Database
{
    QTemporaryDir dir;
    QString file = dir.filePath(u"calendar.db"_s);
    core::db::Connection connection{u"NxDbBenchCalendar"_s};
    people::time::ShiftDefinitions shifts;
    QList<people::time::CalendarTransfer::Worker> workers;

    Database()
    {
        bench::openWithTables(connection, file, tables);
        connection.exec(
            u"INSERT INTO DefiniceSmen (Smena1od, Smena1do, Smena2od, Smena2do, "
            u"Smena3od, Smena3do) VALUES (?, ?, ?, ?, ?, ?)"_s,
            {QTime(6, 0), QTime(14, 0), QTime(14, 0), QTime(22, 0), QTime(22, 0), QTime(6, 0)});
        core::data::TableDataset definitions(connection,
                                             *core::schema::findTable(u"DefiniceSmen"_s));
        definitions.open();
        shifts = people::time::ShiftDefinitions::read(definitions);
        definitions.close();
        connection.close();
        const int days = int(first.daysTo(last)) + 1;
        bench::seedRows(file, "KalendarSmen",
                        "INSERT INTO KalendarSmen (DatumSmeny, Smena, Team) VALUES (?, ?, ?)",
                        teamCount * days, [days](sqlite3_stmt *insert, int i) {
                            const int team = i / days;
                            const int day = i % days;
                            bench::bindText(insert, 1,
                                            first.addDays(day).toString(Qt::ISODate).toStdString());
                            sqlite3_bind_int(insert, 2, (team + day) % 3 + 1);
                            bench::bindText(insert, 3, teamCode(team));
                        });
        for (int i = 0; i < workerCount; ++i)
            workers.append({quint32(i + 1), QString::fromStdString(teamCode(i))});
        bench::openFile(connection, file);
    }
};

Database &database()
{
    static Database db;
    return db;
}

// "Naplnit" of "Naplnění TeamDispCas" and the workers after it.
void calendarTransfer(benchmark::State &state, core::db::Connection &connection)
{
    Database &db = database();
    for (auto _ : state) {
        people::time::CalendarTransfer transfer(connection, db.shifts);
        transfer.teams(first, last);
        transfer.workers(first, last, db.workers);
    }
    state.counters["teamRows"] = connection.scalar(u"SELECT COUNT(*) FROM TeamDispCas"_s).toInt();
    state.counters["workerRows"] = connection.scalar(u"SELECT COUNT(*) FROM PracDispCas"_s).toInt();
}

void BM_CalendarTransfer(benchmark::State &state)
{
    calendarTransfer(state, database().connection);
}
BENCHMARK(BM_CalendarTransfer)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Its two steps apart: where the time goes.
void BM_CalendarTransferTeams(benchmark::State &state)
{
    Database &db = database();
    for (auto _ : state)
        people::time::CalendarTransfer(db.connection, db.shifts).teams(first, last);
}
BENCHMARK(BM_CalendarTransferTeams)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_CalendarTransferWorkers(benchmark::State &state)
{
    Database &db = database();
    people::time::CalendarTransfer transfer(db.connection, db.shifts);
    transfer.teams(first, last);
    for (auto _ : state)
        transfer.workers(first, last, db.workers);
}
BENCHMARK(BM_CalendarTransferWorkers)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Floor: the rows the transfer writes, removed and written again by one
// set-based INSERT ... SELECT per table from a copy of them.
void BM_SetBasedCopy(benchmark::State &state)
{
    Database &db = database();
    {
        people::time::CalendarTransfer transfer(db.connection, db.shifts);
        transfer.teams(first, last);
        transfer.workers(first, last, db.workers);
    }
    const bench::RawSqlite raw(db.file);
    raw.exec("DROP TABLE IF EXISTS TeamCopy");
    raw.exec("DROP TABLE IF EXISTS WorkerCopy");
    raw.exec("CREATE TABLE TeamCopy AS SELECT * FROM TeamDispCas");
    raw.exec("CREATE TABLE WorkerCopy AS SELECT * FROM PracDispCas");
    for (auto _ : state) {
        raw.exec("BEGIN");
        raw.exec("DELETE FROM TeamDispCas");
        raw.exec("DELETE FROM PracDispCas");
        raw.exec("INSERT INTO TeamDispCas SELECT * FROM TeamCopy");
        raw.exec("INSERT INTO PracDispCas SELECT * FROM WorkerCopy");
        raw.exec("COMMIT");
    }
}
BENCHMARK(BM_SetBasedCopy)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The same floor removing the rows by their days, as the transfer has to
// (other days stay): a DELETE without a condition empties a table in SQLite
// without visiting its rows and their eight indexes, which no range removal
// can do.
void BM_SetBasedCopyByDays(benchmark::State &state)
{
    Database &db = database();
    {
        people::time::CalendarTransfer transfer(db.connection, db.shifts);
        transfer.teams(first, last);
        transfer.workers(first, last, db.workers);
    }
    const bench::RawSqlite raw(db.file);
    raw.exec("DROP TABLE IF EXISTS TeamCopy");
    raw.exec("DROP TABLE IF EXISTS WorkerCopy");
    raw.exec("CREATE TABLE TeamCopy AS SELECT * FROM TeamDispCas");
    raw.exec("CREATE TABLE WorkerCopy AS SELECT * FROM PracDispCas");
    for (auto _ : state) {
        raw.exec("BEGIN");
        raw.exec("DELETE FROM TeamDispCas WHERE Datum >= '2025-01-01' AND Datum <= '2026-01-01'");
        raw.exec("DELETE FROM PracDispCas WHERE Datum >= '2025-01-01' AND Datum <= '2026-01-01'");
        raw.exec("INSERT INTO TeamDispCas SELECT * FROM TeamCopy");
        raw.exec("INSERT INTO PracDispCas SELECT * FROM WorkerCopy");
        raw.exec("COMMIT");
    }
}
BENCHMARK(BM_SetBasedCopyByDays)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The same rows on PostgreSQL, copied from the SQLite file as seeded.
bench::SeededPostgres &postgres()
{
    static bench::SeededPostgres instance(database().file, tables, {});
    return instance;
}

std::string teamsLeft;   // the rows the transfer left on PostgreSQL, as COPY's text
std::string workersLeft; // the same of the workers

void BM_CalendarTransfer_Pg(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (!pg)
        return;
    calendarTransfer(state, pg->connection);
    const bench::RawPostgres &raw = *pg->raw;
    raw.exec("SET client_min_messages = warning");
    raw.exec("DROP TABLE IF EXISTS teamcopy");
    raw.exec("DROP TABLE IF EXISTS workercopy");
    raw.exec("CREATE TABLE teamcopy AS SELECT * FROM teamdispcas");
    raw.exec("CREATE TABLE workercopy AS SELECT * FROM pracdispcas");
    teamsLeft = bench::copiedOut(raw, "teamdispcas");
    workersLeft = bench::copiedOut(raw, "pracdispcas");
}
BENCHMARK(BM_CalendarTransfer_Pg)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Floor on PostgreSQL: the year's rows removed by their days, as the
// transfer removes them, and the rows it wrote sent again by COPY from the
// client, in one transaction; checked to leave the transfer's rows.
void BM_CalendarTransfer_Pg_BulkInsert(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (!pg)
        return;
    if (teamsLeft.empty()) {
        state.SkipWithError("runs after BM_CalendarTransfer_Pg, whose rows it writes again");
        return;
    }
    const bench::RawPostgres &raw = *pg->raw;
    for (auto _ : state) {
        raw.exec("BEGIN");
        raw.exec("DELETE FROM teamdispcas WHERE Datum >= '2025-01-01' AND Datum <= '2026-01-01'");
        raw.exec("DELETE FROM pracdispcas WHERE Datum >= '2025-01-01' AND Datum <= '2026-01-01'");
        bench::copiedIn(raw, "teamdispcas", teamsLeft);
        bench::copiedIn(raw, "pracdispcas", workersLeft);
        raw.exec("COMMIT");
    }
    if (!bench::sameRows(raw, "teamdispcas", "teamcopy")
        || !bench::sameRows(raw, "pracdispcas", "workercopy"))
        state.SkipWithError("the floor left other rows than the transfer");
}
BENCHMARK(BM_CalendarTransfer_Pg_BulkInsert)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

} // namespace

#include "BenchMain.h"

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
