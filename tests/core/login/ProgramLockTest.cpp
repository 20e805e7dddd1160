#include "LoginDatabase.h"

#include "core/log/VypisLog.h"
#include "core/login/PasswordHash.h"
#include "core/login/ProgramLock.h"
#include "core/login/ProgramLockFile.h"
#include "core/login/ProgramLockMenu.h"
#include "core/login/ProgramUnlockLogic.h"
#include "core/login/ProgramUnlockUi.h"
#include "core/login/StartupProgramLock.h"
#include "core/login/UserAccounts.h"
#include "core/schema/TableDesigner.h"
#include "core/schema/tables/SchemaTables.h"
#include "core/text/CodePage1250.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace core::login;
using namespace Qt::StringLiterals;

namespace {

const QString alias = u"Data"_s;
const QString invalid = u"Chybné uživatelské jméno nebo heslo"_s;

// The lock's login window, scripted: OK is pressed with each pair in turn;
// `during` runs while the window is open.
class ScriptedUnlockUi : public ProgramUnlockUi
{
public:
    std::vector<std::pair<QString, QString>> presses;
    std::function<void()> during;
    int dialogs = 0;

    bool showUnlockDialog(ProgramUnlockLogic &logic) override
    {
        ++dialogs;
        if (during)
            during();
        for (const auto &[name, password] : presses) {
            switch (logic.pressOk(name, password)) {
            case ProgramUnlockLogic::Outcome::LoggedIn: return true;
            case ProgramUnlockLogic::Outcome::EndProgram: return false;
            case ProgramUnlockLogic::Outcome::Retry: break;
            }
        }
        return false; // cancelled
    }
};

class ProgramLockTest : public logintest::LoginDatabaseTest
{
protected:
    void SetUp() override
    {
        LoginDatabaseTest::SetUp();
        if (IsSkipped())
            return;
        core::log::VypisLog log;
        core::schema::TableDesigner(db(), *core::schema::findTable(u"ZamekG"_s),
                                    core::schema::allTables(), log)
            .makeTable();
        addUser({1, u"novak"_s, hashOf(u"Zamek123"_s), 1});
        addUser({2, u"svoboda"_s, hashOf(u"Jine456"_s), 2});
        addUser({3, u"stary"_s, u"Stare1x"_s}); // kept in clear by an older database
    }

    UserRow user(const QString &name) { return *UserAccounts(db()).findByName(name); }

    ProgramLockMenu menu()
    {
        ProgramLockMenu menu({db(), prompt, clock, hasher, ui, folder.path() + u'/', alias});
        menu.setDatabaseLabelChanged(
            [this](const ProgramLockMenu::DatabaseLabel &label) { labels.push_back(label); });
        return menu;
    }

    // Locks as the user, answering Yes and typing the time.
    void lockAs(const QString &name, std::optional<QString> time = u"10:15"_s)
    {
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        prompt.queueInput(std::move(time));
        menu().ZamknoutClick(user(name), true);
    }

