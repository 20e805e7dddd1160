// The job register over 1,000,000 jobs of one series, opened through the
// program's own wiring ("Zakázky": the user's one series taken at once, a
// modal window on the last job), beside the floors of the same run: the rows
// of its first screenful read straight from SQLite and a bare Qt window with
// a table of as many rows; and the mass roll-up of 100 and 1,000 listed jobs
// beside grouped SQL that writes the same sums on SQLite (the two results
// compared); a job built from a norm of 200 rows beside the same inserts on
// SQLite. The register's and the list's first screenful run on PostgreSQL
// too (*_Pg, the server of VELMARIS_TEST_PG, the rows copied from the SQLite
// file), beside the rows read through libpq and the bare window (*_Pg_Raw).
#include "ScreenFloors.h"
#include "PostgresProgram.h"
#include "RowSeeder.h"
#include "ScreenFloors.h"
#include "ScreenProgram.h"

#include "core/modules/TDMzak.h"
#include "jobs/forms/TfrmZakazky.h"
#include "jobs/norms/JobsAndNorms.h"
#include "shell/forms/TfrmMain.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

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
    // The listed jobs have a row with an operation, its material and two
    // complete work reports (period and type given) of two workers with their
    // rates; every third row is partly subcontracted, every tenth job finished
    // with its operation.
    bench::RawSqlite rows(file);
    rows.exec("BEGIN");
    rows.exec("INSERT INTO Pracovnici (OsobniCislo, Prijmeni, Jmeno, HodSazba) VALUES "
              "(11, 'Dvořák', 'Jan', 3125000), (12, 'Malá', 'Eva', 2872500)");
    for (int job = 1; job <= listedJobs; ++job) {
        const std::string j = std::to_string(job);
        const std::string drawing = "'V" + j + "/1'";
        const std::string finished = job % 10 == 0 ? "1" : "0";
        rows.exec("INSERT INTO ZakR (CisZak, Por, CisVykres, PocetKs, SumKcKoop) VALUES (" + j
                  + ", 1, " + drawing + ", 1, " + (job % 3 == 0 ? "1500000" : "NULL") + ")");
        rows.exec("INSERT INTO ZakOp (CisZak, CisVykres, Por, TypOp, PlanHodin, JeKon) VALUES (" + j
                  + ", " + drawing + ", 1, 'SVA', 2, " + finished + ")");
        rows.exec("INSERT INTO ZakMat (CisZak, CisVykres, KodMat, Mnozstvi, Kc) VALUES (" + j + ", "
                  + drawing + ", 'PLECH', 2, " + std::to_string(1000000 + job) + ")");
        rows.exec("INSERT INTO ZakVyk (CisZak, CisVykres, PorOp, TypOp, OsobniCislo, Datum, Uco, "
                  "Hodin) VALUES ("
                  + j + ", " + drawing + ", 1, 'SVA', 11, '2025-03-01T00:00:00', '202503', 1.5), ("
                  + j + ", " + drawing + ", 1, 'SVA', 12, '2025-02-27T00:00:00', '202502', 1.5)");
    }
    rows.exec("UPDATE ZakVyk SET Zmetky = 1 WHERE OsobniCislo = 12");
    rows.exec("UPDATE ZakH SET JeKon = 1, DatKon = '2025-03-02T00:00:00' WHERE CisZak <= "
              + std::to_string(listedJobs) + " AND CisZak % 10 = 0");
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

bench::PostgresProgram *postgres(benchmark::State &state)
{
    return bench::postgresProgram(state, seedJobs, [] { return std::vector<bench::Watched>{}; });
}

void BM_JobRegisterFirstScreenful_Pg(benchmark::State &state)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    core::data::Dataset &jobs = pg->program->module<core::modules::TDMzak>().fftZakH;
    if (!bench::timeModalFirstScreenful<jobs::forms::TfrmZakazky>(*pg->program, state, u"Zakzky2"_s,
                                                                  jobs))
        return;
    state.counters["jobs"] = jobCount;
    state.counters["rows_fetched"] = jobs.fetchedCount();
}
BENCHMARK(BM_JobRegisterFirstScreenful_Pg)->Unit(benchmark::kMillisecond);

