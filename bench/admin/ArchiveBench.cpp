// The archiving of a year of performed maintenance on SQLite: 100,000
// records of 2024 (beside 20,000 of 2025 that stay), each with a profession
// row, a worker row and a material row, moved into the archive in one
// transaction as the program's form runs it. Beside it, in the same run, its
// floor: one INSERT ... SELECT and one DELETE per table through the SQLite C
// API, the details chosen by their record, the least any move of them does.
// On PostgreSQL too (*_Pg, the server of VELMARIS_TEST_PG, the rows copied
// from the SQLite file), beside the same statements through libpq in one
// transaction sent in one round trip, checked to leave the tables as the
// program left them (*_Pg_SetBasedFloor).
#include "BenchMain.h"
#include "PgSnapshot.h"
#include "PgTableContents.h"
#include "SeededPostgres.h"
#include "RestorableDatabase.h"
#include "RowSeeder.h"

#include "admin/archiving/MaintenanceArchive.h"
#include "core/db/Connection.h"
#include "core/schema/tables/SchemaTables.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <optional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Record numbers 0 to 99,999 fall in 2024 and 100,000 to 119,999 in 2025. Both counts are also
// what the benchmarks check after a move.
constexpr int yearRecords = 100000;
constexpr int laterRecords = 20000;

// Spreads the records over 500 machines, S0 to S499: record 1234 belongs to S234.
std::string machine(int n)
{
    return "S" + std::to_string(n % 500);
}

// Keeps each record inside its year: the largest offset is 364 days, which is 30 December in the
// leap year 2024 and 31 December in 2025. The fixed-width text sorts like the dates, so the floors
// can compare it with plain text bounds.
std::string day(int n, int year)
{
    const QDate date = QDate(year, 1, 1).addDays(n % 365);
    return date.toString(u"yyyy-MM-dd"_s).toStdString() + "T08:00:00.000";
}

// Live tables with their archive tables, and PMcard. Four of them are seeded below; the whole list
// is also what is copied to PostgreSQL, snapshotted and compared there.
const QStringList tables{u"Udrzby"_s,      u"UdrzbyA"_s,      u"UdrzbyProfs"_s, u"UdrzbyProfsA"_s,
                         u"UdrzbyPrac"_s,  u"UdrzbyPracA"_s,  u"UdrzbyMat"_s,   u"UdrzbyMatA"_s,
                         u"DokProvUdr"_s,  u"DokProvUdrA"_s,  u"EWO"_s,         u"EwoA"_s,
                         u"UkonyUdrzby"_s, u"UkonyUdrzbyA"_s, u"PMcard"_s};

