/*
 * Checks which day a backup is expected on, whether a zip file of that day is found, and how the
 * settings are stored per user and for the installation. The plain tests call the date rule
 * directly; the others need a database, a temporary backup folder and a clock fixed on a Monday
 * morning. Each check reads its settings from Param and UisParam when it is built, so rows have to
 * be in place before that.
 */
#include "DatabaseTest.h"
#include "MakeTables.h"

#include "admin/directory/BackupCheck.h"
#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

using admin::directory::BackupCheck;

// Monday 2025-03-17.
const QDate monday(2025, 3, 17);

// Days are numbered as in QDate, 1 for Monday to 7 for Sunday, and stored from index 0, so
// days({5}) sets element 4. A 0 or an 8 would fall outside the seven elements.
BackupCheck::Weekdays days(std::initializer_list<int> set)
{
    BackupCheck::Weekdays weekdays{};
    for (int day : set)
        weekdays[day - 1] = true;
    return weekdays;
}

// Today never counts when a weekday is set: on a Monday with only Monday set the answer is 7, not
// 0. The result is 0 only in the case with no weekday at all.
TEST(BackupCheckDays, ExpectsTheLastWeekdayWithABackup)
{
    const struct
    {
        const char *name;
        QDate today;
        BackupCheck::Weekdays weekdays;
        int daysBack;
    } cases[] = {
        {"Monday, Friday only: last Friday", monday, days({5}), 3},
        {"Monday, Monday only: a week ago, not today", monday, days({1}), 7},
        {"no weekday: today", monday, days({}), 0},
        {"Monday, working days: Friday", monday, days({1, 2, 3, 4, 5}), 3},
        {"Tuesday, working days: yesterday", monday.addDays(1), days({1, 2, 3, 4, 5}), 1},
        {"Sunday, every day: yesterday", monday.addDays(6), days({1, 2, 3, 4, 5, 6, 7}), 1},
        {"Saturday, Sunday only: six days back", monday.addDays(5), days({7}), 6},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BackupCheck::daysBack(c.today, c.weekdays), c.daysBack);
    }
}

class BackupCheckTest : public testsupport::DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (IsSkipped())
            return;
        testsupport::makeTables(db(), {u"Param"_s, u"Uis"_s, u"UisParam"_s});
        // Friday is the one weekday set, so with the clock on Monday 17 March the expected date is
        // 14 March, three days back.
        db().exec(u"INSERT INTO Param (CestaZal, ZalPa) VALUES (?, ?)"_s, {folder.path(), true});
        db().exec(u"INSERT INTO Uis (KODUIS, JMENOUIS, TypUIS) VALUES (1, 'MASTER', 1)"_s);
        db().exec(u"INSERT INTO Uis (KODUIS, JMENOUIS, TypUIS) VALUES (2, 'ADAM', 2)"_s);
        // Both users have the switch on, so the start-up test can tell them apart by TypUIS alone.
        db().exec(u"INSERT INTO UisParam (KodUIS, KontrZal) VALUES (1, ?)"_s, {true});
        db().exec(u"INSERT INTO UisParam (KodUIS, KontrZal) VALUES (2, ?)"_s, {true});
    }

    void writeZip(const QString &name, const QDateTime &lastWrite)
    {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("PK");
        // The bytes must reach the file before its time is set; a buffered write coming later
        // would replace the time with the current one.
        file.flush();
        ASSERT_TRUE(file.setFileTime(lastWrite, QFileDevice::FileModificationTime));
    }

    QTemporaryDir folder;
    core::FixedClock clock{QDateTime(monday, QTime(7, 30))};
    core::ScriptedPrompt prompt;
};