    int lockRows() { return db().scalar(u"SELECT COUNT(*) FROM ZamekG"_s).toInt(); }
    QString storedLockPassword() { return db().scalar(u"SELECT Heslo FROM ZamekG"_s).toString(); }
    QString lockFilePath() const { return folder.filePath(u"Gridy/Data.zam"_s); }
    QStringList lockFileLines() const
    {
        QFile file(lockFilePath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return core::text::decodeCp1250(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    ScriptedUnlockUi ui;
    std::vector<ProgramLockMenu::DatabaseLabel> labels;
};

TEST_P(ProgramLockTest, LockingKeepsTheUsersHashAndWritesTheLockFile)
{
    lockAs(u"novak"_s);

    ASSERT_EQ(lockRows(), 1);
    const auto row = ProgramLock(db()).first();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->KdoZamkKod, 1);
    EXPECT_EQ(row->KdoZamkJmeno, u"novak"_s);
    EXPECT_EQ(row->KdoZamkCeleJmeno, u"novak Novák"_s);
    EXPECT_EQ(row->KdyZamknuto, clock.now());
    EXPECT_EQ(row->DoKdy, u"10:15"_s);
    EXPECT_TRUE(PasswordHash::isHash(storedLockPassword()));
    EXPECT_TRUE(PasswordHash::verify(u"Zamek123"_s, storedLockPassword()));

    EXPECT_EQ(
        lockFileLines(),
        (QStringList{u"1 novak Novák v 26.03.2024 9:05:00 (předpokládaný čas odemknutí v 10:15)"_s,
                     u"novak"_s}));
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels.back(),
              (ProgramLockMenu::DatabaseLabel{u"Databáze: Data je uzamčena!"_s, true}));
}

TEST_P(ProgramLockTest, TheUnlockTimeIsCutToFiveCharactersAndACancelledBoxStillLocks)
{
    const struct
    {
        std::optional<QString> typed;
        QString stored;
    } cases[] = {{std::nullopt, u""_s}, {u"10:15:30"_s, u"10:15"_s}, {u"11:00"_s, u"11:00"_s}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.value_or(u"<cancelled>"_s).toStdString());
        db().exec(u"DELETE FROM ZamekG"_s);
        QFile::remove(lockFilePath());
        lockAs(u"novak"_s, c.typed);
        ASSERT_EQ(lockRows(), 1);
        EXPECT_EQ(ProgramLock(db()).first()->DoKdy, c.stored);
        ASSERT_FALSE(lockFileLines().isEmpty());
        EXPECT_TRUE(lockFileLines().first().endsWith(u" (předpokládaný čas odemknutí v "_s
                                                     + c.stored + u')'));
    }
}

TEST_P(ProgramLockTest, RefusalsLeaveTheProgramUnlocked)
{
    menu().ZamknoutClick(user(u"novak"_s), false);
    EXPECT_EQ(prompt.lastText(),
              u"Nemáte přiděleno právo na Zamykání/odemykání Velmarisu!\n"
              "Požádejte správce programu o přidělení práva."_s);

    prompt.queueAnswer(core::Prompt::Answer::No);
    menu().ZamknoutClick(user(u"novak"_s), true);

    EXPECT_EQ(lockRows(), 0);
    EXPECT_FALSE(QFile::exists(lockFilePath()));
    EXPECT_TRUE(labels.empty());
}

TEST_P(ProgramLockTest, TheMenuItemLocksOnlyForARoleWithTheLockRight)
{
    // Role 1 may lock, role 2 has a row without the right.
    db().exec(u"INSERT INTO Rights (TYPUIS, Zamek) VALUES (?, ?)"_s, {1, true});
    db().exec(u"INSERT INTO Rights (TYPUIS, Zamek) VALUES (?, ?)"_s, {2, false});

    menu().ZamknoutClick(u"SVOBODA"_s);
    EXPECT_EQ(lockRows(), 0);
    EXPECT_EQ(prompt.lastText(),
              u"Nemáte přiděleno právo na Zamykání/odemykání Velmarisu!\n"
              "Požádejte správce programu o přidělení práva."_s);

    prompt.clear();
    menu().ZamknoutClick(u"nikdo"_s);
    EXPECT_TRUE(prompt.shown().isEmpty());

    prompt.queueAnswer(core::Prompt::Answer::Yes);
    prompt.queueInput(u"10:15"_s);
    menu().ZamknoutClick(u"novak"_s);
    ASSERT_EQ(lockRows(), 1);
    EXPECT_EQ(ProgramLock(db()).first()->KdoZamkKod, 1);
}

TEST_P(ProgramLockTest, LockingTwiceIsTheDatabasesDuplicateKeyAndNothingElse)
{
    lockAs(u"novak"_s);
    prompt.clear();
    lockAs(u"NOVAK"_s); // the same login name in other letters is the same user

    EXPECT_EQ(lockRows(), 1);
    ASSERT_FALSE(prompt.shown().isEmpty());
    EXPECT_EQ(prompt.shown().last().icon, core::Prompt::Icon::Error);
    EXPECT_EQ(lockFileLines().size(), 2);
}

TEST_P(ProgramLockTest, WithoutAGridyFolderTheDatabaseLockStandsAlone)
{
    QFile blocker(folder.filePath(u"Gridy"_s)); // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    lockAs(u"novak"_s);

    EXPECT_EQ(lockRows(), 1);
    EXPECT_EQ(prompt.lastText(), u"Nelze vytvořit adresář Gridy!"_s);
    EXPECT_TRUE(labels.empty());
}

TEST_P(ProgramLockTest, APasswordKeptInClearIsLockedAsAHash)
{
    lockAs(u"stary"_s);

    EXPECT_NE(storedLockPassword(), u"Stare1x"_s);
    EXPECT_TRUE(ProgramLock(db()).checkPassword(u"stary"_s, u"Stare1x"_s));
}

TEST_P(ProgramLockTest, OnlyTheLockingUsersNameWithThePasswordOfTheMomentUnlocks)
{
    lockAs(u"novak"_s);
    // The locking user changes his password after locking.
    UserAccounts(db()).changePassword(1, u"Nove789"_s, clock.today(), false, hasher);

    const struct
    {
        const char *what;
        std::vector<std::pair<QString, QString>> presses;
        bool unlocked;
        int failures;
    } cases[] = {
        {"another user with his own password", {{u"svoboda"_s, u"Jine456"_s}}, false, 1},
        {"the locking user's current password", {{u"novak"_s, u"Nove789"_s}}, false, 1},
        {"three wrong passwords end the program",
         {{u"novak"_s, u"x"_s},
          {u"novak"_s, u"y"_s},
          {u"novak"_s, u"z"_s},
          {u"novak"_s, u"Zamek123"_s}},
         false,
         3},
        {"the password of the moment, name in other letters",
         {{u"Novak"_s, u"x"_s}, {u"NOVAK"_s, u"Zamek123"_s}},
         true,
         1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        prompt.clear();
        labels.clear();
        ui.presses = c.presses;

        EXPECT_EQ(menu().OdemknoutClick(), c.unlocked);

        EXPECT_EQ(prompt.texts().count(invalid), c.failures);
        EXPECT_EQ(lockRows(), c.unlocked ? 0 : 1);
        EXPECT_EQ(QFile::exists(lockFilePath()), !c.unlocked);
        if (c.unlocked)
            EXPECT_EQ(labels.back(), (ProgramLockMenu::DatabaseLabel{u"Databáze: Data"_s, false}));
        else
            EXPECT_TRUE(labels.empty());
    }
}

TEST_P(ProgramLockTest, ALockRowHoldingClearTextUnlocksWithNothing)
{
    db().exec(
        u"INSERT INTO ZamekG (JeZamek, Heslo, KdoZamkKod, KdoZamkJmeno) VALUES (?, ?, ?, ?)"_s,
        {true, u"Zamek123"_s, 1, u"novak"_s});

    EXPECT_FALSE(ProgramLock(db()).checkPassword(u"novak"_s, u"Zamek123"_s));
}

TEST_P(ProgramLockTest, ALockedProgramRefusesAnotherUserAtStartUp)
{
    lockAs(u"novak"_s);
    prompt.clear();
    StartupProgramLock startup(db(), prompt, ui, folder.path() + u'/', alias);
    ui.presses = {{u"svoboda"_s, u"Jine456"_s}};
    ui.during = [&] { EXPECT_TRUE(startup.ZadejZamek().isActive()); };

    EXPECT_FALSE(startup.check());

    ASSERT_FALSE(prompt.shown().isEmpty());
    EXPECT_EQ(prompt.shown().first().text,
              u"Velmaris je nyní uzamčen pro přihlašování nových uživatelů\n"
              "Zamkl ho uživatel: 1 novak Novák v 26.03.2024 9:05:00\n"
              "Předpokládaný čas odemknutí v 10:15\n"
              "Zadejte heslo pro odemknutí a vstup."_s);
    EXPECT_EQ(lockRows(), 1);
}

TEST_P(ProgramLockTest, TheLockingUserGetsInAtStartUpAndChoosesWhetherToUnlock)
{
    lockAs(u"novak"_s);
    for (const auto answer : {core::Prompt::Answer::No, core::Prompt::Answer::Yes}) {
        SCOPED_TRACE(answer == core::Prompt::Answer::Yes ? "unlock" : "keep the lock");
        StartupProgramLock startup(db(), prompt, ui, folder.path() + u'/', alias);
        ui.presses = {{u"novak"_s, u"Zamek123"_s}};
        prompt.queueAnswer(answer);

        EXPECT_TRUE(startup.check());

        EXPECT_FALSE(startup.ZadejZamek().isActive());
        EXPECT_EQ(prompt.lastText(), u"Chcete Velmaris nyní odemknout?"_s);
        EXPECT_EQ(lockRows(), answer == core::Prompt::Answer::Yes ? 0 : 1);
    }
    EXPECT_FALSE(QFile::exists(lockFilePath()));
}

TEST_P(ProgramLockTest, TheStartUpLockTimerEndsTheProgramEvenWhenTheLoginPassesLate)
{
    lockAs(u"novak"_s);
    StartupProgramLock startup(db(), prompt, ui, folder.path() + u'/', alias);
    int ended = 0;
    QObject::connect(&startup, &StartupProgramLock::endProgram, [&] { ++ended; });
    EXPECT_EQ(startup.ZadejZamek().interval(), 30000);
    EXPECT_TRUE(startup.ZadejZamek().isSingleShot());
    ui.presses = {{u"novak"_s, u"Zamek123"_s}};
    ui.during = [&] { startup.ZadejZamekTimer(); };
    prompt.queueAnswer(core::Prompt::Answer::No);

    EXPECT_FALSE(startup.check());
    EXPECT_EQ(ended, 1);
}

TEST_P(ProgramLockTest, AnUnlockedProgramStartsWithoutQuestions)
{
    StartupProgramLock startup(db(), prompt, ui, folder.path() + u'/', alias);

    EXPECT_TRUE(startup.check());
    EXPECT_EQ(ui.dialogs, 0);
    EXPECT_TRUE(prompt.shown().isEmpty());
}

TEST(ProgramLockFile, AnAliasStaysInsideTheGridyFolder)
{
    for (const QString &name : {u"Data"_s, u"../../etc/x"_s, u"a\\..\\b"_s, u"/abs"_s}) {
        SCOPED_TRACE(name.toStdString());
        const QFileInfo file(ProgramLockFile(u"/base/"_s, name).path());
        EXPECT_EQ(file.absolutePath(), u"/base/Gridy"_s);
        EXPECT_TRUE(file.fileName().endsWith(u".zam"_s));
    }
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(ProgramLockTest);
