// The fix of one receipt of 100 lines taken from a purchase order
// (stock::StockPosting with stock::ReceiptBooking: the counter under its lock,
// every line stamped, the stock per store and the catalogue raised with the
// average price, the FIFO batch, the supplier's statistics, the material's
// ordered quantity, the order's rows and head) in a database of 1,000,000
// stock rows (200,000 materials in five stores) on SQLite and on PostgreSQL
// (*_Pg, the server of VELMARIS_TEST_PG, the rows copied from the SQLite
// file). On SQLite each iteration fixes inside a transaction the benchmark
// rolls back afterwards; beside it, in the same run, its floor: the same
// writes as a few set-based statements over all lines at once through the
// SQLite C API (*_SetBased). On PostgreSQL the fix commits and is put back
// outside the timing; its floor writes the rows the fix wrote again through
// libpq in one transaction sent at once and checks they stand as the fix
// left them (*_Pg_Raw).
#include "BenchMain.h"
#include "RawSqlite.h"
#include "RolledBack.h"
#include "RowSeeder.h"
#include "SeededDatabase.h"
#include "SeededPostgres.h"
#include "WatchedFileTables.h"

#include "core/app/Clock.h"
#include "core/db/Connection.h"
#include "stock/ReceiptBooking.h"
#include "stock/StockPosting.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <optional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int materials = 200000;
constexpr int stores = 5;
constexpr int lines = 100;
constexpr qint64 temporary = 1000000000;
constexpr qint64 order = 7;

int materialOfLine(int line)
{
    return line * 1999;
}

