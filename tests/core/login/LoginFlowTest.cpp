/*
 * Runs the whole startup login against a database, with ScriptedLoginUi pressing OK in place of a
 * person. Most tests go through login(), which builds a StartupLogin and leaves its outcome in
 * session, context, the prompt, the log file and the Uis table, where the checks look for it. Two
 * tests drive LoginDialogLogic directly, and the last two change the connection while the dialog
 * is open. The four users of SetUp cover a plain login, a blocked account, a password kept in
 * clear and a card.
 */
#include "LoginDatabase.h"

#include "core/login/LoginLog.h"
#include "core/login/ProgramLockFile.h"
#include "core/login/StartupLogin.h"
#include "core/login/UserAccounts.h"
#include "core/login/UserCheck.h"

#include <QFile>

using namespace core::login;
using namespace Qt::StringLiterals;

namespace {

const QString invalid = u"Chybné uživatelské jméno nebo heslo"_s;
const QString blockedText = u"ZABLOKOVANÝ UŽIVATEL!!!"_s;
// Searched for in the log and the prompt after each case, to show that neither repeats a password.
const QStringList passwords{u"Heslo123"_s, u"Stare1x"_s, u"Karta99x"_s,
                            u"Spatne1"_s,  u"Spatne2"_s, u"Spatne3"_s};

class LoginFlowTest : public logintest::LoginDatabaseTest
{
protected:
    void SetUp() override
    {
        LoginDatabaseTest::SetUp();
        // hasher would still work after a skip, but addUser needs the tables that the base SetUp
        // did not make.
        if (IsSkipped())
            return;
        addUser({1, u"novak"_s, hashOf(u"Heslo123"_s), 1});
        addUser({2, u"blokovany"_s, hashOf(u"Heslo123"_s), 2, true});
        addUser({3, u"stary"_s, u"Stare1x"_s}); // kept in clear by an older database
        addUser({4, u"karta"_s, hashOf(u"Karta99x"_s), 3, false, u"0012345"_s});
    }

