// The job register over 1,000,000 jobs of one series, opened through the
// program's own wiring ("Zakázky": the user's one series taken at once, a
// modal window on the last job), beside the floors of the same run: the rows
// of its first screenful read straight from SQLite and a bare Qt window with
// a table of as many rows; and the mass roll-up of 100 and 1,000 listed jobs
// beside the same sums and writes on SQLite; a job built from a norm of 200
// rows beside the same inserts on SQLite.
#include "RowSeeder.h"
#include "ScreenFloors.h"
#include "ScreenProgram.h"

#include "core/modules/TDMzak.h"
#include "jobs/forms/TfrmZakazky.h"
#include "jobs/norms/JobsAndNorms.h"
#include "shell/forms/TfrmMain.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr int jobCount = 1000000;
constexpr int listedJobs = 1000;
constexpr int visibleRows = 30;
constexpr int gridColumns = 48;
constexpr int normRows = 200;

void seedJobs(const QString &file)
{
    {
        const bench::RawSqlite raw(file);
        raw.exec("INSERT INTO RadyZak (Nazev) VALUES ('Výroba')");
        raw.exec("INSERT INTO UisRadyZak (IDradyZak, Uzivatel, JeVyst) VALUES (1, 1, 1)");
        raw.exec("UPDATE Param SET ZakUco = '202401'");
    }
    bench::seedRows(file, "ZakH",
                    "INSERT INTO ZakH (IDradyZak, PCisZak, NazevZak, PocetKs, PlanHodinSum, "
                    "AktTermin) VALUES (1, ?, ?, 1, ?, '2025-03-03T00:00:00')",
                    jobCount, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, "Zak/2025/" + std::to_string(i + 1));
                        bench::bindText(insert, 2, "Zakázka " + std::to_string(i + 1));
                        sqlite3_bind_int(insert, 3, i % 12);
                    });
    // The listed jobs have a row with an operation and two complete work
    // reports each (period and type given).
    bench::RawSqlite rows(file);
    rows.exec("BEGIN");
    for (int job = 1; job <= listedJobs; ++job) {
        const std::string j = std::to_string(job);
        const std::string drawing = "'V" + j + "/1'";
        rows.exec("INSERT INTO ZakR (CisZak, Por, CisVykres, PocetKs) VALUES (" + j + ", 1, "
                  + drawing + ", 1)");
        rows.exec("INSERT INTO ZakOp (CisZak, CisVykres, Por, TypOp, PlanHodin) VALUES (" + j + ", "
                  + drawing + ", 1, 'SVA', 2)");
        for (int r = 0; r < 2; ++r)
            rows.exec("INSERT INTO ZakVyk (CisZak, CisVykres, PorOp, TypOp, OsobniCislo, Datum, "
                      "Uco, Hodin) VALUES ("
                      + j + ", " + drawing
                      + ", 1, 'SVA', 11, '2025-03-01T00:00:00', '202503', 1.5)");
    }
    rows.exec("COMMIT");
    // A norm of 200 sub-assemblies with one operation each; new jobs take
    // their number (not the series' counter, which the seeded numbers fill).
    rows.exec("BEGIN");
    rows.exec("UPDATE RadyZak SET JeCisZak = 0");
    rows.exec("INSERT INTO TypyOperaci (Typ, Nazev) VALUES ('SVA', 'Svařování')");
    rows.exec("INSERT INTO TypyZak (TypZak, NazevTypZak, PocetKs) VALUES ('N200', 'Norma', 0)");
    for (int por = 1; por <= normRows; ++por) {
        const std::string p = std::to_string(por);
        rows.exec("INSERT INTO TypyZakR (TypZak, Por, CisVykres, PocetKs, PlanHodin) VALUES "
                  "('N200', "
                  + p + ", 'N/" + p + "', 2, 1)");
        rows.exec("INSERT INTO TypyZakOp (TypZak, CisVykres, Por, TypOp, PlanHodin) VALUES "
                  "('N200', 'N/"
                  + p + "', 1, 'SVA', 0.5)");
    }
    rows.exec("COMMIT");
}

bench::ScreenProgram &program()
{
    return bench::sharedProgram(seedJobs);
}

// Opens "Zakázky" as the user does and runs use on the register while the
// modal window shows; the window is closed afterwards.
bool withRegister(bench::ScreenProgram &p,
                  const std::function<void(jobs::forms::TfrmZakazky &)> &use)
{
    return p.withModalRegister(u"Zakzky2"_s, use);
}

