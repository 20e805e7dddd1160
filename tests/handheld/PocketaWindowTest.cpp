/*
 * Drives the handheld's main window with clicks, keys and long taps on its real widgets, and reads
 * the active page to see where each step led. A test that needs an address writes the settings
 * file first, then builds a PocketaShell from it and a TfrmMain on top. Shell and window share the
 * fixture's ScriptedPrompt, so an answer has to be queued before the click that raises its
 * question. To show that something outlasts a session, a second shell and window are built from
 * the same file.
 */
#include "HandheldServiceFixture.h"
#include "HeardOutput.h"
#include "WindowLogin.h"

#include "core/app/ScriptedPrompt.h"
#include "handheld/shell/PocketaSettings.h"
#include "handheld/shell/PocketaShell.h"
#include "handheld/shell/forms/ColorPanel.h"
#include "handheld/shell/forms/LoginPage.h"
#include "handheld/shell/forms/MenuPage.h"
#include "handheld/shell/forms/ParamPage.h"
#include "handheld/shell/forms/TfrmMain.h"

#include <QApplication>
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QFile>
#include <QFormLayout>
#include <QFrame>
#include <QGraphicsEffect>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QLayout>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using handheld::shell::MenuLayout;
using handheld::shell::PocketaShell;
using handheld::shell::TfrmMain;

