// Table cursors over 1,000,000 machines, each case beside its floor: the
// same work through the SQLite C API on the same file in the same run
// (cases named *_Raw). With the PostgreSQL server of VELMARIS_TEST_PG the
// dataset cases run there too (first argument 1).
#include "core/app/Clock.h"
#include "core/data/DatasetFilter.h"
#include "core/data/DatasetModel.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/IcuCollations.h"
#include "core/schema/DdlWriter.h"

#include "DatabaseTest.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <sys/resource.h>

#include <fstream>
#include <memory>
#include <random>
#include <string>

using namespace core;
using namespace Qt::StringLiterals;

namespace {

constexpr int tableRows = 1000000;
constexpr int screenful = 40;
constexpr int halls = 12;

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

QString machineKey(int i)
{
    return u"E%1"_s.arg(i, 7, 10, QChar(u'0'));
}

// The same SQL text the cursor sends for its order, so the floor uses the
// same index. A floor prepares its statement for each operation, as a cursor
// does.
const char *const orderedSelect =
    "SELECT row_seq, \"EvidCislo\", \"Nazev\", \"Umisteni\", \"Cena\", \"Datum\" "
    "FROM \"BenchStroje\"";

// A raw SQLite connection with the program's collations.
struct RawSqlite
{
    sqlite3 *db = nullptr;
    explicit RawSqlite(const QString &file)
    {
        sqlite3_open(file.toUtf8().constData(), &db);
        db::registerSqliteCollations(db);
        // As the program's connections run.
        sqlite3_exec(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL", nullptr, nullptr,
                     nullptr);
    }
    ~RawSqlite() { sqlite3_close(db); }
    RawSqlite(const RawSqlite &) = delete;
    RawSqlite &operator=(const RawSqlite &) = delete;

    sqlite3_stmt *prepare(const std::string &sql) const
    {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
        return statement;
    }
    // Steps a statement to its end reading every column; the rows read.
    static int drain(sqlite3_stmt *statement)
    {
        int rows = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(statement); ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(statement, c));
            ++rows;
        }
        sqlite3_reset(statement);
        return rows;
    }
};

// One SQLite database of 1,000,000 machines for the whole run.
struct BenchDatabase
{
    QTemporaryDir dir;
    QString file = dir.filePath(u"bench.sqlite"_s);
    db::Connection connection{u"bench"_s};
    core::FixedClock clock{QDateTime(QDate(2024, 3, 26), QTime(8, 0))};
    std::unique_ptr<RawSqlite> raw;

