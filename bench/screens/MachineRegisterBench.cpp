// The machine register over 1,000,000 machines, opened through the program's
// own wiring (its menu item), beside the floors of the same run: the rows of
// its first screenful read straight from SQLite and a bare Qt window with a
// table of as many rows; and a machine saved with five parts beside the same
// writes on SQLite. Both run on PostgreSQL too (*_Pg, the server of
// VELMARIS_TEST_PG, the rows copied from the SQLite file), beside the same
// floors on libpq.
#include "PostgresKeyOrder.h"
#include "PostgresProgram.h"
#include "RowSeeder.h"
#include "ScreenFloors.h"
#include "ScreenProgram.h"

#include "core/data/Dataset.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "machines/forms/TfrmStroje.h"
#include "ui/forms/RegisterWindow.h"

#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int machineCount = 1000000;
// Rows of the list the register's smallest window shows, and its columns.
constexpr int visibleRows = 30;
constexpr int listColumns = 16;
constexpr int partsPerSave = 5;

std::string machineNumber(int i)
{
    return bench::numberedCode('M', i, 7);
}

void seedMachines(const QString &file)
{
    bench::seedRows(
        file, "Stroje",
        "INSERT INTO Stroje (EvidCislo, Nazev, NaklStredisko, BodOdstavky, Umisteni, Zkratka, "
        "JeNastroj, JeVystraha, JeStop, JeMimoProvoz) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0)",
        machineCount, [](sqlite3_stmt *insert, int i) {
            bench::bindText(insert, 1, machineNumber(i));
            bench::bindText(insert, 2, "Stroj číslo " + std::to_string(i));
            bench::bindText(insert, 3, "S" + std::to_string(i % 40));
            bench::bindText(insert, 4, "B" + std::to_string(i % 25));
            bench::bindText(insert, 5, "H" + std::to_string(i % 12));
            bench::bindText(insert, 6, "Z" + std::to_string(i % 1000));
            sqlite3_bind_int(insert, 7, i % 10 == 0);
            sqlite3_bind_int(insert, 8, i % 50 == 0);
            sqlite3_bind_int(insert, 9, i % 200 == 0);
        });
}

bench::ScreenProgram &program()
{
    return bench::sharedProgram(seedMachines);
}

// The list's columns of the machines in the order given.
std::string listSelect(const std::string &order)
{
    return "SELECT EvidCislo, Nazev, BodOdstavky, NaklStredisko, JineEvidCislo, Zkratka, "
           "VyrCislo, Umisteni, JeMimoProvoz, JeNastroj, JeVystraha, JeStop, CountGrp FROM Stroje "
           "ORDER BY "
        + order;
}

// Floor: the list's visible rows, by the list's order, straight from SQLite.
void BM_RawSqliteFirstScreenful(benchmark::State &state)
{
    bench::timeRawFirstScreenful(
        state, program().file(),
        listSelect(bench::keyCollated("EvidCislo", u"Stroje"_s, u"byEvidCisloAsc"_s)) + " LIMIT ?",
        visibleRows);
}
BENCHMARK(BM_RawSqliteFirstScreenful)->Unit(benchmark::kMillisecond);

// Floor: a bare window with a table of a million rows, shown and painted.
void BM_BareTableWindow(benchmark::State &state)
{
    bench::timeBareTableWindow(state, machineCount, listColumns, QSize(958, 605));
}
BENCHMARK(BM_BareTableWindow)->Unit(benchmark::kMillisecond);

// The register's first screenful: the menu item triggered on a program whose
// machine cursor is closed and whose register does not exist yet, the window
// shown on its list and painted.
void machineRegisterFirstScreenful(benchmark::State &state, bench::ScreenProgram &p)
{
    core::data::Dataset &machines = p.module<core::modules::TDM>().fftStroje;
    if (!bench::timeRegisterFirstScreenful(p, state, u"Kartastroje1"_s, machines))
        return;
    state.counters["machines"] = machineCount;
    state.counters["rows_fetched"] = machines.fetchedCount();
}
void BM_MachineRegisterFirstScreenful(benchmark::State &state)
{
    machineRegisterFirstScreenful(state, program());
}
BENCHMARK(BM_MachineRegisterFirstScreenful)->Unit(benchmark::kMillisecond);

