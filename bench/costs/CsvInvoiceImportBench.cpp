// The plain CSV invoice import on SQLite: 5,000, 10,000, 20,000 and 200,000 new
// invoices of one known supplier over 20,000 stored ones, each run in its
// own transaction as the program's import does, the database file put back
// outside the timing. Beside it, in the same run, its floor: the same rows
// inserted through the SQLite C API by one statement prepared once
// (*_RawInserts), the least any import of them does. The 20,000 lines on
// PostgreSQL too (*_Pg, the server of VELMARIS_TEST_PG, the rows copied from
// the SQLite file as seeded), its rows taken out again outside the timing,
// beside the same rows written by one set-based INSERT … SELECT through
// libpq (*_Pg_SetBased), checked to leave the rows the import left.
#include "BenchMain.h"
#include "ProgramDatabase.h"
#include "RawSqlite.h"
#include "RestorableDatabase.h"
#include "RowSeeder.h"
#include "SeededPostgres.h"
#include "SilentPrompt.h"

#include "core/db/Connection.h"
#include "core/log/VypisLog.h"
#include "costs/invoices/CsvInvoiceImport.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <optional>
#include <string>

using namespace Qt::StringLiterals;
using costs::invoices::CsvInvoiceImport;

namespace {

constexpr int storedInvoices = 20000;

std::string invoiceNumber(const char *prefix, int n)
{
    return prefix + std::to_string(100000 + n);
}

const QStringList tables{u"FEXTNH"_s, u"FEXTNR"_s, u"Partneri"_s};

struct BenchDatabase
{
    bench::RestorableDatabase files{
        u"invoices.sqlite"_s, tables, [](const QString &file) {
            bench::seedRows(file, "Partneri",
                            "INSERT INTO \"Partneri\" (\"KodABRA\", \"Nazev\") VALUES ('AB1', "
                            "'Servis')",
                            1, [](sqlite3_stmt *, int) {});
            bench::seedRows(file, "FEXTNH",
                            "INSERT INTO \"FEXTNH\" (\"ICF\", \"VS\", \"Castka\", \"Datum\", "
                            "\"RozCastka\", \"ZbyvaRoz\") VALUES (?, 'V', 10000, "
                            "'2025-01-02T00:00:00.000', 0, 10000)",
                            storedInvoices, [](sqlite3_stmt *insert, int n) {
                                bench::bindText(insert, 1, invoiceNumber("S", n));
                            });
        }};
    core::db::Connection &connection = files.connection;
    std::optional<bench::RawSqlite> &raw = files.raw;