// Floor: the list's last rows, by job number, straight from SQLite.
void BM_RawSqliteFirstScreenful(benchmark::State &state)
{
    const std::string select =
        "SELECT CisZak, IDradyZak, PCisZak, CisVykres, AktTermin, PocetKs, PlanHodinKs, "
        "PlanHodinSum, PuvTermin, TypZak, PorHlas, EvidCislo, NaklStred, JeKon, NazevZak FROM ZakH "
        "WHERE IDradyZak IN (SELECT IDradyZak FROM UisRadyZak WHERE Uzivatel = 1) "
        "ORDER BY CisZak DESC LIMIT ?";
    bench::timeRawFirstScreenful(state, program().file(), select, visibleRows);
}
BENCHMARK(BM_RawSqliteFirstScreenful)->Unit(benchmark::kMillisecond);

// Floor: a bare window with a table of a million rows, shown and painted.
void BM_BareTableWindow(benchmark::State &state)
{
    bench::timeBareTableWindow(state, jobCount, gridColumns, QSize(925, 704));
}
BENCHMARK(BM_BareTableWindow)->Unit(benchmark::kMillisecond);

// The register's first screenful as the user meets it: "Zakázky" triggered on
// a program whose jobs are closed, the modal window made and shown on the
// last job's detail (where the register opens) with the grids below the
// tabs, painted, then closed and freed.
void BM_JobRegisterFirstScreenful(benchmark::State &state)
{
    bench::ScreenProgram &p = program();
    core::data::Dataset &jobs = p.module<core::modules::TDMzak>().fftZakH;
    if (!bench::timeModalFirstScreenful<jobs::forms::TfrmZakazky>(p, state, u"Zakzky2"_s, jobs))
        return;
    state.counters["jobs"] = jobCount;
    state.counters["rows_fetched"] = jobs.fetchedCount();
}
BENCHMARK(BM_JobRegisterFirstScreenful)->Unit(benchmark::kMillisecond);

// The list's first screenful: "Zakázky" triggered on a program whose jobs are
// closed, the series taken, the modal window made on the last job, its list
// shown and painted, then closed and freed.
void BM_JobListFirstScreenful(benchmark::State &state)
{
    bench::ScreenProgram &p = program();
    core::data::Dataset &jobs = p.module<core::modules::TDMzak>().fftZakH;
    if (!bench::timeModalFirstScreenful<jobs::forms::TfrmZakazky>(
            p, state, u"Zakzky2"_s, jobs,
            [](jobs::forms::TfrmZakazky &window) { window.showTab(u"TabSheet2"_s); }))
        return;
    state.counters["jobs"] = jobCount;
    state.counters["rows_fetched"] = jobs.fetchedCount();
}
BENCHMARK(BM_JobListFirstScreenful)->Unit(benchmark::kMillisecond);

