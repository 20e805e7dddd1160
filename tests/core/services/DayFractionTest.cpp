/*
 * Checks the conversions between Qt dates and times and a day number held in a double, and between
 * a time of day, its fraction of a day, hours and minutes. Many cases run in both directions, so
 * the two halves of a conversion have to agree with each other and with fixed values.
 */
#include "core/services/DayFraction.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace core::services;

namespace {

TEST(DayFraction, DayNumbersCountFrom1899_12_30WithTheTimeAsFraction)
{
    const struct
    {
        // Before day zero the time is still added as a magnitude, away from zero: 06:00 on
        // 1899-12-29 is day -1 with fraction 0.25, written -1.25, not -0.75.
        QDateTime dateTime;
        double dayNumber;
    } cases[] = {
        {{{1899, 12, 30}, {0, 0}}, 0.0},     {{{1900, 1, 1}, {0, 0}}, 2.0},
        {{{2024, 3, 26}, {12, 0}}, 45377.5}, {{{1899, 12, 29}, {6, 0}}, -1.25},
        {{{1899, 12, 28}, {18, 0}}, -2.75},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dateTime.toString(Qt::ISODateWithMs).toStdString());
        EXPECT_DOUBLE_EQ(toDayNumber(c.dateTime), c.dayNumber);
        EXPECT_EQ(fromDayNumber(c.dayNumber), c.dateTime);
    }
}

TEST(DayFraction, DayNumbersRoundTripToTheMillisecond)
{
    // A millisecond is about 1.2e-8 of a day, while doubles near the day number of the year 3999
    // lie about 1.2e-10 apart, so rounding to the nearest millisecond can restore each value.
    const QDateTime cases[] = {
        {{2024, 3, 26}, {23, 59, 59, 999}},  {{2024, 3, 26}, {0, 0, 0, 1}},
        {{3999, 12, 31}, {23, 59, 59, 999}}, {{1899, 12, 29}, {23, 59, 59, 999}},
        {{1800, 6, 15}, {7, 30, 15, 250}},
    };
    for (const QDateTime &c : cases) {
        SCOPED_TRACE(c.toString(Qt::ISODateWithMs).toStdString());
        EXPECT_EQ(fromDayNumber(toDayNumber(c)), c);
    }
}

TEST(DayFraction, AValueJustBelowTheNextDayIsItsMidnight)
{
    // The value is 1e-10 of a day, under a hundredth of a millisecond, short of midnight. Rounding
    // carries it into the next date; a bare time has no date to carry into and wraps to 00:00.
    EXPECT_EQ(fromDayNumber(45377.9999999999), QDateTime(QDate(2024, 3, 27), QTime(0, 0)));
    EXPECT_EQ(timeOfFraction(0.9999999999), QTime(0, 0));
    // Input that is not finite gives an invalid result, not an exception.
    EXPECT_FALSE(fromDayNumber(std::nan("")).isValid());
    EXPECT_FALSE(timeOfFraction(INFINITY).isValid());
}

TEST(DayFraction, WholeHoursAreExactBothWays)
{
    for (int hour = 0; hour < 24; ++hour) {
        SCOPED_TRACE(hour);
        // Fractions such as 1/24 have no exact double, yet the time must come back as the full
        // hour.
        const double fraction = hour / 24.0;
        EXPECT_EQ(timeOfFraction(fraction), QTime(hour, 0));
        EXPECT_DOUBLE_EQ(fractionOfDay(QTime(hour, 0)), fraction);
        EXPECT_DOUBLE_EQ(fractionToHours(fraction), hour);
        EXPECT_DOUBLE_EQ(hoursToFraction(hour), fraction);
        EXPECT_DOUBLE_EQ(fractionToMinutes(fraction), hour * 60.0);
        EXPECT_DOUBLE_EQ(minutesToFraction(hour * 60.0), fraction);
    }
    EXPECT_DOUBLE_EQ(fractionToHours(0.5), 12.0);
    EXPECT_EQ(timeOfFraction(fractionOfDay(QTime(23, 59, 59, 999))), QTime(23, 59, 59, 999));
    // Whole days are ignored: only 0.75 of 45377.75 counts, which is 18:00.
    EXPECT_EQ(timeOfFraction(45377.75), QTime(18, 0));
}

TEST(DayFraction, AnEndOfMidnightRunsToTheEndOfTheDay)
{
    const struct
    {
        // An end of 00:00 or an invalid end counts as 24:00, so 22:00 to 00:00 is 2 hours and
        // midnight to midnight is 24. Any other end before its start is not wrapped: 14:00 to
        // 06:00 gives -8.
        QTime from;
        QTime to;
        double hours;
    } cases[] = {
        {{6, 0}, {14, 0}, 8.0}, {{22, 0}, {0, 0}, 2.0},   {{22, 0}, QTime(), 2.0},
        {{0, 0}, {0, 0}, 24.0}, {{7, 30}, {7, 45}, 0.25}, {{14, 0}, {6, 0}, -8.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.from.toString().toStdString() + " " + c.to.toString().toStdString());
        EXPECT_DOUBLE_EQ(hoursBetween(c.from, c.to), c.hours);
    }
    EXPECT_DOUBLE_EQ(fractionToMidnight(QTime(18, 0)), 0.25);
    EXPECT_DOUBLE_EQ(fractionToMidnight(QTime(0, 0)), 1.0);
}

} // namespace
