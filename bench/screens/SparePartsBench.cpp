// The spare parts tab of the machine register over 1,000,000 parts (10,000
// machines with 100 parts each), opened through the program's own wiring,
// and a copy of a machine's 50 parts to 100 machines, each beside its floor
// of the same run. Both run on PostgreSQL too (*_Pg, the server of
// VELMARIS_TEST_PG, the rows copied from the SQLite file), beside the same
// floors on libpq.
#include "PostgresProgram.h"
#include "RowSeeder.h"
#include "ScreenFloors.h"
#include "ScreenProgram.h"

#include "core/data/Dataset.h"
#include "core/modules/TDM.h"
#include "machines/card/SpareParts.h"
#include "shell/forms/WindowHost.h"
#include "ui/forms/RegisterWindow.h"

#include <QApplication>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int machineCount = 10000;
constexpr int partsPerMachine = 100;
constexpr int sourceParts = 50;
constexpr int copyTargets = 100;
constexpr int visibleRows = 20;
// The parts grid's visible columns and the register's window.
constexpr int partsColumns = 17;
constexpr QSize registerWindow(958, 605);

std::string machineNumber(int i)
{
    return bench::numberedCode('M', i, 5);
}

void seed(const QString &file)
{
    bench::seedRows(file, "Stroje", "INSERT INTO Stroje (EvidCislo, Nazev) VALUES (?, ?)",
                    machineCount + 1, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, machineNumber(i));
                        bench::bindText(insert, 2, "Stroj " + std::to_string(i));
                    });
    // Machine 0 is the copy's source with 50 parts; the others hold 100 each.
    const int rows = sourceParts + machineCount * partsPerMachine;
    bench::seedRows(file, "Soucasti",
                    "INSERT INTO Soucasti (EvidCisloStroje, EvidCislo, Nazev, Potreba, JeKriticky, "
                    "JeNeaktivni) VALUES (?, ?, ?, ?, 0, 0)",
                    rows, [](sqlite3_stmt *insert, int i) {
                        const bool source = i < sourceParts;
                        const int machine = source ? 0 : 1 + (i - sourceParts) / partsPerMachine;
                        const int part = source ? i : (i - sourceParts) % partsPerMachine;
                        bench::bindText(insert, 1, machineNumber(machine));
                        bench::bindText(insert, 2, "MAT" + std::to_string(part));
                        bench::bindText(insert, 3, "Díl " + std::to_string(part));
                        sqlite3_bind_double(insert, 4, 1.0 + part % 5);
                    });
}

bench::ScreenProgram &program()
{
    return bench::sharedProgram(seed);
}

const QString shownMachine = QString::fromStdString(machineNumber(machineCount / 2));

// A column of the parts' key in the key's collation, so SQLite seeks by the index.
std::string keyed(const char *column, int position)
{
    return bench::keyCollated(column, u"Soucasti"_s, u"byEvidCislo"_s, position);
}

// The parts of one machine as the tab lists them: with what the grid shows
// of their material from the catalogue (the seeded parts name no module),
// the active ones (the mark compared as the backend holds it: a number, a
// boolean) in the tab's order (its index by the machine, the rows in the
// order they were written; the NULLs where the index holds them:
// PostgreSQL's own place for them is last, the index's first; LIMIT's place
// as the backend names it), their total for the label beside the grid, and
// a bare window of the grid's visible columns at the register's size.
bench::ListScreenful partsScreenful(const char *active, const char *nulls, const char *limit)
{
    const std::string machine =
        bench::keyCollated("s.EvidCisloStroje", u"Soucasti"_s, u"byEvidCisloStroje"_s);
    const std::string ofMachine =
        machine + " = '" + shownMachine.toStdString() + "' AND s.JeNeaktivni = " + active;
    return {.select = "SELECT s.EvidCislo, s.KodModul, s.Nazev, s.Potreba, s.JeKriticky, "
                      "s.EvidCisloStroje, s.Poznamka, m.Mnozstvi, m.Popis, m.ArtGrp, m.Cena, "
                      "m.Specifikace, m.MinLimit, m.MaxLimit, m.ObjDoba, m.CenaPlan, m.Umisteni, "
                      "m.JinyKodMat, m.NazevMat2 FROM Soucasti s LEFT JOIN MatCis m ON "
                + bench::keyCollated("m.KodMat", u"MatCis"_s, u"byKodMat"_s)
                + " = s.EvidCislo WHERE " + ofMachine + " ORDER BY " + machine + nulls
                + ", s.row_seq LIMIT " + limit,
            .count = "SELECT COUNT(*) FROM Soucasti s WHERE " + ofMachine,
            .visibleRows = visibleRows,
            .columns = partsColumns,
            .size = registerWindow};
}
bench::ListScreenful sqliteParts()
{
    return partsScreenful("0", "", "?");
}
bench::ListScreenful postgresParts()
{
    return partsScreenful("false", " NULLS FIRST", "$1");
}

