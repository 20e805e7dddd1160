// The management overview's six figures and the top ten's tally over
// 1,000,000 maintenance records of 1,000 machines, beside their floors in the
// same run: the same aggregates as bare statements, their rows only read.
// Both run on PostgreSQL too (*_Pg, the server of VELMARIS_TEST_PG, the rows
// copied from the SQLite file), beside the same statements through libpq
// (the overview's seven sent at once), checked to count the actions and
// machines the program counts.
#include "BenchMain.h"
#include "PgScript.h"
#include "ProgramDatabase.h"
#include "SeededPostgres.h"

#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "core/data/DataContext.h"
#include "core/data/DatasetFilter.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/Transaction.h"
#include "core/schema/tables/SchemaTables.h"
#include "statistics/overview/OverviewFigures.h"
#include "statistics/topten/TopTenTally.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// Record i belongs to machine i % 1,000 and day i / 1,000 % 366, so a block of 1,000 consecutive
// records gives each machine one record on the same day. The 1,000 blocks go round the 366 days
// more than twice: day offsets 0 to 267 get 3,000 records and 268 to 365 get 2,000.
constexpr int recordCount = 1'000'000;
constexpr int machineCount = 1000;
// Day offset 365 from 2024-01-01, the last one the seed can produce. No record's Datum lies after
// it, so a period ending here takes in all 1,000,000.
const QDate today(2024, 12, 31);

// The same list opens the SQLite file and names what is copied to PostgreSQL, so a table that a
// new statement reads has to be added here for both sides.
const QStringList tables{u"Stroje"_s,  u"Udrzby"_s, u"Plan"_s,
                         u"Hlaseni"_s, u"MatCis"_s, u"Param"_s};

// The members depend on their order: the file path needs the directory, and the context needs the
// connection, prompt and clock. Destruction runs the other way, so the context goes before what it
// was built from and the connection before its directory is removed. The context is also built
// before the constructor body opens the connection, so dialect() is asked of a connection not yet
// opened here.
struct BenchDatabase
{
    QTemporaryDir dir;
    QString file = dir.filePath(u"overview.sqlite"_s);
    core::db::Connection connection{u"bench"_s};
    core::FixedClock clock{QDateTime(today, QTime(9, 0))};
    core::ScriptedPrompt prompt;
    core::data::DataContext context{
        connection, prompt, core::data::DatasetFilter::compiler(connection.dialect(), clock),
        core::schema::findTable, &clock};

    BenchDatabase()
    {
        bench::openWithTables(connection, file, tables);
        // The rows become visible to other users of the file at the commit below, which the copy
        // to PostgreSQL depends on.
        core::db::Transaction seed(connection);
        connection.exec(u"WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n "
                        u"WHERE i + 1 < ?) INSERT INTO Stroje (EvidCislo, Nazev, JeStop) "
                        u"SELECT printf('M%05d', i), 'Stroj ' || i, i % 9 = 0 FROM n"_s,
                        {machineCount});
        // The placeholders bind in text order: the row count, the machine modulus, then the
        // divisor for each of the two dates. Record 367,005 falls to M00005, and 367 % 366 = 1
        // gives 2 January. It is divisible by 3, hence an 'Oprava', as are 333,334 records in all.
        // Datum is at midnight and DatumZapisu at 08:00 of the same day, which matters where a
        // statement bounds either by midnight.
        connection.exec(
            u"WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
            u"INSERT INTO Udrzby (EvidCisloStroje, NazevStroje, DruhUdrzby, ProfPC, TypUdr, Datum, "
            u"DatumZapisu, Prostoj, Trvani, IntNaklady) SELECT printf('M%05d', i % ?), 'Stroj', "
            u"'O', i, CASE WHEN i % 3 = 0 THEN 'Oprava' ELSE 'Revize' END, "
            u"strftime('%Y-%m-%dT00:00:00.000', '2024-01-01', '+' || (i / ? % 366) || ' days'), "
            u"strftime('%Y-%m-%dT08:00:00.000', '2024-01-01', '+' || (i / ? % 366) || ' days'), "
            u"(i % 7) * 0.5, (i % 5) * 0.25, (i % 11) * 10000 FROM n"_s,
            {recordCount, machineCount, machineCount, machineCount});
        // The PostgreSQL floor reads row 0 of its currency result without testing for a row, so
        // Param needs this one. No rows are inserted here for Plan, Hlaseni or MatCis.
        connection.exec(u"INSERT INTO Param (Currency) VALUES ('Kč')"_s);
        seed.commit();
    }
};

