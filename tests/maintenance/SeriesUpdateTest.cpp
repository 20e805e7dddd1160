/*
 * Runs SeriesUpdate on a small seeded database and reads the tables back with SQL to see which
 * counters, dates and plan counts moved. The fixture seeds a single machine, M1, with values that
 * differ by level, so a change to the wrong row or column shows up. A database test builds a
 * SaveRecord, inserts the matching Udrzby row where the real interval matters, calls run and then
 * queries the result. That row has to exist before run, since the interval is read back from it.
 * The two SeriesUpdateDays tests call static functions and need no database.
 */
#include "ModuleFixture.h"

#include "core/db/SaveScope.h"
#include "maintenance/entry/save/SaveRecord.h"
#include "maintenance/entry/save/SeriesUpdate.h"

#include <QThread>

#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

using maintenance::entry::SaveAbandoned;
using maintenance::entry::SaveRecord;
using maintenance::entry::SeriesUpdate;

// Dates stay within March 2025, so an interval can be worked out from the day numbers; the hour
// supplies the half days that the rounding cases need.
QDateTime day(int d, int hour = 0)
{
    return QDateTime(QDate(2025, 3, d), QTime(hour, 0));
}

// Machine M1: stepped levels K1-K5, a further series 2, diagnostic levels
// D1-D3, and kinds of its own (StrojeProf).
class SeriesUpdateTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        // A skip or fatal failure in the base SetUp ends just that function, so it has to be
        // checked here before any table is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables({u"Param"_s, u"Stroje"_s, u"StrojeRadyStup"_s, u"StrojeProf"_s,
                      u"StupneUdrzby"_s, u"Udrzby"_s});
        db().exec(u"INSERT INTO Param (JePlanDleCIP) VALUES (?)"_s, {false});
        QVariantMap machine{{u"EvidCislo"_s, u"M1"_s}, {u"Nazev"_s, u"Lis"_s}};
        // Level k starts with count 10k and day k: K3 has 30 and 3 March. No two levels share a
        // value, so an untouched level can be told from an updated one.
        for (int k = 1; k <= 5; ++k) {
            machine.insert(u"NazevUdrzba%1"_s.arg(k), u"K%1"_s.arg(k));
            machine.insert(u"PCUdrzba%1"_s.arg(k), 10 * k);
            machine.insert(u"DatumUdrzba%1"_s.arg(k), day(k));
        }
        // A planned count of 1 lets one run bring it to 0 and a second run test the lower bound.
        for (int k = 1; k <= 3; ++k) {
            machine.insert(u"UdrDg%1"_s.arg(k), u"D%1"_s.arg(k));
            machine.insert(u"PoslPCdg%1"_s.arg(k), 0);
            machine.insert(u"PocPla%1"_s.arg(k), 1);
        }
        insertRow(u"Stroje"_s, machine);
        insertRow(u"StrojeRadyStup"_s,
                  {{u"EvidCislo"_s, u"M1"_s},
                   {u"Rada"_s, 2},
                   {u"NazevUdrzba1"_s, u"R1"_s},
                   {u"PCUdrzba1"_s, 3},
                   {u"DatumUdrzba1"_s, day(1)}});
        // The noon time gives NS a half-day interval, and the 4 stored for OPR is the number just
        // before the repair record's 5.
        kind(u"NS"_s, u"Nestupnovita"_s, 30, day(1, 12), u"KAL"_s, 0);
        kind(u"OPR"_s, u"Oprava"_s, 0, day(1), u"KAL"_s, 4);
        kind(u"DG"_s, u"Nestupnovita"_s, 0, day(1), u"DG"_s, 0);
    }

    void kind(const QString &name, const QString &type, int interval, const QDateTime &last,
              const QString &control, int pc)
    {
        insertRow(u"StrojeProf"_s,
                  {{u"EvidCislostroje"_s, u"M1"_s},
                   {u"IDstupneU"_s, name},
                   {u"TypUdr"_s, type},
                   {u"Interval"_s, interval},
                   {u"PoslUdrzba"_s, last},
                   {u"PoslPC"_s, pc},
                   {u"PocPlan"_s, 1},
                   {u"RidU"_s, control}});
    }

    // Defaults describe a stepped level under KAL control; tests for other kinds overwrite type or
    // control afterwards. Series, planned date and start and end times keep the defaults of
    // SaveRecord.
    static SaveRecord record(const QString &kind, int level, int pc, const QDateTime &date)
    {
        SaveRecord r;
        r.machine = u"M1"_s;
        r.kind = kind;
        r.level = level;
        r.pc = pc;
        r.control = u"KAL"_s;
        r.type = u"Stupnovita"_s;
        r.date = date;
        return r;
    }

    // Leaves IntervalReal out, so a nonzero value found there later was written by run.
    void addRecord(const SaveRecord &r)
    {
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, r.machine},
                   {u"NazevStroje"_s, u"Lis"_s},
                   {u"DruhUdrzby"_s, r.kind},
                   {u"ProfPC"_s, r.pc},
                   {u"Datum"_s, r.date}});
    }

    // Queries on Stroje need no WHERE clause because the fixture inserts a single machine.
    QVariant value(const QString &sql) { return db().scalar(sql); }
    // Finds the row by the same kind and number that addRecord stored. A NULL interval reads as 0,
    // which is why the tests expect nonzero values.
    int interval(const SaveRecord &r)
    {
        return db()
            .scalar(u"SELECT IntervalReal FROM Udrzby WHERE DruhUdrzby = ? AND ProfPC = ?"_s,
                    {r.kind, r.pc})
            .toInt();
    }
};

