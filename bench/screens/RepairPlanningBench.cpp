// "do plánu ->" of the machine card's repairs: a repair whose kind has 20
// resource rows (6 professions, a worker under each and 8 materials) put into
// a plan of 1,000,000 rows (1,000 machines with 1,000 items each), through
// the register opened from its menu item, beside the raw SQLite statements of
// the same rows in one transaction of the same run. The cases run on
// PostgreSQL too (*_Pg, the server of VELMARIS_TEST_PG, the rows copied from
// the SQLite file), beside the same rows written on libpq.
#include "MachineRows.h"
#include "PostgresProgram.h"
#include "RowSeeder.h"
#include "ScreenProgram.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "machines/forms/TfrmStroje.h"
#include "machines/nonstepped/RepairPlanning.h"
#include "machines/nonstepped/forms/RepairsTab.h"

#include <QApplication>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int machineCount = 1000;
constexpr int itemsPerMachine = 1000;
constexpr int professions = 6;
constexpr int materials = 8;
const char *const benchMachine = "M0007";
const char *const repairKind = "Oprava1";

std::string profession(int i)
{
    return "P" + std::to_string(i);
}

void seed(const QString &file)
{
    bench::seedMachines(file, machineCount);
    bench::seedRows(file, "Plan",
                    "INSERT INTO Plan (EvidCisloStroje, Nazev, DruhUdrzby, PC, DatumP, RidU, "
                    "TypUdr, JeVynech) VALUES (?, 'Stroj', ?, ?, '2025-02-01T08:00:00.000', "
                    "'KAL', 'Oprava', 0)",
                    machineCount * itemsPerMachine, [](sqlite3_stmt *insert, int i) {
                        const int item = i / machineCount;
                        bench::bindText(insert, 1, bench::machineNumber(i % machineCount));
                        bench::bindText(insert, 2, "Oprava" + std::to_string(item % 5 + 2));
                        sqlite3_bind_int(insert, 3, item / 5 + 1);
                    });
    bench::seedRows(file, "StupneUdrzby",
                    "INSERT INTO StupneUdrzby (Nazev, TypUdr, RidU, Interval, Te, \"To\") "
                    "VALUES (?, 'Oprava', 'KAL', 0, 1, 2)",
                    1, [](sqlite3_stmt *insert, int) { bench::bindText(insert, 1, repairKind); });
    bench::seedRows(file, "StupneUdrzbyProfs",
                    "INSERT INTO StupneUdrzbyProfs (IDprof, KodProfs, Hodiny, PocPrac) "
                    "VALUES (?, ?, 1, 1)",
                    professions, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, repairKind);
                        bench::bindText(insert, 2, profession(i));
                    });
    bench::seedRows(file, "StupneUdrzbyPrac",
                    "INSERT INTO StupneUdrzbyPrac (IDprof, KodProfs, OsobniCislo, Hodiny) "
                    "VALUES (?, ?, ?, 1)",
                    professions, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, repairKind);
                        bench::bindText(insert, 2, profession(i));
                        sqlite3_bind_int(insert, 3, 100 + i);
                    });
    bench::seedRows(file, "StupneUdrzbyMat",
                    "INSERT INTO StupneUdrzbyMat (IDprof, KodMat, Mnozstvi) VALUES (?, ?, 1)",
                    materials, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, repairKind);
                        bench::bindText(insert, 2, "MAT" + std::to_string(i));
                    });
    bench::seedRows(file, "StrojeProf",
                    "INSERT INTO StrojeProf (EvidCislostroje, IDstupneU, TypUdr, RidU, Interval, "
                    "Te, \"To\", PoslUdrzba, PoslPC, PocPlan) VALUES (?, ?, 'Oprava', 'KAL', 0, "
                    "1, 2, '2025-01-02T00:00:00.000', 0, 0)",
                    1, [](sqlite3_stmt *insert, int) {
                        bench::bindText(insert, 1, benchMachine);
                        bench::bindText(insert, 2, repairKind);
                    });
}

bench::ScreenProgram &program()
{
    return bench::sharedProgram(seed);
}

