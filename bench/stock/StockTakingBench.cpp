// Stock-taking over 1,000,000 stock cards (200,000 materials in five
// stores) on SQLite and on PostgreSQL (*_Pg, the server of VELMARIS_TEST_PG,
// the rows copied from the SQLite file): START's snapshot of every active
// card into the rows of a new stock-taking, inside a transaction the
// benchmark rolls back afterwards, and the end of an open stock-taking of
// 1,000,000 rows with 100,000 differences (half surpluses, half shortages),
// which evaluates the rows and writes and fixes one receipt and one issue per
// store, committed as the user's end commits. Beside each, in the same run,
// its floor: the same rows written by a few set-based statements through the
// SQLite C API or libpq (*_SetBased), checked to leave what the program left.
// On PostgreSQL the end runs once: the program ends the stock-taking in its
// database and the floor in a second copy of the same rows.
#include "BenchMain.h"
#include "ProgramDatabase.h"
#include "RawSqlite.h"
#include "RolledBack.h"
#include "FloorDialect.h"
#include "PgTableDigest.h"
#include "RowSeeder.h"
#include "SeededPostgres.h"

#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "core/db/Connection.h"
#include "stock/taking/StockSnapshot.h"
#include "stock/taking/StockTakingEnd.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// BENCH_TAKING_MATERIALS sets a smaller store for a quick look at how the
// cost grows.
const int materials = qEnvironmentVariableIntValue("BENCH_TAKING_MATERIALS") > 0
    ? qEnvironmentVariableIntValue("BENCH_TAKING_MATERIALS")
    : 200000;
constexpr int stores = 5;
const int cards = materials * stores;
constexpr int differenceEvery = 10; // 100,000 differences
constexpr qint64 unitsPerWhole = 10000;

qint64 priceOf(int material)
{
    return (100 + material % 900) * unitsPerWhole;
}

std::string storeOf(int card)
{
    return "0" + std::to_string(card % stores + 1);
}

// The tables stock-taking reads and writes.
const QStringList tables{u"Param"_s,      u"CisSklad"_s,       u"CisSklUmist"_s,    u"MatCis"_s,
                         u"SkladStav"_s,  u"SkladStavUmist"_s, u"SklDokH"_s,        u"SklDokR"_s,
                         u"DruhyPoh"_s,   u"InvHl"_s,          u"InvRd"_s,          u"InvDokl"_s,
                         u"InvSklUcet"_s, u"MatDod"_s,         u"DokumentySklDok"_s};

struct BenchDatabase
{
    QTemporaryDir dir;
    QString file = dir.filePath(u"taking.sqlite"_s);
    core::db::Connection connection{u"bench"_s};
    std::optional<bench::RawSqlite> raw;
    core::FixedClock clock{QDateTime(QDate(2024, 3, 26), QTime(9, 0))};

    BenchDatabase()
    {
        bench::openWithTables(connection, file, tables);
        const core::db::ConnectionParams params = connection.params();
        connection.close();
        fill();
        raw.emplace(file);
        raw->exec("PRAGMA journal_mode = WAL");
        raw->exec("PRAGMA synchronous = NORMAL");
        connection.open(params);
    }
    BenchDatabase(const BenchDatabase &) = delete;

    // A copy of the database to end the stock-taking in: the end runs in a
    // transaction of its own, as it does for the user, and commits.
    QString freshCopy()
    {
        raw->exec("PRAGMA wal_checkpoint(TRUNCATE)");
        const QString work = dir.filePath(u"work.sqlite"_s);
        for (const QString &suffix : {u""_s, u"-wal"_s, u"-shm"_s})
            QFile::remove(work + suffix);
        if (!QFile::copy(file, work))
            throw std::runtime_error("cannot copy the database");
        return work;
    }
    BenchDatabase &operator=(const BenchDatabase &) = delete;

