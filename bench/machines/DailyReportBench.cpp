// The tool shop's daily work reports: the register of report rows over
// 1,000,000 rows, its first screenful opened through its menu item beside the
// floors of the same run (the first rows read straight from SQLite in the
// list's order, a bare Qt window with a table of as many rows), and the fixing
// of a report of 20 linked rows onto the plan beside the same writes made
// set-based in one transaction, checked to leave what the program leaves. Both on PostgreSQL too (*_Pg, the server of
// VELMARIS_TEST_PG, the rows copied from the SQLite file): the first
// screenful beside the rows read through libpq and the bare window; the
// fixing, of one report put back after each round, beside the rows it wrote
// written again in one transaction sent in one round trip, checked to leave
// the same rows (*_Pg_Raw).
#include "PostgresKeyOrder.h"
#include "PostgresProgram.h"
#include "RawSqlite.h"
#include "RowSeeder.h"
#include "ScreenFloors.h"
#include "ScreenProgram.h"

#include "core/app/AppContext.h"
#include "core/modules/TDMdiag.h"
#include "machines/toolshop/PlanCharging.h"
#include "machines/toolshop/forms/TfrmEvidDenVykR.h"

#include <QDateTime>

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int rowCount = 1000000;
constexpr int rowsPerReport = 20;
constexpr int workerCount = 50;
constexpr int toolCount = 1000;
constexpr int visibleRows = 20;
constexpr int listColumns = 22;
// The reports fixed, one a round, of a worker of their own: twelve rounds a
// run, and reports for ten runs (repetitions), as a fixed report stays fixed.
constexpr int fixingRounds = 12;
constexpr int fixedReports = fixingRounds * 10;
constexpr int fixingWorker = 99;

std::string tool(int i)
{
    return "T" + std::to_string(i % toolCount);
}

std::string day(int n, int year = 2015)
{
    return QDateTime(QDate(year, 1, 1).addDays(n), QTime(0, 0))
        .toString(Qt::ISODateWithMs)
        .toStdString();
}

