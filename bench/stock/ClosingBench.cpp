// The closing of a stock period on SQLite and on PostgreSQL (*_Pg, the
// server of VELMARIS_TEST_PG, the rows copied from the SQLite file): the FIFO valuation of 100,000
// issue lines (1,000 documents of 100 lines, one material each) against the
// 1,000,000 receipt layers the period before left (ten per material), the
// monthly totals of the same 100,000 materials, and the accounting closing's
// carrying of their 100,000 closing states into the next period. Each iteration runs inside a
// transaction the benchmark rolls back afterwards. Beside each, in the same
// run, its floor: the same result as a few set-based statements through the
// SQLite C API (*_SetBased); the valuation also beside one ordered scan of
// the layers and lines it values, its split worked out in memory and
// written nowhere (*_OrderedScan), the least any FIFO valuation reads. Each
// case and its floors are checked to leave the same line values (on
// PostgreSQL the same rows the case wrote, summed up by the server).
#include "BenchMain.h"
#include "RawSqlite.h"
#include "RolledBack.h"
#include "FloorDialect.h"
#include "PgRolledBackSteps.h"
#include "PgTableDigest.h"
#include "RowSeeder.h"
#include "SeededDatabase.h"
#include "SeededPostgres.h"

#include "core/app/ScriptedPrompt.h"
#include "core/db/Connection.h"
#include "stock/closing/ClosingRun.h"
#include "stock/closing/ClosingSettings.h"
#include "stock/closing/FifoValuation.h"
#include "stock/closing/MonthlyTotals.h"
#include "stock/closing/OpeningCarry.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cmath>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int materials = 100000;
constexpr int layersEach = 10;
constexpr int linesPerDocument = 100;
constexpr qint64 unitsPerWhole = 10000;

qint64 priceOf(int layer)
{
    return (10 + layer % 90) * unitsPerWhole;
}

void fill(const QString &file)
{
    bench::seedRows(file, "MatCis",
                    "INSERT INTO \"MatCis\" (\"KodMat\", \"NazevMat\", \"SklUcet\") "
                    "VALUES (?, 'Díl', '112')",
                    materials, [](sqlite3_stmt *insert, int m) {
                        bench::bindText(insert, 1, bench::materialCode(m));
                    });
    bench::seedRows(file, "SklPrijPol",
                    "INSERT INTO \"SklPrijPol\" (\"Uco\", \"Sklad\", \"KodMat\", \"PrijPC\", "
                    "\"UcoVznik\", \"CDoklVznik\", \"JeZprev\", \"CenaMJ\", \"Prijato\", "
                    "\"PrijZprev\", \"Vydano\", \"Prevedeno\") "
                    "VALUES ('202402', '01', ?, ?, '202401', 1, 0, ?, 10, 0, 0, 0)",
                    materials * layersEach, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, bench::materialCode(i / layersEach));
                        sqlite3_bind_int(insert, 2, i % layersEach + 1);
                        sqlite3_bind_int64(insert, 3, priceOf(i));
                    });
    // Each material opens the month with its layers' 100 pieces.
    bench::seedRows(file, "SkladSmStavUco",
                    "INSERT INTO \"SkladSmStavUco\" (\"UcO\", \"KodMat\", \"SklUcet\", "
                    "\"PocStav\", \"PocStavKc\", \"Prijem\", \"PrijemKc\", \"StorVydMi\", "
                    "\"StorVydMiKc\", \"PrumCena\", \"Vydej\", \"StorPriMi\", \"PocDoklR\", "
                    "\"VydejKcFIFO\", \"StorPriMiKcFIFO\") "
                    "VALUES ('202403', ?, '112', 100, ?, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)",
                    materials, [](sqlite3_stmt *insert, int m) {
                        bench::bindText(insert, 1, bench::materialCode(m));
                        sqlite3_bind_int64(insert, 2, 100 * priceOf(m));
                    });
    bench::seedRows(file, "SklDokR",
                    "INSERT INTO \"SklDokR\" (\"CDokl\", \"Zn\", \"Sklad\", \"Por\", "
                    "\"KodPol\", \"Prijem\", \"Vydej\", \"Prevod\", \"FakCena\", \"CenaMJ\", "
                    "\"Uco\", \"DrP\", \"DatumPoh\") "
                    "VALUES (?, 'V', '01', ?, ?, 0, 15, 0, 0, 0, '202403', 'V1', "
                    "'2024-03-10T08:00:00')",
                    materials, [](sqlite3_stmt *insert, int i) {
                        sqlite3_bind_int(insert, 1, i / linesPerDocument + 1);
                        sqlite3_bind_int(insert, 2, i % linesPerDocument + 1);
                        bench::bindText(insert, 3, bench::materialCode(i));
                    });
    bench::RawSqlite raw(file);
    raw.exec("BEGIN");
    raw.exec("INSERT INTO \"Param\" (\"AktUcoSkl\", \"MinUcoSkl\", \"JeFIFO\") "
             "VALUES ('202403', '202402', 1)");
    sqlite3_stmt *head =
        raw.prepare("INSERT INTO \"SklDokH\" (\"CDokl\", \"Zn\", \"Sklad\", \"Uco\") "
                    "VALUES (?, 'V', '01', '202403')");
    for (int d = 1; d <= materials / linesPerDocument; ++d) {
        sqlite3_bind_int(head, 1, d);
        sqlite3_step(head);
        sqlite3_reset(head);
    }
    sqlite3_finalize(head);
    raw.exec("COMMIT");
    raw.exec("ANALYZE");
}

