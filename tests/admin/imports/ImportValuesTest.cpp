#include "admin/imports/ImportValues.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using admin::imports::ImportValues;

namespace {

TEST(ImportValuesTest, AmountsKeepSignAndOneSeparator)
{
    const struct
    {
        QString text;
        std::optional<double> value;
    } cases[] = {
        {u"1 250,50 Kč"_s, 1250.50},   {u"12.50"_s, 12.50},      {u"-100"_s, -100.0},
        {u"1\u00a0250,5"_s, 1250.5},   {u"2,5"_s, 2.5},          {u"12 ks"_s, std::nullopt},
        {u"1,250.50"_s, std::nullopt}, {u"abc"_s, std::nullopt}, {u"-"_s, std::nullopt},
    };
    for (const auto &c : cases) {
        const auto money = ImportValues::money(c.text);
        const auto number = ImportValues::number(c.text);
        ASSERT_EQ(money.has_value(), c.value.has_value()) << c.text.toStdString();
        ASSERT_EQ(number.has_value(), c.value.has_value()) << c.text.toStdString();
        if (c.value) {
            EXPECT_DOUBLE_EQ(money->toDouble(), *c.value) << c.text.toStdString();
            EXPECT_DOUBLE_EQ(*number, *c.value) << c.text.toStdString();
        }
    }
}

TEST(ImportValuesTest, DatesAndWholeNumbersAreReadStrictly)
{
    EXPECT_EQ(ImportValues::date(u"01.02.2020"_s), QDate(2020, 2, 1));
    EXPECT_EQ(ImportValues::date(u"1.2.2020"_s), QDate(2020, 2, 1));
    EXPECT_FALSE(ImportValues::date(u"31/12/2020"_s));
    EXPECT_FALSE(ImportValues::date(u"31.02.2020"_s));
    EXPECT_EQ(ImportValues::integer(u" 12 "_s), 12);
    EXPECT_FALSE(ImportValues::integer(u"12,5"_s));
    EXPECT_FALSE(ImportValues::integer(u"dvanáct"_s));
}

} // namespace
