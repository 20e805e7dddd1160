// The documents overview gathered from 100,000 document links, and the
// extended-data filter marking machines over 1,000,000 value rows, each
// beside its floor: the same rows read or marked by raw SQLite statements.
#include "BenchMain.h"
#include "ProgramDatabase.h"
#include "RawSqlite.h"
#include "RowSeeder.h"

#include "core/app/Clock.h"
#include "core/data/MemDataset.h"
#include "core/db/Connection.h"
#include "machines/extras/DocumentsOverview.h"
#include "machines/extras/ExtendedDataFilter.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int machineCount = 10000;
constexpr int valuesPerMachine = 100; // 1,000,000 value rows
constexpr int machineDocuments = 60000;
constexpr int recordDocuments = 20000;
constexpr int reportDocuments = 20000; // every other report has no machine
constexpr int reports = 10000;

struct ExtrasDatabase
{
    QTemporaryDir dir;
    core::db::Connection connection{u"benchextras"_s};
    int storedFilter = 0;

    ExtrasDatabase()
    {
        bench::openWithTables(connection, file(),
                              {u"Stroje"_s, u"StrExUd"_s, u"UISFiltr"_s, u"Dokumenty"_s,
                               u"DokProvUdr"_s, u"DokumentyHla"_s, u"Hlaseni"_s});
        // The seeding writes through its own handle.
        const core::db::ConnectionParams params = connection.params();
        connection.close();
        bench::seedRows(file(), "Stroje", "INSERT INTO Stroje (EvidCislo, Nazev) VALUES (?, ?)",
                        machineCount, [](sqlite3_stmt *s, int i) {
                            bench::bindText(s, 1, "M" + std::to_string(i));
                            bench::bindText(s, 2, "Stroj " + std::to_string(i));
                        });
        bench::seedRows(file(), "StrExUd",
                        "INSERT INTO StrExUd (EvidCisStroje, KodUdaje, Format, hStr40, JePorDoOkna) "
                        "VALUES (?, ?, 'String40', ?, 0)",
                        machineCount * valuesPerMachine, [](sqlite3_stmt *s, int i) {
                            bench::bindText(s, 1, "M" + std::to_string(i / valuesPerMachine));
                            bench::bindText(s, 2, "U" + std::to_string(i % valuesPerMachine));
                            bench::bindText(s, 3, "hodnota " + std::to_string(i % 997));
                        });
        bench::seedRows(file(), "Dokumenty",
                        "INSERT INTO Dokumenty (EvidCisloStroje, FileName, FilePath, Typ) "
                        "VALUES (?, ?, ?, 'NAV')",
                        machineDocuments, [](sqlite3_stmt *s, int i) {
                            bench::bindText(s, 1, "M" + std::to_string(i % machineCount));
                            bench::bindText(s, 2, "dok" + std::to_string(i) + ".pdf");
                            bench::bindText(s, 3, "/srv/dok/dok" + std::to_string(i) + ".pdf");
                        });
        bench::seedRows(file(), "DokProvUdr",
                        "INSERT INTO DokProvUdr (IDstroje, IDprof, FileName, FilePath) VALUES (?, ?, ?, ?)",
                        recordDocuments, [](sqlite3_stmt *s, int i) {
                            bench::bindText(s, 1, "M" + std::to_string(i % machineCount));
                            bench::bindText(s, 2, "P" + std::to_string(i));
                            bench::bindText(s, 3, "udr" + std::to_string(i) + ".pdf");
                            bench::bindText(s, 4, "/srv/udr/udr" + std::to_string(i) + ".pdf");
                        });
        bench::seedRows(file(), "Hlaseni", "INSERT INTO Hlaseni (PorHlas, EvidCislo) VALUES (?, ?)",
                        reports, [](sqlite3_stmt *s, int i) {
                            sqlite3_bind_int(s, 1, i + 1);
                            if (i % 2 == 0)
                                bench::bindText(s, 2, "M" + std::to_string(i % machineCount));
                            else
                                bench::bindText(s, 2, "");
                        });
        bench::seedRows(file(), "DokumentyHla",
                        "INSERT INTO DokumentyHla (PorHlas, FileName, FilePath) VALUES (?, ?, ?)",
                        reportDocuments, [](sqlite3_stmt *s, int i) {
                            sqlite3_bind_int(s, 1, (i % reports) + 1);
                            bench::bindText(s, 2, "hla" + std::to_string(i) + ".pdf");
                            bench::bindText(s, 3, "/srv/hla/hla" + std::to_string(i) + ".pdf");
                        });
        connection.open(params);
        connection.exec(u"INSERT INTO UISFiltr (User, File, Filter) VALUES (1, 'StrExUd', "
                        u"'KodUdaje = ''U7'' and hStr40 = ''hodnota 5*''')"_s);
        storedFilter = connection.scalar(u"SELECT MAX(Cis) FROM UISFiltr"_s).toInt();
    }
    QString file() const { return dir.filePath(u"extras.sqlite"_s); }
    static ExtrasDatabase &get()
    {
        static ExtrasDatabase database;
        return database;
    }
};