void BM_JobListFirstScreenful_Pg(benchmark::State &state)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    core::data::Dataset &jobs = pg->program->module<core::modules::TDMzak>().fftZakH;
    if (!bench::timeModalFirstScreenful<jobs::forms::TfrmZakazky>(
            *pg->program, state, u"Zakzky2"_s, jobs,
            [](jobs::forms::TfrmZakazky &window) { window.showTab(u"TabSheet2"_s); }))
        return;
    state.counters["jobs"] = jobCount;
    state.counters["rows_fetched"] = jobs.fetchedCount();
}
BENCHMARK(BM_JobListFirstScreenful_Pg)->Unit(benchmark::kMillisecond);

// Floor of either opening on PostgreSQL: the list's last rows through libpq
// and the bare window of a million rows.
void timePgFloor(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        bench::timeRawFirstScreenfulInBareWindow(
            state, *pg->database->raw,
            "SELECT CisZak, IDradyZak, PCisZak, CisVykres, AktTermin, PocetKs, PlanHodinKs, "
            "PlanHodinSum, PuvTermin, TypZak, PorHlas, EvidCislo, NaklStred, JeKon, NazevZak "
            "FROM ZakH WHERE IDradyZak IN (SELECT IDradyZak FROM UisRadyZak WHERE Uzivatel = 1) "
            "ORDER BY CisZak DESC LIMIT $1",
            visibleRows, jobCount, gridColumns, QSize(925, 704));
}

void BM_JobRegisterFirstScreenful_Pg_Raw(benchmark::State &state)
{
    timePgFloor(state);
}
BENCHMARK(BM_JobRegisterFirstScreenful_Pg_Raw)->Unit(benchmark::kMillisecond);

void BM_JobListFirstScreenful_Pg_Raw(benchmark::State &state)
{
    timePgFloor(state);
}
BENCHMARK(BM_JobListFirstScreenful_Pg_Raw)->Unit(benchmark::kMillisecond);

