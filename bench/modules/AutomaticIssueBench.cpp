// The automatic stock issue of one maintenance record with 20 material rows
// (TDM2::VydejkaPriZapisuUdr with an issue writer standing for the issue
// form: one issue document of 20 rows filed through the stock module's
// cursors, the rows' number, price and Dim4 taken over, the material cost
// summed) in a database of 1,000,000 stock rows (200,000 materials in five
// stores) on SQLite and on PostgreSQL (*_Pg, the server of VELMARIS_TEST_PG,
// the rows copied from the SQLite file), one issue per iteration. Beside each,
// in the same run, its floor: on SQLite the same reads and writes through the
// SQLite C API (*_Raw); on PostgreSQL the rows the issue wrote, written again
// through libpq in one transaction sent at once and checked to stand as the
// issue left them (*_Pg_Raw). Each iteration is put back outside the timing.
#include "BenchMain.h"
#include "ProgramDatabase.h"
#include "RawSqlite.h"
#include "RowSeeder.h"
#include "SeededPostgres.h"
#include "WatchedFileTables.h"

#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "core/data/DataModules.h"
#include "core/data/DatasetFilter.h"
#include "core/db/Collation.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/modules/CoreModules.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMsklad.h"
#include "core/modules/tdm2/IssueForm.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

using namespace core;
using namespace Qt::StringLiterals;

namespace {

// VELMARIS_BENCH_ROWS takes fewer materials (for a profile).
const int materials = [] {
    const int asked = qEnvironmentVariableIntValue("VELMARIS_BENCH_ROWS");
    return asked > 0 ? asked : 200000;
}();
constexpr int stores = 5;
constexpr int rowsOnRecord = 20;
constexpr qint64 unitsPerWhole = 10000;

// The tables the issue and its record read and write.
const QStringList tables{
    u"Uis"_s,           u"Param"_s,       u"UisParam"_s,   u"Stroje"_s,         u"StupneUdrzby"_s,
    u"NaklStrediska"_s, u"Hlaseni"_s,     u"Pracovnici"_s, u"Moduly"_s,         u"DrUdrRights"_s,
    u"Udrzby"_s,        u"UdrzbyMat"_s,   u"MatCis"_s,     u"SkladStav"_s,      u"Soucasti"_s,
    u"CisSklad"_s,      u"SkladRights"_s, u"SklDokH"_s,    u"SklDokR"_s,        u"CisSklUmist"_s,
    u"DrPohUct"_s,      u"Partneri"_s,    u"CisDimenze"_s, u"DokumentySklDok"_s};

std::string materialOfRow(int r)
{
    return bench::materialCode(r * 9973 % materials);
}

struct BenchDatabase
{
    QTemporaryDir dir;
    QString file = dir.filePath(u"issue.sqlite"_s);
    db::Connection connection{u"bench"_s};
    std::optional<bench::RawSqlite> raw;

    BenchDatabase()
    {
        bench::openWithTables(connection, file, tables);
        raw.emplace(file);
        raw->exec("PRAGMA journal_mode = WAL");
        raw->exec("PRAGMA synchronous = NORMAL");
        fill();
    }
    BenchDatabase(const BenchDatabase &) = delete;
    BenchDatabase &operator=(const BenchDatabase &) = delete;