// Floor of a save: the same writes as one transaction on the SQLite C API.
void BM_RawSqliteSaveWithDetailRows(benchmark::State &state)
{
    const bench::RawSqlite raw(program().file());
    sqlite3_stmt *update = raw.prepare("UPDATE Stroje SET Nazev = ? WHERE EvidCislo "
                                       + bench::keyEquals(u"Stroje"_s, u"byEvidCisloAsc"_s, 0));
    sqlite3_stmt *insert =
        raw.prepare("INSERT INTO Soucasti (EvidCisloStroje, EvidCislo, Nazev) VALUES (?, ?, ?)");
    const std::string machine = machineNumber(machineCount / 3);
    int round = 0;
    for (auto _ : state) {
        ++round;
        raw.exec("BEGIN");
        bench::bindText(update, 1, "Floor " + std::to_string(round));
        bench::bindText(update, 2, machine);
        sqlite3_step(update);
        sqlite3_reset(update);
        for (int k = 0; k < partsPerSave; ++k) {
            bench::bindText(insert, 1, machine);
            bench::bindText(insert, 2, "F" + std::to_string(round) + "-" + std::to_string(k));
            bench::bindText(insert, 3, "Díl");
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        raw.exec("COMMIT");
    }
    sqlite3_finalize(update);
    sqlite3_finalize(insert);
}
BENCHMARK(BM_RawSqliteSaveWithDetailRows)->Unit(benchmark::kMillisecond);

// A machine edited with its parts tab shown: the name changed and five
// spare parts added, saved as one scope through the program's datasets.
void machineSaveWithDetailRows(benchmark::State &state, bench::ScreenProgram &p)
{
    auto *window = p.openRegister<ui::forms::RegisterWindow>(state, u"Kartastroje1"_s);
    if (!window)
        return;
    core::modules::TDM &dm = p.module<core::modules::TDM>();
    const QString machine = QString::fromStdString(machineNumber(machineCount / 2));
    dm.fftStroje.locate(u"EvidCislo"_s, {machine});
    window->showTab(u"TabSheet2"_s);
    core::data::Dataset &parts = dm.fftSoucasti;
    int round = 0;
    for (auto _ : state) {
        ++round;
        core::db::SaveScope scope(p.connection());
        dm.fftStroje.edit();
        dm.fftStroje.field(u"Nazev"_s).setValue(u"Stroj %1"_s.arg(round));
        dm.fftStroje.post();
        for (int k = 0; k < partsPerSave; ++k) {
            parts.append();
            parts.field(u"EvidCislo"_s).setValue(u"D%1-%2"_s.arg(round).arg(k));
            parts.field(u"Nazev"_s).setValue(u"Díl"_s);
            parts.post();
        }
        scope.commit();
    }
    state.counters["parts"] = partsPerSave;
}
void BM_MachineSaveWithDetailRows(benchmark::State &state)
{
    machineSaveWithDetailRows(state, program());
}
BENCHMARK(BM_MachineSaveWithDetailRows)->Unit(benchmark::kMillisecond);

// The program on PostgreSQL (no writes recorded: the save's floor writes its
// rows by hand, as on SQLite).
bench::PostgresProgram *postgres(benchmark::State &state)
{
    return bench::postgresProgram(state, seedMachines,
                                  [] { return std::vector<bench::Watched>(); });
}

void BM_MachineRegisterFirstScreenful_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        machineRegisterFirstScreenful(state, *pg->program);
}
BENCHMARK(BM_MachineRegisterFirstScreenful_Pg)->Unit(benchmark::kMillisecond);

// Floor: the list's visible rows read through libpq and a bare window of as
// many rows as the machines shown and painted.
void BM_MachineRegisterFirstScreenful_Pg_RawInBareWindow(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        bench::timeRawFirstScreenfulInBareWindow(
            state, *pg->database->raw,
            listSelect(bench::keyOrderOnPostgres(u"Stroje"_s, u"byEvidCisloAsc"_s)) + " LIMIT $1",
            visibleRows, machineCount, listColumns, QSize(958, 605));
}
BENCHMARK(BM_MachineRegisterFirstScreenful_Pg_RawInBareWindow)->Unit(benchmark::kMillisecond);

void BM_MachineSaveWithDetailRows_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        machineSaveWithDetailRows(state, *pg->program);
}
BENCHMARK(BM_MachineSaveWithDetailRows_Pg)->Unit(benchmark::kMillisecond);

// Floor of the save on libpq: the same writes as on SQLite, prepared
// beforehand and sent as one transaction in one round trip.
void BM_MachineSaveWithDetailRows_Pg_Raw(benchmark::State &state)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    const bench::RawPostgres &raw = *pg->database->raw;
    // Prepared on the first of the library's runs of the case.
    static const bool prepared = [&] {
        raw.prepare("machine",
                    "UPDATE Stroje SET Nazev = $1 WHERE EvidCislo = $2 COLLATE "
                        + bench::keyCollation(u"Stroje"_s, u"byEvidCisloAsc"_s));
        raw.prepare("part",
                    "INSERT INTO Soucasti (EvidCisloStroje, EvidCislo, Nazev) VALUES ($1, $2, $3)");
        return true;
    }();
    (void)prepared;
    const std::string machine = machineNumber(machineCount / 3);
    int round = 0;
    for (auto _ : state) {
        ++round;
        std::vector<bench::RawPostgres::Prepared> writes{
            {"machine", {"Floor " + std::to_string(round), machine}}};
        for (int k = 0; k < partsPerSave; ++k)
            writes.push_back(
                {"part", {machine, "F" + std::to_string(round) + "-" + std::to_string(k), "Díl"}});
        raw.execPipelined(writes);
    }
}
BENCHMARK(BM_MachineSaveWithDetailRows_Pg_Raw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("machines", std::to_string(machineCount));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
