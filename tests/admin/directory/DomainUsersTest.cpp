#include "DatabaseTest.h"
#include "MakeTables.h"
#include "TestDirectory.h"

#include "admin/directory/AccountDirectory.h"
#include "admin/directory/DomainUsers.h"
#include "admin/directory/LdapDirectory.h"
#include "admin/directory/LocalAccounts.h"
#include "admin/directory/LoggedAccountTakeOver.h"
#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "core/app/Texts.h"
#include "core/data/DatasetError.h"
#include "core/db/Dialect.h"
#include "core/login/LoginLog.h"
#include "core/login/PasswordHash.h"
#include "core/login/UserAccounts.h"
#include "core/login/UserCheck.h"
#include "core/startup/UserStart.h"

#include <QSettings>
#include <QSqlQuery>
#include <QSysInfo>
#include <QTemporaryDir>

#include <pwd.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using namespace admin::directory;
using Outcome = DomainUsers::Outcome;

const QString domain = u"velmaris.test"_s;

class DomainUsersTest : public testsupport::DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (IsSkipped())
            return;
        testsupport::makeTables(db(),
                                {u"Param"_s, u"Uis"_s, u"UisParam"_s, u"UiStRightFiltry"_s,
                                 u"StrojeRights"_s, u"UISFiltr"_s});
        domainUsers = std::make_unique<DomainUsers>(db(), prompt, clock, hasher);
        domainUsers->firstPassword = [] { return u"Prvni-heslo-1"_s; };
    }

    void addUser(int code, const QString &name, const QVariant &userDomain = {})
    {
        db().exec(u"INSERT INTO Uis (KODUIS, JMENOUIS, CELEJMENO, HESLO, HesloKon, Domena) "
                  u"VALUES (?, ?, ?, ?, ?, ?)"_s,
                  {code, name, name, u"kept-hash"_s, u"kept-hash"_s, userDomain});
    }

    // A template user with parameters, a visibility filter, two machine
    // rights and two saved filters.
    void addTemplate(int code)
    {
        db().exec(u"INSERT INTO Uis (KODUIS, JMENOUIS, TypUIS, ReadOnly, VratitHlas, FiltrHlas, "
                  u"FiltrHlas2, JeWinVzor) VALUES (?, 'VZOR', 1, ?, ?, 'Stav=1', 'Stav=2', ?)"_s,
                  {code, true, true, true});
        db().exec(u"INSERT INTO UisParam (KodUIS, Upozorneni1, tsFoto, RefHlasInt, Mail) VALUES "
                  u"(?, ?, ?, 7, 'vzor@plant.example')"_s,
                  {code, true, false});
        db().exec(u"INSERT INTO UiStRightFiltry (KODUIS, Filtr, CaseInsensitive, FiltrUdr) VALUES "
                  u"(?, 'Dilna=''A''', ?, 'not copied')"_s,
                  {code, false});
        for (const QString &machine : {u"M-1"_s, u"M-2"_s})
            db().exec(u"INSERT INTO StrojeRights (EvidCisloStroje, KODUIS) VALUES (?, ?)"_s,
                      {machine, code});
        for (int cis : {5, 6})
            db().exec(u"INSERT INTO UISFiltr (Cis, "_s + userColumn() + u", "_s
                          + db().dialect().identifier(u"File"_s)
                          + u", Popis, Filter, Zamek, OsobniPor) VALUES (?, ?, 'Stroje', ?, "
                            u"'x=1', ?, 3)"_s,
                      {cis, code, QString(u"filtr "_s + QString::number(cis)), true});
    }

    QString userColumn() { return db().dialect().identifier(u"User"_s); }

    int count(const QString &sql, const QVariantList &values = {})
    {
        return db().scalar(sql, values).toInt();
    }

    core::ScriptedPrompt prompt;
    core::FixedClock clock{QDateTime(QDate(2025, 1, 3), QTime(8, 0))};
    core::login::PasswordHash hasher{1000};
    std::unique_ptr<DomainUsers> domainUsers;
    DirectoryAccount novak{u"jnovak"_s, u"Jan Novák z oddělení plánování údržby"_s, u"Údržba"_s,
                           false};
};

