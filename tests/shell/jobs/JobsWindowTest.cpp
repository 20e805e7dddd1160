#include "../ShellDatabase.h"

#include "core/app/AppContext.h"
#include "core/app/Texts.h"
#include "shell/forms/TfrmMain.h"
#include "shell/jobs/BackgroundJobs.h"

#include <QSettings>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

class JobsWindowTest : public shelltest::ShellDatabaseTest
{ };

// The jobs follow the main window's timers: on with them after the start-up
// and a re-login, off when the window stops them.
TEST_P(JobsWindowTest, TheWindowsTimersSwitchTheJobs)
{
    createTables({u"Param"_s, u"Uis"_s, u"UisParam"_s, u"UiStRightFiltry"_s, u"Rights"_s,
                  u"MenuRights"_s, u"Hlaseni"_s, u"LUDROWparam"_s});
    db().exec(u"UPDATE Param SET HlasExp = ?, HlasExpUIS = 1, HlasExpInt = 30"_s, {true});
    QTemporaryDir folder;
    QSettings registry(folder.filePath(u"registry.ini"_s), QSettings::IniFormat);
    core::Texts texts;
    core::AppContext context{db(), registry, texts,  clock, prompt, folder.path() + u'/',
                             {},   true,     nullptr};
    shell::TfrmMain frmMain(context);
    frmMain.login(1, 1);
    shell::jobs::BackgroundJobs jobs(context, frmMain.shell());
    jobs.attach(*frmMain.TimerHlas(), *frmMain.TimerMail());
    QObject::connect(&frmMain, &shell::TfrmMain::timersStarted, &jobs,
                     &shell::jobs::BackgroundJobs::start);
    QObject::connect(&frmMain, &shell::TfrmMain::timersStopped, &jobs,
                     &shell::jobs::BackgroundJobs::stop);

    frmMain.startTimers(60000, false);
    EXPECT_TRUE(jobs.isRunning());
    EXPECT_TRUE(jobs.Timer1().isActive());
    EXPECT_TRUE(jobs.ExpProstoj().isActive());
    EXPECT_EQ(jobs.HlasExp().interval(), 30 * 60000);
    {
        shell::jobs::BackgroundJobs::Pause pause(jobs);
        EXPECT_FALSE(frmMain.TimerHlas()->isActive());
    }
    EXPECT_TRUE(frmMain.TimerHlas()->isActive());

    frmMain.stopTimers();
    EXPECT_FALSE(jobs.isRunning());
    EXPECT_FALSE(jobs.Timer1().isActive());
    EXPECT_FALSE(jobs.HlasExp().isActive());
}

INSTANTIATE_TEST_SUITE_P(Sqlite, JobsWindowTest, ::testing::Values(core::db::Backend::Sqlite),
                         ::testsupport::backendName);

} // namespace