void BM_RawOverviewRead(benchmark::State &state)
{
    bench::RawSqlite raw(ExtrasDatabase::get().file());
    for (auto _ : state) {
        int count = 0;
        for (const char *sql :
             {"SELECT EvidCisloStroje, FileName, FilePopis, FilePath, Typ, DatPoslRevize FROM Dokumenty",
              "SELECT IDstroje, FileName, FilePopis, FilePath FROM DokProvUdr",
              "SELECT H.EvidCislo, D.FileName, D.FilePopis, D.FilePath FROM DokumentyHla D JOIN "
              "Hlaseni H ON H.PorHlas = D.PorHlas WHERE H.EvidCislo IS NOT NULL AND H.EvidCislo <> ''"}) {
            sqlite3_stmt *rows = raw.prepare(sql);
            while (sqlite3_step(rows) == SQLITE_ROW) {
                benchmark::DoNotOptimize(sqlite3_column_text(rows, 0));
                benchmark::DoNotOptimize(sqlite3_column_text(rows, 1));
                ++count;
            }
            sqlite3_finalize(rows);
        }
        if (count != machineDocuments + recordDocuments + reportDocuments / 2)
            state.SkipWithError("unexpected row count");
    }
}
BENCHMARK(BM_RawOverviewRead)->Unit(benchmark::kMillisecond);

void BM_DocumentsOverview(benchmark::State &state)
{
    ExtrasDatabase &database = ExtrasDatabase::get();
    for (auto _ : state) {
        core::data::MemDataset rows(u"rxDokumentyAll"_s);
        machines::extras::DocumentsOverview overview(database.connection);
        if (overview.fill(rows) != machineDocuments + recordDocuments + reportDocuments / 2)
            state.SkipWithError("unexpected row count");
    }
}
BENCHMARK(BM_DocumentsOverview)->Unit(benchmark::kMillisecond);

void BM_RawExtendedMark(benchmark::State &state)
{
    bench::RawSqlite raw(ExtrasDatabase::get().file());
    for (auto _ : state) {
        raw.exec("BEGIN");
        raw.exec("UPDATE Stroje SET JeFiltr = 0 WHERE JeFiltr = 1");
        raw.exec("UPDATE Stroje SET JeFiltr = 1 WHERE EvidCislo IN (SELECT EvidCisStroje FROM "
                 "StrExUd WHERE KodUdaje = 'U7' AND hStr40 LIKE 'hodnota 5%')");
        raw.exec("COMMIT");
    }
}
BENCHMARK(BM_RawExtendedMark)->Unit(benchmark::kMillisecond);

void BM_ExtendedDataFilter(benchmark::State &state)
{
    ExtrasDatabase &database = ExtrasDatabase::get();
    const core::FixedClock clock{QDateTime(QDate(2025, 1, 3), QTime(8, 0))};
    machines::extras::ExtendedDataFilter filter(database.connection, clock);
    for (auto _ : state) {
        const std::optional<int> marked = filter.mark(database.storedFilter);
        if (!marked || *marked == 0)
            state.SkipWithError("nothing marked");
    }
}
BENCHMARK(BM_ExtendedDataFilter)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