// The SQLite file with its seeded rows, and the way back to them after a round has moved the year.
struct BenchDatabase
{
    bench::RestorableDatabase files{
        u"archive.sqlite"_s, tables, [](const QString &file) {
            const int all = yearRecords + laterRecords;
            const auto year = [](int n) { return n < yearRecords ? 2024 : 2025; };
            // Machine, kind and ProfPC identify a record. ProfPC is the record number, so the key
            // stays distinct although machines and days repeat.
            bench::seedRows(file, "Udrzby",
                            "INSERT INTO \"Udrzby\" (\"EvidCisloStroje\", \"DruhUdrzby\", "
                            "\"ProfPC\", \"NazevStroje\", \"Datum\") VALUES (?, 'Mazání', ?, "
                            "'Lis', ?)",
                            all, [&](sqlite3_stmt *insert, int n) {
                                bench::bindText(insert, 1, machine(n));
                                sqlite3_bind_int(insert, 2, n);
                                bench::bindText(insert, 3, day(n, year(n)));
                            });
            // The detail rows repeat the key of their record under other column names: record 1234
            // is ('S234', 'Mazání', 1234) here and in the two tables below. Changing one of the
            // inserts alone would leave details that no record selects.
            bench::seedRows(file, "UdrzbyProfs",
                            "INSERT INTO \"UdrzbyProfs\" (\"IDstroje\", \"IDprof\", \"ProfPC\", "
                            "\"KodProfs\", \"Datum\") VALUES (?, 'Mazání', ?, 'EL', ?)",
                            all, [&](sqlite3_stmt *insert, int n) {
                                bench::bindText(insert, 1, machine(n));
                                sqlite3_bind_int(insert, 2, n);
                                bench::bindText(insert, 3, day(n, year(n)));
                            });
            bench::seedRows(file, "UdrzbyPrac",
                            "INSERT INTO \"UdrzbyPrac\" (\"IDstroje\", \"IDprof\", \"ProfPC\", "
                            "\"KodProfs\", \"OsobniCislo\") VALUES (?, 'Mazání', ?, 'EL', 7)",
                            all, [&](sqlite3_stmt *insert, int n) {
                                bench::bindText(insert, 1, machine(n));
                                sqlite3_bind_int(insert, 2, n);
                            });
            bench::seedRows(file, "UdrzbyMat",
                            "INSERT INTO \"UdrzbyMat\" (\"IDstroje\", \"IDprof\", \"ProfPC\", "
                            "\"KodMat\") VALUES (?, 'Mazání', ?, 'MAT')",
                            all, [&](sqlite3_stmt *insert, int n) {
                                bench::bindText(insert, 1, machine(n));
                                sqlite3_bind_int(insert, 2, n);
                            });
        }};

    void restore() { files.restore(); }
};

// Made and seeded on first use, then shared by the SQLite benchmarks and as the source of the
// PostgreSQL copy. Whoever changes rows must therefore restore them before returning.
BenchDatabase &database()
{
    static BenchDatabase instance;
    return instance;
}

int live(const BenchDatabase &bench)
{
    return bench.files.connection.scalar(u"SELECT COUNT(*) FROM Udrzby"_s).toInt();
}

void BM_ArchiveYear(benchmark::State &state)
{
    BenchDatabase &bench = database();
    for (auto _ : state) {
        // The seeded days of 2024 end on 30 December, so this period and the floor's half-open one
        // select the same 100,000 records.
        const int moved = admin::archiving::MaintenanceArchive(bench.files.connection)
                              .archive(QDate(2024, 1, 1), QDate(2024, 12, 31))
                              .records;
        state.PauseTiming();
        // Checking and restoring stay outside the measured time. Without the restore a second
        // round would find no records of 2024 left to move.
        if (moved != yearRecords || live(bench) != laterRecords)
            state.SkipWithError("the archiving did not move the year");
        bench.restore();
        state.ResumeTiming();
    }
    state.counters["records"] = yearRecords;
}

// Every column both tables have, quoted, in the live table's order; lower:
// as PostgreSQL holds the names.
std::string columns(const QString &from, const QString &to, bool lower = false)
{
    // The result serves as both the INSERT list and the SELECT list, so the columns line up by
    // name even where the two tables order them differently: fields A, B, C against C, A give "A",
    // "C". A column that only one side has is left out.
    QStringList names;
    // Both names must be in the schema, since the results of findTable are dereferenced without a
    // check.
    const core::schema::TableDef &target = *core::schema::findTable(to);
    for (const core::schema::FieldDef &field : core::schema::findTable(from)->fields)
        for (const core::schema::FieldDef &other : target.fields)
            if (other.name == field.name)
                names.append(u'"' + (lower ? field.name.toLower() : field.name) + u'"');
    return names.join(u", "_s).toStdString();
}

