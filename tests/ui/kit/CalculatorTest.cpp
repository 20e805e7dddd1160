/*
 * Types key strings into a calculator one character at a time and compares the value it ends with;
 * a second test follows a division by zero through the display and the clear key.
 */
#include "ui/kit/Calculator.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

struct Keys
{
    const char *keys;
    // Empty when the keys leave the calculator in error, so an error can never pass for a number
    // such as 0.
    std::optional<double> result;
};

class CalculatorTest : public ::testing::TestWithParam<Keys>
{ };

// Worked left to right as on a pocket calculator; a second operation key
// replaces the first; the back key takes the last digit off.
TEST_P(CalculatorTest, KeysGiveTheResult)
{
    ui::kit::Calculator calculator(1200);
    for (const char *key = GetParam().keys; *key; ++key)
        calculator.press(QLatin1Char(*key));
    EXPECT_EQ(calculator.value(), GetParam().result) << GetParam().keys;
}

// C12+3*2= gives (12 + 3) * 2 = 30, and C123<<9 goes 123, 12, 1, 19. After 8/0= an operation key
// leaves the error standing, while a digit starts afresh.
INSTANTIATE_TEST_SUITE_P(Keys, CalculatorTest,
                         ::testing::Values(Keys{"", 1200.0}, Keys{"+35=", 1235.0},
                                           Keys{"C12+3*2=", 30.0}, Keys{"C7-*3=", 21.0},
                                           Keys{"C1,5+1,25=", 2.75}, Keys{"C1..5", 1.5},
                                           Keys{"C123<<9", 19.0}, Keys{"C8/0=", std::nullopt},
                                           Keys{"C8/0=+", std::nullopt}, Keys{"C8/0=5", 5.0},
                                           Keys{"C,5", 0.5}));

TEST(CalculatorDisplay, AnErrorShowsUntilANewNumber)
{
    ui::kit::Calculator calculator;
    for (QChar key : u"9/0="_s)
        calculator.press(key);
    EXPECT_EQ(calculator.display(), u"Chyba"_s);
    calculator.press(u'C');
    EXPECT_EQ(calculator.value(), 0.0);
}

} // namespace
