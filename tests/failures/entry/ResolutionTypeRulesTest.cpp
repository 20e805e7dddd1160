/*
 * Pins down ResolutionTypeRules::allowed, a static check that takes the page, the code now present
 * and the code chosen, and answers yes or no. A table of pairs covers the Resolve page, and a
 * short loop covers Entry and Detail, where the present code is varied only to show the outcome
 * for the first step. No database or fixture is involved.
 */
#include "failures/entry/ResolutionTypeRules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using failures::entry::ResolutionTypeRules;
using Page = ResolutionTypeRules::Page;

TEST(ResolutionTypeRules, TheLudrowTransitionsOfTheResolvePage)
{
    struct Case
    {
        const char *present;
        const char *chosen;
        bool allowed;
    };
    const Case cases[] = {
        {"", "3100", true},      {"", "3105", false},     {"3100", "3105", true},
        {"3100", "3110", false}, {"3105", "3100", true},  {"3105", "3105", false},
        {"3200", "3105", false}, {"3110", "3130", true},  {"3110", "3140", false},
        {"3120", "3130", false}, {"3130", "3100", false}, {"3130", "3130", false},
        {"3140", "3150", true},  {"3140", "3160", false}, {"3120", "3150", false},
        {"3150", "3160", true},  {"3150", "3170", true},  {"3150", "3100", true},
        {"3160", "3170", true},  {"3120", "3160", false}, {"3120", "3170", false},
        {"3170", "3100", false}, {"3200", "3200", true},  {"3200", "3300", true},
    };
    for (const Case &c : cases) {
        // Every row runs through the same expectation, so the trace is what tells a failing pair
        // apart; an empty present code prints as " -> 3100".
        SCOPED_TRACE(std::string(c.present) + " -> " + c.chosen);
        EXPECT_EQ(ResolutionTypeRules::allowed(Page::Resolve, QString::fromLatin1(c.present),
                                               QString::fromLatin1(c.chosen)),
                  c.allowed);
    }
    // The entry and the detail accept the first step only.
    for (const Page page : {Page::Entry, Page::Detail}) {
        EXPECT_TRUE(ResolutionTypeRules::allowed(page, u"3150"_s, u"3100"_s));
        EXPECT_FALSE(ResolutionTypeRules::allowed(page, {}, u"3105"_s));
    }
}
