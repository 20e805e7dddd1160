// The machine card's "Diag." tab over a reading diary of 1,000,000 rows
// (10,000 machines with 100 readings each), opened through the program's own
// wiring, and the average daily increment of the whole filtered list, beside
// the floors of the same run: the diary's visible rows read straight from
// SQLite, a bare Qt window with a table of as many rows, and the same
// averages computed and stored by one SQL statement.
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

// Floor: one machine's visible diary rows, by reading number, from SQLite.
void BM_RawSqliteDiaryFirstScreenful(benchmark::State &state)
{
    const std::string select = "SELECT PorOdectu, DatOdectu, CasOdectu, TypOdectu, StavDg, "
                               "MinStavDg, DavkaDg, Kdo, Kdy FROM DenikDg WHERE "
        + machineKey("EvidCislo") + " = '" + machineNumber(machineCount / 2)
        + "' ORDER BY PorOdectu LIMIT ?";
    bench::timeRawFirstScreenful(state, program().file(), select, visibleRows);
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
void BM_DiagnosticsTabFirstScreenful(benchmark::State &state)
{
    bench::ScreenProgram &p = program();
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
void BM_AveragesOfTheList(benchmark::State &state)
{
    bench::ScreenProgram &p = program();
    const QStringList machines = allMachines();
    machines::diagnostics::DiaryTools tools(p.connection());
    for (auto _ : state)
        benchmark::DoNotOptimize(tools.assignAverages(machines));
    state.counters["machines"] = machineCount;
}
BENCHMARK(BM_AveragesOfTheList)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("diary_rows", std::to_string(machineCount * readingsPerMachine));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
