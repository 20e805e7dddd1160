#include "core/login/PasswordStrength.h"

#include <gtest/gtest.h>

using namespace core::login;
using namespace Qt::StringLiterals;

struct StrengthCase
{
    QString text;
    int rating;
};

class PasswordStrengthTest : public ::testing::TestWithParam<StrengthCase>
{ };

TEST_P(PasswordStrengthTest, RatesClassesAndLength)
{
    EXPECT_EQ(PasswordStrength(GetParam().text), GetParam().rating)
        << GetParam().text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PasswordStrengthTest,
    ::testing::Values(StrengthCase{QString(), 0}, StrengthCase{u"123456789"_s, 28},
                      StrengthCase{u"12345678"_s, 18}, StrengthCase{u"abcdefghi"_s, 28},
                      StrengthCase{u"ABC"_s, 18}, StrengthCase{u"Ab1 ,xyzw"_s, 100},
                      StrengthCase{u"Ab1 ,xyz"_s, 90}, StrengthCase{u"ab12"_s, 36},
                      StrengthCase{u"Žluťoučký"_s, 46}, StrengthCase{u"a+b"_s, 36},
                      StrengthCase{u"         "_s, 28}));

TEST(PasswordStrengthLevel, RatingsMapToTheFourWords)
{
    const struct
    {
        int rating;
        StrengthLevel level;
    } cases[] = {
        {0, StrengthLevel::Weak},    {18, StrengthLevel::Weak},   {25, StrengthLevel::Weak},
        {26, StrengthLevel::Fair},   {28, StrengthLevel::Fair},   {50, StrengthLevel::Fair},
        {51, StrengthLevel::Good},   {72, StrengthLevel::Good},   {75, StrengthLevel::Good},
        {76, StrengthLevel::Strong}, {82, StrengthLevel::Strong}, {100, StrengthLevel::Strong}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rating);
        EXPECT_EQ(strengthLevel(c.rating), c.level);
    }
}