BenchDatabase &database()
{
    // Seeded on the first call and then shared by the cases. They call it before their timing loop
    // starts, so the seeding is not measured.
    static BenchDatabase db;
    return db;
}

// The six figures on a connection, each round; answers the actions done
// (preventive and repairs) the last round counted.
double sixFigures(benchmark::State &state, core::db::Connection &connection,
                  core::data::DataContext &context, const core::Clock &clock)
{
    statistics::overview::SourceCondition conditions(context, {});
    statistics::overview::OverviewFigures figures(connection, conditions);
    double total = 0;
    double done = 0;
    for (auto _ : state) {
        // Recalculating inside the loop makes each round pay for the aggregates as well as for
        // reading the figures. The two objects above are built once, outside the measured time.
        figures.recalculate(statistics::overview::PeriodBounds::of({}, today), clock.now());
        // The cast needs the charts to be numbered from 0 without gaps up to chartCount, and
        // front() needs every figure to have at least one row.
        for (int chart = 0; chart < statistics::overview::chartCount; ++chart)
            total += figures.figure(statistics::overview::Chart(chart), {}).rows.front().value;
        // Binding the reference keeps the rows alive even if figure() returns a temporary. The
        // first two rows must stay the two kinds of action, since their sum is what the PostgreSQL
        // floor is compared with.
        const auto &actions = figures.figure(statistics::overview::Chart::Actions, {}).rows;
        done = actions[0].value + actions[1].value;
    }
    benchmark::DoNotOptimize(total);
    return done;
}

void BM_Overview_SixFigures(benchmark::State &state)
{
    BenchDatabase &db = database();
    sixFigures(state, db.connection, db.context, db.clock);
}

// Floor: the seven aggregate statements, one row each.
void BM_Overview_RawStatementsFloor(benchmark::State &state)
{
    BenchDatabase &db = database();
    // One pair of bounds serves the three statements below, so each must keep exactly two
    // placeholders, start before end.
    const QVariantList period{QDateTime(QDate(1899, 12, 31), QTime(0, 0)),
                              QDateTime(today, QTime(0, 0))};
    const QStringList statements{
        u"SELECT SUM(CASE WHEN TypUdr <> 'Oprava' THEN 1 ELSE 0 END), SUM(CASE WHEN TypUdr = "
        u"'Oprava' THEN 1 ELSE 0 END), SUM(IntNaklady), SUM(ExtNaklady), SUM(MatNaklady), "
        u"SUM(ProstojNaklady), SUM(Trvani), SUM(SumaClovHod), SUM(Prostoj) FROM Udrzby WHERE "
        u"Datum >= ? AND Datum <= ?"_s,
        u"SELECT SUM(CASE WHEN TypUdr <> 'Oprava' THEN 1 ELSE 0 END), SUM(CASE WHEN TypUdr = "
        u"'Oprava' THEN 1 ELSE 0 END) FROM Plan WHERE DatumP >= ? AND DatumP <= ?"_s,
        u"SELECT SUM(CASE WHEN TypUdr <> 'Oprava' THEN 1 ELSE 0 END), SUM(CASE WHEN TypUdr = "
        u"'Oprava' THEN 1 ELSE 0 END) FROM Udrzby WHERE DatumZapisu >= ? AND DatumZapisu < ?"_s,
    };
    double total = 0;
    for (auto _ : state) {
        for (const QString &sql : statements) {
            auto rows = db.connection.select(sql, period);
            // An aggregate without GROUP BY yields exactly one row, even over an empty table, so
            // one step is enough. A SUM over no rows is NULL and adds 0 here.
            if (rows->next())
                total += rows->value(0).toDouble();
        }
        for (const QString &sql :
             {u"SELECT SUM(CASE WHEN Vyrizeno THEN 1 ELSE 0 END) FROM Hlaseni"_s,
              u"SELECT COUNT(EvidCislo), SUM(CASE WHEN JeStop THEN 1 ELSE 0 END) FROM Stroje"_s,
              u"SELECT COUNT(KodMat), SUM(CASE WHEN Mnozstvi < MinLimit THEN 1 ELSE 0 END) FROM "
              u"MatCis"_s,
              u"SELECT Currency FROM Param"_s}) {
            auto rows = db.connection.select(sql);
            if (rows->next())
                total += rows->value(0).toDouble();
        }
    }
    benchmark::DoNotOptimize(total);
}