// The per-record cost beside the total: wall time a job.
void perJob(benchmark::State &state, int jobs)
{
    state.counters["listed_jobs"] = jobs;
    state.counters["per_job"] = benchmark::Counter(
        jobs, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The listed jobs' sums made stale before every repetition, on both sides, so
// that each one writes every operation, row and job.
void staleSums(const QString &file, int listed)
{
    const bench::RawSqlite raw(file);
    const std::string jobs = " WHERE CisZak <= " + std::to_string(listed);
    raw.exec("BEGIN");
    raw.exec("UPDATE ZakOp SET RealHodin = 0" + jobs);
    raw.exec("UPDATE ZakR SET RealHodin = 0, SumKcVyk = 0, SumKc = 0" + jobs);
    raw.exec("UPDATE ZakH SET RealHodinSum = 0, SumKcVyk = 0, SumKc = 0" + jobs);
    raw.exec("COMMIT");
}

// Floor of the mass roll-up: the same sums and writes for the listed jobs in
// one SQLite transaction.
void BM_RawSqliteRollUpOfListedJobs(benchmark::State &state)
{
    const int listed = int(state.range(0));
    const bench::RawSqlite raw(program().file());
    for (auto _ : state) {
        state.PauseTiming();
        staleSums(program().file(), listed);
        state.ResumeTiming();
        raw.exec("BEGIN");
        raw.exec("UPDATE ZakOp SET RealHodin = (SELECT SUM(v.Hodin) FROM ZakVyk v WHERE "
                 "v.CisZak = ZakOp.CisZak AND v.CisVykres = ZakOp.CisVykres AND v.PorOp = "
                 "ZakOp.Por) WHERE CisZak <= "
                 + std::to_string(listed));
        raw.exec("UPDATE ZakR SET RealHodin = (SELECT SUM(o.RealHodin) FROM ZakOp o WHERE "
                 "o.CisZak = ZakR.CisZak AND o.CisVykres = ZakR.CisVykres) WHERE CisZak <= "
                 + std::to_string(listed));
        raw.exec("UPDATE ZakH SET RealHodinSum = (SELECT SUM(r.RealHodin) FROM ZakR r WHERE "
                 "r.CisZak = ZakH.CisZak) WHERE CisZak <= "
                 + std::to_string(listed));
        raw.exec("COMMIT");
    }
    perJob(state, listed);
}
BENCHMARK(BM_RawSqliteRollUpOfListedJobs)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime()
    ->Arg(100)
    ->Arg(1000);

// "Hromadný přepočet" over 100 and 1,000 listed jobs (the user's filter on
// the list).
void BM_MassRollUpOfListedJobs(benchmark::State &state)
{
    const int listed = int(state.range(0));
    bench::ScreenProgram &p = program();
    const bool shown = withRegister(p, [&](jobs::forms::TfrmZakazky &window) {
        window.filter()->applyText(u"[CisZak] <= %1"_s.arg(listed));
        for (auto _ : state) {
            state.PauseTiming();
            staleSums(p.file(), listed);
            state.ResumeTiming();
            p.prompt().queueAnswer(core::Prompt::Answer::Yes);
            window.massRollUp();
        }
    });
    if (!shown)
        state.SkipWithError("the register did not open");
    perJob(state, listed);
}
BENCHMARK(BM_MassRollUpOfListedJobs)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime()
    ->Arg(100)
    ->Arg(1000);

// Floor of building from a norm: the job, its 200 rows and their operations
// inserted in one SQLite transaction.
void BM_RawSqliteJobOfNormRows(benchmark::State &state)
{
    const bench::RawSqlite raw(program().file());
    for (auto _ : state) {
        raw.exec("BEGIN");
        raw.exec("INSERT INTO ZakH (IDradyZak, NazevZak, TypZak, PocetKs, AktTermin) VALUES (1, "
                 "'Norma', 'N200', 5, '2025-03-03T00:00:00')");
        raw.exec("CREATE TEMP TABLE IF NOT EXISTS LastJob AS SELECT 0 AS CisZak");
        raw.exec("UPDATE LastJob SET CisZak = (SELECT MAX(CisZak) FROM ZakH)");
        raw.exec("INSERT INTO ZakR (CisZak, Por, CisVykres, PocetKs, PlanHodin) SELECT "
                 "(SELECT CisZak FROM LastJob), Por, '/' || Por, 5 * PocetKs, PlanHodin FROM "
                 "TypyZakR WHERE TypZak = 'N200'");
        raw.exec("INSERT INTO ZakOp (CisZak, CisVykres, Por, TypOp, PlanHodin) SELECT (SELECT "
                 "CisZak FROM LastJob), '/' || r.Por, o.Por, o.TypOp, o.PlanHodin FROM TypyZakOp o "
                 "JOIN TypyZakR r ON r.TypZak = o.TypZak AND r.CisVykres = o.CisVykres WHERE "
                 "o.TypZak = 'N200'");
        raw.exec("COMMIT");
    }
    state.counters["norm_rows"] = normRows;
}
BENCHMARK(BM_RawSqliteJobOfNormRows)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// A new job of the register built from the norm of 200 rows (the rule the
// "Norma" button runs once the norm is chosen), rows, operations and
// roll-ups in one transaction.
void BM_JobFromNormOf200Rows(benchmark::State &state)
{
    bench::ScreenProgram &p = program();
    auto &dm = p.module<core::modules::TDMzak>();
    const bool shown = withRegister(p, [&](jobs::forms::TfrmZakazky &) {
        if (!dm.fftTypyZak.isActive())
            dm.fftTypyZak.open();
        for (auto _ : state) {
            state.PauseTiming();
            dm.fftZakH.append();
            dm.fftZakH[u"PocetKs"_s] = 5.0;
            dm.fftZakH[u"AktTermin"_s] = QDateTime(QDate(2025, 3, 3), QTime(0, 0));
            dm.fftTypyZak.locate(u"TypZak"_s, {u"N200"_s});
            state.ResumeTiming();
            jobs::JobsAndNorms(dm, p.prompt()).takeNorm();
        }
    });
    if (!shown)
        state.SkipWithError("the register did not open");
    state.counters["norm_rows"] = normRows;
}
BENCHMARK(BM_JobFromNormOf200Rows)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("jobs", std::to_string(jobCount));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
