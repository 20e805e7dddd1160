/*
 * Runs the nightly chain through its timer tick and checks which of its four steps start, in what
 * order and how often. SetUp makes the chain due at 9:05 for user 5 and replaces the four owner
 * callbacks with ones that write their names into steps. The tests then set the clock or the
 * settings, tick, and compare steps with the expected list. The batch and the MTBF import run
 * inside the tick, the planning and the mail only from the event loop after it, so the full list
 * needs processEvents.
 */
#include "JobsDatabase.h"

#include <QCoreApplication>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

class NightlyChainTest : public shelltest::JobsDatabaseTest
{
protected:
    void SetUp() override
    {
        JobsDatabaseTest::SetUp();
        // A skip in the base SetUp returns from that function only, so it has to be asked for here
        // before the database is touched.
        if (IsSkipped())
            return;
        db().exec(u"UPDATE Param SET SpustAutoPlan = ?, SpustAutoPlanUIS = 5, SpustAutoPlanV = ?, "
                  u"AutoDiag = ?, JeDavkaTxt = ?, CestaDG = 'C:\\dg', MTBFpath = 'C:\\mtbf.xls'"_s,
                  {true, QTime(9, 5), true, true});
        shell::jobs::JobOwners &owners = jobs->owners;
        owners.AutoImportDavkyDG = [this] { steps << u"batch"_s; };
        owners.mtbfImport = [this] {
            // The step is noted before the throw, so a failed import still counts in steps and the
            // failing case can expect all four names.
            steps << u"mtbf"_s;
            if (mtbfFails)
                throw std::runtime_error("MTBF sheet unreadable");
        };
        owners.autoPlanning = [this] { steps << u"planning"_s; };
        owners.belowMinimumMail = [this] { steps << u"below minimum"_s; };
    }

    // One tick of the timer and what it started after returning.
    bool tick()
    {
        const bool ran = jobs->nightly().PustPlanTimer();
        // Delivers what the tick left queued. Without it steps would end after "mtbf".
        QCoreApplication::processEvents();
        return ran;
    }

    QStringList steps;
    bool mtbfFails = false;
};

TEST_P(NightlyChainTest, RunsItsStepsInOrderOnceADayOnItsWorkstation)
{
    struct Case
    {
        const char *name;
        QString settings; // an UPDATE of Param for the case; empty: none
        QTime now;
        bool mtbfFails;
        // Expected steps. An empty list also means that the tick must return false.
        QStringList steps;
    };
    const QStringList all{u"batch"_s, u"mtbf"_s, u"planning"_s, u"below minimum"_s};
    // Each case differs from the fixture in one thing. The first one ticks at 9:05:40, so the
    // seconds do not matter, while 9:06 is already too late. A path of "C:" alone counts as no
    // MTBF file.
    const std::vector<Case> cases{
        {"every step", {}, QTime(9, 5, 40), false, all},
        {"MTBF fails, the chain goes on", {}, QTime(9, 5), true, all},
        {"no planning while a recalculation runs",
         u"UPDATE Param SET JeTransPlan = TRUE"_s,
         QTime(9, 5),
         false,
         {u"batch"_s, u"mtbf"_s, u"below minimum"_s}},
        {"no batch without its folder",
         u"UPDATE Param SET CestaDG = ''"_s,
         QTime(9, 5),
         false,
         {u"mtbf"_s, u"planning"_s, u"below minimum"_s}},
        {"no MTBF without a file after the drive",
         u"UPDATE Param SET MTBFpath = 'C:'"_s,
         QTime(9, 5),
         false,
         {u"batch"_s, u"planning"_s, u"below minimum"_s}},
        {"another user's workstation",
         u"UPDATE Param SET SpustAutoPlanUIS = 6"_s,
         QTime(9, 5),
         false,
         {}},
        {"switched off", u"UPDATE Param SET SpustAutoPlan = FALSE"_s, QTime(9, 5), false, {}},
        {"another minute", {}, QTime(9, 6), false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one date, and the chain runs once a day. Without forgetting the earlier
        // run, every case after the first would start nothing.
        registry->remove(u"Jobs"_s);
        QFile::remove(folder.filePath(u"Gridy/MTBFerror.log"_s));
        steps.clear();
        if (!c.settings.isEmpty())
            db().exec(c.settings);
        mtbfFails = c.mtbfFails;
        clock.set(QDateTime(QDate(2024, 3, 26), c.now));

        EXPECT_EQ(tick(), !c.steps.isEmpty());
        EXPECT_EQ(steps, c.steps);
        // The whole text is compared, which is why the file is removed before each case. The cause
        // of the failure is not in it; that goes to Jobs.log.
        EXPECT_EQ(fileText(u"Gridy/MTBFerror.log"_s),
                  c.mtbfFails ? u"26.03.2024 Error!!!\n"_s : QString());
        if (c.mtbfFails) {
            EXPECT_TRUE(fileText(u"Gridy/Jobs.log"_s).contains(u"MTBF sheet unreadable"_s));
        }
        // Restore the settings of the fixture.
        db().exec(
            u"UPDATE Param SET JeTransPlan = ?, CestaDG = 'C:\\dg', MTBFpath = 'C:\\mtbf.xls', "
            u"SpustAutoPlanUIS = 5, SpustAutoPlan = ?"_s,
            {false, true});
    }
}

TEST_P(NightlyChainTest, TwoTicksInTheMinuteRunItOnceAndTheNextDayAgain)
{
    clock.set(QDateTime(QDate(2024, 3, 26), QTime(9, 5, 0, 400)));
    EXPECT_TRUE(tick());
    // 59 seconds after the first tick but still 9:05, so the time matches again and only the
    // remembered run holds the chain back.
    clock.set(QDateTime(QDate(2024, 3, 26), QTime(9, 5, 59, 400)));
    EXPECT_FALSE(tick());
    EXPECT_EQ(steps.count(u"planning"_s), 1);

    // Nothing is cleared here: the new date alone makes the chain due again.
    clock.set(QDateTime(QDate(2024, 3, 27), QTime(9, 5, 10)));
    EXPECT_TRUE(tick());
    EXPECT_EQ(steps.count(u"planning"_s), 2);
}

// The planning starts after the tick returned, so the tick never waits for it.
TEST_P(NightlyChainTest, PlanningStartsAfterTheTick)
{
    // Calls the timer directly, since tick() would process the events and hide the split between
    // the two halves.
    EXPECT_TRUE(jobs->nightly().PustPlanTimer());
    EXPECT_EQ(steps, (QStringList{u"batch"_s, u"mtbf"_s}));
    QCoreApplication::processEvents();
    EXPECT_EQ(steps, (QStringList{u"batch"_s, u"mtbf"_s, u"planning"_s, u"below minimum"_s}));
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(NightlyChainTest);