void seedReports(const QString &file)
{
    bench::seedRows(file, "Stroje",
                    "INSERT INTO Stroje (EvidCislo, Nazev, JeNastroj) VALUES (?, ?, 1)", toolCount,
                    [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, tool(i));
                        bench::bindText(insert, 2, "Forma " + std::to_string(i));
                    });
    bench::seedRows(file, "Plan",
                    "INSERT INTO Plan (EvidCisloStroje, Nazev, DruhUdrzby, PC, DatumP, JeVynech, "
                    "JeFixObs) VALUES (?, 'Forma', 'OPR', 1, '2025-01-10T00:00:00.000', 0, 0)",
                    toolCount,
                    [](sqlite3_stmt *insert, int i) { bench::bindText(insert, 1, tool(i)); });
    bench::seedRows(file, "Pracovnici",
                    "INSERT INTO Pracovnici (OsobniCislo, Prijmeni, Jmeno, KodProfs) VALUES (?, "
                    "'Novák', 'Jan', 'NAS')",
                    workerCount + 1, [](sqlite3_stmt *insert, int i) {
                        sqlite3_bind_int(insert, 1, i < workerCount ? i + 1 : fixingWorker);
                    });
    bench::seedRows(file, "DenVykH",
                    "INSERT INTO DenVykH (OsobniCislo, Datum, Smena) VALUES (?, ?, 'R')",
                    rowCount / rowsPerReport, [](sqlite3_stmt *insert, int h) {
                        sqlite3_bind_int(insert, 1, h % workerCount + 1);
                        bench::bindText(insert, 2, day(h / workerCount));
                    });
    bench::seedRows(file, "DenVykR",
                    "INSERT INTO DenVykR (OsobniCislo, Datum, Smena, PorVyk, EvidCislo, DobaPrace, "
                    "DatKon, IDprof, ProfPC, KodProfs) VALUES (?, ?, 'R', ?, ?, '00:30:00.000', ?, "
                    "?, ?, ?)",
                    rowCount, [](sqlite3_stmt *insert, int i) {
                        const int h = i / rowsPerReport;
                        sqlite3_bind_int(insert, 1, h % workerCount + 1);
                        bench::bindText(insert, 2, day(h / workerCount));
                        sqlite3_bind_int(insert, 3, i % rowsPerReport + 1);
                        bench::bindText(insert, 4, tool(i));
                        bench::bindText(insert, 5, day(h / workerCount));
                        if (i % 2 == 0) {
                            bench::bindText(insert, 6, "OPR");
                            sqlite3_bind_int(insert, 7, 1);
                            bench::bindText(insert, 8, "NAS");
                        } else {
                            for (int column : {6, 7, 8})
                                sqlite3_bind_null(insert, column);
                        }
                    });
    // The reports to fix, their rows linked to the tools' plan items, on which
    // the worker is planned already.
    const int fixedRows = fixedReports * rowsPerReport;
    bench::seedRows(file, "DenVykH",
                    "INSERT INTO DenVykH (OsobniCislo, Datum, Smena) VALUES (?, ?, 'R')",
                    fixedReports, [](sqlite3_stmt *insert, int n) {
                        sqlite3_bind_int(insert, 1, fixingWorker);
                        bench::bindText(insert, 2, day(n, 2030));
                    });
    for (const char *table : {"DenVykR", "NapojDenVyk"}) {
        const std::string columns = std::string(table) == "DenVykR"
            ? "(OsobniCislo, Datum, Smena, PorVyk, EvidCislo, DobaPrace, DatKon) VALUES (?, ?, "
              "'R', ?, ?, '00:30:00.000', ?)"
            : "(OsobniCislo, Datum, Smena, PorVyk, IDstroje, DobaPrace, IDprof, ProfPC) VALUES "
              "(?, ?, 'R', ?, ?, '00:30:00.000', 'OPR', 1)";
        bench::seedRows(file, table, "INSERT INTO " + std::string(table) + " " + columns, fixedRows,
                        [table](sqlite3_stmt *insert, int i) {
                            sqlite3_bind_int(insert, 1, fixingWorker);
                            bench::bindText(insert, 2, day(i / rowsPerReport, 2030));
                            sqlite3_bind_int(insert, 3, i % rowsPerReport + 1);
                            bench::bindText(insert, 4, tool(i % rowsPerReport));
                            if (std::string(table) == "DenVykR")
                                bench::bindText(insert, 5, day(i / rowsPerReport, 2030));
                        });
    }
    for (const char *table : {"PlanProfs", "PlanPrac"}) {
        const bool workers = std::string(table) == "PlanPrac";
        bench::seedRows(file, table,
                        std::string("INSERT INTO ") + table
                            + (workers ? " (IDstroje, IDprof, ProfPC, KodProfs, OsobniCislo, "
                                         "Hodiny, Datum) VALUES (?, 'OPR', 1, 'NAS', 99, 1, "
                                         "'2025-01-10T00:00:00.000')"
                                       : " (IDstroje, IDprof, ProfPC, KodProfs, Hodiny, PocPrac, "
                                         "Datum) VALUES (?, 'OPR', 1, 'NAS', 1, 1, "
                                         "'2025-01-10T00:00:00.000')"),
                        rowsPerReport,
                        [](sqlite3_stmt *insert, int i) { bench::bindText(insert, 1, tool(i)); });
    }
}

bench::ScreenProgram &program()
{
    return bench::sharedProgram(seedReports);
}

// Floor: the register's visible rows in its order, straight from SQLite.
void BM_RawSqliteFirstScreenful(benchmark::State &state)
{
    const std::string select =
        "SELECT OsobniCislo, Datum, Smena, PorVyk, EvidCislo, JineEvCis, DobaPrace, IDprof, "
        "ProfPC, KodProfs FROM DenVykR ORDER BY OsobniCislo, Datum, Smena, PorVyk LIMIT ?";
    bench::timeRawFirstScreenful(state, program().file(), select, visibleRows);
}
BENCHMARK(BM_RawSqliteFirstScreenful)->Unit(benchmark::kMillisecond);

// Floor: a bare window with a table of as many rows as the register holds.
void BM_BareTableWindow(benchmark::State &state)
{
    bench::timeBareTableWindow(state, rowCount, listColumns, QSize(1100, 600));
}
BENCHMARK(BM_BareTableWindow)->Unit(benchmark::kMillisecond);

// The register's first screenful: its menu item triggered, the window shown
// and painted, then closed.
void reportRowRegisterFirstScreenful(benchmark::State &state, bench::ScreenProgram &p)
{
    if (!bench::timeModalFirstScreenful<machines::toolshop::forms::TfrmEvidDenVykR>(
            p, state, u"Evidencedkpracvkaz1"_s, p.module<core::modules::TDMdiag>().fftDenVykRAll))
        return;
    state.counters["rows"] = rowCount;
}