    void fill()
    {
        bench::seedRows(file, "MatCis",
                        "INSERT INTO \"MatCis\" (\"KodMat\", \"NazevMat\", \"SklUcet\", \"Cena\", "
                        "\"Mnozstvi\") VALUES (?, 'Díl', '112', ?, 50)",
                        materials, [](sqlite3_stmt *insert, int m) {
                            bench::bindText(insert, 1, bench::materialCode(m));
                            sqlite3_bind_int64(insert, 2, priceOf(m));
                        });
        bench::seedRows(file, "SkladStav",
                        "INSERT INTO \"SkladStav\" (\"KodMat\", \"CisSklad\", \"Mnozstvi\", "
                        "\"Cena\", \"Prijem\", \"PrijemKc\") VALUES (?, ?, 10, ?, 10, ?)",
                        cards, [](sqlite3_stmt *insert, int i) {
                            const int m = i / stores;
                            bench::bindText(insert, 1, bench::materialCode(m));
                            bench::bindText(insert, 2, storeOf(i));
                            sqlite3_bind_int64(insert, 3, priceOf(m));
                            sqlite3_bind_int64(insert, 4, 10 * priceOf(m));
                        });
        // The open stock-taking: every tenth material counted one off the
        // book in every store, a surplus at the card's price or a shortage by
        // turns, so each store gets a receipt and an issue.
        bench::seedRows(
            file, "InvRd",
            "INSERT INTO \"InvRd\" (\"PorInv\", \"Sklad\", \"KodMat\", \"NazevMat\", \"SklUcet\", "
            "\"UcStav\", \"UcStavKc\", \"InvStav\", \"InvCena\", \"InvStavKc\", \"JeNeskl\") "
            "VALUES (1, ?, ?, 'Díl', '112', 10, ?, ?, ?, ?, 0)",
            cards, [](sqlite3_stmt *insert, int i) {
                const int m = i / stores;
                const bool differs = m % differenceEvery == 0;
                const double counted = !differs ? 10 : (m / differenceEvery) % 2 ? 11 : 9;
                bench::bindText(insert, 1, storeOf(i));
                bench::bindText(insert, 2, bench::materialCode(m));
                sqlite3_bind_int64(insert, 3, 10 * priceOf(m));
                sqlite3_bind_double(insert, 4, counted);
                sqlite3_bind_int64(insert, 5, priceOf(m));
                sqlite3_bind_int64(insert, 6, 10 * priceOf(m));
            });
        bench::RawSqlite raw(file);
        raw.exec("BEGIN");
        raw.exec("INSERT INTO \"Param\" (\"CisSkladDokl\", \"DrPprebytek\", \"DrPmanko\", "
                 "\"JeInventura\") VALUES (500, 'P9', 'V9', 1)");
        for (int s = 1; s <= stores; ++s)
            raw.exec("INSERT INTO \"CisSklad\" (\"Cislo\", \"Nazev\") VALUES ('0"
                     + std::to_string(s) + "', 'Sklad')");
        raw.exec(
            "INSERT INTO \"DruhyPoh\" (\"Zn\", \"DrP\", \"NazevDrP\") VALUES ('P', 'P9', 'P')");
        raw.exec(
            "INSERT INTO \"DruhyPoh\" (\"Zn\", \"DrP\", \"NazevDrP\") VALUES ('V', 'V9', 'M')");
        raw.exec("INSERT INTO \"InvHl\" (\"PorInv\", \"DatumInv\", \"KdoInv\", \"StartDokl\") "
                 "VALUES (1, '2024-03-25T08:00:00', 'NOVAK', 499)");
        raw.exec("COMMIT");
        raw.exec("ANALYZE");
    }
};

BenchDatabase &database()
{
    static BenchDatabase instance;
    return instance;
}

// The same rows on PostgreSQL, copied from the SQLite file as seeded.
bench::SeededPostgres &postgres()
{
    static bench::SeededPostgres instance(database().file, tables, {});
    return instance;
}

// A second copy for the end's floor: the end cannot be put back cheaply, so
// the program ends the stock-taking in one database and the floor in this.
bench::SeededPostgres &postgresForFloor()
{
    static bench::SeededPostgres instance(database().file, tables, {});
    return instance;
}

stock::taking::StockSnapshot::Options startOptions()
{
    stock::taking::StockSnapshot::Options options;
    options.startDokl = 499;
    return options;
}

void BM_Start(benchmark::State &state)
{
    BenchDatabase &bench = database();
    bench::inRolledBackTransaction(state, bench.connection, [&bench] {
        stock::taking::StockSnapshot(bench.connection, bench.clock)
            .write(startOptions(), u"NOVAK"_s);
    });
}

