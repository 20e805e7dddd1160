// The machine card's tools that change many machines, run through the
// register opened from its menu item, beside raw SQLite floors of the same
// run: a bulk edit of the 10,000 machines a filter shows among 1,000,000,
// and 1,000 machines taken out of service with a plan of 1,000,000 rows.
#include "RowSeeder.h"
#include "ScreenProgram.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "machines/card/BulkEdit.h"
#include "machines/card/OutOfService.h"
#include "machines/forms/TfrmStroje.h"
#include "ui/kit/RegisterFilter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>
#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr int machineCount = 1000000;
constexpr int locations = 100; // 10,000 machines in each location
constexpr int plannedMachines = 100000;
constexpr int rowsPerMachine = 10; // 1,000,000 plan rows
constexpr int points = 100;        // 1,000 planned machines at each shutdown point

std::string machineNumber(int i)
{
    return bench::numberedCode('M', i, 7);
}

void seed(const QString &file)
{
    bench::seedRows(file, "Stroje",
                    "INSERT INTO Stroje (EvidCislo, Nazev, Umisteni, BodOdstavky, JeNastroj, "
                    "JeMimoProvoz) VALUES (?, ?, ?, ?, 0, 0)",
                    machineCount, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, machineNumber(i));
                        bench::bindText(insert, 2, "Stroj " + std::to_string(i));
                        bench::bindText(insert, 3, "H" + std::to_string(i % locations));
                        bench::bindText(insert, 4,
                                        i < plannedMachines ? "B" + std::to_string(i % points)
                                                            : std::string("X"));
                    });
    bench::seedRows(file, "Plan",
                    "INSERT INTO Plan (EvidCisloStroje, Nazev, DruhUdrzby, PC) VALUES (?, ?, ?, ?)",
                    plannedMachines * rowsPerMachine, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, machineNumber(i / rowsPerMachine));
                        bench::bindText(insert, 2, "Plán");
                        bench::bindText(insert, 3, "KAL" + std::to_string(i % 3));
                        sqlite3_bind_int(insert, 4, i % rowsPerMachine + 1);
                    });
}

bench::ScreenProgram &program()
{
    return bench::sharedProgram(seed);
}

std::string collated(const char *field, const char *index)
{
    return bench::keyCollated(field, u"Stroje"_s, QString::fromLatin1(index));
}

// The register on the filtered machines; null, and the case skipped, when it
// did not open.
machines::TfrmStroje *registerOn(benchmark::State &state, const QString &filter)
{
    auto *window = program().openRegister<machines::TfrmStroje>(state, u"Kartastroje1"_s);
    if (!window)
        return nullptr;
    window->showTab(u"TabSheet1"_s);
    window->filter()->applyText(filter);
    return window;
}

// Floor: the same field of the location's machines in one statement.
void BM_RawSqliteBulkEdit(benchmark::State &state)
{
    const bench::RawSqlite raw(program().file());
    sqlite3_stmt *update = raw.prepare("UPDATE Stroje SET Vyrobce = ? WHERE "
                                       + collated("Umisteni", "byUmisteni") + " = ?");
    int round = 0;
    for (auto _ : state) {
        raw.exec("BEGIN");
        bench::bindText(update, 1, "Floor " + std::to_string(++round));
        bench::bindText(update, 2, "H3");
        sqlite3_step(update);
        sqlite3_reset(update);
        raw.exec("COMMIT");
    }
    sqlite3_finalize(update);
}
BENCHMARK(BM_RawSqliteBulkEdit)->Unit(benchmark::kMillisecond)->Iterations(3);

// "Hromadná editace" of the manufacturer over the filtered location.
void BM_BulkEditFilteredMachines(benchmark::State &state)
{
    bench::ScreenProgram &p = program();
    machines::TfrmStroje *window = registerOn(state, u"Umisteni = 'H7'"_s);
    if (!window)
        return;
    core::data::TableDataset &machines = p.module<core::modules::TDM>().fftStroje;
    machines::card::BulkEdit bulk(machines, p.prompt());
    int round = 0;
    for (auto _ : state) {
        p.prompt().queueAnswer(core::Prompt::Answer::Yes);
        if (!bulk.HromadnaZmena(u"Vyrobce"_s, u"Výrobce %1"_s.arg(++round))) {
            state.SkipWithError("the bulk edit did not run");
            return;
        }
    }
    state.counters["machines"] = machineCount / locations;
}
BENCHMARK(BM_BulkEditFilteredMachines)->Unit(benchmark::kMillisecond)->Iterations(3);

// Floor: the plan of a shutdown point's machines deleted and their flag set
// in one transaction.
void BM_RawSqliteBulkOutOfService(benchmark::State &state)
{
    const bench::RawSqlite raw(program().file());
    const std::string point = collated("BodOdstavky", "byBodOdstavkyAsc");
    int round = 0;
    for (auto _ : state) {
        const std::string code = "B" + std::to_string(points - 1 - round++);
        raw.exec("BEGIN");
        raw.exec("DELETE FROM Plan WHERE EvidCisloStroje IN (SELECT EvidCislo FROM Stroje WHERE "
                 + point + " = '" + code + "')");
        raw.exec("UPDATE Stroje SET JeMimoProvoz = 1, JeMimoProvozDat = '2025-01-03' WHERE " + point
                 + " = '" + code + "'");
        raw.exec("COMMIT");
    }
}
BENCHMARK(BM_RawSqliteBulkOutOfService)->Unit(benchmark::kMillisecond)->Iterations(1);

// "Hromadné Je mimo provoz" over the 1,000 machines of a shutdown point,
// each with ten plan rows.
void BM_BulkOutOfService(benchmark::State &state)
{
    bench::ScreenProgram &p = program();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        machines::TfrmStroje *window = registerOn(state, u"BodOdstavky = 'B%1'"_s.arg(round++));
        if (!window)
            return;
        machines::card::OutOfService service(*p.context().modules, p.prompt(), p.context().clock);
        service.chooseDate = [](const QString &) { return QDate(2025, 1, 3); };
        p.prompt().queueAnswer(core::Prompt::Answer::Yes);
        p.prompt().queueAnswer(core::Prompt::Answer::Yes);
        state.ResumeTiming();
        if (!service.takeOutListed(p.module<core::modules::TDM>().fftStroje, u"Je mimo provoz"_s)) {
            state.SkipWithError("the bulk change did not run");
            return;
        }
    }
    state.counters["machines"] = plannedMachines / points;
    state.counters["plan_rows_deleted"] = plannedMachines / points * rowsPerMachine;
}
BENCHMARK(BM_BulkOutOfService)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("machines", std::to_string(machineCount));
    benchmark::AddCustomContext("plan_rows", std::to_string(plannedMachines * rowsPerMachine));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
