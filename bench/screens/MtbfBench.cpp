// The MTBF figures of the machine register over a year of available time and
// downtime for 10,000 machines, beside floors of the same run: one machine's
// year recomputed from the MTBF tab's "Přepočet" (floor: the same downtime
// rows summed per day by one grouped SQL statement), and the weekly overview
// of the 1,000 machines of a cost centre printed from the list's print menu
// (floor: their five weeks of failure time summed per machine by grouped SQL).
// Both run on PostgreSQL too (*_Pg, the server of VELMARIS_TEST_PG, the rows
// copied from the SQLite file), beside the same sums on libpq.
#include "PostgresProgram.h"
#include "RowSeeder.h"
#include "ScreenProgram.h"

#include "core/data/Dataset.h"
#include "core/modules/TDM.h"
#include "machines/forms/FailureRecountBox.h"
#include "machines/forms/MachineListOutputs.h"
#include "machines/forms/MtbfTab.h"
#include "machines/forms/TfrmStroje.h"
#include "machines/forms/WeeklyOverviewPrint.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/FilterCaptions.h"
#include "reporting/reports/PdfOutput.h"
#include "reporting/reports/PrintState.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int machineCount = 10000;
constexpr int days = 366; // 2024
constexpr int centres = 10;
const QDate firstDay(2024, 1, 1);

std::string machineNumber(int i)
{
    return bench::numberedCode('M', i, 5);
}

std::string dayText(int d)
{
    return firstDay.addDays(d).toString(Qt::ISODate).toStdString();
}

// Every machine has 8 hours a day all year, a failure of an hour every third
// day and a set-up of 20 minutes every sixth.
void seed(const QString &file)
{
    bench::seedRows(file, "Stroje",
                    "INSERT INTO Stroje (ID, EvidCislo, Nazev, NaklStredisko, JeNastroj, "
                    "JeMimoProvoz) VALUES (?, ?, ?, ?, 0, 0)",
                    machineCount, [](sqlite3_stmt *insert, int i) {
                        sqlite3_bind_int(insert, 1, i + 1);
                        bench::bindText(insert, 2, machineNumber(i));
                        bench::bindText(insert, 3, "Stroj " + std::to_string(i));
                        bench::bindText(insert, 4, "S" + std::to_string(i % centres));
                    });
    bench::seedRows(file, "StrDispCas",
                    "INSERT INTO StrDispCas (EvidCisStroje, VyrDat, DispCas, CasPoruch, PocPoruch) "
                    "VALUES (?, ?, '08:00:00.000', '00:00:00.000', 0)",
                    machineCount * days, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, machineNumber(i / days));
                        bench::bindText(insert, 2, dayText(i % days));
                    });
    constexpr int stopDays = days / 3;
    bench::seedRows(
        file, "StrSledPro",
        "INSERT INTO StrSledPro (EvidCisStroje, VyrDat, CasProstOd, CasProstDo, TypProstoje, "
        "JePorucha, DelkaProstoje, Smena) VALUES (?, ?, ?, ?, ?, ?, ?, 1)",
        machineCount * stopDays * 3 / 2, [](sqlite3_stmt *insert, int i) {
            // Per machine and stop day a failure; every second stop day a set-up too.
            const int perMachine = stopDays * 3 / 2;
            const int machine = i / perMachine;
            const int k = i % perMachine;
            const bool failure = k < stopDays;
            const int day = failure ? k * 3 : (k - stopDays) * 6;
            bench::bindText(insert, 1, machineNumber(machine));
            bench::bindText(insert, 2, dayText(day));
            bench::bindText(insert, 3, failure ? "08:00:00.000" : "10:00:00.000");
            bench::bindText(insert, 4, failure ? "09:00:00.000" : "10:20:00.000");
            bench::bindText(insert, 5, failure ? "P" : "S");
            sqlite3_bind_int(insert, 6, failure);
            bench::bindText(insert, 7, failure ? "01:00:00.000" : "00:20:00.000");
        });
    const bench::RawSqlite raw(file);
    raw.exec("INSERT INTO CisProstoj (Typ, Nazev, JePorucha) VALUES ('P', 'Porucha', 1), "
             "('S', 'Seřízení', 0)");
}

bench::ScreenProgram &program()
{
    return bench::sharedProgram(seed);
}

// Prints of the program go to a PDF file, as the preview would save them.
struct Printing
{
    explicit Printing(bench::ScreenProgram &p)
        : program(p)
    {
        services = std::make_unique<reporting::ReportingServices>(
            p.module<core::modules::TDM>(), state, captions, p.context().clock, &p.window());
        pdf = std::make_unique<reporting::PdfOutput>(
            state, p.prompt(),
            [this](const reporting::Report &) { return folder.filePath(u"o.pdf"_s); });
        services->setOutput(pdf.get());
        p.context().services.set<reporting::ReportingServices>(services.get());
    }
    ~Printing() { program.context().services.set<reporting::ReportingServices>(nullptr); }