void BM_ArchiveYear_SetBasedFloor(benchmark::State &state)
{
    BenchDatabase &bench = database();
    // Half-open, so any time on 31 December is inside and midnight of 1 January 2025 is not.
    const std::string period = "\"Datum\" >= '2024-01-01T00:00:00.000' AND \"Datum\" < "
                               "'2025-01-01T00:00:00.000'";
    // Compares the whole key as a row value. The details are found through their record and not by
    // a date of their own, because the worker rows are seeded without one.
    const auto ofRecords = [&](const std::string &) {
        return "(\"IDstroje\", \"IDprof\", \"ProfPC\") IN (SELECT \"EvidCisloStroje\", "
               "\"DruhUdrzby\", \"ProfPC\" FROM \"Udrzby\" WHERE "
            + period + ")";
    };
    const QStringList details{u"UdrzbyProfs"_s, u"UdrzbyPrac"_s, u"UdrzbyMat"_s};
    for (auto _ : state) {
        // Takes SQLite's write lock at the start, so that all eight statements run in one write
        // transaction.
        bench.files.raw->exec("BEGIN IMMEDIATE");
        for (const QString &detail : details) {
            const std::string name = detail.toStdString();
            const std::string cols = columns(detail, detail + u'A');
            bench.files.raw->exec("INSERT INTO \"" + name + "A\" (" + cols + ") SELECT " + cols
                                  + " FROM \"" + name + "\" WHERE " + ofRecords(name));
        }
        const std::string cols = columns(u"Udrzby"_s, u"UdrzbyA"_s);
        bench.files.raw->exec("INSERT INTO \"UdrzbyA\" (" + cols + ") SELECT " + cols
                              + " FROM \"Udrzby\" WHERE " + period);
        // The details are deleted while their records still exist: the condition reads the keys
        // from Udrzby, and with the records gone first it would match nothing and leave the
        // details behind.
        for (const QString &detail : details) {
            const std::string name = detail.toStdString();
            bench.files.raw->exec("DELETE FROM \"" + name + "\" WHERE " + ofRecords(name));
        }
        bench.files.raw->exec("DELETE FROM \"Udrzby\" WHERE " + period);
        bench.files.raw->exec("COMMIT");
        state.PauseTiming();
        bench.restore();
        state.ResumeTiming();
    }
    state.counters["records"] = yearRecords;
}

// The number of rounds is fixed at two, as each one needs a full restore.
BENCHMARK(BM_ArchiveYear)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ArchiveYear_SetBasedFloor)->Unit(benchmark::kMillisecond)->Iterations(2);

// The records on PostgreSQL, copied from the file as seeded, set aside to
// be put back after each round.
struct PostgresDatabase
{
    // Calling database() here seeds the SQLite file first if no benchmark has done so. The copy is
    // taken when the first PostgreSQL benchmark asks for it, from rows that the SQLite rounds have
    // put back.
    bench::SeededPostgres seeded{database().files.file, tables, {}};
    // Empty when there is no server. The benchmarks get at this object through postgres(), which
    // hands out null then.
    std::optional<bench::PgSnapshot> snapshot;
    std::optional<std::vector<std::string>> archived; // the tables as the program left them

    PostgresDatabase()
    {
        if (!seeded.available())
            return;
        std::vector<std::string> names;
        for (const QString &table : tables)
            names.push_back(table.toStdString());
        snapshot.emplace(*seeded.raw, names);
    }
    // Reads the tables in the same order on each call, so two results can be compared as a whole.
    std::vector<std::string> contents() const
    {
        std::vector<std::string> names;
        for (const QString &table : tables)
            names.push_back(table.toStdString());
        return bench::pgContents(*seeded.raw, names);
    }
};

// Null means the benchmark cannot run here, and the caller just returns.
PostgresDatabase *postgres(benchmark::State &state)
{
    static PostgresDatabase instance;
    return bench::postgresOrSkip(state, instance.seeded) ? &instance : nullptr;
}

