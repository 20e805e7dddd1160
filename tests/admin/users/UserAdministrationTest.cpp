/*
 * Runs user administration on a set of user tables: numbering, the checks before a save, password
 * storage, the guard on the last active administrator, deletion, blocking, roles and an external
 * hook. Drafts go into save(), and the outcome is read from its result, the last message and the
 * tables. Every fixture test starts with account 1 as the one active administrator, which decides
 * several refusals. Questions take their answers from a queue, so the answers have to be queued in
 * the order in which the questions come.
 */
#include "ShellDatabase.h"
#include "QStringPrinter.h"

#include "admin/users/HelpDeskHook.h"
#include "admin/users/UserAdministration.h"
#include "core/login/LoginTokens.h"
#include "core/login/PasswordHash.h"

#include <QFile>
#include <QTemporaryDir>
#include <QSqlQuery>

using namespace Qt::StringLiterals;
using admin::users::UserAccountDraft;
using admin::users::UserAdministration;
using core::Prompt;

namespace {

// The whole set is created for each test, because saving and deleting an account write to several
// of these tables at once.
const QStringList userTables{
    u"Param"_s,        u"Uis"_s,         u"Rights"_s,     u"UisParam"_s,    u"UiStRightFiltry"_s,
    u"StrojeRights"_s, u"MenuRights"_s,  u"UISFiltr"_s,   u"SkladRights"_s, u"PracRights"_s,
    u"Operatori"_s,    u"UISoddeleni"_s, u"UisQrLogin"_s, u"Pracovnici"_s,  u"SznPager"_s};

class UserAdministrationTest : public shelltest::ShellDatabaseTest
{
protected:
    void SetUp() override
    {
        ShellDatabaseTest::SetUp();
        if (IsSkipped())
            return;
        createTables(userTables);
        // TypUIS 1 marks an administrator. This account stays the only active one until a test
        // adds another, and numbering goes on from its code.
        addUser(1, u"admin"_s, 1);
        m_admin = std::make_unique<UserAdministration>(db(), prompt, clock, hasher);
    }

    // Writes the account straight to the table, past the checks in save(). A worker of 0 means no
    // linked worker and is stored as NULL.
    void addUser(int code, const QString &name, int role, bool blocked = false, int worker = 0)
    {
        db().exec(
            u"INSERT INTO Uis (KODUIS, JMENOUIS, TypUIS, Blokace, OsCis) VALUES (?, ?, ?, ?, ?)"_s,
            {code, name, role, blocked, worker ? QVariant(worker) : QVariant()});
    }
    void setPolicy(bool on) { db().exec(u"UPDATE Param SET KontrHesla = ?"_s, {on}); }
    int count(const QString &sql, const QVariantList &values = {})
    {
        return db().scalar(sql, values).toInt();
    }
    // Password and confirmation are equal here, so a test that wants a mismatch sets them itself.
    // Without a password the draft stands for one where none was typed.
    UserAccountDraft draft(int code, const QString &name, const QString &password = {})
    {
        UserAccountDraft d;
        d.koduis = code;
        d.loginName = name;
        d.fullName = name + u" Novák"_s;
        d.password = password;
        d.confirmation = password;
        return d;
    }

    UserAdministration &admin() { return *m_admin; }