// The per-record cost beside the total: wall time a job.
void perJob(benchmark::State &state, int jobs)
{
    state.counters["listed_jobs"] = jobs;
    state.counters["per_job"] = benchmark::Counter(
        jobs, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The listed jobs' rolled-up columns made stale before every repetition, on
// both sides, so that each one writes every operation, row and job.
void staleSums(const QString &file, int listed)
{
    const bench::RawSqlite raw(file);
    const std::string jobs = " WHERE CisZak <= " + std::to_string(listed);
    raw.exec("BEGIN");
    raw.exec("UPDATE ZakOp SET RealHodin = 0" + jobs);
    raw.exec("UPDATE ZakR SET RealHodin = 0, PlanHodin = 0, SumKcMat = 0, SumKcVyk = 0, SumKc = 0, "
             "Zmetky = 0"
             + jobs);
    raw.exec("UPDATE ZakH SET SumKc = 0, PlanHodinSum = 0, RealHodinSum = 0, SumKcMat = 0, "
             "SumKcKoop = 0, SumKcVyk = 0, PlanHodinKs = 0, UcoEnd = NULL, DatStart = NULL, "
             "UcoStart = NULL"
             + jobs);
    raw.exec("COMMIT");
}

// The floor of the mass roll-up: the listed jobs rolled up by three grouped
// UPDATEs in one transaction, each value as the program makes it. An
// operation's hours are its reports' (kept when within 1e-9 of them); a row
// sums its operations' hours, planned hours × pieces, reports' scrap and
// money (hours × the worker's rate rounded per report to the ten-thousandth),
// its material and subcontracting; a job sums its rows, its per-piece hours
// give the planned sum again, and a finished job takes its periods from its
// end and its first report. One difference: ROUND breaks a tie (exactly half
// a ten-thousandth) away from zero where Money rounds it to the even digit.
void rollUpBySql(const bench::RawSqlite &raw, int listed)
{
    static const char *const statements[] = {
        R"(UPDATE ZakOp SET RealHodin = CASE WHEN abs(COALESCE(RealHodin, 0) - s.hours) < 1e-9
             THEN RealHodin ELSE s.hours END
           FROM (SELECT o.row_seq AS id, TOTAL(v.Hodin) AS hours FROM ZakOp o
                 JOIN ZakR r ON r.CisZak = o.CisZak AND r.CisVykres = o.CisVykres
                 LEFT JOIN ZakVyk v ON v.CisZak = o.CisZak AND v.CisVykres = o.CisVykres
                   AND v.PorOp = o.Por
                 WHERE o.CisZak <= :listed GROUP BY o.row_seq) s
           WHERE ZakOp.row_seq = s.id)",
        R"(UPDATE ZakR SET RealHodin = s.hours, PlanHodin = s.planned, SumKcMat = s.material,
             SumKcVyk = s.labour, SumKc = COALESCE(ZakR.SumKcKoop, 0) + s.material + s.labour,
             Zmetky = s.scrap
           FROM (SELECT r.row_seq AS id, COALESCE(o.hours, 0.0) AS hours,
                   COALESCE(o.planned, 0.0) AS planned, COALESCE(v.labour, 0) AS labour,
                   COALESCE(v.scrap, 0.0) AS scrap, COALESCE(m.kc, 0) AS material
                 FROM ZakR r
                 LEFT JOIN (SELECT r.row_seq AS id, TOTAL(o.RealHodin) AS hours,
                              TOTAL(o.PlanHodin * r.PocetKs) AS planned
                            FROM ZakR r JOIN ZakOp o ON o.CisZak = r.CisZak
                              AND o.CisVykres = r.CisVykres
                            WHERE r.CisZak <= :listed GROUP BY r.row_seq) o ON o.id = r.row_seq
                 LEFT JOIN (SELECT o.CisZak, o.CisVykres,
                              SUM(CAST(ROUND(v.Hodin * COALESCE(p.HodSazba, 0)) AS INTEGER))
                                AS labour,
                              TOTAL(v.Zmetky) AS scrap
                            FROM ZakOp o JOIN ZakVyk v ON v.CisZak = o.CisZak
                              AND v.CisVykres = o.CisVykres AND v.PorOp = o.Por
                            LEFT JOIN Pracovnici p ON p.OsobniCislo = v.OsobniCislo
                            WHERE o.CisZak <= :listed GROUP BY o.CisZak, o.CisVykres) v
                   ON v.CisZak = r.CisZak AND v.CisVykres = r.CisVykres
                 LEFT JOIN (SELECT CisZak, CisVykres, SUM(Kc) AS kc FROM ZakMat
                            WHERE CisZak <= :listed GROUP BY CisZak, CisVykres) m
                   ON m.CisZak = r.CisZak AND m.CisVykres = r.CisVykres
                 WHERE r.CisZak <= :listed) s
           WHERE ZakR.row_seq = s.id)",
        R"(UPDATE ZakH SET SumKc = t.kc,
             PlanHodinKs = CASE WHEN PocetKs > 0 THEN t.planned / PocetKs ELSE PlanHodinKs END,
             PlanHodinSum = CASE WHEN PocetKs > 0 THEN t.planned / PocetKs * PocetKs
               ELSE t.planned END,
             RealHodinSum = t.hours, SumKcMat = t.material, SumKcKoop = t.subcontracted,
             SumKcVyk = t.labour,
             UcoEnd = CASE WHEN JeKon THEN strftime('%Y%m', DatKon) ELSE UcoEnd END,
             DatStart = CASE WHEN NOT JeKon THEN DatStart
               WHEN t.earliest IS NOT NULL THEN date(t.earliest)
               WHEN COALESCE(UcoStart, '') = '' THEN date(DatKon) ELSE DatStart END,
             UcoStart = CASE WHEN NOT JeKon THEN UcoStart
               WHEN t.earliest IS NOT NULL THEN strftime('%Y%m', t.earliest)
               WHEN COALESCE(UcoStart, '') = '' THEN strftime('%Y%m', DatKon) ELSE UcoStart END
           FROM (SELECT h.CisZak AS job, TOTAL(r.PlanHodin) AS planned,
                   TOTAL(r.RealHodin) AS hours, COALESCE(SUM(r.SumKcMat), 0) AS material,
                   COALESCE(SUM(r.SumKcKoop), 0) AS subcontracted,
                   COALESCE(SUM(r.SumKcVyk), 0) AS labour, COALESCE(SUM(r.SumKc), 0) AS kc,
                   CASE WHEN h.JeKon THEN (SELECT MIN(v.Datum) FROM ZakVyk v
                                           WHERE v.CisZak = h.CisZak) END AS earliest
                 FROM ZakH h LEFT JOIN ZakR r ON r.CisZak = h.CisZak
                 WHERE h.CisZak <= :listed GROUP BY h.CisZak) t
           WHERE ZakH.CisZak = t.job)",
    };
    const std::string jobs = std::to_string(listed);
    raw.exec("BEGIN");
    for (std::string statement : statements) {
        for (size_t at; (at = statement.find(":listed")) != std::string::npos;)
            statement.replace(at, 7, jobs);
        raw.exec(statement);
    }
    raw.exec("COMMIT");
}