std::size_t topTen(benchmark::State &state, core::db::Connection &connection)
{
    statistics::topten::TopTenTally tally(connection);
    std::size_t machines = 0;
    for (auto _ : state) {
        const auto rows = tally.read({});
        // The PostgreSQL floor compares this size with its number of groups, 1,000 with this seed,
        // so ranked() has to keep every machine here and not just the first ten.
        machines = statistics::topten::TopTenTally::ranked(*rows, {}).size();
    }
    state.counters["machines"] = double(machines);
    return machines;
}

void BM_TopTen_Tally(benchmark::State &state)
{
    topTen(state, database().connection);
}

// Floor: the same grouped statement, its rows only read.
void BM_TopTen_GroupedReadFloor(benchmark::State &state)
{
    BenchDatabase &db = database();
    std::size_t machines = 0;
    for (auto _ : state) {
        auto rows = db.connection.select(
            u"SELECT EvidCisloStroje, MAX(NazevStroje), SUM(CASE WHEN TypUdr = 'Oprava' THEN 1 "
            u"ELSE 0 END), SUM(CASE WHEN TypUdr = 'Oprava' THEN 0 ELSE 1 END), "
            u"SUM(IntNaklady + ExtNaklady + MatNaklady + ProstojNaklady), SUM(Trvani), "
            u"SUM(Prostoj), SUM(TrvaniMin), SUM(ProstojMin) FROM Udrzby GROUP BY "
            u"EvidCisloStroje"_s);
        machines = 0;
        // The rows are stepped through to the end so that the floor includes fetching each group,
        // not just starting the statement.
        while (rows->next()) {
            benchmark::DoNotOptimize(rows->value(2));
            ++machines;
        }
    }
    state.counters["machines"] = double(machines);
}

// The program's side on PostgreSQL: the rows copied, its own data context.
struct OnPostgres
{
    // The leading :: is needed because the member being declared has the same name as the
    // function. Evaluating the path also seeds the SQLite file if no earlier case has done so.
    bench::SeededPostgres database{::database().file, tables, {}};
    core::FixedClock clock{QDateTime(today, QTime(9, 0))};
    core::ScriptedPrompt prompt;
    // The filter compiler takes this connection's dialect, so the SQLite context cannot be reused.
    // It is built before a case calls postgresOrSkip, hence also when that case is then skipped.
    core::data::DataContext context{
        database.connection, prompt,
        core::data::DatasetFilter::compiler(database.connection.dialect(), clock),
        core::schema::findTable, &clock};
};

OnPostgres &onPostgres()
{
    static OnPostgres instance;
    return instance;
}

// Set by the program's case and read by its floor. A floor run without that case, for example
// through a name filter, compares with -1 and reports an error, as no count can be negative.
double doneOnPostgres = -1;
std::size_t rankedOnPostgres = 0;

void BM_Overview_SixFigures_Pg(benchmark::State &state)
{
    OnPostgres &pg = onPostgres();
    if (bench::postgresOrSkip(state, pg.database))
        doneOnPostgres = sixFigures(state, pg.database.connection, pg.context, pg.clock);
}

