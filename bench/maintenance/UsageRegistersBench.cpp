// The register of material on performed maintenance over 1,000,000 material
// rows, opened through the program's own wiring (its menu item "MATERIÁL"),
// beside a bare Qt window with a table of as many rows; and the unification
// of 100,000 downtimes by priority, beside a raw ordered read of the same
// rows, in the same run. Both on PostgreSQL too (*_Pg, the server of
// VELMARIS_TEST_PG, the rows copied from the SQLite file), beside the
// screenful's rows read through libpq by the list's order and a bare window
// of as many rows, and the same ordered read through libpq.
#include "PgScreenfulFloor.h"
#include "PostgresProgram.h"
#include "RawSqlite.h"
#include "RowSeeder.h"
#include "ScreenFloors.h"
#include "ScreenProgram.h"

#include "core/app/AppContext.h"
#include "core/modules/TDMLookUp.h"
#include "maintenance/registers/DowntimeRows.h"
#include "maintenance/registers/DowntimeUnification.h"

#include <QDate>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int materialCount = 1000000;
constexpr int downtimeCount = 100000;
constexpr int machineCount = 1000;
constexpr int listColumns = 45;

std::string machineNumber(int i)
{
    return "M" + std::to_string(100000 + i % machineCount);
}

std::string day(int i)
{
    return QDate(2020, 1, 1).addDays(i).toString(Qt::ISODate).toStdString();
}

std::string time(int minutes)
{
    return QTime(0, 0).addSecs(minutes * 60).toString(u"HH:mm:ss.zzz"_s).toStdString();
}

void seed(const QString &file)
{
    bench::seedRows(file, "Stroje", "INSERT INTO Stroje (EvidCislo, Nazev) VALUES (?, ?)",
                    machineCount, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, machineNumber(i));
                        bench::bindText(insert, 2, "Stroj " + std::to_string(i));
                    });
    bench::seedRows(file, "MatCis",
                    "INSERT INTO MatCis (KodMat, NazevMat, Jednotka) VALUES (?, ?, 'ks')", 10000,
                    [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, "MAT" + std::to_string(i));
                        bench::bindText(insert, 2, "Materiál " + std::to_string(i));
                    });
    bench::seedRows(file, "UdrzbyMat",
                    "INSERT INTO UdrzbyMat (IDstroje, IDprof, ProfPC, KodMat, Mnozstvi, CenaMJ, "
                    "Datum, CisZadanky, KodModul) VALUES (?, 'OPR', ?, ?, 2, 105000, ?, ?, '')",
                    materialCount, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, machineNumber(i));
                        sqlite3_bind_int(insert, 2, i / machineCount + 1);
                        bench::bindText(insert, 3, "MAT" + std::to_string(i % 10000));
                        bench::bindText(insert, 4, day(i / 500) + "T00:00:00.000");
                        sqlite3_bind_int(insert, 5, i);
                    });
    for (const auto &[type, priority] : {std::pair{"A", 1}, {"B", 2}, {"C", 3}, {"W", 0}})
        bench::seedRows(file, "CisProstoj",
                        "INSERT INTO CisProstoj (Typ, Nazev, Priorita) VALUES (?, ?, ?)", 1,
                        [type, priority](sqlite3_stmt *insert, int) {
                            bench::bindText(insert, 1, type);
                            bench::bindText(insert, 2, std::string("Typ ") + type);
                            sqlite3_bind_int(insert, 3, priority);
                        });
    // Ten machines of a line, ten downtimes each a day, overlapping.
    bench::seedRows(file, "StrSledPro",
                    "INSERT INTO StrSledPro (EvidCisStroje, VyrDat, CasProstOd, CasProstDo, "
                    "TypProstoje, Smena) VALUES (?, ?, ?, ?, ?, 1)",
                    downtimeCount, [](sqlite3_stmt *insert, int i) {
                        const int slot = i % 10;
                        bench::bindText(insert, 1, machineNumber(i / 10 % 10));
                        bench::bindText(insert, 2, day(i / 100));
                        bench::bindText(insert, 3, time(slot * 120 + i % 7 * 10));
                        bench::bindText(insert, 4, time(slot * 120 + 90 + i % 5 * 20));
                        bench::bindText(insert, 5, std::string(1, "ABCW"[i % 4]));
                    });
}

bench::ScreenProgram &program()
{
    return bench::sharedProgram(seed);
}

bench::PostgresProgram *postgres(benchmark::State &state)
{
    return bench::postgresProgram(state, seed, [] { return std::vector<bench::Watched>{}; });
}

// The downtimes with their types' priorities in the export's order, by the
// keys the program's indexes have; the same text on either backend.
std::string orderedDowntimes()
{
    return "SELECT p.EvidCisStroje, p.VyrDat, p.CasProstOd, p.CasProstDo, p.TypProstoje, "
           "t.Priorita, t.Nazev FROM StrSledPro p LEFT JOIN CisProstoj t ON "
        + bench::keyCollated("t.Typ", u"CisProstoj"_s, u"byDefault"_s)
        + " = p.TypProstoje ORDER BY "
        + bench::keyCollated("p.EvidCisStroje", u"StrSledPro"_s, u"byVyrDat"_s)
        + ", p.VyrDat, p.CasProstOd";
}

