// The machine card's "Diag." tab over a reading diary of 1,000,000 rows
// (10,000 machines with 100 readings each), opened through the program's own
// wiring, and the average daily increment of the whole filtered list, beside
// the floors of the same run: the diary's visible rows read straight from
// SQLite, a bare Qt window with a table of as many rows, and the same
// averages computed and stored by one SQL statement. Both run on PostgreSQL
// too (*_Pg, the server of VELMARIS_TEST_PG, the rows copied from the SQLite
// file), beside the same floors on libpq.
#include "PostgresProgram.h"
#include "RowSeeder.h"
#include "ScreenFloors.h"
#include "ScreenProgram.h"

#include "core/data/Dataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "machines/diagnostics/DiaryTools.h"
#include "ui/forms/RegisterWindow.h"

#include <QApplication>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int machineCount = 10000;
constexpr int readingsPerMachine = 100;
constexpr int visibleRows = 20;

std::string machineNumber(int i)
{
    return bench::numberedCode('M', i, 5);
}

std::string day(int i)
{
    char text[16];
    std::snprintf(text, sizeof text, "2024-%02d-%02d", 1 + (i / 28) % 12, 1 + i % 28);
    return text;
}

void seed(const QString &file)
{
    bench::seedRows(file, "Stroje",
                    "INSERT INTO Stroje (EvidCislo, Nazev, JeNastroj, JeMimoProvoz, TypOdectu) "
                    "VALUES (?, ?, 0, 0, 'Napocet')",
                    machineCount, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, machineNumber(i));
                        bench::bindText(insert, 2, "Stroj " + std::to_string(i));
                    });
    bench::seedRows(file, "DenikDg",
                    "INSERT INTO DenikDg (EvidCislo, TypOdectu, MinStavDg, DavkaDg, StavDg, "
                    "DatOdectu) VALUES (?, 'Napocet', ?, 10, ?, ?)",
                    machineCount * readingsPerMachine, [](sqlite3_stmt *insert, int i) {
                        const int reading = i % readingsPerMachine;
                        bench::bindText(insert, 1, machineNumber(i / readingsPerMachine));
                        sqlite3_bind_double(insert, 2, reading * 10.0);
                        sqlite3_bind_double(insert, 3, reading * 10.0 + 10);
                        bench::bindText(insert, 4, day(reading * 3));
                    });
}

bench::ScreenProgram &program()
{
    return bench::sharedProgram(seed);
}

// The diary's machine number compared as its index compares it.
std::string machineKey(const std::string &column)
{
    return bench::keyCollated(column, u"DenikDg"_s, u"byEvidCislo"_s);
}

QStringList allMachines()
{
    QStringList numbers;
    for (int i = 0; i < machineCount; ++i)
        numbers << QString::fromStdString(machineNumber(i));
    return numbers;
}

// One machine's diary rows the tab shows, by reading number.
std::string diarySelect()
{
    return "SELECT PorOdectu, DatOdectu, CasOdectu, TypOdectu, StavDg, MinStavDg, DavkaDg, Kdo, "
           "Kdy FROM DenikDg WHERE "
        + machineKey("EvidCislo") + " = '" + machineNumber(machineCount / 2)
        + "' ORDER BY PorOdectu";
}

// Floor: one machine's visible diary rows, by reading number, from SQLite.
void BM_RawSqliteDiaryFirstScreenful(benchmark::State &state)
{
    bench::timeRawFirstScreenful(state, program().file(), diarySelect() + " LIMIT ?", visibleRows);
}
BENCHMARK(BM_RawSqliteDiaryFirstScreenful)->Unit(benchmark::kMillisecond);

// Floor: a bare window with a table of as many rows as the diary, shown and
// painted.
void BM_BareTableWindow(benchmark::State &state)
{
    bench::timeBareTableWindow(state, machineCount * readingsPerMachine, 21, QSize(958, 605));
}
BENCHMARK(BM_BareTableWindow)->Unit(benchmark::kMillisecond);

// The tab's first screenful: the register open on a machine, its "Diag." tab
// shown with the diary, movements, links and other diagnostics opened (they
// are closed before each round), and painted.
void diagnosticsTabFirstScreenful(benchmark::State &state, bench::ScreenProgram &p)
{
    auto *window = p.openRegister<ui::forms::RegisterWindow>(state, u"Kartastroje1"_s);
    if (!window)
        return;
    core::modules::TDM &dm = p.module<core::modules::TDM>();
    core::modules::TDMdiag &diag = p.module<core::modules::TDMdiag>();
    dm.fftStroje.locate(u"EvidCislo"_s, {QString::fromStdString(machineNumber(machineCount / 2))});
    for (auto _ : state) {
        state.PauseTiming();
        window->showTab(u"TabSheet1"_s);
        QApplication::processEvents();
        for (core::data::Dataset *d : {static_cast<core::data::Dataset *>(&diag.fftDenikDg),
                                       static_cast<core::data::Dataset *>(&diag.fftPohNastr)})
            d->close();
        state.ResumeTiming();
        window->showTab(u"TabSheet16"_s);
        bench::paintNow(*window);
    }
    state.counters["diary_rows"] = machineCount * readingsPerMachine;
}
void BM_DiagnosticsTabFirstScreenful(benchmark::State &state)
{
    diagnosticsTabFirstScreenful(state, program());
}
BENCHMARK(BM_DiagnosticsTabFirstScreenful)->Unit(benchmark::kMillisecond);

