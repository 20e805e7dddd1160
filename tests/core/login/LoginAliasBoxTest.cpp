/*
 * Checks the rules behind the login form's database box against a database and an INI settings
 * store: when the database may be changed, when typing is accepted, and what a choice stores and
 * reloads. SetUp stores one set of connection settings, and box() builds a LoginAliasBox over the
 * fixture's db(), registry and prompt with a reconnect callback that counts its calls. The last
 * test leaves the box aside and feeds card numbers to LoginDialogLogic over the same tables.
 */
#include "LoginDatabase.h"

#include "core/connection/ConnectionSettings.h"
#include "core/login/LoginAliasBox.h"
#include "core/login/LoginLog.h"
#include "core/login/UserAccounts.h"
#include "core/login/UserCheck.h"

using namespace core::login;
using namespace Qt::StringLiterals;

namespace {

class LoginAliasBoxTest : public logintest::LoginDatabaseTest
{
protected:
    void SetUp() override
    {
        LoginDatabaseTest::SetUp();
        // The base SetUp returns before it creates registry when the test is skipped, so the
        // *registry below would dereference a null pointer.
        if (IsSkipped())
            return;
        addUser({1, u"novak"_s, hashOf(u"Heslo123"_s), 1});
        addUser({2, u"blokovany"_s, hashOf(u"Heslo123"_s), 2, true});
        core::connection::ConnectionSettings stored;
        stored.Protocol = 0;
        stored.ServerName = u"db.plant"_s;
        stored.AliasName = u"Velmaris"_s;
        stored.Port = 5432;
        core::connection::UlozNastaveniSpojeni(stored, *registry);
    }

    // Each call makes a new box, but reconnects counts over all of them. The callback holds this,
    // so a box must not outlive the fixture, and it reads reconnectWorks only when called, so a
    // test can change the flag late.
    LoginAliasBox box(QStringList aliases, const QString &commandLine = {})
    {
        return LoginAliasBox(db(), *registry, prompt, std::move(aliases), commandLine, [this] {
            ++reconnects;
            return reconnectWorks;
        });
    }