// The planned repair taken back: its plan row, its resources and the counter,
// found by their indexes, on either backend's raw connection.
template<typename Raw>
void takeBack(const Raw &raw)
{
    const std::string machine = std::string(" = '") + benchMachine + "'";
    const std::string kind = std::string(" = '") + repairKind + "'";
    const QString planIndex = u"byEC&DruhUdrzby&Datum"_s;
    raw.exec("BEGIN");
    raw.exec("DELETE FROM Plan WHERE " + bench::keyCollated("EvidCisloStroje", u"Plan"_s, planIndex)
             + machine + " AND " + bench::keyCollated("DruhUdrzby", u"Plan"_s, planIndex, 1)
             + kind);
    for (const char *table : {"PlanProfs", "PlanPrac", "PlanMat"})
        raw.exec(std::string("DELETE FROM ") + table + " WHERE IDprof = '" + repairKind + "'");
    raw.exec("UPDATE StrojeProf SET PoslPC = 0, PocPlan = 0");
    raw.exec("COMMIT");
}

void perRepair(benchmark::State &state)
{
    state.counters["plan_rows"] = machineCount * itemsPerMachine;
    state.counters["resource_rows"] = 2 * professions + materials;
}

// Floor: the sequence number read, the plan row, its 20 resource rows and
// the counter written by prepared statements in one transaction, after the
// same foreign commit as the program's cases.
void BM_RawSqliteRepairIntoPlan(benchmark::State &state)
{
    const bench::RawSqlite raw(program().file());
    const std::string m = std::string("'") + benchMachine + "'";
    const std::string k = std::string("'") + repairKind + "'";
    const QString index = u"byEC&DruhUdrzby&Datum"_s;
    sqlite3_stmt *highest = raw.prepare(
        "SELECT MAX(PC) FROM Plan WHERE " + bench::keyCollated("EvidCisloStroje", u"Plan"_s, index)
        + " = " + m + " AND " + bench::keyCollated("DruhUdrzby", u"Plan"_s, index, 1) + " = " + k
        + " AND JeVynech = 0");
    sqlite3_stmt *plan = raw.prepare(
        "INSERT INTO Plan (EvidCisloStroje, Nazev, DruhUdrzby, PC, Datum, DatumP, TypUdr, "
        "Stupen) VALUES ("
        + m + ", 'Stroj', " + k
        + ", ?, '2025-01-02T00:00:00.000', '2025-01-02T00:00:00.000', 'Oprava', 0)");
    sqlite3_stmt *prof = raw.prepare(
        "INSERT INTO PlanProfs (IDstroje, IDprof, ProfPC, KodProfs, Hodiny, PocPrac) VALUES (" + m
        + ", " + k + ", ?, ?, 1, 1)");
    sqlite3_stmt *worker = raw.prepare(
        "INSERT INTO PlanPrac (IDstroje, IDprof, ProfPC, KodProfs, OsobniCislo, Hodiny) VALUES ("
        + m + ", " + k + ", ?, ?, ?, 1)");
    sqlite3_stmt *material =
        raw.prepare("INSERT INTO PlanMat (IDstroje, IDprof, ProfPC, KodMat, Mnozstvi) VALUES (" + m
                    + ", " + k + ", ?, ?, 1)");
    const auto run = [](sqlite3_stmt *statement) {
        sqlite3_step(statement);
        sqlite3_reset(statement);
    };
    for (auto _ : state) {
        state.PauseTiming();
        // Taken back on a connection of its own, as for the program's cases:
        // the floor's connection then reads its pages again as the
        // program's does.
        takeBack(bench::RawSqlite(program().file()));
        state.ResumeTiming();
        raw.exec("BEGIN IMMEDIATE");
        sqlite3_step(highest);
        const int pc = sqlite3_column_int(highest, 0) + 1;
        sqlite3_reset(highest);
        raw.exec("UPDATE StrojeProf SET PoslPC = 0, PocPlan = 1");
        sqlite3_bind_int(plan, 1, pc);
        run(plan);
        for (int i = 0; i < professions; ++i) {
            sqlite3_bind_int(prof, 1, pc);
            bench::bindText(prof, 2, profession(i));
            run(prof);
            sqlite3_bind_int(worker, 1, pc);
            bench::bindText(worker, 2, profession(i));
            sqlite3_bind_int(worker, 3, 100 + i);
            run(worker);
        }
        for (int i = 0; i < materials; ++i) {
            sqlite3_bind_int(material, 1, pc);
            bench::bindText(material, 2, "MAT" + std::to_string(i));
            run(material);
        }
        raw.exec("COMMIT");
    }
    for (sqlite3_stmt *statement : {highest, plan, prof, worker, material})
        sqlite3_finalize(statement);
    perRepair(state);
}
BENCHMARK(BM_RawSqliteRepairIntoPlan)->Unit(benchmark::kMillisecond)->UseRealTime();