// IntervalReal: whole days, a half to the even neighbour, never below 0.
TEST(SeriesUpdateDays, ElapsedDaysRoundHalfToEvenAndStopAtZero)
{
    struct Case
    {
        double days;
        int expected;
        bool negative;
    };
    const QDateTime from(QDate(2025, 3, 1), QTime(0, 0));
    // 2.5 giving 2 rules out rounding halves up, 3.5 giving 4 rules out cutting off the fraction,
    // and 31.25 is a plain case. For -2 the result is held at 0 and the flag alone tells that the
    // dates were reversed.
    for (const Case c :
         {Case{2.5, 2, false}, Case{3.5, 4, false}, Case{31.25, 31, false}, Case{-2, 0, true}}) {
        SCOPED_TRACE(c.days);
        bool negative = false;
        EXPECT_EQ(SeriesUpdate::elapsedDays(from.addSecs(qint64(c.days * 86400)), from, &negative),
                  c.expected);
        EXPECT_EQ(negative, c.negative);
    }
}

// The moment a level takes: the planned date for fixed dates, the ends
// under CIP planning.
TEST(SeriesUpdateDays, TheMomentFollowsTheSettings)
{
    SaveRecord r;
    r.date = day(5);
    r.start = QTime(6, 0);
    r.planned = day(4);
    // The first flag stands for CIP planning, the second for fixed dates; with both off the
    // record's own date is taken.
    EXPECT_EQ(SeriesUpdate::moment(r, false, false), day(5));
    EXPECT_EQ(SeriesUpdate::moment(r, false, true), day(4));
    EXPECT_EQ(SeriesUpdate::moment(r, true, false), day(5, 6)) << "no end: the start";
    r.endDay = day(6);
    r.end = QTime(9, 0);
    EXPECT_EQ(SeriesUpdate::moment(r, true, false), day(6, 9));
    // The start and the ordinary end stay set, so this shows that the downtime end takes
    // precedence over both.
    r.downtimeEndDay = day(7);
    r.downtimeEnd = QTime(10, 0);
    EXPECT_EQ(SeriesUpdate::moment(r, true, false), day(7, 10));
}

