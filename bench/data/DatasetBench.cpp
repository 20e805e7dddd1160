// Scrolling a 100,000-row table cursor into a grid model, and filtering it.
#include "core/app/Clock.h"
#include "core/data/DatasetFilter.h"
#include "core/data/DatasetModel.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/Transaction.h"
#include "core/schema/DdlWriter.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

using namespace core;
using namespace Qt::StringLiterals;

namespace {

constexpr int tableRows = 100000;

const schema::TableDef &benchTable()
{
    static const schema::TableDef table = [] {
        schema::TableDef t;
        t.name = u"BenchStroje"_s;
        const auto add = [&](const QString &name, schema::FieldType type, int size) {
            schema::FieldDef f;
            f.name = name;
            f.type = type;
            f.size = size;
            t.fields.push_back(f);
        };
        add(u"EvidCislo"_s, schema::FieldType::String, 20);
        add(u"Nazev"_s, schema::FieldType::String, 60);
        add(u"Umisteni"_s, schema::FieldType::String, 20);
        add(u"Cena"_s, schema::FieldType::Currency, 0);
        add(u"Datum"_s, schema::FieldType::Date, 0);
        schema::IndexDef primary;
        primary.name = u"FF$PRIMARY"_s;
        primary.unique = true;
        primary.fields.push_back(schema::IndexKeyField{u"EvidCislo"_s});
        t.indices.push_back(primary);
        return t;
    }();
    return table;
}

// One database for the whole run.
struct BenchDatabase
{
    QTemporaryDir dir;
    db::Connection connection{u"bench"_s};
    core::FixedClock clock{QDateTime(QDate(2024, 3, 26), QTime(8, 0))};

    BenchDatabase()
    {
        db::ConnectionParams params;
        params.database = dir.filePath(u"bench.sqlite"_s);
        connection.open(params);
        const auto writer = schema::DdlWriter::create(db::Backend::Sqlite);
        for (const QString &sql : writer->createTable(benchTable(), benchTable().name, {benchTable()}))
            connection.exec(sql);
        db::Transaction transaction(connection);
        for (int i = 0; i < tableRows; ++i)
            connection.exec(u"INSERT INTO BenchStroje (EvidCislo, Nazev, Umisteni, Cena, Datum) VALUES (?, ?, ?, ?, ?)"_s,
                            {u"E%1"_s.arg(i, 6, 10, QChar(u'0')), u"Stroj číslo %1"_s.arg(i),
                             u"Hala %1"_s.arg(i % 12), qint64(i) * 125, QDate(2020, 1, 1).addDays(i % 1500)});
        transaction.commit();
    }
    static BenchDatabase &get()
    {
        static BenchDatabase database;
        return database;
    }
};

long peakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void readScreenful(data::DatasetModel &model, int first)
{
    for (int row = first; row < first + 40 && row < model.rowCount(); ++row)
        for (int column = 0; column < model.columnCount(); ++column)
            benchmark::DoNotOptimize(model.data(model.index(row, column)));
}

void BM_FirstScreenful(benchmark::State &state)
{
    BenchDatabase &database = BenchDatabase::get();
    for (auto _ : state) {
        data::TableDataset table(database.connection, benchTable());
        data::DatasetModel model(table);
        table.open();
        readScreenful(model, 0);
    }
}
BENCHMARK(BM_FirstScreenful)->Unit(benchmark::kMillisecond);

void BM_ScrollWholeTable(benchmark::State &state)
{
    BenchDatabase &database = BenchDatabase::get();
    const long before = peakRssKb();
    for (auto _ : state) {
        data::TableDataset table(database.connection, benchTable());
        data::DatasetModel model(table);
        table.open();
        for (int first = 0; first < tableRows; first += 40) {
            while (first + 40 > model.rowCount() && model.canFetchMore({}))
                model.fetchMore({});
            readScreenful(model, first);
        }
        benchmark::DoNotOptimize(model.rowCount());
    }
    state.counters["peak_rss_growth_MB"] = double(peakRssKb() - before) / 1024.0;
}
BENCHMARK(BM_ScrollWholeTable)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FilterAndCount(benchmark::State &state)
{
    BenchDatabase &database = BenchDatabase::get();
    data::TableDataset table(database.connection, benchTable());
    table.setFilterCompiler(data::DatasetFilter::compiler(database.connection.dialect(), database.clock));
    data::DatasetModel model(table);
    table.open();
    int i = 0;
    for (auto _ : state) {
        table.setFiltered(false);
        table.setFilterText(u"Umisteni = 'Hala %1'"_s.arg(i++ % 12));
        table.setFiltered(true);
        readScreenful(model, 0);
        benchmark::DoNotOptimize(table.recordCount());
    }
}
BENCHMARK(BM_FilterAndCount)->Unit(benchmark::kMillisecond);

void BM_RecordFilterScroll(benchmark::State &state)
{
    BenchDatabase &database = BenchDatabase::get();
    for (auto _ : state) {
        data::TableDataset table(database.connection, benchTable());
        table.events.onFilterRecord = [](const data::Dataset &d) {
            return d.field(u"Umisteni"_s).asString().endsWith(u'3');
        };
        table.setFiltered(true);
        table.open();
        benchmark::DoNotOptimize(table.recordCount());
    }
}
BENCHMARK(BM_RecordFilterScroll)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
