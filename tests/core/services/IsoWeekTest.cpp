#include "core/services/IsoWeek.h"

#include <gtest/gtest.h>

using core::services::CisloTydneISO;

namespace {

TEST(CisloTydneISO, FollowsTheThursdayRuleWithinTheSupportedRange)
{
    const struct
    {
        QDate date;
        int week;
    } cases[] = {
        {{2021, 1, 3}, 53},   {{2021, 1, 4}, 1},   {{2024, 12, 30}, 1}, {{2020, 12, 31}, 53},
        {{2026, 12, 31}, 53}, {{2016, 1, 1}, 53},  {{2024, 3, 26}, 13}, {{1900, 1, 1}, 1},
        {{3999, 12, 31}, 52}, {{1899, 12, 31}, 0}, {{4000, 1, 1}, 0},   {QDate(), 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(CisloTydneISO(c.date), c.week);
        EXPECT_EQ(CisloTydneISO(QDateTime(c.date, QTime(23, 59, 59, 999))), c.week);
    }
}

} // namespace
