/*
 * Logs a device in against a running server process and a seeded database, and checks what the
 * device code, the service and the tables make of it. Each login runs through a new client and
 * connector, while the prompt and the token file are shared by all logins of one test. Tests
 * change rows directly through db() between logins, so an expected refusal shows that the service
 * looked at the current row. The user codes, flags and passwords used here are those that
 * seedHandheldDatabase writes.
 */
#include "HandheldServiceFixture.h"

#include "core/app/ScriptedPrompt.h"
#include "core/login/LoginTokens.h"
#include "core/login/PasswordHash.h"
#include "core/login/UserAccounts.h"
#include "handheld/remote/RemoteError.h"
#include "handheld/shell/DeviceTokenStore.h"
#include "handheld/shell/HandheldLogin.h"
#include "handheld/shell/PocketaShell.h"
#include "handheld/shell/RemoteConnector.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using handheld::shell::DeviceTokenStore;
using handheld::shell::HandheldLogin;
using handheld::shell::RemoteConnector;

namespace {

// The refusal of a user not marked as a handheld user, with the place that marks him.
const QString notHandheld = u"Uživatel není v Velmarisu označen jako \"Handova\"!\n"
                            "Označí jej správce ve Velmarisu: Uživatelé, pravým tlačítkem na "
                            "uživateli v seznamu položka \"Handova\"."_s;

class HandheldLoginTest : public handheldtest::HandheldServiceFixture
{
protected:
    // Runs one whole login the way a device does, over a connection of its own, so nothing of an
    // earlier call carries over except the token file and the collected prompt texts. The client
    // is parked in m_clients instead of being destroyed on return.
    HandheldLogin::Result login(const QString &name, const QString &password,
                                bool requirePassword = true, const QString &remembered = {})
    {
        auto database = client();
        RemoteConnector connector(*database, prompt);
        HandheldLogin login(*database, connector, prompt, tokens);
        auto result = login.login({server->address(), name, password, requirePassword, remembered});
        m_clients.push_back(std::move(database));
        return result;
    }

    QString tokenFile() const { return DeviceTokenStore::besideSettings(settingsFile()); }

