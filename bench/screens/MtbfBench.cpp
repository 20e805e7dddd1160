// The MTBF figures of the machine register over a year of available time and
// downtime for 10,000 machines, beside floors of the same run: one machine's
// year recomputed from the MTBF tab's "Přepočet" (floor: the same downtime
// rows summed per day by one grouped SQL statement), and the weekly overview
// of the 1,000 machines of a cost centre printed from the list's print menu
// (floor, *_Raw: their machines and five weeks of available and failure time
// summed per machine by grouped SQL, and the same pages painted by a bare
// QPdfWriter, checked to write as many pages as the program).
// Both run on PostgreSQL too (*_Pg, the server of VELMARIS_TEST_PG, the rows
// copied from the SQLite file), beside the same sums on libpq.
#include "PgScript.h"
#include "PostgresProgram.h"
#include "RowSeeder.h"
#include "ScreenProgram.h"
#include "WeeklyPagesFloor.h"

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
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdlib>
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

// The Monday of the overview's week w (5, the earliest, .. 1, last week).
QDate mondayOfWeek(const QDate &today, int w)
{
    const QDate inWeek = today.addDays(-7 * w);
    return inWeek.addDays(1 - inWeek.dayOfWeek());
}

// A week's failure time and failures of cost centre S0's machines, summed
// per machine (the week's first and last day bound).
const std::string centresWeekOfFailures = "SELECT EvidCisStroje, " + failureDays
    + ", COUNT(*) FROM StrSledPro WHERE VyrDat >= ? AND VyrDat <= ? AND JePorucha = 1 AND "
      "EvidCisStroje IN (SELECT EvidCislo FROM Stroje WHERE NaklStredisko = 'S0') GROUP BY "
      "EvidCisStroje";

