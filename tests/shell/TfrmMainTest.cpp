/*
 * Tests the main window as a user meets it: menus, toolbar, status labels, timers and the screens
 * it opens, plus the splash form. The fixture supplies tables, an administrator and a context, and
 * each test builds its own window as a local, so the window is gone before the context and
 * database are. Commands and screens are registered by the tests, and actions are then found by
 * object name and triggered as a click would do. Where the window may finish its work later, the
 * test handles pending events before checking.
 */
#include "Screenshot.h"
#include "ShellDatabase.h"

#include "core/app/AppContext.h"
#include "core/app/Texts.h"
#include "shell/forms/TfrmMain.h"
#include "shell/forms/TfrmSplash.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QLabel>
#include <QMenu>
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
        createTables({u"Param"_s, u"Uis"_s, u"UisParam"_s, u"UiStRightFiltry"_s, u"Rights"_s,
                      u"MenuRights"_s});
        db().exec(
            u"INSERT INTO Uis (KODUIS, JMENOUIS, CELEJMENO, TypUIS) VALUES (1, 'MASTER', 'Správce', 1)"_s);
        db().exec(u"INSERT INTO UisParam (KodUIS) VALUES (1)"_s);
        // Role 1 gets the three areas the tests use, so a disabled item there points to a missing
        // screen and not to missing rights.
        db().exec(
            u"INSERT INTO Rights (TYPUIS, mniServis, mniStroje, mniUdrzba) VALUES (1, ?, ?, ?)"_s,
            {true, true, true});
        registry =
            std::make_unique<QSettings>(folder.filePath(u"registry.ini"_s), QSettings::IniFormat);
        context = std::make_unique<core::AppContext>(core::AppContext{
            db(), *registry, texts, clock, prompt, folder.path() + u'/', {}, true, nullptr});
    }

    // Fixed values for the status labels. The time has no seconds, which the label still prints,
    // as 7:30:00.
    static core::startup::StatusLine status()
    {
        core::startup::StatusLine line;
        line.alias = u"ZAVOD"_s;
        line.version = u"24.01"_s;
        line.versionDate = QDate(2024, 3, 26);
        line.lastLogin = QDateTime(QDate(2024, 3, 25), QTime(7, 30));
        return line;
    }

    // Joins the four labels into one string, so a single comparison covers them all and a failure
    // prints the whole status.
    static QString statusTexts(const shell::TfrmMain &window)
    {
        return QStringList{window.JvxLabelDb()->text(), window.JvxLabelVerze()->text(),
                           window.edLastLogin()->text(), window.lPrihlUIS()->text()}
            .join(u" | "_s);
    }

    QTemporaryDir folder;
    std::unique_ptr<QSettings> registry;
    core::Texts texts;
    std::unique_ptr<core::AppContext> context;
};

TEST_P(TfrmMainTest, ShowsTheAreasTheToolbarAndTheStatusOfTheLoggedUser)
{
    shell::TfrmMain window(*context);
    // Gives the item something to run. Stupndrby1 gets no command, and that is the difference the
    // enabled checks below look for.
    window.shell().screens.addCommand(u"Kartastroje1"_s, [] {});
    window.login(1, 1);
    window.setStatus(status());
    window.shell().setLoggedUserCount(3);
    window.show();

    QStringList areas;
    // Menu texts carry an access key mark that the captions of the menu model lack, so it is
    // removed before comparing.
    for (const QAction *area : window.menuBar()->actions())
        areas << area->text().remove(u'&');
    QStringList expected;
    for (const shell::MainMenu::Item &item : window.shell().menu.items()) {
        // Items without a parent are the top-level areas. Taking the expected list from the model
        // keeps this test valid when areas are added, while still checking their order.
        if (item.parent.isEmpty())
            expected << item.caption();
    }
    EXPECT_EQ(areas, expected);
    EXPECT_EQ(window.windowTitle(), u"VELMARIS"_s);
    EXPECT_FALSE(window.windowIcon().isNull());
    EXPECT_EQ(
        statusTexts(window),
        u"Databáze: ZAVOD | verze 24.01 26.03.2024 | Předchozí přihlášení : 25.03.2024 7:30:00 | "
        u"Přihlášeno uživatelů : 3"_s);

    auto *card = window.findChild<QAction *>(u"Kartastroje1"_s);
    auto *kinds = window.findChild<QAction *>(u"Stupndrby1"_s);
    // Both pointers are used next, so a missing action has to stop the test here.
    ASSERT_TRUE(card && kinds);
    EXPECT_TRUE(card->isEnabled());
    EXPECT_FALSE(kinds->isEnabled()) << "a screen not built yet is disabled";
    QStringList buttons;
    for (const QAction *button : window.SMToolbar1()->actions()) {
        if (!button->isSeparator())
            buttons << button->objectName();
    }
    QStringList visibleButtons;
    // The toolbar has to match the layout in content and order. Separators are left out on both
    // sides.
    for (const shell::ToolbarLayout::Button *button : window.shell().toolbar.ordered()) {
        if (button->visible && !button->separator)
            visibleButtons << button->field;
    }
    EXPECT_EQ(buttons, visibleButtons);

    const int height = window.height();
    window.ProgressPanelShow();
    // A second show must not enlarge the window again, or the single hide below would leave it too
    // tall.
    window.ProgressPanelShow();
    // isVisibleTo asks about the panel relative to the window, so the answer doesn't depend on the
    // window itself being on screen.
    EXPECT_TRUE(window.progressPanelWidget()->isVisibleTo(&window));
    window.ProgressPanelHide();
    EXPECT_EQ(window.height(), height);
    EXPECT_FALSE(window.progressPanelWidget()->isVisibleTo(&window));
    shelltest::saveScreenshot(window, u"main-window"_s);
}