    core::ScriptedPrompt prompt;
    // The initializer calls settingsFile() of the fixture, which works because the base class is
    // constructed before this member. tokenFile() builds the same path, so tests can look at the
    // file this store writes.
    DeviceTokenStore tokens{DeviceTokenStore::besideSettings(settingsFile())};

private:
    // Declared last, so the clients are destroyed first, while the prompt and the token store
    // still exist.
    std::vector<std::unique_ptr<handheld::remote::RemoteDatabase>> m_clients;
};

TEST_P(HandheldLoginTest, TheServerChecksNameAndPasswordAndTheUserFlags)
{
    struct Case
    {
        QString name;
        QString password;
        QString loggedAs; // empty: refused
        QString label;
    };
    // Svoboda appears twice to pin the order of the checks: with the right password he learns that
    // he is not marked for handhelds, with a wrong one he gets only the general label. An unknown
    // name and a wrong password share that same label, so the answer does not tell which of them
    // was wrong.
    const QList<Case> cases{
        {u"Novak"_s, u"Heslo1"_s, u"Novak"_s, {}},
        {u"NOVAK"_s, u"Heslo1"_s, u"Novak"_s, {}}, // the name as stored
        {u"Novak"_s, u"heslo1"_s, {}, u"Chybné uživatelské jméno nebo heslo!"_s},
        {u"Novak"_s, QString(), {}, u"Chybné uživatelské jméno nebo heslo!"_s},
        {u"Svoboda"_s, u"Heslo2"_s, {}, notHandheld},
        {u"Svoboda"_s, u"Heslo9"_s, {}, u"Chybné uživatelské jméno nebo heslo!"_s},
        {u"Blok"_s, u"Heslo3"_s, {}, u"ZABLOKOVANÝ UŽIVATEL!!!"_s},
        {u"Nikdo"_s, u"Heslo1"_s, {}, u"Chybné uživatelské jméno nebo heslo!"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString() + " / " + c.password.toStdString());
        const auto result = login(c.name, c.password);
        // loggedAs holds the stored spelling, so typing NOVAK must still give Novak. A refused
        // login has no user and compares as an empty string.
        EXPECT_EQ(result.user ? result.user->loginName : QString(), c.loggedAs);
        EXPECT_EQ(result.errorLabel, c.label);
    }
    // Refusals of this kind travel in errorLabel only; none of the cases may raise a message as
    // well.
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join(u'|').toStdString();
}

TEST_P(HandheldLoginTest, AQrLabelsTokenLogsInUntilThePasswordChanges)
{
    core::login::LoginTokens labels(db());
    // Code 1 is Novak in the seed, the user whose name the label then carries.
    const QString token = labels.issue(1, QDateTime::currentDateTime());
    // The label reads as name and password, the way the scan has always split it.
    const QString text = core::login::LoginTokens::labelText(u"Novak"_s, token);
    const QString name = text.section(u'/', 0, 0);
    // Takes everything after the first slash, so a token with a slash in it would stay whole:
    // "Novak/ab/cd" splits into "Novak" and "ab/cd".
    const QString secret = text.section(u'/', 1);
    const auto byLabel = login(name, secret);
    ASSERT_TRUE(byLabel.user);
    EXPECT_EQ(byLabel.user->loginName, u"Novak"_s);
    EXPECT_FALSE(login(u"Svoboda"_s, secret).user); // another user's name with the token
    EXPECT_FALSE(login(name, token.left(token.size() - 1) + u'x').user);

    // The hash takes 1000 iterations here only to keep the test quick, as in the seed.
    core::login::UserAccounts(db()).changePassword(1, u"Heslo7"_s, QDate::currentDate(), false,
                                                   core::login::PasswordHash(1000));
    EXPECT_FALSE(login(name, secret).user);
    EXPECT_TRUE(login(u"Novak"_s, u"Heslo7"_s).user); // typed credentials still work
}

TEST_P(HandheldLoginTest, AQrLabelIsVoidOnceThePasswordIsSetAnyOtherWay)
{
    const QString token = core::login::LoginTokens(db()).issue(1, QDateTime::currentDateTime());
    // Proves that the token works before the row changes; without this the refusal below could
    // have another cause.
    ASSERT_TRUE(login(u"Novak"_s, token).user);
    // A write of the account that does not go through the password change.
    db().exec(u"UPDATE Uis SET HESLO = ? WHERE KODUIS = 1"_s,
              {core::login::PasswordHash(1000).hash(u"Jine8"_s)});
    EXPECT_FALSE(login(u"Novak"_s, token).user);
    EXPECT_TRUE(login(u"Novak"_s, u"Jine8"_s).user);
}

TEST_P(HandheldLoginTest, ALoginReadsTheInstallationTheRoleAndTheUser)
{
    // Typed in lower case on purpose: the values below must come from the stored row. The 101 of
    // osCis is the seed's 100 plus the user code 1.
    const auto novak = login(u"novak"_s, u"Heslo1"_s);
    ASSERT_TRUE(novak.user);
    EXPECT_EQ(novak.user->label(), u"Jan Novák"_s);
    EXPECT_EQ(novak.user->kodUis, 1);
    EXPECT_EQ(novak.user->osCis, 101);
    EXPECT_EQ(novak.user->databaseName, u"PLANT"_s);
    EXPECT_EQ(novak.user->param(u"AdrKod"_s).toString(), u"MAIN"_s);
    EXPECT_EQ(novak.user->smtpMail, u"udrzba@example.com"_s);
    EXPECT_EQ(novak.user->uisParam(u"SkladKamPrijem"_s).toString(), u"S1"_s);
    EXPECT_TRUE(novak.user->rights.mniSklad && novak.user->rights.inventura
                && novak.user->rights.vystSklDokl && novak.user->rights.mniUdrzba
                && novak.user->rights.mniPlanovani && novak.user->rights.prevzitHlas);

    // A role without a Rights row: everything off.
    const auto bezprav = login(u"Bezprav"_s, u"Heslo5"_s);
    ASSERT_TRUE(bezprav.user);
    const auto &r = bezprav.user->rights;
    EXPECT_FALSE(r.mniSklad || r.inventura || r.vystSklDokl || r.mniUdrzba || r.mniPlanovani
                 || r.prevzitHlas || r.hlasZapOpr);
    // Bezprav is seeded without a full name, so the label falls back to the login name.
    EXPECT_EQ(bezprav.user->label(), u"Bezprav"_s);

    // Operator1 has the group Operator and a rights filter row with Cis 7. The UISFiltr row 7 is
    // named Lisovna, and that name is the caption expected below.
    const auto operatorUser = login(u"Operator1"_s, u"Heslo6"_s);
    ASSERT_TRUE(operatorUser.user);
    EXPECT_TRUE(operatorUser.user->isOperator());
    EXPECT_EQ(operatorUser.user->operatorCaption, u"Lisovna"_s);
}

TEST_P(HandheldLoginTest, TheDesktopsLockRefusesTheLoginWithItsFourLines)
{
    db().exec(u"INSERT INTO ZamekG (KdoZamkKod, KdoZamkCeleJmeno, KdyZamknuto, DoKdy) "
              "VALUES (4, ?, ?, ?)"_s,
              {u"Správce"_s, QDateTime(QDate(2024, 3, 1), QTime(9, 5)), u"10:30"_s});
    const auto result = login(u"Novak"_s, u"Heslo1"_s);
    EXPECT_FALSE(result.user);
    ASSERT_EQ(prompt.texts().size(), 1);
    const QStringList lines = prompt.lastText().split(u"\r\n"_s);
    // Must be an ASSERT, because the at() calls below would be out of range with fewer lines.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines.at(0), u"Nelze!"_s);
    EXPECT_EQ(lines.at(1), u"Velmaris je nyní uzamčen pro přihlašování nových uživatelů"_s);
    // Only the start is compared. The user's code and name come from the lock row, and what
    // follows "v" is left open.
    EXPECT_TRUE(lines.at(2).startsWith(u"Zamkl ho uživatel: 4 Správce v "_s))
        << lines.at(2).toStdString();
    EXPECT_EQ(lines.at(3), u"Předpokládaný čas odemknutí v 10:30"_s);
}

TEST_P(HandheldLoginTest, AnOlderDatabaseWarnsAndTheLoginGoesOn)
{
    struct Case
    {
        QDate version;
        bool warned;
    };
    // The two dates sit on either side of the limit: 13 February 2023 still warns, 14 February
    // does not. The login succeeds in both cases.
    for (const Case &c : {Case{{2023, 2, 13}, true}, Case{{2023, 2, 14}, false}}) {
        SCOPED_TRACE(c.version.toString(Qt::ISODate).toStdString());
        // The prompt collects texts for the whole test. Without clearing it, the warning of the
        // first round would be counted again in the second, which expects none.
        prompt.clear();
        db().exec(u"UPDATE Param SET DatVer = ?"_s, {QDateTime(c.version, QTime(0, 0))});
        const auto result = login(u"Novak"_s, u"Heslo1"_s);
        EXPECT_TRUE(result.user);
        EXPECT_EQ(prompt.texts().size(), c.warned ? 1 : 0);
        if (c.warned) {
            EXPECT_TRUE(prompt.lastText().startsWith(u"Verze Velmarisu není aktuální ("_s));
        }
    }
}

TEST_P(HandheldLoginTest, TheMachineListFollowsTheUsersRightsFilter)
{
    struct Case
    {
        QString name;
        QString password;
        QStringList machines;
    };
    // The seed also has a machine A3, marked out of service. It is expected in none of the lists,
    // although it would match Novak's filter.
    const QList<Case> cases{
        {u"Novak"_s, u"Heslo1"_s, {u"A1"_s, u"A2"_s}}, // "EvidCislo = 'A*'"
        {u"Admin"_s, u"Heslo4"_s, {u"A1"_s, u"A2"_s, u"B1"_s}},
        {u"Bezprav"_s, u"Heslo5"_s, {u"A1"_s, u"A2"_s, u"B1"_s}}, // no filter row
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const auto database = loggedIn(c.name, c.password);
        const auto rows = database->query(u"tblStroje"_s);
        QStringList machines;
        for (int i = 0; i < rows.count(); ++i)
            machines << rows.value(i, u"EvidCislo"_s).toString();
        // Compares the order too, so the query has to return the machines sorted by EvidCislo.
        EXPECT_EQ(machines, c.machines);
    }
}

TEST_P(HandheldLoginTest, TheRememberedUserLogsInByDeviceTokenUntilItIsVoid)
{
    // The login with a password is what leaves the token file behind; the logins without a
    // password below depend on it.
    ASSERT_TRUE(login(u"Novak"_s, u"Heslo1"_s).user);
    ASSERT_TRUE(QFileInfo::exists(tokenFile()));
    // Masks out the two read bits that matter; the result is 0 only when neither the group nor
    // others may read the file.
    EXPECT_EQ(QFileInfo(tokenFile()).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
    // The server's key of the tokens is its own: made at start, readable by nobody else.
    EXPECT_EQ(QFileInfo(server->configFile()).permissions() & (QFile::ReadGroup | QFile::ReadOther),
              0);
    // Without the requirement the remembered user needs no password.
    EXPECT_TRUE(login(u"novak"_s, {}, false, u"NOVAK"_s).user);
    // Another name than the remembered one still needs it.
    EXPECT_FALSE(login(u"Admin"_s, {}, false, u"Novak"_s).user);

    struct Case
    {
        QString change;
        QVariantList values;
        QString label;
    };
    // Each change makes the token void in its own way, and the label shows which check refused: a
    // new password reads as wrong credentials, while a block or a lost handheld mark gives its own
    // message.
    const QList<Case> voiding{
        {u"UPDATE Uis SET HESLO = ? WHERE KODUIS = 1"_s,
         {core::login::PasswordHash(1000).hash(u"NoveHeslo"_s)},
         u"Chybné uživatelské jméno nebo heslo!"_s},
        {u"UPDATE Uis SET Blokace = ? WHERE KODUIS = 1"_s, {true}, u"ZABLOKOVANÝ UŽIVATEL!!!"_s},
        {u"UPDATE Uis SET JeMobi = ? WHERE KODUIS = 1"_s, {false}, notHandheld},
    };
    for (const Case &c : voiding) {
        SCOPED_TRACE(c.change.toStdString());
        // Puts back all three columns, since the change of the previous round is still in the row.
        // Otherwise the JeMobi round would start with a blocked user and the login below would
        // fail.
        db().exec(u"UPDATE Uis SET HESLO = ?, Blokace = ?, JeMobi = ? WHERE KODUIS = 1"_s,
                  {core::login::PasswordHash(1000).hash(u"Heslo1"_s), false, true});
        // Logs in with the password again after the reset, so the round starts from a login that
        // works and the refusal can only come from the change.
        ASSERT_TRUE(login(u"Novak"_s, u"Heslo1"_s).user);
        db().exec(c.change, c.values);
        // An empty password with the requirement off and the same remembered name leaves the token
        // as the only proof.
        const auto result = login(u"Novak"_s, {}, false, u"Novak"_s);
        EXPECT_FALSE(result.user);
        EXPECT_EQ(result.errorLabel, c.label);
    }
}

TEST_P(HandheldLoginTest, NoPasswordOrHashReachesTheDeviceOrTheLog)
{
    writeDeviceSettings();
    core::ScriptedPrompt shellPrompt;
    handheld::shell::PocketaShell shell(settingsFile(), shellPrompt);
    shell.start();
    EXPECT_TRUE(shell.login(u"Novak"_s, u"Heslo1"_s).isEmpty());
    // Saves the settings before the files are read, so that whatever the shell stores after a
    // login is searched too.
    ASSERT_TRUE(shell.writeSettings());

    const QString storedHash = db().scalar(u"SELECT HESLO FROM Uis WHERE KODUIS = 1"_s).toString();
    // Collects the places where a secret could surface: the server's log, the files in the
    // directory of the settings, and the raw login reply with its device token.
    QStringList texts{server->log()};
    for (const QString &file : QDir(QFileInfo(settingsFile()).path()).entryList(QDir::Files)) {
        QFile f(QFileInfo(settingsFile()).dir().filePath(file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        texts << QString::fromUtf8(f.readAll());
    }
    // The login's own reply.
    const auto database = client();
    database->connectService();
    const auto reply = database->login(u"Novak"_s, u"Heslo1"_s, {});
    texts << QString::fromUtf8(QJsonDocument(reply.user).toJson()) << reply.deviceToken;
    for (const QString &text : texts) {
        EXPECT_FALSE(text.contains(u"Heslo1"_s));
        // Leaves out the first two fields between dollar signs and searches for the rest: of
        // "a$b$c$d" that is "c$d". If the stored value had fewer than three fields, the section
        // would be empty, contains() would be true and the test would fail instead of passing
        // unnoticed.
        EXPECT_FALSE(text.contains(storedHash.section(u'$', 2)));
        EXPECT_FALSE(text.contains(u"pbkdf2"_s));
    }
}

VELMARIS_INSTANTIATE_BACKENDS(HandheldLoginTest);

} // namespace