void BM_ReportRowRegisterFirstScreenful(benchmark::State &state)
{
    reportRowRegisterFirstScreenful(state, program());
}
BENCHMARK(BM_ReportRowRegisterFirstScreenful)->Unit(benchmark::kMillisecond);

// What a fixing leaves of a report, read on the program's file: its rows'
// stamps, its items' marks and the worker's planned hours on them.
std::vector<std::string> fixedState(const bench::RawSqlite &raw, const std::string &report)
{
    std::vector<std::string> state =
        bench::rowsOf(raw, "SELECT PorVyk, IDprof, ProfPC, KodProfs FROM DenVykR WHERE " + report);
    const std::string items = "(SELECT IDstroje FROM NapojDenVyk WHERE " + report + ")";
    for (const std::string &row :
         bench::rowsOf(raw,
                       "SELECT EvidCisloStroje, PocPrac, JeFixObs, SumaClovHod IS NOT NULL "
                       "FROM Plan WHERE EvidCisloStroje IN "
                           + items + " AND DruhUdrzby = 'OPR' AND PC = 1"))
        state.push_back(row);
    return state;
}

std::string reportCondition(int n)
{
    return "OsobniCislo = " + std::to_string(fixingWorker) + " AND Datum = '" + day(n, 2030)
        + "' AND Smena = 'R'";
}

double plannedHours(const bench::RawSqlite &raw)
{
    sqlite3_stmt *sum = raw.prepare("SELECT TOTAL(Hodiny) FROM PlanPrac WHERE OsobniCislo = "
                                    + std::to_string(fixingWorker));
    sqlite3_step(sum);
    const double hours = sqlite3_column_double(sum, 0);
    sqlite3_finalize(sum);
    return hours;
}

// What the floor left of its report before undoing it, and the hours it
// planned, for the program's case to compare with.
std::vector<std::string> fixedByFloor;
double hoursByFloor = 0;

// Floor of the fixing: its writes made set-based in one transaction — the
// planned worker's hours on every linked item added, the items' roll-up,
// fixed mark and changed date, the report's rows stamped: one UPDATE a table
// (each row of the report is linked to an item of its own, so an item gains
// one row's half hour) — then undone.
void BM_RawSqliteFixingWrites(benchmark::State &state)
{
    const bench::RawSqlite raw(program().file());
    const std::string report = reportCondition(fixedReports - 1);
    const std::string items = "(SELECT IDstroje FROM NapojDenVyk WHERE " + report + ")";
    const double hoursBefore = plannedHours(raw);
    // The keys compared by their indexes' collations, as the program's
    // statements compare them.
    const std::string workerTool = bench::keyCollated("IDstroje", u"PlanPrac"_s, u"byDefault"_s, 0);
    const std::string workerKind = bench::keyCollated("IDprof", u"PlanPrac"_s, u"byDefault"_s, 1);
    const std::string planTool =
        bench::keyCollated("EvidCisloStroje", u"Plan"_s, u"byEC&DruhUdrzby&Datum"_s, 0);
    const std::string planKind =
        bench::keyCollated("DruhUdrzby", u"Plan"_s, u"byEC&DruhUdrzby&Datum"_s, 1);
    for (auto _ : state) {
        raw.exec("BEGIN");
        raw.exec("UPDATE PlanPrac SET Hodiny = Hodiny + 0.5 WHERE " + workerTool + " IN " + items
                 + " AND " + workerKind + " = 'OPR' AND ProfPC = 1 AND KodProfs = 'NAS' AND "
                 + "OsobniCislo = 99");
        raw.exec("UPDATE Plan SET SumaClovHod = (SELECT SUM(Hodiny) FROM PlanPrac w WHERE w."
                 + workerTool + " = Plan.EvidCisloStroje AND w." + workerKind
                 + " = Plan.DruhUdrzby AND w.ProfPC = Plan.PC), PocPrac = 1, JeFixObs = 1, "
                 + "DatumZmena = '" + day(0, 2030) + "' WHERE " + planTool + " IN " + items
                 + " AND " + planKind + " = 'OPR' AND PC = 1");
        raw.exec("UPDATE DenVykR SET IDprof = 'OPR', ProfPC = 1, KodProfs = 'NAS' WHERE " + report);
        state.PauseTiming();
        fixedByFloor = fixedState(raw, report);
        hoursByFloor = plannedHours(raw) - hoursBefore;
        state.ResumeTiming();
        raw.exec("ROLLBACK");
    }
}
BENCHMARK(BM_RawSqliteFixingWrites)->Unit(benchmark::kMillisecond)->Iterations(fixingRounds);

