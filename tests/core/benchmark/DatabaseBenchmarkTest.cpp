/*
 * Runs DatabaseBenchmark against a test database, alone and as a network test of several
 * workstations living in one process and one thread. workstation() builds each one with its own
 * modules, hooks and fake pinger, and records the signals of its benchmark. The workstations meet
 * through the shared Param row, which holds the run number, the scheduled time and the count of
 * those taking part, and through the results in TestZaznam. A single run ends within start(); runs
 * that wait for others need waitForAll to turn the event loop.
 */
#include "FakePinger.h"
#include "ModuleFixture.h"

#include "core/benchmark/DatabaseBenchmark.h"
#include "core/benchmark/DeviationColour.h"
#include "core/data/DatasetFilter.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMarchiv.h"
#include "core/schema/tables/SchemaTables.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>

#include <memory>
#include <vector>

using namespace core::benchmark;
using namespace core::modules;
using namespace Qt::StringLiterals;

namespace {

constexpr int scratchRows = 300;

// One workstation: its connection, its data modules and its benchmark.
struct Workstation
{
    // Null for the first workstation, which works on the fixture's connection. Members are
    // destroyed in reverse order, so the benchmark goes before the modules and the modules before
    // this connection.
    std::unique_ptr<core::db::Connection> ownConnection;
    core::ScriptedPrompt prompt;
    std::unique_ptr<core::data::DataModules> modules;
    benchmarktest::FakePinger pinger;
    std::unique_ptr<DatabaseBenchmark> benchmark;
    QStringList timers; // "off" / "on" as the hooks were called
    QString message;
    bool failed = false;
    // Set by the runEnded signal; waitForAll watches it.
    bool ended = false;
    QStringList stages;
    // Called from the repaint hook with the latest recorded stage, so a test can step into the
    // middle of a run, for example to throw.
    std::function<void(const QString &stage)> onRepaint;
};

class DatabaseBenchmarkTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        // A skip in the base SetUp leaves just that function, so this one has to stop by itself.
        if (IsSkipped())
            return;
        createTables({u"Param"_s, u"Uis"_s, u"Stroje"_s, u"TestZaznam"_s, u"TestRus"_s});
        // The next run takes the number 7, and no workstation has joined yet. The tests below
        // count on both values: result rows carry Por 7, and Param moves on to 8 after a finished
        // test.
        insertRow(u"Param"_s, {{u"BenchmarkPor"_s, 7}, {u"BenchmarkPC"_s, 0}});
        for (int user : {1, 2, 3})
            insertRow(u"Uis"_s,
                      {{u"KODUIS"_s, user},
                       {u"JMENOUIS"_s, u"U%1"_s.arg(user)},
                       {u"CELEJMENO"_s, u"Uživatel %1"_s.arg(user)}});
        for (const QString &machine : {u"A-1"_s, u"B-2"_s, u"C-3"_s})
            insertRow(u"Stroje"_s, {{u"EvidCislo"_s, machine}, {u"Nazev"_s, u"Lis"_s}});
        // A row another user left behind stays.
        insertRow(u"TestRus"_s, {{u"KodUIS"_s, 9}, {u"IP"_s, u"10.0.0.9"_s}});
    }

    // Adds one workstation for the given user. The first shares db(), later ones open a second
    // connection to the same database, so they see each other's work through the tables. The
    // returned reference stays valid when more are added, because the vector holds pointers and
    // the objects do not move.
    Workstation &workstation(int user)
    {
        auto station = std::make_unique<Workstation>();
        core::db::Connection *connection = &db();
        if (!stations.empty()) {
            station->ownConnection = openSecond(5000);
            connection = station->ownConnection.get();
        }
        station->modules = std::make_unique<core::data::DataModules>(core::data::DataContext{
            *connection, station->prompt,
            core::data::DatasetFilter::compiler(connection->dialect(), clock),
            core::schema::findTable, &clock});
        // This user number ends up as KodUIS in the result row of the run.
        station->modules->create<TDM>().copyLoggedUser(user);
        station->modules->create<TDMarchiv>();
        // The hooks and signal handlers capture this plain pointer, since the unique_ptr is moved
        // into the list at the end while the object keeps its address.
        Workstation *s = station.get();
        BenchmarkHooks hooks;
        hooks.pauseTimers = [s](bool paused) { s->timers.append(paused ? u"off"_s : u"on"_s); };
        hooks.registeredClients = [] { return 4; };
        hooks.ipAddress = [user] { return u"10.0.0.%1"_s.arg(user); };
        hooks.serverName = [] { return u"velmaris@db.example"_s; };
        hooks.repaint = [s] {
            if (s->onRepaint && !s->stages.isEmpty())
                s->onRepaint(s->stages.last());
        };
        s->benchmark = std::make_unique<DatabaseBenchmark>(*s->modules, hooks, s->pinger);
        s->benchmark->setRowCount(scratchRows);
        s->benchmark->setPollInterval(std::chrono::milliseconds(20));
        QObject::connect(s->benchmark.get(), &DatabaseBenchmark::stageChanged,
                         [s](const QString &stage, int) {
                             // Consecutive signals with the same stage text are recorded once, so
                             // a full run reads 1/5 to 5/5 however often progress is reported.
                             if (s->stages.isEmpty() || s->stages.last() != stage)
                                 s->stages.append(stage);
                         });
        QObject::connect(s->benchmark.get(), &DatabaseBenchmark::runEnded,
                         [s](const QString &message, bool failed) {
                             s->message = message;
                             s->failed = failed;
                             s->ended = true;
                         });
        stations.push_back(std::move(station));
        return *s;
    }

    // Lets the event loop run until every workstation has ended (or 20 s).
    void waitForAll()
    {
        QElapsedTimer limit;
        limit.start();
        const auto allEnded = [this] {
            return std::all_of(stations.begin(), stations.end(),
                               [](const auto &s) { return s->ended; });
        };
        // All workstations share this thread, so none of them gets on unless events are processed
        // here. Each call is limited to about 20 ms, after which the end and the time limit are
        // checked again.
        while (!allEnded() && limit.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_TRUE(allEnded());
    }

    struct Result
    {
        int por, user, pocetPC;
        double sum, parts, deviation, deviation2;
        bool deviationNull, deviation2Null;
    };
    std::vector<Result> results()
    {
        std::vector<Result> rows;
        // The fifth column adds up the four stages that make up CasSum; CasCteniDB is left out.
        // Ordering by user makes the rows independent of which run finished first.
        QSqlQuery query =
            db().exec(u"SELECT Por, KodUIS, PocetPC, CasSum, CasZalozeni + CasScitani + CasCteni + "
                      "CasZruseni, Odchylka, Odchylka2 FROM TestZaznam ORDER BY KodUIS"_s);
        while (query.next())
            rows.push_back({query.value(0).toInt(), query.value(1).toInt(), query.value(2).toInt(),
                            query.value(3).toDouble(), query.value(4).toDouble(),
                            query.value(5).toDouble(), query.value(6).toDouble(),
                            query.value(5).isNull(), query.value(6).isNull()});
        return rows;
    }

    void TearDown() override
    {
        // The workstations go first, because their modules and benchmarks still refer to the
        // connection of the base fixture.
        stations.clear();
        ModuleTest::TearDown();
    }

    std::vector<std::unique_ptr<Workstation>> stations;
};