// The tables the closing reads and writes.
const QStringList tables{u"Param"_s,     u"MatCis"_s,         u"SklDokH"_s,
                         u"SklDokR"_s,   u"SkladSmStavUco"_s, u"SklPrijPol"_s,
                         u"SklDokRPP"_s, u"UdrzbyMat"_s,      u"Udrzby"_s};

bench::SeededDatabase &database()
{
    static bench::SeededDatabase instance(u"closing.sqlite"_s, tables, fill);
    return instance;
}

// The same rows on PostgreSQL, copied from the SQLite file as seeded.
bench::SeededPostgres &postgres()
{
    static bench::SeededPostgres instance(database().file, tables, {});
    return instance;
}

// What a valuation leaves: each issue line's value, split count and price,
// and the layers' issued total.
const QString valuedLines = u"SELECT CDokl, Por, KodPol, CAST(SumCenaPP AS INTEGER), PocRadPP, "
                            "CAST(CenaMJ AS INTEGER) FROM SklDokR WHERE Uco = '202403' AND "
                            "Zn = 'V'"_s;
const QString issuedFromLayers =
    u"SELECT COUNT(*), printf('%.4f', TOTAL(Vydano)) FROM SklPrijPol WHERE Uco = '202403'"_s;
// The part of it the ordered scan works out.
const QString lineValues =
    u"SELECT CDokl, Por, CAST(SumCenaPP AS INTEGER) FROM SklDokR WHERE Uco = '202403' AND "
    "Zn = 'V'"_s;

void BM_FifoValuation(benchmark::State &state)
{
    core::db::Connection &connection = database().connection;
    bench::inRolledBackTransaction(
        state, connection,
        [&] {
            core::ScriptedPrompt prompt;
            int steps = 0;
            const stock::closing::ClosingProgress progress;
            stock::closing::ClosingRun run(progress, steps, 13);
            if (!stock::closing::FifoValuation(connection, prompt)
                     .run(stock::closing::ClosingSettings::read(connection), run))
                state.SkipWithError("the run failed");
        },
        [&] {
            if (!bench::sameAsTwin("fifo lines", bench::rowsOf(connection, valuedLines))
                || !bench::sameAsTwin("fifo layers", bench::rowsOf(connection, issuedFromLayers))
                || !bench::sameAsTwin("fifo values", bench::rowsOf(connection, lineValues)))
                state.SkipWithError("the valuation left other values than its floor");
        });
}