TEST_P(BackupCheckTest, AFileWrittenAnyTimeOnTheExpectedDayCounts)
{
    const QDate friday = monday.addDays(-3);
    const struct
    {
        const char *name;
        QDateTime written;
        bool found;
    } cases[] = {
        {"early on Friday", QDateTime(friday, QTime(0, 5)), true},
        {"late on Friday", QDateTime(friday, QTime(23, 0)), true},
        {"at noon on Friday", QDateTime(friday, QTime(12, 0)), true},
        {"late on Thursday", QDateTime(friday.addDays(-1), QTime(23, 59)), false},
        {"early on Saturday", QDateTime(friday.addDays(1), QTime(0, 1)), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The files of the previous case go first, otherwise a zip dated Friday could satisfy a
        // case that expects nothing.
        for (const QString &old : QDir(folder.path()).entryList(QDir::Files))
            QFile::remove(folder.filePath(old));
        writeZip(u"zaloha.ZIP"_s, c.written);
        // This file is dated on the expected Friday in all cases but is no zip, so it must neither
        // count as a backup nor appear in files().
        writeZip(u"notes.txt"_s, QDateTime(friday, QTime(10, 0)));
        prompt.clear();
        int beeps = 0;
        BackupCheck check(db(), clock, prompt, 1);
        check.beep = [&beeps] { ++beeps; };
        check.check();
        EXPECT_EQ(check.found(), c.found);
        EXPECT_EQ(check.expectedDate(), friday);
        EXPECT_EQ(check.files(), QStringList{u"zaloha.ZIP"_s});
        // A missing backup gives one beep and one warning; a found one gives neither.
        EXPECT_EQ(beeps, c.found ? 0 : 1);
        if (c.found) {
            EXPECT_TRUE(prompt.shown().isEmpty());
        } else {
            ASSERT_EQ(prompt.shown().size(), 1);
            EXPECT_TRUE(prompt.lastText().startsWith(u"Záloha ze dne "_s));
            EXPECT_EQ(prompt.shown().first().icon, core::Prompt::Icon::Warning);
        }
    }
}

TEST_P(BackupCheckTest, AnEmptyFolderSettingChecksNothingAndSaysNothing)
{
    db().exec(u"UPDATE Param SET CestaZal = NULL"_s);
    BackupCheck check(db(), clock, prompt, 1);
    int beeps = 0;
    check.beep = [&beeps] { ++beeps; };
    check.check();
    EXPECT_FALSE(check.found());
    EXPECT_TRUE(check.files().isEmpty());
    EXPECT_TRUE(prompt.shown().isEmpty());
    EXPECT_EQ(beeps, 0);
}

TEST_P(BackupCheckTest, StoresTheFolderAtOnceAndTheRestOnSave)
{
    QTemporaryDir other;
    BackupCheck check(db(), clock, prompt, 2);
    // Element 4 is Friday, read from ZalPa, which SetUp stored as true.
    EXPECT_TRUE(check.weekdays[4]);
    EXPECT_TRUE(check.checkAtStart);
    check.setFolder(other.path());
    EXPECT_EQ(db().scalar(u"SELECT CestaZal FROM Param"_s).toString(), other.path());
    check.weekdays = days({2, 6});
    check.checkAtStart = false;
    // The folder is already stored at this point while Friday is still set in the table: the
    // weekdays wait for save().
    EXPECT_TRUE(db().scalar(u"SELECT ZalPa FROM Param"_s).toBool()) << "not before OK";
    check.save();
    // A new object reads the tables again, so these checks see what was stored and not what the
    // first object holds.
    const BackupCheck again(db(), clock, prompt, 2);
    EXPECT_EQ(again.weekdays, days({2, 6}));
    EXPECT_FALSE(again.checkAtStart);
    EXPECT_TRUE(BackupCheck(db(), clock, prompt, 1).checkAtStart) << "another user's switch";
}

TEST_P(BackupCheckTest, RunsAtStartForAdministratorsWithTheSwitchOnly)
{
    EXPECT_TRUE(BackupCheck(db(), clock, prompt, 1).runsAtStart());
    EXPECT_FALSE(BackupCheck(db(), clock, prompt, 2).runsAtStart()) << "not an administrator";
    db().exec(u"UPDATE UisParam SET KontrZal = ? WHERE KodUIS = 1"_s, {false});
    EXPECT_FALSE(BackupCheck(db(), clock, prompt, 1).runsAtStart()) << "switch off";
}

// Gives the TEST_P cases their backends to run on. The BackupCheckDays test above is a plain TEST
// and runs once, without a database.
VELMARIS_INSTANTIATE_BACKENDS(BackupCheckTest);

} // namespace
