// The data grid over a 1,000,000-row table shown offscreen: the first
// screenful, paging down, and the memory it takes, each beside its floor
// measured in the same run (raw SQLite for one screenful, a bare Qt window).
// The first screenful and the paging run on PostgreSQL too (*_Pg, the server
// of VELMARIS_TEST_PG), beside the same rows read through libpq and painted
// in a bare window.
#include "DatabaseTest.h"
#include "ProgramDatabase.h"
#include "RawPostgres.h"
#include "RawSqlite.h"
#include "ScreenFloors.h"

#include "core/data/DatasetFilter.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/Transaction.h"
#include "core/log/VypisLog.h"
#include "core/schema/TableDesigner.h"
#include "core/schema/tables/FieldBuilder.h"
#include "core/schema/tables/KeyBuilder.h"
#include "ui/forms/TSMDBGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

using namespace core;
using namespace core::schema::tables;
using namespace Qt::StringLiterals;

namespace {

constexpr int tableRows = 1000000;
constexpr int pages = 50;

const schema::TableDef &gridTable()
{
    static const schema::TableDef table = [] {
        schema::TableDef t;
        t.name = u"BenchGrid"_s;
        t.fields = {integer(u"Cislo"_s).required(),
                    str(u"Nazev"_s, 60),
                    str(u"Hala"_s, 20),
                    currency(u"Cena"_s),
                    date(u"Datum"_s),
                    boolean(u"Aktivni"_s)};
        t.indices = {unique(u"FF$PRIMARY"_s, {key(u"Cislo"_s)})};
        return t;
    }();
    return table;
}

struct GridDatabase
{
    QTemporaryDir dir;
    db::Connection connection{u"benchgrid"_s};

    GridDatabase()
    {
        bench::openFile(connection, file());
        bench::createSqliteTable(connection, gridTable(), {gridTable()});
        db::Transaction transaction(connection);
        QSqlQuery insert(connection.database());
        insert.prepare(
            u"INSERT INTO BenchGrid (Cislo, Nazev, Hala, Cena, Datum, Aktivni) VALUES (?, ?, ?, ?, ?, ?)"_s);
        for (int i = 0; i < tableRows; ++i) {
            insert.addBindValue(i);
            insert.addBindValue(u"Položka %1"_s.arg(i));
            insert.addBindValue(u"Hala %1"_s.arg(i % 12));
            insert.addBindValue(qint64(i) * 125);
            insert.addBindValue(QDate(2020, 1, 1).addDays(i % 1500));
            insert.addBindValue(i % 3 == 0);
            insert.exec();
        }
        transaction.commit();
    }
    QString file() const { return dir.filePath(u"grid.sqlite"_s); }
    static GridDatabase &get()
    {
        static GridDatabase database;
        return database;
    }
};

// The same table on PostgreSQL: made as the program makes it there, its rows
// (the same values) sent by COPY; none where no server is named.
struct GridOnPostgres
{
    testsupport::TestDatabase database{db::Backend::Postgres};
    db::Connection connection{u"benchgrid-pg"_s};
    std::optional<bench::RawPostgres> raw;

    GridOnPostgres()
    {
        if (!database.available())
            return;
        connection.open(database.params());
        // The schema code's notices of what it did not find to drop are no news here.
        connection.exec(u"SET client_min_messages = warning"_s);
        core::log::VypisLog log;
        schema::TableDesigner(connection, gridTable(), {gridTable()}, log).makeTable();
        raw.emplace(database.params());
        raw->copyIn(
            "COPY benchgrid (cislo, nazev, hala, cena, datum, aktivni) FROM STDIN",
            [](const auto &send) {
                std::string chunk;
                for (int i = 0; i < tableRows; ++i) {
                    chunk += std::to_string(i) + "\tPoložka " + std::to_string(i) + "\tHala "
                        + std::to_string(i % 12) + '\t' + std::to_string(qint64(i) * 125) + '\t'
                        + QDate(2020, 1, 1).addDays(i % 1500).toString(Qt::ISODate).toStdString()
                        + '\t' + (i % 3 == 0 ? "t" : "f") + '\n';
                    if (chunk.size() > (1 << 20)) {
                        send(chunk);
                        chunk.clear();
                    }
                }
                send(chunk);
            });
        raw->exec("ANALYZE benchgrid");
    }
    // The table on PostgreSQL, made on first use, or none with the case skipped.
    static GridOnPostgres *orSkip(benchmark::State &state)
    {
        static GridOnPostgres database;
        if (database.raw)
            return &database;
        state.SkipWithError("no PostgreSQL server (VELMARIS_TEST_PG names one)");
        return nullptr;
    }
};

// Resident memory now, in MiB.
double residentMb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

void paint(QWidget &widget)
{
    QApplication::processEvents();
    benchmark::DoNotOptimize(widget.grab());
}

// The grid on the table as a screen shows it: the dataset opened, the grid
// shown at the screen's size on it and painted.
struct ShownGrid
{
    data::TableDataset table;
    ui::forms::TSMDBGrid grid;

