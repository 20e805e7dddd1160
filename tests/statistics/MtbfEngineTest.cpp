/*
 * Checks the MTBF computation from stored stops to ranked chart rows. The database tests enter
 * available time with day and downtime with stop, run MtbfByMachine or MtbfByPeriod over a date
 * range, and look at both the returned rows and the day totals left in the database. The remaining
 * tests need no database: they cover how a range is cut into periods, how a period's summary is
 * formed and how rows are selected and ranked for a chart. Most expected values follow from MTBF =
 * (available hours - failure hours) / failures.
 */
#include "MtbfFixture.h"

#include "statistics/mtbf/MtbfByMachine.h"
#include "statistics/mtbf/MtbfByPeriod.h"

using namespace Qt::StringLiterals;
using namespace statistics::mtbf;

namespace {

// Two adjacent days, so that a stop can run over the midnight between them.
const QDate d1(2025, 3, 3);
const QDate d2(2025, 3, 4);
const QTime eight(8, 0);

class MtbfEngineTest : public mtbftest::MtbfTest
{
protected:
    void SetUp() override
    {
        MtbfTest::SetUp();
        // A skip in the base SetUp ends that function alone, so this one has to return by itself
        // before it touches the database.
        if (IsSkipped())
            return;
        createTables({u"Typ3"_s, u"BodyOdstavky"_s});
        insertRow(u"Typ3"_s, {{u"Typ3"_s, u"L1"_s}, {u"Nazev"_s, u"Linka 1"_s}});
        // Puts every machine on line L1. None gets a shutdown point, which the grouping by that
        // point relies on.
        db().exec(u"UPDATE Stroje SET Typ3 = 'L1'"_s);
    }

    std::vector<MtbfRow> run(LineKind lines = LineKind::None, QDate from = d1, QDate to = d2)
    {
        auto result = MtbfByMachine(db()).compute(machinesOf(db()), from, to, lines);
        EXPECT_TRUE(result);
        // Kept as a side effect for tests that compare the pooled figures. A failed run resets it,
        // so no values of an earlier run linger.
        m_pooled = result ? result->pooled : Pooled{};
        return result ? result->rows : std::vector<MtbfRow>{};
    }

    Pooled m_pooled;
};

TEST_P(MtbfEngineTest, MachineModeWritesTheDayTotalsAndGivesTheSameRowsTwice)
{
    day(u"M1"_s, d1, eight);
    day(u"M1"_s, d2, eight);
    // The stop ends at 23:59:59 and the next one begins at 0:00, which must be read as one
    // failure. The missing second is why the failure hours are compared with a tolerance: the sum
    // is 4:59:59, not 5 hours.
    stop(u"M1"_s, d1, QTime(22, 0), QTime(23, 59, 59), true);
    stop(u"M1"_s, d2, QTime(0, 0), QTime(2, 0), true);
    stop(u"M1"_s, d2, QTime(10, 0), QTime(11, 0), true);
    // M2 has no available time: left out.
    stop(u"M2"_s, d1, QTime(8, 0), QTime(9, 0), true);

    // The run writes day totals into the database. The second pass proves that they do not feed
    // back into the result.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        const auto rows = run();
        ASSERT_EQ(rows.size(), 1u);
        const MtbfRow &m1 = rows[0];
        EXPECT_EQ(m1.key, u"M1"_s);
        EXPECT_EQ(m1.failures, 2) << "the failure over midnight counts once";
        EXPECT_DOUBLE_EQ(m1.availableHours, 16);
        EXPECT_NEAR(m1.failureHours, 5, 1e-3);
        EXPECT_NEAR(*m1.mtbf, (16 - m1.failureHours) / 2, 1e-9);
        EXPECT_NEAR(*m1.mttr, m1.failureHours / 2, 1e-9);
        EXPECT_NEAR(m_pooled.mtbf, *m1.mtbf, 1e-9);
        EXPECT_EQ(failureCount(u"M1"_s, d1), 1);
        // The failure over midnight is counted on the day it began, so the second day has just the
        // one at 10:00. Its time is still split by day: 2 + 1 = 3 hours.
        EXPECT_EQ(failureCount(u"M1"_s, d2), 1);
        EXPECT_EQ(failureTime(u"M1"_s, d2), QTime(3, 0));
    }
}

TEST_P(MtbfEngineTest, NoMachineWithAvailableTimeGivesNoRows)
{
    stop(u"M1"_s, d1, QTime(8, 0), QTime(9, 0), true);
    EXPECT_TRUE(run().empty());
    EXPECT_FALSE(MtbfByMachine(db()).compute(machinesOf(db()), d2, d1)) << "reversed dates";
}