// Floor on PostgreSQL: the overview's seven aggregate statements (today's
// records of today alone, as the program counts them) sent at once through
// libpq, one row each; checked to count the actions done the program counts.
void BM_Overview_SixFigures_Pg_RawStatements(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, onPostgres().database);
    if (!pg)
        return;
    const std::string from = "'1899-12-31T00:00:00'";
    const std::string to = "'" + today.toString(Qt::ISODate).toStdString() + "T00:00:00'";
    // The day is the half-open range from midnight to the next midnight, so records written at
    // 08:00 on 31 December count. Blocks 365 and 731 fall on that day, which makes 2,000.
    const std::string tomorrow =
        "'" + today.addDays(1).toString(Qt::ISODate).toStdString() + "T00:00:00'";
    // COALESCE puts a record with a NULL TypUdr among the first kind. Compared directly, NULL
    // would take the ELSE branch in both sums and the record would be counted in neither.
    const std::string kinds = "SUM(CASE WHEN COALESCE(TypUdr, '') <> 'Oprava' THEN 1 ELSE 0 END), "
                              "SUM(CASE WHEN COALESCE(TypUdr, '') = 'Oprava' THEN 1 ELSE 0 END)";
    // The order of the statements matters to the loop below: the first must give the actions done
    // in columns 0 and 1, and the last must be the currency, which is text and not summed.
    const std::string script = "SELECT " + kinds
        + ", SUM(IntNaklady), SUM(ExtNaklady), SUM(MatNaklady), SUM(ProstojNaklady), "
          "SUM(Trvani), SUM(SumaClovHod), SUM(Prostoj) FROM Udrzby WHERE Datum >= "
        + from + " AND Datum <= " + to + "; SELECT " + kinds + " FROM Plan WHERE DatumP >= " + from
        + " AND DatumP <= " + to + " AND JeVynech = FALSE; SELECT " + kinds
        + " FROM Udrzby WHERE DatumZapisu >= " + to + " AND DatumZapisu < " + tomorrow
        + "; SELECT SUM(CASE WHEN Vyrizeno = FALSE AND Odsunuto = FALSE THEN 1 ELSE 0 END), "
          "SUM(CASE WHEN Vyrizeno = TRUE THEN 1 ELSE 0 END), SUM(CASE WHEN Vyrizeno = FALSE AND "
          "Odsunuto = TRUE THEN 1 ELSE 0 END), SUM(CASE WHEN Prevzato = TRUE THEN 1 ELSE 0 END) "
          "FROM Hlaseni; SELECT COUNT(EvidCislo), SUM(CASE WHEN JeMimoProvoz = TRUE THEN 1 ELSE "
          "0 END), SUM(CASE WHEN JeStop = TRUE THEN 1 ELSE 0 END), SUM(CASE WHEN JeVystraha = "
          "TRUE THEN 1 ELSE 0 END) FROM Stroje; SELECT COUNT(KodMat), SUM(CASE WHEN Mnozstvi < "
          "MinLimit THEN 1 ELSE 0 END), SUM(CASE WHEN Mnozstvi < KritLimit THEN 1 ELSE 0 END) "
          "FROM MatCis; SELECT Currency FROM Param";
    double done = 0;
    for (auto _ : state) {
        const std::vector<bench::RawPostgres::Result> answers = bench::runScript(*pg->raw, script);
        double total = 0;
        for (std::size_t a = 0; a + 1 < answers.size(); ++a)
            total += bench::columnSum(answers[a].get(), 0);
        benchmark::DoNotOptimize(total);
        benchmark::DoNotOptimize(PQgetvalue(answers.back().get(), 0, 0));
        // With this seed 666,666 + 333,334 = 1,000,000. Whole numbers of this size are exact in a
        // double, so the comparison after the loop needs no tolerance.
        done =
            bench::columnSum(answers.front().get(), 0) + bench::columnSum(answers.front().get(), 1);
    }
    if (done != doneOnPostgres)
        state.SkipWithError("the floor counted other actions than the program");
}

void BM_TopTen_Tally_Pg(benchmark::State &state)
{
    OnPostgres &pg = onPostgres();
    if (bench::postgresOrSkip(state, pg.database))
        rankedOnPostgres = topTen(state, pg.database.connection);
}

// Floor on PostgreSQL: the same grouped statement through libpq; checked to
// read as many machines as the program ranks.
void BM_TopTen_Tally_Pg_RawGroupedRead(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, onPostgres().database);
    if (!pg)
        return;
    std::size_t machines = 0;
    for (auto _ : state) {
        const bench::RawPostgres::Result read = pg->raw->query(
            "SELECT EvidCisloStroje, MAX(NazevStroje), SUM(CASE WHEN TypUdr = 'Oprava' THEN 1 "
            "ELSE 0 END), SUM(CASE WHEN TypUdr = 'Oprava' THEN 0 ELSE 1 END), "
            "SUM(IntNaklady + ExtNaklady + MatNaklady + ProstojNaklady), SUM(Trvani), "
            "SUM(Prostoj), SUM(TrvaniMin), SUM(ProstojMin) FROM Udrzby GROUP BY "
            "EvidCisloStroje");
        benchmark::DoNotOptimize(bench::columnSum(read.get(), 2));
        // libpq holds the complete result on the client, so the number of groups is known without
        // stepping through them. Summing column 2 above makes the floor read a value from the rows
        // too.
        machines = std::size_t(PQntuples(read.get()));
    }
    if (machines != rankedOnPostgres)
        state.SkipWithError("the floor read other machines than the program ranks");
    state.counters["machines"] = double(machines);
}

BENCHMARK(BM_Overview_SixFigures)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Overview_RawStatementsFloor)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TopTen_Tally)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TopTen_GroupedReadFloor)->Unit(benchmark::kMillisecond)->Iterations(3);
// Each program case on PostgreSQL is registered before its floor, because cases normally run in
// this order and the floor needs the count left behind. The fixed three iterations replace the
// library's own search for a suitable number.
BENCHMARK(BM_Overview_SixFigures_Pg)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Overview_SixFigures_Pg_RawStatements)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TopTen_Tally_Pg)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TopTen_Tally_Pg_RawGroupedRead)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
