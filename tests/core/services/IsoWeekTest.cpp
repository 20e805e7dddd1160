/*
 * Checks the ISO week number and the year that week belongs to, mainly around the turn of the year
 * and at both ends of the supported range, 1900 to 3999.
 */
#include "core/services/IsoWeek.h"

#include <gtest/gtest.h>

using core::services::CisloTydneISO;
using core::services::RokTydneISO;

namespace {

TEST(CisloTydneISO, FollowsTheThursdayRuleWithinTheSupportedRange)
{
    const struct
    {
        // The Thursday decides: 2021-01-01 is a Friday whose week has its Thursday on 2020-12-31,
        // hence week 53 of 2020. Dates outside the range and the null date give 0 for both.
        QDate date;
        int week;
        int year; // the year the week's label carries
    } cases[] = {
        {{2021, 1, 3}, 53, 2020},   {{2021, 1, 1}, 53, 2020},
        {{2021, 1, 4}, 1, 2021},    {{2024, 12, 30}, 1, 2025},
        {{2024, 12, 31}, 1, 2025},  {{2020, 12, 31}, 53, 2020},
        {{2026, 12, 31}, 53, 2026}, {{2016, 1, 1}, 53, 2015},
        {{2024, 3, 26}, 13, 2024},  {{1900, 1, 1}, 1, 1900},
        {{3999, 12, 31}, 52, 3999}, {{1899, 12, 31}, 0, 0},
        {{4000, 1, 1}, 0, 0},       {QDate(), 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(CisloTydneISO(c.date), c.week);
        EXPECT_EQ(CisloTydneISO(QDateTime(c.date, QTime(23, 59, 59, 999))), c.week);
        EXPECT_EQ(RokTydneISO(c.date), c.year);
    }
}

} // namespace
