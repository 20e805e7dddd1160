// The data grid over a 1,000,000-row table shown offscreen: the first
// screenful, paging down, and the memory it takes, each beside its floor
// measured in the same run (raw SQLite for one screenful, a bare Qt window).
// The first screenful and the paging run on PostgreSQL too (*_Pg, the server
// of VELMARIS_TEST_PG), beside the same rows read through libpq and painted
// in a bare window.
#include "DatabaseTest.h"
#include "ProgramDatabase.h"
#include "RawPostgres.h"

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
        bench::openFile(connection, dir.filePath(u"grid.sqlite"_s));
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

// A screenful of rows from the row after one number on, through libpq, every
// column read as text (the NULLs first, as the key's index holds them);
// answers the last number read.
int screenfulAfter(const bench::RawPostgres &raw, int number)
{
    const bench::RawPostgres::Result rows =
        raw.query("SELECT Cislo, Nazev, Hala, Cena, Datum, Aktivni FROM BenchGrid WHERE Cislo > $1 "
                  "ORDER BY Cislo NULLS FIRST LIMIT 40",
                  {std::to_string(number)});
    for (int r = 0; r < PQntuples(rows.get()); ++r)
        for (int c = 0; c < PQnfields(rows.get()); ++c)
            benchmark::DoNotOptimize(PQgetvalue(rows.get(), r, c));
    const int count = PQntuples(rows.get());
    return count == 0 ? number : std::stoi(PQgetvalue(rows.get(), count - 1, 0));
}

// Floor: one screenful read through libpq and a bare window of the grid's
// size shown and painted.
void BM_GridFirstScreenful_Pg_RawInBareWindow(benchmark::State &state)
{
    GridOnPostgres *pg = GridOnPostgres::orSkip(state);
    if (!pg)
        return;
    for (auto _ : state) {
        benchmark::DoNotOptimize(screenfulAfter(*pg->raw, -1));
        QWidget window;
        window.resize(1000, 700);
        window.show();
        paint(window);
    }
}
BENCHMARK(BM_GridFirstScreenful_Pg_RawInBareWindow)->Unit(benchmark::kMillisecond);

void BM_GridPageDown_Pg(benchmark::State &state)
{
    if (GridOnPostgres *pg = GridOnPostgres::orSkip(state))
        gridPageDown(state, pg->connection);
}
BENCHMARK(BM_GridPageDown_Pg)->Unit(benchmark::kMillisecond)->Iterations(3);

// Floor of the paging: the first screenful and each page after it read
// through libpq from the last row read on, a bare window of the grid's size
// shown and painted again after each.
void BM_GridPageDown_Pg_RawInBareWindow(benchmark::State &state)
{
    GridOnPostgres *pg = GridOnPostgres::orSkip(state);
    if (!pg)
        return;
    for (auto _ : state) {
        QWidget window;
        window.resize(1000, 700);
        int last = screenfulAfter(*pg->raw, -1);
        window.show();
        paint(window);
        for (int page = 0; page < pages; ++page) {
            last = screenfulAfter(*pg->raw, last);
            window.update();
            paint(window);
        }
    }
    state.counters["pages"] = pages;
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