    // Handed to m_admin, which is declared later and so destroyed first.
    const core::login::PasswordHash hasher{1000};
    QTemporaryDir dir;

private:
    std::unique_ptr<UserAdministration> m_admin;
};

TEST_P(UserAdministrationTest, NewUserNumberSkipsTheReservedCode)
{
    EXPECT_EQ(admin().proposeNew()->koduis, 2);
    addUser(9999, u"service"_s, 1);
    addUser(20, u"u20"_s, 2);
    // 9999 is left out of the count: with 1, 20 and 9999 in use the next code is 21, where the
    // plain maximum would lead to 10000. The free codes between 2 and 19 are not filled.
    EXPECT_EQ(admin().proposeNew()->koduis, 21);
    db().exec(u"UPDATE Param SET HelpDeskVer = ?"_s, {true});
    EXPECT_EQ(admin().proposeNew()->domain, u"Velmaris"_s);
}

TEST_P(UserAdministrationTest, SaveChecksRunInOrderWithTheirMessages)
{
    // Length and character mix are checked under this policy; the next test saves a password of
    // five letters without switching it on.
    setPolicy(true);
    // The first case breaks several rules at once, and its message shows that the mismatch is
    // reported ahead of the empty name. The length limits are tried from just outside: Abcdef1 has
    // 7 characters and Abcdefghijklmn12 has 16, while 8 to 15 are allowed.
    const struct
    {
        const char *name;
        QString login, password, confirmation;
        QString message; // empty: accepted
    } cases[] = {
        {"mismatch before empty name", u""_s, u"abc"_s, u"abd"_s, u"Nesouhlasí povrzení hesla !"_s},
        {"empty name", u""_s, u"Abcdefg1"_s, u"Abcdefg1"_s, u"Jméno musí být zadáno !"_s},
        {"over-long refused, not cut", u"x"_s, u"Abcdefghijklmn12"_s, u"Abcdefghijklmn12"_s,
         u"Heslo musí být na max.15 znaků!"_s},
        {"seven characters", u"x"_s, u"Abcdef1"_s, u"Abcdef1"_s,
         u"Heslo musí mít minimálně 8 znaků!"_s},
        {"lower case only", u"x"_s, u"abcdefgh"_s, u"abcdefgh"_s,
         u"Heslo neobsahuje kombinaci malých, velkých písmen a čísel nebo speciálních znaků!"_s},
        {"no lower case", u"x"_s, u"ABCDEF12"_s, u"ABCDEF12"_s,
         u"Heslo neobsahuje kombinaci malých, velkých písmen a čísel nebo speciálních znaků!"_s},
        {"exclamation counts as upper case", u"x"_s, u"abcdef1!"_s, u"abcdef1!"_s, {}},
        {"upper case and underscore", u"y"_s, u"abcdefA_"_s, u"abcdefA_"_s, {}},
    };
    // Each case takes a code of its own, from 11 upwards, so an account saved by one case cannot
    // be counted in another.
    int code = 10;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        prompt.clear();
        UserAccountDraft d = draft(++code, c.login);
        d.password = c.password;
        d.confirmation = c.confirmation;
        const bool saved = admin().save(d, true).saved;
        EXPECT_EQ(saved, c.message.isEmpty());
        EXPECT_EQ(prompt.lastText(), c.message);
        // A refused save must not leave a row behind.
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM Uis WHERE KODUIS = ?"_s, {code}), saved ? 1 : 0);
    }
}

TEST_P(UserAdministrationTest, PasswordsAreStoredOnlyAsHashes)
{
    // The second argument says that the account is new; with false, save() changes the existing
    // row.
    auto result = admin().save(draft(2, u"jan"_s, u"tajne"_s), true);
    ASSERT_TRUE(result.saved);
    EXPECT_TRUE(result.machineRightsWanted);
    QSqlQuery row = db().exec(u"SELECT HESLO, HesloKon FROM Uis WHERE KODUIS = 2"_s);
    ASSERT_TRUE(row.next());
    // The stored text has to be checked with verify(), as being equal to the typed password would
    // mean that it was kept in the clear.
    EXPECT_TRUE(core::login::PasswordHash::verify(u"tajne"_s, row.value(0).toString()));
    EXPECT_NE(row.value(1).toString(), u"tajne"_s);
    // A new account also gets its companion rows in UisParam and UiStRightFiltry, one in each.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM UisParam WHERE KodUIS = 2"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM UiStRightFiltry WHERE KODUIS = 2"_s), 1);

    // Editing without typing a password keeps the stored one.
    const QString before = db().scalar(u"SELECT HESLO FROM Uis WHERE KODUIS = 2"_s).toString();
    ASSERT_TRUE(admin().save(draft(2, u"jan2"_s), false).saved);
    EXPECT_EQ(db().scalar(u"SELECT HESLO FROM Uis WHERE KODUIS = 2"_s).toString(), before);
}

TEST_P(UserAdministrationTest, ThePasswordChangeVoidsTheQrToken)
{
    addUser(2, u"jan"_s, 2);
    core::login::LoginTokens tokens(db());
    const QString token = tokens.issue(2, clock.now());
    // Accepted before the change, so the refusal at the end is due to the save and not to a bad
    // token.
    EXPECT_TRUE(tokens.accepts(2, token));
    ASSERT_TRUE(admin().save(draft(2, u"jan"_s, u"nove"_s), false).saved);
    EXPECT_FALSE(tokens.accepts(2, token));
}

