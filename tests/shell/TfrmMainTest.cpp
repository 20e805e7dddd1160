#include "ShellDatabase.h"

#include "core/app/AppContext.h"
#include "core/app/Texts.h"
#include "shell/forms/TfrmMain.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace {

class TfrmMainTest : public shelltest::ShellDatabaseTest
{
protected:
    void SetUp() override
    {
        ShellDatabaseTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"Param"_s, u"Uis"_s, u"UisParam"_s, u"UiStRightFiltry"_s, u"Rights"_s, u"MenuRights"_s});
        db().exec(u"INSERT INTO Uis (KODUIS, JMENOUIS, CELEJMENO, TypUIS) VALUES (1, 'MASTER', 'Správce', 1)"_s);
        db().exec(u"INSERT INTO UisParam (KodUIS) VALUES (1)"_s);
        db().exec(u"INSERT INTO Rights (TYPUIS, mniServis, mniStroje, mniUdrzba) VALUES (1, ?, ?, ?)"_s,
                  {true, true, true});
        registry = std::make_unique<QSettings>(folder.filePath(u"registry.ini"_s), QSettings::IniFormat);
        context = std::make_unique<core::AppContext>(
            core::AppContext{db(), *registry, texts, clock, prompt, folder.path() + u'/', {}, true, nullptr});
    }

    QTemporaryDir folder;
    std::unique_ptr<QSettings> registry;
    core::Texts texts;
    std::unique_ptr<core::AppContext> context;
};

TEST_P(TfrmMainTest, ShowsMenusToolbarAndLoggedUsersAfterLogin)
{
    shell::TfrmMain window(*context);
    window.shell().commands.add(u"Kartastroje1"_s, [] {});
    window.login(1, 1);
    window.shell().setLoggedUserCount(3);
    window.show();

    EXPECT_EQ(window.lPrihlUIS()->text(), u"Přihlášeno uživatelů : 3"_s);
    EXPECT_GE(window.menuBar()->actions().size(), 10);
    auto *card = window.findChild<QAction *>(u"Kartastroje1"_s);
    auto *kinds = window.findChild<QAction *>(u"Stupndrby1"_s);
    ASSERT_TRUE(card && kinds);
    EXPECT_TRUE(card->isEnabled());
    EXPECT_FALSE(kinds->isEnabled()) << "a screen not built yet is disabled";
    EXPECT_TRUE(window.findChild<QAction *>(u"Anglictina"_s)->isEnabled());
    EXPECT_FALSE(window.SMToolbar1()->actions().isEmpty());

    const int height = window.height();
    window.ProgressPanelShow();
    window.ProgressPanelShow();
    EXPECT_TRUE(window.progressPanelWidget()->isVisibleTo(&window));
    window.ProgressPanelHide();
    EXPECT_EQ(window.height(), height);
    EXPECT_FALSE(window.progressPanelWidget()->isVisibleTo(&window));

    const QPixmap shot = window.grab();
    EXPECT_FALSE(shot.isNull());
    const QString path = qEnvironmentVariable("VELMARIS_SCREENSHOT");
    if (!path.isEmpty()) {
        EXPECT_TRUE(shot.save(path, "PNG"));
    }
}

TEST_P(TfrmMainTest, LanguageItemSwitchesTheWindowToEnglish)
{
    shell::TfrmMain window(*context);
    window.login(1, 1);
    window.findChild<QAction *>(u"Anglictina"_s)->trigger();
    EXPECT_EQ(window.findChild<QAction *>(u"KonecP"_s)->text(), u"Exit"_s);
    EXPECT_EQ(window.lPrihlUIS()->text(), u"Logged-in users : 0"_s);
    window.findChild<QAction *>(u"Cestina"_s)->trigger();
    EXPECT_EQ(window.findChild<QAction *>(u"KonecP"_s)->text(), u"Konec"_s);
}

INSTANTIATE_TEST_SUITE_P(Sqlite, TfrmMainTest, ::testing::Values(core::db::Backend::Sqlite), ::testsupport::backendName);

} // namespace