TEST_P(SeriesUpdateTest, ALevelAndTheLevelsBelowItTakeTheMoment)
{
    const SaveRecord r = record(u"K3"_s, 3, 31, day(10, 12));
    addRecord(r);
    // The interval runs from K3's previous date, so that date must be used before it is replaced
    // by the new one; measured afterwards it would be 0 instead of 8.
    SeriesUpdate(db()).run(r);
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        const QString date = u"SELECT DatumUdrzba%1 FROM Stroje"_s.arg(k);
        const QString pc = u"SELECT PCUdrzba%1 FROM Stroje"_s.arg(k);
        EXPECT_EQ(value(date).toDateTime(), k <= 3 ? day(10, 12) : day(k));
        // Lower levels go up by one from their own counts rather than taking the record's number:
        // K1 becomes 11, K2 21 and K3 31, while K4 and K5 stay at 40 and 50.
        EXPECT_EQ(value(pc).toInt(), 10 * k + (k <= 3 ? 1 : 0));
    }
    // From 3 March to 10 March noon: 7.5 days, to the even 8.
    EXPECT_EQ(interval(r), 8);
}

TEST_P(SeriesUpdateTest, AFurtherSeriesIsCarriedOnOrTheSaveIsAbandoned)
{
    SaveRecord r = record(u"R1"_s, 1, 4, day(8));
    r.series = 2;
    addRecord(r);
    SeriesUpdate(db()).run(r);
    EXPECT_EQ(value(u"SELECT PCUdrzba1 FROM StrojeRadyStup WHERE Rada = 2"_s).toInt(), 4);
    EXPECT_EQ(value(u"SELECT PCUdrzba1 FROM Stroje"_s).toInt(), 10) << "the own series stays";
    // StrojeRadyStup has no row for series 3, so run must throw. The try block is there to compare
    // the message; a normal return reaches ADD_FAILURE.
    r.series = 3;
    try {
        SeriesUpdate(db()).run(r);
        ADD_FAILURE() << "no series 3";
    } catch (const SaveAbandoned &abandoned) {
        EXPECT_EQ(abandoned.text(), u"Řada další stup.údržby nenalezena!"_s);
    }
}

TEST_P(SeriesUpdateTest, KindsOfTheMachineTakeTheirLastExecution)
{
    // Non-stepped: last date and number; a fixed-date kind would take the plan's.
    SaveRecord ns = record(u"ns"_s, 0, 1, day(4));
    ns.type = u"Nestupnovita"_s;
    addRecord(ns);
    auto result = SeriesUpdate(db()).run(ns);
    // The record says "ns" and the table "NS", so the kind must be found regardless of case.
    EXPECT_FALSE(result.kindMissing);
    EXPECT_EQ(value(u"SELECT PoslUdrzba FROM StrojeProf WHERE IDstupneU = 'NS'"_s).toDateTime(),
              day(4));
    EXPECT_EQ(value(u"SELECT PoslPC FROM StrojeProf WHERE IDstupneU = 'NS'"_s).toInt(), 1);
    // From 1 March noon to 4 March: 2.5 days, to the even 2.
    EXPECT_EQ(interval(ns), 2);

    // A one-off repair kind with the previous number goes.
    SaveRecord repair = record(u"OPR"_s, 0, 5, day(4));
    repair.type = u"Oprava"_s;
    SeriesUpdate(db()).run(repair);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM StrojeProf WHERE IDstupneU = 'OPR'"_s).toInt(), 0);

    // A diagnostics-driven kind: its planned count down to 0 and not below.
    SaveRecord dg = record(u"DG"_s, 0, 1, day(4));
    dg.control = u"DG"_s;
    dg.diagnostics = 7.5;
    // Both runs use the same record with number 1, yet PoslPC ends at 2: the stored count is
    // raised, not copied from the record. The planned count goes 1, 0, 0.
    for (int run = 0; run < 2; ++run)
        SeriesUpdate(db()).run(dg);
    EXPECT_EQ(value(u"SELECT PocPlan FROM StrojeProf WHERE IDstupneU = 'DG'"_s).toInt(), 0);
    EXPECT_EQ(value(u"SELECT PoslPC FROM StrojeProf WHERE IDstupneU = 'DG'"_s).toInt(), 2);
    EXPECT_DOUBLE_EQ(
        value(u"SELECT PoslStavDg FROM StrojeProf WHERE IDstupneU = 'DG'"_s).toDouble(), 7.5);

    // A kind the machine does not have: the plan row goes, and it is said why.
    result = SeriesUpdate(db()).run(record(u"XX"_s, 0, 1, day(4)));
    // Unlike a missing series, a missing kind does not throw; the caller learns of it from the
    // flag and the note.
    EXPECT_TRUE(result.kindMissing);
    EXPECT_EQ(result.notes.value(0), u"Pozor nenašel se druh údržby XX"_s);
}