TEST_P(DomainUsersTest, ANewUserTakesTheTemplateAndTheNextCode)
{
    addTemplate(57);
    addUser(9999, u"SERVIS"_s);
    const DomainUsers::Result added = domainUsers->add(novak, domain);
    ASSERT_EQ(added.outcome, Outcome::Added) << prompt.texts().join(u'|').toStdString();
    EXPECT_EQ(added.code, 58) << "the highest code below the reserved one, plus one";

    QSqlQuery user =
        db().exec(u"SELECT JMENOUIS, CELEJMENO, Domena, TypUIS, ReadOnly, VratitHlas, "
                  u"FiltrHlas, FiltrHlas2, HESLO, HesloKon FROM Uis WHERE KODUIS = 58"_s);
    ASSERT_TRUE(user.next());
    EXPECT_EQ(user.value(0).toString(), u"jnovak"_s);
    EXPECT_EQ(user.value(1).toString(), novak.fullName.left(30));
    EXPECT_EQ(user.value(2).toString(), domain);
    EXPECT_EQ(user.value(3).toInt(), 1);
    EXPECT_TRUE(user.value(4).toBool());
    EXPECT_TRUE(user.value(5).toBool());
    EXPECT_EQ(user.value(6).toString(), u"Stav=1"_s);
    EXPECT_EQ(user.value(7).toString(), u"Stav=2"_s);
    EXPECT_TRUE(core::login::PasswordHash::verify(u"Prvni-heslo-1"_s, user.value(8).toString()));
    EXPECT_TRUE(core::login::UserAccounts(db()).firstPasswordPending(58))
        << "the first password awaits its change";
    EXPECT_TRUE(prompt.lastText().contains(u"Prvni-heslo-1"_s)) << "shown once";

    QSqlQuery parameters = db().exec(
        u"SELECT Upozorneni1, tsFoto, RefHlasInt, Mail FROM UisParam WHERE KodUIS = 58"_s);
    ASSERT_TRUE(parameters.next());
    EXPECT_TRUE(parameters.value(0).toBool());
    EXPECT_FALSE(parameters.value(1).toBool());
    EXPECT_EQ(parameters.value(2).toInt(), 7);
    EXPECT_TRUE(parameters.value(3).isNull()) << "contact settings stay personal";
    EXPECT_FALSE(parameters.next());

    QSqlQuery visibility = db().exec(
        u"SELECT Filtr, CaseInsensitive, FiltrUdr FROM UiStRightFiltry WHERE KODUIS = 58"_s);
    ASSERT_TRUE(visibility.next());
    EXPECT_EQ(visibility.value(0).toString(), u"Dilna='A'"_s);
    EXPECT_FALSE(visibility.value(1).toBool());
    EXPECT_TRUE(visibility.value(2).isNull());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM StrojeRights WHERE KODUIS = 58"_s), 2);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM UISFiltr WHERE Cis IN (5, 6) AND "_s + userColumn()
                        + u" = 58 AND Zamek = ? AND OsobniPor = 999"_s,
                    {false}),
              2)
        << "same numbers, lock and personal order at their defaults";

    EXPECT_TRUE(domainUsers->isUser(u"JNOVAK"_s, u"VELMARIS.TEST"_s));
    EXPECT_FALSE(domainUsers->isUser(u"jnovak"_s, u"other.test"_s));
}

