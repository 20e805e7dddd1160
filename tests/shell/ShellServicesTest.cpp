/*
 * Tests the shell without its main window: service confirmations, language switching, menu and
 * role rights, and the toolbar layout. The fixture creates the tables and user 5 with role 3, puts
 * a context over the database, settings, clock and prompt, and builds a Shell on it. Tests that
 * depend on rights or logins insert those rows before calling login, then read the outcome from
 * the shell or back from the tables. The progress panel and menu font tests at the end need no
 * database.
 */
#include "ShellDatabase.h"

#include "core/app/AppContext.h"
#include "core/app/Texts.h"
#include "shell/Shell.h"

#include <QSettings>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

class ShellServicesTest : public shelltest::ShellDatabaseTest
{
protected:
    void SetUp() override
    {
        ShellDatabaseTest::SetUp();
        // After a skip the shell is never built and its pointer stays null.
        if (IsSkipped())
            return;
        createTables({u"Param"_s, u"Uis"_s, u"UisParam"_s, u"UiStRightFiltry"_s, u"Rights"_s,
                      u"MenuRights"_s, u"Login"_s});
        db().exec(
            u"INSERT INTO Uis (KODUIS, JMENOUIS, CELEJMENO, TypUIS) VALUES (5, 'novak', 'Jan Novák', 3)"_s);
        // The row must exist beforehand, because DamagedToolbarDataRaises changes it with an
        // UPDATE by KodUIS.
        db().exec(u"INSERT INTO UisParam (KodUIS, WinTrayIcon) VALUES (5, ?)"_s, {true});
        // An INI file in the temporary folder keeps the tests away from the workstation's real
        // settings.
        registry =
            std::make_unique<QSettings>(folder.filePath(u"registry.ini"_s), QSettings::IniFormat);
        context = std::make_unique<core::AppContext>(core::AppContext{
            db(), *registry, texts, clock, prompt, folder.path() + u'/', {}, true, nullptr});
        shell = std::make_unique<shell::Shell>(*context);
    }
    void TearDown() override
    {
        // The shell goes before the base tears down the database it was built on. After a skipped
        // SetUp the pointer is null and reset does nothing.
        shell.reset();
        ShellDatabaseTest::TearDown();
    }

    // Reads the note of user 5's open login, the row whose end time is null. A null note comes
    // back as an empty string.
    QString loginNote()
    {
        return db()
            .scalar(u"SELECT Pozn FROM Login WHERE UIS = 5 AND %1 IS NULL"_s.arg(
                db().dialect().identifier(u"Do"_s)))
            .toString();
    }

    // Members are destroyed in reverse order, so the shell goes before the context, and the
    // settings are written out before their folder is removed.
    QTemporaryDir folder;
    std::unique_ptr<QSettings> registry;
    core::Texts texts;
    std::unique_ptr<core::AppContext> context;
    std::unique_ptr<shell::Shell> shell;
};

TEST_P(ShellServicesTest, ServisniProceduraNotesTheActionOnlyAfterYes)
{
    // Yesterday's login is closed and carries a note; today's is still open. Only the open one may
    // receive the new text.
    db().exec(
        u"INSERT INTO Login (UIS, Od, %1, Pozn) VALUES (5, ?, ?, 'old')"_s.arg(
            db().dialect().identifier(u"Do"_s)),
        {QDateTime(QDate(2024, 3, 25), QTime(8, 0)), QDateTime(QDate(2024, 3, 25), QTime(16, 0))});
    db().exec(u"INSERT INTO Login (UIS, Od) VALUES (5, ?)"_s,
              {QDateTime(QDate(2024, 3, 26), QTime(8, 0))});
    shell->login(5, 3);

    // Answers are queued before the call that asks. No makes the procedure return false and leaves
    // the note empty.
    prompt.queueAnswer(core::Prompt::Answer::No);
    EXPECT_FALSE(shell->gates.ServisniProcedura(u"ImportzCSV1"_s));
    EXPECT_EQ(loginNote(), QString());
    EXPECT_EQ(prompt.shown().last().icon, core::Prompt::Icon::Warning);
    EXPECT_TRUE(prompt.lastText().endsWith(u"\n\rChcete opravdu spustit?"_s));

    prompt.queueAnswer(core::Prompt::Answer::Yes);
    EXPECT_TRUE(shell->gates.ServisniProcedura(u"ImportzCSV1"_s));
    // The stamp comes from the fixed clock, 26 March 2024 at 9:05, so the expected text is exact.
    // The hour has no leading zero and the note ends with a line break.
    EXPECT_EQ(loginNote(),
              u"26.03.2024 9:05:00 Programátorská opravná procedura : ImportzCSV1\n"_s);
    EXPECT_EQ(db().scalar(u"SELECT Pozn FROM Login WHERE %1 IS NOT NULL"_s.arg(
                              db().dialect().identifier(u"Do"_s)))
                  .toString(),
              u"old"_s);
}