// The rolled-up columns of the listed jobs' operations, rows and jobs, a line
// a record, each value with its storage class, reals to the last bit.
std::vector<std::string> rolledUp(const bench::RawSqlite &raw, int listed)
{
    const char *const selects[] = {
        "SELECT 'ZakOp', row_seq, RealHodin FROM ZakOp",
        "SELECT 'ZakR', row_seq, RealHodin, PlanHodin, SumKcMat, SumKcVyk, SumKc, Zmetky FROM ZakR",
        "SELECT 'ZakH', row_seq, SumKc, PlanHodinSum, RealHodinSum, SumKcMat, SumKcKoop, SumKcVyk, "
        "PlanHodinKs, UcoEnd, DatStart, UcoStart FROM ZakH",
    };
    std::vector<std::string> records;
    for (const char *select : selects) {
        sqlite3_stmt *read = raw.prepare(std::string(select) + " WHERE CisZak <= "
                                         + std::to_string(listed) + " ORDER BY row_seq");
        while (sqlite3_step(read) == SQLITE_ROW) {
            std::string &record = records.emplace_back();
            for (int c = 0; c < sqlite3_column_count(read); ++c) {
                char real[32];
                switch (sqlite3_column_type(read, c)) {
                case SQLITE_NULL: record += "null"; break;
                case SQLITE_INTEGER: record += std::to_string(sqlite3_column_int64(read, c)); break;
                case SQLITE_FLOAT:
                    std::snprintf(real, sizeof real, "%.17gr", sqlite3_column_double(read, c));
                    record += real;
                    break;
                default: record += reinterpret_cast<const char *>(sqlite3_column_text(read, c));
                }
                record += ' ';
            }
        }
        sqlite3_finalize(read);
    }
    return records;
}

// Floor of the mass roll-up: rollUpBySql over the listed jobs.
void BM_RawSqliteRollUpOfListedJobs(benchmark::State &state)
{
    const int listed = int(state.range(0));
    const bench::RawSqlite raw(program().file());
    for (auto _ : state) {
        state.PauseTiming();
        staleSums(program().file(), listed);
        state.ResumeTiming();
        rollUpBySql(raw, listed);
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
            // The window paints what the filter or the last run changed, as
            // it has before the user gives the next command.
            QCoreApplication::processEvents();
            state.ResumeTiming();
            p.prompt().queueAnswer(core::Prompt::Answer::Yes);
            window.massRollUp();
        }
    });
    if (!shown) {
        state.SkipWithError("the register did not open");
        return;
    }
    // The floor leaves the same columns as the program.
    const bench::RawSqlite raw(p.file());
    const std::vector<std::string> byProgram = rolledUp(raw, listed);
    staleSums(p.file(), listed);
    rollUpBySql(raw, listed);
    const std::vector<std::string> byFloor = rolledUp(raw, listed);
    if (byProgram != byFloor) {
        const auto at =
            std::mismatch(byProgram.begin(), byProgram.end(), byFloor.begin(), byFloor.end());
        const std::string error = "the floor's sums differ from the program's: "
            + (at.first == byProgram.end() ? "-" : *at.first) + "/ "
            + (at.second == byFloor.end() ? "-" : *at.second);
        state.SkipWithError(error.c_str());
    }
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