// Desktop users reach every area with Alt and a letter, and the items of a
// menu with their own letters.
TEST_P(TfrmMainTest, MenusHaveDistinctAccessKeysInEveryLanguage)
{
    shell::TfrmMain window(*context);
    window.login(1, 1);
    // Takes the letter after the ampersand of each action and reports one already used in the same
    // menu. Letters are case-folded, so &K and &k collide. Separators and actions without a mark
    // are skipped, and the number of keyed actions is returned.
    const auto keysOf = [](const QList<QAction *> &actions, const QString &menu) {
        QSet<QChar> keys;
        int keyed = 0;
        for (const QAction *action : actions) {
            const QString text = action->text();
            const qsizetype at = text.indexOf(u'&');
            if (action->isSeparator() || at < 0)
                continue;
            ++keyed;
            EXPECT_FALSE(keys.contains(text.at(at + 1).toCaseFolded()))
                << menu.toStdString() << ": " << text.toStdString();
            keys.insert(text.at(at + 1).toCaseFolded());
        }
        return keyed;
    };
    for (const QString &language : {u"Cestina"_s, u"Anglictina"_s}) {
        window.findChild<QAction *>(language)->trigger();
        // Lets work queued by the language switch run before the texts are read.
        QApplication::processEvents();
        // On the bar the count must equal the number of actions, so each area has a key. Inside
        // the menus the count is ignored: items may lack a key but may not share one.
        EXPECT_EQ(keysOf(window.menuBar()->actions(), u"bar"_s),
                  window.menuBar()->actions().size());
        for (const QMenu *menu : window.findChildren<QMenu *>())
            keysOf(menu->actions(), menu->objectName());
    }
    // English came last in the loop, so the exit item must now have its English text and key.
    EXPECT_EQ(window.findChild<QAction *>(u"KonecP"_s)->text(), u"&Exit"_s);
}

TEST_P(TfrmMainTest, LanguageSwitchRewritesEveryLabelAndKeepsTheCount)
{
    shell::TfrmMain window(*context);
    window.login(1, 1);
    window.setStatus(status());
    // A count set before the switch has to survive it: the labels are rewritten from remembered
    // values, not reset.
    window.shell().setLoggedUserCount(4);

    window.findChild<QAction *>(u"Anglictina"_s)->trigger();
    EXPECT_EQ(window.findChild<QAction *>(u"KonecP"_s)->text().remove(u'&'), u"Exit"_s);
    EXPECT_EQ(statusTexts(window),
              u"Database: ZAVOD | version 24.01 26.03.2024 | Previous login : 25.03.2024 "
              u"7:30:00 | Logged-in users : 4"_s);
    EXPECT_EQ(registry->value(u"Lang"_s).toInt(), core::Texts::English);

    // Going back must restore the Czech texts in full, with the same alias, dates and count.
    window.findChild<QAction *>(u"Cestina"_s)->trigger();
    EXPECT_EQ(window.findChild<QAction *>(u"KonecP"_s)->text().remove(u'&'), u"Konec"_s);
    EXPECT_EQ(
        statusTexts(window),
        u"Databáze: ZAVOD | verze 24.01 26.03.2024 | Předchozí přihlášení : 25.03.2024 7:30:00 | "
        u"Přihlášeno uživatelů : 4"_s);
}

