#include "ui/kit/QuickPeriods.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Item = ui::kit::QuickPeriods::Item;

// The days of each quick period and the month captions, around the turn of
// a year and a month's end; a period runs up to the day after its last.
TEST(QuickPeriods, ThePeriodsHoldWholeDaysAndTheMonthsNameThemselves)
{
    const struct
    {
        QDate today;
        Item item;
        QDate first;
        QDate end;
        QString caption;
    } cases[] = {
        {QDate(2025, 1, 3), Item::PriorMonth, QDate(2024, 12, 1), QDate(2025, 1, 1), u"12/2024"_s},
        {QDate(2025, 1, 3), Item::CurrentMonth, QDate(2025, 1, 1), QDate(2025, 2, 1), u"1/2025"_s},
        {QDate(2025, 1, 1), Item::Yesterday, QDate(2024, 12, 31), QDate(2025, 1, 1), {}},
        {QDate(2024, 3, 31), Item::Today, QDate(2024, 3, 31), QDate(2024, 4, 1), {}},
        {QDate(2024, 3, 31), Item::PriorMonth, QDate(2024, 2, 1), QDate(2024, 3, 1), u"2/2024"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        const ui::kit::QuickPeriods periods(c.today, u"dd.MM.yyyy"_s);
        const auto days = periods.days(c.item);
        ASSERT_TRUE(days);
        EXPECT_EQ(days->first, c.first);
        EXPECT_EQ(days->second, c.end);
        if (!c.caption.isEmpty())
            EXPECT_EQ(periods.monthCaption(c.item), c.caption);
    }
    const ui::kit::QuickPeriods periods(QDate(2025, 1, 3), u"dd.MM.yyyy"_s);
    EXPECT_FALSE(periods.days(Item::Repairs)) << "a kind holds no days";
    EXPECT_FALSE(periods.days(Item::Preventive));
}

} // namespace
