// The ERP stock refresh on SQLite: 100,000 store rows answered by the ERP
// system (25,000 materials of 4 stores each, asked in batches of 2000
// codes) written over the same stock rows, then each material's quantity
// and price rebuilt from its stores. The ERP system is an in-memory stand-in
// that answers every asked code at once. Each iteration commits its own
// transaction, as the program does; the database file is put back outside
// the timing. Beside it, in the same run, its floor: the same store rows and
// totals written through the SQLite C API with statements prepared once
// (*_RawUpdates). The same on PostgreSQL (*_Pg, the server of
// VELMARIS_TEST_PG, the rows copied from the SQLite file), the refresh put
// back outside the timing, its floor the rows it wrote written again through
// libpq in one transaction sent at once and checked to stand as it left them
// (*_Pg_Raw).
#include "BenchMain.h"
#include "RawSqlite.h"
#include "RestorableDatabase.h"
#include "RowSeeder.h"
#include "SeededPostgres.h"
#include "SilentPrompt.h"

#include "core/db/Connection.h"
#include "stock/sap/SapRfc.h"
#include "stock/sap/SapStockRefresh.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int materials = 25000;
constexpr int stores = 4;

std::string store(int s)
{
    return "S" + std::to_string(s);
}

// A table of cells by row and column, both from 1.
class Table final : public stock::sap::SapTable
{
public:
    int rowCount() const override { return int(m_rows.size()); }
    int appendRow() override
    {
        m_rows.emplace_back();
        return int(m_rows.size());
    }
    void setValue(int row, int column, const QVariant &value) override
    {
        m_rows[size_t(row - 1)][column] = value;
    }
    QVariant value(int row, int column) const override
    {
        const auto &cells = m_rows[size_t(row - 1)];
        const auto cell = cells.find(column);
        return cell == cells.end() ? QVariant() : cell->second;
    }

private:
    std::vector<std::map<int, QVariant>> m_rows;
};

// Answers every asked material with its four stores, 7 pieces worth 70.
class StockModule final : public stock::sap::SapFunction
{
public:
    stock::sap::SapTable &table(const QString &name) override
    {
        return name == u"I_MATNR"_s ? m_asked : m_answer;
    }
    bool call() override
    {
        for (int r = 1; r <= m_asked.rowCount(); ++r)
            for (int s = 0; s < stores; ++s) {
                const int row = m_answer.appendRow();
                m_answer.setValue(row, 1, m_asked.value(r, 1));
                m_answer.setValue(row, 4, QString::fromStdString(store(s)));
                m_answer.setValue(row, 6, 7.0);
                m_answer.setValue(row, 7, u"70"_s);
            }
        return true;
    }
    QString exception() const override { return {}; }

private:
    Table m_asked;
    Table m_answer;
};

class Erp final : public stock::sap::SapRfc
{
public:
    bool logOn() override { return true; }
    std::unique_ptr<stock::sap::SapFunction> function(const QString &) override
    {
        return std::make_unique<StockModule>();
    }
};

const QStringList tables{u"MatCis"_s, u"SkladStav"_s};

struct BenchDatabase
{
    bench::RestorableDatabase files{
        u"sapstock.sqlite"_s, tables, [](const QString &file) {
            bench::seedRows(file, "MatCis",
                            "INSERT INTO \"MatCis\" (\"KodMat\", \"NazevMat\", "
                            "\"Mnozstvi\", \"Cena\") VALUES (?, 'Díl', 100, 50000)",
                            materials, [](sqlite3_stmt *insert, int m) {
                                bench::bindText(insert, 1, bench::materialCode(m));
                            });
            bench::seedRows(file, "SkladStav",
                            "INSERT INTO \"SkladStav\" (\"KodMat\", \"CisSklad\", "
                            "\"Mnozstvi\", \"Cena\") VALUES (?, ?, 10, 50000)",
                            materials * stores, [](sqlite3_stmt *insert, int i) {
                                bench::bindText(insert, 1, bench::materialCode(i / stores));
                                bench::bindText(insert, 2, store(i % stores));
                            });
        }};
    core::db::Connection &connection = files.connection;
    std::optional<bench::RawSqlite> &raw = files.raw;
    QStringList codes;