void BM_ArchiveYear_Pg(benchmark::State &state)
{
    PostgresDatabase *pg = postgres(state);
    if (!pg)
        return;
    for (auto _ : state) {
        const int moved = admin::archiving::MaintenanceArchive(pg->seeded.connection)
                              .archive(QDate(2024, 1, 1), QDate(2024, 12, 31))
                              .records;
        state.PauseTiming();
        const int left = pg->seeded.connection.scalar(u"SELECT COUNT(*) FROM Udrzby"_s).toInt();
        if (moved != yearRecords || left != laterRecords)
            state.SkipWithError("the archiving did not move the year");
        // Has to be read before the restore, which would bring the seeded rows back. The rows of
        // the last round are kept for the floor to compare with.
        pg->archived = pg->contents();
        pg->snapshot->restore();
        state.ResumeTiming();
    }
    state.counters["records"] = yearRecords;
}

void BM_ArchiveYear_Pg_SetBasedFloor(benchmark::State &state)
{
    PostgresDatabase *pg = postgres(state);
    if (!pg)
        return;
    // The floor has nothing to compare with when a filter selects it alone, so it is skipped
    // rather than measured unchecked.
    if (!pg->archived) {
        state.SkipWithError("runs after BM_ArchiveYear_Pg, whose rows it checks");
        return;
    }
    const bench::RawPostgres &raw = *pg->seeded.raw;
    const std::string period = "datum >= '2024-01-01T00:00:00.000' AND datum < "
                               "'2025-01-01T00:00:00.000'";
    // The year's records' keys read once into a set, as the program reads them.
    const std::string ofRecords = " d WHERE (idstroje, idprof, profpc) IN (SELECT "
                                  "evidcislostroje, druhudrzby, profpc FROM udrzby WHERE "
        + period + ")";
    const QStringList details{u"UdrzbyProfs"_s, u"UdrzbyPrac"_s, u"UdrzbyMat"_s};
    std::vector<bench::RawPostgres::Prepared> move;
    // Names a statement by its position, archive_0 to archive_7, and prepares it at once, so that
    // the timed loop only executes.
    const auto add = [&raw, &move](const std::string &sql) {
        move.push_back({"archive_" + std::to_string(move.size()), {}});
        raw.prepare(move.back().name, sql);
    };
    for (const QString &detail : details) {
        const std::string name = detail.toLower().toStdString();
        const std::string cols = columns(detail, detail + u'A', true);
        // ofRecords begins with the alias d and so follows a table name directly, here after
        // SELECT ... FROM udrzbyprofs and below after DELETE FROM udrzbyprofs.
        add("INSERT INTO " + name + "a (" + cols + ") SELECT " + cols + " FROM " + name
            + ofRecords);
    }
    const std::string cols = columns(u"Udrzby"_s, u"UdrzbyA"_s, true);
    add("INSERT INTO udrzbya (" + cols + ") SELECT " + cols + " FROM udrzby WHERE " + period);
    // As in the SQLite floor, the records go last, since the conditions of these deletes read
    // their keys.
    for (const QString &detail : details)
        add("DELETE FROM " + detail.toLower().toStdString() + ofRecords);
    add("DELETE FROM udrzby WHERE " + period);
    bool same = true;
    for (auto _ : state) {
        raw.execPipelined(move);
        state.PauseTiming();
        // After one difference the tables are not read again; the result stays false and is
        // reported once the loop is over.
        same = same && pg->contents() == *pg->archived;
        pg->snapshot->restore();
        state.ResumeTiming();
    }
    // Prepared statements last as long as the connection, which outlives this function; a repeated
    // run would otherwise find the name archive_0 taken.
    for (const bench::RawPostgres::Prepared &statement : move)
        raw.exec("DEALLOCATE " + statement.name);
    if (!same)
        state.SkipWithError("the floor left other rows than BM_ArchiveYear_Pg");
    state.counters["records"] = yearRecords;
}
// Registered ahead of its floor because benchmarks run in the order of registration and the floor
// needs the rows this one leaves in archived.
BENCHMARK(BM_ArchiveYear_Pg)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ArchiveYear_Pg_SetBasedFloor)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