// The header and every active card's row in one statement, in the
// backend's dialect.
std::vector<std::string> startStatements(const bench::FloorDialect &dialect)
{
    const std::string time = dialect.time("2024-03-26T09:00:00");
    const std::string material =
        bench::keyCollated("m.\"KodMat\"", u"MatCis"_s, u"byKodMat"_s) + " = s.\"KodMat\"";
    return {
        "INSERT INTO \"InvHl\" (\"PorInv\", \"DatumInv\", \"KdoInv\", \"StartDokl\") "
        "VALUES (2, "
            + time + ", 'NOVAK', 499)",
        "INSERT INTO \"InvRd\" (\"PorInv\", \"Sklad\", \"KodMat\", \"JinyKodMat\", \"NazevMat\", "
        "\"SklUcet\", \"JeNeskl\", \"Specifikace\", \"UcStav\", \"UcStavKc\", \"Umisteni\", "
        "\"UmisteniPuv\") SELECT 2, s.\"CisSklad\", s.\"KodMat\", s.\"JinyKodMat\", "
        "m.\"NazevMat\", m.\"SklUcet\", COALESCE(m.\"JeNeskl\", FALSE), "
        "COALESCE(NULLIF(s.\"Specifikace\", ''), m.\"Specifikace\"), s.\"Mnozstvi\", "
        "CAST(ROUND(s.\"Mnozstvi\" * s.\"Cena\") AS INTEGER), "
        "COALESCE(NULLIF(s.\"Umisteni\", ''), u.\"Kod\"), "
        "COALESCE(NULLIF(s.\"Umisteni\", ''), u.\"Kod\") FROM \"SkladStav\" s "
        "LEFT JOIN \"MatCis\" m ON "
            + material
            + " LEFT JOIN \"CisSklUmist\" u ON u.\"Sklad\" = s.\"CisSklad\" AND u.\"Kod\" = "
              "m.\"Umisteni\" WHERE s.\"JeNeaktivni\" IS NULL OR s.\"JeNeaktivni\" = FALSE "
              "ORDER BY s.\"CisSklad\", s.\"KodMat\""};
}

void BM_Start_SetBased(benchmark::State &state)
{
    bench::rawInRolledBackTransaction(state, *database().raw, startStatements(bench::onSqlite));
}

// The program's first end is kept, so that its floor can show it writes the
// same rows.
QString endedByProgram()
{
    return database().dir.filePath(u"ended.sqlite"_s);
}

void BM_End(benchmark::State &state)
{
    BenchDatabase &bench = database();
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString work = bench.freshCopy();
        {
            core::db::Connection connection(u"end%1"_s.arg(++run));
            bench::openFile(connection, work);
            core::ScriptedPrompt prompt;
            stock::taking::StockTakingEnd end(connection, prompt, bench.clock, {});
            state.ResumeTiming();
            end.close(1, 5, u"NOVAK"_s, true);
            if (end.documents().size() != 2 * stores) {
                state.SkipWithError("not every document was written");
                break;
            }
            state.PauseTiming();
            connection.close();
        }
        if (run == 1) {
            bench::RawSqlite(work).exec("PRAGMA wal_checkpoint(TRUNCATE)");
            QFile::remove(endedByProgram());
            QFile::copy(work, endedByProgram());
        }
        state.ResumeTiming();
    }
}