TEST_P(ShellServicesTest, ServisniProceduraWritesNothingWithoutAnOpenLoginOrWhenLoginsAreNotKept)
{
    // The only login is already closed, so there is no row to note. The confirmed procedure still
    // returns true: a missing note doesn't block the work.
    db().exec(
        u"INSERT INTO Login (UIS, Od, %1) VALUES (5, ?, ?)"_s.arg(
            db().dialect().identifier(u"Do"_s)),
        {QDateTime(QDate(2024, 3, 26), QTime(8, 0)), QDateTime(QDate(2024, 3, 26), QTime(9, 0))});
    shell->login(5, 3);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    EXPECT_TRUE(shell->gates.ServisniProcedura(u"X"_s));
    EXPECT_TRUE(db().scalar(u"SELECT Pozn FROM Login"_s).isNull());

    db().exec(u"INSERT INTO Login (UIS, Od) VALUES (5, ?)"_s,
              {QDateTime(QDate(2024, 3, 26), QTime(9, 1))});
    // Now an open login exists, but Param switches login recording off. createTables had switched
    // it on, so this flag alone explains the empty note.
    db().exec(u"UPDATE Param SET ZapisLogin = ?"_s, {false});
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    EXPECT_TRUE(shell->gates.ServisniProcedura(u"X"_s));
    EXPECT_EQ(loginNote(), QString());
}

TEST_P(ShellServicesTest, LanguageSwitchToEnglishChangesTheSharedTextsAtOnce)
{
    ASSERT_EQ(shell->texts.strSDelConfirm, u"Opravdu chcete smazat vybranou větu souboru  ?"_s);
    // The switch must reach the texts, the stored setting and the menu captions of the existing
    // shell, with no restart or new login.
    shell->run(u"Anglictina"_s);
    EXPECT_EQ(texts.language(), core::Texts::English);
    EXPECT_EQ(registry->value(u"Lang"_s).toInt(), 2);
    EXPECT_EQ(shell->texts.strSDelConfirm, u"Do you really want to delete the selected record?"_s);
    EXPECT_EQ(shell->menu.find(u"KonecP"_s)->caption(), u"Exit"_s);
    shell->run(u"Cestina"_s);
    EXPECT_EQ(shell->texts.strSDelConfirm, u"Opravdu chcete smazat vybranou větu souboru  ?"_s);
}

TEST_P(ShellServicesTest, MenuRightsNeverDisableTheLanguageItems)
{
    db().exec(u"INSERT INTO MenuRights (UIS, Item, Enable) VALUES (5, 'Anglictina', ?), (5, "
              u"'Uivatel1', ?), "
              "(5, 'N4', ?)"_s,
              {false, false, false});
    // Both items get a command, so that a missing screen can't be the reason for a disabled item.
    // Uivatel1 is then closed by its MenuRights row alone, and Parametry2, which has no such row,
    // stays open.
    shell->screens.addCommand(u"Uivatel1"_s, [] {});
    shell->screens.addCommand(u"Parametry2"_s, [] {});
    // Opens the service area to role 3; RoleRightsAndUnbuiltScreensDisableItems shows Parametry2
    // closed without it.
    db().exec(u"INSERT INTO Rights (TYPUIS, mniServis) VALUES (3, ?)"_s, {true});
    shell->login(5, 3);

    EXPECT_TRUE(shell->itemEnabled(u"Anglictina"_s));
    // The denial stored for the language item is not just ignored, its row is gone as well.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM MenuRights WHERE Item = 'Anglictina'"_s).toInt(),
              0);
    EXPECT_FALSE(shell->itemEnabled(u"Uivatel1"_s));
    EXPECT_TRUE(shell->itemEnabled(u"Parametry2"_s));
    // The Uivatel1 row was inserted without a caption and now has the menu's text, while the N4
    // row keeps its null.
    EXPECT_EQ(db().scalar(u"SELECT Caption FROM MenuRights WHERE Item = 'Uivatel1'"_s).toString(),
              u"Uživatelé"_s);
    EXPECT_TRUE(db().scalar(u"SELECT Caption FROM MenuRights WHERE Item = 'N4'"_s).isNull());
}