// One pass over the period's issue lines, then one over the layers the
// period before left, in receipt order through the layers' key index; each
// line takes its pieces from its material's layers in turn, and its value is
// the sum of the rounded parts, as the valuation stores it. Nothing written.
void BM_FifoValuation_OrderedScan(benchmark::State &state)
{
    const bench::RawSqlite &raw = *database().raw;
    struct Line
    {
        std::string document;
        std::string position;
        double wanted = 0;
        qint64 value = 0;
    };
    std::vector<Line> lines;
    for (auto _ : state) {
        lines.clear();
        std::map<std::pair<std::string, std::string>, std::deque<std::size_t>> waiting;
        sqlite3_stmt *issues = raw.prepare(
            "SELECT \"Sklad\", \"KodPol\", \"CDokl\", \"Por\", \"Vydej\" FROM \"SklDokR\" "
            "WHERE \"Uco\" = '202403' AND \"Zn\" = 'V' ORDER BY \"CDokl\", \"Por\"");
        const auto text = [](sqlite3_stmt *row, int column) {
            const auto *value = sqlite3_column_text(row, column);
            return std::string(value ? reinterpret_cast<const char *>(value) : "");
        };
        while (sqlite3_step(issues) == SQLITE_ROW) {
            waiting[{text(issues, 0), text(issues, 1)}].push_back(lines.size());
            lines.push_back({text(issues, 2), text(issues, 3), sqlite3_column_double(issues, 4)});
        }
        sqlite3_finalize(issues);
        sqlite3_stmt *layers = raw.prepare(
            "SELECT \"Sklad\", \"KodMat\", \"CenaMJ\", \"Prijato\" + \"PrijZprev\" - "
            "\"Vydano\" - \"Prevedeno\" FROM \"SklPrijPol\" WHERE \"Uco\" = '202402' ORDER BY "
            + bench::keyCollated("\"Sklad\"", u"SklPrijPol"_s, u"byDefault"_s, 1) + ", "
            + bench::keyCollated("\"KodMat\"", u"SklPrijPol"_s, u"byDefault"_s, 2)
            + ", \"PrijPC\"");
        while (sqlite3_step(layers) == SQLITE_ROW) {
            double left = sqlite3_column_double(layers, 3);
            const auto found = waiting.find({text(layers, 0), text(layers, 1)});
            if (found == waiting.end() || left <= 0)
                continue;
            const qint64 price = sqlite3_column_int64(layers, 2);
            std::deque<std::size_t> &queue = found->second;
            while (left > 0 && !queue.empty()) {
                Line &line = lines[queue.front()];
                const double taken = std::min(left, line.wanted);
                line.value += std::llround(taken * double(price));
                line.wanted -= taken;
                left -= taken;
                if (line.wanted <= 0)
                    queue.pop_front();
            }
        }
        sqlite3_finalize(layers);
    }
    std::vector<std::string> values;
    for (const Line &line : lines)
        values.push_back(line.document + '\t' + line.position + '\t' + std::to_string(line.value));
    std::sort(values.begin(), values.end());
    if (!bench::sameAsTwin("fifo values", std::move(values)))
        state.SkipWithError("the scan worked out other values than the valuation");
}

// The layers carried over, the issues split over them by a running sum in
// receipt order, the layers' issued quantities, the lines' and documents'
// values.
// On PostgreSQL the layers' issued quantities and the lines' values each
// from the splits grouped once and joined to the rows they write: a
// correlated subquery per row is far slower there.
std::string issuedFromSplitsOnPg()
{
    return "UPDATE SklPrijPol p SET Vydano = p.Vydano + g.v FROM (SELECT Sklad, "
        + bench::keyCollated("KodMat", u"SklDokRPP"_s, u"byPod"_s)
        + " AS k, PrijPC, SUM(Vydej) AS v FROM SklDokRPP WHERE Uco = '202403' GROUP BY 1, 2, 3) g "
          "WHERE p.Uco = '202403' AND g.k = p.KodMat AND g.PrijPC = p.PrijPC AND g.Sklad = "
          "p.Sklad";
}

std::string lineValuesOnPg()
{
    return "UPDATE SklDokR r SET SumCenaPP = g.s, PocRadPP = g.n, MnozNeocen = 0 FROM (SELECT "
           "Sklad, CDokl, "
        + bench::keyCollated("KodMat", u"SklDokRPP"_s, u"byPrumCena"_s, 2)
        + " AS k, Por, SUM(ROUND(Vydej * CenaMJ)) AS s, COUNT(*) AS n FROM SklDokRPP WHERE Uco = "
          "'202403' GROUP BY 1, 2, 3, 4) g WHERE r.Uco = '202403' AND r.Zn = 'V' AND g.Sklad = "
          "r.Sklad AND g.CDokl = r.CDokl AND g.k = r.KodPol AND g.Por = r.Por";
}

