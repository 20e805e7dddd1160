// The archiving of a year of performed maintenance on SQLite: 100,000
// records of 2024 (beside 20,000 of 2025 that stay), each with a profession
// row, a worker row and a material row, moved into the archive in one
// transaction as the program's form runs it. Beside it, in the same run, its
// floor: one INSERT ... SELECT and one DELETE per table through the SQLite C
// API, the details chosen by their record, the least any move of them does.
#include "BenchMain.h"
#include "RestorableDatabase.h"
#include "RowSeeder.h"

#include "admin/archiving/MaintenanceArchive.h"
#include "core/db/Connection.h"
#include "core/schema/tables/SchemaTables.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr int yearRecords = 100000;
constexpr int laterRecords = 20000;

std::string machine(int n)
{
    return "S" + std::to_string(n % 500);
}

std::string day(int n, int year)
{
    const QDate date = QDate(year, 1, 1).addDays(n % 365);
    return date.toString(u"yyyy-MM-dd"_s).toStdString() + "T08:00:00.000";
}

struct BenchDatabase
{
    bench::RestorableDatabase files{
        u"archive.sqlite"_s,
        {u"Udrzby"_s, u"UdrzbyA"_s, u"UdrzbyProfs"_s, u"UdrzbyProfsA"_s, u"UdrzbyPrac"_s,
         u"UdrzbyPracA"_s, u"UdrzbyMat"_s, u"UdrzbyMatA"_s, u"DokProvUdr"_s, u"DokProvUdrA"_s,
         u"EWO"_s, u"EwoA"_s, u"UkonyUdrzby"_s, u"UkonyUdrzbyA"_s, u"PMcard"_s},
        [](const QString &file) {
            const int all = yearRecords + laterRecords;
            const auto year = [](int n) { return n < yearRecords ? 2024 : 2025; };
            bench::seedRows(file, "Udrzby",
                            "INSERT INTO \"Udrzby\" (\"EvidCisloStroje\", \"DruhUdrzby\", "
                            "\"ProfPC\", \"NazevStroje\", \"Datum\") VALUES (?, 'Mazání', ?, "
                            "'Lis', ?)",
                            all, [&](sqlite3_stmt *insert, int n) {
                                bench::bindText(insert, 1, machine(n));
                                sqlite3_bind_int(insert, 2, n);
                                bench::bindText(insert, 3, day(n, year(n)));
                            });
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
        const int moved = admin::archiving::MaintenanceArchive(bench.files.connection)
                              .archive(QDate(2024, 1, 1), QDate(2024, 12, 31))
                              .records;
        state.PauseTiming();
        if (moved != yearRecords || live(bench) != laterRecords)
            state.SkipWithError("the archiving did not move the year");
        bench.restore();
        state.ResumeTiming();
    }
    state.counters["records"] = yearRecords;
}

// Every column both tables have, quoted, in the live table's order.
std::string columns(const QString &from, const QString &to)
{
    QStringList names;
    const core::schema::TableDef &target = *core::schema::findTable(to);
    for (const core::schema::FieldDef &field : core::schema::findTable(from)->fields)
        for (const core::schema::FieldDef &other : target.fields)
            if (other.name == field.name)
                names.append(u'"' + field.name + u'"');
    return names.join(u", "_s).toStdString();
}

void BM_ArchiveYear_SetBasedFloor(benchmark::State &state)
{
    BenchDatabase &bench = database();
    const std::string period = "\"Datum\" >= '2024-01-01T00:00:00.000' AND \"Datum\" < "
                               "'2025-01-01T00:00:00.000'";
    const auto ofRecords = [&](const std::string &) {
        return "(\"IDstroje\", \"IDprof\", \"ProfPC\") IN (SELECT \"EvidCisloStroje\", "
               "\"DruhUdrzby\", \"ProfPC\" FROM \"Udrzby\" WHERE "
            + period + ")";
    };
    const QStringList details{u"UdrzbyProfs"_s, u"UdrzbyPrac"_s, u"UdrzbyMat"_s};
    for (auto _ : state) {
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

BENCHMARK(BM_ArchiveYear)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ArchiveYear_SetBasedFloor)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
