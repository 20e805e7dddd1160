// The cost recalculation of maintenance records (MaintenanceCosts::
// PrepocetNakladuUdrzby) over 1,000 and 10,000 records with 10 workers (two
// professions) and 5 materials each on SQLite, one pass over all records per
// iteration.
// Beside it, in the same run, its floor: the same reads and writes through
// the SQLite C API with prepared statements (*_Raw).
#include "ProgramDatabase.h"
#include "RawSqlite.h"

#include "core/app/Clock.h"
#include "core/app/LocalTimeZone.h"
#include "core/app/ScriptedPrompt.h"
#include "core/data/DataModules.h"
#include "core/data/DatasetFilter.h"
#include "core/db/Connection.h"
#include "core/modules/MaintenanceCosts.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMsklad.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>

using namespace core;
using namespace Qt::StringLiterals;

namespace {

constexpr int workersPerRecord = 10;
constexpr int materialPerRecord = 5;
constexpr qint64 unitsPerWhole = 10000;

struct BenchDatabase
{
    const int records;
    QTemporaryDir dir;
    QString file = dir.filePath(u"costs.sqlite"_s);
    db::Connection connection{u"bench%1"_s.arg(records)};
    std::optional<bench::RawSqlite> raw;

    explicit BenchDatabase(int count)
        : records(count)
    {
        bench::openWithTables(
            connection, file,
            QStringList{u"Uis"_s,           u"Param"_s,   u"UisParam"_s,    u"Stroje"_s,
                        u"StupneUdrzby"_s,  u"TypOpr1"_s, u"TypOpr2"_s,     u"TypOpr3"_s,
                        u"NaklStrediska"_s, u"Hlaseni"_s, u"Pracovnici"_s,  u"Moduly"_s,
                        u"DrUdrRights"_s,   u"Udrzby"_s,  u"UdrzbyProfs"_s, u"UdrzbyPrac"_s,
                        u"UdrzbyMat"_s,     u"Profese"_s, u"MatCis"_s,      u"SkladStav"_s,
                        u"Soucasti"_s,      u"FEXTNR"_s,  u"FEXTNH"_s,      u"Partneri"_s});
        fill();
        raw.emplace(file);
        // The program's own connection settings, so both sides pay the same commits.
        raw->exec("PRAGMA journal_mode = WAL");
        raw->exec("PRAGMA synchronous = NORMAL");
    }
    BenchDatabase(const BenchDatabase &) = delete;
    BenchDatabase &operator=(const BenchDatabase &) = delete;

    static std::string machine(int record) { return "M" + std::to_string(10000 + record); }

