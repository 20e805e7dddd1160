/*
 * Exercises the main menu in a shown window with a logged-in user: arranging tiles, picking
 * colours, the operator's machine list, logout and the language switch. It also checks what
 * entering the menu or going to the background does to an open remote transaction. The fixture
 * owns the shell and the window, and most tests begin with open(), which builds both and logs in.
 * Changes on screen and stored settings are checked separately, since layout and colour show at
 * once but are kept only after OK. Many effects appear when the menu is entered, so tests leave it
 * for the settings page and come back.
 */
#include "HandheldServiceFixture.h"
#include "HeardOutput.h"
#include "WindowLogin.h"

#include "core/app/ScriptedPrompt.h"
#include "core/app/Texts.h"
#include "handheld/remote/RemoteError.h"
#include "handheld/shell/PocketaSettings.h"
#include "handheld/shell/PocketaShell.h"
#include "handheld/shell/forms/ColorPanel.h"
#include "handheld/shell/forms/MenuPage.h"
#include "handheld/shell/forms/ParamPage.h"
#include "handheld/shell/forms/TfrmMain.h"
#include "handheld/stock/forms/StockScreens.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using handheld::shell::MenuLayout;
using handheld::shell::MenuPage;
using handheld::shell::PocketaSettings;
using handheld::shell::PocketaShell;
using handheld::shell::Screen;
using handheld::shell::TfrmMain;

namespace {

// The menu of a logged-in user in a shown window.
class MenuWindowTest : public handheldtest::HandheldServiceFixture
{
protected:
    void SetUp() override
    {
        HandheldServiceFixture::SetUp();
        // A skip or a fatal failure in the base leaves only the base function, so both are checked
        // before the settings are written.
        if (IsSkipped() || HasFatalFailure())
            return;
        writeDeviceSettings();
    }

    void open(const QString &name, const QString &password)
    {
        // The window is built on the shell, so the shell comes first. It is shown before the login
        // because isVisible() is false for children of a window that is not shown.
        shell = std::make_unique<PocketaShell>(settingsFile(), prompt);
        window = std::make_unique<TfrmMain>(*shell, prompt, output);
        window->show();
        handheldtest::logIn(*window, name, password);
        ASSERT_EQ(window->activePage(), window->menuPage());
    }

    MenuPage *menu() const { return window->menuPage(); }

    // "Rozvržení hlavního menu" of the settings.
    void openLayout()
    {
        // The layout mode is reached from the settings page, whose button leads back to the menu
        // with the panel open. Activating the layout applies pending geometry at once; otherwise
        // the tile positions read next could be those from before the change.
        menu()->tile(MenuLayout::Param)->click();
        QTest::mouseClick(window->paramPage()->btnNastavMenu(), Qt::LeftButton);
        ASSERT_TRUE(menu()->PanelMenu()->isVisible());
        menu()->layout()->activate();
    }

    // A finger down on one tile's cell and up over another's.
    void drag(MenuLayout::Tile from, const QPoint &to)
    {
        // Press and release go to the menu page and not to a tile, because in layout mode the page
        // handles the finger itself. The points are tile geometries, which are in the page's
        // coordinates. The layout is activated afterwards so that swapped cells can be measured
        // immediately.
        QTest::mousePress(menu(), Qt::LeftButton, {}, menu()->tile(from)->geometry().center());
        QTest::mouseRelease(menu(), Qt::LeftButton, {}, to);
        menu()->layout()->activate();
    }
    QPoint centre(MenuLayout::Tile tile) const { return menu()->tile(tile)->geometry().center(); }

    // Reads through the fixture's database access, which does not see what the shell has written
    // in a transaction until it is committed. That makes the result a test of the commit itself.
    QString stateOf(const QString &machine)
    {
        return db().scalar(u"SELECT Stav FROM Stroje WHERE EvidCislo = ?"_s, {machine}).toString();
    }