// The fields of the floor's first columns that tell a part.
const QStringList partKey{u"EvidCislo"_s, u"KodModul"_s, u"Nazev"_s};

// Floor: the visible parts of one machine and their total straight from
// SQLite, shown in a bare window of as many rows and the grid's columns.
void BM_RawSqlitePartsFirstScreenful(benchmark::State &state)
{
    const bench::RawSqlite raw(program().file());
    bench::timeListScreenfulInBareWindow(state, raw, sqliteParts());
}
BENCHMARK(BM_RawSqlitePartsFirstScreenful)->Unit(benchmark::kMillisecond);

// Where the floor's parts differ from what the tab shows.
using AgainstFloor = std::function<std::string(core::data::Dataset &parts)>;

// The parts tab's first screenful: the register from "Kartastroje1" on a
// machine, the tab "Díly" chosen, its parts read and painted.
void sparePartsTabFirstScreenful(benchmark::State &state, bench::ScreenProgram &p,
                                 const AgainstFloor &againstFloor)
{
    auto *window = p.openRegister<ui::forms::RegisterWindow>(state, u"Kartastroje1"_s);
    if (!window)
        return;
    core::modules::TDM &dm = p.module<core::modules::TDM>();
    dm.fftStroje.locate(u"EvidCislo"_s, {shownMachine});
    for (auto _ : state) {
        state.PauseTiming();
        window->showTab(u"TabSheet15"_s);
        dm.fftSoucasti.close();
        QApplication::processEvents();
        state.ResumeTiming();
        window->showTab(u"TabSheet2"_s);
        bench::paintNow(*window);
    }
    state.counters["parts"] = sourceParts + machineCount * partsPerMachine;
    state.counters["rows_fetched"] = dm.fftSoucasti.fetchedCount();
    if (const std::string difference = againstFloor(dm.fftSoucasti); !difference.empty())
        state.SkipWithError(difference.c_str());
    // Hidden again, so nothing is left showing when the program goes after the application.
    p.window().windowHost().closeRegisters();
    QApplication::processEvents();
}
void BM_SparePartsTabFirstScreenful(benchmark::State &state)
{
    sparePartsTabFirstScreenful(state, program(), [](core::data::Dataset &parts) {
        const bench::RawSqlite raw(program().file());
        return bench::differenceFromScreen(raw, sqliteParts(), parts, partKey);
    });
}
BENCHMARK(BM_SparePartsTabFirstScreenful)->Unit(benchmark::kMillisecond);

QStringList targets(int round)
{
    // Another hundred machines each round, so every copy writes all 50 parts.
    QStringList numbers;
    for (int k = 0; k < copyTargets; ++k)
        numbers << QString::fromStdString(
            machineNumber(1 + (round * copyTargets + k) % machineCount));
    return numbers;
}

// The copy's statements: a target's parts deleted, the source's active parts
// copied to it; the marks and the values' places as the backend names them.
std::string removeParts(const char *target)
{
    return "DELETE FROM Soucasti WHERE " + keyed("EvidCisloStroje", 0) + " = " + target;
}
std::string copyParts(const char *no, const char *target, const char *source)
{
    return std::string("INSERT INTO Soucasti (EvidCisloStroje, EvidCislo, KodModul, SkMod, "
                       "Nazev, Poznamka, Potreba, JeKriticky, JeNeaktivni) SELECT ")
        + target + ", EvidCislo, KodModul, SkMod, Nazev, Poznamka, Potreba, " + no + ", " + no
        + " FROM Soucasti WHERE " + keyed("EvidCisloStroje", 0) + " = " + source
        + " AND JeNeaktivni = " + no;
}

