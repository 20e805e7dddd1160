// The even split of an external-cost invoice (costs::invoices::EvenSplit)
// over the 1,000 or 10,000 records a filter shows among 1,000,000, on
// SQLite. Beside it, in the same run, its floor: the same result by
// set-based statements on a raw connection; the inserts alone (the earlier
// floor) and the read of the filter's records that the split does before its
// writes. The split and its set-based floor on PostgreSQL too (*_Pg, the
// server of VELMARIS_TEST_PG, the rows copied from the SQLite file), the
// floor's statements in the server's dialect beside the SQLite ones, its
// result checked to be the rows the split wrote.
#include "BenchMain.h"
#include "MaintenanceRecords.h"
#include "SeededPostgres.h"

#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "core/data/DatasetFilter.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/schema/tables/SchemaTables.h"
#include "costs/invoices/EvenSplit.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace {

using namespace Qt::StringLiterals;

// The two sizes of a split: the records of one kind each, among the million.
constexpr int smallSplit = 1'000;
constexpr int largeSplit = 10'000;

const char *kindOf(int shown)
{
    return shown == smallSplit ? "Revize" : "Oprava";
}

struct SplitDatabase : bench::MaintenanceRecords
{
    SplitDatabase()
        : MaintenanceRecords("Servis")
    {
        raw->exec("BEGIN");
        sqlite3_stmt *record =
            raw->prepare("INSERT INTO \"Udrzby\" (\"EvidCisloStroje\", "
                         "\"NazevStroje\", \"DruhUdrzby\", \"ProfPC\") VALUES (?, "
                         "'Stroj', ?, ?)");
        for (const int shown : {smallSplit, largeSplit})
            for (int r = 0; r < shown; ++r) {
                const std::string machine = "S" + std::to_string(r / 100);
                sqlite3_bind_text(record, 1, machine.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(record, 2, kindOf(shown), -1, SQLITE_STATIC);
                sqlite3_bind_int(record, 3, 1000 + r % 100);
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
    void undo() { undoSplit(*raw); }

    // The breakdown rows gone, the records' external costs and partners and
    // the invoice's totals as seeded; on either backend.
    template<typename Raw>
    static void undoSplit(const Raw &raw)
    {
        raw.exec("DELETE FROM FEXTNR");
        raw.exec("UPDATE Udrzby SET ExtNaklady = NULL, Partner = NULL WHERE DruhUdrzby IN "
                 "('Oprava', 'Revize')");
        raw.exec("UPDATE FEXTNH SET RozCastka = 0, ZbyvaRoz = Castka");
    }
};

SplitDatabase &database()
{
    static SplitDatabase made;
    return made;
}

bench::SeededPostgres &postgres()
{
    static bench::SeededPostgres made(database().file, bench::allTableNames(), {});
    return made;
}

// What a split of the kind left on PostgreSQL, as one text: the breakdown
// rows in their order (their identities aside: a floor numbers them anew),
// the sum of the records' external costs and their partners, the invoice's
// totals.
std::string splitResult(const bench::RawPostgres &raw, const std::string &kind)
{
    const bench::RawPostgres::Result result = raw.query(
        "SELECT (SELECT string_agg(concat_ws(',', ICF, IDstroje, IDprof, ProfPC, Por, Castka, "
        "CisObj, UcetOprav, Popis, Dodavatel, Datum, NaklStred, TypS1, TypS2, TypS3, TypS4, "
        "TypOpr1, TypOpr2, TypOpr3, TypOpr4, TypOpr5, TypOpr6, Str02, Skupina, Riziko, "
        "OsobniCislo), '|' ORDER BY IDstroje, IDprof, ProfPC, Por) FROM FEXTNR), (SELECT "
        "concat_ws(',', SUM(ExtNaklady), SUM(Partner)) FROM Udrzby WHERE DruhUdrzby = $1), "
        "(SELECT concat_ws(',', RozCastka, ZbyvaRoz) FROM FEXTNH WHERE ICF = 'F1')",
        {kind});
    std::string text;
    for (int c = 0; c < PQnfields(result.get()); ++c)
        text += std::string(PQgetvalue(result.get(), 0, c)) + ';';
    return text;
}

// What the split of each size left on PostgreSQL, for its floor to meet.
std::map<int, std::string> &splitResults()
{
    static std::map<int, std::string> results;
    return results;
}

// The maintenance register's records as its filter shows them: one kind.
struct FilteredRecords
{
    FilteredRecords(SplitDatabase &db, int shown)
        : FilteredRecords(db, db.connection, shown)
    {
    }
    FilteredRecords(SplitDatabase &, core::db::Connection &connection, int shown)
        : records(connection, *core::schema::findTable(u"Udrzby"_s), u"fftUdrzbyAll"_s)
    {
        records.setFilterCompiler(core::data::DatasetFilter::compiler(connection.dialect(), clock));
        records.setIndexName(u"byDatumDes"_s);
        records.setFilterText(u"DruhUdrzby = '"_s + QString::fromLatin1(kindOf(shown)) + u"'"_s);
        records.setFiltered(true);
        records.open();
    }
    core::SystemClock clock;
    core::data::TableDataset records;
};

// The split of the invoice over the filter's records on connection, its
// rows taken out again by undo outside the timing; afterSplit sees each
// split's rows before that.
void evenSplit(benchmark::State &state, core::db::Connection &connection,
               const std::function<void()> &undo, const std::function<void()> &afterSplit = {})
{
    SplitDatabase &db = database();
    core::ScriptedPrompt prompt;
    const costs::invoices::BreakdownUser user;
    FilteredRecords shown(db, connection, int(state.range(0)));
    core::data::TableDataset &records = shown.records;
    int written = 0;
    for (auto _ : state) {
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        written = costs::invoices::EvenSplit(connection, prompt, user)
                      .Generovatrozpis2Click(u"F1"_s, records);
        state.PauseTiming();
        if (afterSplit)
            afterSplit();
        undo();
        state.ResumeTiming();
    }
    state.counters["rows"] = written;
    state.counters["per_record_us"] = benchmark::Counter(
        double(written) * double(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
    if (written == 0)
        state.SkipWithError(prompt.texts().join(u"|"_s).toStdString().c_str());
}

void BM_EvenSplit(benchmark::State &state)
{
    evenSplit(state, database().connection, [] { database().undo(); });
}

void BM_EvenSplit_Pg(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (!pg)
        return;
    const int shown = int(state.range(0));
    evenSplit(
        state, pg->connection, [pg] { SplitDatabase::undoSplit(*pg->raw); },
        [pg, shown] { splitResults()[shown] = splitResult(*pg->raw, kindOf(shown)); });
}

// The floor's statements, in the dialect of SQLite or of PostgreSQL.
struct SplitStatements
{
    SplitStatements(const std::string &kind, bool postgres);
    std::string choose;
    std::string counted;
    std::string rows; // the one share bound as the first value
    std::string costs;
    std::string invoice;
};

// Floor: the same result set-based on a raw connection, in one transaction:
// the filter's records chosen once, in the register's order (the filter
// tested on an index holding its column, only the chosen rows read), into a
// temporary table with their numbers and locks; their count and locks read;
// their breakdown rows written by one INSERT … SELECT with the same columns
// from the records and their machines; their external costs (the sum of their
// rows, found by the rows' index) and missing partners by one UPDATE; the
// invoice's totals by one more.
SplitStatements::SplitStatements(const std::string &kind, bool postgres)
{
    choose = "CREATE TEMP TABLE chosen AS SELECT row_seq AS id, Zamek AS lock, ROW_NUMBER() OVER "
             "(ORDER BY Datum DESC, row_seq) AS n FROM Udrzby WHERE row_seq IN (SELECT row_seq "
             "FROM Udrzby WHERE DruhUdrzby = '"
        + kind + "' COLLATE cz_ci_ai)";
    // The lock is a flag: a number on SQLite, a truth on PostgreSQL.
    counted = postgres ? "SELECT COUNT(*), COALESCE(BOOL_OR(lock), false) FROM chosen"
                       : "SELECT COUNT(*), MAX(lock) FROM chosen";
    rows = std::string("INSERT INTO FEXTNR (ICF, IDstroje, IDprof, ProfPC, Por, Castka, CisObj, "
                       "UcetOprav, Popis, Dodavatel, Datum, NaklStred, TypS1, TypS2, TypS3, "
                       "TypS4, TypOpr1, TypOpr2, TypOpr3, TypOpr4, TypOpr5, TypOpr6, Str02, "
                       "Skupina, Riziko, OsobniCislo) SELECT 'F1', R.EvidCisloStroje, "
                       "R.DruhUdrzby, R.ProfPC, ")
        + (postgres ? "LEAST(R.n, 255), $1::bigint" : "MIN(R.n, 255), ?")
        + ", NULL, NULL, NULL, 7, '2025-01-02', NULL, R.Typ1S, R.Typ2S, R.Typ3S, R.Typ4S, "
          "R.TypOpr1, R.TypOpr2, R.TypOpr3, R.TypOpr4, R.TypOpr5, R.TypOpr6, "
          "NULLIF(SUBSTR(R.Grp, 1, 7), ''), NULLIF(SUBSTR(COALESCE(R.Grp, '') || "
          "COALESCE(R.TypOpr1, ''), 1, 47), ''), R.RizikoS, NULL FROM (SELECT U.EvidCisloStroje, "
          "U.DruhUdrzby, U.ProfPC, U.Typ1S, U.Typ2S, U.Typ3S, U.Typ4S, U.TypOpr1, U.TypOpr2, "
          "U.TypOpr3, U.TypOpr4, U.TypOpr5, U.TypOpr6, U.RizikoS, C.n, (SELECT MIN(M.Str02) FROM "
          "Stroje M WHERE M."
        + bench::keyCollated("EvidCislo", u"Stroje"_s, u"byEvidCisloAsc"_s)
        + " = U.EvidCisloStroje) AS Grp FROM chosen C JOIN Udrzby U ON U.row_seq = C.id) R";
    costs = "UPDATE Udrzby SET ExtNaklady = (SELECT COALESCE(SUM(R.Castka), 0) FROM FEXTNR R "
            "WHERE R."
        + bench::keyCollated("IDstroje", u"FEXTNR"_s, u"byUdr"_s, 0)
        + " = Udrzby.EvidCisloStroje AND R."
        + bench::keyCollated("IDprof", u"FEXTNR"_s, u"byUdr"_s, 1)
        + " = Udrzby.DruhUdrzby AND R.ProfPC = Udrzby.ProfPC), Partner = CASE WHEN "
          "COALESCE(Partner, 0) = 0 THEN 7 ELSE Partner END WHERE row_seq IN (SELECT id FROM "
          "chosen)";
    invoice = "UPDATE FEXTNH SET RozCastka = COALESCE(MimoUdrzbuKc, 0) + (SELECT SUM(Castka) FROM "
              "FEXTNR WHERE ICF = 'F1'), ZbyvaRoz = Castka - COALESCE(MimoUdrzbuKc, 0) - (SELECT "
              "SUM(Castka) FROM FEXTNR WHERE ICF = 'F1') WHERE ICF = 'F1'";
}

// Floor: the same result set-based on a raw connection, in one transaction:
// the filter's records chosen once, in the register's order (the filter
// tested on an index holding its column, only the chosen rows read), into a
// temporary table with their numbers and locks; their count and locks read;
// their breakdown rows written by one INSERT … SELECT with the same columns
// from the records and their machines; their external costs (the sum of their
// rows, found by the rows' index) and missing partners by one UPDATE; the
// invoice's totals by one more.
void BM_EvenSplit_SetBased(benchmark::State &state)
{
    SplitDatabase &db = database();
    const SplitStatements statements(kindOf(int(state.range(0))), false);
    for (auto _ : state) {
        db.raw->exec("BEGIN");
        db.raw->exec(statements.choose);
        sqlite3_stmt *counted = db.raw->prepare(statements.counted);
        sqlite3_step(counted);
        const sqlite3_int64 n = sqlite3_column_int64(counted, 0);
        const bool locked = sqlite3_column_int(counted, 1) != 0;
        sqlite3_finalize(counted);
        if (n == 0 || locked) {
            state.SkipWithError("nothing to split");
            return;
        }
        sqlite3_stmt *insert = db.raw->prepare(statements.rows);
        sqlite3_bind_int64(insert, 1, 10000000000LL / n);
        const bool inserted = sqlite3_step(insert) == SQLITE_DONE;
        sqlite3_finalize(insert);
        if (!inserted) {
            state.SkipWithError("the breakdown rows were not written");
            return;
        }
        db.raw->exec(statements.costs);
        db.raw->exec(statements.invoice);
        db.raw->exec("DROP TABLE chosen");
        db.raw->exec("COMMIT");
        state.PauseTiming();
        db.undo();
        state.ResumeTiming();
    }
    state.counters["rows"] = double(state.range(0));
}

// The same through libpq, each statement one round trip as the count must
// be read before the rows are written; after each round the rows are
// checked to be those the split wrote.
void BM_EvenSplit_Pg_SetBased(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (!pg)
        return;
    const int shown = int(state.range(0));
    if (splitResults().count(shown) == 0) {
        state.SkipWithError("runs after BM_EvenSplit_Pg, which keeps what it wrote");
        return;
    }
    const bench::RawPostgres &raw = *pg->raw;
    const SplitStatements statements(kindOf(shown), true);
    bool same = true;
    for (auto _ : state) {
        raw.exec("BEGIN");
        raw.exec(statements.choose);
        const bench::RawPostgres::Result counted = raw.query(statements.counted);
        const long long n = std::stoll(PQgetvalue(counted.get(), 0, 0));
        if (n == 0 || PQgetvalue(counted.get(), 0, 1)[0] == 't') {
            raw.exec("ROLLBACK");
            state.SkipWithError("nothing to split");
            return;
        }
        raw.query(statements.rows, {std::to_string(10000000000LL / n)});
        raw.exec(statements.costs);
        raw.exec(statements.invoice);
        raw.exec("DROP TABLE chosen");
        raw.exec("COMMIT");
        state.PauseTiming();
        same = same && splitResult(raw, kindOf(shown)) == splitResults()[shown];
        SplitDatabase::undoSplit(raw);
        state.ResumeTiming();
    }
    if (!same)
        state.SkipWithError("the floor left other rows than BM_EvenSplit_Pg");
    state.counters["rows"] = double(shown);
}

// The earlier floor, kept for comparison: the same number of breakdown rows
// inserted raw by one prepared statement, nothing read or updated.
void BM_EvenSplit_InsertsOnly(benchmark::State &state)
{
    SplitDatabase &db = database();
    const int shown = int(state.range(0));
    sqlite3_stmt *row = db.raw->prepare(
        "INSERT INTO \"FEXTNR\" (\"ICF\", \"IDstroje\", \"IDprof\", \"ProfPC\", \"Por\", "
        "\"Castka\", \"CisObj\", \"UcetOprav\", \"Popis\", \"Dodavatel\", \"Datum\", "
        "\"NaklStred\", \"TypS1\", \"TypS2\", \"TypS3\", \"TypS4\", \"TypOpr1\", \"TypOpr2\", "
        "\"TypOpr3\", \"TypOpr4\", \"TypOpr5\", \"TypOpr6\", \"Str02\", \"Skupina\", \"Riziko\", "
        "\"OsobniCislo\") VALUES ('F1', ?, ?, ?, ?, 1000000, NULL, NULL, NULL, 7, "
        "'2025-01-02', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
        "NULL, NULL, NULL)");
    for (auto _ : state) {
        db.raw->exec("BEGIN");
        for (int r = 0; r < shown; ++r) {
            const std::string machine = "S" + std::to_string(r / 100);
            sqlite3_bind_text(row, 1, machine.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(row, 2, kindOf(shown), -1, SQLITE_STATIC);
            sqlite3_bind_int(row, 3, 1000 + r % 100);
            sqlite3_bind_int(row, 4, r + 1);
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
// million (the filter compares text in a collation no index holds, so it
// visits every record), their locks and identities.
void BM_EvenSplit_FilterRead(benchmark::State &state)
{
    SplitDatabase &db = database();
    FilteredRecords shown(db, int(state.range(0)));
    qsizetype read = 0;
    for (auto _ : state)
        read = shown.records.shownRows(u"Zamek"_s)->size();
    state.counters["rows"] = double(read);
}

void sizes(benchmark::internal::Benchmark *b)
{
    b->Arg(smallSplit)
        ->Arg(largeSplit)
        ->ArgName("records")
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
}

BENCHMARK(BM_EvenSplit)->Apply(sizes);
BENCHMARK(BM_EvenSplit_SetBased)->Apply(sizes);
BENCHMARK(BM_EvenSplit_InsertsOnly)->Apply(sizes);
BENCHMARK(BM_EvenSplit_FilterRead)->Apply(sizes);
BENCHMARK(BM_EvenSplit_Pg)->Apply(sizes);
BENCHMARK(BM_EvenSplit_Pg_SetBased)->Apply(sizes);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