    int reconnects = 0;
    bool reconnectWorks = true;
};

TEST_P(LoginAliasBoxTest, ADatabaseFromTheCommandLineCannotChange)
{
    LoginAliasBox aliases = box({u"Velmaris"_s, u"Zkusebni"_s}, u"Zkusebni"_s);
    EXPECT_FALSE(aliases.changeable());
    EXPECT_TRUE(aliases.refuseChange());
    ASSERT_EQ(prompt.shown().size(), 1);
    EXPECT_EQ(prompt.lastText(),
              u"Databázi \"Zkusebni\" nelze změnit, protože je zadaná v příkazovém řádku!"_s);
    EXPECT_EQ(prompt.shown().last().icon, core::Prompt::Icon::Warning);
    EXPECT_EQ(prompt.shown().last().caption, u"VELMARIS"_s);

    // Without a command line name the refusal returns false and stays silent, so the prompt still
    // holds the one message from above.
    EXPECT_FALSE(box({u"Velmaris"_s}).refuseChange());
    EXPECT_EQ(prompt.shown().size(), 1);
    EXPECT_FALSE(LoginAliasBox(db(), *registry, prompt, {u"A"_s}, QString(), {}).changeable())
        << "nothing can reconnect";
}

TEST_P(LoginAliasBoxTest, LeavingTheBoxPicksAnAliasFromFiveOn)
{
    // The limit lies between these two lists: four aliases give a pick-only box, five a box that
    // accepts typing.
    const QStringList four{u"Delta"_s, u"alfa"_s, u"Cyril"_s, u"Beta"_s};
    const QStringList five = four + QStringList{u"Echo"_s};
    EXPECT_FALSE(box(four).acceptsTyping());
    // "beta" would match Beta ignoring case, yet nothing is picked, because a box with four
    // aliases takes no typed text.
    EXPECT_EQ(box(four).aliasOnLeave(u"beta"_s), std::nullopt);
    EXPECT_TRUE(box(five).acceptsTyping());
    EXPECT_EQ(box(five).aliases().first(), u"alfa"_s) << "sorted ignoring case";
    EXPECT_EQ(box(five).aliasOnLeave(u"BETA"_s), u"Beta"_s);
    // A text that matches no alias falls back to the first one in sorted order.
    EXPECT_EQ(box(five).aliasOnLeave(u"nic"_s), u"alfa"_s);
    EXPECT_FALSE(box(five, u"Echo"_s).acceptsTyping());
}

TEST_P(LoginAliasBoxTest, ChoosingStoresTheAliasReconnectsAndListsEveryUser)
{
    // This flag is what fills the user list; the next test leaves it unset and gets an empty list.
    setParam(u"JeUISseznam"_s, true);
    db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"KOD1"_s});
    LoginAliasBox aliases = box({u"Velmaris"_s, u"Zkusebni"_s});
    const auto reloaded = aliases.choose(u"Zkusebni"_s);
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(reconnects, 1);
    EXPECT_EQ(reloaded->userList, (QStringList{u"novak"_s, u"blokovany"_s})) << "blocked users too";
    EXPECT_EQ(reloaded->installationCode, u"KOD1"_s);

    // Read back from the registry into a fresh object, so the values come from the store and not
    // from the box.
    core::connection::ConnectionSettings stored;
    core::connection::NactiNastaveniSpojeni(stored, *registry, QString());
    EXPECT_EQ(stored.AliasName, u"Zkusebni"_s);
    EXPECT_EQ(stored.ServerName, u"db.plant"_s) << "the rest of the settings stays";
    EXPECT_EQ(stored.Port, 5432);
}

TEST_P(LoginAliasBoxTest, APlainUserBoxStaysPlainAndAFailedReconnectEndsTheProgram)
{
    const auto plain = box({u"Velmaris"_s}).choose(u"Velmaris"_s);
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->userList.isEmpty());
    reconnectWorks = false;
    EXPECT_EQ(box({u"Velmaris"_s}).choose(u"Jina"_s), std::nullopt);
}

TEST_P(LoginAliasBoxTest, CardReadersTurnCardLoginOnAndOff)
{
    addUser({3, u"karta"_s, hashOf(u"Heslo123"_s), 2, false, u"0012345"_s});
    UserAccounts accounts(db());
    LoginLog log(context->baseFolder, clock);
    UserCheck check(accounts, log, prompt, hasher);
    LoginDialogLogic logic(accounts, check, prompt, true);

    // The trailing space does not stop the card number from being found.
    EXPECT_TRUE(logic.cardKeyReleased(u"0012345 "_s, true)) << "a known card presses OK";
    EXPECT_TRUE(logic.cardActive());
    // These calls share one logic object and their order matters: the typed text switches card
    // login off, and the card number after it switches it on again.
    EXPECT_FALSE(logic.cardKeyReleased(u"Heslo"_s, true));
    EXPECT_FALSE(logic.cardActive()) << "a typed password goes to the check as a password";
    EXPECT_TRUE(logic.cardKeyReleased(u"0012345"_s, true))
        << "the next key makes card login active again";
    EXPECT_FALSE(logic.cardKeyReleased(u"0012345"_s, false)) << "other installations wait for OK";
    EXPECT_FALSE(logic.cardKeyReleased(u"karta/0012345"_s, true)) << "scanned texts are not cards";

    LoginDialogLogic noCards(accounts, check, prompt, false);
    EXPECT_FALSE(noCards.cardKeyReleased(u"0012345"_s, true));
    EXPECT_FALSE(noCards.cardActive());
}

VELMARIS_INSTANTIATE_BACKENDS(LoginAliasBoxTest);

} // namespace
