/*
 * Checks how AvailableTime fills, copies and deletes the available time that StrDispCas holds per
 * machine and day. The tests seed rows through the fixture's day() and stop(), run the operation
 * on the same database, and read the table back with plain SQL. The returned count and the stored
 * rows are therefore compared separately.
 */
#include "MtbfFixture.h"

#include "machines/mtbf/AvailableTime.h"

using namespace Qt::StringLiterals;
using machines::mtbf::AvailableTime;

namespace {

class AvailableTimeTest : public mtbftest::MtbfTest
{
protected:
    // A day without a row gives an invalid QTime, which differs from a stored 00:00; the missing
    // Tuesday below relies on that.
    QTime available(const QString &machine, QDate date)
    {
        return scalar(u"SELECT DispCas FROM StrDispCas WHERE EvidCisStroje = ? AND VyrDat = ?"_s,
                      {machine, date})
            .toTime();
    }
    int rows(const QString &machine)
    {
        return count(u"SELECT COUNT(*) FROM StrDispCas WHERE EvidCisStroje = ?"_s, {machine});
    }
};

TEST_P(AvailableTimeTest, FillUpdatesTheExistingDayAddsTheRestAndASecondFillAddsNothing)
{
    day(u"M1"_s, QDate(2025, 3, 3), QTime(8, 0));
    AvailableTime time(db());
    EXPECT_EQ(time.fill({u"M1"_s}, QDate(2025, 3, 1), QDate(2025, 3, 7), QTime(16, 0)), 7);
    EXPECT_EQ(rows(u"M1"_s), 7);
    EXPECT_EQ(available(u"M1"_s, QDate(2025, 3, 3)), QTime(16, 0));
    // The count covers updated days as well as added ones, so the second fill returns 7 again
    // while the table stays at 7 rows.
    EXPECT_EQ(time.fill({u"M1"_s}, QDate(2025, 3, 1), QDate(2025, 3, 7), QTime(12, 0)), 7);
    EXPECT_EQ(rows(u"M1"_s), 7);
    EXPECT_EQ(available(u"M1"_s, QDate(2025, 3, 7)), QTime(12, 0));
    EXPECT_EQ(rows(u"M2"_s), 0);
    EXPECT_EQ(time.fill({u"M1"_s}, QDate(2025, 3, 8), QDate(2025, 3, 7), QTime(12, 0)), 0)
        << "reversed dates";
}

TEST_P(AvailableTimeTest, FillByWeekCopiesOnlyTheWeekdaysOfTheTemplateWeek)
{
    // ISO week 10 of 2025: Monday 3 March to Sunday 9 March.
    day(u"M1"_s, QDate(2025, 3, 3), QTime(8, 0));  // Monday
    day(u"M1"_s, QDate(2025, 3, 5), QTime(6, 0));  // Wednesday
    day(u"M1"_s, QDate(2025, 3, 12), QTime(1, 0)); // week 11, not a template
    day(u"M2"_s, QDate(2025, 3, 4), QTime(7, 0));  // another machine's Tuesday
    AvailableTime time(db());
    // The template has a Monday and a Wednesday, and the target range holds two of each (10, 12,
    // 17 and 19 March), hence 4.
    EXPECT_EQ(time.fillFromWeek({u"M1"_s}, 10, 2025, QDate(2025, 3, 10), QDate(2025, 3, 23)), 4);
    EXPECT_EQ(available(u"M1"_s, QDate(2025, 3, 10)), QTime(8, 0));
    EXPECT_EQ(available(u"M1"_s, QDate(2025, 3, 17)), QTime(8, 0));
    EXPECT_EQ(available(u"M1"_s, QDate(2025, 3, 12)), QTime(6, 0)) << "changed";
    EXPECT_EQ(available(u"M1"_s, QDate(2025, 3, 19)), QTime(6, 0));
    EXPECT_FALSE(available(u"M1"_s, QDate(2025, 3, 11)).isValid()) << "no template Tuesday";
    // Three rows were seeded for M1 and 10, 17 and 19 March are new; 12 March existed and was
    // overwritten, which gives 6.
    EXPECT_EQ(rows(u"M1"_s), 6);

    // A week starting in the year before counts with its days of the year only.
    day(u"M1"_s, QDate(2024, 12, 31), QTime(3, 0)); // Tuesday of ISO week 1 of 2025
    // ISO week 1 of 2025 begins on Monday 30 December 2024. Its only seeded day lies in 2024, so
    // there is nothing to copy.
    EXPECT_EQ(time.fillFromWeek({u"M1"_s}, 1, 2025, QDate(2025, 3, 24), QDate(2025, 3, 30)), 0);
}

TEST_P(AvailableTimeTest, DeletesTouchOnlyTheMachinesAvailableTimeNeverTheirDowntime)
{
    for (const QString &machine : {u"M1"_s, u"M2"_s})
        for (int d = 1; d <= 5; ++d)
            day(machine, QDate(2025, 3, d), QTime(8, 0));
    stop(u"M1"_s, QDate(2025, 3, 2), QTime(8, 0), QTime(9, 0), true);
    AvailableTime time(db());
    EXPECT_EQ(time.remove({u"M1"_s}, QDate(2025, 3, 2), QDate(2025, 3, 3)), 2);
    EXPECT_EQ(rows(u"M1"_s), 3);
    EXPECT_EQ(rows(u"M2"_s), 5);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM StrSledPro"_s), 1);
    // M1 has 3 of its 5 days left and M2 all 5, so 8 rows go.
    EXPECT_EQ(time.removeAll({u"M1"_s, u"M2"_s}), 8);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM StrDispCas"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM StrSledPro"_s), 1);
}

VELMARIS_INSTANTIATE_BACKENDS(AvailableTimeTest);

} // namespace