// Floor: the same copy as one transaction on the SQLite C API.
void BM_RawSqliteCopyParts(benchmark::State &state)
{
    const bench::RawSqlite raw(program().file());
    sqlite3_stmt *remove = raw.prepare(removeParts("?"));
    sqlite3_stmt *copy = raw.prepare(copyParts("0", "?", "?"));
    const std::string source = machineNumber(0);
    int round = 0;
    for (auto _ : state) {
        const QStringList numbers = targets(round++);
        raw.exec("BEGIN");
        for (const QString &target : numbers) {
            bench::bindText(remove, 1, target.toStdString());
            sqlite3_step(remove);
            sqlite3_reset(remove);
            bench::bindText(copy, 1, target.toStdString());
            bench::bindText(copy, 2, source);
            sqlite3_step(copy);
            sqlite3_reset(copy);
        }
        raw.exec("COMMIT");
    }
    sqlite3_finalize(remove);
    sqlite3_finalize(copy);
}
BENCHMARK(BM_RawSqliteCopyParts)->Unit(benchmark::kMillisecond);

// "Kopie dílů do jiného stroje" to 100 ticked machines with overwrite, as
// the tab runs it after the questions.
void copyPartsToTickedMachines(benchmark::State &state, bench::ScreenProgram &p)
{
    const QString source = QString::fromStdString(machineNumber(0));
    int round = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            machines::card::SpareParts::copyTo(p.connection(), source, targets(round++), true));
    state.counters["targets"] = copyTargets;
    state.counters["parts"] = sourceParts;
}
void BM_CopyPartsToTickedMachines(benchmark::State &state)
{
    copyPartsToTickedMachines(state, program());
}
BENCHMARK(BM_CopyPartsToTickedMachines)->Unit(benchmark::kMillisecond);

// The program on PostgreSQL (no writes recorded: the copy's floor writes by
// its own statements, as on SQLite).
bench::PostgresProgram *postgres(benchmark::State &state)
{
    return bench::postgresProgram(state, seed, [] { return std::vector<bench::Watched>(); });
}

void BM_SparePartsTabFirstScreenful_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        sparePartsTabFirstScreenful(state, *pg->program, [pg](core::data::Dataset &parts) {
            return bench::differenceFromScreen(*pg->database->raw, postgresParts(), parts, partKey);
        });
}
BENCHMARK(BM_SparePartsTabFirstScreenful_Pg)->Unit(benchmark::kMillisecond);

// Floor: the visible parts of one machine and their total through libpq,
// shown in a bare window of as many rows and the grid's columns.
void BM_SparePartsTabFirstScreenful_Pg_Raw(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        bench::timeListScreenfulInBareWindow(state, *pg->database->raw, postgresParts());
}
BENCHMARK(BM_SparePartsTabFirstScreenful_Pg_Raw)->Unit(benchmark::kMillisecond);

void BM_CopyPartsToTickedMachines_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        copyPartsToTickedMachines(state, *pg->program);
}
BENCHMARK(BM_CopyPartsToTickedMachines_Pg)->Unit(benchmark::kMillisecond);

// Floor: the same copy on libpq, its statements prepared beforehand and sent
// as one transaction in one round trip.
void BM_CopyPartsToTickedMachines_Pg_Raw(benchmark::State &state)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    const bench::RawPostgres &raw = *pg->database->raw;
    // Prepared on the first of the library's runs of the case.
    static const bool prepared = [&] {
        raw.prepare("remove", removeParts("$1"));
        raw.prepare("copy", copyParts("false", "$1", "$2"));
        return true;
    }();
    (void)prepared;
    const std::string source = machineNumber(0);
    int round = 0;
    for (auto _ : state) {
        std::vector<bench::RawPostgres::Prepared> writes;
        for (const QString &target : targets(round++)) {
            writes.push_back({"remove", {target.toStdString()}});
            writes.push_back({"copy", {target.toStdString(), source}});
        }
        raw.execPipelined(writes);
    }
}
BENCHMARK(BM_CopyPartsToTickedMachines_Pg_Raw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("parts",
                                std::to_string(sourceParts + machineCount * partsPerMachine));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