std::vector<std::string> fifoStatements(const bench::FloorDialect &dialect)
{
    const std::string remaining = "(\"Prijato\" + \"PrijZprev\" - \"Vydano\" - \"Prevedeno\")";
    // A line's split rows, through the index by store, document and material.
    const std::string ofLine = "FROM \"SklDokRPP\" s WHERE "
        + bench::keyCollated("s.\"Sklad\"", u"SklDokRPP"_s, u"byPrumCena"_s, 0)
        + " = \"SklDokR\".\"Sklad\" AND s.\"CDokl\" = \"SklDokR\".\"CDokl\" AND "
        + bench::keyCollated("s.\"KodMat\"", u"SklDokRPP"_s, u"byPrumCena"_s, 2)
        + " = \"SklDokR\".\"KodPol\" AND s.\"Por\" = \"SklDokR\".\"Por\"";
    const std::string issuedFromSplits =
        "UPDATE \"SklPrijPol\" SET \"Vydano\" = \"Vydano\" + COALESCE((SELECT SUM(s.\"Vydej\") "
        "FROM \"SklDokRPP\" s WHERE "
        + bench::keyCollated("s.\"KodMat\"", u"SklDokRPP"_s, u"byPod"_s)
        + " = \"SklPrijPol\".\"KodMat\" AND s.\"PrijPC\" = "
          "\"SklPrijPol\".\"PrijPC\" AND s.\"Uco\" = '202403' AND s.\"Sklad\" = "
          "\"SklPrijPol\".\"Sklad\"), 0) WHERE \"Uco\" = '202403'";
    const std::string lineValues =
        "UPDATE \"SklDokR\" SET \"SumCenaPP\" = (SELECT SUM(ROUND(s.\"Vydej\" * s.\"CenaMJ\")) "
        + ofLine + "), \"PocRadPP\" = (SELECT COUNT(*) " + ofLine
        + "), \"MnozNeocen\" = 0 WHERE \"Uco\" = '202403' AND \"Zn\" = 'V'";
    return {
        "DELETE FROM \"SklPrijPol\" WHERE \"Uco\" >= '202403'",
        "DELETE FROM \"SklDokRPP\" WHERE \"Uco\" >= '202403'",
        "INSERT INTO \"SklPrijPol\" (\"Uco\", \"Sklad\", \"KodMat\", \"PrijPC\", \"UcoVznik\", "
        "\"CDoklVznik\", \"JeZprev\", \"CenaMJ\", \"Prijato\", \"PrijZprev\", \"Vydano\", "
        "\"Prevedeno\", \"PrijatoPocUco\", \"PrijZprevPocUco\", \"VydanoPocUco\", "
        "\"PrevedenoPocUco\") SELECT '202403', \"Sklad\", \"KodMat\", \"PrijPC\", \"UcoVznik\", "
        "\"CDoklVznik\", \"JeZprev\", \"CenaMJ\", \"Prijato\", \"PrijZprev\", \"Vydano\", "
        "\"Prevedeno\", \"Prijato\", \"PrijZprev\", \"Vydano\", \"Prevedeno\" FROM \"SklPrijPol\" "
        "WHERE \"Uco\" = '202402' AND "
            + remaining + " > 0",
        "CREATE TEMP TABLE w AS SELECT \"Sklad\", \"KodMat\", \"PrijPC\", \"CenaMJ\", " + remaining
            + " AS z, SUM(" + remaining
            + ") OVER (PARTITION BY \"Sklad\", \"KodMat\" ORDER BY \"PrijPC\") - " + remaining
            + " AS before FROM \"SklPrijPol\" WHERE \"Uco\" = '202403'",
        std::string("CREATE INDEX ") + (dialect.postgres ? "" : "temp.")
            + "w_key ON w (\"Sklad\", \"KodMat\")",
        "INSERT INTO \"SklDokRPP\" (\"Uco\", \"Sklad\", \"CDokl\", \"KodMat\", \"PrijPC\", "
        "\"Por\", \"Zn\", \"DrP\", \"DatumPoh\", \"Vydej\", \"Prevod\", \"Prijem\", \"CenaMJ\") "
        "SELECT '202403', r.\"Sklad\", r.\"CDokl\", r.\"KodPol\", w.\"PrijPC\", r.\"Por\", 'V', "
        "r.\"DrP\", r.\"DatumPoh\", "
            + dialect.least("w.z", "r.\"Vydej\" - w.before")
            + ", 0, 0, w.\"CenaMJ\" "
              "FROM \"SklDokR\" r JOIN w ON w.\"Sklad\" = r.\"Sklad\" AND w.\"KodMat\" = "
              "r.\"KodPol\" "
              "WHERE r.\"Uco\" = '202403' AND r.\"Zn\" = 'V' AND w.before < r.\"Vydej\"",
        "DROP TABLE w",
        dialect.postgres ? issuedFromSplitsOnPg() : issuedFromSplits,
        dialect.postgres ? lineValuesOnPg() : lineValues,
        "UPDATE \"SklDokR\" SET \"CenaMJ\" = " + dialect.truncated("\"SumCenaPP\" / \"Vydej\"")
            + " WHERE \"Uco\" = '202403' AND \"Zn\" = 'V'",
        "UPDATE \"SklDokH\" SET \"SumCenaMJ\" = (SELECT ROUND(SUM(r.\"CenaMJ\" * r.\"Vydej\")) "
        "FROM \"SklDokR\" r WHERE r.\"CDokl\" = \"SklDokH\".\"CDokl\") WHERE \"CDokl\" IN "
        "(SELECT \"CDokl\" FROM \"SklDokR\" WHERE \"Uco\" = '202403')"};
}

