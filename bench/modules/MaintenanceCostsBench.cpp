// The cost recalculation of maintenance records by the rules of
// MaintenanceCosts::PrepocetNakladuUdrzby, run over many records as a stock
// closing runs it (MaintenanceCostRun, one transaction), over 1,000 and
// 10,000 records with 10 workers (two professions) and 5 materials each on
// SQLite, one pass over all records per iteration.
// Beside it, in the same run, its floor: the same result through the SQLite
// C API with prepared statements (*_Raw), from the same records as filled,
// checked against what the program's first pass wrote. The same on
// PostgreSQL (*_Pg, the server of VELMARIS_TEST_PG, the records copied from
// the SQLite file as filled), each pass from the records as filled, beside
// the rows its pass wrote written again through libpq and checked to leave
// the same rows (*_Pg_Raw).
#include "ProgramDatabase.h"
#include "RawSqlite.h"
#include "SeededPostgres.h"

#include "core/app/Clock.h"
#include "core/app/LocalTimeZone.h"
#include "core/app/ScriptedPrompt.h"
#include "core/data/DataModules.h"
#include "core/data/DatasetFilter.h"
#include "core/db/Connection.h"
#include "core/db/IsoDateText.h"
#include "core/db/ResultRows.h"
#include "core/modules/MaintenanceCostRun.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMsklad.h"
#include "core/services/Money.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace core;
using namespace Qt::StringLiterals;

namespace {

constexpr int workersPerRecord = 10;
constexpr int materialPerRecord = 5;
constexpr qint64 unitsPerWhole = 10000;

// A text as an SQL literal (the benchmark's own file names and stamps).
std::string quoted(const QString &text)
{
    return "'" + text.toStdString() + "'";
}

struct BenchDatabase
{
    const int records;
    QTemporaryDir dir;
    QString file = dir.filePath(u"costs.sqlite"_s);
    QString stale = dir.filePath(u"stale.sqlite"_s);               // the records as filled
    QString recalculated = dir.filePath(u"recalculated.sqlite"_s); // after the program's first pass
    const QDateTime now{QDate(2024, 3, 26), QTime(9, 0)}; // the edit stamp both sides write
    db::Connection connection{u"bench%1"_s.arg(records)};
    std::optional<bench::RawSqlite> raw;

    static QStringList tables()
    {
        return {u"Uis"_s,           u"Param"_s,   u"UisParam"_s,    u"Stroje"_s,
                u"StupneUdrzby"_s,  u"TypOpr1"_s, u"TypOpr2"_s,     u"TypOpr3"_s,
                u"NaklStrediska"_s, u"Hlaseni"_s, u"Pracovnici"_s,  u"Moduly"_s,
                u"DrUdrRights"_s,   u"Udrzby"_s,  u"UdrzbyProfs"_s, u"UdrzbyPrac"_s,
                u"UdrzbyMat"_s,     u"Profese"_s, u"MatCis"_s,      u"SkladStav"_s,
                u"Soucasti"_s,      u"FEXTNR"_s,  u"FEXTNH"_s,      u"Partneri"_s};
    }

    explicit BenchDatabase(int count)
        : records(count)
    {
        bench::openWithTables(connection, file, tables());
        fill();
        raw.emplace(file);
        // The program's own connection settings, so both sides pay the same commits.
        raw->exec("PRAGMA journal_mode = WAL");
        raw->exec("PRAGMA synchronous = NORMAL");
        keep(stale);
    }
    BenchDatabase(const BenchDatabase &) = delete;
    BenchDatabase &operator=(const BenchDatabase &) = delete;