// Floor: the five weeks' failure time of a cost centre's machines summed per
// machine, one grouped statement a week.
void BM_RawGroupedSumOfTheOverviewsWeeks(benchmark::State &state)
{
    const bench::RawSqlite raw(program().file());
    sqlite3_stmt *sum = raw.prepare(centresWeekOfFailures);
    const QDate today = program().context().clock.today();
    int found = 0;
    for (auto _ : state) {
        found = 0;
        for (int w = 5; w >= 1; --w) {
            const QDate monday = mondayOfWeek(today, w);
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
// Answers the pages the last print wrote.
int weeklyOverviewOfAThousandMachines(benchmark::State &state, bench::ScreenProgram &p)
{
    Printing printing(p);
    machines::TfrmStroje *r = openRegister(state, p);
    if (!r)
        return -1;
    r->showTab(u"TabSheet15"_s);
    r->ManazPrehledFiltr(u"NaklStredisko = 'S0'"_s);
    auto *outputs = r->findChild<machines::MachineListOutputs *>();
    for (auto _ : state)
        outputs->weekly().vechnystroje1Click();
    state.counters["machines"] = p.module<core::modules::TDM>().fftStroje.recordCount();
    const int pages = bench::pdfPageCount(printing.folder.filePath(u"o.pdf"_s));
    state.counters["pages"] = pages;
    r->close();
    return pages;
}

int weeklyPagesOnSqlite = -1;

void BM_WeeklyOverviewOfAThousandMachines(benchmark::State &state)
{
    weeklyPagesOnSqlite = weeklyOverviewOfAThousandMachines(state, program());
}
BENCHMARK(BM_WeeklyOverviewOfAThousandMachines)->Unit(benchmark::kMillisecond)->Iterations(2);

// A machine's five weeks as the floors read them: available and failure
// time in days, the failures, and the plan's actions planned and performed
// (not repairs, each in the week of its first planned day), the earliest
// week first.
struct FloorWeeks
{
    QString name;
    std::array<double, 5> available{};
    std::array<double, 5> failure{};
    std::array<int, 5> failures{};
    std::array<int, 5> planned{};
    std::array<int, 5> performed{};
};

// The first planned day of a performed action and of a plan item, as the
// plan fulfilment takes it.
const std::string performedFirstDay =
    "CASE WHEN DatumPuvPlan > '1899-12-30' THEN DatumPuvPlan WHEN DatumPlan > '1899-12-30' THEN "
    "DatumPlan ELSE Datum END";
const std::string plannedFirstDay =
    "CASE WHEN DatumPuv > '1899-12-30' THEN DatumPuv ELSE DatumP END";
const std::string centresMachines =
    " AND EvidCisloStroje IN (SELECT EvidCislo FROM Stroje WHERE NaklStredisko = 'S0')";

// The overview's pages from the weeks read, the titles and charts' values
// worked out as the overview works them (minutes, whole numbers).
int writeFloorPages(const QString &file, const QDate &today, const QStringList &numbers,
                    const QHash<QString, FloorWeeks> &read)
{
    std::array<QString, 5> weeks;
    QDate lastMonday;
    for (int w = 5; w >= 1; --w) {
        const QDate monday = mondayOfWeek(today, w);
        weeks[size_t(5 - w)] =
            monday.toString(u"dd.MM"_s) + u'-' + monday.addDays(6).toString(u"dd.MM"_s);
        lastMonday = monday;
    }
    const QString title = u"Týdenní přehled   Týden: "_s
        + QString::number(today.addDays(-7).weekNumber()) + u" ("_s
        + lastMonday.toString(u"dd.MM.yyyy"_s) + u" - "_s
        + lastMonday.addDays(6).toString(u"dd.MM.yyyy"_s) + u')';
    std::vector<bench::WeeklyPage> pages;
    pages.reserve(size_t(numbers.size()));
    for (const QString &number : numbers) {
        const FloorWeeks &m = read[number];
        bench::WeeklyPage &page = pages.emplace_back();
        page.machine = number;
        page.name = m.name;
        page.title = title;
        for (size_t w = 0; w < 5; ++w) {
            const int n = m.failures[w];
            const double failureHours = m.failure[w] * 24;
            const double operatingHours = (m.available[w] - m.failure[w]) * 24;
            page.values[0][w] = std::nearbyint(
                (n > 0 && operatingHours > 0 ? operatingHours / n : m.available[w] * 24) * 60);
            page.values[1][w] = std::nearbyint((n > 0 ? failureHours / n : 0) * 60);
            page.values[2][w] = std::nearbyint(failureHours * 60);
            page.values[3][w] = m.planned[w];
            page.fulfilled[w] = m.performed[w];
        }
        const auto last = [](const std::array<double, 5> &v) {
            return QString::number(v[4], 'g', 12);
        };
        page.chartTitles = {u"MTBF [ "_s + last(page.values[0]) + u" min ]"_s,
                            u"MTTR [ "_s + last(page.values[1]) + u" min ]"_s,
                            u"DOWNTIME [ "_s + last(page.values[2]) + u" min ]"_s,
                            u"PM [ splněno "_s + QString::number(m.performed[4])
                                + u" / nesplněno "_s + QString::number(m.planned[4]) + u" ]"_s};
    }
    return bench::writeWeeklyPages(file, u"Týdenní přehled"_s, today.toString(u"d.M.yyyy"_s), weeks,
                                   pages);
}

// Floor: the cost centre's machines in the list's order, their five weeks'
// available time and failures summed and the plan's actions counted per
// machine by four grouped statements a week, and the same pages painted by a bare QPdfWriter; checked to write
// as many pages as the program's print.
void BM_WeeklyOverviewOfAThousandMachines_Raw(benchmark::State &state)
{
    const bench::RawSqlite raw(program().file());
    sqlite3_stmt *machines = raw.prepare(
        "SELECT EvidCislo, Nazev FROM Stroje WHERE NaklStredisko = 'S0' ORDER BY EvidCislo");
    sqlite3_stmt *available = raw.prepare(
        "SELECT EvidCisStroje, SUM(julianday('2000-01-01 ' || DispCas) - julianday('2000-01-01')) "
        "FROM StrDispCas WHERE VyrDat >= ? AND VyrDat <= ? AND EvidCisStroje IN (SELECT EvidCislo "
        "FROM Stroje WHERE NaklStredisko = 'S0') GROUP BY EvidCisStroje");
    sqlite3_stmt *failures = raw.prepare(centresWeekOfFailures);
    sqlite3_stmt *performed = raw.prepare(
        "SELECT EvidCisloStroje, COUNT(*) FROM (SELECT " + performedFirstDay
        + " AS first_day, EvidCisloStroje FROM Udrzby WHERE COALESCE(TypUdr, '') <> 'Oprava'"
        + centresMachines + ") WHERE first_day >= ? AND first_day < ? GROUP BY EvidCisloStroje");
    sqlite3_stmt *planned = raw.prepare(
        "SELECT EvidCisloStroje, COUNT(*) FROM (SELECT " + plannedFirstDay
        + " AS first_day, EvidCisloStroje FROM Plan WHERE (JeVynech IS NULL OR JeVynech = 0) AND "
          "COALESCE(TypUdr, '') <> 'Oprava'"
        + centresMachines + ") WHERE first_day >= ? AND first_day < ? GROUP BY EvidCisloStroje");
    const QDate today = program().context().clock.today();
    const QTemporaryDir folder;
    const auto text = [](sqlite3_stmt *s, int c) {
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, c)),
                                 sqlite3_column_bytes(s, c));
    };
    int pages = 0;
    for (auto _ : state) {
        QStringList numbers;
        QHash<QString, FloorWeeks> read;
        while (sqlite3_step(machines) == SQLITE_ROW) {
            numbers.append(text(machines, 0));
            read[numbers.back()].name = text(machines, 1);
        }
        sqlite3_reset(machines);
        for (int w = 5; w >= 1; --w) {
            const QDate monday = mondayOfWeek(today, w);
            for (sqlite3_stmt *sum : {available, failures}) {
                bench::bindText(sum, 1, monday.toString(Qt::ISODate).toStdString());
                bench::bindText(sum, 2, monday.addDays(6).toString(Qt::ISODate).toStdString());
                while (sqlite3_step(sum) == SQLITE_ROW) {
                    FloorWeeks &m = read[text(sum, 0)];
                    if (sum == available) {
                        m.available[size_t(5 - w)] = sqlite3_column_double(sum, 1);
                    } else {
                        m.failure[size_t(5 - w)] = sqlite3_column_double(sum, 1);
                        m.failures[size_t(5 - w)] = sqlite3_column_int(sum, 2);
                    }
                }
                sqlite3_reset(sum);
            }
            for (sqlite3_stmt *count : {performed, planned}) {
                bench::bindText(count, 1, monday.toString(Qt::ISODate).toStdString());
                bench::bindText(count, 2, monday.addDays(7).toString(Qt::ISODate).toStdString());
                while (sqlite3_step(count) == SQLITE_ROW)
                    (count == performed ? read[text(count, 0)].performed
                                        : read[text(count, 0)].planned)[size_t(5 - w)] =
                        sqlite3_column_int(count, 1);
                sqlite3_reset(count);
            }
        }
        pages = writeFloorPages(folder.filePath(u"floor.pdf"_s), today, numbers, read);
    }
    for (sqlite3_stmt *s : {machines, available, failures, performed, planned})
        sqlite3_finalize(s);
    const int written = bench::pdfPageCount(folder.filePath(u"floor.pdf"_s));
    state.counters["pages"] = written;
    if (written != pages || written != weeklyPagesOnSqlite)
        state.SkipWithError("the floor wrote other pages than the program's print");
}
BENCHMARK(BM_WeeklyOverviewOfAThousandMachines_Raw)->Unit(benchmark::kMillisecond)->Iterations(2);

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

