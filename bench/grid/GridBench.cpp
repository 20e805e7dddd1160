// The data grid over a 1,000,000-row table shown offscreen: the first
// screenful, paging down, and the memory it takes, each beside its floor
// measured in the same run (raw SQLite for one screenful, a bare Qt window).
#include "ProgramDatabase.h"

#include "core/data/DatasetFilter.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/Transaction.h"
#include "core/schema/tables/FieldBuilder.h"
#include "core/schema/tables/KeyBuilder.h"
#include "ui/forms/TSMDBGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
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
void BM_GridFirstScreenful(benchmark::State &state)
{
    GridDatabase &database = GridDatabase::get();
    for (auto _ : state) {
        const ShownGrid shown(database.connection);
    }
}
BENCHMARK(BM_GridFirstScreenful)->Unit(benchmark::kMillisecond);

// Paging down through the grid, each page painted; memory against what was read.
void BM_GridPageDown(benchmark::State &state)
{
    GridDatabase &database = GridDatabase::get();
    const double before = residentMb();
    int fetched = 0;
    for (auto _ : state) {
        ShownGrid shown(database.connection);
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
BENCHMARK(BM_GridPageDown)->Unit(benchmark::kMillisecond)->Iterations(3);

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