// The columns the end writes, table by table, as the floor must leave them
// (times to the second: both sides write the same instant).
const std::vector<std::pair<std::string, std::string>> &endedColumns()
{
    static const std::vector<std::pair<std::string, std::string>> columns{
        {"InvRd",
         "\"Sklad\", \"KodMat\", \"Manko\", \"MankoKc\", \"Prebytek\", \"PrebytekKc\", "
         "\"InvStavKc\""},
        {"SklDokH",
         "\"Zn\", \"DrP\", \"CDokl\", \"Sklad\", substr(\"DatumPoh\", 1, 19), "
         "\"Zapsal\", substr(\"DatCasFixace\", 1, 19), \"SumFakCena\", \"SumCenaMJ\""},
        {"SklDokR",
         "\"Zn\", \"DrP\", \"CDokl\", \"Sklad\", substr(\"DatumPoh\", 1, 19), "
         "\"KodPol\", \"SklUcet\", \"Prijem\", \"Vydej\", \"Prevod\", \"FakCena\", "
         "\"CenaMJ\", \"AktCenaPredFix\", \"StavPred\", \"StavPo\", \"Por\""},
        {"SkladStav",
         "\"KodMat\", \"CisSklad\", \"Mnozstvi\", \"Cena\", \"Prijem\", "
         "\"PrijemKc\", \"Vydej\", \"VydejKc\", \"PrevodPrij\", \"PrevodVyd\", "
         "\"PrijemBezPrevodekKc\", \"VydejBezPrevodekKc\", "
         "substr(\"DatPoslPoh\", 1, 19)"},
        {"MatCis",
         "\"KodMat\", \"Mnozstvi\", \"Cena\", \"Prijem\", \"PrijemKc\", \"Vydej\", "
         "\"VydejKc\", substr(\"DatPoslVyd\", 1, 19)"},
        {"InvHl",
         "\"PorInv\", substr(\"DatumKonce\", 1, 19), \"KdoKon\", \"DoklPredKoncInv\", "
         "\"UcStavKc\", \"InvStavKc\""},
        {"Param", "\"CisSkladDokl\", \"JeInventura\""}};
    return columns;
}

