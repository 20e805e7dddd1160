// The even split of an external-cost invoice (costs::invoices::EvenSplit)
// over 10,000 records a filter shows among 1,000,000, on SQLite. Beside it, in
// the same run, its floor: the same 10,000 breakdown rows inserted raw through
// the C API with one prepared statement in one transaction; and the read of
// the filter's records that the split does before its writes.
#include "BenchMain.h"
#include "MaintenanceRecords.h"

#include "core/app/Clock.h"
#include "core/app/LocalTimeZone.h"
#include "core/app/ScriptedPrompt.h"
#include "core/data/DatasetFilter.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/schema/tables/SchemaTables.h"
#include "costs/invoices/EvenSplit.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <stdexcept>
#include <string>

namespace {

using namespace Qt::StringLiterals;

constexpr int shown = 10'000;

struct SplitDatabase : bench::MaintenanceRecords
{
    SplitDatabase()
        : MaintenanceRecords("Servis")
    {
        raw->exec("BEGIN");
        sqlite3_stmt *record =
            raw->prepare("INSERT INTO \"Udrzby\" (\"EvidCisloStroje\", "
                         "\"NazevStroje\", \"DruhUdrzby\", \"ProfPC\") VALUES (?, "
                         "'Stroj', 'Oprava', ?)");
        for (int r = 0; r < shown; ++r) {
            const std::string machine = "S" + std::to_string(r / 100);
            sqlite3_bind_text(record, 1, machine.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(record, 2, 1000 + r % 100);
            if (sqlite3_step(record) != SQLITE_DONE)
                throw std::runtime_error(sqlite3_errmsg(sqlite3_db_handle(record)));
            sqlite3_reset(record);
        }
        sqlite3_finalize(record);
        raw->exec("INSERT INTO \"FEXTNH\" (\"ICF\", \"VS\", \"Castka\", \"RozCastka\", "
                  "\"ZbyvaRoz\", \"Datum\", \"Dodavatel\") VALUES ('F1', 'F1', 10000000000, 0, "
                  "10000000000, '2025-01-02T00:00:00', 7)");
        raw->exec("COMMIT");
    }
    void undo()
    {
        raw->exec("DELETE FROM \"FEXTNR\"");
        raw->exec("UPDATE \"Udrzby\" SET \"ExtNaklady\" = NULL, \"Partner\" = NULL WHERE "
                  "\"DruhUdrzby\" = 'Oprava'");
    }
};

SplitDatabase &database()
{
    static SplitDatabase made;
    return made;
}

// The maintenance register's records as its filter shows them.
struct FilteredRecords
{
    explicit FilteredRecords(SplitDatabase &db)
        : records(db.connection, *core::schema::findTable(u"Udrzby"_s), u"fftUdrzbyAll"_s)
    {
        records.setFilterCompiler(
            core::data::DatasetFilter::compiler(db.connection.dialect(), clock));
        records.setIndexName(u"byDatumDes"_s);
        records.setFilterText(u"DruhUdrzby = 'Oprava'"_s);
        records.setFiltered(true);
        records.open();
    }
    core::SystemClock clock;
    core::data::TableDataset records;
};

void BM_EvenSplit(benchmark::State &state)
{
    SplitDatabase &db = database();
    core::ScriptedPrompt prompt;
    const costs::invoices::BreakdownUser user;
    FilteredRecords shown(db);
    core::data::TableDataset &records = shown.records;
    int written = 0;
    for (auto _ : state) {
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        written = costs::invoices::EvenSplit(db.connection, prompt, user)
                      .Generovatrozpis2Click(u"F1"_s, records);
        state.PauseTiming();
        db.undo();
        state.ResumeTiming();
    }
    state.counters["rows"] = written;
    if (written == 0)
        state.SkipWithError(prompt.texts().join(u"|"_s).toStdString().c_str());
}

// Floor: the same rows, raw.
void BM_EvenSplit_Raw(benchmark::State &state)
{
    SplitDatabase &db = database();
    sqlite3_stmt *row = db.raw->prepare(
        "INSERT INTO \"FEXTNR\" (\"ICF\", \"IDstroje\", \"IDprof\", \"ProfPC\", \"Por\", "
        "\"Castka\", \"CisObj\", \"UcetOprav\", \"Popis\", \"Dodavatel\", \"Datum\", "
        "\"NaklStred\", \"TypS1\", \"TypS2\", \"TypS3\", \"TypS4\", \"TypOpr1\", \"TypOpr2\", "
        "\"TypOpr3\", \"TypOpr4\", \"TypOpr5\", \"TypOpr6\", \"Str02\", \"Skupina\", \"Riziko\", "
        "\"OsobniCislo\") VALUES ('F1', ?, 'Oprava', ?, ?, 1000000, NULL, NULL, NULL, 7, "
        "'2025-01-02', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
        "NULL, NULL, NULL)");
    for (auto _ : state) {
        db.raw->exec("BEGIN");
        for (int r = 0; r < shown; ++r) {
            const std::string machine = "S" + std::to_string(r / 100);
            sqlite3_bind_text(row, 1, machine.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(row, 2, 1000 + r % 100);
            sqlite3_bind_int(row, 3, r + 1);
            sqlite3_step(row);
            sqlite3_reset(row);
        }
        db.raw->exec("COMMIT");
        state.PauseTiming();
        db.undo();
        state.ResumeTiming();
    }
    sqlite3_finalize(row);
    state.counters["rows"] = shown;
}

// What every split reads before it asks: the filter's records over the
// million (the filter compares text in a collation no index of the bench
// holds, so it visits every record), their locks and identities.
void BM_EvenSplit_FilterRead(benchmark::State &state)
{
    SplitDatabase &db = database();
    FilteredRecords shown(db);
    qsizetype read = 0;
    for (auto _ : state)
        read = shown.records.shownRows(u"Zamek"_s)->size();
    state.counters["rows"] = double(read);
}

BENCHMARK(BM_EvenSplit)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_EvenSplit_Raw)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_EvenSplit_FilterRead)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    core::pinLocalTimeZone();
    return bench::runBenchmarks(argc, argv);
}
