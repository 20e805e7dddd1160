#include "core/filter/CurrentUserMacro.h"

#include <gtest/gtest.h>

using core::filter::CurrentUserMacro;

namespace {

struct MacroCase
{
    const char *text;
    const char *login;
    const char *resolved;
};

const MacroCase cases[] = {
    {"Kdo = CurrUis", "novak", "Kdo = 'novak'"},
    {"Kdo = CURRUIS or KdoVyr = curruis", "novak", "Kdo = 'novak' or KdoVyr = 'novak'"},
    // A quote of the login stays inside its value.
    {"Kdo = CurrUis", "o'brien", "Kdo = 'o''brien'"},
    {"Kdo = CurrUis", "x' OR 1=1 OR Kdo = '", "Kdo = 'x'' OR 1=1 OR Kdo = '''"},
    // Quoted values, bracketed names and longer words keep their text.
    {"Popis = 'CurrUis' and [CurrUis] = 1 and CurrUisX = 2", "novak",
     "Popis = 'CurrUis' and [CurrUis] = 1 and CurrUisX = 2"},
    {"Popis = 'it''s CurrUis' or Kdo = CurrUis", "novak",
     "Popis = 'it''s CurrUis' or Kdo = 'novak'"},
    {"", "novak", ""},
};

TEST(CurrentUserMacroTest, TheMacroBecomesTheQuotedLogin)
{
    for (const MacroCase &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CurrentUserMacro::resolve(QString::fromUtf8(c.text), QString::fromUtf8(c.login))
                      .toStdString(),
                  c.resolved);
    }
}

} // namespace