    // A copy of the database file as it is now.
    void keep(const QString &copy) const { raw->exec("VACUUM INTO " + quoted(copy)); }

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

// Their connections close while Qt's database registry still exists (closed
// after it, the process crashed on its way out and left the files behind).
template<typename Made>
void freedWithTheApplication(Made &made)
{
    static Made *const freed = [&made] {
        qAddPostRoutine([] { freed->clear(); });
        return &made;
    }();
    (void)freed;
}

BenchDatabase &database(const benchmark::State &state)
{
    static std::map<int, std::unique_ptr<BenchDatabase>> made;
    freedWithTheApplication(made);
    std::unique_ptr<BenchDatabase> &instance = made[int(state.range(0))];
    if (!instance)
        instance = std::make_unique<BenchDatabase>(int(state.range(0)));
    return *instance;
}

// The records as filled on PostgreSQL; the floor replays what a pass wrote
// to the records and their professions.
bench::SeededPostgres &postgres(const benchmark::State &state)
{
    static std::map<int, std::unique_ptr<bench::SeededPostgres>> made;
    freedWithTheApplication(made);
    std::unique_ptr<bench::SeededPostgres> &instance = made[int(state.range(0))];
    if (!instance)
        instance = std::make_unique<bench::SeededPostgres>(
            database(state).stale, BenchDatabase::tables(),
            std::vector<bench::Watched>{{"Udrzby", {}}, {"UdrzbyProfs", {}}});
    return *instance;
}

// The program's modules on a connection, the records' cursor open.
struct Recalculation
{
    Recalculation(db::Connection &connection, const QDateTime &now)
        : clock(now)
        , dataModules(data::DataContext{connection, prompt,
                                        data::DatasetFilter::compiler(connection.dialect(), clock),
                                        schema::findTable, &clock})
        , dm(dataModules.create<modules::TDM>())
    {
        dm.copyLoggedUser(1);
        dataModules.create<modules::TDM2>();
        dataModules.create<modules::TDMsklad>();
        dataModules.create<modules::TDMdiag>();
        dm.fftUdrzbyAll.open();
    }

    // One pass over all records.
    void pass()
    {
        const auto listed = dm.context().connection.select(
            u"SELECT "_s + modules::MaintenanceCostRun::listedColumns + u" FROM Udrzby"_s);
        modules::MaintenanceCostRun(dataModules).run(modules::MaintenanceCostRun::listed(*listed));
    }

    FixedClock clock;
    ScriptedPrompt prompt;
    data::DataModules dataModules;
    modules::TDM &dm;
};

void BM_PrepocetNakladuUdrzby(benchmark::State &state)
{
    BenchDatabase &bench = database(state);
    Recalculation recalculation(bench.connection, bench.now);
    for (auto _ : state) {
        recalculation.pass();
        // What the floor's first pass must write, from the records as filled.
        if (!QFile::exists(bench.recalculated)) {
            state.PauseTiming();
            bench.keep(bench.recalculated);
            state.ResumeTiming();
        }
    }
    if (!recalculation.prompt.texts().isEmpty())
        state.SkipWithError(recalculation.prompt.texts().join(u' ').toStdString().c_str());
    state.counters["records"] = double(bench.records);
}

// Each pass from the records as filled: its writes are undone after it.
void BM_PrepocetNakladuUdrzby_Pg(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres(state));
    if (!pg)
        return;
    const int records = database(state).records;
    Recalculation recalculation(pg->connection, database(state).now);
    bench::timeRecordedCase(
        state, *pg->writes,
        [&]() -> std::optional<std::string> {
            recalculation.pass();
            if (recalculation.prompt.texts().isEmpty())
                return std::nullopt;
            return recalculation.prompt.texts().join(u' ').toStdString();
        },
        [&] {
            return pg->connection.scalar(u"SELECT COUNT(*) FROM Udrzby WHERE KdoEdit = 'ADMIN'"_s)
                       .toInt()
                == records;
        },
        "the pass left records unrecalculated", [&] { recalculation.dm.fftUdrzbyAll.refresh(); });
    state.counters["records"] = double(records);
}

// The rows a pass wrote (recorded by the case above) written again through
// libpq in one transaction; after it the records and their professions stand
// as the pass left them.
void BM_PrepocetNakladuUdrzby_Pg_Raw(benchmark::State &state)
{
    if (bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres(state)))
        bench::timeRecordedWrites(state, *pg->writes, "BM_PrepocetNakladuUdrzby_Pg");
    state.counters["records"] = double(database(state).records);
}

// A span of one day in seconds as the floor reads its times ("HH:MM:SS"); an
// end of 00:00 or none is the end of the day.
int secondsOfDay(sqlite3_stmt *statement, int column, int none)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    if (!text || std::strlen(text) < 8)
        return none;
    const auto digits = [text](int at) { return (text[at] - '0') * 10 + text[at + 1] - '0'; };
    const int seconds = digits(0) * 3600 + digits(3) * 60 + digits(6);
    return seconds == 0 ? none : seconds;
}

// The hours the merged intervals cover: per day (its stored text) the union of
// the workers' spans, in the order the program adds them.
double mergedHours(std::map<std::string, std::vector<std::pair<int, int>>> &days)
{
    double hours = 0;
    for (auto &[day, spans] : days) {
        std::sort(spans.begin(), spans.end());
        std::pair<int, int> current = spans.front();
        for (auto span = spans.begin() + 1; span != spans.end(); ++span) {
            if (span->first <= current.second) {
                current.second = std::max(current.second, span->second);
                continue;
            }
            hours += (current.second - current.first) / 3600.0;
            current = *span;
        }
        hours += (current.second - current.first) / 3600.0;
    }
    return hours;
}