TEST_P(ShellServicesTest, RoleRightsAndUnbuiltScreensDisableItems)
{
    // Both commands below are registered, so the role's rights alone separate the closed
    // Parametry2 from the open Kartastroje1.
    db().exec(u"INSERT INTO Rights (TYPUIS, mniServis, mniStroje) VALUES (3, ?, ?)"_s,
              {false, true});
    shell->screens.addCommand(u"Parametry2"_s, [] {});
    shell->screens.addCommand(u"Kartastroje1"_s, [] {});
    shell->login(5, 3);
    EXPECT_FALSE(shell->itemEnabled(u"Parametry2"_s)) << "the service area is closed to the role";
    EXPECT_TRUE(shell->itemEnabled(u"Kartastroje1"_s));
    EXPECT_FALSE(shell->itemEnabled(u"mniNaklStred"_s)) << "no screen registered";
    EXPECT_TRUE(shell->itemEnabled(u"Cestina"_s));
}

TEST_P(ShellServicesTest, ToolbarLayoutSavedAtCloseReturnsAtTheNextLogin)
{
    shell->login(5, 3);
    shell->toolbar.setVisible(u"tbSklad"_s, false);
    shell->toolbar.move(u"tbPosta"_s, 0);
    shell->toolbar.find(u"tbDoc"_s)->assigned = u"Oprogramu1"_s;
    shell->toolbar.setMenuFont(11);
    shell->UlozToolBar();

    // A second shell on the same context has its own toolbar object, so the changes can reach it
    // only through what UlozToolBar stored.
    shell::Shell next(*context);
    next.login(5, 3);
    EXPECT_EQ(next.toolbar.ordered().front()->field, u"tbPosta"_s);
    EXPECT_FALSE(next.toolbar.find(u"tbSklad"_s)->visible);
    EXPECT_TRUE(next.toolbar.find(u"tbStroje"_s)->visible);
    EXPECT_EQ(next.toolbar.find(u"tbDoc"_s)->assigned, u"Oprogramu1"_s);
    EXPECT_EQ(next.toolbar.menuFont(), 11);
}

TEST_P(ShellServicesTest, DamagedToolbarDataRaises)
{
    // Loading must fail loudly on either value instead of falling back to a default layout.
    for (const QString &damaged : {u"x1"_s, u"199"_s}) {
        SCOPED_TRACE(damaged.toStdString());
        db().exec(u"UPDATE UisParam SET tbStroje = ? WHERE KodUIS = 5"_s, {damaged});
        shell::ToolbarLayout layout;
        EXPECT_THROW(layout.NactiToolBar(db(), 5), shell::ToolbarLayoutError);
    }
}

VELMARIS_INSTANTIATE_BACKENDS(ShellServicesTest);

TEST(ProgressPanel, ShowTwiceHideOnceLeavesTheWindowAsItWas)
{
    shell::ProgressPanel panel;
    int height = 700;
    // Adds up the height changes as a window would: the first show brings 700 to 726, the second
    // adds nothing, one hide returns to 700 and a further hide must not go below it.
    QObject::connect(&panel, &shell::ProgressPanel::heightChanged,
                     [&](int delta) { height += delta; });
    panel.ProgressPanelShow();
    panel.ProgressPanelShow();
    EXPECT_EQ(height, 726);
    panel.ProgressPanelHide();
    EXPECT_EQ(height, 700);
    panel.ProgressPanelHide();
    EXPECT_EQ(height, 700);
    // A position above the range is cut to 100.
    panel.setPosition(150);
    EXPECT_EQ(panel.position(), 100);
    panel.setLevel(u"1/2"_s);
    EXPECT_EQ(panel.level(), u"1/2"_s);
}

TEST(MainMenu, MenuFontSize)
{
    // Size 12 is kept, while 8 below the range and 13 and 15 above it become 9.
    for (const auto &[size, expected] :
         std::vector<std::pair<int, int>>{{8, 9}, {9, 9}, {12, 12}, {13, 9}, {15, 9}})
        EXPECT_EQ(shell::MainMenu::NastavVelikostMenu(size), expected) << size;
}

} // namespace
