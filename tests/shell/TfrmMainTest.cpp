#include "ShellDatabase.h"

#include "core/app/AppContext.h"
#include "core/app/Texts.h"
#include "shell/forms/TfrmMain.h"

#include <QAction>
#include <QDialog>
#include <QPointer>
#include <QTimer>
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
    window.shell().screens.addCommand(u"Kartastroje1"_s, [] {});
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

TEST_P(TfrmMainTest, ARegisterOpensOnceAndIsRaisedWhenOpenedAgain)
{
    shell::TfrmMain window(*context);
    int created = 0;
    window.shell().screens.add({u"TfrmStroje"_s, core::ScreenKind::EntityRegister, u"Kartastroje1"_s,
                                [&](const core::ScreenCall &) {
                                    ++created;
                                    return new QWidget;
                                },
                                {}});
    window.login(1, 1);
    window.findChild<QAction *>(u"Kartastroje1"_s)->trigger();
    QWidget *first = window.windowHost().openRegister(u"TfrmStroje"_s);
    ASSERT_TRUE(first);
    first->showMinimized();
    window.findChild<QAction *>(u"Kartastroje1"_s)->trigger();
    EXPECT_EQ(created, 1);
    EXPECT_EQ(window.windowHost().openRegister(u"TfrmStroje"_s), first);
    EXPECT_FALSE(first->isMinimized()) << "opened again, the register comes back";
    EXPECT_FALSE(first->isModal());
    EXPECT_EQ(first->parent(), &window);
}

TEST_P(TfrmMainTest, AModalScreenIsOwnedByTheMainWindowFreedOnCloseAndKnowsItCameFromTheMenu)
{
    shell::TfrmMain window(*context);
    QPointer<QDialog> shown;
    QList<bool> flagWhileShown;
    window.shell().screens.add({u"TfrmCisPrior"_s, core::ScreenKind::CodeList, u"Priority1"_s,
                                [&](const core::ScreenCall &call) {
                                    auto *dialog = new QDialog(call.owner);
                                    shown = dialog;
                                    QTimer::singleShot(0, dialog, [&, dialog] {
                                        flagWhileShown << window.shell().state.OtevrenoZMenu;
                                        EXPECT_TRUE(dialog->isModal());
                                        EXPECT_EQ(dialog->parent(), &window);
                                        dialog->accept();
                                    });
                                    return dialog;
                                },
                                {}});
    window.login(1, 1);
    window.findChild<QAction *>(u"Priority1"_s)->trigger();
    EXPECT_TRUE(shown.isNull()) << "freed as soon as it closed";
    EXPECT_TRUE(window.shell().screens.open(u"TfrmCisPrior"_s));
    EXPECT_EQ(flagWhileShown, (QList<bool>{true, false}));
    EXPECT_FALSE(window.shell().state.OtevrenoZMenu);
}

INSTANTIATE_TEST_SUITE_P(Sqlite, TfrmMainTest, ::testing::Values(core::db::Backend::Sqlite), ::testsupport::backendName);

} // namespace