// What the end writes, by set-based statements: the differences of the
// counted rows; the heads and lines of one receipt and one issue per store,
// the lines with the stock before and after and the prices the fix stamps,
// the heads with their sums; every total, the average price and the date of
// the stock per store and of the catalogue; the header ended.
std::vector<std::string> endStatements(const bench::FloorDialect &dialect)
{
    const std::string time = dialect.time("2024-03-26T09:00:00");
    const auto whole = [&dialect](const std::string &value) { return dialect.whole(value); };
    const std::string storeRow = "s.\"CisSklad\" = l.\"Sklad\" AND "
        + bench::keyCollated("s.\"KodMat\"", u"SkladStav"_s, u"byKodMat"_s) + " = l.\"KodPol\"";
    // The average price as the program keeps it: the value over the quantity
    // of the opening stock (when there is one) plus receipts minus issues, 0
    // when no quantity is left; `t` the row, `in`/`out` the quantities and
    // values added.
    const auto average = [&](const std::string &t, const std::string &in,
                             const std::string &inValue, const std::string &out,
                             const std::string &outValue) {
        const std::string quantity = "(CASE WHEN " + t + ".\"PocStav\" > 0 THEN " + t
            + ".\"PocStav\" ELSE 0 END + COALESCE(" + t + ".\"Prijem\", 0) + " + in + " - COALESCE("
            + t + ".\"Vydej\", 0) - " + out + ")";
        const std::string value = "(CASE WHEN " + t + ".\"PocStav\" > 0 THEN COALESCE(" + t
            + ".\"PocStavKc\", 0) ELSE 0 END + COALESCE(" + t + ".\"PrijemKc\", 0) + " + inValue
            + " - COALESCE(" + t + ".\"VydejKc\", 0) - " + outValue + ")";
        return "CASE WHEN " + dialect.round4(quantity) + " <= 0 THEN 0 ELSE "
            + whole(value + " / " + quantity) + " END";
    };
    // The fixed lines summed per store row or per material.
    const std::string moved = "SUM(\"Prijem\") AS pr, SUM(\"Vydej\") AS vy, SUM("
        + whole("\"Prijem\" * \"FakCena\"") + ") AS prKc, SUM(" + whole("\"Vydej\" * \"CenaMJ\"")
        + ") AS vyKc";
    return {
        "UPDATE \"InvRd\" SET "
        "\"Manko\" = CASE WHEN \"UcStav\" > \"InvStav\" THEN \"UcStav\" - \"InvStav\" END, "
        "\"MankoKc\" = CASE WHEN \"UcStav\" > \"InvStav\" THEN "
            + whole("(\"UcStav\" - \"InvStav\") * \"UcStavKc\" / \"UcStav\"")
            + " END, "
              "\"Prebytek\" = CASE WHEN \"InvStav\" > \"UcStav\" THEN \"InvStav\" - \"UcStav\" "
              "END, "
              "\"PrebytekKc\" = CASE WHEN \"InvStav\" > \"UcStav\" THEN "
            + whole("(\"InvStav\" - \"UcStav\") * \"InvCena\"")
            + " END, \"InvStavKc\" = \"UcStavKc\" + "
            + whole("(\"InvStav\" - \"UcStav\") * CASE WHEN \"InvStav\" > \"UcStav\" THEN "
                    "\"InvCena\" ELSE \"UcStavKc\" / \"UcStav\" END")
            + " WHERE \"PorInv\" = 1 AND \"InvStav\" <> \"UcStav\"",
        "CREATE TEMP TABLE docs AS SELECT \"Sklad\", z.zn, 499 + ROW_NUMBER() OVER "
        "(ORDER BY \"Sklad\", z.zn) AS cdokl FROM (SELECT DISTINCT \"Sklad\" FROM \"InvRd\" "
        "WHERE \"PorInv\" = 1 AND (\"Prebytek\" > 0 OR \"Manko\" > 0)) k "
        "CROSS JOIN (SELECT 'P' AS zn UNION ALL SELECT 'V') z",
        "INSERT INTO \"SklDokH\" (\"Zn\", \"DrP\", \"CDokl\", \"Sklad\", \"DatumPoh\", "
        "\"Zapsal\", \"DatCasFixace\", \"CreateUIS\", \"DatCasCreate\") SELECT zn, "
        "CASE zn WHEN 'P' THEN 'P9' ELSE 'V9' END, cdokl, \"Sklad\", "
            + time + ", 'NOVAK', " + time + ", 'NOVAK', " + time + " FROM docs",
        "INSERT INTO \"SklDokR\" (\"Zn\", \"DrP\", \"CDokl\", \"Sklad\", \"DatumPoh\", "
        "\"KodPol\", \"SklUcet\", \"Prijem\", \"Vydej\", \"Prevod\", \"FakCena\", \"CenaMJ\", "
        "\"AktCenaPredFix\", \"StavPred\", \"StavPo\", \"Por\") SELECT d.zn, "
        "CASE d.zn WHEN 'P' THEN 'P9' ELSE 'V9' END, d.cdokl, r.\"Sklad\", "
            + time
            + ", r.\"KodMat\", r.\"SklUcet\", COALESCE(r.\"Prebytek\", 0), "
              "COALESCE(r.\"Manko\", 0), 0, CASE d.zn WHEN 'P' THEN r.\"InvCena\" ELSE 0 END, "
              "CASE d.zn WHEN 'P' THEN r.\"InvCena\" ELSE "
            + whole("r.\"UcStavKc\" / r.\"UcStav\"")
            + " END, CASE d.zn WHEN 'P' THEN s.\"Cena\" END, COALESCE(s.\"Mnozstvi\", 0), "
            + dialect.round4("COALESCE(s.\"Mnozstvi\", 0) + COALESCE(r.\"Prebytek\", 0) - "
                             "COALESCE(r.\"Manko\", 0)")
            + ", ROW_NUMBER() OVER (PARTITION BY d.cdokl ORDER BY r.\"KodMat\") "
              "FROM \"InvRd\" r JOIN docs d ON d.\"Sklad\" = r.\"Sklad\" AND "
              "d.zn = CASE WHEN r.\"Prebytek\" > 0 THEN 'P' ELSE 'V' END "
              "LEFT JOIN \"SkladStav\" s ON s.\"CisSklad\" = r.\"Sklad\" AND "
            + bench::keyCollated("s.\"KodMat\"", u"SkladStav"_s, u"byKodMat"_s)
            + " = r.\"KodMat\" WHERE r.\"PorInv\" = 1 "
              "AND (r.\"Prebytek\" > 0 OR r.\"Manko\" > 0)",
        "UPDATE \"SklDokH\" SET \"SumFakCena\" = CASE WHEN \"Zn\" = 'P' THEN l.prKc END, "
        "\"SumCenaMJ\" = l.prKc + l.vyKc FROM (SELECT \"CDokl\", "
            + moved
            + " FROM \"SklDokR\" WHERE \"CDokl\" >= 500 GROUP BY \"CDokl\") l "
              "WHERE \"SklDokH\".\"CDokl\" = l.\"CDokl\"",
        "UPDATE \"SkladStav\" AS s SET \"Mnozstvi\" = "
            + dialect.round4("s.\"Mnozstvi\" + l.pr - l.vy")
            + ", \"Cena\" = " + average("s", "l.pr", "l.prKc", "l.vy", "l.vyKc")
            + ", \"Prijem\" = COALESCE(s.\"Prijem\", 0) + l.pr, "
              "\"PrijemKc\" = COALESCE(s.\"PrijemKc\", 0) + l.prKc, "
              "\"Vydej\" = COALESCE(s.\"Vydej\", 0) + l.vy, "
              "\"VydejKc\" = COALESCE(s.\"VydejKc\", 0) + l.vyKc, "
              "\"PrevodPrij\" = COALESCE(s.\"PrevodPrij\", 0), "
              "\"PrevodVyd\" = COALESCE(s.\"PrevodVyd\", 0), "
              "\"PrijemBezPrevodekKc\" = COALESCE(s.\"PrijemBezPrevodekKc\", 0) + l.prKc, "
              "\"VydejBezPrevodekKc\" = COALESCE(s.\"VydejBezPrevodekKc\", 0) + l.vyKc, "
              "\"DatPoslPoh\" = "
            + time + " FROM (SELECT \"Sklad\", \"KodPol\", " + moved
            + " FROM \"SklDokR\" WHERE \"CDokl\" >= 500 GROUP BY \"Sklad\", \"KodPol\") l "
              "WHERE "
            + storeRow,
        "UPDATE \"MatCis\" AS m SET \"Mnozstvi\" = "
            + dialect.round4("m.\"Mnozstvi\" + l.pr - l.vy")
            + ", \"Cena\" = " + average("m", "l.pr", "l.prKc", "l.vy", "l.vyKc")
            + ", \"Prijem\" = CASE WHEN l.receipts > 0 THEN COALESCE(m.\"Prijem\", 0) + l.pr "
              "ELSE m.\"Prijem\" END, "
              "\"PrijemKc\" = CASE WHEN l.receipts > 0 THEN COALESCE(m.\"PrijemKc\", 0) + l.prKc "
              "ELSE m.\"PrijemKc\" END, "
              "\"Vydej\" = CASE WHEN l.issues > 0 THEN COALESCE(m.\"Vydej\", 0) + l.vy "
              "ELSE m.\"Vydej\" END, "
              "\"VydejKc\" = CASE WHEN l.issues > 0 THEN COALESCE(m.\"VydejKc\", 0) + l.vyKc "
              "ELSE m.\"VydejKc\" END, "
              "\"DatPoslVyd\" = CASE WHEN l.issues > 0 THEN "
            + time + " ELSE m.\"DatPoslVyd\" END FROM (SELECT \"KodPol\", " + moved
            + ", SUM(CASE WHEN \"Zn\" = 'P' THEN 1 ELSE 0 END) AS receipts, "
              "SUM(CASE WHEN \"Zn\" = 'V' THEN 1 ELSE 0 END) AS issues FROM \"SklDokR\" "
              "WHERE \"CDokl\" >= 500 GROUP BY \"KodPol\") l WHERE "
            + bench::keyCollated("m.\"KodMat\"", u"MatCis"_s, u"byKodMat"_s) + " = l.\"KodPol\"",
        "UPDATE \"InvHl\" SET \"DatumKonce\" = " + time
            + ", \"KdoKon\" = 'NOVAK', "
              "\"DoklPredKoncInv\" = 509, \"UcStavKc\" = (SELECT SUM(\"UcStavKc\") FROM \"InvRd\" "
              "WHERE \"PorInv\" = 1), \"InvStavKc\" = (SELECT SUM(\"InvStavKc\") FROM \"InvRd\" "
              "WHERE \"PorInv\" = 1) WHERE \"PorInv\" = 1",
        "UPDATE \"Param\" SET \"CisSkladDokl\" = 510, \"JeInventura\" = FALSE",
        "DROP TABLE docs"};
}