void BM_FifoValuation_SetBased(benchmark::State &state)
{
    bench::rawInRolledBackTransaction(state, *database().raw, fifoStatements(bench::onSqlite), [&] {
        const bench::RawSqlite &raw = *database().raw;
        if (!bench::sameAsTwin("fifo lines", bench::rowsOf(raw, valuedLines.toStdString()))
            || !bench::sameAsTwin("fifo layers",
                                  bench::rowsOf(raw, issuedFromLayers.toStdString())))
            state.SkipWithError("the floor left other values than the valuation");
    });
}

// The period's rows on the columns the totals write, each number to four
// places, as either side reads them.
const QString monthlyTotals =
    u"SELECT KodMat, SklUcet, printf('%.4f', Prijem), printf('%.4f', PrijemKc), "
    "printf('%.4f', Vydej), printf('%.4f', VydejKcFIFO), PocDoklR, DatPoslVyd, "
    "printf('%.4f', PrumCena) FROM SkladSmStavUco WHERE UcO = '202403'"_s;

void BM_MonthlyTotals(benchmark::State &state)
{
    core::db::Connection &connection = database().connection;
    bench::inRolledBackTransaction(
        state, connection,
        [&] {
            int steps = 0;
            const stock::closing::ClosingProgress progress;
            stock::closing::ClosingRun run(progress, steps, 13);
            stock::closing::MonthlyTotals(connection)
                .run(stock::closing::ClosingSettings::read(connection), run);
        },
        [&] {
            if (!bench::sameAsTwin("monthly totals", bench::rowsOf(connection, monthlyTotals)))
                state.SkipWithError("the totals left other values than their floor");
        });
}

// The period's sums per material in one pass over its lines, the average
// price from them. The lines are grouped once and joined to the period's rows
// and the catalogue, so the server can hash them (a correlated subquery per
// row and sum is far slower on both backends); on PostgreSQL by the codes as
// stored (every line names its material as the period's row does), on SQLite
// by the period rows' key in its index's collation, which serves the join.
std::vector<std::string> monthlyStatements(const bench::FloorDialect &dialect)
{
    const auto keyOf = [&dialect](const std::string &column, const QString &table,
                                  const QString &index, int position) {
        return dialect.postgres ? column : bench::keyCollated(column, table, index, position);
    };
    // A time as the program stores it: on SQLite its text to the millisecond.
    const std::string lastIssue =
        dialect.postgres ? std::string("g.d") : std::string("strftime('%Y-%m-%dT%H:%M:%f', g.d)");
    const std::string totals =
        "UPDATE SkladSmStavUco AS s SET Prijem = g.pr, PrijemKc = g.prKc, Vydej = g.vy, "
        "VydejKcFIFO = g.vyKc, PocDoklR = g.n, DatPoslVyd = "
        + lastIssue
        + ", SklUcet = g.u FROM (SELECT "
          "l.*, m.SklUcet AS u FROM (SELECT KodPol, COALESCE(SUM(Prijem), 0) AS pr, "
          "COALESCE(SUM(ROUND(Prijem * FakCena)), 0) AS prKc, COALESCE(SUM(Vydej), 0) AS vy, "
          "COALESCE(SUM(ROUND(Vydej * CenaMJ)), 0) AS vyKc, COUNT(*) AS n, MAX(CASE WHEN Zn = "
          "'V' THEN DatumPoh END) AS d FROM SklDokR WHERE Uco = '202403' GROUP BY KodPol) l LEFT "
          "JOIN MatCis m ON "
        + keyOf("m.KodMat", u"MatCis"_s, u"byKodMat"_s, 0) + " = l.KodPol) g WHERE "
        + keyOf("s.UcO", u"SkladSmStavUco"_s, u"byDefault"_s, 0) + " = '202403' AND "
        + keyOf("s.KodMat", u"SkladSmStavUco"_s, u"byDefault"_s, 1) + " = g.KodPol";
    return {totals,
            "UPDATE \"SkladSmStavUco\" SET \"PrumCena\" = "
                + dialect.truncated("(\"PocStavKc\" + \"PrijemKc\") / (\"PocStav\" + \"Prijem\")")
                + " WHERE \"UcO\" = '202403' AND \"PocStav\" + \"Prijem\" > 0"};
}