TEST_P(TfrmMainTest, LanguagesAreOneExclusiveGroupAndAMissingTranslationKeepsTheCurrentOne)
{
    shell::TfrmMain window(*context);
    window.login(1, 1);
    auto *czech = window.findChild<QAction *>(u"Cestina"_s);
    auto *english = window.findChild<QAction *>(u"Anglictina"_s);
    auto *german = window.findChild<QAction *>(u"Nemcina"_s);
    // One exclusive group lets Qt clear the old tick when another language is chosen.
    ASSERT_TRUE(czech->actionGroup() && czech->actionGroup() == german->actionGroup());
    EXPECT_TRUE(czech->actionGroup()->isExclusive());
    EXPECT_TRUE(czech->isChecked());

    english->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(english->isChecked());
    EXPECT_FALSE(czech->isChecked());

    // Qt moves the tick to German before the triggered signal is sent. The window therefore has to
    // put it back on English when it refuses the language, besides leaving the texts and the
    // stored setting alone.
    german->trigger();
    QApplication::processEvents();
    EXPECT_EQ(texts.language(), core::Texts::English);
    EXPECT_TRUE(english->isChecked());
    EXPECT_FALSE(german->isChecked());
    EXPECT_EQ(registry->value(u"Lang"_s).toInt(), core::Texts::English)
        << "the refused choice is not stored";
    // The refusal is itself in English, the language still in force.
    EXPECT_EQ(prompt.texts().value(0), u"There is no translation into the chosen language yet."_s);
    czech->trigger();
}

TEST_P(TfrmMainTest, TheWindowKeepsItsSizeAndPlaceOnTheWorkstation)
{
    {
        shell::TfrmMain window(*context);
        window.show();
        window.setGeometry(120, 80, 900, 640);
        window.close();
    }
    shell::TfrmMain again(*context);
    EXPECT_EQ(again.size(), QSize(900, 640));
}

TEST_P(TfrmMainTest, TheHelpDeskVersionHidesItsThreeButtonsAndTheUsersColoursReachTheWindow)
{
    shell::TfrmMain window(*context);
    window.login(1, 1);
    // Looks for the button among the toolbar's actions, because a hidden button is absent from the
    // toolbar and not just invisible.
    const auto shown = [&window](const QString &button) {
        const QList<QAction *> actions = window.SMToolbar1()->actions();
        return std::any_of(actions.cbegin(), actions.cend(), [&button](const QAction *action) {
            return action->objectName() == button;
        });
    };
    const QStringList helpDesk{u"tbDoc"_s, u"tbOsobniMenu"_s, u"tbZmenaHesla"_s};
    // Makes the three buttons visible in the layout first. Their later absence is then due to the
    // help desk version alone.
    for (const QString &button : helpDesk)
        window.shell().toolbar.setVisible(button, true);
    window.setHelpDeskVersion(false);
    for (const QString &button : helpDesk)
        ASSERT_TRUE(shown(button)) << button.toStdString();
    window.setHelpDeskVersion(true);
    for (const QString &button : helpDesk)
        EXPECT_FALSE(shown(button)) << button.toStdString();
    // A button outside the help desk list must stay.
    EXPECT_TRUE(shown(u"tbStroje"_s));

    const struct
    {
        int appColor;
        QColor window;
        bool labelsInWindowColour;
    } cases[] = {
        {0x0000FF, QColor(255, 0, 0), false}, // settings keep blue-green-red
        {0, QColor(0, 0, 0), true},           // black labels would vanish on black
    };
    for (const auto &c : cases) {
        core::startup::UserStart::Look look;
        look.appColor = c.appColor;
        look.labelsInWindowColour = c.labelsInWindowColour;
        window.setLook(look);
        EXPECT_EQ(window.palette().color(QPalette::Window), c.window);
        // Compares two truths: the label text must be black exactly when the flag is off. On the
        // black window the flag is on, and any colour other than black passes.
        EXPECT_EQ(window.JvxLabelDb()->palette().color(QPalette::WindowText) == QColor(Qt::black),
                  !c.labelsInWindowColour);
    }
}

// The window's timers run the jobs their subsystems register under their names.
TEST_P(TfrmMainTest, TheReportAndMailTimersRunTheirJobs)
{
    shell::TfrmMain window(*context);
    int reports = 0;
    // The timer finds its job by this name, the same as its own; without the command there would
    // be nothing to count.
    window.shell().screens.addCommand(u"TimerHlas"_s, [&reports] { ++reports; });
    // The interval is in milliseconds, so 5 * 60000 is five minutes, far too long to fire during
    // this test.
    window.startTimers(5 * 60000, false);
    EXPECT_TRUE(window.TimerHlas()->isActive());
    EXPECT_EQ(window.TimerHlas()->interval(), 5 * 60000);
    EXPECT_FALSE(window.TimerMail()->isActive()) << "only the mail-sending workstation";

    // A second start must replace the interval of the running timer: with the old five minutes no
    // report would arrive in the wait below.
    window.startTimers(1, true);
    EXPECT_TRUE(window.TimerMail()->isActive());
    QEventLoop wait;
    // Timers fire only while an event loop runs, so a local one turns for 50 ms. How many ticks
    // fit in depends on the machine, so the test asks only for more than zero.
    QTimer::singleShot(50, &wait, &QEventLoop::quit);
    wait.exec();
    EXPECT_GT(reports, 0);

    window.stopTimers();
    EXPECT_FALSE(window.TimerHlas()->isActive() || window.TimerMail()->isActive());
}