void BM_End_SetBased(benchmark::State &state)
{
    BenchDatabase &bench = database();
    const std::vector<std::string> sql = endStatements(bench::onSqlite);
    bool compared = false;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<bench::RawSqlite> raw(std::in_place, bench.freshCopy());
        state.ResumeTiming();
        raw->exec("BEGIN IMMEDIATE");
        bench::runEach(state, *raw, sql);
        raw->exec("COMMIT");
        state.PauseTiming();
        if (!compared && QFile::exists(endedByProgram())) {
            compared = true;
            const std::vector<std::string> differing =
                bench::differingTables(*raw, endedByProgram(), endedColumns());
            if (!differing.empty()) {
                state.SkipWithError(
                    ("the floor leaves " + differing.front() + " unlike the program").c_str());
                break;
            }
        }
        raw.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_Start)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Start_SetBased)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_End)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_End_SetBased)->Unit(benchmark::kMillisecond)->Iterations(1);

// The started stock-taking's rows summed up by the server, on either side.
const std::string startedRows = bench::onPostgres(
    "SELECT COUNT(*) || ' ' || md5(string_agg(r::text, E'\\n' ORDER BY r::text)) FROM (SELECT "
    "\"Sklad\", \"KodMat\", \"JinyKodMat\", \"NazevMat\", \"SklUcet\", \"JeNeskl\", "
    "\"Specifikace\", \"UcStav\", \"UcStavKc\", \"Umisteni\", \"UmisteniPuv\" FROM \"InvRd\" "
    "WHERE \"PorInv\" = 2) r");