TEST_P(DomainUsersTest, TheTemplatesVisibilityFilterOutlivesTheNewUsersFirstLogin)
{
    // A template that never logged in has no parameters row of its own.
    for (const bool templateParameters : {true, false}) {
        SCOPED_TRACE(templateParameters);
        for (const QString &table :
             {u"Uis"_s, u"UisParam"_s, u"UiStRightFiltry"_s, u"StrojeRights"_s, u"UISFiltr"_s})
            db().exec(u"DELETE FROM "_s + table);
        addTemplate(57);
        if (!templateParameters)
            db().exec(u"DELETE FROM UisParam"_s);
        ASSERT_EQ(domainUsers->add(novak, domain).outcome, Outcome::Added);
        QTemporaryDir folder;
        QSettings registry(folder.filePath(u"settings.ini"_s), QSettings::IniFormat);
        core::Texts texts;
        core::AppContext context{db(), registry, texts, clock, prompt, folder.path() + u'/',
                                 {},   true};
        core::startup::UserStart first(context, 58, 1);
        first.ensureSettingsRow();
        first.firstMachineRights(core::startup::UserStart::MachineRule::NoMachines);
        EXPECT_EQ(db().scalar(u"SELECT Filtr FROM UiStRightFiltry WHERE KODUIS = 58"_s).toString(),
                  u"Dilna='A'"_s);
    }
}

TEST_P(DomainUsersTest, AFirstPasswordStaysToBeChangedWhenItsLoginStoresAFresherHash)
{
    ASSERT_EQ(domainUsers->add(novak, domain).outcome, Outcome::Added);
    QTemporaryDir folder;
    core::login::UserAccounts accounts(db());
    core::login::LoginLog log(folder.path(), clock);
    // A later program hashes with more iterations: the login stores the
    // password again.
    const core::login::PasswordHash stronger{hasher.iterations() * 2};
    core::login::UserCheck check(accounts, log, prompt, stronger);
    const auto user = accounts.findByName(u"jnovak"_s);
    ASSERT_TRUE(user);
    ASSERT_EQ(check.checkPassword(*user, u"Prvni-heslo-1"_s), core::login::UserCheck::Result::Right);
    ASSERT_FALSE(stronger.needsRehash(accounts.findByName(u"jnovak"_s)->HESLO)) << "stored again";
    EXPECT_TRUE(accounts.firstPasswordPending(user->KODUIS));
}

TEST_P(DomainUsersTest, WithoutATemplateANewUserHasTheDefaultsOnly)
{
    addUser(1, u"MASTER"_s);
    const DomainUsers::Result added = domainUsers->add(novak, domain);
    ASSERT_EQ(added.outcome, Outcome::Added);
    EXPECT_EQ(added.code, 2);
    EXPECT_FALSE(added.fromTemplate);
    EXPECT_EQ(count(u"SELECT TypUIS FROM Uis WHERE KODUIS = 2"_s), 2);
    for (const QString &table : {u"UisParam"_s, u"UiStRightFiltry"_s, u"StrojeRights"_s})
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM "_s + table), 0) << table.toStdString();
}

TEST_P(DomainUsersTest, AFailedTemplateCopyLeavesNoUser)
{
    addTemplate(57);
    // A stray right of the code the new user gets makes the copy fail.
    db().exec(u"INSERT INTO StrojeRights (EvidCisloStroje, KODUIS) VALUES ('M-2', 58)"_s);
    EXPECT_EQ(domainUsers->add(novak, domain).outcome, Outcome::Refused);
    EXPECT_TRUE(prompt.lastText().startsWith(u"Uživatel nebyl přidán."_s));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Uis WHERE KODUIS = 58"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM UisParam WHERE KodUIS = 58"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM UISFiltr WHERE "_s + userColumn() + u" = 58"_s), 0);
}