// The same result by hand from the same stale records (a copy of the file as
// filled): per record its workers with their register rates and times, its
// profession rows, its material with the catalogue prices and its invoice
// rows read; each profession's hours, minutes, worker count and the record's
// day, and the record's labour, material, downtime and external costs, person
// and elapsed hours and edit stamps written, all in one transaction as the
// program's run writes them. After
// the first pass both tables must hold what the program's first pass left.
void BM_PrepocetNakladuUdrzby_Raw(benchmark::State &state)
{
    BenchDatabase &bench = database(state);
    const QString file = bench.dir.filePath(u"floor.sqlite"_s);
    QFile::remove(file);
    QFile::copy(bench.stale, file);
    bench::RawSqlite floor(file);
    floor.exec("PRAGMA journal_mode = WAL");
    floor.exec("PRAGMA synchronous = NORMAL");
    sqlite3_stmt *records = floor.prepare(
        "SELECT \"EvidCisloStroje\", \"Datum\", \"Prostoj\", \"CenaProstoje\" FROM \"Udrzby\"");
    sqlite3_stmt *workers = floor.prepare(
        "SELECT w.\"KodProfs\", w.\"Hodiny\", w.\"HodSazba\", w.\"Pripl\", p.\"HodSazba\", "
        "w.\"Datum\", w.\"CasOd\", w.\"CasDo\" FROM \"UdrzbyPrac\" w LEFT JOIN \"Pracovnici\" p ON "
        "p.\"OsobniCislo\" = w.\"OsobniCislo\" WHERE w.\"IDstroje\" "
        + bench::keyEquals(u"UdrzbyPrac"_s, u"byCasOd"_s, 0)
        + " AND w.\"ProfPC\" = 1 ORDER BY w.rowid");
    sqlite3_stmt *professions = floor.prepare(
        "SELECT rowid, \"KodProfs\" FROM \"UdrzbyProfs\" WHERE \"IDstroje\" "
        + bench::keyEquals(u"UdrzbyProfs"_s, u"byDefault"_s, 0) + " AND \"ProfPC\" = 1");
    sqlite3_stmt *material = floor.prepare(
        "SELECT m.\"Mnozstvi\", c.\"Cena\" FROM \"UdrzbyMat\" m LEFT JOIN \"MatCis\" c ON "
        "c.\"KodMat\" = m.\"KodMat\" WHERE m.\"IDstroje\" "
        + bench::keyEquals(u"UdrzbyMat"_s, u"byEvidCislo&KodMat"_s, 0) + " AND m.\"ProfPC\" = 1");
    sqlite3_stmt *invoices =
        floor.prepare("SELECT \"Castka\" FROM \"FEXTNR\" WHERE \"IDstroje\" "
                      + bench::keyEquals(u"FEXTNR"_s, u"byUdr"_s, 0) + " AND \"ProfPC\" = 1");
    sqlite3_stmt *profession =
        floor.prepare("UPDATE \"UdrzbyProfs\" SET \"Hodiny\" = ?, \"Minuty\" = ?, \"PocPrac\" = ?, "
                      "\"Datum\" = ? WHERE rowid = ?");
    // A record without invoice rows keeps its external costs, as the program leaves them.
    sqlite3_stmt *record = floor.prepare(
        "UPDATE \"Udrzby\" SET \"IntNaklady\" = ?1, \"MatNaklady\" = ?2, \"ProstojNaklady\" = ?3, "
        "\"SumaClovHod\" = ?4, \"SumaClovHod2\" = ?5, \"ExtNaklady\" = CASE WHEN ?6 THEN ?7 ELSE "
        "\"ExtNaklady\" END, \"KdyEdit\" = "
        + quoted(db::isoDateTimeText(bench.now))
        + ", \"KdoEdit\" = 'ADMIN' WHERE \"EvidCisloStroje\" "
        + bench::keyEquals(u"Udrzby"_s, u"byMDplan"_s, 0) + " AND \"ProfPC\" = 1");
    const auto units = [](double factor, qint64 price) {
        return services::Money::product(factor, services::Money::fromUnits(price)).units();
    };
    bool first = true;
    for (auto _ : state) {
        floor.exec("BEGIN");
        while (sqlite3_step(records) == SQLITE_ROW) {
            const std::string key = reinterpret_cast<const char *>(sqlite3_column_text(records, 0));
            qint64 labour = 0;
            qint64 materialCost = 0;
            std::vector<std::pair<std::string, double>> worked; // profession, hours
            std::map<std::string, std::vector<std::pair<int, int>>> days;
            sqlite3_bind_text(workers, 1, key.c_str(), -1, SQLITE_STATIC);
            while (sqlite3_step(workers) == SQLITE_ROW) {
                const double hours = sqlite3_column_double(workers, 1);
                const qint64 own = sqlite3_column_int64(workers, 2);
                // A surcharge without a rate of its own adds hours but no cost.
                if (own > 0)
                    labour += units(hours, own);
                else if (sqlite3_column_bytes(workers, 3) == 0)
                    labour += units(hours, sqlite3_column_int64(workers, 4));
                worked.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(workers, 0)),
                                    hours);
                const int from = secondsOfDay(workers, 6, -1);
                const int to = secondsOfDay(workers, 7, 24 * 3600);
                if (hours > 0 && from >= 0 && to > from)
                    days[reinterpret_cast<const char *>(sqlite3_column_text(workers, 5))]
                        .emplace_back(from, to);
            }
            sqlite3_reset(workers);
            double personHours = 0;
            sqlite3_bind_text(professions, 1, key.c_str(), -1, SQLITE_STATIC);
            while (sqlite3_step(professions) == SQLITE_ROW) {
                const std::string code =
                    reinterpret_cast<const char *>(sqlite3_column_text(professions, 1));
                double hours = 0;
                int count = 0;
                for (const auto &[of, each] : worked)
                    if (of == code) {
                        hours += each;
                        ++count;
                    }
                personHours += hours;
                sqlite3_bind_double(profession, 1, hours);
                sqlite3_bind_int64(profession, 2, qint64(std::nearbyint(hours * 60)));
                sqlite3_bind_int(profession, 3, std::min(count, 255));
                sqlite3_bind_value(profession, 4, sqlite3_column_value(records, 1));
                sqlite3_bind_int64(profession, 5, sqlite3_column_int64(professions, 0));
                sqlite3_step(profession);
                sqlite3_reset(profession);
            }
            sqlite3_reset(professions);
            sqlite3_bind_text(material, 1, key.c_str(), -1, SQLITE_STATIC);
            while (sqlite3_step(material) == SQLITE_ROW)
                materialCost +=
                    units(sqlite3_column_double(material, 0), sqlite3_column_int64(material, 1));
            sqlite3_reset(material);
            qint64 external = 0;
            bool hasExternal = false;
            sqlite3_bind_text(invoices, 1, key.c_str(), -1, SQLITE_STATIC);
            while (sqlite3_step(invoices) == SQLITE_ROW) {
                external += sqlite3_column_int64(invoices, 0);
                hasExternal = true;
            }
            sqlite3_reset(invoices);
            sqlite3_bind_int64(record, 1, labour);
            sqlite3_bind_int64(record, 2, materialCost);
            sqlite3_bind_int64(
                record, 3,
                units(sqlite3_column_double(records, 2), sqlite3_column_int64(records, 3)));
            sqlite3_bind_double(record, 4, personHours);
            sqlite3_bind_double(record, 5, mergedHours(days));
            sqlite3_bind_int(record, 6, hasExternal);
            sqlite3_bind_int64(record, 7, external);
            sqlite3_bind_text(record, 8, key.c_str(), -1, SQLITE_STATIC);
            sqlite3_step(record);
            sqlite3_reset(record);
        }
        floor.exec("COMMIT");
        sqlite3_reset(records);
        if (std::exchange(first, false) && QFile::exists(bench.recalculated)) {
            state.PauseTiming();
            std::string differing;
            for (const std::string &table : bench::differingTables(
                     floor, bench.recalculated, {{"Udrzby", "*"}, {"UdrzbyProfs", "*"}}))
                differing += (differing.empty() ? "" : ", ") + table;
            state.ResumeTiming();
            if (!differing.empty()) {
                state.SkipWithError((differing + ": not what the program wrote").c_str());
                break;
            }
        }
    }
    for (sqlite3_stmt *statement :
         {records, workers, professions, material, invoices, profession, record})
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
BENCHMARK(BM_PrepocetNakladuUdrzby_Pg)->Arg(1000)->Apply(sizes);
BENCHMARK(BM_PrepocetNakladuUdrzby_Pg_Raw)->Arg(1000)->Apply(sizes);
BENCHMARK(BM_PrepocetNakladuUdrzby_Pg)->Arg(10000)->Apply(sizes);
BENCHMARK(BM_PrepocetNakladuUdrzby_Pg_Raw)->Arg(10000)->Apply(sizes);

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