TEST_P(DatabaseBenchmarkTest, ASingleRunStoresOneFinishedResult)
{
    Workstation &station = workstation(1);
    station.benchmark->start();
    // No event loop has run since start(), so a run with nobody to wait for must be complete when
    // start() returns.
    ASSERT_TRUE(station.ended);
    EXPECT_FALSE(station.failed) << station.message.toStdString();
    EXPECT_EQ(station.timers, (QStringList{u"off"_s, u"on"_s}));
    EXPECT_EQ(station.stages, (QStringList{u"1/5"_s, u"2/5"_s, u"3/5"_s, u"4/5"_s, u"5/5"_s}));

    QSqlQuery row = db().exec(
        u"SELECT Por, KodUIS, Cas, IP, PocetUIS, PocetPC, CasZalozeni, CasScitani, CasCteni, "
        "CasZruseni, CasCteniDB, CasSum, MaxProdleva, Odchylka, Odchylka2, AvgLatency, PopisTestu "
        "FROM TestZaznam"_s);
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toInt(), 7);
    EXPECT_EQ(row.value(1).toInt(), 1);
    EXPECT_EQ(row.value(2).toDateTime(), clock.now());
    EXPECT_EQ(row.value(3).toString(), u"10.0.0.1"_s);
    EXPECT_EQ(row.value(4).toInt(), 4);
    EXPECT_EQ(row.value(5).toInt(), 1);
    double parts = 0;
    // Columns 6 to 10 are the five stage times, from CasZalozeni to CasCteniDB. Each must be above
    // zero, but only 6 to 9 go into the sum compared with CasSum.
    for (int stage = 6; stage <= 10; ++stage) {
        EXPECT_GT(row.value(stage).toDouble(), 0) << "stage column " << stage;
        if (stage <= 9)
            parts += row.value(stage).toDouble();
    }
    EXPECT_DOUBLE_EQ(row.value(11).toDouble(), parts) << "the database reading is not counted";
    // The longest gap (ms / 100) is part of the creation time (s).
    EXPECT_GT(row.value(12).toDouble(), 0);
    // Dividing by 10 turns the unit into seconds: a gap of 500 ms is stored as 5 and compared as
    // 0.5 s.
    EXPECT_LE(row.value(12).toDouble() / 10, row.value(6).toDouble());
    // With one workstation there is no other run to compare with, so both deviations stay NULL.
    EXPECT_TRUE(row.value(13).isNull());
    EXPECT_TRUE(row.value(14).isNull());
    EXPECT_EQ(row.value(15).toInt(), 4);
    EXPECT_EQ(row.value(16).toString(),
              u"\r\nAverage Latency to db.example (10.0.0.7) : 4 ms (Min 4 ms, Max 4 ms)"_s);
    EXPECT_FALSE(row.next()) << "one row per run";

    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM TestRus WHERE KodUIS = 1"_s).toInt(), 0);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM TestRus"_s).toInt(), 1) << "other users' rows stay";
    EXPECT_EQ(scalar(u"SELECT BenchmarkPor FROM Param"_s).toInt(), 8);
    const QStringList lines = station.message.split(u'\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], u"Test ukončen!"_s);
    EXPECT_TRUE(lines[1].startsWith(u"Čas celkem: "_s) && lines[1].endsWith(u" s"_s));
    EXPECT_TRUE(lines[2].startsWith(u"Čtení aktuální DB: "_s) && lines[2].endsWith(u" s"_s));

    auto &shown = station.modules->get<TDMarchiv>().tblTestZaznam;
    shown.open();
    // The dataset reads the table through the archive module, whose lookup field must find the
    // full name of user 1.
    EXPECT_EQ(shown.recordCount(), 1);
    EXPECT_EQ(shown[u"CeleJmenoLookUp"_s].asString(), u"Uživatel 1"_s);
}