    // Each call starts a new StartupLogin, but session, context and prompt belong to the fixture,
    // so a test that logs in repeatedly must reset whatever it wants to check afresh.
    bool login(logintest::ScriptedLoginUi &ui)
    {
        StartupLogin start(*context, session, hasher, {u"velmaris"_s, u"server"_s, 2}, ui, {});
        return start.run();
    }
};

TEST_P(LoginFlowTest, LoginsAndFailuresAgainstTheDatabase)
{
    const struct
    {
        const char *name;
        bool rfid;
        // Pressed in order until one logs in or ends the program. The blocked case lists a correct
        // login second: if the first press did not end the program, that one would succeed and the
        // case would fail. When the presses run out, the dialog returns false, which is how the
        // last case ends after one failure.
        std::vector<std::pair<QString, QString>> presses;
        bool loggedIn;
        int uis;              // the rights object's user, when logged in
        QStringList messages; // what the prompt showed, in order
        // Holds fewer entries than messages when the name is unknown: "nikdo" brings up the
        // message but leaves no line in the log.
        QStringList logLines; // Login.log, without the time stamp
    } cases[] = {
        {"right password, name in another case",
         false,
         {{u"NOVAK"_s, u"Heslo123"_s}},
         true,
         1,
         {},
         {u" novak"_s}},
        {"name before an @",
         false,
         {{u"novak@jinde"_s, u"Heslo123"_s}},
         true,
         1,
         {},
         {u" novak"_s}},
        {"two failures then the right password",
         false,
         {{u"novak"_s, u"Spatne1"_s}, {u"nikdo"_s, u"Spatne2"_s}, {u"novak"_s, u"Heslo123"_s}},
         true,
         1,
         {invalid, invalid},
         {u" neúspěšný pokus o přihlášení : novak"_s, u" novak"_s}},
        {"three failures end the program",
         false,
         {{u"novak"_s, u"Spatne1"_s},
          {u"novak"_s, u"heslo123"_s},
          {u"nikdo"_s, u"Spatne3"_s},
          {u"novak"_s, u"Heslo123"_s}},
         false,
         0,
         {invalid, invalid, invalid},
         {u" neúspěšný pokus o přihlášení : novak"_s, u" neúspěšný pokus o přihlášení : novak"_s}},
        {"a blocked user ends the program at once",
         false,
         {{u"blokovany"_s, u"Heslo123"_s}, {u"novak"_s, u"Heslo123"_s}},
         false,
         0,
         {blockedText, invalid},
         {u" neúspěšný pokus o přihlášení : blokovany [ZABLOKOVANÝ UŽIVATEL!!!]"_s}},
        {"a password kept in clear still logs in",
         false,
         {{u"stary"_s, u"Stare1x"_s}},
         true,
         3,
         {},
         {u" stary"_s}},
        {"a card number logs its user in",
         true,
         {{QString(), u"0012345"_s}},
         true,
         4,
         {},
         {u" karta"_s}},
        {"a card number is no password without card login",
         false,
         {{u"karta"_s, u"0012345"_s}},
         false,
         0,
         {invalid},
         {u" neúspěšný pokus o přihlášení : karta"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Written for each case, on or off, because all cases share one database and would
        // otherwise inherit the setting of the case before.
        setParam(u"RFID"_s, c.rfid);
        prompt.clear();
        // Clears the rights object of the previous case, so that a null Acces after a failure
        // means something.
        session = {};
        context->JeLogin = false;
        QFile::remove(loginLogPath());
        // The login writes only to a log that already exists, so each case starts with a new,
        // empty one.
        enableLoginLog();

        logintest::ScriptedLoginUi ui;
        ui.presses = c.presses;
        // Stops at the first wrong outcome, since the checks below depend on whether somebody is
        // logged in.
        ASSERT_EQ(login(ui), c.loggedIn);
        EXPECT_EQ(context->JeLogin, c.loggedIn);
        EXPECT_EQ(prompt.texts(), c.messages);

        // Without SkipEmptyParts the newline after the last entry would add an empty line to the
        // list.
        QStringList lines = loginLog().split(u'\n', Qt::SkipEmptyParts);
        for (QString &line : lines) {
            // The stamp comes from the fixed clock, with no leading zero in the hour. Only the
            // stamp is cut off, so the space after it stays, and that is why the expected lines
            // begin with a space.
            EXPECT_TRUE(line.startsWith(u"26.03.2024 9:05:00"_s)) << line.toStdString();
            line.remove(0, QStringLiteral("26.03.2024 9:05:00").size());
        }
        EXPECT_EQ(lines, c.logLines);
        for (const QString &password : passwords)
            EXPECT_FALSE(loginLog().contains(password)
                         || prompt.texts().join(u'\n').contains(password));
        // A stored hash must not reach the log either.
        EXPECT_FALSE(loginLog().contains(u"pbkdf2"_s));

        if (!c.loggedIn) {
            EXPECT_EQ(session.Acces, nullptr);
            continue;
        }
        ASSERT_NE(session.Acces, nullptr);
        EXPECT_EQ(session.Acces->UIS, c.uis);
        EXPECT_EQ(session.Acces->RegAliasName, u"velmaris"_s);
        // Unlike the dialog's user list, this one keeps the blocked user, and it ends with an
        // entry of code -1 that SetUp did not add.
        const std::vector<UserListEntry> list{{1, u"novak"_s},
                                              {2, u"blokovany"_s},
                                              {3, u"stary"_s},
                                              {4, u"karta"_s},
                                              {-1, u"Automat"_s}};
        EXPECT_EQ(session.mmdUIS, list);
    }
}

TEST_P(LoginFlowTest, APasswordKeptInClearIsHashedAtTheNextLogin)
{
    logintest::ScriptedLoginUi ui;
    ui.presses = {{u"stary"_s, u"Stare1x"_s}};
    ASSERT_TRUE(login(ui));
    const QString stored = storedPassword(3);
    EXPECT_TRUE(PasswordHash::isHash(stored));
    EXPECT_TRUE(PasswordHash::verify(u"Stare1x"_s, stored));
    // Both password columns must hold the new hash; replacing HESLO alone would leave the clear
    // text in HesloKon.
    EXPECT_EQ(db().scalar(u"SELECT HesloKon FROM Uis WHERE KODUIS = 3"_s).toString(), stored);
    // Looks through the whole table, so the old text may not remain in either column of any row.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Uis WHERE HESLO = ? OR HesloKon = ?"_s,
                          {u"Stare1x"_s, u"Stare1x"_s})
                  .toInt(),
              0);
    // The rights object checks the password too, and the second check shows that case counts.
    EXPECT_TRUE(session.Acces->PasswOK(u"Stare1x"_s));
    EXPECT_FALSE(session.Acces->PasswOK(u"STARE1X"_s));
}

TEST_P(LoginFlowTest, AnEmptiedStoredPasswordLetsNobodyIn)
{
    // Empty text and NULL are different values in the database, so both are tried on the same
    // user.
    for (const QVariant &emptied : {QVariant(u""_s), QVariant()}) {
        SCOPED_TRACE(emptied.isNull() ? "NULL" : "empty text");
        db().exec(u"UPDATE Uis SET HESLO = ? WHERE KODUIS = 1"_s, {emptied});
        prompt.clear();
        logintest::ScriptedLoginUi ui;
        // A null string, an empty string and the password that was valid before. The first two
        // would pass if the empty input were simply compared with the empty column.
        ui.presses = {{u"novak"_s, QString()}, {u"novak"_s, u""_s}, {u"novak"_s, u"Heslo123"_s}};
        EXPECT_FALSE(login(ui));
        EXPECT_EQ(session.Acces, nullptr);
        EXPECT_EQ(prompt.texts(), (QStringList{invalid, invalid, invalid}));
        // A clear password is hashed at login, so a hash here would mean that the empty one had
        // been accepted and kept.
        EXPECT_TRUE(storedPassword(1).isEmpty()) << "nothing hashed and kept";
    }
}

TEST_P(LoginFlowTest, WithoutTheLogFileNothingIsWrittenNorCreated)
{
    logintest::ScriptedLoginUi ui;
    // One failure and one success, the two events that write a line when the log exists.
    ui.presses = {{u"novak"_s, u"Spatne1"_s}, {u"novak"_s, u"Heslo123"_s}};
    ASSERT_TRUE(login(ui));
    EXPECT_FALSE(QFile::exists(loginLogPath()));
}

TEST_P(LoginFlowTest, TheDialogProposesTheLastUserAndListsUnblockedUsers)
{
    setParam(u"JeUISseznam"_s, true);
    logintest::ScriptedLoginUi ui;
    // Typed with a capital on purpose: the next dialog must propose the name as the account spells
    // it.
    ui.presses = {{u"Novak"_s, u"Heslo123"_s}};
    ASSERT_TRUE(login(ui));
    EXPECT_TRUE(ui.initialUser.isEmpty()) << "no account is named after the service login";
    // In the order of the user codes, without the blocked user 2.
    EXPECT_EQ(ui.userList, (QStringList{u"novak"_s, u"stary"_s, u"karta"_s}));

    logintest::ScriptedLoginUi next;
    next.presses = {{u"novak"_s, u"Heslo123"_s}};
    ASSERT_TRUE(login(next));
    EXPECT_EQ(next.initialUser, u"novak"_s);
}

TEST_P(LoginFlowTest, AScannedNameAndPasswordOnlyFillsTheBoxesForAKnownUser)
{
    UserAccounts accounts(db());
    LoginLog log(context->baseFolder, clock);
    UserCheck check(accounts, log, prompt, hasher);
    LoginDialogLogic logic(accounts, check, prompt, false);
    // The blanks and the line end around the text are dropped and the rest is split at the slash;
    // the case of the name stays as scanned.
    const auto scanned = logic.scannedText(u" NOVAK/Heslo123\r\n"_s);
    ASSERT_TRUE(scanned.has_value());
    EXPECT_EQ(scanned->userName, u"NOVAK"_s);
    EXPECT_EQ(scanned->password, u"Heslo123"_s);
    // Nothing is returned for an unknown name, nor for a text without a slash.
    EXPECT_FALSE(logic.scannedText(u"nikdo/Heslo123"_s).has_value());
    EXPECT_FALSE(logic.scannedText(u"Heslo123"_s).has_value());
    // Leaving the box replaces the typed name with the account's own spelling.
    EXPECT_EQ(logic.leaveUserBox(u"NoVaK"_s), u"novak"_s);
}

TEST_P(LoginFlowTest, TheServiceEntryProposesAnAdministratorWhoMustTypeHisOwnPassword)
{
    UserAccounts accounts(db());
    LoginLog log(context->baseFolder, clock);
    UserCheck check(accounts, log, prompt, hasher);
    LoginDialogLogic logic(accounts, check, prompt, false);
    EXPECT_EQ(logic.serviceEntry(u"karta"_s), u"novak"_s); // the lock owner is no administrator
    EXPECT_TRUE(logic.serviceEntryUsed());
    // The service entry only proposes a name; an empty password still fails.
    EXPECT_EQ(logic.pressOk(u"novak"_s, QString()), LoginDialogLogic::Outcome::Retry);
    // This password is the right one for karta, so the refusal comes from the service entry, which
    // accepts the administrator only. It is the second failure, one short of the three that end
    // the program.
    EXPECT_EQ(logic.pressOk(u"karta"_s, u"Karta99x"_s), LoginDialogLogic::Outcome::Retry);
    EXPECT_EQ(logic.pressOk(u"novak"_s, u"Heslo123"_s), LoginDialogLogic::Outcome::LoggedIn);
}

TEST_P(LoginFlowTest, AnAliasChosenInTheDialogNamesTheRightsAndTheStoredLastAlias)
{
    // The form's database box stores another alias and reconnects while it is open.
    ConnectionIdentity current{u"velmaris"_s, u"server"_s, 2};
    logintest::ScriptedLoginUi ui;
    ui.presses = {{u"novak"_s, u"Heslo123"_s}};
    // Runs as the dialog opens, before the first press, so the login already happens on the other
    // connection.
    ui.onDialog = [&current](LoginDialogLogic &) { current = {u"druha"_s, u"server2"_s, 1}; };
    StartupLogin::Options options;
    // Captures by reference to return the identity as it is when asked; a copy would still name
    // the first database. current must therefore live until run() returns.
    options.currentConnection = [&current] { return current; };
    ASSERT_TRUE(
        StartupLogin(*context, session, hasher, {u"velmaris"_s, u"server"_s, 2}, ui, options)
            .run());

    ASSERT_NE(session.Acces, nullptr);
    EXPECT_EQ(session.Acces->RegAliasName, u"druha"_s);
    EXPECT_EQ(session.Acces->RegServerName, u"server2"_s);
    // The alias handed to the constructor was "velmaris", so "druha" can only come from
    // currentConnection.
    EXPECT_EQ(registry->value(u"frmMain/TRxnxLoginForm/LastAlias"_s).toString(), u"druha"_s);
}

TEST_P(LoginFlowTest, AServiceEntryLiftsTheLockOfTheDatabaseChosenInTheDialog)
{
    // Two lock files in the same folder that differ only in their alias.
    const ProgramLockFile started(context->baseFolder, u"velmaris"_s);
    const ProgramLockFile chosen(context->baseFolder, u"druha"_s);
    // The folder has to exist before a line can be appended to either file.
    ASSERT_TRUE(started.ensureFolder());
    started.append(u"1 novak"_s, u"novak"_s);
    chosen.append(u"1 novak"_s, u"novak"_s);

    ConnectionIdentity current{u"velmaris"_s, u"server"_s, 2};
    logintest::ScriptedLoginUi ui;
    ui.presses = {{u"novak"_s, u"Heslo123"_s}};
    ui.onDialog = [&current](LoginDialogLogic &logic) {
        // The database changes before the service entry is used, so the lock to lift is that of
        // "druha".
        current = {u"druha"_s, u"server2"_s, 1};
        logic.serviceEntry(QString());
    };
    StartupLogin::Options options;
    options.currentConnection = [&current] { return current; };
    ASSERT_TRUE(
        StartupLogin(*context, session, hasher, {u"velmaris"_s, u"server"_s, 2}, ui, options)
            .run());

    EXPECT_FALSE(chosen.exists());
    EXPECT_TRUE(started.exists()) << "the database the program started with keeps its lock";
}

VELMARIS_INSTANTIATE_BACKENDS(LoginFlowTest);

} // namespace