    // Records M10000.. of one kind on 1 March 2024, each with the
    // professions EL and ZAM (five workers each, overlapping times) and five
    // materials; written as the program writes its values.
    void fill()
    {
        connection.beginTransaction();
        connection.exec(u"INSERT INTO Uis (KODUIS, JMENOUIS, TypUIS) VALUES (1, 'ADMIN', 1)"_s);
        connection.exec(u"INSERT INTO Param (AdrKod) VALUES ('K1')"_s);
        for (int worker = 0; worker < 100; ++worker)
            connection.exec(u"INSERT INTO Pracovnici (OsobniCislo, Prijmeni, Jmeno, HodSazba) "
                            "VALUES (?, 'P', 'J', ?)"_s,
                            {worker, qint64(150 + worker) * unitsPerWhole});
        for (int material = 0; material < 50; ++material)
            connection.exec(u"INSERT INTO MatCis (KodMat, NazevMat, Cena) VALUES (?, 'Díl', ?)"_s,
                            {u"S%1"_s.arg(material), 12345 + material});
        const QDateTime day(QDate(2024, 3, 1), QTime(0, 0));
        for (int r = 0; r < records; ++r) {
            const QString key = QString::fromStdString(machine(r));
            connection.exec(u"INSERT INTO Udrzby (EvidCisloStroje, NazevStroje, DruhUdrzby, "
                            "ProfPC, Datum, Prostoj, CenaProstoje) VALUES (?, 'Lis', 'Oprava', 1, "
                            "?, 1.5, 1000000)"_s,
                            {key, day});
            for (const QString &code : {u"EL"_s, u"ZAM"_s})
                connection.exec(u"INSERT INTO UdrzbyProfs (IDstroje, IDprof, ProfPC, KodProfs) "
                                "VALUES (?, 'Oprava', 1, ?)"_s,
                                {key, code});
            for (int w = 0; w < workersPerRecord; ++w)
                connection.exec(u"INSERT INTO UdrzbyPrac (IDstroje, IDprof, ProfPC, KodProfs, "
                                "OsobniCislo, Datum, CasOd, CasDo, Hodiny) VALUES (?, 'Oprava', "
                                "1, ?, ?, ?, ?, ?, 2)"_s,
                                {key, w % 2 ? u"ZAM"_s : u"EL"_s, (r + w) % 100, day,
                                 QTime(6 + w % 8, 0), QTime(8 + w % 8, 0)});
            for (int m = 0; m < materialPerRecord; ++m)
                connection.exec(u"INSERT INTO UdrzbyMat (IDstroje, IDprof, ProfPC, KodMat, "
                                "Mnozstvi) VALUES (?, 'Oprava', 1, ?, 1.5)"_s,
                                {key, u"S%1"_s.arg((r + m) % 50)});
        }
        connection.commit();
    }
};

BenchDatabase &database(const benchmark::State &state)
{
    static std::map<int, std::unique_ptr<BenchDatabase>> made;
    std::unique_ptr<BenchDatabase> &instance = made[int(state.range(0))];
    if (!instance)
        instance = std::make_unique<BenchDatabase>(int(state.range(0)));
    return *instance;
}

void BM_PrepocetNakladuUdrzby(benchmark::State &state)
{
    BenchDatabase &bench = database(state);
    FixedClock clock{QDateTime(QDate(2024, 3, 26), QTime(9, 0))};
    ScriptedPrompt prompt;
    data::DataModules dataModules(data::DataContext{
        bench.connection, prompt, data::DatasetFilter::compiler(bench.connection.dialect(), clock),
        schema::findTable, &clock});
    modules::TDM &dm = dataModules.create<modules::TDM>();
    dm.copyLoggedUser(1);
    dataModules.create<modules::TDM2>();
    dataModules.create<modules::TDMsklad>();
    dataModules.create<modules::TDMdiag>();
    modules::MaintenanceCosts costs(dataModules);
    dm.fftUdrzbyAll.open();
    for (auto _ : state) {
        for (dm.fftUdrzbyAll.first(); !dm.fftUdrzbyAll.eof(); dm.fftUdrzbyAll.next())
            costs.PrepocetNakladuUdrzby();
    }
    if (!prompt.texts().isEmpty())
        state.SkipWithError(prompt.texts().join(u' ').toStdString().c_str());
    state.counters["records"] = double(bench.records);
}

// The same work by hand: per record its workers with their register rates,
// its material with the catalogue prices and its invoice rows read, the
// professions and the record written, one transaction a record.
void BM_PrepocetNakladuUdrzby_Raw(benchmark::State &state)
{
    BenchDatabase &bench = database(state);
    sqlite3_stmt *keys = bench.raw->prepare("SELECT \"EvidCisloStroje\" FROM \"Udrzby\"");
    sqlite3_stmt *workers = bench.raw->prepare(
        "SELECT w.\"KodProfs\", w.\"Hodiny\", w.\"HodSazba\", w.\"Pripl\", p.\"HodSazba\", "
        "w.\"CasOd\", w.\"CasDo\" FROM \"UdrzbyPrac\" w LEFT JOIN \"Pracovnici\" p ON "
        "p.\"OsobniCislo\" = w.\"OsobniCislo\" WHERE w.\"IDstroje\" "
        + bench::keyEquals(u"UdrzbyPrac"_s, u"byCasOd"_s, 0)
        + " AND w.\"ProfPC\" = 1 ORDER BY "
          "w.\"Datum\", w.\"CasOd\"");
    sqlite3_stmt *material = bench.raw->prepare(
        "SELECT m.\"Mnozstvi\", c.\"Cena\" FROM \"UdrzbyMat\" m LEFT JOIN \"MatCis\" c ON "
        "c.\"KodMat\" = m.\"KodMat\" WHERE m.\"IDstroje\" "
        + bench::keyEquals(u"UdrzbyMat"_s, u"byEvidCislo&KodMat"_s, 0) + " AND m.\"ProfPC\" = 1");
    sqlite3_stmt *invoices =
        bench.raw->prepare("SELECT \"Castka\" FROM \"FEXTNR\" WHERE \"IDstroje\" "
                           + bench::keyEquals(u"FEXTNR"_s, u"byUdr"_s, 0) + " AND \"ProfPC\" = 1");
    sqlite3_stmt *profession = bench.raw->prepare(
        "UPDATE \"UdrzbyProfs\" SET \"Hodiny\" = ?, \"PocPrac\" = ? WHERE \"IDstroje\" "
        + bench::keyEquals(u"UdrzbyProfs"_s, u"byDefault"_s, 0)
        + " AND \"ProfPC\" = 1 AND \"KodProfs\" "
        + bench::keyEquals(u"UdrzbyProfs"_s, u"byDefault"_s, 3));
    sqlite3_stmt *record = bench.raw->prepare(
        "UPDATE \"Udrzby\" SET \"IntNaklady\" = ?, \"MatNaklady\" = ?, \"SumaClovHod\" = ?, "
        "\"SumaClovHod2\" = ? WHERE \"EvidCisloStroje\" "
        + bench::keyEquals(u"Udrzby"_s, u"byMDplan"_s, 0) + " AND \"ProfPC\" = 1");
    const auto units = [](double factor, qint64 price) {
        return qint64(std::nearbyint(factor * double(price)));
    };
    for (auto _ : state) {
        while (sqlite3_step(keys) == SQLITE_ROW) {
            const std::string key = reinterpret_cast<const char *>(sqlite3_column_text(keys, 0));
            bench.raw->exec("BEGIN");
            qint64 labour = 0;
            qint64 materialCost = 0;
            double hours = 0;
            std::map<std::string, std::pair<double, int>> professions;
            sqlite3_bind_text(workers, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            while (sqlite3_step(workers) == SQLITE_ROW) {
                const double worked = sqlite3_column_double(workers, 1);
                const qint64 own = sqlite3_column_int64(workers, 2);
                labour += units(worked, own > 0 ? own : sqlite3_column_int64(workers, 4));
                auto &[sum, count] =
                    professions[reinterpret_cast<const char *>(sqlite3_column_text(workers, 0))];
                sum += worked;
                ++count;
                hours += worked;
            }
            sqlite3_reset(workers);
            sqlite3_bind_text(material, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            while (sqlite3_step(material) == SQLITE_ROW)
                materialCost +=
                    units(sqlite3_column_double(material, 0), sqlite3_column_int64(material, 1));
            sqlite3_reset(material);
            sqlite3_bind_text(invoices, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            while (sqlite3_step(invoices) == SQLITE_ROW) { }
            sqlite3_reset(invoices);
            for (const auto &[code, totals] : professions) {
                sqlite3_bind_double(profession, 1, totals.first);
                sqlite3_bind_int(profession, 2, totals.second);
                sqlite3_bind_text(profession, 3, key.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(profession, 4, code.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_step(profession);
                sqlite3_reset(profession);
            }
            sqlite3_bind_int64(record, 1, labour);
            sqlite3_bind_int64(record, 2, materialCost);
            sqlite3_bind_double(record, 3, hours);
            sqlite3_bind_double(record, 4, hours);
            sqlite3_bind_text(record, 5, key.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(record);
            sqlite3_reset(record);
            bench.raw->exec("COMMIT");
        }
        sqlite3_reset(keys);
    }
    for (sqlite3_stmt *statement : {keys, workers, material, invoices, profession, record})
        sqlite3_finalize(statement);
    state.counters["records"] = double(bench.records);
}

// Each size beside its floor, so the ratio of a size is taken in the same minute.
void sizes(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)->Iterations(2);
}

BENCHMARK(BM_PrepocetNakladuUdrzby)->Arg(1000)->Apply(sizes);
BENCHMARK(BM_PrepocetNakladuUdrzby_Raw)->Arg(1000)->Apply(sizes);
BENCHMARK(BM_PrepocetNakladuUdrzby)->Arg(10000)->Apply(sizes);
BENCHMARK(BM_PrepocetNakladuUdrzby_Raw)->Arg(10000)->Apply(sizes);

} // namespace

int main(int argc, char **argv)
{
    core::pinLocalTimeZone(); // as the programs do at their start
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