TEST_P(DatabaseBenchmarkTest, AFailedPingClearsTheLatencyAndSaysWhy)
{
    Workstation &station = workstation(1);
    // An older run with the total 0, stored next to the new one. It is the row that the record
    // count at the end must not include.
    db().exec(u"INSERT INTO TestZaznam (Por, KodUIS, CasSum, AvgLatency) VALUES (3, 1, 0, 5)"_s);
    station.pinger.failure = u"unknown host db.example"_s;
    station.benchmark->start();
    ASSERT_TRUE(station.ended);
    // A failed ping does not fail the run: the reason goes into PopisTestu, and AvgLatency becomes
    // NULL rather than 0.
    EXPECT_FALSE(station.failed);
    EXPECT_TRUE(scalar(u"SELECT AvgLatency FROM TestZaznam WHERE Por = 7"_s).isNull());
    EXPECT_EQ(scalar(u"SELECT PopisTestu FROM TestZaznam WHERE Por = 7"_s).toString(),
              u"\r\nunknown host db.example"_s);
    auto &shown = station.modules->get<TDMarchiv>().tblTestZaznam;
    shown.open();
    EXPECT_EQ(shown.recordCount(), 1) << "a run without a total stays hidden";
}

TEST_P(DatabaseBenchmarkTest, AnErrorInAStageEndsTheRunAndGivesTheTimersBack)
{
    Workstation &station = workstation(1);
    // The exception leaves the repaint hook during the third stage, so it passes through the
    // benchmark's own code in the middle of a run.
    station.onRepaint = [](const QString &stage) {
        if (stage == u"3/5"_s)
            throw std::runtime_error("reading failed");
    };
    station.benchmark->start();
    ASSERT_TRUE(station.ended);
    EXPECT_TRUE(station.failed);
    EXPECT_EQ(station.message, u"reading failed"_s);
    EXPECT_EQ(station.timers, (QStringList{u"off"_s, u"on"_s}));
    EXPECT_FALSE(station.benchmark->isRunning());
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM TestZaznam"_s).toInt(), 1)
        << "the row stays as written";
    // A run that broke off does not move the run number on; it stays 7.
    EXPECT_EQ(scalar(u"SELECT BenchmarkPor FROM Param"_s).toInt(), 7);
}