void BM_MonthlyTotals_SetBased(benchmark::State &state)
{
    bench::rawInRolledBackTransaction(
        state, *database().raw, monthlyStatements(bench::onSqlite), [&] {
            if (!bench::sameAsTwin("monthly totals",
                                   bench::rowsOf(*database().raw, monthlyTotals.toStdString())))
                state.SkipWithError("the floor left other values than the totals");
        });
}

void BM_OpeningCarry(benchmark::State &state)
{
    core::db::Connection &connection = database().connection;
    bench::inRolledBackTransaction(state, connection, [&] {
        if (stock::closing::OpeningCarry(connection, true).run(u"202403"_s, u"202404"_s)
            != materials)
            state.SkipWithError("not every material was carried");
    });
}

// The next period's openings in one INSERT … SELECT: the closing quantity,
// the FIFO closing value when above 0, the catalogue's account.
std::vector<std::string> carryStatements(const bench::FloorDialect &dialect)
{
    const std::string quantity = dialect.round4("s.\"PocStav\" + s.\"Prijem\" - s.\"StorVydMi\" - "
                                                "s.\"Vydej\" + s.\"StorPriMi\"");
    const std::string value = "(s.\"PocStavKc\" + s.\"PrijemKc\" - s.\"StorVydMiKc\" - "
                              "s.\"VydejKcFIFO\" + s.\"StorPriMiKcFIFO\")";
    return {"INSERT INTO \"SkladSmStavUco\" (\"UcO\", \"KodMat\", \"SklUcet\", \"PocStav\", "
            "\"PocStavKc\", \"DatPoslVyd\", \"DatPoslPri\", \"Prijem\", \"PrijemKc\", "
            "\"StorVydMi\", \"StorVydMiKc\", \"Vydej\", \"StorPriMi\", \"PocDoklR\", "
            "\"VydejKcFIFO\", \"StorPriMiKcFIFO\") SELECT '202404', s.\"KodMat\", (SELECT "
            "m.\"SklUcet\" FROM \"MatCis\" m WHERE "
            + bench::keyCollated("m.\"KodMat\"", u"MatCis"_s, u"byKodMat"_s) + " = s.\"KodMat\"), "
            + quantity + ", CASE WHEN " + quantity + " <> 0 AND " + value + " >= 50 THEN " + value
            + " ELSE 0 END, s.\"DatPoslVyd\", s.\"DatPoslPri\", 0, 0, 0, 0, 0, 0, 0, 0, 0 FROM "
              "\"SkladSmStavUco\" s WHERE s.\"UcO\" = '202403' AND NOT ("
            + quantity + " = 0 AND ABS(" + value + ") < 50)"};
}

void BM_OpeningCarry_SetBased(benchmark::State &state)
{
    bench::rawInRolledBackTransaction(state, *database().raw, carryStatements(bench::onSqlite));
}

BENCHMARK(BM_FifoValuation)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FifoValuation_SetBased)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FifoValuation_OrderedScan)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MonthlyTotals)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_MonthlyTotals_SetBased)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpeningCarry)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpeningCarry_SetBased)->Unit(benchmark::kMillisecond)->Iterations(5);