TEST_P(UserAdministrationTest, TheLastActiveAdministratorIsKept)
{
    // This draft is tried three times: refused with no other administrator, refused with only a
    // blocked one beside it, and saved once account 2 is active.
    UserAccountDraft demoted = draft(1, u"admin"_s);
    demoted.typUis = 2;
    EXPECT_FALSE(admin().save(demoted, false).saved);
    EXPECT_EQ(prompt.lastText(), u"Nelze změnit typ uživatele!"_s);
    EXPECT_FALSE(admin().setBlocked(1, true, true));
    EXPECT_EQ(prompt.lastText(), u"Nelze změnit!"_s);
    UserAccountDraft readOnly = draft(1, u"admin"_s);
    readOnly.typUis = 1;
    // Read-only counts as losing the administrator, even though the role stays 1.
    readOnly.readOnly = true;
    EXPECT_FALSE(admin().save(readOnly, false).saved);
    EXPECT_EQ(prompt.lastText(), u"Nelze změnit!"_s);

    // A blocked administrator does not count; a second active one does.
    addUser(3, u"blocked"_s, 1, true);
    EXPECT_FALSE(admin().save(demoted, false).saved);
    addUser(2, u"second"_s, 1);
    EXPECT_TRUE(admin().save(demoted, false).saved);
    EXPECT_EQ(count(u"SELECT TypUIS FROM Uis WHERE KODUIS = 1"_s), 2);
    prompt.queueAnswer(Prompt::Answer::Yes);
    // Account 1 now has role 2 and account 3 is blocked, so account 2 has become the last active
    // administrator and stays despite the queued Yes.
    EXPECT_FALSE(admin().remove(2));
    EXPECT_EQ(prompt.lastText(), u"Uživatele nelze smazat!"_s);
}