// The fixing of a report of 20 linked rows, one report a round.
void BM_FixReport(benchmark::State &state)
{
    bench::ScreenProgram &p = program();
    machines::toolshop::PlanCharging charging(*p.context().modules);
    // The next report not fixed yet, over the runs of the case.
    static int next = 0;
    int rounds = 0;
    int charged = 0;
    const double hoursBefore = plannedHours(bench::RawSqlite(p.file()));
    for (auto _ : state) {
        if (next == fixedReports) {
            state.SkipWithError("every report is fixed already");
            break;
        }
        const machines::toolshop::ReportKey report{
            fixingWorker, QDateTime(QDate(2030, 1, 1).addDays(next++), QTime(0, 0)), u"R"_s};
        charged += charging.chargeReport(report);
        ++rounds;
    }
    state.counters["charged"] = charged;
    if (charged != rounds * rowsPerReport) {
        state.SkipWithError("not every row was charged");
        return;
    }
    // The last report fixed, and the hours one fixing planned, beside what
    // the floor left of its report.
    const bench::RawSqlite raw(p.file());
    const double hoursAfter = plannedHours(raw);
    if (!fixedByFloor.empty()
        && (fixedState(raw, reportCondition(next - 1)) != fixedByFloor
            || std::abs((hoursAfter - hoursBefore) / rounds - hoursByFloor) > 1e-9))
        state.SkipWithError("the floor left its report otherwise than the program");
}
BENCHMARK(BM_FixReport)->Unit(benchmark::kMillisecond)->Iterations(fixingRounds);

// The program on PostgreSQL; its recorder watches what a fixing writes: the
// fixing worker's report rows and links, the plan's items, professions and
// workers.
bench::PostgresProgram *postgres(benchmark::State &state)
{
    return bench::postgresProgram(state, seedReports, [] {
        const std::string worker = "OsobniCislo = " + std::to_string(fixingWorker);
        return std::vector<bench::Watched>{{"DenVykR", worker},
                                           {"NapojDenVyk", worker},
                                           {"Plan", {}},
                                           {"PlanProfs", {}},
                                           {"PlanPrac", {}}};
    });
}

void BM_ReportRowRegisterFirstScreenful_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        reportRowRegisterFirstScreenful(state, *pg->program);
}
BENCHMARK(BM_ReportRowRegisterFirstScreenful_Pg)->Unit(benchmark::kMillisecond);

// Floor: the register's first rows in its order through libpq and the bare
// window of as many rows as it holds.
void BM_ReportRowRegisterFirstScreenful_Pg_RawInBareWindow(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        bench::timeRawFirstScreenfulInBareWindow(
            state, *pg->database->raw,
            "SELECT OsobniCislo, Datum, Smena, PorVyk, EvidCislo, JineEvCis, DobaPrace, IDprof, "
            "ProfPC, KodProfs FROM DenVykR ORDER BY "
                + bench::keyOrderOnPostgres(u"DenVykR"_s, u"byDefault"_s) + " LIMIT $1",
            visibleRows, rowCount, listColumns, QSize(1100, 600));
}
BENCHMARK(BM_ReportRowRegisterFirstScreenful_Pg_RawInBareWindow)->Unit(benchmark::kMillisecond);

// The first report fixed each round, its writes put back after it.
void BM_FixReport_Pg(benchmark::State &state)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    machines::toolshop::PlanCharging charging(*pg->program->context().modules);
    const machines::toolshop::ReportKey report{fixingWorker,
                                               QDateTime(QDate(2030, 1, 1), QTime(0, 0)), u"R"_s};
    int charged = 0;
    bench::timeRecordedCase(
        state, *pg->database->writes,
        [&]() -> std::optional<std::string> {
            charged = charging.chargeReport(report);
            return std::nullopt;
        },
        [&] { return charged == rowsPerReport; }, "not every row was charged");
}
BENCHMARK(BM_FixReport_Pg)->Unit(benchmark::kMillisecond)->Iterations(fixingRounds);

// Floor: the rows the fixing wrote (recorded by the case above) written
// again by their identities in one transaction sent in one round trip.
void BM_FixReport_Pg_Raw(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        bench::timeRecordedWrites(state, *pg->database->writes, "BM_FixReport_Pg");
}
BENCHMARK(BM_FixReport_Pg_Raw)->Unit(benchmark::kMillisecond)->Iterations(fixingRounds);

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("rows", std::to_string(rowCount));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