TEST_P(SeriesUpdateTest, ADiagnosticLevelCountsForTheLevelsBelow)
{
    SaveRecord r = record(u"D2"_s, 2, 1, day(6));
    r.control = u"DG"_s;
    r.diagnostics = 3.0;
    SeriesUpdate(db()).run(r);
    EXPECT_EQ(value(u"SELECT PoslPCdg1 FROM Stroje"_s).toInt(), 1);
    EXPECT_EQ(value(u"SELECT PoslPCdg2 FROM Stroje"_s).toInt(), 1);
    EXPECT_EQ(value(u"SELECT PoslPCdg3 FROM Stroje"_s).toInt(), 0);
    // Doing D2 counts as doing D1 too, so both execution counts rise to 1, but the planned count
    // drops for D2 alone.
    EXPECT_EQ(value(u"SELECT PocPla1 FROM Stroje"_s).toInt(), 1) << "only its own level's count";
    EXPECT_EQ(value(u"SELECT PocPla2 FROM Stroje"_s).toInt(), 0);
    EXPECT_EQ(value(u"SELECT DatDg1 FROM Stroje"_s).toDateTime(), day(6));
    SeriesUpdate(db()).run(r);
    EXPECT_EQ(value(u"SELECT PocPla2 FROM Stroje"_s).toInt(), 0) << "never below 0";
}

// Two workstations save records of one machine at once: both count.
TEST_P(SeriesUpdateTest, TwoSavesAtOnceBothRaiseTheCounters)
{
    const SaveRecord first = record(u"K1"_s, 1, 11, day(10));
    const SaveRecord second = record(u"K1"_s, 1, 12, day(11));
    addRecord(first);
    addRecord(second);
    std::atomic<bool> secondDone = false;
    // Keeps the first update uncommitted while the second connection starts. If the second save
    // worked from the old count 10, the final value would be 11 rather than 12.
    std::unique_ptr<core::db::SaveScope> scope = std::make_unique<core::db::SaveScope>(db());
    SeriesUpdate(db()).run(first);
    std::thread other([&] {
        auto connection = openSecond(10000);
        core::db::SaveScope otherScope(*connection);
        SeriesUpdate(*connection).run(second);
        otherScope.commit();
        secondDone = true;
    });
    // Gives the other thread time to reach its update while the first scope is still open. The
    // expected count does not depend on the timing: a late thread just starts from the committed
    // 11.
    QThread::msleep(200);
    // Must come before join, because the other save may be waiting for this scope to finish.
    scope->commit();
    other.join();
    EXPECT_TRUE(secondDone);
    EXPECT_EQ(value(u"SELECT PCUdrzba1 FROM Stroje"_s).toInt(), 12);
}

// The TEST_P cases need this instantiation to run; the plain TEST cases above do not.
VELMARIS_INSTANTIATE_BACKENDS(SeriesUpdateTest);

} // namespace
