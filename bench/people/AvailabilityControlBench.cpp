// The control calculation of available time over 50,000 windows (250 workers
// with one window a day for 200 days, two rows of recorded work in each),
// beside the floor of the same results: one set-based UPDATE of the windows
// from the work rows, straight in SQL. The same on PostgreSQL (*_Pg, the
// server of VELMARIS_TEST_PG, the rows copied from the SQLite file), the
// floor's UPDATE through libpq and checked to leave the program's hours.
#include "ProgramDatabase.h"
#include "SeededPostgres.h"

#include "core/db/SaveScope.h"
#include "people/availability/AvailabilityControl.h"

#include <QDate>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int workerCount = 250;
constexpr int dayCount = 200;
const QDate first(2025, 1, 1);
const QDate last = first.addDays(dayCount - 1);

const QStringList tables{u"Pracovnici"_s, u"PracDispCas"_s, u"UdrzbyPrac"_s, u"Plan"_s,
                         u"PlanPrac"_s};

struct Database
{
    QTemporaryDir dir;
    QString file = dir.filePath(u"control.db"_s);
    core::db::Connection connection{u"NxDbBenchControl"_s};
    QList<quint32> workers;

    Database()
    {
        bench::openWithTables(connection, file, tables);
        core::db::SaveScope scope(connection);
        for (int w = 1; w <= workerCount; ++w) {
            workers.append(quint32(w));
            connection.exec(u"INSERT INTO Pracovnici (OsobniCislo, Prijmeni, Jmeno) "
                            u"VALUES (?, ?, ?)"_s,
                            {w, u"Prijmeni%1"_s.arg(w), u"Jmeno"_s});
            for (int d = 0; d < dayCount; ++d) {
                const QDate day = first.addDays(d);
                connection.exec(u"INSERT INTO PracDispCas (OsobniCislo, Datum, CasOd, CasDo, "
                                u"Smena, Team, DispCas) VALUES (?, ?, ?, ?, 1, 'A', 8)"_s,
                                {w, day, QTime(6, 0), QTime(14, 0)});
                // One row inside the window, one overrunning its end.
                for (const auto &[from, to] :
                     {std::pair{QTime(7, 0), QTime(9, 0)}, std::pair{QTime(13, 0), QTime(15, 0)}})
                    connection.exec(
                        u"INSERT INTO UdrzbyPrac (IDstroje, IDprof, ProfPC, KodProfs, "
                        u"OsobniCislo, Datum, CasOd, CasDo, Hodiny) "
                        u"VALUES ('M1', 'OPR', ?, 'P1', ?, ?, ?, ?, 2)"_s,
                        {d * 2 + (from.hour() > 10 ? 1 : 0), w, day.startOfDay(), from, to});
            }
        }
        scope.commit();
    }
};

Database &database()
{
    static Database db;
    return db;
}

// "Výpočet" over every worker's windows of the period, without the plan.
// Answers the hours it left.
double availabilityControl(benchmark::State &state, core::db::Connection &connection)
{
    int written = 0;
    for (auto _ : state) {
        people::availability::AvailabilityControl control(connection);
        written = control.run({first, last, false, database().workers}, false).windowsWritten;
    }
    const double hours = connection.scalar(u"SELECT SUM(CasUdr) FROM PracDispCas"_s).toDouble();
    state.counters["windows"] = written;
    state.counters["hours"] = hours;
    return hours;
}

void BM_AvailabilityControl(benchmark::State &state)
{
    availabilityControl(state, database().connection);
}
BENCHMARK(BM_AvailabilityControl)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Floor: the windows' hours and rows of the work starting in them, set by
// one UPDATE with correlated sums over the work rows (by worker and day, on
// an index of the three: the day's range keeps the index usable).
void BM_AvailabilityControl_SetBased(benchmark::State &state)
{
    Database &db = database();
    db.connection.exec(u"CREATE INDEX IF NOT EXISTS benchWorkByDay ON UdrzbyPrac "
                       u"(OsobniCislo, Datum, CasOd)"_s);
    const QString work =
        u"FROM UdrzbyPrac u WHERE u.OsobniCislo = PracDispCas.OsobniCislo "
        u"AND u.Datum >= PracDispCas.Datum AND u.Datum < date(PracDispCas.Datum, '+1 day') "
        u"AND u.CasOd >= PracDispCas.CasOd AND u.CasOd < PracDispCas.CasDo"_s;
    const QString update = u"UPDATE PracDispCas SET CasUdr = (SELECT SUM(u.Hodiny) "_s + work
        + u"), PocAkci = (SELECT COUNT(*) "_s + work
        + u"), Prescas = NULL, Podcas = NULL WHERE Datum >= ? AND Datum <= ?"_s;
    for (auto _ : state) {
        core::db::SaveScope scope(db.connection);
        db.connection.exec(update, {first, last});
        scope.commit();
    }
    state.counters["hours"] =
        db.connection.scalar(u"SELECT SUM(CasUdr) FROM PracDispCas"_s).toDouble();
}
BENCHMARK(BM_AvailabilityControl_SetBased)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

// The same rows on PostgreSQL, copied from the SQLite file as seeded.
bench::SeededPostgres &postgres()
{
    static bench::SeededPostgres instance(database().file, tables, {});
    return instance;
}

double hoursOnPostgres = -1; // what the program's run left there

void BM_AvailabilityControl_Pg(benchmark::State &state)
{
    if (bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres()))
        hoursOnPostgres = availabilityControl(state, pg->connection);
}
BENCHMARK(BM_AvailabilityControl_Pg)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Floor on PostgreSQL: the same UPDATE through libpq in one transaction,
// the day's end reckoned by the server; checked to leave the program's hours.
void BM_AvailabilityControl_Pg_SetBased(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (!pg)
        return;
    const bench::RawPostgres &raw = *pg->raw;
    raw.exec("CREATE INDEX IF NOT EXISTS benchWorkByDay ON UdrzbyPrac (OsobniCislo, Datum, CasOd)");
    const std::string work =
        "FROM UdrzbyPrac u WHERE u.OsobniCislo = PracDispCas.OsobniCislo AND u.Datum >= "
        "PracDispCas.Datum AND u.Datum < PracDispCas.Datum + interval '1 day' AND u.CasOd >= "
        "PracDispCas.CasOd AND u.CasOd < PracDispCas.CasDo";
    const std::string update = "UPDATE PracDispCas SET CasUdr = (SELECT SUM(u.Hodiny) " + work
        + "), PocAkci = (SELECT COUNT(*) " + work
        + "), Prescas = NULL, Podcas = NULL WHERE Datum >= $1 AND Datum <= $2";
    const std::vector<std::string> period{first.toString(Qt::ISODate).toStdString(),
                                          last.toString(Qt::ISODate).toStdString()};
    raw.exec("UPDATE PracDispCas SET CasUdr = NULL");
    for (auto _ : state) {
        raw.exec("BEGIN");
        raw.query(update, period);
        raw.exec("COMMIT");
    }
    const double hours = std::stod(
        PQgetvalue(raw.query("SELECT COALESCE(SUM(CasUdr), 0) FROM PracDispCas").get(), 0, 0));
    state.counters["hours"] = hours;
    if (hoursOnPostgres < 0)
        state.SkipWithError("runs after BM_AvailabilityControl_Pg, whose hours it checks");
    else if (std::abs(hours - hoursOnPostgres) > 1e-6)
        state.SkipWithError("the floor left other hours than the program");
}
BENCHMARK(BM_AvailabilityControl_Pg_SetBased)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