    bench::ScreenProgram &program;
    QTemporaryDir folder;
    reporting::PrintState state;
    reporting::FilterCaptions captions;
    std::unique_ptr<reporting::ReportingServices> services;
    std::unique_ptr<reporting::PdfOutput> pdf;
};

machines::TfrmStroje *openRegister(benchmark::State &state, bench::ScreenProgram &p)
{
    return p.openRegister<machines::TfrmStroje>(state, u"Kartastroje1"_s);
}

const std::string failureDays =
    "SUM(julianday('2000-01-01 ' || DelkaProstoje) - julianday('2000-01-01'))";

// Floor: one machine's failures of the year summed per day by one statement.
void BM_RawGroupedSumOfOneMachinesYear(benchmark::State &state)
{
    const bench::RawSqlite raw(program().file());
    sqlite3_stmt *sum = raw.prepare(
        "SELECT VyrDat, " + failureDays + ", COUNT(*) FROM StrSledPro WHERE EvidCisStroje "
        + bench::keyEquals(u"StrSledPro"_s, u"byVyrDat"_s, 0)
        + " AND VyrDat >= ? AND VyrDat <= ? AND JePorucha = 1 GROUP BY VyrDat");
    int found = 0;
    for (auto _ : state) {
        bench::bindText(sum, 1, machineNumber(machineCount / 2));
        bench::bindText(sum, 2, dayText(0));
        bench::bindText(sum, 3, dayText(days - 1));
        found = 0;
        while (sqlite3_step(sum) == SQLITE_ROW)
            ++found;
        sqlite3_reset(sum);
    }
    sqlite3_finalize(sum);
    state.counters["failure_days"] = found;
}
BENCHMARK(BM_RawGroupedSumOfOneMachinesYear)->Unit(benchmark::kMillisecond);

// One machine's year recomputed from the MTBF tab: "Přepočet" answered Yes,
// the days stored, the figures shown and both lists read again.
void recountOfOneMachinesYearFromTheTab(benchmark::State &state, bench::ScreenProgram &p)
{
    machines::TfrmStroje *r = openRegister(state, p);
    if (!r)
        return;
    p.module<core::modules::TDM>().fftStroje.locate(
        u"EvidCislo"_s, {QString::fromStdString(machineNumber(machineCount / 2))});
    r->showTab(u"TabSheet11"_s);
    machines::FailureRecountBox *box = r->findChild<machines::MtbfTab *>()->recount();
    box->PrepOD()->setDate(firstDay);
    box->PrepDO()->setDate(firstDay.addDays(days - 1));
    auto *button = box->findChild<QPushButton *>(u"btnPrepocet"_s);
    for (auto _ : state) {
        p.prompt().queueAnswer(core::Prompt::Answer::Yes);
        button->click();
        state.PauseTiming();
        p.prompt().clear();
        state.ResumeTiming();
    }
    state.counters["days"] = days;
    state.counters["mtbf_hours"] = box->eMTBF()->property("value").toDouble();
    r->showTab(u"TabSheet15"_s);
    r->close();
}
void BM_RecountOfOneMachinesYearFromTheTab(benchmark::State &state)
{
    recountOfOneMachinesYearFromTheTab(state, program());
}
BENCHMARK(BM_RecountOfOneMachinesYearFromTheTab)->Unit(benchmark::kMillisecond);

// Floor: the five weeks' failure time of a cost centre's machines summed per
// machine, one grouped statement a week.
void BM_RawGroupedSumOfTheOverviewsWeeks(benchmark::State &state)
{
    const bench::RawSqlite raw(program().file());
    sqlite3_stmt *sum = raw.prepare(
        "SELECT EvidCisStroje, " + failureDays
        + ", COUNT(*) FROM StrSledPro WHERE VyrDat >= ? "
          "AND VyrDat <= ? AND JePorucha = 1 AND EvidCisStroje IN (SELECT EvidCislo FROM Stroje "
          "WHERE NaklStredisko = 'S0') GROUP BY EvidCisStroje");
    const QDate today = program().context().clock.today();
    int found = 0;
    for (auto _ : state) {
        found = 0;
        for (int w = 5; w >= 1; --w) {
            const QDate inWeek = today.addDays(-7 * w);
            const QDate monday = inWeek.addDays(1 - inWeek.dayOfWeek());
            bench::bindText(sum, 1, monday.toString(Qt::ISODate).toStdString());
            bench::bindText(sum, 2, monday.addDays(6).toString(Qt::ISODate).toStdString());
            while (sqlite3_step(sum) == SQLITE_ROW)
                ++found;
            sqlite3_reset(sum);
        }
    }
    sqlite3_finalize(sum);
    state.counters["machine_weeks"] = found;
}
BENCHMARK(BM_RawGroupedSumOfTheOverviewsWeeks)->Unit(benchmark::kMillisecond);

