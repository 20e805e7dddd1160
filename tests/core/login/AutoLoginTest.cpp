/*
 * Checks how AutoLogin turns the operating system account into a user name without showing a login
 * dialog. PrihlasLDAP takes its path from the settings, Windows login or directory, and looks the
 * name up in a test database; an empty result means nobody was logged in. The account and the
 * directory are fakes, so names, domains and outages can be set freely.
 */
#include "LoginDatabase.h"

#include "core/login/AutoLogin.h"
#include "core/login/DirectorySignOn.h"
#include "core/login/LoginSettings.h"
#include "core/login/OsAccount.h"
#include "core/login/UserAccounts.h"

#include <stdexcept>

using namespace core::login;
using namespace Qt::StringLiterals;

namespace {

class FakeAccount final : public OsAccount
{
public:
    QString name;
    QString dom;
    QString userName() const override { return name; }
    QString domain() const override { return dom; }
};

// Returns the same answer whatever name is asked for, or throws to play a directory that is down.
class FakeDirectory final : public DirectorySignOn
{
public:
    QString answer;
    bool unreachable = false;
    QString AuthLDAPUser(const QString &) override
    {
        if (unreachable)
            throw std::runtime_error("down");
        return answer;
    }
};

class AutoLoginTest : public logintest::LoginDatabaseTest
{
protected:
    // Two users of one domain with the same password, differing in that the second is blocked.
    void SetUp() override
    {
        LoginDatabaseTest::SetUp();
        if (IsSkipped())
            return;
        addUser({1, u"jan.novak"_s, hashOf(u"Heslo123"_s), 2, false, {}, u"ZAVOD"_s});
        addUser({2, u"blokovany"_s, hashOf(u"Heslo123"_s), 2, true, {}, u"ZAVOD"_s});
    }

    // Builds a new AutoLogin for the call. By default there is no directory and no way to add
    // users, so a test passes them where it needs them.
    std::optional<QString> run(const QString &name, const QString &domain, LoginSettings settings,
                               DirectorySignOn *directory = nullptr,
                               AutoLogin::AddLoggedUser add = {})
    {
        account.name = name;
        account.dom = domain;
        UserAccounts accounts(db());
        return AutoLogin(accounts, prompt, account, directory, std::move(add))
            .PrihlasLDAP(settings);
    }

    FakeAccount account;
};

TEST_P(AutoLoginTest, OperatingSystemAccountWithItsDomain)
{
    LoginSettings winLogin;
    winLogin.JeWinLogin = true;
    // Name and domain match regardless of case, and the result keeps the account's spelling, not
    // the stored one.
    EXPECT_EQ(run(u"JAN.NOVAK"_s, u"zavod"_s, winLogin), u"JAN.NOVAK"_s);
    // The same account with both kinds of login switched off gives nothing.
    EXPECT_EQ(run(u"jan.novak"_s, u"zavod"_s, LoginSettings{}), std::nullopt);
    EXPECT_EQ(run(u"blokovany"_s, u"ZAVOD"_s, winLogin), std::nullopt);
    EXPECT_TRUE(prompt.texts().isEmpty());

    // Another domain: without the user administration nothing is offered.
    EXPECT_EQ(run(u"jan.novak"_s, u"JINA"_s, winLogin), std::nullopt);
    EXPECT_TRUE(prompt.texts().isEmpty());

    // With it, the question names user and domain; No leads to the dialog.
    bool added = false;
    // The assignment is also the return value, so the callback records the call and reports
    // success at once.
    const auto add = [&](const QString &, const QString &) { return added = true; };
    prompt.queueAnswer(core::Prompt::Answer::No);
    EXPECT_EQ(run(u"jan.novak"_s, u"JINA"_s, winLogin, nullptr, add), std::nullopt);
    EXPECT_FALSE(added);
    EXPECT_EQ(
        prompt.lastText(),
        u"Chcete přidat aktuálního přihlášeného uživatele ve windows do uživatelů v Velmarisu?\n"
        "Uživatel: jan.novak\nDoména: JINA"_s);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    EXPECT_EQ(run(u"jan.novak"_s, u"JINA"_s, winLogin, nullptr, add), u"jan.novak"_s);
    EXPECT_TRUE(added);
}

TEST_P(AutoLoginTest, LongAccountNamesAreCutToFifteenCharacters)
{
    // Stores the first 15 letters, a to o. The 20-letter account name below matches this row only
    // after being cut to that length.
    db().exec(u"UPDATE Uis SET JMENOUIS = ? WHERE KODUIS = 1"_s, {u"abcdefghijklmno"_s});
    LoginSettings winLogin;
    winLogin.JeWinLogin = true;
    EXPECT_EQ(run(u"abcdefghijklmnopqrst"_s, u"ZAVOD"_s, winLogin), u"abcdefghijklmno"_s);
}

TEST_P(AutoLoginTest, DirectoryLogin)
{
    LoginSettings ldap;
    ldap.LDAP = true;
    EXPECT_EQ(run(u"jnovak"_s, u"ZAVOD"_s, ldap), std::nullopt); // no directory: nobody comes in

    FakeDirectory directory;
    directory.answer = u"jan.novak"_s;
    // The directory translates jnovak to jan.novak, who is looked up among the users, yet the
    // result is still the account name.
    EXPECT_EQ(run(u"jnovak"_s, u"ZAVOD"_s, ldap, &directory), u"jnovak"_s);
    EXPECT_EQ(prompt.lastText(), u"Connected user : jan.novak"_s);

    // Being known to the directory is not enough: the user it names must not be blocked here.
    directory.answer = u"blokovany"_s;
    EXPECT_EQ(run(u"jnovak"_s, u"ZAVOD"_s, ldap, &directory), std::nullopt);

    prompt.clear();
    directory.unreachable = true;
    // The exception must not escape; it turns into three messages and an empty result.
    EXPECT_EQ(run(u"jnovak"_s, u"ZAVOD"_s, ldap, &directory), std::nullopt);
    EXPECT_EQ(prompt.texts(),
              (QStringList{u"Failed to Connect LDAP!!!"_s,
                           u"Uživatel \"jnovak\" nenalezen! (In LDAP Users)"_s,
                           u"Check out LDAP BaseDN"_s}));
}

TEST(SystemOsAccount, TheNameComesFromTheAccountDatabaseNotTheEnvironment)
{
    const QString real = SystemOsAccount().userName();
    ASSERT_FALSE(real.isEmpty());
    // Changed after the real name was read, so a lookup through these variables would now give
    // another name.
    qputenv("USER", "someone-else");
    qputenv("LOGNAME", "someone-else");
    EXPECT_EQ(SystemOsAccount().userName(), real);
}

VELMARIS_INSTANTIATE_BACKENDS(AutoLoginTest);

} // namespace