    BenchDatabase()
    {
        for (int m = 0; m < materials; ++m)
            codes << QString::fromStdString(bench::materialCode(m));
    }
    void restore() { files.restore(); }
};

BenchDatabase &database()
{
    static BenchDatabase instance;
    return instance;
}

// The same rows on PostgreSQL, copied from the SQLite file as seeded; the
// refresh writes every row of both tables.
bench::SeededPostgres &postgres()
{
    static bench::SeededPostgres instance(database().files.seeded, tables,
                                          {{"MatCis", {}}, {"SkladStav", {}}});
    return instance;
}

void BM_SapStockRefresh(benchmark::State &state)
{
    BenchDatabase &bench = database();
    bench::SilentPrompt prompt;
    Erp erp;
    for (auto _ : state) {
        if (!stock::sap::SapStockRefresh(bench.connection, prompt, erp).run(bench.codes))
            state.SkipWithError("the refresh failed");
        state.PauseTiming();
        bench.restore();
        state.ResumeTiming();
    }
    state.counters["store_rows"] = materials * stores;
}

// The refresh's writes by hand: each store row by key, then each material's
// total and price.
void BM_SapStockRefresh_RawUpdates(benchmark::State &state)
{
    BenchDatabase &bench = database();
    const std::string material = bench::keyCollated("\"KodMat\"", u"SkladStav"_s, u"byKodMat"_s);
    const std::string storeKey = material + " = ? AND "
        + bench::keyCollated("\"CisSklad\"", u"SkladStav"_s, u"byKodMat"_s, 1) + " = ?";
    for (auto _ : state) {
        bench.raw->exec("BEGIN IMMEDIATE");
        sqlite3_stmt *level = bench.raw->prepare(
            "UPDATE \"SkladStav\" SET \"Mnozstvi\" = ?, \"Cena\" = ? WHERE " + storeKey);
        sqlite3_stmt *total = bench.raw->prepare(
            "UPDATE \"MatCis\" SET \"Mnozstvi\" = ?, \"Cena\" = ? WHERE "
            + bench::keyCollated("\"KodMat\"", u"MatCis"_s, u"byKodMat"_s) + " = ?");
        for (int m = 0; m < materials; ++m) {
            const std::string code = bench::materialCode(m);
            for (int s = 0; s < stores; ++s) {
                sqlite3_bind_double(level, 1, 7);
                sqlite3_bind_int64(level, 2, 100000);
                bench::bindText(level, 3, code);
                bench::bindText(level, 4, store(s));
                sqlite3_step(level);
                sqlite3_reset(level);
            }
            sqlite3_bind_double(total, 1, 7.0 * stores);
            sqlite3_bind_int64(total, 2, 100000);
            bench::bindText(total, 3, code);
            sqlite3_step(total);
            sqlite3_reset(total);
        }
        sqlite3_finalize(total);
        sqlite3_finalize(level);
        bench.raw->exec("COMMIT");
        state.PauseTiming();
        bench.restore();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_SapStockRefresh)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SapStockRefresh_RawUpdates)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SapStockRefresh_Pg(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (!pg)
        return;
    bench::SilentPrompt prompt;
    Erp erp;
    bool refreshed = false;
    bench::timeRecordedCase(
        state, *pg->writes,
        [&]() -> std::optional<std::string> {
            refreshed =
                stock::sap::SapStockRefresh(pg->connection, prompt, erp).run(database().codes);
            return std::nullopt;
        },
        [&] { return refreshed; }, "the refresh failed");
    state.counters["store_rows"] = materials * stores;
}

void BM_SapStockRefresh_Pg_Raw(benchmark::State &state)
{
    if (bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres()))
        bench::timeRecordedWrites(state, *pg->writes, "BM_SapStockRefresh_Pg");
}

BENCHMARK(BM_SapStockRefresh_Pg)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SapStockRefresh_Pg_Raw)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
