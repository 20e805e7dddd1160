/*
 * Checks the failure figures computed for a set of machines over a period.
 * FailureFigures::recompute() writes failure time and count into each available-time day of the
 * period and returns totals, from which intensity, MTBF and MTTR follow. A table of cases seeds
 * days and stops, recomputes, and compares the stored day values and the returned figures. A
 * second test makes sure that days outside the period and other machines keep their values.
 */
#include "MtbfFixture.h"

#include "machines/mtbf/FailureFigures.h"

#include <functional>

using namespace Qt::StringLiterals;
using machines::mtbf::FailureFigures;
using machines::mtbf::Figures;

namespace {

// The two days must be consecutive: the cases about midnight let a failure end on d1 at 23:59:59
// and go on at 00:00 on d2.
const QDate d1(2025, 3, 3);
const QDate d2(2025, 3, 4);

class FailureFiguresTest : public mtbftest::MtbfTest
{ };

// One row of the table: how to seed the database, what to ask for, and what must come out. The day
// values are those of M1, whichever machines are recomputed.
struct Case
{
    const char *name;
    // Seeds the case through the fixture passed in; it runs after both tables have been emptied.
    std::function<void(FailureFiguresTest &)> rows;
    QDate from = d1;
    QDate to = d2;
    QStringList machines = {u"M1"_s};
    // Expected: none when nothing is computed.
    bool computed = true;
    // An invalid time, the default, means that M1's row for this day is not checked. QTime(0, 0)
    // is valid and demands a stored zero.
    QTime day1Time = {};
    int day1Count = 0;
    QTime day2Time = {};
    int day2Count = 0;
    int failures = 0;
    double failureHours = 0;
    // Failures divided by the available hours left after the failure hours. It is 0 without
    // failures, and also when nothing is left.
    double intensity = 0;
    // The hours left divided by the failures, as in 14.5 / 2 = 7.25. Without a counted failure it
    // is the full available time.
    double mtbfHours = 0;
    // Failure hours per failure; empty when no failure is counted, since there is nothing to
    // divide by.
    std::optional<double> mttr = {};
};

TEST_P(FailureFiguresTest, DaysAndFiguresOfThePeriod)
{
    // The first case shows the arithmetic: 16 available hours less 1.5 hours of failures leave
    // 14.5. The 20 minutes of set-up carry no failure flag and stay out of all figures.
    const QTime eight(8, 0);
    // Two days of 8 hours on M1.
    const auto twoDays = [&](FailureFiguresTest &t) {
        t.day(u"M1"_s, d1, eight);
        t.day(u"M1"_s, d2, eight);
    };
    const Case cases[] = {
        {"several failures and a set-up on a day",
         [&](FailureFiguresTest &t) {
             twoDays(t);
             t.stop(u"M1"_s, d1, QTime(8, 0), QTime(9, 0), true);
             t.stop(u"M1"_s, d1, QTime(10, 0), QTime(10, 20), false, u"S"_s);
             t.stop(u"M1"_s, d1, QTime(13, 0), QTime(13, 30), true);
         },
         d1,
         d2,
         {u"M1"_s},
         true,
         QTime(1, 30),
         2,
         QTime(0, 0),
         0,
         2,
         1.5,
         2.0 / 14.5,
         7.25,
         0.75},
        {"a failure over midnight counted once",
         [&](FailureFiguresTest &t) {
             twoDays(t);
             // This piece and the one from 00:00 the next day form one failure. It counts on d1
             // where it began; d2 gets the 2 hours but a count of 0. The lost second makes 14399
             // seconds in all.
             t.stop(u"M1"_s, d1, QTime(22, 0), QTime(23, 59, 59), true);
             t.stop(u"M1"_s, d2, QTime(0, 0), QTime(2, 0), true);
         },
         d1,
         d2,
         {u"M1"_s},
         true,
         QTime(1, 59, 59),
         1,
         QTime(2, 0),
         0,
         1,
         (2 * 3600 + 2 * 3600 - 1) / 3600.0,
         1 / (16 - (4 * 3600 - 1) / 3600.0),
         16 - (4 * 3600 - 1) / 3600.0,
         (4 * 3600 - 1) / 3600.0},
        {"a set-up up to midnight starts no continuation",
         [&](FailureFiguresTest &t) {
             twoDays(t);
             // The piece before midnight is not a failure, so the one from 00:00 begins a failure
             // of its own and d2 counts 1.
             t.stop(u"M1"_s, d1, QTime(22, 0), QTime(23, 59, 59), false, u"S"_s);
             t.stop(u"M1"_s, d2, QTime(0, 0), QTime(1, 0), true);
         },
         d1,
         d2,
         {u"M1"_s},
         true,
         QTime(0, 0),
         0,
         QTime(1, 0),
         1,
         1,
         1,
         1 / 15.0,
         15,
         1},
        {"a failure begun before the period is not counted again",
         [&](FailureFiguresTest &t) {
             twoDays(t);
             // The period starts on d2, yet this row on d1 still decides that the failure of d2 is
             // a continuation. Its 2 hours enter the failure time, but the count stays 0, so MTTR
             // is empty and MTBF is the 8 available hours.
             t.stop(u"M1"_s, d1, QTime(22, 0), QTime(23, 59, 59), true);
             t.stop(u"M1"_s, d2, QTime(0, 0), QTime(2, 0), true);
         },
         d2,
         d2,
         {u"M1"_s},
         true,
         {},
         0,
         QTime(2, 0),
         0,
         0,
         2,
         0,
         8,
         std::nullopt},
        {"no failures",
         [&](FailureFiguresTest &t) { twoDays(t); },
         d1,
         d2,
         {u"M1"_s},
         true,
         QTime(0, 0),
         0,
         QTime(0, 0),
         0,
         0,
         0,
         0,
         16,
         std::nullopt},
        {"no available time",
         [&](FailureFiguresTest &t) { t.stop(u"M1"_s, d1, QTime(8, 0), QTime(9, 0), true); },
         d1,
         d2,
         {u"M1"_s},
         false},
        {"all available time lost to failures",
         [&](FailureFiguresTest &t) {
             t.day(u"M1"_s, d1, QTime(1, 0));
             // Two hours of failure against one available hour would leave a negative rest. The
             // expected intensity is 0 and the MTBF 1 hour, while MTTR is still 2 hours.
             t.stop(u"M1"_s, d1, QTime(8, 0), QTime(10, 0), true);
         },
         d1,
         d1,
         {u"M1"_s},
         true,
         QTime(2, 0),
         1,
         {},
         0,
         1,
         2,
         0,
         1,
         2},
        {"each machine of a subtree alone",
         [&](FailureFiguresTest &t) {
             t.day(u"M1"_s, d1, eight);
             t.day(u"M2"_s, d2, eight);
             t.stop(u"M1"_s, d1, QTime(22, 0), QTime(23, 59, 59), true);
             // M1's failure ends at midnight just before this one begins, but continuation is
             // judged per machine, so both count.
             t.stop(u"M2"_s, d2, QTime(0, 0), QTime(1, 0), true);
             // M2 has no available time on d1, so this hour appears nowhere: the total is 7199 +
             // 3600 seconds and 2 failures.
             t.stop(u"M2"_s, d1, QTime(9, 0), QTime(10, 0), true);
         },
         d1,
         d2,
         {u"M1"_s, u"M2"_s},
         true,
         QTime(1, 59, 59),
         1,
         {},
         0,
         2,
         (2 * 3600 - 1 + 3600) / 3600.0,
         2 / (16 - (3 * 3600 - 1) / 3600.0),
         (16 - (3 * 3600 - 1) / 3600.0) / 2,
         (3 * 3600 - 1) / 3600.0 / 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one database, so rows of the previous case would otherwise add to this
        // one's figures.
        db().exec(u"DELETE FROM StrDispCas"_s);
        db().exec(u"DELETE FROM StrSledPro"_s);
        c.rows(*this);
        const std::optional<Figures> f = FailureFigures(db()).recompute(c.machines, c.from, c.to);
        // Must be an ASSERT: the checks further down dereference f, which is empty when nothing
        // was computed.
        ASSERT_EQ(f.has_value(), c.computed);
        if (!c.computed)
            continue;
        if (c.day1Time.isValid()) {
            EXPECT_EQ(failureTime(u"M1"_s, d1), c.day1Time);
            EXPECT_EQ(failureCount(u"M1"_s, d1), c.day1Count);
        }
        if (c.day2Time.isValid()) {
            EXPECT_EQ(failureTime(u"M1"_s, d2), c.day2Time);
            EXPECT_EQ(failureCount(u"M1"_s, d2), c.day2Count);
        }
        EXPECT_EQ(f->failures, c.failures);
        EXPECT_NEAR(f->failureHours, c.failureHours, 1e-6);
        EXPECT_NEAR(f->intensity, c.intensity, 1e-6);
        EXPECT_NEAR(f->mtbfHours, c.mtbfHours, 1e-6);
        // The tolerance is wider because an hour difference of 1e-6 grows to 6e-5 when multiplied
        // by 60.
        EXPECT_NEAR(f->mtbfMinutes, c.mtbfHours * 60, 1e-4);
        ASSERT_EQ(f->mttrHours.has_value(), c.mttr.has_value());
        if (c.mttr) {
            EXPECT_NEAR(*f->mttrHours, *c.mttr, 1e-6);
        }
    }
}

TEST_P(FailureFiguresTest, OnlyThePeriodsDaysChangeAndAnotherMachinesFailuresStayOut)
{
    day(u"M1"_s, d1, QTime(8, 0));
    day(u"M1"_s, d2, QTime(8, 0));
    day(u"M2"_s, d1, QTime(8, 0));
    // Plants values that no stop explains. If the recomputation touched d2, the 7 would fall to 0.
    db().exec(u"UPDATE StrDispCas SET CasPoruch = ?, PocPoruch = 7 WHERE VyrDat = ?"_s,
              {QTime(5, 0), d2});
    // M2 has an available day and a failure on d1, so its count would become 1 if the machine
    // filter were ignored.
    stop(u"M2"_s, d1, QTime(8, 0), QTime(9, 0), true);
    ASSERT_TRUE(FailureFigures(db()).recompute({u"M1"_s}, d1, d1));
    EXPECT_EQ(failureCount(u"M1"_s, d1), 0);
    EXPECT_EQ(failureCount(u"M1"_s, d2), 7) << "outside the period";
    EXPECT_EQ(failureCount(u"M2"_s, d1), 0) << "not recomputed";
    EXPECT_FALSE(FailureFigures(db()).recompute({u"M1"_s}, d2, d1)) << "reversed dates";
    // The reversed period must also leave the stored values alone, not merely return nothing.
    EXPECT_EQ(failureCount(u"M1"_s, d2), 7);
}

VELMARIS_INSTANTIATE_BACKENDS(FailureFiguresTest);

} // namespace