    explicit ShownGrid(db::Connection &connection)
        : table(connection, gridTable())
    {
        grid.resize(1000, 700);
        table.open();
        grid.setDataset(&table);
        grid.show();
        paint(grid);
    }
};

// Floor: one screenful straight from SQLite.
void BM_RawSqliteScreenful(benchmark::State &state)
{
    GridDatabase &database = GridDatabase::get();
    for (auto _ : state) {
        QSqlQuery query(database.connection.database());
        query.exec(
            u"SELECT Cislo, Nazev, Hala, Cena, Datum, Aktivni FROM BenchGrid ORDER BY Cislo LIMIT 40"_s);
        while (query.next())
            benchmark::DoNotOptimize(query.value(1));
    }
}
BENCHMARK(BM_RawSqliteScreenful)->Unit(benchmark::kMillisecond);

// Floor: a bare window of the same size shown and painted.
void BM_BareWindow(benchmark::State &state)
{
    for (auto _ : state) {
        QWidget window;
        window.resize(1000, 700);
        window.show();
        paint(window);
    }
}
BENCHMARK(BM_BareWindow)->Unit(benchmark::kMillisecond);

// The grid's first screenful: dataset opened, grid shown and painted.
void gridFirstScreenful(benchmark::State &state, db::Connection &connection)
{
    for (auto _ : state) {
        const ShownGrid shown(connection);
    }
}
void BM_GridFirstScreenful(benchmark::State &state)
{
    gridFirstScreenful(state, GridDatabase::get().connection);
}
BENCHMARK(BM_GridFirstScreenful)->Unit(benchmark::kMillisecond);

// Paging down through the grid, each page painted; memory against what was read.
void gridPageDown(benchmark::State &state, db::Connection &connection)
{
    const double before = residentMb();
    int fetched = 0;
    for (auto _ : state) {
        ShownGrid shown(connection);
        for (int page = 0; page < pages; ++page) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
            QApplication::sendEvent(&shown.grid, &key);
            paint(shown.grid);
        }
        fetched = shown.table.fetchedCount();
    }
    state.counters["pages"] = pages;
    state.counters["rows_fetched"] = fetched;
    state.counters["rss_growth_MB"] = residentMb() - before;
}
void BM_GridPageDown(benchmark::State &state)
{
    gridPageDown(state, GridDatabase::get().connection);
}
BENCHMARK(BM_GridPageDown)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GridFirstScreenful_Pg(benchmark::State &state)
{
    if (GridOnPostgres *pg = GridOnPostgres::orSkip(state))
        gridFirstScreenful(state, pg->connection);
}
BENCHMARK(BM_GridFirstScreenful_Pg)->Unit(benchmark::kMillisecond);

// A screenful's rows as text, by row and column.
using Screenful = std::vector<QStringList>;

// A screenful of rows from the row after one number on, every column read
// as text (on PostgreSQL the NULLs first, as the key's index holds them).
const std::string screenfulOnSqlite = "SELECT Cislo, Nazev, Hala, Cena, Datum, Aktivni FROM "
                                      "BenchGrid WHERE Cislo > ? ORDER BY Cislo LIMIT 40";
const std::string screenfulOnPostgres = "SELECT Cislo, Nazev, Hala, Cena, Datum, Aktivni FROM "
                                        "BenchGrid WHERE Cislo > $1 ORDER BY Cislo NULLS FIRST "
                                        "LIMIT 40";

// The screenful after number into shown; answers the last number read.
int screenfulAfter(const bench::RawSqlite &raw, int number, Screenful &shown)
{
    shown = bench::rowsAsText(raw, screenfulOnSqlite, number);
    return shown.empty() ? number : shown.back().value(0).toInt();
}
int screenfulAfter(const bench::RawPostgres &raw, int number, Screenful &shown)
{
    shown = bench::rowsAsText(raw, screenfulOnPostgres, number);
    return shown.empty() ? number : shown.back().value(0).toInt();
}