// What each step leaves on PostgreSQL, summed up by the server: the
// valuation's lines and layers, the month's totals, the next period's
// openings.
const std::string valuedOnPg = bench::onPostgres(
    "SELECT (SELECT COUNT(*) || ' ' || md5(string_agg(r::text, E'\\n' ORDER BY r::text)) FROM "
    "(SELECT \"CDokl\", \"Por\", \"KodPol\", \"SumCenaPP\", \"PocRadPP\", \"CenaMJ\" FROM "
    "\"SklDokR\" WHERE \"Uco\" = '202403' AND \"Zn\" = 'V') r) || ' ' || (SELECT COUNT(*) || ' ' "
    "|| md5(string_agg(p::text, E'\\n' ORDER BY p::text)) FROM (SELECT \"Sklad\", \"KodMat\", "
    "\"PrijPC\", \"Vydano\" FROM \"SklPrijPol\" WHERE \"Uco\" = '202403') p)");
// A period's rows on the columns the steps write (not the row identities:
// the sequence numbering them goes on through a rolled-back iteration).
std::string periodOnPg(const char *period)
{
    return bench::onPostgres(
        "SELECT COUNT(*) || ' ' || md5(string_agg(s::text, E'\\n' ORDER BY s::text)) FROM "
        "(SELECT \"UcO\", \"KodMat\", \"SklUcet\", \"PocStav\", \"PocStavKc\", \"Prijem\", "
        "\"PrijemKc\", \"Vydej\", \"VydejKcFIFO\", \"PocDoklR\", \"DatPoslVyd\", \"DatPoslPri\", "
        "\"StorVydMi\", \"StorVydMiKc\", \"StorPriMi\", \"StorPriMiKcFIFO\", \"PrumCena\" FROM "
        "\"SkladSmStavUco\" WHERE \"UcO\" = '"
        + std::string(period) + "') s");
}

std::string valuedByProgram;
std::string totalledByProgram;
std::string carriedByProgram;

void BM_FifoValuation_Pg(benchmark::State &state)
{
    bench::timeRolledBackStepOnPg(
        state, postgres(), valuedOnPg, valuedByProgram, [&](core::db::Connection &connection) {
            core::ScriptedPrompt prompt;
            int steps = 0;
            const stock::closing::ClosingProgress progress;
            stock::closing::ClosingRun run(progress, steps, 13);
            if (!stock::closing::FifoValuation(connection, prompt)
                     .run(stock::closing::ClosingSettings::read(connection), run))
                state.SkipWithError("the run failed");
        });
}

void BM_FifoValuation_Pg_SetBased(benchmark::State &state)
{
    bench::timeRolledBackFloorOnPg(state, postgres(), fifoStatements(bench::onPostgresServer),
                                   valuedOnPg, valuedByProgram, "BM_FifoValuation_Pg");
}

void BM_MonthlyTotals_Pg(benchmark::State &state)
{
    bench::timeRolledBackStepOnPg(state, postgres(), periodOnPg("202403"), totalledByProgram,
                                  [](core::db::Connection &connection) {
                                      int steps = 0;
                                      const stock::closing::ClosingProgress progress;
                                      stock::closing::ClosingRun run(progress, steps, 13);
                                      stock::closing::MonthlyTotals(connection)
                                          .run(stock::closing::ClosingSettings::read(connection),
                                               run);
                                  });
}

void BM_MonthlyTotals_Pg_SetBased(benchmark::State &state)
{
    bench::timeRolledBackFloorOnPg(state, postgres(), monthlyStatements(bench::onPostgresServer),
                                   periodOnPg("202403"), totalledByProgram, "BM_MonthlyTotals_Pg");
}

void BM_OpeningCarry_Pg(benchmark::State &state)
{
    bench::timeRolledBackStepOnPg(
        state, postgres(), periodOnPg("202404"), carriedByProgram,
        [&](core::db::Connection &connection) {
            if (stock::closing::OpeningCarry(connection, true).run(u"202403"_s, u"202404"_s)
                != materials)
                state.SkipWithError("not every material was carried");
        });
}

void BM_OpeningCarry_Pg_SetBased(benchmark::State &state)
{
    bench::timeRolledBackFloorOnPg(state, postgres(), carryStatements(bench::onPostgresServer),
                                   periodOnPg("202404"), carriedByProgram, "BM_OpeningCarry_Pg");
}

BENCHMARK(BM_FifoValuation_Pg)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FifoValuation_Pg_SetBased)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MonthlyTotals_Pg)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_MonthlyTotals_Pg_SetBased)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpeningCarry_Pg)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpeningCarry_Pg_SetBased)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