TEST_P(MtbfEngineTest, AStoppedRunKeepsWhatItWrote)
{
    day(u"M1"_s, d1, eight);
    day(u"M2"_s, d1, eight);
    stop(u"M1"_s, d1, QTime(8, 0), QTime(9, 0), true);
    stop(u"M2"_s, d1, QTime(8, 0), QTime(9, 0), true);
    // The callback gets the number of machines done and returns whether to go on, so the run ends
    // after the first one. What was written for M1 stays.
    const auto result = MtbfByMachine(db()).compute(machinesOf(db()), d1, d1, LineKind::None,
                                                    [](int done, int) { return done < 1; });
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->stopped);
    EXPECT_EQ(failureCount(u"M1"_s, d1), 1);
    EXPECT_EQ(failureCount(u"M2"_s, d1), 0) << "not reached";
}

TEST_P(MtbfEngineTest, ALineSumsTheAvailableTimeOfAllItsMachines)
{
    day(u"M1"_s, d1, eight);
    day(u"M2"_s, d1, eight);
    stop(u"M2"_s, d1, QTime(8, 0), QTime(10, 0), true);
    const auto rows = run(LineKind::Typ3, d1, d1);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].key, u"L1"_s);
    EXPECT_EQ(rows[0].name, u"Linka 1"_s);
    // M1 had no stop but its 8 hours still count for the line, which gives (16 - 2) / 1 = 14.
    EXPECT_DOUBLE_EQ(rows[0].availableHours, 16);
    EXPECT_EQ(rows[0].failures, 1);
    EXPECT_NEAR(*rows[0].mtbf, 14, 1e-3);

    const auto byPoint = run(LineKind::ShutdownPoint, d1, d1);
    ASSERT_EQ(byPoint.size(), 1u);
    // Machines without a shutdown point are gathered under this key and not dropped.
    EXPECT_EQ(byPoint[0].key, u"EMPTY"_s);
}

TEST_P(MtbfEngineTest, AMachineFilterIsBound)
{
    day(u"M1"_s, d1, eight);
    day(u"M2"_s, d1, eight);
    // The value is passed apart from the SQL text, so its quotes are compared as plain characters
    // and match no machine number.
    const auto machines = machinesOf(db(), {u"s.EvidCislo = ?"_s, {u"M2' OR '1'='1"_s}});
    EXPECT_TRUE(machines.empty());
    ASSERT_EQ(machinesOf(db(), {u"s.EvidCislo = ?"_s, {u"M2"_s}}).size(), 1u);
}

TEST_P(MtbfEngineTest, WeeksSplitTheRangeAndAFailureOverTheirBorderCountsInBoth)
{
    // Sunday 2025-01-05 to Monday 2025-01-06: weeks 1 and 2 of 2025.
    const QDate sunday(2025, 1, 5), monday(2025, 1, 6);
    day(u"M1"_s, sunday, eight);
    day(u"M1"_s, monday, eight);
    stop(u"M1"_s, sunday, QTime(23, 0), QTime(23, 59, 59), true);
    stop(u"M1"_s, monday, QTime(0, 0), QTime(1, 0), true);

    const auto result = MtbfByPeriod(db()).compute(machinesOf(db()), sunday, monday,
                                                   PeriodKind::Week, {u"M1"_s}, false);
    ASSERT_TRUE(result);
    ASSERT_EQ(result->periods.size(), 2u);
    EXPECT_EQ(result->periods[0].period.key, u"2025_1"_s);
    EXPECT_EQ(result->periods[1].period.key, u"2025_2"_s);
    // Each week counts the failures that touch its own days, so the one over midnight appears in
    // both. The stored day totals below keep it on Sunday alone.
    EXPECT_EQ(result->periods[0].failures, 1);
    EXPECT_EQ(result->periods[1].failures, 1);
    EXPECT_TRUE(result->pickedHasData[0]);
    EXPECT_TRUE(result->periods[1].pickedMtbf[0]);
    // The stored day totals are those of the machine mode.
    EXPECT_EQ(failureCount(u"M1"_s, monday), 0);
    run(LineKind::None, sunday, monday);
    EXPECT_EQ(failureCount(u"M1"_s, monday), 0);
}

TEST_P(MtbfEngineTest, ElevenPickedMachinesAreRefused)
{
    day(u"M1"_s, d1, eight);
    stop(u"M1"_s, d1, QTime(8, 0), QTime(9, 0), true);
    QStringList picked;
    for (int i = 0; i < 11; ++i)
        picked << QString::number(i);
    EXPECT_EQ(MtbfByPeriod::pickedRefusal(11), u"Vyberte max 10 Strojů!"_s);
    EXPECT_TRUE(MtbfByPeriod::pickedRefusal(10).isEmpty());
    // The refusal has to come before the first write: the stop above would otherwise leave a count
    // of 1 for that day.
    EXPECT_FALSE(
        MtbfByPeriod(db()).compute(machinesOf(db()), d1, d2, PeriodKind::Month, picked, false));
    EXPECT_EQ(failureCount(u"M1"_s, d1), 0) << "nothing written";
}

VELMARIS_INSTANTIATE_BACKENDS(MtbfEngineTest);