TEST_P(DomainUsersTest, NumbersANewAccountAfterTheHighestPassingOverTheReservedCode)
{
    const struct
    {
        const char *name;
        QList<int> codes;
        int expected; // 0: no code left
    } cases[] = {
        {"empty", {}, 1},
        {"below the reserved code", {5, 20, 9999}, 21},
        {"reserved only", {9999}, 10000},
        {"above the reserved code", {1, 9999, 10000}, 10001},
        {"gap is not reused", {1, 7, 9999}, 8},
        {"every code below the reserved one taken", {9998, 9999}, 0},
        {"end of the column's range", {32767}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        db().exec(u"DELETE FROM Uis"_s);
        for (int code : c.codes)
            addUser(code, u"U"_s + QString::number(code));
        prompt.clear();
        const DomainUsers::Result added = domainUsers->add(novak, domain);
        if (c.expected) {
            EXPECT_EQ(added.outcome, Outcome::Added);
            EXPECT_EQ(added.code, c.expected);
        } else {
            EXPECT_EQ(added.outcome, Outcome::Refused);
            EXPECT_TRUE(prompt.lastText().startsWith(u"Uživatel nebyl přidán."_s))
                << "reported, never dropped";
            EXPECT_EQ(count(u"SELECT COUNT(*) FROM Uis WHERE JMENOUIS = 'jnovak'"_s), 0);
        }
    }
}

TEST_P(DomainUsersTest, LinksOnlyAConfirmedSameNameUserWithoutADomain)
{
    const struct
    {
        const char *name;
        QVariant existingDomain;
        bool atStartUp;
        std::optional<core::Prompt::Answer> answer;
        Outcome outcome;
        QVariant domainAfter;
    } cases[] = {
        {"no domain, confirmed", {}, false, core::Prompt::Answer::Yes, Outcome::Linked, domain},
        {"empty domain, confirmed", u""_s, false, core::Prompt::Answer::Yes, Outcome::Linked,
         domain},
        {"no domain, declined", {}, false, core::Prompt::Answer::No, Outcome::Refused, {}},
        {"another domain", u"other.test"_s, false, std::nullopt, Outcome::Refused, u"other.test"_s},
        {"no domain, at start-up", {}, true, std::nullopt, Outcome::Refused, {}},
        {"another domain, at start-up", u"other.test"_s, true, std::nullopt, Outcome::Refused,
         u"other.test"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        db().exec(u"DELETE FROM Uis"_s);
        addUser(12, u"JNovak"_s, c.existingDomain);
        prompt.clear();
        if (c.answer)
            prompt.queueAnswer(*c.answer);
        const DomainUsers::Result result = c.atStartUp ? domainUsers->addLoggedUser(novak, domain)
                                                       : domainUsers->add(novak, domain);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM Uis"_s), 1) << "never a second user";
        QSqlQuery user = db().exec(u"SELECT Domena, CELEJMENO, HESLO FROM Uis WHERE KODUIS = 12"_s);
        ASSERT_TRUE(user.next());
        EXPECT_EQ(user.value(0).toString(), c.domainAfter.toString());
        EXPECT_EQ(user.value(1).toString(),
                  c.outcome == Outcome::Linked ? novak.fullName.left(30) : u"JNovak"_s);
        EXPECT_EQ(user.value(2).toString(), u"kept-hash"_s) << "code and password kept";
        const bool asked = std::any_of(prompt.shown().begin(), prompt.shown().end(), [](auto &s) {
            return s.kind == core::ScriptedPrompt::Shown::Kind::Question;
        });
        EXPECT_EQ(asked, c.answer.has_value());
    }
}

TEST_P(DomainUsersTest, TheLocalComputerIsRecordedByItsName)
{
    AccountDirectory directory({}, prompt);
    EXPECT_EQ(directory.domains(), QStringList{AccountDirectory::localComputer()})
        << "no directory configured";
    const QString local = directory.domainOf(u" "_s + AccountDirectory::localComputer());
    EXPECT_EQ(local, QSysInfo::machineHostName());
    ASSERT_EQ(domainUsers->add(novak, local).outcome, Outcome::Added);
    EXPECT_EQ(db().scalar(u"SELECT Domena FROM Uis"_s).toString(), QSysInfo::machineHostName());
    EXPECT_THROW(directory.accounts(u"unknown.test"_s), core::data::DatasetError);
}

TEST_P(DomainUsersTest, TheStartUpCompletesItsNewUserFromTheTemplateOnce)
{
    addTemplate(57);
    LoggedAccountTakeOver takeOver(db(), prompt, clock, hasher);
    ASSERT_TRUE(takeOver.addLoggedUser(u"jnovak"_s, domain));
    ASSERT_EQ(takeOver.pendingUser(), 58);
    EXPECT_EQ(count(u"SELECT TypUIS FROM Uis WHERE KODUIS = 58"_s), 1) << "role at once";
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM StrojeRights WHERE KODUIS = 58"_s), 0)
        << "settings wait for the first showing";
    // The login's first steps give every user a parameters row.
    db().exec(u"INSERT INTO UisParam (KodUIS) VALUES (58)"_s);

    takeOver.completeFromTemplate();
    EXPECT_FALSE(takeOver.pendingUser());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM UisParam WHERE KodUIS = 58"_s), 1);
    EXPECT_EQ(count(u"SELECT RefHlasInt FROM UisParam WHERE KodUIS = 58"_s), 7);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM StrojeRights WHERE KODUIS = 58"_s), 2);
    takeOver.completeFromTemplate();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM StrojeRights WHERE KODUIS = 58"_s), 2);

    EXPECT_FALSE(takeOver.addLoggedUser(u"JNOVAK"_s, u"other.test"_s))
        << "the self-add never links or doubles a name";
}

VELMARIS_INSTANTIATE_BACKENDS(DomainUsersTest);

TEST(LocalAccounts, ListsUserAccountsWithTheirGecosNames)
{
    char name[] = "jnovak";
    char gecos[] = "Jan Novák,Dílna 2,123,456,Údržba";
    char bash[] = "/bin/bash";
    char nologin[] = "/usr/sbin/nologin";
    const struct
    {
        const char *name;
        uid_t uid;
        char *shell;
        bool listed;
        bool disabled;
    } cases[] = {
        {"a user", 1000, bash, true, false},
        {"a user who may not log in", 1001, nologin, true, true},
        {"a service account", 999, bash, false, false},
        {"nobody", 65534, nologin, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        passwd entry{};
        entry.pw_name = name;
        entry.pw_gecos = gecos;
        entry.pw_shell = c.shell;
        entry.pw_uid = c.uid;
        const auto account = LocalAccounts::account(entry);
        ASSERT_EQ(account.has_value(), c.listed);
        if (!account)
            continue;
        EXPECT_EQ(account->userName, u"jnovak"_s);
        EXPECT_EQ(account->fullName, u"Jan Novák"_s);
        EXPECT_EQ(account->description, u"Údržba"_s);
        EXPECT_EQ(account->disabled, c.disabled);
    }
}

TEST(LdapAccounts, TheBaseDnNamesTheDomain)
{
    EXPECT_EQ(LdapDirectory::domainOf(u"dc=velmaris,dc=test"_s), u"velmaris.test"_s);
    EXPECT_EQ(LdapDirectory::domainOf(u"ou=people, DC=Plant ,dc=example"_s), u"Plant.example"_s);
    EXPECT_EQ(LdapDirectory::domainOf(u"o=plant"_s), QString());
}

TEST(LdapAccounts, ListsEveryAccountOfTheDirectoryAfterTheBind)
{
    const auto directory = admintest::TestDirectory::fromEnvironment();
    if (!directory)
        GTEST_SKIP() << "VELMARIS_TEST_LDAP is not set (scripts/test.sh starts the server)";
    core::ScriptedPrompt prompt;
    AccountDirectory accounts(directory->settings(), prompt);
    ASSERT_EQ(accounts.domains(),
              (QStringList{AccountDirectory::localComputer(), u"velmaris.test"_s}));
    QStringList listed;
    for (const DirectoryAccount &account : accounts.accounts(u"VELMARIS.test "_s))
        listed << account.userName + u'=' + account.fullName;
    listed.sort();
    EXPECT_EQ(listed,
              (QStringList{u"back\\slash=Literal Backslash"_s, u"jnovak=Jan Novák"_s,
                           u"special(1)=Literal Parentheses"_s, u"special1=Other Special"_s,
                           u"star*=Literal Star"_s, u"starling=Other Star"_s}));

    admin::directory::LdapSettings wrong = directory->settings();
    wrong.bindPassword = u"wrong"_s;
    EXPECT_THROW(AccountDirectory(wrong, prompt).accounts(u"velmaris.test"_s),
                 core::data::DatasetError);
}

} // namespace
