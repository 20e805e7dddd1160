/*
 * Feeds filter texts with a fixed day, 19 March 2024, to the macro resolver and compares the text
 * that comes out, then checks the refusal of a bad offset and the test for whether a text holds a
 * macro at all.
 */
#include "core/filter/FilterError.h"
#include "core/filter/TodayMacros.h"

#include <gtest/gtest.h>

using core::filter::TodayMacros;

namespace {

struct MacroCase
{
    const char *text;
    const char *resolved;
};

// The day rolls over month ends: 19 + 13 is 32, and March has 31 days, so (Today+13) gives
// 1.4.2024. The word needs its opening bracket to become a day; quoted without one it stays a
// word, though 'today' comes back spelled 'Today'.
const MacroCase cases[] = {
    {"Datum = '(Today)'", "Datum = '19.3.2024'"},
    {"Datum >= '(today-7)'", "Datum >= '12.3.2024'"},
    {"Datum = '(TODAY+0)' or Datum = '(Today)'", "Datum = '19.3.2024' or Datum = '19.3.2024'"},
    {"Datum < '(Today+13)'", "Datum < '1.4.2024'"},
    {"Datum > '(Today-1)' and Kdy < '(Today+1)' and Od > '(Today-1)'",
     "Datum > '18.3.2024' and Kdy < '20.3.2024' and Od > '18.3.2024'"},
    // Not one of the three forms: the word alone becomes the day.
    {"Datum = '(Today - 7)'", "Datum = '(19.3.2024 - 7)'"},
    {"Datum = '(Today-)'", "Datum = '(19.3.2024-)'"},
    {"Datum = (Today", "Datum = (19.3.2024"},
    {"Poznamka = 'Today'", "Poznamka = 'Today'"},
    {"Poznamka = 'today'", "Poznamka = 'Today'"},
};

TEST(TodayMacrosTest, MacrosBecomeDaysRelativeToToday)
{
    for (const MacroCase &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TodayMacros::resolve(QString::fromUtf8(c.text), QDate(2024, 3, 19)).toStdString(),
                  c.resolved);
    }
}

TEST(TodayMacrosTest, OffsetThatIsNoWholeNumberIsRefused)
{
    // A sign followed by something other than digits throws, while the bare sign of '(Today-)' in
    // the table above passes as text.
    EXPECT_THROW(TodayMacros::resolve(QStringLiteral("Datum = '(Today-x)'"), QDate(2024, 3, 19)),
                 core::filter::FilterError);
}

TEST(TodayMacrosTest, TellsWhetherATextNeedsResolving)
{
    EXPECT_TRUE(TodayMacros::contains(QStringLiteral("Datum > '(TODAY-1)'")));
    EXPECT_FALSE(TodayMacros::contains(QStringLiteral("Datum > '1.1.2024'")));
}

} // namespace