// Floor: a bare window with a table of a million rows, shown and painted.
void BM_BareTableWindow(benchmark::State &state)
{
    bench::timeBareTableWindow(state, materialCount, listColumns, QSize(1100, 560));
}
BENCHMARK(BM_BareTableWindow)->Unit(benchmark::kMillisecond);

// The register's first screenful: the menu item triggered, the window shown
// on its list and painted, its look-ups cold.
void BM_MaterialFirstScreenful(benchmark::State &state)
{
    bench::ScreenProgram &p = program();
    core::data::TableDataset &materials = p.module<core::modules::TDMLookUp>().fftMatCisLU;
    if (!bench::timeRegisterFirstScreenful(p, state, u"MATERIL1"_s, materials))
        return;
    state.counters["rows"] = materialCount;
}
BENCHMARK(BM_MaterialFirstScreenful)->Unit(benchmark::kMillisecond);

void BM_MaterialFirstScreenful_Pg(benchmark::State &state)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    core::data::TableDataset &materials =
        pg->program->module<core::modules::TDMLookUp>().fftMatCisLU;
    if (!bench::timeRegisterFirstScreenful(*pg->program, state, u"MATERIL1"_s, materials))
        return;
    state.counters["rows"] = materialCount;
}
BENCHMARK(BM_MaterialFirstScreenful_Pg)->Unit(benchmark::kMillisecond);

// Floor: the list's visible rows by its order (material, then day) through
// libpq, and a bare window with a table of a million rows, once a round.
void BM_MaterialFirstScreenful_Pg_Raw(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        bench::timePgScreenfulWithWindow(state, *pg->database->raw, u"UdrzbyMat"_s,
                                         u"byKodMat&Datum"_s, 28, materialCount, listColumns,
                                         QSize(1100, 560));
}
BENCHMARK(BM_MaterialFirstScreenful_Pg_Raw)->Unit(benchmark::kMillisecond);

// Floor of the unification: the downtimes with their types' priorities read
// in the export's order straight from SQLite.
void BM_RawOrderedDowntimes(benchmark::State &state)
{
    const bench::RawSqlite raw(program().file());
    sqlite3_stmt *read = raw.prepare(orderedDowntimes());
    for (auto _ : state) {
        // Every column's value taken, as a reader does.
        qint64 bytes = 0;
        while (sqlite3_step(read) == SQLITE_ROW)
            for (int column = 0; column < 7; ++column) {
                sqlite3_column_text(read, column);
                bytes += sqlite3_column_bytes(read, column);
            }
        sqlite3_reset(read);
        benchmark::DoNotOptimize(bytes);
    }
    sqlite3_finalize(read);
    state.counters["downtimes"] = downtimeCount;
}
BENCHMARK(BM_RawOrderedDowntimes)->Unit(benchmark::kMillisecond)->Iterations(5);

// The unification as the export runs it: the rows read and unified.
void unify(benchmark::State &state, core::AppContext &context)
{
    QSet<QString> line;
    for (int i = 0; i < 10; ++i)
        line.insert(QString::fromStdString(machineNumber(i)));
    const maintenance::registers::DowntimeUnification unification(line, u"Linka"_s);
    size_t stretches = 0;
    for (auto _ : state) {
        QStringList told;
        stretches = unification
                        .run(maintenance::registers::DowntimeRows::read(context.connection, nullptr,
                                                                        {}, {}, false),
                             told)
                        .size();
    }
    state.counters["downtimes"] = downtimeCount;
    state.counters["stretches"] = double(stretches);
}

void BM_Unification(benchmark::State &state)
{
    unify(state, program().context());
}
BENCHMARK(BM_Unification)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Unification_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        unify(state, pg->program->context());
}
BENCHMARK(BM_Unification_Pg)->Unit(benchmark::kMillisecond)->Iterations(5);

// Floor: the same ordered read through libpq, every value taken as text.
void BM_Unification_Pg_RawOrderedDowntimes(benchmark::State &state)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    const bench::RawPostgres &raw = *pg->database->raw;
    raw.prepare("downtimes", orderedDowntimes());
    int rows = 0;
    for (auto _ : state) {
        const bench::RawPostgres::Result read = raw.execPrepared("downtimes", {});
        rows = PQntuples(read.get());
        qint64 bytes = 0;
        for (int r = 0; r < rows; ++r)
            for (int column = 0; column < 7; ++column)
                bytes += PQgetlength(read.get(), r, column);
        benchmark::DoNotOptimize(bytes);
    }
    raw.exec("DEALLOCATE downtimes");
    if (rows != downtimeCount)
        state.SkipWithError("the floor read other rows than the downtimes");
    state.counters["downtimes"] = rows;
}
BENCHMARK(BM_Unification_Pg_RawOrderedDowntimes)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
