/*
 * Checks how a database without users gets its first administrator, through the start dialog or
 * from command line input. Both ways use FirstAdministrator, which checks the entries, stores the
 * user and his rights, and then no longer reports itself as needed. Startup runs on the real
 * StartupLogin with a scripted dialog, so the tests also see that the new user is logged in
 * directly.
 */
#include "LoginDatabase.h"

#include "core/login/FirstAdministrator.h"
#include "core/login/RoleRights.h"
#include "core/login/StartupLogin.h"

#include <QTextStream>

using namespace core::login;
using namespace Qt::StringLiterals;

namespace {

class FirstAdministratorTest : public logintest::LoginDatabaseTest
{
protected:
    // Each call is a complete start over the same database and session, so a second call shows
    // what the first one left behind.
    bool start(logintest::ScriptedLoginUi &ui)
    {
        return StartupLogin(*context, session, hasher, {u"velmaris"_s, QString(), 2}, ui, {}).run();
    }
};

TEST_P(FirstAdministratorTest, ANewDatabaseAsksForTheFirstAdministratorAndLogsHimIn)
{
    logintest::ScriptedLoginUi ui;
    ui.firstAdministrator = [](FirstAdministrator &administrator) {
        // create returns a message on refusal and nothing on success. "kratke" has 6 characters,
        // below the minimum of 8.
        EXPECT_EQ(administrator.create(u"spravce"_s, u"Jan Správce"_s, u"kratke"_s, u"kratke"_s),
                  u"Heslo musí mít minimálně 8 znaků!"_s);
        // The negation turns "no message" into true, which tells the start that the administrator
        // exists.
        return !administrator.create(u"spravce"_s, u"Jan Správce"_s, u"Spravce1x"_s,
                                     u"Spravce1x"_s);
    };
    ASSERT_TRUE(start(ui));
    EXPECT_EQ(ui.firstAdministratorAsks, 1);
    EXPECT_EQ(ui.dialogs, 0); // no second password: he just typed it twice
    EXPECT_EQ(session.LoggedUser, u"spravce"_s);
    EXPECT_EQ(session.Acces->TypUIS, 1);
    EXPECT_TRUE(PasswordHash::isHash(storedPassword(1)));
    // Every right but those that narrow what he may do: a new plant's first
    // material needs no group, costs show, every tool's deployment.
    const QStringList narrowing{u"EditMatSkup"_s, u"SkrytNaklady"_s, u"PlanNasazZodpOsoba"_s};
    // Loaded for the stored user. The three rights named above must be off and the others on, so a
    // newly added right has to be sorted into one of the two groups.
    const RoleRights rights = RoleRights::load(db(), 1);
    for (const QString &name : RoleRights::names())
        EXPECT_EQ(rights.right(name), !narrowing.contains(name)) << name.toStdString();

    // The next start goes straight to the login dialog.
    logintest::ScriptedLoginUi next;
    next.presses = {{u"spravce"_s, u"Spravce1x"_s}};
    ASSERT_TRUE(start(next));
    EXPECT_EQ(next.firstAdministratorAsks, 0);
}

TEST_P(FirstAdministratorTest, DeclinedFirstAdministratorEndsTheStart)
{
    logintest::ScriptedLoginUi ui;
    // Nothing is scripted for the administrator question, which counts as declining it; the start
    // then fails without going on to the login dialog.
    EXPECT_FALSE(start(ui));
    EXPECT_EQ(ui.dialogs, 0);
    EXPECT_FALSE(context->JeLogin);
}

TEST_P(FirstAdministratorTest, TheCommandLineReadsThePasswordAndRefusesASecondAdministrator)
{
    FirstAdministrator administrator(db(), clock, hasher);
    // Two lines, the password and its repetition; 0 is returned on success and 1 on refusal.
    QString input = u"Spravce1x\nSpravce1x\n"_s;
    QString errors;
    QTextStream in(&input);
    QTextStream err(&errors);
    EXPECT_EQ(administrator.createFromInput(u"spravce"_s, u"Jan"_s, in, err), 0);
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_FALSE(administrator.needed());
    EXPECT_TRUE(PasswordHash::verify(u"Spravce1x"_s, storedPassword(1)));

    QString again = u"Jiny1heslo\nJiny1heslo\n"_s;
    QTextStream secondIn(&again);
    EXPECT_EQ(administrator.createFromInput(u"druhy"_s, u"Druhý"_s, secondIn, err), 1);
    EXPECT_FALSE(errors.isEmpty());
    // The message may end up on a screen or in a log, so the password must not be repeated in it.
    EXPECT_FALSE(errors.contains(u"Jiny1heslo"_s));
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Uis"_s).toInt(), 1);
}

TEST_P(FirstAdministratorTest, BadEntriesAreRefused)
{
    FirstAdministrator administrator(db(), clock, hasher);
    EXPECT_TRUE(
        administrator.create(QString(), u"Jan"_s, u"Spravce1x"_s, u"Spravce1x"_s).has_value());
    EXPECT_TRUE(
        administrator.create(u"a@b"_s, u"Jan"_s, u"Spravce1x"_s, u"Spravce1x"_s).has_value());
    // The entries differ in one digit, 1 against 2, so the repetition check is what refuses them.
    EXPECT_EQ(administrator.create(u"spravce"_s, u"Jan"_s, u"Spravce1x"_s, u"Spravce2x"_s),
              u"Nesouhlasí povrzení hesla !"_s);
    // Nine characters, so the length is enough; lower case and a digit without a capital letter
    // are refused.
    EXPECT_EQ(
        administrator.create(u"spravce"_s, u"Jan"_s, u"spravce1x"_s, u"spravce1x"_s),
        u"Heslo neobsahuje kombinaci malých, velkých písmen a čísel nebo speciálních znaků!"_s);
    // None of the refused entries left a user behind.
    EXPECT_TRUE(administrator.needed());
}

VELMARIS_INSTANTIATE_BACKENDS(FirstAdministratorTest);

} // namespace