    // The stock in bulk through the C API; the record through the program.
    void fill()
    {
        raw->exec("BEGIN");
        sqlite3_stmt *material = raw->prepare(
            "INSERT INTO \"MatCis\" (\"KodMat\", \"NazevMat\", \"Cena\", \"Mnozstvi\") "
            "VALUES (?, 'Díl', ?, ?)");
        sqlite3_stmt *level = raw->prepare(
            "INSERT INTO \"SkladStav\" (\"KodMat\", \"CisSklad\", \"Mnozstvi\", \"Cena\") "
            "VALUES (?, ?, 10, ?)");
        for (int m = 0; m < materials; ++m) {
            const std::string code = bench::materialCode(m);
            sqlite3_bind_text(material, 1, code.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(material, 2, (100 + m % 900) * unitsPerWhole);
            sqlite3_bind_double(material, 3, 10.0 * stores);
            sqlite3_step(material);
            sqlite3_reset(material);
            for (int s = 1; s <= stores; ++s) {
                const std::string store = "0" + std::to_string(s);
                sqlite3_bind_text(level, 1, code.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(level, 2, store.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int64(level, 3, (120 + m % 700) * unitsPerWhole);
                sqlite3_step(level);
                sqlite3_reset(level);
            }
        }
        sqlite3_finalize(material);
        sqlite3_finalize(level);
        raw->exec("COMMIT");

        connection.beginTransaction();
        connection.exec(u"INSERT INTO Uis (KODUIS, JMENOUIS, TypUIS) VALUES (1, 'ADMIN', 1)"_s);
        connection.exec(u"INSERT INTO Param (AdrKod) VALUES ('K1')"_s);
        connection.exec(u"INSERT INTO CisSklad (Cislo, Nazev) VALUES ('01', 'Hlavní')"_s);
        connection.exec(u"INSERT INTO Udrzby (EvidCisloStroje, NazevStroje, DruhUdrzby, ProfPC, "
                        "Datum) VALUES ('M1', 'Lis', 'Oprava', 1, ?)"_s,
                        {QDateTime(QDate(2024, 3, 1), QTime(0, 0))});
        for (int r = 0; r < rowsOnRecord; ++r)
            connection.exec(u"INSERT INTO UdrzbyMat (IDstroje, IDprof, ProfPC, KodMat, Mnozstvi, "
                            "Sklad) VALUES ('M1', 'Oprava', 1, ?, 1.5, '01')"_s,
                            {QString::fromStdString(materialOfRow(r))});
        connection.commit();
    }

    // Back to no issue: the document goes, the rows and the record forget it.
    void reset()
    {
        raw->exec("BEGIN");
        raw->exec("DELETE FROM \"SklDokR\"");
        raw->exec("DELETE FROM \"SklDokH\"");
        raw->exec("UPDATE \"UdrzbyMat\" SET \"CisVyd\" = NULL, \"CenaMJ\" = NULL, \"Dim4\" = NULL");
        raw->exec("UPDATE \"Udrzby\" SET \"MatNaklady\" = NULL, \"SklDokl\" = NULL");
        raw->exec("COMMIT");
    }
};

BenchDatabase &database()
{
    static BenchDatabase instance;
    return instance;
}

// Stands for the issue form: one issue document from the chosen store with a
// row per material row not yet issued, through the stock module's cursors.
class BenchIssueForm : public modules::tdm2::IssueForm
{
public:
    BenchIssueForm(db::Connection &connection, modules::TDMsklad &stock)
        : m_connection(connection)
        , m_stock(stock)
    {
    }

    bool run() override
    {
        data::TableDataset &headers = m_stock.fftSklDokH;
        headers.isActive() ? headers.refresh() : headers.open();
        headers.append();
        headers[u"CDokl"_s] =
            m_connection.scalar(u"SELECT COALESCE(MAX(CDokl), 0) + 1 FROM SklDokH"_s);
        headers[u"Zn"_s] = u"V"_s;
        headers[u"Sklad"_s] = m_stock.fftCisSklad[u"Cislo"_s].value();
        headers.post();
        data::TableDataset &rows = m_stock.fftSklDokR;
        if (!rows.isActive())
            rows.open();
        const auto material =
            m_connection.select(u"SELECT KodMat, Mnozstvi FROM UdrzbyMat WHERE CisVyd IS NULL"_s);
        while (material->next()) {
            rows.append();
            rows[u"KodPol"_s] = material->value(0);
            rows[u"Vydej"_s] = material->value(1);
            rows.post();
        }
        return true;
    }

private:
    db::Connection &m_connection;
    modules::TDMsklad &m_stock;
};

// The program's modules on a connection, the issue form standing by, the
// record and its material rows open as the record's screen has them.
struct IssueModules
{
    explicit IssueModules(db::Connection &on)
        : connection(on)
        , form(on, stock)
    {
        dm.copyLoggedUser(1);
        dm2.setIssueForm(&form);
        dm.fftUdrzbyAll.open();
        dm2.fftUdrzbyMat.open();
    }

    // One issue saved; false when none was made.
    bool issue()
    {
        db::SaveScope save(connection);
        if (!dm2.VyberSklad() || !dm2.VydejkaPriZapisuUdr())
            return false;
        save.commit();
        return true;
    }

    // The open rows read again after the rows were put back.
    void reread()
    {
        dm2.fftUdrzbyMat.refresh();
        dm.fftUdrzbyAll.refresh();
    }

    db::Connection &connection;
    FixedClock clock{QDateTime(QDate(2024, 3, 26), QTime(9, 0))};
    ScriptedPrompt prompt;
    data::DataModules dataModules{data::DataContext{
        connection, prompt, data::DatasetFilter::compiler(connection.dialect(), clock),
        schema::findTable, &clock}};
    modules::TDM &dm = registered().get<modules::TDM>();
    modules::TDM2 &dm2 = dataModules.get<modules::TDM2>();
    modules::TDMsklad &stock = dataModules.get<modules::TDMsklad>();
    BenchIssueForm form;

private:
    data::DataModules &registered()
    {
        modules::registerCoreModules(dataModules);
        return dataModules;
    }
};

void BM_VydejkaPriZapisuUdr(benchmark::State &state)
{
    BenchDatabase &bench = database();
    bench.reset();
    IssueModules program(bench.connection);
    for (auto _ : state) {
        if (!program.issue())
            state.SkipWithError("no issue");
        state.PauseTiming();
        bench.reset();
        program.reread();
        state.ResumeTiming();
    }
    if (!program.prompt.texts().isEmpty())
        state.SkipWithError(program.prompt.texts().join(u' ').toStdString().c_str());
}

// The same by hand: the header, per material row its stock price read and its
// document row written, the rows taking the document, the cost summed and the
// record written, in one transaction.
void BM_VydejkaPriZapisuUdr_Raw(benchmark::State &state)
{
    BenchDatabase &bench = database();
    bench.reset();
    sqlite3_stmt *header = bench.raw->prepare(
        "INSERT INTO \"SklDokH\" (\"CDokl\", \"Zn\", \"Sklad\") VALUES (1, 'V', '01')");
    sqlite3_stmt *material = bench.raw->prepare(
        "SELECT \"row_seq\", \"KodMat\", \"Mnozstvi\" FROM \"UdrzbyMat\" WHERE \"IDstroje\" "
        + bench::keyEquals(u"UdrzbyMat"_s, u"byDefault"_s, 0)
        + " AND \"ProfPC\" = 1 AND \"CisVyd\" IS NULL");
    sqlite3_stmt *price = bench.raw->prepare("SELECT \"Cena\" FROM \"SkladStav\" WHERE \"KodMat\" "
                                             + bench::keyEquals(u"SkladStav"_s, u"byKodMat"_s, 0)
                                             + " AND \"CisSklad\" "
                                             + bench::keyEquals(u"SkladStav"_s, u"byKodMat"_s, 1));
    sqlite3_stmt *row = bench.raw->prepare(
        "INSERT INTO \"SklDokR\" (\"CDokl\", \"Zn\", \"Sklad\", \"Por\", \"KodPol\", \"Vydej\", "
        "\"CenaMJ\", \"Prijem\", \"Prevod\", \"FakCena\") VALUES (1, 'V', '01', ?, ?, ?, ?, 0, 0, "
        "0)");
    sqlite3_stmt *issued = bench.raw->prepare(
        "UPDATE \"UdrzbyMat\" SET \"CenaMJ\" = ?, \"CisVyd\" = 1 WHERE \"row_seq\" = ?");
    sqlite3_stmt *record = bench.raw->prepare(
        "UPDATE \"Udrzby\" SET \"MatNaklady\" = ? WHERE \"EvidCisloStroje\" "
        + bench::keyEquals(u"Udrzby"_s, u"byMDplan"_s, 0) + " AND \"ProfPC\" = 1");
    for (auto _ : state) {
        bench.raw->exec("BEGIN");
        sqlite3_step(header);
        sqlite3_reset(header);
        qint64 cost = 0;
        int number = 0;
        sqlite3_bind_text(material, 1, "M1", -1, SQLITE_STATIC);
        while (sqlite3_step(material) == SQLITE_ROW) {
            const std::string code =
                reinterpret_cast<const char *>(sqlite3_column_text(material, 1));
            const double quantity = sqlite3_column_double(material, 2);
            sqlite3_bind_text(price, 1, code.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(price, 2, "01", -1, SQLITE_STATIC);
            const qint64 cena =
                sqlite3_step(price) == SQLITE_ROW ? sqlite3_column_int64(price, 0) : 0;
            sqlite3_reset(price);
            sqlite3_bind_int(row, 1, ++number);
            sqlite3_bind_text(row, 2, code.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(row, 3, quantity);
            sqlite3_bind_int64(row, 4, cena);
            sqlite3_step(row);
            sqlite3_reset(row);
            sqlite3_bind_int64(issued, 1, cena);
            sqlite3_bind_int64(issued, 2, sqlite3_column_int64(material, 0));
            sqlite3_step(issued);
            sqlite3_reset(issued);
            cost += qint64(std::nearbyint(quantity * double(cena)));
        }
        sqlite3_reset(material);
        sqlite3_bind_int64(record, 1, cost);
        sqlite3_bind_text(record, 2, "M1", -1, SQLITE_STATIC);
        sqlite3_step(record);
        sqlite3_reset(record);
        bench.raw->exec("COMMIT");
        state.PauseTiming();
        bench.reset();
        state.ResumeTiming();
    }
    for (sqlite3_stmt *statement : {header, material, price, row, issued, record})
        sqlite3_finalize(statement);
}

BENCHMARK(BM_VydejkaPriZapisuUdr)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_VydejkaPriZapisuUdr_Raw)->Unit(benchmark::kMillisecond)->Iterations(20);

// Of the stock and the catalogue only the record's materials.
std::vector<bench::Watched> watched()
{
    std::vector<std::string> codes;
    for (int r = 0; r < rowsOnRecord; ++r)
        codes.push_back(materialOfRow(r));
    return bench::watchedForMaterials(*database().raw, codes);
}

// The same rows on PostgreSQL, copied from the SQLite file as seeded.
bench::SeededPostgres &postgres()
{
    static bench::SeededPostgres instance(database().file, tables, watched());
    return instance;
}

void BM_VydejkaPriZapisuUdr_Pg(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (!pg)
        return;
    IssueModules program(pg->connection);
    bench::timeRecordedCase(
        state, *pg->writes,
        [&]() -> std::optional<std::string> {
            if (!program.issue())
                return "no issue";
            return std::nullopt;
        },
        [&] { return program.prompt.texts().isEmpty(); }, "the issue asked or warned",
        [&] { program.reread(); });
    if (!program.prompt.texts().isEmpty())
        state.SkipWithError(program.prompt.texts().join(u' ').toStdString().c_str());
}

void BM_VydejkaPriZapisuUdr_Pg_Raw(benchmark::State &state)
{
    if (bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres()))
        bench::timeRecordedWrites(state, *pg->writes, "BM_VydejkaPriZapisuUdr_Pg");
}

BENCHMARK(BM_VydejkaPriZapisuUdr_Pg)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_VydejkaPriZapisuUdr_Pg_Raw)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