    BenchDatabase()
    {
        db::ConnectionParams params;
        params.database = file;
        connection.open(params);
        const auto writer = schema::DdlWriter::create(db::Backend::Sqlite);
        for (const QString &sql :
             writer->createTable(benchTable(), benchTable().name, {benchTable()}))
            connection.exec(sql);
        raw = std::make_unique<RawSqlite>(file);
        fill();
    }
    void fill() const
    {
        sqlite3_exec(raw->db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt *insert =
            raw->prepare("INSERT INTO \"BenchStroje\" (\"EvidCislo\", \"Nazev\", \"Umisteni\", "
                         "\"Cena\", \"Datum\") VALUES (?, ?, ?, ?, ?)");
        for (int i = 0; i < tableRows; ++i) {
            const QByteArray key = machineKey(i).toUtf8();
            const QByteArray name = u"Stroj číslo %1"_s.arg(i).toUtf8();
            const QByteArray hall = u"Hala %1"_s.arg(i % halls).toUtf8();
            const QByteArray day =
                QDate(2020, 1, 1).addDays(i % 1500).toString(Qt::ISODate).toUtf8();
            sqlite3_bind_text(insert, 1, key.constData(), int(key.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, name.constData(), int(name.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 3, hall.constData(), int(hall.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(insert, 4, qint64(i) * 125);
            sqlite3_bind_text(insert, 5, day.constData(), int(day.size()), SQLITE_TRANSIENT);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(raw->db, "COMMIT", nullptr, nullptr, nullptr);
    }
    static BenchDatabase &get()
    {
        static BenchDatabase database;
        return database;
    }
};

// A fresh PostgreSQL database on the server of VELMARIS_TEST_PG (as the
// tests use it), filled on first use; null without that server.
db::Connection *postgres()
{
    static testsupport::TestDatabase database(db::Backend::Postgres);
    static std::unique_ptr<db::Connection> connection = []() -> std::unique_ptr<db::Connection> {
        if (!database.available())
            return nullptr;
        auto pg = std::make_unique<db::Connection>(u"benchpg"_s);
        pg->open(database.params());
        const auto writer = schema::DdlWriter::create(db::Backend::Postgres);
        for (const QString &sql :
             writer->createTable(benchTable(), benchTable().name, {benchTable()}))
            pg->exec(sql);
        pg->exec(u"INSERT INTO benchstroje (evidcislo, nazev, umisteni, cena, datum) "
                 "SELECT 'E' || lpad(i::text, 7, '0'), 'Stroj číslo ' || i, 'Hala ' || (i % 12), i "
                 "* 125, "
                 "DATE '2020-01-01' + (i % 1500) FROM generate_series(0, ?) AS i"_s,
                 {tableRows - 1});
        pg->exec(u"ANALYZE benchstroje"_s);
        return pg;
    }();
    return connection.get();
}

db::Connection *backend(const benchmark::State &state)
{
    return state.range(0) == 0 ? &BenchDatabase::get().connection : postgres();
}

long residentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

void readScreenful(data::DatasetModel &model, int first)
{
    for (int row = first; row < first + screenful && row < model.rowCount(); ++row)
        for (int column = 0; column < model.columnCount(); ++column)
            benchmark::DoNotOptimize(model.data(model.index(row, column)));
}

// Keys spread over the table, the same sequence for a case and its floor.
int keyNumber(int i)
{
    static const std::vector<int> numbers = [] {
        std::mt19937 random(42);
        std::vector<int> out;
        for (int n = 0; n < 1000; ++n)
            out.push_back(int(random() % tableRows));
        out.back() = tableRows - 1;
        return out;
    }();
    return numbers[size_t(i) % numbers.size()];
}

bool skipWithoutBackend(benchmark::State &state)
{
    if (backend(state))
        return false;
    state.SkipWithError("VELMARIS_TEST_PG is not set");
    return true;
}

// ---- first screenful -------------------------------------------------------

void BM_FirstScreenful(benchmark::State &state)
{
    if (skipWithoutBackend(state))
        return;
    for (auto _ : state) {
        data::TableDataset table(*backend(state), benchTable());
        data::DatasetModel model(table);
        table.open();
        readScreenful(model, 0);
    }
}

void BM_FirstScreenful_Raw(benchmark::State &state)
{
    const RawSqlite &raw = *BenchDatabase::get().raw;
    for (auto _ : state) {
        sqlite3_stmt *query =
            raw.prepare(std::string(orderedSelect)
                        + " ORDER BY \"EvidCislo\" COLLATE cz_ci_ai, row_seq LIMIT 40");
        RawSqlite::drain(query);
        sqlite3_finalize(query);
    }
}

// ---- append one record -----------------------------------------------------

void BM_AppendOne(benchmark::State &state)
{
    if (skipWithoutBackend(state))
        return;
    data::TableDataset table(*backend(state), benchTable());
    table.open();
    static int serial = 0;
    for (auto _ : state) {
        table.append();
        table.field(u"EvidCislo"_s).setValue(u"N%1"_s.arg(serial++, 7, 10, QChar(u'0')));
        table.field(u"Nazev"_s).setValue(u"Nový stroj"_s);
        table.post();
    }
}

void BM_AppendOne_Raw(benchmark::State &state)
{
    const RawSqlite &raw = *BenchDatabase::get().raw;
    static int serial = 0;
    for (auto _ : state) {
        sqlite3_stmt *insert =
            raw.prepare("INSERT INTO \"BenchStroje\" (\"EvidCislo\", \"Nazev\") VALUES (?, ?)");
        const QByteArray key = u"R%1"_s.arg(serial++, 7, 10, QChar(u'0')).toUtf8();
        sqlite3_bind_text(insert, 1, key.constData(), int(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, "Nový stroj", -1, SQLITE_STATIC);
        sqlite3_step(insert);
        sqlite3_finalize(insert);
    }
}

// ---- positioning -----------------------------------------------------------

enum class Seek { FindKey, Locate, Bookmark, Last };

void BM_Seek(benchmark::State &state, Seek seek)
{
    if (skipWithoutBackend(state))
        return;
    data::TableDataset table(*backend(state), benchTable());
    table.open();
    // Bookmarks of rows spread over the table, taken by key beforehand.
    std::vector<data::Bookmark> marks;
    if (seek == Seek::Bookmark)
        for (int i = 0; i < 100; ++i) {
            table.findKey({machineKey(keyNumber(i))});
            marks.push_back(table.bookmark());
        }
    int i = 0;
    for (auto _ : state) {
        switch (seek) {
        case Seek::FindKey: table.findKey({machineKey(keyNumber(i))}); break;
        case Seek::Locate: table.locate(u"EvidCislo"_s, {machineKey(keyNumber(i))}); break;
        case Seek::Bookmark: table.gotoBookmark(marks[size_t(i) % marks.size()]); break;
        case Seek::Last: // from a record anywhere
            table.findKey({machineKey(keyNumber(i))});
            table.last();
            break;
        }
        benchmark::DoNotOptimize(table.field(u"Nazev"_s).value());
        ++i;
    }
}

void BM_SeekKey_Raw(benchmark::State &state)
{
    const RawSqlite &raw = *BenchDatabase::get().raw;
    int i = 0;
    for (auto _ : state) {
        sqlite3_stmt *query =
            raw.prepare(std::string(orderedSelect)
                        + " WHERE \"EvidCislo\" COLLATE cz_ci_ai = ? ORDER BY \"EvidCislo\" "
                          "COLLATE cz_ci_ai, row_seq LIMIT 1");
        const QByteArray key = machineKey(keyNumber(i++)).toUtf8();
        sqlite3_bind_text(query, 1, key.constData(), int(key.size()), SQLITE_TRANSIENT);
        RawSqlite::drain(query);
        sqlite3_finalize(query);
    }
}

// A key's row, then the last one.
void BM_Last_Raw(benchmark::State &state)
{
    const RawSqlite &raw = *BenchDatabase::get().raw;
    int i = 0;
    for (auto _ : state) {
        sqlite3_stmt *key =
            raw.prepare(std::string(orderedSelect)
                        + " WHERE \"EvidCislo\" COLLATE cz_ci_ai = ? ORDER BY \"EvidCislo\" "
                          "COLLATE cz_ci_ai, row_seq LIMIT 1");
        const QByteArray number = machineKey(keyNumber(i++)).toUtf8();
        sqlite3_bind_text(key, 1, number.constData(), int(number.size()), SQLITE_TRANSIENT);
        RawSqlite::drain(key);
        sqlite3_finalize(key);
        sqlite3_stmt *query =
            raw.prepare(std::string(orderedSelect)
                        + " ORDER BY \"EvidCislo\" COLLATE cz_ci_ai DESC, row_seq DESC LIMIT 1");
        RawSqlite::drain(query);
        sqlite3_finalize(query);
    }
}

// ---- scrolling -------------------------------------------------------------

// Scrolls the first range(1) records into the grid model, screen by screen;
// the resident memory it adds is reported.
void BM_Scroll(benchmark::State &state)
{
    if (skipWithoutBackend(state))
        return;
    const int rows = int(state.range(1));
    long grown = 0;
    for (auto _ : state) {
        const long before = residentKb();
        data::TableDataset table(*backend(state), benchTable());
        data::DatasetModel model(table);
        table.open();
        for (int first = 0; first < rows; first += screenful) {
            while (first + screenful > model.rowCount() && model.canFetchMore({}))
                model.fetchMore({});
            readScreenful(model, first);
        }
        grown = std::max(grown, residentKb() - before);
    }
    state.counters["rss_growth_MB"] = double(grown) / 1024.0;
}

void BM_Scroll_Raw(benchmark::State &state)
{
    const RawSqlite &raw = *BenchDatabase::get().raw;
    sqlite3_stmt *query = raw.prepare(
        std::string(orderedSelect) + " ORDER BY \"EvidCislo\" COLLATE cz_ci_ai, row_seq LIMIT ?");
    for (auto _ : state) {
        sqlite3_bind_int(query, 1, int(state.range(0)));
        RawSqlite::drain(query);
    }
    sqlite3_finalize(query);
}

// ---- filters and counts ----------------------------------------------------

void BM_FilterAndCount(benchmark::State &state)
{
    if (skipWithoutBackend(state))
        return;
    db::Connection &connection = *backend(state);
    data::TableDataset table(connection, benchTable());
    table.setFilterCompiler(
        data::DatasetFilter::compiler(connection.dialect(), BenchDatabase::get().clock));
    data::DatasetModel model(table);
    table.open();
    int i = 0;
    for (auto _ : state) {
        table.setFiltered(false);
        table.setFilterText(u"Umisteni = 'Hala %1'"_s.arg(i++ % halls));
        table.setFiltered(true);
        readScreenful(model, 0);
        benchmark::DoNotOptimize(table.recordCount());
    }
}

// The same condition the filter text compiles to, run raw.
void BM_FilterAndCount_Raw(benchmark::State &state)
{
    BenchDatabase &database = BenchDatabase::get();
    const RawSqlite &raw = *database.raw;
    const data::TableDataset table(database.connection, benchTable());
    const data::FilterCompiler compile =
        data::DatasetFilter::compiler(database.connection.dialect(), database.clock);
    int i = 0;
    for (auto _ : state) {
        const auto filter = compile(u"Umisteni = 'Hala %1'"_s.arg(i++ % halls), table, {});
        const std::string where = " WHERE (" + filter->sql().toStdString() + ")";
        for (const std::string &sql :
             {std::string(orderedSelect) + where
                  + " ORDER BY \"EvidCislo\" COLLATE cz_ci_ai, row_seq LIMIT 40",
              "SELECT COUNT(*) FROM \"BenchStroje\"" + where}) {
            sqlite3_stmt *statement = raw.prepare(sql);
            int parameter = 0;
            for (const QVariant &value : filter->values()) {
                const QByteArray text = value.toString().toUtf8();
                sqlite3_bind_text(statement, ++parameter, text.constData(), int(text.size()),
                                  SQLITE_TRANSIENT);
            }
            RawSqlite::drain(statement);
            sqlite3_finalize(statement);
        }
    }
}

void BM_RecordFilterCount(benchmark::State &state)
{
    if (skipWithoutBackend(state))
        return;
    for (auto _ : state) {
        data::TableDataset table(*backend(state), benchTable());
        table.events.onFilterRecord += [](const data::Dataset &d) {
            return d.field(u"Umisteni"_s).asString().endsWith(u'3');
        };
        table.setFiltered(true);
        table.open();
        benchmark::DoNotOptimize(table.recordCount());
    }
}

void BM_RecordFilterCount_Raw(benchmark::State &state)
{
    const RawSqlite &raw = *BenchDatabase::get().raw;
    sqlite3_stmt *query = raw.prepare("SELECT \"Umisteni\" FROM \"BenchStroje\"");
    for (auto _ : state) {
        int count = 0;
        while (sqlite3_step(query) == SQLITE_ROW) {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(query, 0));
            const size_t length = size_t(sqlite3_column_bytes(query, 0));
            count += length > 0 && text[length - 1] == '3';
        }
        sqlite3_reset(query);
        benchmark::DoNotOptimize(count);
    }
    sqlite3_finalize(query);
}

// range(0): 0 SQLite, 1 PostgreSQL.
void backends(benchmark::internal::Benchmark *b)
{
    b->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_FirstScreenful)->Apply(backends);
BENCHMARK(BM_FirstScreenful_Raw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppendOne)->Apply(backends);
BENCHMARK(BM_AppendOne_Raw)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Seek, findKey, Seek::FindKey)->Apply(backends);
BENCHMARK_CAPTURE(BM_Seek, locate, Seek::Locate)->Apply(backends);
BENCHMARK_CAPTURE(BM_Seek, gotoBookmark, Seek::Bookmark)->Apply(backends);
BENCHMARK(BM_SeekKey_Raw)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Seek, last, Seek::Last)->Apply(backends);
BENCHMARK(BM_Last_Raw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Scroll)
    ->Args({0, 100000})
    ->Args({0, tableRows})
    ->Args({1, tableRows})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK(BM_Scroll_Raw)->Arg(tableRows)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_FilterAndCount)->Apply(backends);
BENCHMARK(BM_FilterAndCount_Raw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordFilterCount)->Apply(backends)->Iterations(2);
BENCHMARK(BM_RecordFilterCount_Raw)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