TEST(MtbfPeriods, KeysCarryTheWeeksYearWithoutLeadingZeros)
{
    const struct
    {
        QDate from, to;
        PeriodKind kind;
        QStringList keys;
        // Start of the last period. Periods are clipped to the range, so the one for March 2024
        // ends on the 10th and a single day gives a period of one day.
        QDate lastFrom;
    } cases[] = {
        {{2024, 12, 23},
         {2025, 1, 12},
         PeriodKind::Week,
         {u"2024_52"_s, u"2025_1"_s, u"2025_2"_s},
         {2025, 1, 6}},
        {{2024, 1, 15},
         {2024, 3, 10},
         PeriodKind::Month,
         {u"2024_1"_s, u"2024_2"_s, u"2024_3"_s},
         {2024, 3, 1}},
        {{2024, 3, 10}, {2024, 3, 10}, PeriodKind::Month, {u"2024_3"_s}, {2024, 3, 10}},
    };
    for (const auto &c : cases) {
        const auto periods = MtbfByPeriod::periodsOf(c.from, c.to, c.kind);
        QStringList keys;
        for (const Period &p : periods)
            keys << p.key;
        EXPECT_EQ(keys, c.keys);
        EXPECT_EQ(periods.back().from, c.lastFrom);
        EXPECT_EQ(periods.back().to, c.to);
    }
    EXPECT_TRUE(MtbfByPeriod::periodsOf({2024, 3, 2}, {2024, 3, 1}, PeriodKind::Week).empty());
}

TEST(MtbfPeriods, SummaryIsTheMeanOrThePooledFigure)
{
    PeriodRow p;
    p.rows = 2;
    p.mtbfTotal = 400; // 100 and 300
    p.mttrTotal = 6;
    p.availableHours = 400;
    p.failureHours = 20;
    p.failures = 2;
    // The mean is 400 / 2 = 200 over the rows, the pooled figure (400 - 20) / 2 = 190 over the
    // failures.
    EXPECT_DOUBLE_EQ(*p.mtbfSummary(true), 200);
    EXPECT_DOUBLE_EQ(*p.mtbfSummary(false), 190);
    EXPECT_DOUBLE_EQ(*p.mttrSummary(), 3);
    // Failure time now uses up all the available time. The plain formula would give 0, but the
    // figure comes out as 400.
    p.failureHours = 400;
    EXPECT_DOUBLE_EQ(*p.mtbfSummary(false), 400) << "no operating time left";
}

MtbfRow rowOf(const char *key, int failures, double available, double failure)
{
    MtbfRow r;
    r.key = QString::fromLatin1(key);
    r.failures = failures;
    r.availableHours = available;
    r.failureHours = failure;
    r.settle();
    return r;
}

TEST(MtbfChart, RowsRankedWithThePooledOrMeanSummary)
{
    // The MTBF is 45 for A and 30 for C. B has no failure, and D has no available time either.
    std::vector<MtbfRow> rows = {rowOf("A", 2, 100, 10), rowOf("B", 0, 50, 0), rowOf("C", 1, 30, 0),
                                 rowOf("D", 0, 0, 0)};
    // The chart gets rows that are already in order; for MTBF the lowest value comes first, so C
    // precedes A.
    sortRows(rows, Figure::Mtbf);
    // From the sums over the rows: 180 available hours, 10 failure hours and 3 failures, hence
    // (180 - 10) / 3 for the MTBF.
    const Pooled pooled{170.0 / 3, 10.0 / 3, 10.0 / 180 * 100};

    const struct
    {
        const char *name;
        ChartOptions options;
        QStringList keys;
        double summary;
    } cases[] = {
        {"pooled, failures only", {}, {u"C"_s, u"A"_s}, 170.0 / 3},
        {"mean", {Figure::Mtbf, false, false, true}, {u"C"_s, u"A"_s}, (30 + 45) / 2.0},
        {"without failures, in minutes",
         {Figure::Mtbf, true, true, false},
         {u"C"_s, u"A"_s, u"B"_s},
         170.0 / 3 * 60},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Chart chart = chartOf(rows, pooled, c.options);
        QStringList keys;
        for (const ChartRow &r : chart.rows)
            keys << r.row.key;
        // D stays out even when machines without failures are wanted, because it has no available
        // time.
        EXPECT_EQ(keys, c.keys);
        EXPECT_NEAR(chart.mtbfSummary, c.summary, 1e-9);
        EXPECT_EQ(chart.rows.front().rank, u"1."_s);
    }
    const Chart byFailures = chartOf(rows, pooled, {Figure::Failures, false, false, false, 2});
    ASSERT_EQ(byFailures.rows.size(), 4u) << "other figures take every row";
    // With two rows a page the third row opens page 2, so the page kept in a chart row counts from
    // 1.
    EXPECT_EQ(byFailures.rows[2].page, 2);
}

} // namespace
