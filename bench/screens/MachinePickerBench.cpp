// The machine and tool picker over 1,000,000 machines, made as the screens
// make it, beside the floors of the same run: its list's first screenful (and
// the rows straight from SQLite, a bare window of as many rows) and its tree
// over the 100,000 machines of one location (and those rows read straight
// from SQLite, byte by byte and under the filter's collation). Both run on
// PostgreSQL too (*_Pg, the server of VELMARIS_TEST_PG, the rows copied from
// the SQLite file), beside the same floors on libpq.
#include "PostgresKeyOrder.h"
#include "PostgresProgram.h"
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
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int machineCount = 1000000;
constexpr int perLocation = 100000;
// A smaller location, so the tree's growth shows: 10,000 machines cut out of
// the last location, whole groups of ten.
constexpr int smallLocation = 10000;
constexpr int smallFrom = machineCount - 2 * perLocation;
constexpr int visibleRows = 20;
constexpr int listColumns = 9;

std::string machineNumber(int i)
{
    return bench::numberedCode('M', i, 7);
}

std::string location(int i)
{
    if (i >= smallFrom && i < smallFrom + smallLocation)
        return "K0";
    return "H" + std::to_string(i / perLocation);
}

// The location the tree of the given size shows.
std::string shownLocation(const benchmark::State &state)
{
    return state.range(0) == smallLocation ? "K0" : "H0";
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
            bench::bindText(insert, 7, location(i));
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

std::unique_ptr<machines::TfrmVyberNastroj> makePicker(bench::ScreenProgram &p)
{
    auto picker =
        std::make_unique<machines::TfrmVyberNastroj>(p.context(), p.window().shell(), &p.window());
    picker->tabs()->setCurrentIndex(0);
    return picker;
}

// The list's columns of the machines in the order given (the list's: by
// number, collated as the number's index; on PostgreSQL as the program's
// cursors name that index's order).
std::string listSelect(const std::string &order)
{
    return "SELECT EvidCislo, Nazev, JineEvidCislo, NaklStredisko, BodOdstavky, Umisteni, "
           "JeNastroj, Stav, JeMimoProvoz FROM Stroje ORDER BY "
        + order;
}

std::string orderOnPostgres()
{
    return bench::keyOrderOnPostgres(u"Stroje"_s, u"byEvidCisloAsc"_s);
}

// Floor: the list's visible rows straight from SQLite.
void BM_RawSqliteFirstScreenful(benchmark::State &state)
{
    bench::timeRawFirstScreenful(state, program().file(),
                                 listSelect(collated("EvidCislo")) + " LIMIT ?", visibleRows);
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
void pickerFirstScreenful(benchmark::State &state, bench::ScreenProgram &p)
{
    core::data::Dataset &list = p.module<core::modules::TDMrep>().fftStrojeAll;
    for (auto _ : state) {
        state.PauseTiming();
        list.close();
        state.ResumeTiming();
        auto picker = makePicker(p);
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
void BM_PickerFirstScreenful(benchmark::State &state)
{
    pickerFirstScreenful(state, program());
}
BENCHMARK(BM_PickerFirstScreenful)->Unit(benchmark::kMillisecond);

// The tree's rows of the location under the condition, every row the
// condition gives (LIMIT -1): a limit of the location's size would let SQLite
// stop at the last machine it knows to come, which the program cannot know.
// The tree's rows of the location under the condition (its '?' the
// location), in the order given.
std::string treeSelect(const benchmark::State &state, const std::string &where,
                       const std::string &order)
{
    const std::string location = "'" + shownLocation(state) + "'";
    std::string condition = where;
    condition.replace(condition.find('?'), 1, location);
    return "SELECT ID, ParentID, EvidCislo, Nazev, JeMimoProvoz, JeBezZapisu FROM Stroje WHERE "
        + condition + " ORDER BY " + order;
}

void timeTreeRows(benchmark::State &state, const std::string &where)
{
    bench::timeRawFirstScreenful(state, program().file(),
                                 treeSelect(state, where, collated("EvidCislo")) + " LIMIT ?", -1);
    state.counters["tree_machines"] = double(state.range(0));
}

void treeSizes(benchmark::internal::Benchmark *b)
{
    b->Arg(smallLocation)->Arg(perLocation)->ArgName("machines")->Unit(benchmark::kMillisecond);
}

// Floor of the tree: the rows the tree needs, one location, straight from
// SQLite, the location compared byte by byte.
void BM_RawSqliteTreeRows(benchmark::State &state)
{
    timeTreeRows(state, "Umisteni = ?");
}
BENCHMARK(BM_RawSqliteTreeRows)->Apply(treeSizes);

// Floors of the tree under the filter's own comparison: the user's condition
// compares the location without case or accents and no index of the table
// keys the location so, so SQLite must compare every machine's location under
// that collation whatever the program does. Two plans: the rows read in the
// order's index and tested one by one, and the matching identities taken
// from the location's index first (the whole index compared, only the
// location's rows read and sorted); the faster is the floor.
void BM_RawSqliteTreeRowsAccentInsensitive(benchmark::State &state)
{
    timeTreeRows(state, "Umisteni = ? COLLATE cz_ci_ai");
}
BENCHMARK(BM_RawSqliteTreeRowsAccentInsensitive)->Apply(treeSizes);

void BM_RawSqliteTreeRowsAccentInsensitiveByIdentity(benchmark::State &state)
{
    timeTreeRows(state,
                 "row_seq IN (SELECT row_seq FROM Stroje WHERE Umisteni = ? COLLATE cz_ci_ai)");
}
BENCHMARK(BM_RawSqliteTreeRowsAccentInsensitiveByIdentity)->Apply(treeSizes);

// The picker's tree over the machines of one location: the filter applied,
// the hierarchy tab shown and painted.
void pickerTreeOfOneLocation(benchmark::State &state, bench::ScreenProgram &p)
{
    auto picker = makePicker(p);
    picker->show();
    picker->applyUserFilter(u"[Umisteni] = '"_s + QString::fromStdString(shownLocation(state))
                            + u"'"_s);
    bench::paintNow(*picker);
    for (auto _ : state) {
        picker->tabs()->setCurrentIndex(1);
        bench::paintNow(*picker);
        state.PauseTiming();
        picker->tabs()->setCurrentIndex(0);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["tree_machines"] = double(state.range(0));
}
void BM_PickerTreeOfOneLocation(benchmark::State &state)
{
    pickerTreeOfOneLocation(state, program());
}
BENCHMARK(BM_PickerTreeOfOneLocation)->Apply(treeSizes);

// The program on PostgreSQL (nothing written, none recorded).
bench::PostgresProgram *postgres(benchmark::State &state)
{
    return bench::postgresProgram(state, seedMachines,
                                  [] { return std::vector<bench::Watched>(); });
}

void BM_PickerFirstScreenful_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        pickerFirstScreenful(state, *pg->program);
}
BENCHMARK(BM_PickerFirstScreenful_Pg)->Unit(benchmark::kMillisecond);

// Floor: the list's visible rows read through libpq and a bare window of as
// many rows as the machines shown and painted.
void BM_PickerFirstScreenful_Pg_RawInBareWindow(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        bench::timeRawFirstScreenfulInBareWindow(
            state, *pg->database->raw, listSelect(orderOnPostgres()) + " LIMIT $1", visibleRows,
            machineCount, listColumns, QSize(643, 444));
}
BENCHMARK(BM_PickerFirstScreenful_Pg_RawInBareWindow)->Unit(benchmark::kMillisecond);

void BM_PickerTreeOfOneLocation_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        pickerTreeOfOneLocation(state, *pg->program);
}
BENCHMARK(BM_PickerTreeOfOneLocation_Pg)->Apply(treeSizes);

// The tree's rows through libpq, every row the condition gives (a NULL
// limit: PostgreSQL takes no -1).
void timeTreeRowsOnPostgres(benchmark::State &state, const std::string &where)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    bench::timeRawFirstScreenful(
        state, *pg->database->raw,
        treeSelect(state, where, orderOnPostgres()) + " LIMIT NULLIF($1::bigint, -1)", -1);
    state.counters["tree_machines"] = double(state.range(0));
}

// Floor of the tree on PostgreSQL: the rows the tree needs, the location
// compared as the filter compares it, without case and accents. One
// statement: the server's planner chooses between the order's index and the
// location's itself, which SQLite's needs shown by the second form above.
void BM_PickerTreeOfOneLocation_Pg_RawAccentInsensitive(benchmark::State &state)
{
    timeTreeRowsOnPostgres(state, "Umisteni = ? COLLATE cz_ci_ai");
}
BENCHMARK(BM_PickerTreeOfOneLocation_Pg_RawAccentInsensitive)->Apply(treeSizes);

// Beside it, for what the comparison costs: the location compared byte by
// byte.
void BM_PickerTreeOfOneLocation_Pg_RawByteCompared(benchmark::State &state)
{
    timeTreeRowsOnPostgres(state, "Umisteni = ? COLLATE cz_bin");
}
BENCHMARK(BM_PickerTreeOfOneLocation_Pg_RawByteCompared)->Apply(treeSizes);

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("machines", std::to_string(machineCount));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