// The register from its menu item on the benchmarks' machine and its
// repairs; null, and the case skipped, when it did not open.
machines::TfrmStroje *openOnRepairs(benchmark::State &state, bench::ScreenProgram &p)
{
    auto *r = p.openRegister<machines::TfrmStroje>(state, u"Kartastroje1"_s);
    if (!r)
        return nullptr;
    p.module<core::modules::TDM>().fftStroje.locate(u"EvidCislo"_s,
                                                    {QString::fromLatin1(benchMachine)});
    r->tabs()->setCurrentIndex(r->behaviour().indexOfTab(u"TabSheet22"_s));
    return r;
}

// "do plánu ->" on the repairs tab of the register: the repair planned with
// its resources and the plan tab shown on the new row.
void repairIntoPlan(benchmark::State &state, bench::ScreenProgram &p,
                    const std::function<void()> &takenBack)
{
    machines::TfrmStroje *r = openOnRepairs(state, p);
    if (!r)
        return;
    const int repairs = r->behaviour().indexOfTab(u"TabSheet22"_s);
    core::data::TableDataset &rows = p.module<core::modules::TDM2>().fftStrojeProf;
    for (auto _ : state) {
        state.PauseTiming();
        takenBack();
        r->tabs()->setCurrentIndex(repairs);
        rows.refresh();
        QApplication::processEvents();
        state.ResumeTiming();
        if (!r->repairsTab()->rows().btnOpravaPlanClick(true)) {
            state.SkipWithError("the repair was not planned");
            return;
        }
    }
    perRepair(state);
}
void BM_RepairIntoPlan(benchmark::State &state)
{
    repairIntoPlan(state, program(), [] { takeBack(bench::RawSqlite(program().file())); });
}
BENCHMARK(BM_RepairIntoPlan)->Unit(benchmark::kMillisecond)->UseRealTime();

// The save scope alone (RepairPlanning::OpravaDoPlanu on the tab's row),
// without the plan tab the button shows afterwards.
void repairPlanningScope(benchmark::State &state, bench::ScreenProgram &p,
                         const std::function<void()> &takenBack)
{
    if (!openOnRepairs(state, p))
        return;
    core::data::TableDataset &rows = p.module<core::modules::TDM2>().fftStrojeProf;
    machines::nonstepped::RepairPlanning planning(*p.context().modules, p.prompt());
    for (auto _ : state) {
        state.PauseTiming();
        takenBack();
        rows.refresh();
        state.ResumeTiming();
        if (!planning.OpravaDoPlanu(rows)) {
            state.SkipWithError("the repair was not planned");
            return;
        }
    }
    perRepair(state);
}
void BM_RepairPlanningScope(benchmark::State &state)
{
    repairPlanningScope(state, program(), [] { takeBack(bench::RawSqlite(program().file())); });
}
BENCHMARK(BM_RepairPlanningScope)->Unit(benchmark::kMillisecond)->UseRealTime();

// The program on PostgreSQL (no writes recorded: the floor writes the rows by
// its own statement, as on SQLite).
bench::PostgresProgram *postgres(benchmark::State &state)
{
    return bench::postgresProgram(state, seed, [] { return std::vector<bench::Watched>(); });
}