TEST_P(DatabaseBenchmarkTest, ANetworkTestComparesEveryRunWithTheFastestAndTheAverage)
{
    Workstation &first = workstation(1);
    Workstation &second = workstation(2);
    Workstation &third = workstation(3);
    // Only the first workstation sets the time. The others learn of it from the shared Param row.
    ASSERT_TRUE(first.benchmark->schedule(QTime(9, 0, 5)));
    for (Workstation *s : {&first, &second, &third}) {
        s->benchmark->open();
        s->benchmark->tick(); // 9:00:00: too early
    }
    EXPECT_EQ(scalar(u"SELECT BenchmarkPC FROM Param"_s).toInt(), 0);
    // Moves the clock from 9:00:00 to 9:00:06, one second past the scheduled time.
    clock.set(clock.now().addSecs(6));
    for (Workstation *s : {&first, &second, &third}) {
        s->benchmark->tick();
        s->benchmark->tick(); // once per schedule
    }
    // Three workstations ticked twice each: a count of 6 would mean that the second tick joined
    // again. All have joined before the event loop turns, so each knows that it waits for three.
    EXPECT_EQ(scalar(u"SELECT BenchmarkPC FROM Param"_s).toInt(), 3);
    waitForAll();

    const auto rows = results();
    ASSERT_EQ(rows.size(), 3u);
    double fastest = rows[0].sum;
    double total = 0;
    for (const Result &r : rows) {
        fastest = std::min(fastest, r.sum);
        total += r.sum;
    }
    const double average = total / 3;
    for (const Result &r : rows) {
        SCOPED_TRACE(testing::Message() << "user " << r.user);
        EXPECT_EQ(r.por, 7);
        EXPECT_EQ(r.pocetPC, 3);
        EXPECT_DOUBLE_EQ(r.sum, r.parts);
        ASSERT_FALSE(r.deviationNull);
        ASSERT_FALSE(r.deviation2Null);
        // The fastest run has the deviation 0 and is shown white; any slower one lies above 0 and
        // is shown red.
        if (r.sum == fastest)
            EXPECT_EQ(deviationColour(r.deviation), DeviationColour::White);
        else
            EXPECT_EQ(deviationColour(r.deviation), DeviationColour::Red);
        // Both deviations are percentages. With sums of 2.0, 2.5 and 3.0 s the fastest is 2.0 and
        // the average 2.5, so the first deviation gives 0, 25 and 50, and the second gives -20, 0
        // and 20.
        EXPECT_NEAR(r.deviation, r.sum / fastest * 100 - 100, 1e-9);
        EXPECT_NEAR(r.deviation2, r.sum / average * 100 - 100, 1e-9);
        EXPECT_EQ(r.deviation2 < 0, r.sum < average);
    }
    for (Workstation *s : {&first, &second, &third}) {
        EXPECT_FALSE(s->failed) << s->message.toStdString();
        EXPECT_TRUE(s->stages.contains(u"Test ukončen na 3 z 3 PC"_s));
    }
    // Three runs under one number count as one test, so the number rises from 7 to 8 and not to
    // 10.
    EXPECT_EQ(scalar(u"SELECT BenchmarkPor FROM Param"_s).toInt(), 8);
}