    void restore() { files.restore(); }
};

BenchDatabase &database()
{
    static BenchDatabase instance;
    return instance;
}

// A header line, then the lines of new invoices.
QByteArray csv(int lines)
{
    QByteArray content = "Firma;Nazev;Mesto;ICO;VS;ICF;Castka;Celkem;Datum;Ozn\r\n";
    for (int n = 0; n < lines; ++n)
        content += "AB1;Servis;Brno;111;V" + QByteArray::number(n) + ";"
            + QByteArray::fromStdString(invoiceNumber("N", n))
            + ";1200,50;1452,60;02.01.2025;J\r\n";
    return content;
}

// The same rows on PostgreSQL, copied from the file as seeded; what the
// import writes to the invoices, the partners and the counters recorded.
bench::SeededPostgres &postgres()
{
    static bench::SeededPostgres instance(
        database().files.seeded, tables,
        {{core::schema::sqlnames::counters.toStdString(), {}}, {"FEXTNH", {}}, {"Partneri", {}}});
    return instance;
}

// The plain import of content on connection; whether it said it was done.
bool import(core::db::Connection &connection, const QByteArray &content)
{
    bench::SilentPrompt prompt(core::Prompt::Answer::Yes);
    costs::invoices::BreakdownUser user;
    user.login = u"bench"_s;
    core::log::VypisLog log;
    return CsvInvoiceImport(connection, prompt, log, user,
                            QDateTime(QDate(2025, 1, 3), QTime(8, 0)))
        .run(content, CsvInvoiceImport::Mode::Plain);
}

void BM_CsvInvoiceImport(benchmark::State &state)
{
    BenchDatabase &bench = database();
    const QByteArray content = csv(int(state.range(0)));
    for (auto _ : state) {
        const bool done = import(bench.connection, content);
        state.PauseTiming();
        if (!done
            || bench.connection.scalar(u"SELECT COUNT(*) FROM FEXTNH"_s).toInt()
                != storedInvoices + state.range(0))
            state.SkipWithError("the import did not write its invoices");
        bench.restore();
        state.ResumeTiming();
    }
    state.counters["lines"] = double(state.range(0));
}

void BM_CsvInvoiceImport_RawInserts(benchmark::State &state)
{
    BenchDatabase &bench = database();
    const int lines = int(state.range(0));
    for (auto _ : state) {
        bench.raw->exec("BEGIN IMMEDIATE");
        sqlite3_stmt *insert = bench.raw->prepare(
            "INSERT INTO \"FEXTNH\" (\"ICF\", \"VS\", \"Dodavatel\", \"Castka\", \"CelkCastka\", "
            "\"Datum\", \"Ozn\", \"RozCastka\", \"ZbyvaRoz\") VALUES (?, ?, 1, 12005000, "
            "14526000, '2025-01-02T00:00:00.000', 'J', 0, 12005000)");
        for (int n = 0; n < lines; ++n) {
            bench::bindText(insert, 1, invoiceNumber("N", n));
            bench::bindText(insert, 2, "V" + std::to_string(n));
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        bench.raw->exec("COMMIT");
        state.PauseTiming();
        bench.restore();
        state.ResumeTiming();
    }
    state.counters["lines"] = double(lines);
}

void BM_CsvInvoiceImport_Pg(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (!pg)
        return;
    const QByteArray content = csv(int(state.range(0)));
    bench::timeRecordedCase(
        state, *pg->writes,
        [&]() -> std::optional<std::string> {
            if (import(pg->connection, content))
                return std::nullopt;
            return "the import did not finish";
        },
        [&] {
            return pg->connection.scalar(u"SELECT COUNT(*) FROM FEXTNH"_s).toInt()
                == storedInvoices + state.range(0);
        },
        "the import did not write its invoices");
    state.counters["lines"] = double(state.range(0));
}

// The import's new invoices by one statement in one transaction, numbered
// in the file's order; outside the timing they are checked to be the rows
// the import wrote (identities included), then taken out again.
void BM_CsvInvoiceImport_Pg_SetBased(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (!pg)
        return;
    if (!pg->writes->recorded()) {
        state.SkipWithError("runs after BM_CsvInvoiceImport_Pg, which records what it writes");
        return;
    }
    const std::string lines = std::to_string(state.range(0));
    bool same = true;
    for (auto _ : state) {
        pg->raw->exec("BEGIN");
        pg->raw->query(
            "INSERT INTO FEXTNH (ICF, VS, Dodavatel, Castka, CelkCastka, Datum, Ozn, RozCastka, "
            "ZbyvaRoz) SELECT 'N' || (100000 + n), 'V' || n, 1, 12005000, 14526000, "
            "'2025-01-02T00:00:00', 'J', 0, 12005000 FROM generate_series(0, $1::int - 1) n "
            "ORDER BY n",
            {lines});
        pg->raw->exec("COMMIT");
        state.PauseTiming();
        same = same && pg->writes->matches();
        pg->writes->undo();
        state.ResumeTiming();
    }
    if (!same)
        state.SkipWithError("the floor left other rows than BM_CsvInvoiceImport_Pg");
    state.counters["lines"] = double(state.range(0));
}

BENCHMARK(BM_CsvInvoiceImport)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
// A file near the import's size limit (about 15 MiB).
BENCHMARK(BM_CsvInvoiceImport)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CsvInvoiceImport_RawInserts)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_CsvInvoiceImport_RawInserts)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_CsvInvoiceImport_Pg)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CsvInvoiceImport_Pg_SetBased)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