TEST_P(UserAdministrationTest, DeletingRemovesEveryDependentRowOrNone)
{
    addUser(2, u"second"_s, 1);
    addUser(5, u"jan"_s, 2);
    // One row for each of nine dependent tables. The filter row follows on its own, because its
    // column names go through the dialect, and brings the total to ten.
    const QStringList inserts{
        u"INSERT INTO UiStRightFiltry (KODUIS, Filtr) VALUES (5, 'x')"_s,
        u"INSERT INTO UisParam (KodUIS) VALUES (5)"_s,
        u"INSERT INTO StrojeRights (EvidCisloStroje, KODUIS) VALUES ('A', 5)"_s,
        u"INSERT INTO MenuRights (UIS, Item) VALUES (5, 'a')"_s,
        u"INSERT INTO SkladRights (CisSklad, KodUIS) VALUES ('S', 5)"_s,
        u"INSERT INTO PracRights (OsobniCislo, KODUIS) VALUES (7, 5)"_s,
        u"INSERT INTO Operatori (KODUIS, CELEJMENO) VALUES (5, 'op')"_s,
        u"INSERT INTO UISoddeleni (KodUIS, Oddeleni) VALUES (5, 'D1')"_s,
        u"INSERT INTO UisQrLogin (KODUIS, TokenHash) VALUES (5, 'h')"_s,
    };
    for (const QString &sql : inserts)
        db().exec(sql);
    db().exec(u"INSERT INTO UISFiltr (Cis, "_s + db().dialect().identifier(u"User"_s) + u", "_s
              + db().dialect().identifier(u"File"_s) + u") VALUES (3, 5, 'Stroje')"_s);
    // Adds up what is left in all ten tables, so a partial deletion shows as a number between 0
    // and 10. It cannot run while one of the tables is dropped.
    const auto dependent = [this] {
        return count(u"SELECT (SELECT COUNT(*) FROM UiStRightFiltry WHERE KODUIS = 5) + "
                     u"(SELECT COUNT(*) FROM UisParam WHERE KodUIS = 5) + "
                     u"(SELECT COUNT(*) FROM StrojeRights WHERE KODUIS = 5) + "
                     u"(SELECT COUNT(*) FROM MenuRights WHERE UIS = 5) + "
                     u"(SELECT COUNT(*) FROM SkladRights WHERE KodUIS = 5) + "
                     u"(SELECT COUNT(*) FROM PracRights WHERE KODUIS = 5) + "
                     u"(SELECT COUNT(*) FROM Operatori WHERE KODUIS = 5) + "
                     u"(SELECT COUNT(*) FROM UISoddeleni WHERE KodUIS = 5) + "
                     u"(SELECT COUNT(*) FROM UisQrLogin WHERE KODUIS = 5) + "
                     u"(SELECT COUNT(*) FROM UISFiltr WHERE Cis = 3)"_s);
    };
    ASSERT_EQ(dependent(), 10);

    EXPECT_FALSE(admin().remove(1)); // user 1: refused before any question
    EXPECT_EQ(prompt.shown().size(), 1);
    prompt.queueAnswer(Prompt::Answer::Cancel);
    EXPECT_FALSE(admin().remove(5));
    EXPECT_EQ(dependent(), 10);

    // A failure part-way rolls every deletion back.
    db().exec(u"DROP TABLE UisQrLogin"_s);
    // The Yes is needed to get past the question and reach the statement that fails on the dropped
    // table.
    prompt.queueAnswer(Prompt::Answer::Yes);
    EXPECT_FALSE(admin().remove(5));
    EXPECT_EQ(prompt.shown().last().icon, Prompt::Icon::Error);
    // Created again because dependent() counts it too. Its row went with the old table, hence 9
    // and not 10.
    createTables({u"UisQrLogin"_s});
    EXPECT_EQ(dependent(), 9);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Uis WHERE KODUIS = 5"_s), 1);

    prompt.queueAnswer(Prompt::Answer::Yes);
    EXPECT_TRUE(admin().remove(5));
    EXPECT_EQ(dependent(), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Uis WHERE KODUIS = 5"_s), 0);
}

TEST_P(UserAdministrationTest, BlockingCarriesTheLinkedWorker)
{
    db().exec(
        u"INSERT INTO Pracovnici (OsobniCislo, Prijmeni, Jmeno, JePracUdrzby, JeNeaktivni) VALUES (70, 'Novák', 'Jan', ?, ?)"_s,
        {true, false});
    addUser(5, u"jan"_s, 2, false, 70);
    // Has no linked worker, unlike account 5, which points to worker 70.
    addUser(6, u"eva"_s, 2);
    db().exec(u"INSERT INTO SznPager (KodUIS, JeAkt) VALUES (5, ?)"_s, {true});
    // Reads JePracUdrzby and JeNeaktivni of the single worker row. Blocking the linked account
    // turns the pair from true, false into false, true, and unblocking turns it back.
    const auto worker = [this] {
        QSqlQuery q = db().exec(u"SELECT JePracUdrzby, JeNeaktivni FROM Pracovnici"_s);
        q.next();
        return std::pair{q.value(0).toBool(), q.value(1).toBool()};
    };
    core::login::LoginTokens tokens(db());
    const QString token = tokens.issue(5, clock.now());

    prompt.queueAnswer(Prompt::Answer::No);
    // A No to the first question stops everything before the worker is touched.
    EXPECT_FALSE(admin().setBlocked(5, true, true));
    EXPECT_EQ(worker(), (std::pair{true, false}));

    prompt.queueAnswer(Prompt::Answer::Yes);
    prompt.queueAnswer(Prompt::Answer::Yes); // notifications off
    // Beside the account itself, this block changes the linked worker, voids the login token and
    // switches off the active SznPager row, the last after a second question. That is why two
    // answers are queued.
    EXPECT_TRUE(admin().setBlocked(5, true, true));
    EXPECT_EQ(worker(), (std::pair{false, true}));
    EXPECT_FALSE(tokens.accepts(5, token));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM SznPager WHERE JeAkt = ?"_s, {true}), 0);

    prompt.queueAnswer(Prompt::Answer::Yes);
    EXPECT_TRUE(admin().setBlocked(5, false, true));
    EXPECT_EQ(worker(), (std::pair{true, false}));

    // Not in Czech: no question about notifications; no worker: none touched.
    prompt.clear();
    prompt.queueAnswer(Prompt::Answer::Yes);
    EXPECT_TRUE(admin().setBlocked(6, true, false));
    EXPECT_EQ(prompt.shown().size(), 1);
    EXPECT_EQ(worker(), (std::pair{true, false}));
}

TEST_P(UserAdministrationTest, OneSampleAccountAndTenRoles)
{
    addUser(2, u"a"_s, 2);
    addUser(3, u"b"_s, 2);
    admin().markSample(2);
    // Marking account 3 takes the mark away from account 2, so there is never more than one
    // sample.
    admin().markSample(3);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Uis WHERE JeWinVzor = ?"_s, {true}), 1);
    EXPECT_EQ(count(u"SELECT KODUIS FROM Uis WHERE JeWinVzor = ?"_s, {true}), 3);
    admin().unmarkSample(3);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Uis WHERE JeWinVzor = ?"_s, {true}), 0);

    // An older database with four roles, and a new one with the first
    // administrator's alone.
    for (const int stored : {4, 1}) {
        SCOPED_TRACE(stored);
        db().exec(u"DELETE FROM Rights"_s);
        // The rows start with the name x, so ensureRoleRows() has to rename the existing ones as
        // well as add those that are absent. Both starting points must end with the same ten
        // names.
        for (int role = 1; role <= stored; ++role)
            db().exec(u"INSERT INTO Rights (TYPUIS, Nazev) VALUES (?, 'x')"_s, {role});
        admin().ensureRoleRows();
        QStringList names;
        QSqlQuery q = db().exec(u"SELECT Nazev FROM Rights ORDER BY TYPUIS"_s);
        while (q.next())
            names << q.value(0).toString();
        EXPECT_EQ(names,
                  (QStringList{u"Správce"_s, u"Mistr"_s, u"Údržbář"_s, u"Ostatní1"_s, u"Ostatní2"_s,
                               u"Ostatní3"_s, u"Ostatní4"_s, u"Ostatní5"_s, u"Ostatní6"_s,
                               u"Ostatní7"_s}));
    }
}

TEST_P(UserAdministrationTest, HelpDeskHookGetsArgumentsAndPasswordOnStandardInput)
{
    db().exec(u"UPDATE Param SET HelpDeskVer = ?"_s, {true});
    const QString out = dir.filePath(u"hook.out"_s);
    const QString script = dir.filePath(u"hook.sh"_s);
    {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The script writes its argument count and first argument, then appends one line read from
        // standard input, where -r leaves backslashes alone. The last command sets the exit
        // status, so the login name fail makes the hook fail.
        f.write("#!/bin/sh\nprintf '%s|' \"$#\" \"$1\" > '" + out.toUtf8()
                + "'\nread -r pw\nprintf '%s' \"$pw\" >> '" + out.toUtf8()
                + "'\n[ \"$1\" != fail ]\n");
    }
    // The inner block has closed the file, so its text is written out by now. The execute bit is
    // needed to start the script directly.
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const admin::users::HelpDeskHook hook(script);
    // A second administration on the same connection; the one from SetUp has no hook.
    UserAdministration withHook{db(), prompt, clock, hasher, &hook};

    ASSERT_TRUE(withHook.save(draft(2, u"a b;c"_s, u"p$w d"_s), true).saved);
    QFile result(out);
    ASSERT_TRUE(result.open(QIODevice::ReadOnly));
    // Blanks, the semicolon and the dollar sign have to arrive unsplit and unexpanded. The count
    // of 1 shows that the login name is the only argument and the password is not among them.
    EXPECT_EQ(QString::fromUtf8(result.readAll()), u"1|a b;c|p$w d"_s);
    EXPECT_EQ(db().scalar(u"SELECT Domena FROM Uis WHERE KODUIS = 2"_s).toString(), QString());

    // A non-zero exit status fails the whole save, and no row for account 3 may remain.
    EXPECT_FALSE(withHook.save(draft(3, u"fail"_s, u"x"_s), true).saved);
    EXPECT_EQ(prompt.lastText(), u"Error!"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Uis WHERE KODUIS = 3"_s), 0);
}

TEST(UserLoginName, FromTheFullName)
{
    // A surname gets the initial of the first name in front. Both results fit a limit of seven
    // letters for the last word: the hyphenated part falls away here, and the single word below is
    // cut to Adminis without an initial.
    EXPECT_EQ(UserAdministration::loginNameFrom(u"Jan Novotný-Král"_s), u"JNovotný"_s);
    EXPECT_EQ(UserAdministration::loginNameFrom(u"Administrator"_s), u"Adminis"_s);
    EXPECT_EQ(UserAdministration::loginNameFrom(QString()), QString());
}

// TEST_P bodies run only for the parameters supplied here. The login name test above is a plain
// TEST, as it needs no database.
VELMARIS_INSTANTIATE_BACKENDS(UserAdministrationTest);

} // namespace