    // The order of the members matters: they are destroyed in reverse, so the window goes before
    // the shell it uses, and both go before the prompt and the output.
    core::ScriptedPrompt prompt;
    handheldtest::HeardOutput output;
    std::unique_ptr<PocketaShell> shell;
    std::unique_ptr<TfrmMain> window;
};

TEST_P(MenuWindowTest, TilesAreSwappedAndHiddenAndKeptOnlyByOk)
{
    open(u"Novak"_s, u"Heslo1"_s);
    // Outside the layout mode a finger moved between tiles swaps nothing.
    EXPECT_FALSE(shell->swapTiles(MenuLayout::Stroje, MenuLayout::Plan));

    openLayout();
    // Both cells are measured before the drag, so the swap can be checked as an exchange of
    // exactly these two rectangles.
    const QRect strojeCell = menu()->tile(MenuLayout::Stroje)->geometry();
    const QRect planCell = menu()->tile(MenuLayout::Plan)->geometry();
    drag(MenuLayout::Stroje, centre(MenuLayout::Plan));
    EXPECT_EQ(menu()->tile(MenuLayout::Stroje)->geometry(), planCell);
    EXPECT_EQ(menu()->tile(MenuLayout::Plan)->geometry(), strojeCell);
    // The text has three characters per tile in fixed tile order: visible or not, row, column.
    // Stroje is first and now reads A30, Plan is seventh and now reads A00.
    EXPECT_EQ(shell->menuLayout().text(), u"A30A01A10A11A20A21A00A31"_s);
    // Released over the same tile, or outside every tile: nothing.
    drag(MenuLayout::Sklad, centre(MenuLayout::Sklad));
    // The second drop lands on the panel, where there is no tile to swap with.
    drag(MenuLayout::Sklad, menu()->PanelMenu()->geometry().center());
    EXPECT_EQ(shell->menuLayout().text(), u"A30A01A10A11A20A21A00A31"_s);

    // The cross ends the mode: the tiles stay as changed, nothing is stored.
    QTest::mouseClick(menu()->btnPanelMenuClose(), Qt::LeftButton);
    EXPECT_FALSE(menu()->PanelMenu()->isVisible());
    EXPECT_FALSE(shell->tileEditMode());
    EXPECT_EQ(menu()->tile(MenuLayout::Stroje)->geometry(), planCell);
    // The layout in use and the stored setting now differ on purpose, which the next part relies
    // on.
    EXPECT_EQ(shell->settings().menu, PocketaSettings::defaultMenu);

    // "OK" stores the layout as it stands, a hidden tile with "N".
    openLayout();
    // A press held longer than longTapMs hides the tile. The release comes at the same point, so
    // it does not count as a drag to another cell.
    QTest::mousePress(menu(), Qt::LeftButton, {}, centre(MenuLayout::NewHlas));
    QTest::qWait(MenuPage::longTapMs + 200);
    QTest::mouseRelease(menu(), Qt::LeftButton, {}, centre(MenuLayout::NewHlas));
    menu()->FontMenu()->setCurrentText(u"15"_s);
    // QComboBox emits activated only for a choice made by the user, not for setCurrentText, so the
    // signal is sent by hand to have the font size applied.
    Q_EMIT menu()->FontMenu()->activated(menu()->FontMenu()->currentIndex());
    QTest::mouseClick(menu()->btnPanelMenuOk(), Qt::LeftButton);
    // Stroje at A30 and Plan at A00 come from the swap made before the cross was pressed, N01 from
    // the long tap. OK therefore stores the whole layout in use, not just the changes since the
    // panel was opened.
    EXPECT_EQ(shell->settings().menu, u"A30N01A10A11A20A21A00A31"_s);
    EXPECT_FALSE(menu()->tile(MenuLayout::NewHlas)->isVisible());
    EXPECT_EQ(menu()->tile(MenuLayout::Sklad)->font().pointSize(), 15);
    // Tiles must receive the mouse themselves again after the mode, or a tap would no longer open
    // their screens.
    EXPECT_FALSE(menu()->tile(MenuLayout::Stroje)->testAttribute(Qt::WA_TransparentForMouseEvents));

    // "Default": the designed layout and captions at 12, the mode ended.
    openLayout();
    QTest::mouseClick(menu()->btnPanelMenuDefault(), Qt::LeftButton);
    EXPECT_FALSE(menu()->PanelMenu()->isVisible());
    EXPECT_EQ(shell->settings().menu, PocketaSettings::defaultMenu);
    EXPECT_EQ(shell->menuLayout().text(), PocketaSettings::defaultMenu);
    EXPECT_EQ(shell->settings().menuFontSize, 12);
    EXPECT_EQ(menu()->FontMenu()->currentText(), u"12"_s);
    // The tiles have just been put back, so pending geometry is applied before the position is
    // read.
    menu()->layout()->activate();
    EXPECT_EQ(menu()->tile(MenuLayout::Stroje)->geometry().topLeft(), strojeCell.topLeft());
    EXPECT_TRUE(menu()->tile(MenuLayout::NewHlas)->isVisible());
    EXPECT_EQ(menu()->tile(MenuLayout::Sklad)->font().pointSize(), 12);

    // Leaving the menu ends the mode too.
    openLayout();
    // This swap is made without OK, so the stored layout has to stay the default when Escape
    // leaves the menu.
    drag(MenuLayout::Stroje, centre(MenuLayout::Param));
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(shell->tileEditMode());
    EXPECT_EQ(shell->settings().menu, PocketaSettings::defaultMenu);
}

TEST_P(MenuWindowTest, ThePickedColourIsShownUntilOkKeepsIt)
{
    open(u"Novak"_s, u"Heslo1"_s);
    // FONT_MENU 12 keeps the captions at their designed size.
    EXPECT_EQ(menu()->tile(MenuLayout::Stroje)->font().pointSize(), MenuPage::designFontSize);
    menu()->tile(MenuLayout::Param)->click();
    auto *param = window->paramPage();
    auto *colors = param->colorPanel();
    // The style sheet is read anew on each call, so the checks see the tile as it is painted at
    // that moment.
    const auto face = [&] { return menu()->tile(MenuLayout::Stroje)->styleSheet(); };

    QTest::mouseClick(param->btnColorMenu(), Qt::LeftButton);
    QTest::mouseClick(colors->swatches().at(3), Qt::LeftButton);
    // The tile shows the swatch as soon as it is tapped, while the setting still holds the
    // default. The style sheet writes colours in lower case and the setting in upper case, so the
    // two are compared with different literals.
    EXPECT_TRUE(face().contains(u"#ffdff0d8"_s));
    EXPECT_EQ(shell->settings().colorMenu, PocketaSettings::defaultColorMenu);
    // The cross closes; the tiles keep the preview, the setting its value.
    QTest::mouseClick(colors->btnColorClose(), Qt::LeftButton);
    EXPECT_FALSE(colors->isVisibleTo(param));
    EXPECT_TRUE(face().contains(u"#ffdff0d8"_s));
    EXPECT_EQ(shell->settings().colorMenu, PocketaSettings::defaultColorMenu);

    // "Default" paints the designed colour at once and stays open.
    QTest::mouseClick(param->btnColorMenu(), Qt::LeftButton);
    QTest::mouseClick(colors->btnColorDefault(), Qt::LeftButton);
    EXPECT_TRUE(colors->isVisibleTo(param));
    // The default button is a preview as well: the tile changes and the panel waits for OK. The
    // setting cannot prove more here, as it already held the default.
    EXPECT_TRUE(face().contains(u"#ffeff1eb"_s));
    EXPECT_EQ(shell->settings().colorMenu, PocketaSettings::defaultColorMenu);

    QTest::mouseClick(colors->swatches().at(5), Qt::LeftButton);
    QTest::mouseClick(colors->btnColorOk(), Qt::LeftButton);
    EXPECT_FALSE(colors->isVisibleTo(param));
    // OK takes the last colour tapped, swatch 5, and not the default that was previewed before it.
    EXPECT_EQ(shell->settings().colorMenu, u"#FFF2DEDE"_s);
    EXPECT_TRUE(face().contains(u"#fff2dede"_s));

    // A double tap on either panel says the picked colour.
    QTest::mouseClick(param->btnColorMenu(), Qt::LeftButton);
    QTest::mouseDClick(colors, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(prompt.lastText(), u"#FFF2DEDE"_s);
    openLayout();
    QTest::mouseDClick(menu()->PanelMenu(), Qt::LeftButton, {}, QPoint(2, 2));
    // There are two texts for two double taps, so picking, closing and confirming colours said
    // nothing.
    EXPECT_EQ(prompt.texts().size(), 2);
    EXPECT_EQ(prompt.lastText(), u"#FFF2DEDE"_s);
}

TEST_P(MenuWindowTest, TheMenuCommitsAnOpenRemoteTransaction)
{
    open(u"Admin"_s, u"Heslo4"_s);
    // The tiles of built screens are on with the rights.
    for (const auto &[tile, enabled] :
         QList<std::pair<MenuLayout::Tile, bool>>{{MenuLayout::Stroje, true},
                                                  {MenuLayout::NewHlas, true},
                                                  {MenuLayout::NevyrHlas, true},
                                                  {MenuLayout::Oprava, true},
                                                  {MenuLayout::Plan, true},
                                                  {MenuLayout::Sklad, true}})
        EXPECT_EQ(menu()->tile(tile)->isEnabled(), enabled) << tile;
    auto &database = shell->database();
    // The transaction is opened directly on the shell's database, standing in for a screen that
    // was left with its work uncommitted.
    database.begin();
    database.write(handheldtest::machineState(u"A1"_s, u"Rozprac"_s));
    ASSERT_TRUE(database.inTransaction());

    // Another screen leaves it open; the menu commits it.
    menu()->tile(MenuLayout::Param)->click();
    ASSERT_EQ(window->activePage(), window->paramPage());
    EXPECT_TRUE(database.inTransaction());
    QTest::mouseClick(window->ButtonWinZpet(), Qt::LeftButton);
    ASSERT_EQ(window->activePage(), menu());
    EXPECT_FALSE(database.inTransaction());
    // The fixture can read the new state, which shows that the transaction was committed and not
    // merely dropped.
    EXPECT_EQ(stateOf(u"A1"_s), u"Rozprac"_s);
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.lastText().toStdString();

    // A transaction the server cancelled cannot be committed: it is rolled
    // back and the reason said, and the next one starts afresh.
    database.begin();
    database.write(handheldtest::machineState(u"A2"_s, u"Zruseno"_s));
    // This is an ordinary change with its table replaced by one that does not exist, so the server
    // rejects it and cancels the transaction that already holds the change to A2.
    QJsonObject unknownColumn = handheldtest::machineState(u"A1"_s, u"x"_s);
    unknownColumn[u"table"_s] = u"Neznama"_s;
    EXPECT_FALSE(handheldtest::errorOf([&] { database.write(unknownColumn); }).isEmpty());
    menu()->tile(MenuLayout::Param)->click();
    QTest::mouseClick(window->ButtonWinZpet(), Qt::LeftButton);
    EXPECT_FALSE(database.inTransaction());
    // Exactly one message is expected: returning to the menu reports the failed commit once. A2
    // keeps its earlier state because the rollback takes its change along.
    EXPECT_EQ(prompt.texts().size(), 1);
    EXPECT_NE(stateOf(u"A2"_s), u"Zruseno"_s);
    // A fresh transaction has to work at once. A flag left over from the cancelled one would show
    // here.
    database.begin();
    database.write(handheldtest::machineState(u"A2"_s, u"Znovu"_s));
    database.commit();
    EXPECT_EQ(stateOf(u"A2"_s), u"Znovu"_s);
}

TEST_P(MenuWindowTest, GoingToTheBackgroundCommitsAndWritesTheSettings)
{
    open(u"Admin"_s, u"Heslo4"_s);
    auto &database = shell->database();
    database.begin();
    database.write(handheldtest::machineState(u"A1"_s, u"Na pozadí"_s));
    // The volume is changed only in memory, so finding 7 in the file below shows that going to the
    // background wrote the settings.
    shell->settings().alarmVolume = 7;

    // The application's signal is emitted directly, which runs the connected handlers without a
    // real suspend.
    Q_EMIT qApp->applicationStateChanged(Qt::ApplicationSuspended);
    EXPECT_FALSE(database.inTransaction());
    EXPECT_EQ(stateOf(u"A1"_s), u"Na pozadí"_s);
    // The file is read into a new settings object, because the shell's own copy holds 7 in either
    // case.
    EXPECT_EQ(PocketaSettings::read(settingsFile()).alarmVolume, 7);
    Q_EMIT qApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(window->activePage(), menu());

    // Going to the background while a save waits for the server leaves the
    // save's transaction to the save.
    database.begin();
    database.write(handheldtest::machineState(u"A1"_s, u"Ulozeni"_s));
    // The suspend is queued before the second write and delivered while that write waits for the
    // server and processes events. A commit at that point would store half of the save: A1 without
    // A2.
    QTimer::singleShot(0, qApp,
                       [] { Q_EMIT qApp->applicationStateChanged(Qt::ApplicationSuspended); });
    database.write(handheldtest::machineState(u"A2"_s, u"Ulozeni"_s));
    EXPECT_TRUE(database.inTransaction());
    EXPECT_EQ(stateOf(u"A1"_s), u"Na pozadí"_s);
    // The save is still in control of its transaction and can undo it, so A1 keeps the state from
    // the first part.
    database.rollback();
    EXPECT_EQ(stateOf(u"A1"_s), u"Na pozadí"_s);
}

TEST_P(MenuWindowTest, TheBackAndOverflowButtonsFollowTheScreen)
{
    // Built by hand instead of with open(), because the buttons are first checked on the login
    // page, before a user is logged in.
    shell = std::make_unique<PocketaShell>(settingsFile(), prompt);
    window = std::make_unique<TfrmMain>(*shell, prompt, output);
    window->show();
    EXPECT_FALSE(window->ButtonWinZpet()->isVisible());
    EXPECT_TRUE(window->OverFlowButton()->isVisible());
    handheldtest::logIn(*window, u"Novak"_s, u"Heslo1"_s);
    ASSERT_EQ(window->activePage(), menu());
    EXPECT_FALSE(window->ButtonWinZpet()->isVisible());
    // The menu hides both buttons: there is nothing to go back to and the way home would lead to
    // itself. The settings page below shows both.
    EXPECT_FALSE(window->OverFlowButton()->isVisible());

    menu()->tile(MenuLayout::Param)->click();
    EXPECT_TRUE(window->ButtonWinZpet()->isVisible());
    EXPECT_TRUE(window->OverFlowButton()->isVisible());
    QTest::mouseClick(window->ButtonWinZpet(), Qt::LeftButton);
    EXPECT_EQ(window->activePage(), menu());
    EXPECT_FALSE(window->ButtonWinZpet()->isVisible());

    // The settings' about button shows the panel, a tap on it hides it.
    menu()->tile(MenuLayout::Param)->click();
    QTest::mouseClick(window->paramPage()->btnAbout(), Qt::LeftButton);
    // The about panel counts as the active page, and a tap on it returns to the settings page from
    // which it was opened, not to the menu.
    ASSERT_EQ(window->activePage(), window->AboutMemoPanel());
    QTest::mouseClick(window->AboutMemoPanel(), Qt::LeftButton);
    EXPECT_EQ(window->activePage(), window->paramPage());
}

TEST_P(MenuWindowTest, TheStockCaptionIsFirebrickWhileADocumentIsUnderWay)
{
    open(u"Novak"_s, u"Heslo1"_s);
    const auto caption = [&] { return menu()->tile(MenuLayout::Sklad)->styleSheet(); };
    EXPECT_TRUE(caption().contains(u"color: #ff000000"_s)) << caption().toStdString();
    auto &dm = window->stockScreens()->dm();
    // One row in the stock data is enough to count as a document under way. The caption is updated
    // on entering the menu, hence the detour through the settings page before it is read.
    dm.addPiece(u"M1"_s, u"Materiál"_s, u"ks"_s);
    menu()->tile(MenuLayout::Param)->click();
    QTest::keyClick(window.get(), Qt::Key_Escape);
    ASSERT_EQ(window->activePage(), menu());
    EXPECT_TRUE(caption().contains(u"color: #ffb22222"_s)) << caption().toStdString();

    // Removing the rows has to bring black back by the same route, so the colour follows the data
    // in both directions.
    dm.clearRows();
    menu()->tile(MenuLayout::Param)->click();
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_TRUE(caption().contains(u"color: #ff000000"_s)) << caption().toStdString();
}

TEST_P(MenuWindowTest, LogoutAsksThenLeavesNoUserNoConnectionAndTheDesignedStatement)
{
    open(u"Operator1"_s, u"Heslo6"_s);
    // The operator's machines are loaded here, so the empty list after the logout is a real
    // change.
    ASSERT_EQ(shell->operatorMachines().count(), 3);
    // A statement other than the designed one is set, so that the reset on logout can be seen.
    shell->setMachineStatement(u"tblStrojeFind"_s);

    // The answer must be waiting before the click, as the question is asked while the click is
    // handled. With No, the user and the page stay as they were.
    prompt.queueAnswer(core::Prompt::Answer::No);
    QTest::mouseClick(window->lUIS(), Qt::LeftButton);
    EXPECT_EQ(prompt.lastText(), u"Opravdu odhlásit uživatele Operator1 ?"_s);
    EXPECT_TRUE(shell->user());
    EXPECT_EQ(window->activePage(), menu());

    prompt.queueAnswer(core::Prompt::Answer::Yes);
    QTest::mouseClick(window->lUIS(), Qt::LeftButton);
    EXPECT_FALSE(shell->user());
    EXPECT_EQ(window->activePage(), window->loginPage());
    EXPECT_FALSE(window->lUIS()->isVisible());
    EXPECT_TRUE(window->lStatus()->isVisible());
    EXPECT_FALSE(shell->isConnected());
    EXPECT_FALSE(shell->database().hasSession());
    // The poll timer has to stop along with the session, or it would go on asking a server without
    // a user.
    EXPECT_FALSE(shell->pollTimer().isActive());
    EXPECT_TRUE(shell->operatorMachines().isEmpty());
    EXPECT_EQ(menu()->GridKarsit()->count(), 0);
    EXPECT_EQ(shell->machineStatement(), PocketaShell::designMachineStatement);
    // Written while the user was still logged in: his name and his menu.
    EXPECT_EQ(PocketaSettings::read(settingsFile()).userName, u"Operator1"_s);

    // The next user starts from the designed statement.
    handheldtest::logIn(*window, u"Novak"_s, u"Heslo1"_s);
    ASSERT_EQ(window->activePage(), menu());
    EXPECT_TRUE(menu()->tile(MenuLayout::Stroje)->isVisible());
    // This user gets tiles where the operator had a machine list, so nothing of the previous menu
    // may remain.
    EXPECT_FALSE(menu()->GridKarsit()->isVisible());
}

TEST_P(MenuWindowTest, AnOperatorsTapRequestsAReportOfTheMachine)
{
    // The name packs type and text into one string, "SER" and "Seřízení stroje", which arrive in
    // the signal as separate arguments.
    insertRow(u"CisUisGroup"_s,
              {{u"Typ"_s, u"Operator"_s}, {u"Nazev"_s, u"SER;Seřízení stroje"_s}});
    open(u"Operator1"_s, u"Heslo6"_s);
    QSignalSpy requested(window.get(), &TfrmMain::operatorReportRequested);
    auto *machines = menu()->GridKarsit();
    ASSERT_EQ(machines->count(), 3);
    // Item rectangles are in the coordinates of the list's viewport, which is also the widget that
    // receives the clicks, so the click is aimed there and not at the list.
    QTest::mouseClick(machines->viewport(), Qt::LeftButton, {},
                      machines->visualItemRect(machines->item(1)).center());
    ASSERT_EQ(requested.count(), 1);
    // Row 1 is A2, the second of the operator's three machines, and the signal carries the
    // machine, the type and the text in this order.
    EXPECT_EQ(requested.at(0), (QVariantList{u"A2"_s, u"SER"_s, u"Seřízení stroje"_s}));
    EXPECT_EQ(shell->operatorMachineRow(), 1);

    // Without the group's row the last request's type and text stay.
    db().exec(u"DELETE FROM CisUisGroup"_s);
    QTest::mouseClick(machines->viewport(), Qt::LeftButton, {},
                      machines->visualItemRect(machines->item(2)).center());
    ASSERT_EQ(requested.count(), 2);
    EXPECT_EQ(requested.at(1), (QVariantList{u"B1"_s, u"SER"_s, u"Seřízení stroje"_s}));
}

TEST_P(MenuWindowTest, TheLanguageSwitchTranslatesTheFormAndFallsBackToCzech)
{
    core::Texts texts;
    open(u"Novak"_s, u"Heslo1"_s);
    shell->setTexts(&texts);
    menu()->tile(MenuLayout::Param)->click();
    auto *language = window->paramPage()->cbLang();
    struct Case
    {
        int index;
        QString tile;
        QString back;
        QString version;
        QString save;
    };
    // English comes first so that the fallback at index 2 has English captions to replace. Index 0
    // is last because the combo box must really change for the switch to run.
    const QList<Case> cases{
        {1, u"MACHINES"_s, u"<   Back"_s, u"version"_s, u"SAVE"_s},
        {2, u"STROJE"_s, u"<   Zpět"_s, u"verze"_s, u"ULOŽIT"_s}, // no Polish texts
        {0, u"STROJE"_s, u"<   Zpět"_s, u"verze"_s, u"ULOŽIT"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.index);
        language->setCurrentIndex(c.index);
        EXPECT_TRUE(window->Wait()->isVisible());
        // The wait panel appears at once but goes away later from the event loop, so the captions
        // are read only after it has been hidden.
        QTRY_VERIFY(!window->Wait()->isVisible());
        EXPECT_EQ(menu()->tile(MenuLayout::Stroje)->text(), c.tile);
        EXPECT_EQ(window->ButtonWinZpet()->text(), c.back);
        // The first word of the second line is compared, leaving out the version number. If there
        // is no second line, value(1) is empty and the check fails without an index error.
        EXPECT_EQ(window->Verze()->text().split(u'\n').value(1).section(u' ', 0, 0), c.version);
        EXPECT_EQ(window->paramPage()->btnUlozit()->text(), c.save);
        // The chosen index is kept even where the captions fall back: index 2 is stored as 2
        // although the form is in Czech.
        EXPECT_EQ(shell->settings().language, c.index);
    }
}

// These tests run on SQLite alone.
INSTANTIATE_TEST_SUITE_P(Sqlite, MenuWindowTest, ::testing::Values(core::db::Backend::Sqlite),
                         ::testsupport::backendName);

} // namespace
