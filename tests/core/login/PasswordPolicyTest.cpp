#include "core/login/PasswordHash.h"
#include "core/login/PasswordPolicy.h"

#include <gtest/gtest.h>

using namespace core::login;
using core::Prompt;
using namespace Qt::StringLiterals;

namespace {

const QString tooLong = u"Heslo musí být na max.15 znaků!"_s;
const QString tooShort = u"Heslo musí mít minimálně 8 znaků!"_s;
const QString usedBefore = u"Heslo již bylo v minulosti použito!"_s;
const QString classes =
    u"Heslo neobsahuje kombinaci malých, velkých písmen a čísel nebo speciálních znaků!"_s;

// History with numbers 1..count, password "Old<n>pass" under number n.
std::vector<PasswordHistoryEntry> history(int count)
{
    const PasswordHash hasher(PasswordHash::minimumIterations);
    std::vector<PasswordHistoryEntry> entries;
    for (int n = count; n >= 1; --n)
        entries.push_back({n, hasher.hash(u"Old"_s + QString::number(n) + u"pass"_s)});
    return entries;
}

} // namespace

TEST(PasswordPolicy, CasesGiveTheirExactTexts)
{
    const auto eleven = history(11);
    const struct
    {
        const char *name;
        QString password;
        bool policyOn;
        QString text; // empty: accepted
        Prompt::Icon icon;
    } cases[] = {
        {"sixteen characters with the policy off", u"Abcdefgh12345678"_s, false, tooLong,
         Prompt::Icon::Error},
        {"sixteen characters with the policy on", u"Abcdefgh12345678"_s, true, tooLong,
         Prompt::Icon::Error},
        {"fifteen characters", u"Abcdefgh1234567"_s, true, {}, Prompt::Icon::None},
        {"one character with the policy off", u"x"_s, false, {}, Prompt::Icon::None},
        {"seven characters", u"Abcde12"_s, true, tooShort, Prompt::Icon::Warning},
        {"no upper-case letter", u"abcdefgh1"_s, true, classes, Prompt::Icon::Warning},
        {"no digit nor special character", u"abcdEFGH"_s, true, classes, Prompt::Icon::Warning},
        {"no lower-case letter", u"ABCDEFG1"_s, true, classes, Prompt::Icon::Warning},
        {"special character instead of a digit", u"abcdEFG_"_s, true, {}, Prompt::Icon::None},
        {"a letter with a diacritic counts as upper-case",
         u"abcdefgč1"_s,
         true,
         {},
         Prompt::Icon::None},
        {"other punctuation counts as upper-case", u"abcdefg!1"_s, true, {}, Prompt::Icon::None},
        {"the newest password", u"Old11pass"_s, true, usedBefore, Prompt::Icon::Warning},
        {"the tenth-newest password", u"Old2pass"_s, true, usedBefore, Prompt::Icon::Warning},
        {"the eleventh-newest password", u"Old1pass"_s, true, {}, Prompt::Icon::None},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto violation = PasswordPolicy::check(c.password, c.policyOn, eleven);
        if (c.text.isEmpty()) {
            EXPECT_FALSE(violation.has_value()) << violation->text.toStdString();
        } else {
            ASSERT_TRUE(violation.has_value());
            EXPECT_EQ(violation->text, c.text);
            EXPECT_EQ(violation->icon, c.icon);
        }
    }
}

TEST(PasswordPolicy, OlderClearTextHistoryStillCounts)
{
    const std::vector<PasswordHistoryEntry> clear{{3, u"Plain123x"_s}};
    const auto violation = PasswordPolicy::check(u"Plain123x"_s, true, clear);
    ASSERT_TRUE(violation.has_value());
    EXPECT_EQ(violation->text, usedBefore);
}