namespace {

// Prompt and output are members and not locals of the tests, so they outlive the shells and
// windows that are built with them on the stack.
class PocketaWindowTest : public handheldtest::HandheldServiceFixture
{
protected:
    core::ScriptedPrompt prompt;
    handheldtest::HeardOutput output;
};

TEST_P(PocketaWindowTest, LoginMenuSettingsAndBack)
{
    // The stored name fills the login field, so only the password is typed below.
    writeDeviceSettings(u"USERNAME=Bezprav\n"_s);
    PocketaShell shell(settingsFile(), prompt);
    TfrmMain window(shell, prompt, output);
    window.show();
    auto *login = window.loginPage();
    EXPECT_EQ(window.activePage(), login);
    EXPECT_EQ(login->eUSERNAME()->text(), u"Bezprav"_s);

    // A wrong password stays on the login screen with its label.
    login->ePASSWORD()->setText(u"spatne"_s);
    QTest::mouseClick(login->btnPrihlaseni(), Qt::LeftButton);
    EXPECT_EQ(window.activePage(), login);
    // isVisibleTo asks whether the label is shown within the window, whatever the state of the
    // window itself.
    EXPECT_TRUE(login->LabelPrihlaseni()->isVisibleTo(&window));
    EXPECT_EQ(login->LabelPrihlaseni()->text(), u"Chybné uživatelské jméno nebo heslo!"_s);

    login->ePASSWORD()->setText(u"Heslo5"_s);
    QTest::mouseClick(login->btnPrihlaseni(), Qt::LeftButton);
    ASSERT_EQ(window.activePage(), window.menuPage());
    EXPECT_EQ(window.lStatus()->text(), u"db:PLANT"_s);
    EXPECT_EQ(window.lUIS()->text(), u"Bezprav"_s);
    // A role without rights: stock, repair and plan tiles are off.
    for (const auto &[tile, enabled] :
         QList<std::pair<MenuLayout::Tile, bool>>{{MenuLayout::Stroje, true}, {MenuLayout::Sklad, false},
                                                 {MenuLayout::Material, false}, {MenuLayout::Oprava, false},
                                                 {MenuLayout::Plan, false}, {MenuLayout::Param, true}})
        EXPECT_EQ(window.menuPage()->tile(tile)->isEnabled(), enabled) << tile;

    QTest::mouseClick(window.menuPage()->tile(MenuLayout::Param), Qt::LeftButton);
    auto *param = window.paramPage();
    ASSERT_EQ(window.activePage(), param);
    // Open to a logged in user even without rights; before a login the same box is locked, as the
    // next test expects.
    EXPECT_TRUE(param->ParamReqPassword()->isEnabled());
    EXPECT_EQ(param->eURL()->toPlainText(), server->address());
    QTest::mouseClick(param->btnTestSpojeni(), Qt::LeftButton);
    EXPECT_EQ(param->btnTestSpojeni()->text(), u"Test spojení - OK"_s);
    // Testing the connection in the middle of a session must not log the user out.
    EXPECT_TRUE(shell.user());

    // Back from the settings: the menu.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(window.activePage(), window.menuPage());

    window.OverFlowMenuItemAboutClick();
    EXPECT_EQ(window.activePage(), window.AboutMemoPanel());
    // Escape stands for the device's back key. From the about panel it returns to the page below,
    // here the menu.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(window.activePage(), window.menuPage());

    // Ending asks first; No keeps the app.
    prompt.queueAnswer(core::Prompt::Answer::No);
    // The question comes up inside this call and takes the No queued above; with Yes the window
    // would be on its way out.
    window.OverFlowMenuItemEndClick();
    EXPECT_EQ(prompt.lastText(), u"Opravdu ukončit?"_s);
    EXPECT_TRUE(window.isVisible());
}

TEST_P(PocketaWindowTest, WithoutAnAddressTheSettingsOpenBeforeLogin)
{
    // No settings file is written here, so the shell starts without an address. The window is not
    // shown either: the right page must be active from the constructor on.
    PocketaShell shell(settingsFile(), prompt);
    TfrmMain window(shell, prompt, output);
    EXPECT_EQ(window.activePage(), window.paramPage());
    EXPECT_EQ(prompt.texts(), QStringList{u"Zadejte server URI."_s});
    // Without a user these four stay locked, as they belong to the menu and the work after the
    // login and not to the connection.
    EXPECT_FALSE(window.paramPage()->ParamReqPassword()->isEnabled());
    EXPECT_FALSE(window.paramPage()->ParamBarCode()->isEnabled());
    EXPECT_FALSE(window.paramPage()->btnColorMenu()->isEnabled());
    EXPECT_FALSE(window.paramPage()->btnNastavMenu()->isEnabled());

    // The address from its parts; the back key leads to the login.
    window.paramPage()->Edit_IP()->setText(u"127.0.0.1"_s);
    // QLineEdit sends textEdited for typing only and not for setText, so the signal is sent by
    // hand to let the page compose the address.
    Q_EMIT window.paramPage()->Edit_IP()->textEdited(u"127.0.0.1"_s);
    EXPECT_EQ(window.paramPage()->eURL()->toPlainText(), u"https://127.0.0.1:2001/velmaris/[DB]"_s);
    // The address still holds [DB] and is not complete, yet the way back to the login is open.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(window.activePage(), window.loginPage());
}

TEST_P(PocketaWindowTest, TheSettingsTestAndStoreOnlyACompleteAddress)
{
    writeDeviceSettings();
    PocketaShell shell(settingsFile(), prompt);
    TfrmMain window(shell, prompt, output);
    window.show();
    ASSERT_EQ(window.activePage(), window.loginPage());
    // The second entry of the overflow list opens the settings. Triggering the action works
    // without the list being on screen.
    window.OverFlowMenu()->actions().at(1)->trigger();
    auto *param = window.paramPage();
    ASSERT_EQ(window.activePage(), param);
    QPushButton *test = param->btnTestSpojeni();
    QLineEdit *server = param->Edit_IP();
    QLineEdit *database = param->Edit_DB();
    // The local server is the edit box and hides the fixture's member of the same name, so this->
    // is needed to reach the service.
    const QString stored = this->server->address();
    EXPECT_FALSE(test->isHidden());
    // Plays one complete edit by a user. setText sends neither signal, and the page needs both:
    // textEdited hides the test button, editingFinished brings it back if the address is complete.
    const auto endEdit = [](QLineEdit *piece, const QString &text) {
        piece->setText(text);
        Q_EMIT piece->textEdited(text);
        Q_EMIT piece->editingFinished();
    };

    // Editing a piece hides the test until the edit ends, also for a complete address.
    const QString host = server->text();
    // The text stays the same; the signal alone has to hide the button.
    Q_EMIT server->textEdited(host);
    EXPECT_TRUE(test->isHidden());
    Q_EMIT server->editingFinished();
    EXPECT_FALSE(test->isHidden());

    // An emptied piece: its placeholder, no test, and "ULOŽIT" keeps the stored address.
    endEdit(server, {});
    EXPECT_EQ(server->text(), u"[IPaddress]"_s);
    EXPECT_TRUE(param->eURL()->toPlainText().contains(u"://[IPaddress]:"_s))
        << param->eURL()->toPlainText().toStdString();
    // An address with a placeholder in it cannot be tested, so the button stays hidden although
    // the edit has ended.
    EXPECT_TRUE(test->isHidden());
    QTest::mouseClick(param->btnUlozit(), Qt::LeftButton);
    EXPECT_EQ(window.activePage(), param);
    EXPECT_EQ(handheld::shell::PocketaSettings::read(settingsFile()).url, stored);

    // A complete address the server does not serve fails its test and is not stored.
    endEdit(server, host);
    // Kept so that the right database can be put back after the wrong one.
    const QString alias = database->text();
    endEdit(database, u"JINA"_s);
    // JINA makes a complete address, so the form alone finds nothing wrong with it; only the
    // attempt to connect can tell.
    ASSERT_FALSE(test->isHidden());
    QTest::mouseClick(param->btnUlozit(), Qt::LeftButton);
    EXPECT_EQ(window.activePage(), param);
    EXPECT_EQ(handheld::shell::PocketaSettings::read(settingsFile()).url, stored);

    // Its own database connects: stored, and the login follows.
    endEdit(database, alias);
    QTest::mouseClick(param->btnUlozit(), Qt::LeftButton);
    EXPECT_EQ(window.activePage(), window.loginPage());
    EXPECT_EQ(handheld::shell::PocketaSettings::read(settingsFile()).url, stored);
    // The test button was not clicked after the last edit, so the connection comes from saving
    // itself.
    EXPECT_TRUE(shell.isConnected());
}

TEST_P(PocketaWindowTest, TheScannerChoiceShowsTheBarcodeTypeOrTheCamera)
{
    PocketaShell shell(settingsFile(), prompt);
    TfrmMain window(shell, prompt, output);
    auto *param = window.paramPage();
    ASSERT_EQ(window.activePage(), param);
    // Choice 1 shows the camera and choice 0 the barcode type. Going to 1 and then back to 0 shows
    // that the fields change places in both directions.
    for (const auto &[scanner, barcode] : QList<std::pair<int, bool>>{{1, false}, {0, true}}) {
        param->ParamWinScanner()->setCurrentIndex(scanner);
        // The window is never shown in this test, so isVisible would be false for both fields;
        // isVisibleTo asks about them within their page.
        EXPECT_EQ(param->ParamBarCode()->isVisibleTo(param), barcode) << scanner;
        EXPECT_EQ(param->ParamKamera()->isVisibleTo(param), !barcode) << scanner;
    }
}

TEST_P(PocketaWindowTest, AnOperatorSeesHisMachinesInsteadOfTheTiles)
{
    writeDeviceSettings();
    struct Case
    {
        QString name;
        QString password;
        QString title;
        QStringList machines;
    };
    // An empty title marks a user who is no operator: he gets the tiles, and the machine list is
    // hidden and empty.
    const QList<Case> cases{
        {u"Operator1"_s, u"Heslo6"_s, u"požadavek návštěvy seřizovače\nLisovna"_s,
         {u"A1  Stroj A1"_s, u"A2  Stroj A2"_s, u"B1  Stroj B1"_s}},
        {u"Novak"_s, u"Heslo1"_s, QString(), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // Each case has its own shell and window, so nothing of the operator's login is left when
        // Novak logs in.
        PocketaShell shell(settingsFile(), prompt);
        TfrmMain window(shell, prompt, output);
        window.show();
        window.loginPage()->eUSERNAME()->setText(c.name);
        window.loginPage()->ePASSWORD()->setText(c.password);
        window.btnPrihlaseniClick();
        ASSERT_EQ(window.activePage(), window.menuPage());
        auto *menu = window.menuPage();
        EXPECT_EQ(menu->GridKarsit()->isVisible(), !c.title.isEmpty());
        EXPECT_EQ(menu->operatorTitle()->text(), c.title);
        // The rows are collected in the order of the list, so the comparison covers their order as
        // well as their texts.
        QStringList shown;
        for (int i = 0; i < menu->GridKarsit()->count(); ++i)
            shown << menu->GridKarsit()->item(i)->text();
        EXPECT_EQ(shown, c.machines);
        // Tiles and machine list exclude each other: one of them is visible exactly when the other
        // is not.
        EXPECT_EQ(menu->tile(MenuLayout::Stroje)->isVisible(), c.title.isEmpty());
    }
}

TEST_P(PocketaWindowTest, TheToolInstallationCaptionsTheMaterialTileAndWaitsLonger)
{
    // Both keys name MAIN, the code that the user logging in below belongs to, so both effects are
    // expected together.
    writeDeviceSettings(u"INST_NASTROJE=MAIN\nINST_TIMEOUT60=MAIN\n"_s);
    PocketaShell shell(settingsFile(), prompt);
    TfrmMain window(shell, prompt, output);
    // Nobody is logged in yet and no code is known, so the usual 30 seconds hold. The login brings
    // the code, and the same database object then waits 60.
    EXPECT_EQ(shell.database().timeoutMs(), 30000);
    window.loginPage()->eUSERNAME()->setText(u"Novak"_s);
    window.loginPage()->ePASSWORD()->setText(u"Heslo1"_s);
    window.btnPrihlaseniClick();
    ASSERT_EQ(window.activePage(), window.menuPage());
    EXPECT_EQ(window.menuPage()->tile(MenuLayout::Material)->text(), u"PŘIPOJENÍ / ODPOJENÍ NÁSTROJE"_s);
    EXPECT_EQ(shell.database().timeoutMs(), 60000);
}

// A press held on a tile's cell, as a finger's long tap.
void longTap(handheld::shell::MenuPage *menu, MenuLayout::Tile tile)
{
    // The events are sent to the menu page at the tile's centre and not to the tile, because the
    // tiles let the mouse through while the layout is edited and the page has to find out which
    // one was meant.
    const QPoint centre = menu->tile(tile)->geometry().center();
    QTest::mousePress(menu, Qt::LeftButton, {}, centre);
    // Waits 200 ms past the limit with the event loop running, so that the long tap can be
    // recognised before the release.
    QTest::qWait(handheld::shell::MenuPage::longTapMs + 200);
    QTest::mouseRelease(menu, Qt::LeftButton, {}, centre);
}

TEST_P(PocketaWindowTest, TheMenusColourFontAndLayoutAreSetAndKept)
{
    writeDeviceSettings();
    {
        // This session lives in a block of its own, so its window and shell are gone before the
        // file is read and the second start begins.
        PocketaShell shell(settingsFile(), prompt);
        TfrmMain window(shell, prompt, output);
        window.show();
        window.loginPage()->eUSERNAME()->setText(u"Novak"_s);
        window.loginPage()->ePASSWORD()->setText(u"Heslo1"_s);
        window.btnPrihlaseniClick();
        auto *menu = window.menuPage();
        ASSERT_EQ(window.activePage(), menu);
        EXPECT_FALSE(menu->PanelMenu()->isVisible());

        // The picked colour is the tiles' after "OK", which closes the panel.
        QTest::mouseClick(menu->tile(MenuLayout::Param), Qt::LeftButton);
        auto *param = window.paramPage();
        ASSERT_EQ(window.activePage(), param);
        QTest::mouseClick(param->btnColorMenu(), Qt::LeftButton);
        ASSERT_TRUE(param->colorPanel()->isVisible());
        // Picking a swatch is only a choice; the settings and the tiles are checked after the OK
        // that follows.
        QTest::mouseClick(param->colorPanel()->swatches().at(2), Qt::LeftButton);
        QTest::mouseClick(param->colorPanel()->btnColorOk(), Qt::LeftButton);
        EXPECT_EQ(shell.settings().colorMenu, u"#FFD6E4F0"_s);
        // The same colour in another spelling: the settings hold it in capitals, the style sheet
        // in small letters, and contains tells the two apart.
        EXPECT_TRUE(menu->tile(MenuLayout::Plan)->styleSheet().contains(u"#ffd6e4f0"_s));
        // Asks about the panel within its page, so the answer does not depend on whether that page
        // is still the active one.
        EXPECT_FALSE(param->colorPanel()->isVisibleTo(param));

        // The layout panel: tiles take no taps, a long tap toggles a tile,
        // except the settings tile.
        menu->tile(MenuLayout::Param)->click();
        ASSERT_EQ(window.activePage(), param);
        QTest::mouseClick(param->btnNastavMenu(), Qt::LeftButton);
        ASSERT_EQ(window.activePage(), menu);
        ASSERT_TRUE(menu->PanelMenu()->isVisible());
        EXPECT_TRUE(menu->tile(MenuLayout::Param)->testAttribute(Qt::WA_TransparentForMouseEvents));
        longTap(menu, MenuLayout::Stroje);
        // The settings tile must not be switched off: it is the way to the settings screen, where
        // the layout is edited.
        longTap(menu, MenuLayout::Param);
        EXPECT_TRUE(menu->tile(MenuLayout::Stroje)->isVisible()); // faded while editing
        // The graphics effect is what fades a tile, so its presence tells that the tile was
        // switched off, and its absence on the settings tile that the long tap there did nothing.
        EXPECT_NE(menu->tile(MenuLayout::Stroje)->graphicsEffect(), nullptr);
        EXPECT_EQ(menu->tile(MenuLayout::Param)->graphicsEffect(), nullptr);
        EXPECT_EQ(window.activePage(), menu);
        menu->FontMenu()->setCurrentText(u"14"_s);
        // QComboBox sends activated for a user's choice only, not for setCurrentText, so it is
        // sent by hand to have the font applied.
        Q_EMIT menu->FontMenu()->activated(menu->FontMenu()->currentIndex());
        EXPECT_EQ(menu->tile(MenuLayout::Sklad)->font().pointSize(), 14);
        QTest::mouseClick(menu->btnPanelMenuOk(), Qt::LeftButton);
        EXPECT_FALSE(menu->PanelMenu()->isVisible());
        // A tile switched off disappears only now that the panel is closed; one that was not
        // touched remains.
        EXPECT_FALSE(menu->tile(MenuLayout::Stroje)->isVisible());
        EXPECT_TRUE(menu->tile(MenuLayout::NewHlas)->isVisible());
        // The tiles have to take taps again, or the menu could not be used after editing.
        EXPECT_FALSE(menu->tile(MenuLayout::Param)->testAttribute(Qt::WA_TransparentForMouseEvents));
        // Each group of three characters stands for one tile, and its letter tells whether the
        // tile is shown. Switching off the first one turns A00 into N00; the other seven groups
        // stay as they were.
        EXPECT_EQ(shell.settings().menu, u"N00A01A10A11A20A21A30A31"_s);
        // A long tap outside the edit mode changes nothing.
        longTap(menu, MenuLayout::NewHlas);
        EXPECT_TRUE(menu->tile(MenuLayout::NewHlas)->isVisible());
        // Has to run while the user is logged in, because the menu is not stored before a login.
        ASSERT_TRUE(shell.writeSettings());
    }

    // The next start and login show the menu as it was left.
    const auto stored = handheld::shell::PocketaSettings::read(settingsFile());
    EXPECT_EQ(stored.menu, u"N00A01A10A11A20A21A30A31"_s);
    EXPECT_EQ(stored.menuFontSize, 14);
    EXPECT_EQ(stored.colorMenu, u"#FFD6E4F0"_s);
    PocketaShell shell(settingsFile(), prompt);
    TfrmMain window(shell, prompt, output);
    window.show();
    // Only the password is typed: the first session stored the user name, and the login field is
    // filled from it.
    window.loginPage()->ePASSWORD()->setText(u"Heslo1"_s);
    window.btnPrihlaseniClick();
    ASSERT_EQ(window.activePage(), window.menuPage());
    EXPECT_FALSE(window.menuPage()->tile(MenuLayout::Stroje)->isVisible());
    EXPECT_EQ(window.menuPage()->tile(MenuLayout::Sklad)->font().pointSize(), 14);
}

TEST_P(PocketaWindowTest, TheOverflowButtonListsBeforeLoginAndLeadsHomeAfter)
{
    writeDeviceSettings();
    PocketaShell shell(settingsFile(), prompt);
    TfrmMain window(shell, prompt, output);
    window.show();
    auto *login = window.loginPage();
    ASSERT_EQ(window.activePage(), login);

    // A tap on either field brings the touch keyboard.
    QSignalSpy keyboard(login, &handheld::shell::LoginPage::keyboardRequested);
    // Both clicks must send the signal, also the second one, when the keyboard has already been
    // asked for.
    QTest::mouseClick(login->ePASSWORD(), Qt::LeftButton);
    QTest::mouseClick(login->eUSERNAME(), Qt::LeftButton);
    EXPECT_EQ(keyboard.count(), 2);

    // The password's button draws its eye whatever the device's fonts hold,
    // and shows the password while down.
    auto *eye = login->findChild<QToolButton *>(u"btnShowPassword"_s);
    ASSERT_TRUE(eye);
    EXPECT_TRUE(eye->text().isEmpty());
    EXPECT_FALSE(eye->icon().pixmap(24, QIcon::Normal, QIcon::Off).isNull());
    // The icon has a picture for each state of the button, and the two must differ so that the
    // user can see which one holds.
    EXPECT_NE(eye->icon().pixmap(24, QIcon::Normal, QIcon::On).toImage(),
              eye->icon().pixmap(24, QIcon::Normal, QIcon::Off).toImage());
    // With an empty text the button has nothing to be read aloud, so it needs an accessible name.
    EXPECT_FALSE(eye->accessibleName().isEmpty());
    // The button keeps its state: the first click shows the password as plain text, the second
    // hides it again.
    eye->click();
    EXPECT_EQ(login->ePASSWORD()->echoMode(), QLineEdit::Normal);
    eye->click();
    EXPECT_EQ(login->ePASSWORD()->echoMode(), QLineEdit::Password);

    // On the login screen the button shows and hides the list; the about
    // panel closes with it.
    window.OverFlowMenuItemAboutClick();
    ASSERT_EQ(window.activePage(), window.AboutMemoPanel());
    // One click does both: it closes the about panel, so the login is active again, and opens the
    // list.
    QTest::mouseClick(window.OverFlowButton(), Qt::LeftButton);
    EXPECT_TRUE(window.OverFlowMenu()->isVisible());
    EXPECT_EQ(window.activePage(), login);
    QTest::mouseClick(window.OverFlowButton(), Qt::LeftButton);
    EXPECT_FALSE(window.OverFlowMenu()->isVisible());

    // Settings from the list, still without a user: no menu to go home to.
    window.OverFlowMenu()->actions().at(1)->trigger();
    ASSERT_EQ(window.activePage(), window.paramPage());
    QTest::mouseClick(window.OverFlowButton(), Qt::LeftButton);
    // The click leaves the page as it is and opens the list, since the way home exists only for a
    // logged in user.
    EXPECT_EQ(window.activePage(), window.paramPage());
    EXPECT_TRUE(window.OverFlowMenu()->isVisible());
    window.OverFlowMenu()->hide();
    QTest::keyClick(&window, Qt::Key_Escape);
    ASSERT_EQ(window.activePage(), login);

    login->eUSERNAME()->setText(u"Novak"_s);
    login->ePASSWORD()->setText(u"Heslo1"_s);
    window.btnPrihlaseniClick();
    auto *menu = window.menuPage();
    ASSERT_EQ(window.activePage(), menu);

    // After login it leads home from a screen with its colour panel open...
    QTest::mouseClick(menu->tile(MenuLayout::Param), Qt::LeftButton);
    auto *param = window.paramPage();
    // Opens the colour panel to have something left open when the button leads away from the page.
    QTest::mouseClick(param->btnColorMenu(), Qt::LeftButton);
    ASSERT_TRUE(param->colorPanel()->isVisible());
    QTest::mouseClick(window.OverFlowButton(), Qt::LeftButton);
    EXPECT_EQ(window.activePage(), menu);
    EXPECT_FALSE(window.OverFlowMenu()->isVisible());
    // The panel must also be closed in the shell's navigation state, or the settings screen would
    // still count it as open on the next visit.
    EXPECT_FALSE(shell.navigation().colorPanel);

    // ...and closes the about panel. On the menu itself there is no way home.
    EXPECT_FALSE(window.OverFlowButton()->isVisible());
    menu->tile(MenuLayout::Param)->click();
    window.OverFlowMenuItemAboutClick();
    ASSERT_EQ(window.activePage(), window.AboutMemoPanel());
    QTest::mouseClick(window.OverFlowButton(), Qt::LeftButton);
    // The about panel was opened from the settings, yet the button leads straight to the menu and
    // not back to them.
    EXPECT_EQ(window.activePage(), menu);
}

// A device that does not trust the plant's own certificate yet: the test of
// the settings screen shows its fingerprint; No trusts nothing, Yes keeps it
// beside the settings, and the next start connects with it. A file typed into
// the labelled box is trusted the same way.
TEST_P(PocketaWindowTest, TheSettingsTrustThePlantsOwnCertificate)
{
    // Writes the address as the only key, so no CA_FILE names a trusted certificate at the start.
    QFile file(settingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
    file.write((u"[Main]\nURL="_s + server->address() + u'\n').toUtf8());
    file.close();
    const QString fingerprint = handheld::remote::RemoteDatabase::fingerprint(
        QSslCertificate::fromPath(handheldtest::certificate().certificateFile).value(0));
    // 32 bytes of two digits each with a separator between them: 64 digits and 31 separators make
    // 95 characters.
    ASSERT_EQ(fingerprint.size(), 32 * 3 - 1);
    {
        PocketaShell shell(settingsFile(), prompt);
        TfrmMain window(shell, prompt, output);
        window.show();
        window.OverFlowMenu()->actions().at(1)->trigger();
        auto *param = window.paramPage();
        ASSERT_EQ(window.activePage(), param);
        auto *form = qobject_cast<QFormLayout *>(param->layout());
        ASSERT_TRUE(form);
        for (QLineEdit *box :
             {param->Edit_IP(), param->Edit_Name(), param->Edit_DB(), param->eCertifikat()}) {
            // labelForField gives null for a box without a label in the form, so the ASSERT has to
            // come before the text is read.
            auto *label = qobject_cast<QLabel *>(form->labelForField(box));
            ASSERT_TRUE(label) << box->objectName().toStdString();
            EXPECT_FALSE(label->text().isEmpty()) << box->objectName().toStdString();
        }

        // Refusing must leave nothing behind: the test fails, the certificate box stays empty, and
        // the same click asks again below.
        prompt.queueAnswer(core::Prompt::Answer::No);
        QTest::mouseClick(param->btnTestSpojeni(), Qt::LeftButton);
        EXPECT_TRUE(prompt.lastText().contains(fingerprint)) << prompt.lastText().toStdString();
        EXPECT_EQ(param->btnTestSpojeni()->text(),
                  u"Test spojení - spojení se serverem se nezdařilo!"_s);
        EXPECT_TRUE(param->eCertifikat()->text().isEmpty());

        prompt.queueAnswer(core::Prompt::Answer::Yes);
        QTest::mouseClick(param->btnTestSpojeni(), Qt::LeftButton);
        EXPECT_EQ(param->btnTestSpojeni()->text(), u"Test spojení - OK"_s)
            << prompt.texts().join(u'|').toStdString();
        // After Yes the box names the kept certificate's file, which saving then writes to the
        // settings along with the address.
        EXPECT_FALSE(param->eCertifikat()->text().isEmpty());
        QTest::mouseClick(param->btnUlozit(), Qt::LeftButton);
    }
    const auto stored = handheld::shell::PocketaSettings::read(settingsFile());
    EXPECT_EQ(stored.url, server->address());
    // Compares the certificates by their digests and not by path, since the kept one may lie in
    // another file than the plant's.
    EXPECT_EQ(QSslCertificate::fromPath(stored.caFile).value(0).digest(QCryptographicHash::Sha256),
              QSslCertificate::fromPath(handheldtest::certificate().certificateFile)
                  .value(0)
                  .digest(QCryptographicHash::Sha256));
    {
        // Clears the earlier questions, so a failure below prints only what this start asked.
        prompt.clear();
        PocketaShell shell(settingsFile(), prompt);
        TfrmMain window(shell, prompt, output);
        window.show();
        handheldtest::logIn(window, u"Novak"_s, u"Heslo1"_s);
        EXPECT_EQ(window.activePage(), window.menuPage())
            << prompt.texts().join(u'|').toStdString();
    }

    // The file typed into the box instead.
    QFile::remove(stored.caFile);
    // WriteOnly empties the file, so the stored CA_FILE goes as well. With the kept certificate
    // removed too, the device is back to trusting nothing.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
    file.write((u"[Main]\nURL="_s + server->address() + u'\n').toUtf8());
    file.close();
    PocketaShell shell(settingsFile(), prompt);
    TfrmMain window(shell, prompt, output);
    window.show();
    window.OverFlowMenu()->actions().at(1)->trigger();
    auto *param = window.paramPage();
    // No signal is sent for the new text, so the page has to read the box when the test button is
    // clicked.
    param->eCertifikat()->setText(handheldtest::certificate().certificateFile);
    prompt.clear();
    QTest::mouseClick(param->btnTestSpojeni(), Qt::LeftButton);
    EXPECT_EQ(param->btnTestSpojeni()->text(), u"Test spojení - OK"_s)
        << prompt.texts().join(u'|').toStdString();
    // The certificate was already named in the box, so no fingerprint may be shown for
    // confirmation.
    EXPECT_TRUE(prompt.texts().isEmpty());
}

// A phone's portrait screen: 480 px wide. Every screen of the form lays out
// within it, logged in as before the login.
TEST_P(PocketaWindowTest, EveryScreenFitsAPhonesWidth)
{
    writeDeviceSettings();
    PocketaShell shell(settingsFile(), prompt);
    TfrmMain window(shell, prompt, output);
    window.resize(480, 854);
    window.show();
    // Walks through the pages and lists what is too wide by name and size in pixels, so a failed
    // check prints the widgets to look at. An empty list means that everything measured fits. It
    // leaves the last page as the current one.
    const auto tooWide = [&] {
        // QStackedWidget is the parent of its pages, so the login page leads to the stack that
        // holds them all.
        auto *pages = qobject_cast<QStackedWidget *>(window.loginPage()->parentWidget());
        QStringList wide;
        for (int i = 0; pages && i < pages->count(); ++i) {
            QWidget *page = pages->widget(i);
            // A page can demand room through its layout or through a set minimum width; the larger
            // of the two counts.
            const int width = std::max(page->minimumSizeHint().width(), page->minimumWidth());
            // The layout's margins take their share on both sides: with 10 px each, a page would
            // have 460 of the 480.
            if (width > 480 - 2 * window.centralWidget()->layout()->contentsMargins().left())
                wide << page->objectName() + u' ' + QString::number(width);
            // A scrolling screen scrolls up and down only.
            pages->setCurrentIndex(i);
            // The page just made current is laid out while events are processed; without this the
            // visibility and widths below would not be its own.
            QApplication::processEvents();
            for (const QScrollArea *area : page->findChildren<QScrollArea *>()) {
                // Both widths are needed: the hint tells what the content asks for, the actual
                // width what it was given. Either one above the viewport would make the user
                // scroll sideways.
                if (area->isVisible() && area->widget()
                    && (area->widget()->minimumSizeHint().width() > area->viewport()->width()
                        || area->widget()->width() > area->viewport()->width()))
                    wide << area->objectName() + u' '
                            + QString::number(area->widget()->minimumSizeHint().width()) + u' '
                            + QString::number(area->widget()->width()) + u' '
                            + QString::number(area->viewport()->width());
            }
            // Nothing a finger uses is cut off at the window's right edge.
            for (QWidget *field : page->findChildren<QWidget *>()) {
                // Looks at buttons, line edits and combo boxes only, and skips hidden ones, which
                // take up no room on the screen.
                if (!field->isVisible()
                    || !(qobject_cast<QAbstractButton *>(field) || qobject_cast<QLineEdit *>(field)
                         || qobject_cast<QComboBox *>(field)))
                    continue;
                // Takes the field's right edge into the window's coordinates, however deep it is
                // nested: a field from 400 with a width of 100 ends at 500 and is listed.
                const int right = field->mapTo(&window, QPoint(field->width(), 0)).x();
                if (right > window.width())
                    wide << field->objectName() + u" to "_s + QString::number(right);
            }
        }
        return wide;
    };
    const QStringList before = tooWide();
    EXPECT_TRUE(before.isEmpty()) << before.join(u", "_s).toStdString();
    // Everything is measured a second time after the login, since the login changes what the pages
    // contain.
    handheldtest::logIn(window, u"Novak"_s, u"Heslo1"_s);
    ASSERT_EQ(window.activePage(), window.menuPage());
    const QStringList after = tooWide();
    EXPECT_TRUE(after.isEmpty()) << after.join(u", "_s).toStdString();
    EXPECT_LE(window.minimumSizeHint().width(), 480);
    // A window grows when its content needs more than it was given, so the width must still be the
    // 480 set at the start.
    EXPECT_EQ(window.width(), 480);
}

// A TEST_P runs only for the parameters given here: each test above runs once, on Sqlite, and
// backendName makes the suffix of its name.
INSTANTIATE_TEST_SUITE_P(Sqlite, PocketaWindowTest, ::testing::Values(core::db::Backend::Sqlite),
                         ::testsupport::backendName);

} // namespace