void BM_RepairIntoPlan_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        repairIntoPlan(state, *pg->program, [pg] { takeBack(*pg->database->raw); });
}
BENCHMARK(BM_RepairIntoPlan_Pg)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor's rows on PostgreSQL as one statement, one round trip: the
// sequence number read, the plan row, its 20 resource rows and the counter
// written together (each part of a statement sees the rows as they stood
// before it, so every row takes the same number).
std::string repairIntoPlanOnPostgres()
{
    const std::string m = std::string("'") + benchMachine + "'";
    const std::string k = std::string("'") + repairKind + "'";
    const QString index = u"byEC&DruhUdrzby&Datum"_s;
    std::string professionsList;
    for (int i = 0; i < professions; ++i)
        professionsList +=
            (i > 0 ? ", ('" : "('") + profession(i) + "', " + std::to_string(100 + i) + ")";
    std::string materialsList;
    for (int i = 0; i < materials; ++i)
        materialsList += (i > 0 ? ", ('MAT" : "('MAT") + std::to_string(i) + "')";
    return "WITH pc AS (SELECT COALESCE(MAX(PC), 0) + 1 AS n FROM Plan WHERE "
        + bench::keyCollated("EvidCisloStroje", u"Plan"_s, index) + " = " + m + " AND "
        + bench::keyCollated("DruhUdrzby", u"Plan"_s, index, 1) + " = " + k
        + " AND JeVynech = false), "
          "planned AS (INSERT INTO Plan (EvidCisloStroje, Nazev, DruhUdrzby, PC, Datum, DatumP, "
          "TypUdr, Stupen) SELECT "
        + m + ", 'Stroj', " + k
        + ", n, '2025-01-02T00:00:00.000'::timestamp, '2025-01-02T00:00:00.000'::timestamp, "
          "'Oprava', 0 FROM pc), "
          "profs AS (INSERT INTO PlanProfs (IDstroje, IDprof, ProfPC, KodProfs, Hodiny, PocPrac) "
          "SELECT "
        + m + ", " + k + ", n, code, 1, 1 FROM pc, (VALUES " + professionsList
        + ") AS v(code, worker)), "
          "workers AS (INSERT INTO PlanPrac (IDstroje, IDprof, ProfPC, KodProfs, OsobniCislo, "
          "Hodiny) SELECT "
        + m + ", " + k + ", n, code, worker, 1 FROM pc, (VALUES " + professionsList
        + ") AS v(code, worker)), "
          "material AS (INSERT INTO PlanMat (IDstroje, IDprof, ProfPC, KodMat, Mnozstvi) SELECT "
        + m + ", " + k + ", n, code, 1 FROM pc, (VALUES " + materialsList
        + ") AS v(code)) "
          "UPDATE StrojeProf SET PoslPC = 0, PocPlan = 1";
}

// The floor on libpq, after the same take-back as the program's cases.
void timeRepairIntoPlanOnPostgres(benchmark::State &state)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    const bench::RawPostgres &raw = *pg->database->raw;
    const std::string written = repairIntoPlanOnPostgres();
    for (auto _ : state) {
        state.PauseTiming();
        takeBack(raw);
        state.ResumeTiming();
        raw.exec(written);
    }
    perRepair(state);
}

// Floor of the button on PostgreSQL.
void BM_RepairIntoPlan_Pg_Raw(benchmark::State &state)
{
    timeRepairIntoPlanOnPostgres(state);
}
BENCHMARK(BM_RepairIntoPlan_Pg_Raw)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RepairPlanningScope_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        repairPlanningScope(state, *pg->program, [pg] { takeBack(*pg->database->raw); });
}
BENCHMARK(BM_RepairPlanningScope_Pg)->Unit(benchmark::kMillisecond)->UseRealTime();

// Floor of the scope on PostgreSQL: the same rows (the table pairs each case
// with a floor of its own name).
void BM_RepairPlanningScope_Pg_Raw(benchmark::State &state)
{
    timeRepairIntoPlanOnPostgres(state);
}
BENCHMARK(BM_RepairPlanningScope_Pg_Raw)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("plan_rows", std::to_string(machineCount * itemsPerMachine));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
