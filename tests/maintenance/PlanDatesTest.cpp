/*
 * Checks the date arithmetic of PlanDates against fixed calendar dates: the earlier and later of
 * two dates, the middle of a window, the overlap of two windows, and a move by months that keeps
 * the weekday. Dates go in as the doubles that DayValue makes from a QDateTime, with 0 as the
 * empty date. The table test turns results and expectations back into text before comparing, so a
 * failure reads as two dates. No state is shared between the tests.
 */
#include "core/planitems/DayValue.h"
#include "core/planitems/PlanDates.h"

#include <gtest/gtest.h>

using core::planitems::DayValue;
using core::planitems::PlanDates;
using namespace Qt::StringLiterals;

namespace {

// Hour and minute default to midnight, so a case names a time only where the time of day matters
// to it.
double day(int y, int m, int d, int h = 0, int min = 0)
{
    return core::planitems::DayValue::fromDateTime(QDateTime(QDate(y, m, d), QTime(h, min)));
}

// Zero is shown as "0" and not as a date, so an empty result cannot pass for a real day. The text
// stops at minutes, so two values within the same minute compare as equal.
QString shown(double value)
{
    return value == 0
        ? u"0"_s
        : core::planitems::DayValue::toDateTime(value).toString(u"yyyy-MM-dd hh:mm"_s);
}

struct Case
{
    const char *name;
    // Already computed when the table is built: every call in the table has run before the loop
    // compares the first row.
    double result;
    double expected;
};

TEST(PlanDatesTest, DateFunctionsAnswerTheirEdgeCases)
{
    // The middle is From plus half the length cut to whole days: 1 to 4 March is 3 days, half is
    // 1.5, so 2 March. From 1 March 10:00 to 4 March 9:00 is under 3 days and gives 2 March 10:00.
    // The month moves keep the weekday and its rank: 30 January 2024 is a fifth Tuesday, February
    // has four, so the result is the fourth, 27 February. April 2024 has a fifth Monday, so 29
    // January plus three months stays on the 29th.
    const Case cases[] = {
        {"min of two", core::planitems::PlanDates::MinDatum(day(2024, 3, 4), day(2024, 3, 1)),
         day(2024, 3, 1)},
        {"max of two", core::planitems::PlanDates::MaxDatum(day(2024, 3, 4), day(2024, 3, 1)),
         day(2024, 3, 4)},
        {"max with an empty date", core::planitems::PlanDates::MaxDatum(0, day(2024, 3, 1)),
         day(2024, 3, 1)},
        {"middle: half of 3 days truncated",
         core::planitems::PlanDates::StredIntervalu(day(2024, 3, 1), day(2024, 3, 4)),
         day(2024, 3, 2)},
        {"middle of a one-day window",
         core::planitems::PlanDates::StredIntervalu(day(2024, 3, 1), day(2024, 3, 1)),
         day(2024, 3, 1)},
        {"middle keeps From's time, whole days only",
         core::planitems::PlanDates::StredIntervalu(day(2024, 3, 1, 10), day(2024, 3, 4, 9)),
         day(2024, 3, 2, 10)},
        {"middle over a leap day",
         core::planitems::PlanDates::StredIntervalu(day(2024, 2, 27), day(2024, 3, 2)),
         day(2024, 2, 29)},
        {"reversed window",
         core::planitems::PlanDates::StredIntervalu(day(2024, 3, 2), day(2024, 3, 1)), 0},
        {"windows touching on one day, start",
         core::planitems::PlanDates::PrunikIntervalu(1, day(2024, 3, 1), day(2024, 3, 5),
                                                     day(2024, 3, 5), day(2024, 3, 9)),
         day(2024, 3, 5)},
        {"windows touching on one day, end",
         core::planitems::PlanDates::PrunikIntervalu(2, day(2024, 3, 1), day(2024, 3, 5),
                                                     day(2024, 3, 5), day(2024, 3, 9)),
         day(2024, 3, 5)},
        {"windows touching on one day, middle",
         core::planitems::PlanDates::PrunikIntervalu(3, day(2024, 3, 1), day(2024, 3, 5),
                                                     day(2024, 3, 5), day(2024, 3, 9)),
         day(2024, 3, 5)},
        {"overlap middle",
         core::planitems::PlanDates::PrunikIntervalu(3, day(2024, 3, 1), day(2024, 3, 10),
                                                     day(2024, 3, 4), day(2024, 3, 20)),
         day(2024, 3, 7)},
        {"windows apart",
         core::planitems::PlanDates::PrunikIntervalu(1, day(2024, 3, 1), day(2024, 3, 4),
                                                     day(2024, 3, 5), day(2024, 3, 9)),
         0},
        {"unknown mode",
         core::planitems::PlanDates::PrunikIntervalu(4, day(2024, 3, 1), day(2024, 3, 5),
                                                     day(2024, 3, 2), day(2024, 3, 9)),
         0},
        {"fifth Tuesday becomes the fourth",
         core::planitems::PlanDates::IncMesicDenTydne(1, day(2024, 1, 30)), day(2024, 2, 27)},
        {"second Tuesday a month back",
         core::planitems::PlanDates::IncMesicDenTydne(-1, day(2024, 3, 12)), day(2024, 2, 13)},
        {"leap day's fifth Thursday a year on",
         core::planitems::PlanDates::IncMesicDenTydne(12, day(2024, 2, 29)), day(2025, 2, 27)},
        {"thirteen months back over the year end",
         core::planitems::PlanDates::IncMesicDenTydne(-13, day(2024, 1, 31)), day(2022, 12, 28)},
        {"time of day kept",
         core::planitems::PlanDates::IncMesicDenTydne(1, day(2024, 1, 30, 14, 30)),
         day(2024, 2, 27, 14, 30)},
        {"a fifth weekday stays where the month has one",
         core::planitems::PlanDates::IncMesicDenTydne(3, day(2024, 1, 29)), day(2024, 4, 29)},
        {"zero months", core::planitems::PlanDates::IncMesicDenTydne(0, day(2024, 5, 15)),
         day(2024, 5, 15)},
    };
    for (const Case &c : cases) {
        // The comparison below is the same line for every row, so the trace is what tells which
        // case failed.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shown(c.result), shown(c.expected));
    }
}

TEST(PlanDatesTest, WeekOfTheMonthGoesBySevenDays)
{
    // The pairs sit on both sides of each step: 7 is still week 1 and 8 starts week 2. Weeks count
    // from the first of the month whatever weekday it is, so days 29 to 31 form a fifth.
    const std::pair<int, int> cases[] = {{1, 1},  {7, 1},  {8, 2},  {14, 2}, {15, 3},
                                         {21, 3}, {22, 4}, {28, 4}, {29, 5}, {31, 5}};
    for (const auto &[dayOfMonth, week] : cases) {
        SCOPED_TRACE(dayOfMonth);
        // One minute before midnight shows that the time does not push the day on: 7 January 23:59
        // must stay in week 1, though the 8th is in week 2.
        EXPECT_EQ(core::planitems::PlanDates::TydenVMesici(day(2024, 1, dayOfMonth, 23, 59)), week);
    }
}

TEST(PlanDatesTest, AReversedWindowGivesItsTextToTheCaller)
{
    QString text;
    EXPECT_EQ(core::planitems::PlanDates::StredIntervalu(day(2024, 3, 2), day(2024, 3, 1), &text),
              0);
    // The text names both dates in the order they were passed, the later one first here.
    EXPECT_EQ(text, u"špatné pořadí vstupních datumů 02.03.2024,01.03.2024"_s);
    // A second, fresh string, since the first one already holds the message and could not show
    // that a window in the right order writes none.
    QString untouched;
    core::planitems::PlanDates::StredIntervalu(day(2024, 3, 1), day(2024, 3, 2), &untouched);
    EXPECT_TRUE(untouched.isEmpty());
}

} // namespace