// The stock in bulk, then the order and the unfixed receipt taken from it.
void fill(const QString &file)
{
    bench::seedStock(file, materials, stores, bench::spreadPrice, ", \"ObjMnoz\", \"PoslPrijPC\"",
                     ", 2, 3");
    bench::RawSqlite raw(file);
    raw.exec("BEGIN");
    raw.exec("INSERT INTO \"Param\" (\"CisSkladDokl\", \"JeFIFO\") VALUES (500, 1)");
    raw.exec("INSERT INTO \"CisSklad\" (\"Cislo\", \"Nazev\") VALUES ('01', 'Hlavní')");
    raw.exec("INSERT INTO \"ObjH\" (\"CisObj\", \"Partner\", \"JeSchvaleno\", \"JeKon\") "
             "VALUES (7, 40, 1, 0)");
    raw.exec("INSERT INTO \"SklDokH\" (\"CDokl\", \"Zn\", \"DrP\", \"Sklad\", \"DatumPoh\", "
             "\"CisObj\", \"Partner\") "
             "VALUES (1000000000, 'P', 'P1', '01', '2024-03-26T00:00:00', 7, 40)");
    sqlite3_stmt *line =
        raw.prepare("INSERT INTO \"SklDokR\" (\"CDokl\", \"Zn\", \"Sklad\", \"Por\", \"KodPol\", "
                    "\"Prijem\", \"FakCena\", \"FakCenaCM\", \"CisObj\", \"Vydej\", \"Prevod\") "
                    "VALUES (1000000000, 'P', '01', ?, ?, 2, ?, 0, 7, 0, 0)");
    sqlite3_stmt *row = raw.prepare(
        "INSERT INTO \"ObjR\" (\"CisObj\", \"Por\", \"KodMat\", \"Mnozstvi\", \"MnozPrij\", "
        "\"NabCenaKc\") VALUES (7, ?, ?, 2, 0, ?)");
    sqlite3_stmt *supplier = raw.prepare(
        "INSERT INTO \"MatDod\" (\"KodMat\", \"Partner\", \"PocPri\") VALUES (?, 40, 0)");
    for (int r = 0; r < lines; ++r) {
        const int m = materialOfLine(r);
        const std::string code = bench::materialCode(m);
        for (sqlite3_stmt *insert : {line, row}) {
            sqlite3_bind_int(insert, 1, r + 1);
            sqlite3_bind_text(insert, 2, code.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(insert, 3, bench::spreadPrice(m));
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_bind_text(supplier, 1, code.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(supplier);
        sqlite3_reset(supplier);
    }
    for (sqlite3_stmt *statement : {line, row, supplier})
        sqlite3_finalize(statement);
    raw.exec("COMMIT");
}

// The tables the fix reads and writes.
const QStringList tables{u"Param"_s,          u"CisSklad"_s, u"MatCis"_s,         u"SkladStav"_s,
                         u"SkladStavUmist"_s, u"SklDokH"_s,  u"SklDokR"_s,        u"ObjH"_s,
                         u"ObjR"_s,           u"MatDod"_s,   u"DokumentySklDok"_s};

bench::SeededDatabase &database()
{
    static bench::SeededDatabase instance(u"receipt.sqlite"_s, tables, fill);
    return instance;
}

// Of the stock and the catalogue only the receipt's materials.
std::vector<bench::Watched> watched()
{
    std::vector<std::string> codes;
    for (int r = 0; r < lines; ++r)
        codes.push_back(bench::materialCode(materialOfLine(r)));
    return bench::watchedForMaterials(*database().raw, codes);
}

// The same rows on PostgreSQL, copied from the SQLite file as seeded.
bench::SeededPostgres &postgres()
{
    static bench::SeededPostgres instance(database().file, tables, watched());
    return instance;
}

stock::ReceiptBooking::Settings fromOrder()
{
    stock::ReceiptBooking::Settings settings;
    settings.fifo = true;
    settings.order = order;
    settings.partner = 40;
    return settings;
}

// The receipt fixed with its booking; the document's number.
qint64 fixReceipt(core::db::Connection &connection, const core::Clock &clock)
{
    stock::StockPosting posting(connection, clock);
    // The booking numbers the batches of the fix it is attached to.
    stock::ReceiptBooking booking(connection, fromOrder());
    booking.attach(posting);
    return posting.fix(temporary, u"ADMIN"_s).number;
}

void BM_FixReceiptFromOrder(benchmark::State &state)
{
    bench::SeededDatabase &bench = database();
    core::FixedClock clock{QDateTime(QDate(2024, 3, 26), QTime(9, 0))};
    bench::inRolledBackTransaction(state, bench.connection, [&] {
        if (fixReceipt(bench.connection, clock) != 500)
            state.SkipWithError("wrong number");
    });
}

// The same writes over all lines at once: the lines stamped, the store's and
// the catalogue's rows raised with their average price, the batches, the
// supplier, the order's rows and head, the document's head and the counter.
void BM_FixReceiptFromOrder_SetBased(benchmark::State &state)
{
    bench::SeededDatabase &bench = database();
    const std::string material = bench::keyCollated("r.\"KodPol\"", u"MatCis"_s, u"byKodMat"_s);
    const std::string stored = bench::keyCollated("r.\"KodPol\"", u"SkladStav"_s, u"byKodMat"_s);
    const std::string ofLine = " FROM \"SklDokR\" r WHERE r.\"CDokl\" = 1000000000 ";
    const std::string statements[] = {
        "UPDATE \"SklDokR\" AS d SET \"StavPred\" = s.\"Mnozstvi\", \"StavPo\" = s.\"Mnozstvi\" "
        "+ d.\"Prijem\", \"CenaMJ\" = d.\"FakCena\", \"AktCenaPredFix\" = s.\"Cena\", "
        "\"DrP\" = 'P1', \"PrijPC\" = m.\"PoslPrijPC\" + 1 FROM \"SkladStav\" s, \"MatCis\" m "
        "WHERE d.\"CDokl\" = 1000000000 AND s.\"KodMat\" = "
            + bench::keyCollated("d.\"KodPol\"", u"SkladStav"_s, u"byKodMat"_s)
            + " AND s.\"CisSklad\" = '01' AND m.\"KodMat\" = "
            + bench::keyCollated("d.\"KodPol\"", u"MatCis"_s, u"byKodMat"_s),
        "UPDATE \"SkladStav\" AS s SET \"Mnozstvi\" = s.\"Mnozstvi\" + r.\"Prijem\", "
        "\"Prijem\" = s.\"Prijem\" + r.\"Prijem\", \"PrijemKc\" = s.\"PrijemKc\" + r.\"Prijem\" "
        "* r.\"FakCena\", \"PrijemBezPrevodekKc\" = COALESCE(s.\"PrijemBezPrevodekKc\", 0) + "
        "r.\"Prijem\" * r.\"FakCena\", \"Cena\" = CAST((s.\"PrijemKc\" + r.\"Prijem\" * "
        "r.\"FakCena\") / (s.\"Prijem\" + r.\"Prijem\") AS INTEGER), \"DatPoslPoh\" = "
        "'2024-03-26T00:00:00'"
            + ofLine + "AND s.\"KodMat\" = " + stored + " AND s.\"CisSklad\" = '01'",
        "UPDATE \"MatCis\" AS m SET \"Mnozstvi\" = m.\"Mnozstvi\" + r.\"Prijem\", \"Prijem\" = "
        "m.\"Prijem\" + r.\"Prijem\", \"PrijemKc\" = m.\"PrijemKc\" + r.\"Prijem\" * "
        "r.\"FakCena\", \"Cena\" = CAST((m.\"PrijemKc\" + r.\"Prijem\" * r.\"FakCena\") / "
        "(m.\"Prijem\" + r.\"Prijem\") AS INTEGER), \"ObjMnoz\" = m.\"ObjMnoz\" - r.\"Prijem\", "
        "\"Termin\" = '2024-03-26T00:00:00', \"DatObj\" = '2024-03-26T00:00:00', \"CisObj\" = 7, "
        "\"PoslPrijPC\" = m.\"PoslPrijPC\" + 1"
            + ofLine + "AND m.\"KodMat\" = " + material,
        "UPDATE \"MatDod\" AS p SET \"MnozPrij\" = COALESCE(p.\"MnozPrij\", 0) + r.\"Prijem\", "
        "\"KcPrij\" = COALESCE(p.\"KcPrij\", 0) + r.\"Prijem\" * r.\"FakCena\", \"PocPri\" = "
        "p.\"PocPri\" + 1, \"DatPoslPrij\" = '2024-03-26T00:00:00'"
            + ofLine + "AND p.\"Partner\" = 40 AND p.\"KodMat\" = "
            + bench::keyCollated("r.\"KodPol\"", u"MatDod"_s, u"byKodMat"_s),
        "UPDATE \"ObjR\" AS o SET \"MnozPrij\" = o.\"MnozPrij\" + r.\"Prijem\", \"KcPrij\" = "
        "COALESCE(o.\"KcPrij\", 0) + r.\"Prijem\" * r.\"FakCena\", \"CDokl\" = 500, "
        "\"DatPrij\" = '2024-03-26T00:00:00'"
            + ofLine + "AND o.\"CisObj\" = 7 AND o.\"KodMat\" = r.\"KodPol\"",
        "UPDATE \"SklDokR\" SET \"CDokl\" = 500 WHERE \"CDokl\" = 1000000000",
        "UPDATE \"SklDokH\" SET \"CDokl\" = 500, \"Zapsal\" = 'ADMIN', \"SumFakCena\" = (SELECT "
        "SUM(\"Prijem\" * \"FakCena\") FROM \"SklDokR\" WHERE \"CDokl\" = 500) WHERE \"CDokl\" = "
        "1000000000",
        "UPDATE \"ObjH\" SET \"SklDokH\" = 500, \"DatumPrij\" = '2024-03-26' WHERE \"CisObj\" = 7",
        "UPDATE \"Param\" SET \"CisSkladDokl\" = 501",
    };
    std::vector<sqlite3_stmt *> prepared;
    for (const std::string &sql : statements)
        prepared.push_back(bench.raw->prepare(sql.c_str()));
    for (auto _ : state) {
        bench.raw->exec("BEGIN IMMEDIATE");
        for (sqlite3_stmt *statement : prepared) {
            if (sqlite3_step(statement) != SQLITE_DONE)
                state.SkipWithError(sqlite3_errmsg(sqlite3_db_handle(statement)));
            sqlite3_reset(statement);
        }
        state.PauseTiming();
        bench.raw->exec("ROLLBACK");
        state.ResumeTiming();
    }
    for (sqlite3_stmt *statement : prepared)
        sqlite3_finalize(statement);
}

BENCHMARK(BM_FixReceiptFromOrder)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FixReceiptFromOrder_SetBased)->Unit(benchmark::kMillisecond)->Iterations(20);

// The fix committed on PostgreSQL, as the receipt's screen commits it.
void BM_FixReceiptFromOrder_Pg(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (!pg)
        return;
    const core::FixedClock clock{QDateTime(QDate(2024, 3, 26), QTime(9, 0))};
    qint64 number = 0;
    bench::timeRecordedCase(
        state, *pg->writes,
        [&]() -> std::optional<std::string> {
            try {
                number = fixReceipt(pg->connection, clock);
            } catch (const stock::PostingFailed &failed) {
                return failed.message().toStdString();
            }
            return std::nullopt;
        },
        [&] { return number == 500; }, "wrong number");
}

void BM_FixReceiptFromOrder_Pg_Raw(benchmark::State &state)
{
    if (bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres()))
        bench::timeRecordedWrites(state, *pg->writes, "BM_FixReceiptFromOrder_Pg");
}

BENCHMARK(BM_FixReceiptFromOrder_Pg)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FixReceiptFromOrder_Pg_Raw)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