// A bare window with a table of the screenful's rows and the grid's columns,
// made, shown at the grid's size and painted.
bench::BareTableWindow screenfulWindow(const Screenful &shown)
{
    return bench::BareTableWindow(
        int(shown.size()), gridTable().fields.size(), QSize(1000, 700),
        [&shown](int row, int column) { return shown[size_t(row)].value(column); });
}

// Where the floor's first screenful differs from the rows the grid shows on
// its first screenful (their numbers, in order); empty when the same.
std::string differenceFromGrid(db::Connection &connection, const Screenful &read)
{
    const ShownGrid shown(connection);
    const int last = shown.grid.rowAt(shown.grid.viewport()->height() - 1);
    const int visible = last < 0 ? shown.table.fetchedCount() : last + 1;
    if (visible > int(read.size()))
        return "the floor read " + std::to_string(read.size()) + " rows, the grid shows "
            + std::to_string(visible);
    const int number = shown.table.field(u"Cislo"_s).index();
    for (int r = 0; r < visible; ++r)
        if (shown.table.valueAt(r, number).toString() != read[size_t(r)].value(0))
            return "the floor's row " + std::to_string(r) + " is not the grid's";
    return {};
}

// Floor: one screenful read and shown in a bare window with a table of its
// rows at the grid's size, painted; checked first to read the grid's rows.
template<typename Raw>
void firstScreenfulInBareWindow(benchmark::State &state, const Raw &raw, db::Connection &connection)
{
    Screenful shown;
    screenfulAfter(raw, -1, shown);
    if (const std::string difference = differenceFromGrid(connection, shown); !difference.empty()) {
        state.SkipWithError(difference.c_str());
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(screenfulAfter(raw, -1, shown));
        const bench::BareTableWindow window = screenfulWindow(shown);
    }
}

void BM_GridFirstScreenful_RawInBareWindow(benchmark::State &state)
{
    GridDatabase &database = GridDatabase::get();
    const bench::RawSqlite raw(database.file());
    firstScreenfulInBareWindow(state, raw, database.connection);
}
BENCHMARK(BM_GridFirstScreenful_RawInBareWindow)->Unit(benchmark::kMillisecond);

void BM_GridFirstScreenful_Pg_RawInBareWindow(benchmark::State &state)
{
    if (GridOnPostgres *pg = GridOnPostgres::orSkip(state))
        firstScreenfulInBareWindow(state, *pg->raw, pg->connection);
}
BENCHMARK(BM_GridFirstScreenful_Pg_RawInBareWindow)->Unit(benchmark::kMillisecond);

void BM_GridPageDown_Pg(benchmark::State &state)
{
    if (GridOnPostgres *pg = GridOnPostgres::orSkip(state))
        gridPageDown(state, pg->connection);
}
BENCHMARK(BM_GridPageDown_Pg)->Unit(benchmark::kMillisecond)->Iterations(3);

// Floor of the paging: the first screenful and each page after it read from
// the last row read on, each shown in the bare window's table and painted as
// the grid is after each page.
template<typename Raw>
void pageDownInBareWindow(benchmark::State &state, const Raw &raw)
{
    Screenful shown;
    int read = 0;
    for (auto _ : state) {
        int last = screenfulAfter(raw, -1, shown);
        read = int(shown.size());
        bench::BareTableWindow window = screenfulWindow(shown);
        for (int page = 0; page < pages; ++page) {
            last = screenfulAfter(raw, last, shown);
            read += int(shown.size());
            window.showAgain(int(shown.size()));
            paint(window.window());
        }
    }
    state.counters["pages"] = pages;
    state.counters["rows_read"] = read;
}

void BM_GridPageDown_RawInBareWindow(benchmark::State &state)
{
    const bench::RawSqlite raw(GridDatabase::get().file());
    pageDownInBareWindow(state, raw);
}
BENCHMARK(BM_GridPageDown_RawInBareWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GridPageDown_Pg_RawInBareWindow(benchmark::State &state)
{
    if (GridOnPostgres *pg = GridOnPostgres::orSkip(state))
        pageDownInBareWindow(state, *pg->raw);
}
BENCHMARK(BM_GridPageDown_Pg_RawInBareWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    GridDatabase::get();
    benchmark::AddCustomContext("table_rows", std::to_string(tableRows));
    benchmark::AddCustomContext("rss_after_load_MB", std::to_string(residentMb()));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
