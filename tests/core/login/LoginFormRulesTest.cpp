/*
 * Checks the small rules the login form relies on, without a window or a database: the Christmas
 * season, the five-minute close timer, the rules per installation, the form's language and the
 * server name shown. Dates and times come from arguments or a FixedClock, and settings from an INI
 * file in a temporary folder, so nothing depends on the machine's clock or its stored settings.
 */
#include "core/app/Clock.h"
#include "core/login/ChristmasSeason.h"
#include "core/login/LoginCloseTimer.h"
#include "core/login/LoginFormInstallations.h"
#include "core/login/LoginFormLanguage.h"
#include "core/login/LoginServerName.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace core::login;
using namespace Qt::StringLiterals;

namespace {

// The season has two parts, Advent Sunday to 31 December and 1 to 6 January, and the cases stand
// on both sides of the edges.
TEST(ChristmasSeasonTest, RunsFromAdventToTwelfthNight)
{
    const QDate advent2024(2024, 12, 1); // the first Sunday of Advent 2024
    const struct
    {
        QDate today;
        bool shown;
    } cases[] = {
        {QDate(2024, 1, 1), true},    {QDate(2024, 1, 6), true},  {QDate(2024, 1, 7), false},
        {QDate(2024, 11, 30), false}, {QDate(2024, 12, 1), true}, {QDate(2024, 12, 31), true},
        {QDate(2024, 7, 6), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(isChristmasSeason(c.today, advent2024), c.shown);
    }
    // With a null Advent date, 20 December is not in the season.
    EXPECT_FALSE(isChristmasSeason(QDate(2024, 12, 20), QDate()))
        << "no Advent date: only the January days";
}

TEST(LoginCloseTimerTest, CountsFiveMinutesFromCreation)
{
    core::FixedClock clock(QDateTime(QDate(2024, 3, 26), QTime(9, 0)));
    const LoginCloseTimer timer(clock);
    EXPECT_EQ(timer.msLeft(), 300000);
    // 299 of the 300 seconds are gone, which leaves 1000 ms; the timer expires only when the last
    // second has passed.
    clock.advance(299);
    EXPECT_EQ(timer.msLeft(), 1000);
    EXPECT_FALSE(timer.expired());
    clock.advance(1);
    EXPECT_TRUE(timer.expired());
    // Long past the end the result stays at 0 and does not go negative.
    clock.advance(3600);
    EXPECT_EQ(timer.msLeft(), 0);
    // An hour before the timer was made, plain subtraction would give 65 minutes; the result is
    // capped at the full 300000 ms.
    clock.set(QDateTime(QDate(2024, 3, 26), QTime(8, 0)));
    EXPECT_EQ(timer.msLeft(), 300000) << "a clock set back does not lengthen the wait";
}

class LoginFormInstallationsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registry =
            std::make_unique<QSettings>(folder.filePath(u"registry.ini"_s), QSettings::IniFormat);
    }

    // Declared before registry, so it is destroyed after it: QSettings can still write its file
    // while the folder exists.
    QTemporaryDir folder;
    std::unique_ptr<QSettings> registry;
};

// With nothing stored, the empty code must not match the empty setting, or the timer would be
// switched off for everybody without a code.
TEST_F(LoginFormInstallationsTest, EmptySettingsNameNoInstallation)
{
    const LoginFormInstallations rules = LoginFormInstallations::read(*registry);
    for (const QString &installation : {QString(), u"ABC"_s}) {
        SCOPED_TRACE(installation.toStdString());
        EXPECT_FALSE(rules.wantsEnglishKeyboard(installation, true));
        EXPECT_TRUE(rules.closeTimerRuns(installation));
        EXPECT_TRUE(rules.closeTimerEndsProgram(installation));
        EXPECT_FALSE(rules.pressesOkOnCard(installation));
    }
}

TEST_F(LoginFormInstallationsTest, EachRuleAppliesToItsInstallationOnly)
{
    // The keyboard rule takes a list of codes, the other three a single code each.
    registry->setValue(u"LoginForm/EnglishKeyboardForCards"_s, QStringList{u"CZ01"_s, u"SK02"_s});
    registry->setValue(u"LoginForm/CloseTimerOffInstallation"_s, u"OFF1"_s);
    registry->setValue(u"LoginForm/CloseTimerKeepsReloginInstallation"_s, u"KEEP"_s);
    registry->setValue(u"LoginForm/OkOnCardInstallation"_s, u"CARD"_s);
    const LoginFormInstallations rules = LoginFormInstallations::read(*registry);

    EXPECT_TRUE(rules.wantsEnglishKeyboard(u"CZ01"_s, true));
    EXPECT_TRUE(rules.wantsEnglishKeyboard(u"sk02"_s, true)) << "codes compare ignoring case";
    EXPECT_FALSE(rules.wantsEnglishKeyboard(u"CZ01"_s, false)) << "only while card login is active";
    EXPECT_FALSE(rules.wantsEnglishKeyboard(u"OFF1"_s, true));

    EXPECT_FALSE(rules.closeTimerRuns(u"OFF1"_s));
    EXPECT_TRUE(rules.closeTimerRuns(u"CZ01"_s));
    EXPECT_FALSE(rules.closeTimerEndsProgram(u"KEEP"_s));
    EXPECT_TRUE(rules.closeTimerEndsProgram(QString()))
        << "at the program's start the code is empty";

    EXPECT_TRUE(rules.pressesOkOnCard(u"CARD"_s));
    EXPECT_FALSE(rules.pressesOkOnCard(u"CZ01"_s));
}

TEST_F(LoginFormInstallationsTest, LanguageComesFromTheStoredNumberWhenKnown)
{
    // The second argument is the fallback. It is used when nothing is stored, when the number is
    // unknown (13) and when the value is no number ("x").
    EXPECT_EQ(loginFormLanguage(*registry, 1), 1);
    registry->setValue(u"Lang"_s, 2);
    EXPECT_EQ(loginFormLanguage(*registry, 1), 2);
    registry->setValue(u"Lang"_s, 13);
    EXPECT_EQ(loginFormLanguage(*registry, 1), 1);
    registry->setValue(u"Lang"_s, u"x"_s);
    // A fallback of 3 shows that the argument is returned and not a fixed 1.
    EXPECT_EQ(loginFormLanguage(*registry, 3), 3);
}

TEST(LoginServerNameTest, TheEmbeddedDatabaseIsNamedInWords)
{
    // For type 2 the given name is replaced; for 0 and 1 it passes through unchanged.
    EXPECT_EQ(loginServerName(2, u"local server"_s), u"místní databáze"_s);
    EXPECT_EQ(loginServerName(0, u"db.plant"_s), u"db.plant"_s);
    EXPECT_EQ(loginServerName(1, u"db.plant"_s), u"db.plant"_s);
}

} // namespace