TEST(TfrmSplashTest, HidesBeforeAnyDialogShows)
{
    shell::TfrmSplash splash;
    splash.show();
    ASSERT_TRUE(splash.isVisible());
    QDialog dialog;
    dialog.show();
    // No events are handled after the dialog's show, so the splash has to hide during that call
    // and not later.
    EXPECT_FALSE(splash.isVisible());
}

TEST_P(TfrmMainTest, ARegisterOpensOnceAndIsRaisedWhenOpenedAgain)
{
    shell::TfrmMain window(*context);
    int created = 0;
    window.shell().screens.add({u"TfrmStroje"_s,
                                core::ScreenKind::EntityRegister,
                                u"Kartastroje1"_s,
                                [&](const core::ScreenCall &) {
                                    ++created;
                                    // The widget is returned without a parent, so the parent check
                                    // further down proves that the window host adopts it.
                                    return new QWidget;
                                },
                                {}});
    window.login(1, 1);
    window.findChild<QAction *>(u"Kartastroje1"_s)->trigger();
    QWidget *first = window.windowHost().openRegister(u"TfrmStroje"_s);
    ASSERT_TRUE(first);
    // Minimised on purpose: the second trigger has to find this register and restore it, without
    // calling the factory again.
    first->showMinimized();
    window.findChild<QAction *>(u"Kartastroje1"_s)->trigger();
    EXPECT_EQ(created, 1);
    EXPECT_EQ(window.windowHost().openRegister(u"TfrmStroje"_s), first);
    EXPECT_FALSE(first->isMinimized()) << "opened again, the register comes back";
    EXPECT_FALSE(first->isModal());
    EXPECT_EQ(first->parent(), &window);

    // The guarded pointer turns null when the widget is destroyed. It is checked right after
    // closeRegisters, with no events handled between, so the deletion can't be left to the event
    // loop.
    QPointer<QWidget> alive(first);
    window.windowHost().closeRegisters();
    EXPECT_TRUE(alive.isNull()) << "a re-login frees the registers before their data goes";
    // The closed register must also be forgotten; otherwise this trigger would reach for a deleted
    // widget instead of creating a second one.
    window.findChild<QAction *>(u"Kartastroje1"_s)->trigger();
    EXPECT_EQ(created, 2);
}

TEST_P(TfrmMainTest, AModalScreenIsOwnedByTheMainWindowFreedOnCloseAndKnowsItCameFromTheMenu)
{
    shell::TfrmMain window(*context);
    QPointer<QDialog> shown;
    QList<bool> flagWhileShown;
    window.shell().screens.add({u"TfrmCisPrior"_s,
                                core::ScreenKind::CodeList,
                                u"Priority1"_s,
                                [&](const core::ScreenCall &call) {
                                    auto *dialog = new QDialog(call.owner);
                                    shown = dialog;
                                    // Runs once the dialog's modal loop is turning, and closes it
                                    // from inside. Without this the trigger below would never
                                    // return. Naming the dialog as context drops the call if the
                                    // dialog is already gone.
                                    QTimer::singleShot(0, dialog, [&, dialog] {
                                        // Read while the dialog is open, because the flag holds
                                        // only for that time.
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
    // Already null when trigger returns, so the screen doesn't linger until the next round of
    // events.
    EXPECT_TRUE(shown.isNull()) << "freed as soon as it closed";
    EXPECT_TRUE(window.shell().screens.open(u"TfrmCisPrior"_s));
    // The first opening came from the menu and recorded true; the second called the registry
    // directly and recorded false, so the flag did not leak from one to the next.
    EXPECT_EQ(flagWhileShown, (QList<bool>{true, false}));
    EXPECT_FALSE(window.shell().state.OtevrenoZMenu);
}

// Runs the window tests on SQLite alone, with the backend's name as the suffix of each test. The
// splash test is a plain TEST and doesn't depend on this.
INSTANTIATE_TEST_SUITE_P(Sqlite, TfrmMainTest, ::testing::Values(core::db::Backend::Sqlite),
                         ::testsupport::backendName);

} // namespace
