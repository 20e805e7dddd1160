// The machine and tool picker over 1,000,000 machines, made as the screens
// make it, beside the floors of the same run: its list's first screenful (and
// the rows straight from SQLite, a bare window of as many rows) and its tree
// over the 100,000 machines of one location (and those rows read straight
// from SQLite).
#include "RowSeeder.h"
#include "ScreenFloors.h"
#include "ScreenProgram.h"

#include "core/data/Dataset.h"
#include "core/modules/TDMrep.h"
#include "machines/forms/TfrmVyberNastroj.h"

#include <QApplication>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr int machineCount = 1000000;
constexpr int perLocation = 100000;
constexpr int visibleRows = 20;
constexpr int listColumns = 9;

std::string machineNumber(int i)
{
    return bench::numberedCode('M', i, 7);
}

// Ten machines a group: the first of each ten is the parent of the next nine.
void seedMachines(const QString &file)
{
    bench::seedRows(
        file, "Stroje",
        "INSERT INTO Stroje (ID, ParentID, EvidCislo, Nazev, NaklStredisko, BodOdstavky, "
        "Umisteni, JeNastroj, JeMimoProvoz) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0)",
        machineCount, [](sqlite3_stmt *insert, int i) {
            sqlite3_bind_int(insert, 1, i + 1);
            sqlite3_bind_int(insert, 2, i % 10 == 0 ? 0 : i - i % 10 + 1);
            bench::bindText(insert, 3, machineNumber(i));
            bench::bindText(insert, 4, "Stroj číslo " + std::to_string(i));
            bench::bindText(insert, 5, "S" + std::to_string(i % 40));
            bench::bindText(insert, 6, "B" + std::to_string(i % 25));
            bench::bindText(insert, 7, "H" + std::to_string(i / perLocation));
            sqlite3_bind_int(insert, 8, i % 10 == 5);
        });
}

bench::ScreenProgram &program()
{
    return bench::sharedProgram(seedMachines);
}

std::string collated(const char *field)
{
    return bench::keyCollated(field, u"Stroje"_s, u"byEvidCisloAsc"_s);
}

std::unique_ptr<machines::TfrmVyberNastroj> makePicker()
{
    bench::ScreenProgram &p = program();
    auto picker =
        std::make_unique<machines::TfrmVyberNastroj>(p.context(), p.window().shell(), &p.window());
    picker->tabs()->setCurrentIndex(0);
    return picker;
}

// Floor: the list's visible rows straight from SQLite.
void BM_RawSqliteFirstScreenful(benchmark::State &state)
{
    const std::string select = "SELECT EvidCislo, Nazev, JineEvidCislo, NaklStredisko, "
                               "BodOdstavky, Umisteni, JeNastroj, Stav, JeMimoProvoz FROM Stroje "
                               "ORDER BY "
        + collated("EvidCislo") + " LIMIT ?";
    bench::timeRawFirstScreenful(state, program().file(), select, visibleRows);
}
BENCHMARK(BM_RawSqliteFirstScreenful)->Unit(benchmark::kMillisecond);

// Floor: a bare window with a table of a million rows, shown and painted.
void BM_BareTableWindow(benchmark::State &state)
{
    bench::timeBareTableWindow(state, machineCount, listColumns, QSize(643, 444));
}
BENCHMARK(BM_BareTableWindow)->Unit(benchmark::kMillisecond);

// The picker's first screenful: made (default filter applied), shown on its
// list and painted, then freed as its caller frees it.
void BM_PickerFirstScreenful(benchmark::State &state)
{
    core::data::Dataset &list = program().module<core::modules::TDMrep>().fftStrojeAll;
    for (auto _ : state) {
        state.PauseTiming();
        list.close();
        state.ResumeTiming();
        auto picker = makePicker();
        picker->show();
        bench::paintNow(*picker);
        state.PauseTiming();
        picker.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["machines"] = machineCount;
    state.counters["rows_fetched"] = list.fetchedCount();
}
BENCHMARK(BM_PickerFirstScreenful)->Unit(benchmark::kMillisecond);

// Floor of the tree: the rows the tree needs, one location, straight from SQLite.
void BM_RawSqliteTreeRows(benchmark::State &state)
{
    const std::string select = "SELECT ID, ParentID, EvidCislo, Nazev, JeMimoProvoz, JeBezZapisu "
                               "FROM Stroje WHERE Umisteni = 'H0' ORDER BY "
        + collated("EvidCislo") + " LIMIT ?";
    bench::timeRawFirstScreenful(state, program().file(), select, perLocation);
}
BENCHMARK(BM_RawSqliteTreeRows)->Unit(benchmark::kMillisecond);

// The picker's tree over the 100,000 machines of one location: the filter
// applied, the hierarchy tab shown and painted.
void BM_PickerTreeOfOneLocation(benchmark::State &state)
{
    auto picker = makePicker();
    picker->show();
    picker->applyUserFilter(u"[Umisteni] = 'H0'"_s);
    bench::paintNow(*picker);
    for (auto _ : state) {
        picker->tabs()->setCurrentIndex(1);
        bench::paintNow(*picker);
        state.PauseTiming();
        picker->tabs()->setCurrentIndex(0);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["tree_machines"] = perLocation;
}
BENCHMARK(BM_PickerTreeOfOneLocation)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("machines", std::to_string(machineCount));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