// The weekly overview of the 1,000 machines of a cost centre: "pro všechny
// stroje" of the list's print menu, every machine's five weeks recomputed
// silently, the report printed to PDF.
void weeklyOverviewOfAThousandMachines(benchmark::State &state, bench::ScreenProgram &p)
{
    Printing printing(p);
    machines::TfrmStroje *r = openRegister(state, p);
    if (!r)
        return;
    r->showTab(u"TabSheet15"_s);
    r->ManazPrehledFiltr(u"NaklStredisko = 'S0'"_s);
    auto *outputs = r->findChild<machines::MachineListOutputs *>();
    for (auto _ : state)
        outputs->weekly().vechnystroje1Click();
    state.counters["machines"] = p.module<core::modules::TDM>().fftStroje.recordCount();
    r->close();
}
void BM_WeeklyOverviewOfAThousandMachines(benchmark::State &state)
{
    weeklyOverviewOfAThousandMachines(state, program());
}
BENCHMARK(BM_WeeklyOverviewOfAThousandMachines)->Unit(benchmark::kMillisecond)->Iterations(2);

// The program on PostgreSQL (nothing recorded: the floors sum by their own
// statements, as on SQLite).
bench::PostgresProgram *postgres(benchmark::State &state)
{
    return bench::postgresProgram(state, seed, [] { return std::vector<bench::Watched>(); });
}

// The failure time in days, as PostgreSQL holds a time of day.
const std::string failureDaysOnPostgres = "SUM(EXTRACT(EPOCH FROM DelkaProstoje) / 86400)";

void BM_RecountOfOneMachinesYearFromTheTab_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        recountOfOneMachinesYearFromTheTab(state, *pg->program);
}
BENCHMARK(BM_RecountOfOneMachinesYearFromTheTab_Pg)->Unit(benchmark::kMillisecond);

// Floor: one machine's failures of the year summed per day by one statement
// through libpq.
void BM_RecountOfOneMachinesYearFromTheTab_Pg_Raw(benchmark::State &state)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    const std::string sum = "SELECT VyrDat, " + failureDaysOnPostgres
        + ", COUNT(*) FROM StrSledPro WHERE EvidCisStroje = $1 COLLATE "
        + bench::keyCollation(u"StrSledPro"_s, u"byVyrDat"_s)
        + " AND VyrDat >= $2 AND VyrDat <= $3 AND JePorucha = true GROUP BY VyrDat";
    int found = 0;
    for (auto _ : state)
        found = PQntuples(
            pg->database->raw
                ->query(sum, {machineNumber(machineCount / 2), dayText(0), dayText(days - 1)})
                .get());
    state.counters["failure_days"] = found;
}
BENCHMARK(BM_RecountOfOneMachinesYearFromTheTab_Pg_Raw)->Unit(benchmark::kMillisecond);

void BM_WeeklyOverviewOfAThousandMachines_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        weeklyOverviewOfAThousandMachines(state, *pg->program);
}
BENCHMARK(BM_WeeklyOverviewOfAThousandMachines_Pg)->Unit(benchmark::kMillisecond)->Iterations(2);

// Floor: the five weeks' failure time of a cost centre's machines summed per
// machine and week by one grouped statement through libpq (one round trip
// where SQLite takes a statement a week).
void BM_WeeklyOverviewOfAThousandMachines_Pg_Raw(benchmark::State &state)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    const std::string sum = "SELECT EvidCisStroje, date_trunc('week', VyrDat), "
        + failureDaysOnPostgres
        + ", COUNT(*) FROM StrSledPro WHERE VyrDat >= $1 AND VyrDat <= $2 AND JePorucha = true "
          "AND EvidCisStroje IN (SELECT EvidCislo FROM Stroje WHERE NaklStredisko = 'S0') "
          "GROUP BY EvidCisStroje, date_trunc('week', VyrDat)";
    const QDate today = pg->program->context().clock.today();
    const QDate first = today.addDays(-35);
    const QDate firstMonday = first.addDays(1 - first.dayOfWeek());
    const QDate last = today.addDays(-7);
    const QDate lastSunday = last.addDays(7 - last.dayOfWeek());
    int found = 0;
    for (auto _ : state)
        found = PQntuples(pg->database->raw
                              ->query(sum,
                                      {firstMonday.toString(Qt::ISODate).toStdString(),
                                       lastSunday.toString(Qt::ISODate).toStdString()})
                              .get());
    state.counters["machine_weeks"] = found;
}
BENCHMARK(BM_WeeklyOverviewOfAThousandMachines_Pg_Raw)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("machines", std::to_string(machineCount));
    benchmark::AddCustomContext("days", std::to_string(days));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