TEST_P(DatabaseBenchmarkTest, AWorkstationThatNeverFinishesIsWaitedForOnlyUpToTheLimit)
{
    Workstation &first = workstation(1);
    Workstation &second = workstation(2);
    // The time equals the clock's present time, so the first tick already starts the run.
    ASSERT_TRUE(first.benchmark->schedule(QTime(9, 0, 0)));
    // A third workstation joins and then never posts its run.
    db().exec(u"UPDATE Param SET BenchmarkPC = 1"_s);
    for (Workstation *s : {&first, &second}) {
        // Must stay well below the 20 s of waitForAll, or the test would give up before the
        // benchmarks do.
        s->benchmark->setWaitLimit(std::chrono::milliseconds(300));
        s->benchmark->tick();
    }
    waitForAll();
    for (Workstation *s : {&first, &second}) {
        EXPECT_FALSE(s->failed) << s->message.toStdString();
        // One absent workstation plus two that join make 3, but only two results arrive.
        EXPECT_EQ(s->stages.last(), u"Test ukončen na 2 z 3 PC"_s);
    }
    const auto rows = results();
    ASSERT_EQ(rows.size(), 2u);
    // The deviations are worked out from the runs that did arrive, so one of the two is the
    // fastest and has 0.
    EXPECT_TRUE(rows[0].deviation == 0 || rows[1].deviation == 0);
    // PocetPC keeps the number that joined, not the number that finished.
    for (const Result &r : rows)
        EXPECT_EQ(r.pocetPC, 3);
}

TEST_P(DatabaseBenchmarkTest, ClosingWhileWaitingGivesTheTimersBack)
{
    Workstation &station = workstation(1);
    db().exec(u"UPDATE Param SET BenchmarkPC = 2"_s);
    station.benchmark->start();
    ASSERT_TRUE(station.benchmark->isRunning()) << "waits for the second workstation";
    EXPECT_EQ(station.timers, (QStringList{u"off"_s}));
    // Destroys the benchmark in the middle of its wait while the station lives on, so the hook can
    // still write to its timers list. The destructor has to call that hook, as runEnded will not
    // come any more.
    station.benchmark.reset();
    EXPECT_EQ(station.timers, (QStringList{u"off"_s, u"on"_s}));
}

TEST_P(DatabaseBenchmarkTest, OpeningAfterTheScheduledTimeForgetsTheTest)
{
    // 8:30 is already past on the fixture's clock, which stands at 9:00.
    db().exec(u"UPDATE Param SET BenchmarkTime = ?, BenchmarkPC = 2"_s, {QTime(8, 30)});
    Workstation &station = workstation(1);
    // Opening clears both the time and the count of workstations, so a missed test leaves nothing
    // that a later one would wait for.
    station.benchmark->open();
    EXPECT_TRUE(scalar(u"SELECT BenchmarkTime FROM Param"_s).isNull());
    EXPECT_EQ(scalar(u"SELECT BenchmarkPC FROM Param"_s).toInt(), 0);
    // Midnight also lies before the present time; schedule refuses it by returning false.
    EXPECT_FALSE(station.benchmark->schedule(QTime(0, 0)));
    station.benchmark->tick();
    // Gives a run that tick might have queued the chance to start, so that the checks below would
    // notice it.
    QCoreApplication::processEvents();
    EXPECT_FALSE(station.benchmark->isRunning());
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM TestZaznam"_s).toInt(), 0);
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(DatabaseBenchmarkTest);
