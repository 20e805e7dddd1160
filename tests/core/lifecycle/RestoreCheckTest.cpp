/*
 * Checks the password question asked when the program is restored, with scripted logins against a
 * test database. The run starts with novak logged in and returns whether the program may go on;
 * when a different user logs in, his name goes to a callback that the fixture collects in
 * takenOver.
 */
#include "LifecycleDatabase.h"

#include "core/lifecycle/RestoreCheck.h"

using namespace Qt::StringLiterals;

namespace lifecycletest {
namespace {

class RestoreCheckTest : public LifecycleDatabaseTest
{
protected:
    bool restore(std::vector<std::pair<QString, QString>> presses)
    {
        ui.presses = std::move(presses);
        core::lifecycle::RestoreCheck check(*context, hasher, ui,
                                            [this](const QString &name) { takenOver << name; });
        return check.run(u"novak"_s);
    }

    logintest::ScriptedLoginUi ui;
    QStringList takenOver;
};

TEST_P(RestoreCheckTest, TheLoggedUsersOwnPasswordGoesOn)
{
    enableLoginLog();
    for (const QString &name : {u"novak"_s, u"NOVAK"_s}) {
        SCOPED_TRACE(name.toStdString());
        // Either spelling counts as the same user, so the callback stays silent.
        EXPECT_TRUE(restore({{name, u"Heslo1"_s}}));
    }
    EXPECT_EQ(ui.initialUser, u"novak"_s);
    EXPECT_TRUE(takenOver.isEmpty());
    EXPECT_EQ(loginLog(), u"26.03.2024 9:05:00 novak\n26.03.2024 9:05:00 novak\n"_s);
}

TEST_P(RestoreCheckTest, AnotherUsersOwnPasswordTakesTheProgramOver)
{
    EXPECT_TRUE(restore({{u"Svoboda"_s, u"Heslo2"_s}}));
    // Typed as "Svoboda" but reported as "svoboda", the spelling stored in the database.
    EXPECT_EQ(takenOver, QStringList{u"svoboda"_s});
}

TEST_P(RestoreCheckTest, ThreeWrongPasswordsEndTheProgram)
{
    enableLoginLog();
    // The last entry is novak's password under svoboda's name, and failures add up across
    // different names.
    EXPECT_FALSE(restore(
        {{u"novak"_s, u"Heslo2"_s}, {u"novak"_s, u"heslo1"_s}, {u"svoboda"_s, u"Heslo1"_s}}));
    EXPECT_TRUE(takenOver.isEmpty());
    EXPECT_EQ(loginLog().count(u"neúspěšný pokus o přihlášení"_s), 3);
}

TEST_P(RestoreCheckTest, BlockedUserEndsTheProgram)
{
    db().exec(u"UPDATE Uis SET Blokace = ? WHERE KODUIS = 2"_s, {true});
    // The second entry would be valid, but a blocked user ends the check before it is reached.
    EXPECT_FALSE(restore({{u"svoboda"_s, u"Heslo2"_s}, {u"novak"_s, u"Heslo1"_s}}));
    EXPECT_TRUE(prompt.texts().contains(u"ZABLOKOVANÝ UŽIVATEL!!!"_s));
    EXPECT_TRUE(takenOver.isEmpty());
}

VELMARIS_INSTANTIATE_BACKENDS(RestoreCheckTest);

} // namespace
} // namespace lifecycletest