int weeklyPagesOnPostgres = -1;

void BM_WeeklyOverviewOfAThousandMachines_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        weeklyPagesOnPostgres = weeklyOverviewOfAThousandMachines(state, *pg->program);
}
BENCHMARK(BM_WeeklyOverviewOfAThousandMachines_Pg)->Unit(benchmark::kMillisecond)->Iterations(2);

// Floor: the cost centre's machines in the list's order, their five weeks'
// available time and failures summed and the plan's actions counted per
// machine and week by four grouped statements, sent at once through libpq
// (one round trip where SQLite takes statements a week), and the same pages
// painted by a bare QPdfWriter; checked to write as many pages as the
// program's print.
void BM_WeeklyOverviewOfAThousandMachines_Pg_Raw(benchmark::State &state)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    const QDate today = pg->program->context().clock.today();
    const QDate first = today.addDays(-35);
    const QDate firstMonday = first.addDays(1 - first.dayOfWeek());
    const QDate last = today.addDays(-7);
    const QDate lastSunday = last.addDays(7 - last.dayOfWeek());
    const std::string from = "'" + firstMonday.toString(Qt::ISODate).toStdString() + "'";
    const std::string to = "'" + lastSunday.toString(Qt::ISODate).toStdString() + "'";
    const std::string end = "'" + lastSunday.addDays(1).toString(Qt::ISODate).toStdString() + "'";
    const std::string centre =
        " AND EvidCisStroje IN (SELECT EvidCislo FROM Stroje WHERE NaklStredisko = 'S0')";
    const std::string script =
        "SELECT EvidCislo, Nazev FROM Stroje WHERE NaklStredisko = 'S0' ORDER BY EvidCislo; "
        "SELECT EvidCisStroje, (VyrDat - "
        + from
        + "::date) / 7, SUM(EXTRACT(EPOCH FROM DispCas) / 86400) FROM StrDispCas WHERE VyrDat >= "
        + from + " AND VyrDat <= " + to + centre
        + " GROUP BY 1, 2; SELECT EvidCisStroje, (VyrDat - " + from + "::date) / 7, "
        + failureDaysOnPostgres + ", COUNT(*) FROM StrSledPro WHERE VyrDat >= " + from
        + " AND VyrDat <= " + to + " AND JePorucha = true" + centre
        + " GROUP BY 1, 2; SELECT EvidCisloStroje, (first_day::date - " + from
        + "::date) / 7, COUNT(*) FROM (SELECT " + performedFirstDay
        + " AS first_day, EvidCisloStroje FROM Udrzby WHERE COALESCE(TypUdr, '') <> 'Oprava'"
        + centresMachines + ") s WHERE first_day >= " + from + " AND first_day < " + end
        + " GROUP BY 1, 2; SELECT EvidCisloStroje, (first_day::date - " + from
        + "::date) / 7, COUNT(*) FROM (SELECT " + plannedFirstDay
        + " AS first_day, EvidCisloStroje FROM Plan WHERE (JeVynech IS NULL OR JeVynech = false) "
          "AND COALESCE(TypUdr, '') <> 'Oprava'"
        + centresMachines + ") s WHERE first_day >= " + from + " AND first_day < " + end
        + " GROUP BY 1, 2";
    const QTemporaryDir folder;
    const auto text = [](const PGresult *r, int row, int c) {
        return QString::fromUtf8(PQgetvalue(r, row, c), PQgetlength(r, row, c));
    };
    int pages = 0;
    int found = 0;
    for (auto _ : state) {
        const std::vector<bench::RawPostgres::Result> answers =
            bench::runScript(*pg->database->raw, script);
        QStringList numbers;
        QHash<QString, FloorWeeks> read;
        const PGresult *machines = answers[0].get();
        for (int r = 0; r < PQntuples(machines); ++r) {
            numbers.append(text(machines, r, 0));
            read[numbers.back()].name = text(machines, r, 1);
        }
        found = 0;
        for (size_t a = 1; a < 5; ++a) {
            const PGresult *sums = answers[a].get();
            for (int r = 0; r < PQntuples(sums); ++r) {
                FloorWeeks &m = read[text(sums, r, 0)];
                const size_t week = size_t(std::atoi(PQgetvalue(sums, r, 1)));
                if (week >= 5)
                    continue;
                if (a == 1) {
                    m.available[week] = std::atof(PQgetvalue(sums, r, 2));
                } else if (a > 2) {
                    (a == 3 ? m.performed : m.planned)[week] = std::atoi(PQgetvalue(sums, r, 2));
                } else {
                    m.failure[week] = std::atof(PQgetvalue(sums, r, 2));
                    m.failures[week] = std::atoi(PQgetvalue(sums, r, 3));
                    ++found;
                }
            }
        }
        pages = writeFloorPages(folder.filePath(u"floor.pdf"_s), today, numbers, read);
    }
    state.counters["machine_weeks"] = found;
    const int written = bench::pdfPageCount(folder.filePath(u"floor.pdf"_s));
    state.counters["pages"] = written;
    if (written != pages || written != weeklyPagesOnPostgres)
        state.SkipWithError("the floor wrote other pages than the program's print");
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