std::string startedByProgram;

void BM_Start_Pg(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (!pg)
        return;
    const core::FixedClock &clock = database().clock;
    bench::inRolledBackTransaction(
        state, pg->connection,
        [&] {
            stock::taking::StockSnapshot(pg->connection, clock).write(startOptions(), u"NOVAK"_s);
        },
        [&] {
            if (startedByProgram.empty())
                startedByProgram = pg->connection.scalar(QString::fromStdString(startedRows))
                                       .toString()
                                       .toStdString();
        });
}

void BM_Start_Pg_SetBased(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (!pg)
        return;
    if (startedByProgram.empty()) {
        state.SkipWithError("runs after BM_Start_Pg, whose rows it compares with its own");
        return;
    }
    const std::vector<std::string> sql = startStatements(bench::onPostgresServer);
    bool same = true;
    for (auto _ : state) {
        pg->raw->exec("BEGIN");
        for (const std::string &statement : sql)
            pg->raw->exec(bench::onPostgres(statement));
        state.PauseTiming();
        same = same && PQgetvalue(pg->raw->query(startedRows).get(), 0, 0) == startedByProgram;
        pg->raw->exec("ROLLBACK");
        state.ResumeTiming();
    }
    if (!same)
        state.SkipWithError("the floor started other rows than BM_Start_Pg");
}

// Runs once: the end is committed in the program's database.
void BM_End_Pg(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (!pg)
        return;
    core::ScriptedPrompt prompt;
    stock::taking::StockTakingEnd end(pg->connection, prompt, database().clock, {});
    for (auto _ : state) {
        end.close(1, 5, u"NOVAK"_s, true);
        if (end.documents().size() != 2 * stores) {
            state.SkipWithError("not every document was written");
            break;
        }
    }
}

// The same end by the floor's statements in the second copy, then compared
// with the program's.
void BM_End_Pg_SetBased(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgresForFloor());
    if (!pg)
        return;
    std::vector<std::string> sql = endStatements(bench::onPostgresServer);
    for (std::string &statement : sql)
        statement = bench::onPostgres(statement);
    for (auto _ : state) {
        pg->raw->exec("BEGIN");
        for (const std::string &statement : sql)
            pg->raw->exec(statement);
        pg->raw->exec("COMMIT");
    }
    std::vector<std::pair<std::string, std::string>> columns;
    for (const auto &[table, list] : endedColumns())
        columns.emplace_back(table, bench::onPostgres(list));
    const std::vector<std::string> differing =
        bench::differingTables(*pg->raw, *postgres().raw, columns);
    if (!differing.empty())
        state.SkipWithError(
            ("the floor leaves " + differing.front() + " unlike the program").c_str());
}

BENCHMARK(BM_Start_Pg)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Start_Pg_SetBased)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_End_Pg)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_End_Pg_SetBased)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