// Floor: the same averages (increments after each machine's first reading
// over the days they span) computed and stored by one statement.
void BM_RawSqliteAveragesOfTheList(benchmark::State &state)
{
    const bench::RawSqlite raw(program().file());
    const std::string update =
        "UPDATE Stroje SET PrDenNapoc = (SELECT ROUND(SUM(d.DavkaDg) / "
        "(julianday(MAX(d.DatOdectu)) - julianday(MIN(d.DatOdectu)) + 1), 3) FROM DenikDg d "
        "WHERE " + machineKey("d.EvidCislo") + " = Stroje.EvidCislo AND d.PorOdectu > "
        "(SELECT MIN(f.PorOdectu) FROM DenikDg f WHERE " + machineKey("f.EvidCislo")
        + " = Stroje.EvidCislo))";
    for (auto _ : state) {
        raw.exec("BEGIN");
        raw.exec(update);
        raw.exec("COMMIT");
    }
    state.counters["machines"] = machineCount;
}
BENCHMARK(BM_RawSqliteAveragesOfTheList)->Unit(benchmark::kMillisecond);

// "Vypočítat průměrný denní nápočet" for the filtered list of every machine.
void averagesOfTheList(benchmark::State &state, bench::ScreenProgram &p)
{
    const QStringList machines = allMachines();
    machines::diagnostics::DiaryTools tools(p.connection());
    for (auto _ : state)
        benchmark::DoNotOptimize(tools.assignAverages(machines));
    state.counters["machines"] = machineCount;
}
void BM_AveragesOfTheList(benchmark::State &state)
{
    averagesOfTheList(state, program());
}
BENCHMARK(BM_AveragesOfTheList)->Unit(benchmark::kMillisecond);

// The program on PostgreSQL (no writes recorded: the floor computes the
// averages by its own statement, as on SQLite).
bench::PostgresProgram *postgres(benchmark::State &state)
{
    return bench::postgresProgram(state, seed, [] { return std::vector<bench::Watched>(); });
}

void BM_DiagnosticsTabFirstScreenful_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        diagnosticsTabFirstScreenful(state, *pg->program);
}
BENCHMARK(BM_DiagnosticsTabFirstScreenful_Pg)->Unit(benchmark::kMillisecond);

// Floor: the machine's visible diary rows read through libpq and a bare
// window of as many rows as the diary shown and painted.
void BM_DiagnosticsTabFirstScreenful_Pg_RawInBareWindow(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        bench::timeRawFirstScreenfulInBareWindow(
            state, *pg->database->raw, diarySelect() + " LIMIT $1", visibleRows,
            machineCount * readingsPerMachine, 21, QSize(958, 605));
}
BENCHMARK(BM_DiagnosticsTabFirstScreenful_Pg_RawInBareWindow)->Unit(benchmark::kMillisecond);

void BM_AveragesOfTheList_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        averagesOfTheList(state, *pg->program);
}
BENCHMARK(BM_AveragesOfTheList_Pg)->Unit(benchmark::kMillisecond);

// Floor: the same averages computed and stored by one statement on libpq,
// the days a reading spans counted by PostgreSQL's date difference.
void BM_AveragesOfTheList_Pg_Raw(benchmark::State &state)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    const std::string update =
        "UPDATE Stroje SET PrDenNapoc = (SELECT ROUND((SUM(d.DavkaDg) / "
        "(MAX(d.DatOdectu)::date - MIN(d.DatOdectu)::date + 1))::numeric, 3) FROM DenikDg d "
        "WHERE "
        + machineKey("d.EvidCislo")
        + " = Stroje.EvidCislo AND d.PorOdectu > "
          "(SELECT MIN(f.PorOdectu) FROM DenikDg f WHERE "
        + machineKey("f.EvidCislo") + " = Stroje.EvidCislo))";
    for (auto _ : state) {
        pg->database->raw->exec("BEGIN");
        pg->database->raw->exec(update);
        pg->database->raw->exec("COMMIT");
    }
    state.counters["machines"] = machineCount;
}
BENCHMARK(BM_AveragesOfTheList_Pg_Raw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("diary_rows", std::to_string(machineCount * readingsPerMachine));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
