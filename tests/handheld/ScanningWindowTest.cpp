/*
 * The real main window is driven by clicks and keys against a test server, while drawn codes are
 * shown to it through an image frame source. Each test writes the settings file, builds the shell
 * and the window, opens the scanner from some page and holds a code to the camera until the
 * scanner page closes. The result is then read from the active page, its fields, the prompt texts,
 * the database or the settings file. LoginCodeWindowTest repeats the login with stricter server
 * settings, and the last window test starts the program twice to see what it remembers.
 */
#include "CodeImages.h"
#include "HandheldServiceFixture.h"
#include "HeardOutput.h"
#include "ToolSeed.h"
#include "WindowLogin.h"

#include "core/app/ScriptedPrompt.h"
#include "core/login/LoginTokens.h"
#include "handheld/maintenance/forms/MachineScreen.h"
#include "handheld/maintenance/forms/StrojePage.h"
#include "handheld/scanning/forms/ScannerPage.h"
#include "handheld/shell/PocketaSettings.h"
#include "handheld/shell/PocketaShell.h"
#include "handheld/shell/forms/HarnikPage.h"
#include "handheld/shell/forms/LoginPage.h"
#include "handheld/shell/forms/MenuPage.h"
#include "handheld/shell/forms/ParamPage.h"
#include "handheld/shell/forms/ScanningWiring.h"
#include "handheld/shell/forms/TfrmMain.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using handheld::shell::MenuLayout;
using handheld::shell::PocketaShell;
using handheld::shell::TfrmMain;
using handheldtest::codeImage;

namespace {

// The prompt, the output and the camera belong to the fixture, whereas shell and window are locals
// of each test. The window is therefore gone before the objects it was given.
class ScanningWindowTest : public handheldtest::HandheldServiceFixture
{
protected:
    // These devices' login codes may carry clear passwords.
    QVariantMap serviceSettings() const override { return {{u"ClearLoginCodes"_s, true}}; }
    // The camera sees the code until the scanner screen closes.
    bool holdToCamera(TfrmMain &window, const QImage &code)
    {
        // A reading takes several frames, so the image is shown again on each pass. The page is
        // checked first, so no frame is sent once the scanner has closed. It returns false after
        // ten seconds without a page change, and true at once if the scanner page was not open to
        // begin with.
        return QTest::qWaitFor(
            [&] {
                if (window.activePage() != window.scannerPage())
                    return true;
                camera.show(code);
                return false;
            },
            10000);
    }

    core::ScriptedPrompt prompt;
    handheldtest::HeardOutput output;
    handheldtest::ImageFrameSource camera;
};

TEST_P(ScanningWindowTest, ALoginCodeReadByTheCameraSignsIn)
{
    // Written first, because the shell is built on this file.
    writeDeviceSettings();
    PocketaShell shell(settingsFile(), prompt);
    TfrmMain window(shell, prompt, output);
    // Set before the window is shown and before any scan button is pressed, so that the scanner
    // page opens with this camera.
    window.scanning().setFrameSource(&camera);
    window.show();

    QTest::mouseClick(window.loginPage()->btnLoginQR(), Qt::LeftButton);
    // Asserted, since holdToCamera() would also report success if the click had not opened the
    // scanner.
    ASSERT_EQ(window.activePage(), window.scannerPage());
    EXPECT_TRUE(camera.running);
    EXPECT_EQ(window.scannerPage()->lblScanning()->text(), u"Skenuji"_s);

    ASSERT_TRUE(holdToCamera(window, codeImage(ZXing::BarcodeFormat::QRCode, u"Admin/Heslo4"_s)));
    // The camera has to be off as soon as the page closes, not only when the login is done.
    EXPECT_FALSE(camera.running);
    // The sign-in follows once the event loop runs.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.activePage() == window.menuPage(); }, 10000));
    // The label shows the user's name, not the "Admin" that was scanned.
    EXPECT_EQ(window.lUIS()->text(), u"Správce"_s);
    // Memo1 shows the scan log. Its line ends with the user, which leaves no room for the password
    // after the slash.
    const QString log = window.scannerPage()->Memo1()->toPlainText();
    EXPECT_TRUE(log.endsWith(u" Admin"_s)) << log.toStdString();
    EXPECT_FALSE(log.contains(u"Heslo4"_s));
}

// A server as installed: a login code must carry the printed login token.
class LoginCodeWindowTest : public ScanningWindowTest
{
protected:
    // Replaces the base's settings with none, so codes with clear passwords are not allowed. The
    // tests written for the base class do not run again here, because each TEST_P belongs to the
    // suite it names.
    QVariantMap serviceSettings() const override { return {}; }
};

// Three logins in one window: the password in a code is refused, the same password typed is
// accepted, and a code with an issued token is accepted. The middle one shows that the refusal
// concerns the code and not the account.
TEST_P(LoginCodeWindowTest, OnlyThePrintedTokenSignsInByCode)
{
    writeDeviceSettings();
    PocketaShell shell(settingsFile(), prompt);
    TfrmMain window(shell, prompt, output);
    window.scanning().setFrameSource(&camera);
    window.show();

    QTest::mouseClick(window.loginPage()->btnLoginQR(), Qt::LeftButton);
    ASSERT_TRUE(holdToCamera(window, codeImage(ZXing::BarcodeFormat::QRCode, u"Admin/Heslo4"_s)));
    // The refusal comes after the scanner page has closed, so the label has to be waited for. Its
    // text is printed if the wait fails.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return window.loginPage()->LabelPrihlaseni()->text().contains(u"vytištěným"_s); },
        10000))
        << window.loginPage()->LabelPrihlaseni()->text().toStdString();
    EXPECT_EQ(window.activePage(), window.loginPage());
    EXPECT_FALSE(shell.user());
    // Typed, the same password signs in.
    handheldtest::logIn(window, u"Admin"_s, u"Heslo4"_s);
    ASSERT_TRUE(shell.user());
    // Back to signed out, so that the token has to sign the user in by itself.
    shell.logOut();

    // Issued directly in the server's database, so the token is known there before its code is
    // scanned.
    const QString token = core::login::LoginTokens(db()).issue(4, QDateTime::currentDateTime());
    QTest::mouseClick(window.loginPage()->btnLoginQR(), Qt::LeftButton);
    // labelText() builds the text that is printed, so the test scans the same form the label
    // carries.
    ASSERT_TRUE(holdToCamera(window,
                             codeImage(ZXing::BarcodeFormat::QRCode,
                                       core::login::LoginTokens::labelText(u"Admin"_s, token))));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.activePage() == window.menuPage(); }, 10000));
    EXPECT_EQ(window.lUIS()->text(), u"Správce"_s);
    // Neither the password nor the token is kept on the device.
    QFile ini(settingsFile());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    // Read as raw bytes and not through the settings class, so a secret under any key would be
    // found.
    const QByteArray stored = ini.readAll();
    EXPECT_FALSE(stored.contains("Heslo4"));
    EXPECT_FALSE(stored.contains(token.toUtf8()));
}

// The derived class is a suite of its own and needs its own instantiation; the one for the base
// does not cover it.
VELMARIS_INSTANTIATE_BACKENDS(LoginCodeWindowTest);

// Follows a tool from scan to database: T1 hangs on B1, is scanned, gets A1 as its new machine and
// is stored there. The warning about B1 does not prevent the change.
TEST_P(ScanningWindowTest, TheToolScreenConnectsAScannedTool)
{
    handheldtest::seedTools(db());
    // The user name comes from the file, so only the password has to be entered below. The
    // installation key decides what the material tile opens.
    writeDeviceSettings(u"USERNAME=Admin\nINST_NASTROJE=MAIN\n"_s);
    PocketaShell shell(settingsFile(), prompt);
    TfrmMain window(shell, prompt, output);
    window.scanning().setFrameSource(&camera);
    window.show();
    window.loginPage()->ePASSWORD()->setText(u"Heslo4"_s);
    QTest::mouseClick(window.loginPage()->btnPrihlaseni(), Qt::LeftButton);
    // Checked right after the click: the typed login is finished when the click returns, unlike
    // the one by code.
    ASSERT_EQ(window.activePage(), window.menuPage());

    // MATERIÁL of the tool installation.
    QTest::mouseClick(window.menuPage()->tile(MenuLayout::Material), Qt::LeftButton);
    auto *harnik = window.harnikPage();
    ASSERT_EQ(window.activePage(), harnik);
    // The tool screen has several pages inside one window page, so activePage() alone does not
    // tell which of them is shown.
    EXPECT_TRUE(harnik->isMenuPage());
    QTest::mouseClick(harnik->btnPripojitNastroj(), Qt::LeftButton);
    ASSERT_FALSE(harnik->isMenuPage());

    QTest::mouseClick(harnik->btnScanNastrojPripoj(), Qt::LeftButton);
    ASSERT_EQ(window.activePage(), window.scannerPage());
    ASSERT_TRUE(holdToCamera(window, codeImage(ZXing::BarcodeFormat::QRCode, u"t1"_s)));
    // The scan returns to the page it was started from, and "t1" is entered in its stored
    // spelling.
    ASSERT_EQ(window.activePage(), harnik);
    EXPECT_EQ(harnik->eNastrojPripoj()->text(), u"T1"_s);
    // The code of a tool that is connected elsewhere says so.
    EXPECT_EQ(prompt.lastText(), u"Tento nástroj je již připojen ke stroji \"B1\""_s);

    harnik->eStrojPripoj()->setText(u"A1"_s);
    // Queued before the click, because the question is asked while the click is being handled. The
    // "OK" checked below is the text that follows it.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    QTest::mouseClick(harnik->btnPripojNastroj(), Qt::LeftButton);
    EXPECT_EQ(prompt.lastText(), u"OK"_s);
    EXPECT_TRUE(harnik->isMenuPage());
    // Read from the database itself: the screen's "OK" alone would not prove that T1 moved from B1
    // to A1.
    EXPECT_EQ(
        db().scalar(u"SELECT PripojenK FROM Stroje WHERE EvidCislo = ?"_s, {u"T1"_s}).toString(),
        u"A1"_s);

    // Back from the menu page: the app's menu.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(window.activePage(), window.menuPage());
}

// The reverse way: disconnecting changes two columns, the state and the machine the tool hangs on,
// and both are checked.
TEST_P(ScanningWindowTest, TheToolScreenDisconnectsAScannedTool)
{
    handheldtest::seedTools(db());
    writeDeviceSettings(u"USERNAME=Admin\nINST_NASTROJE=MAIN\n"_s);
    PocketaShell shell(settingsFile(), prompt);
    TfrmMain window(shell, prompt, output);
    window.scanning().setFrameSource(&camera);
    window.show();
    window.loginPage()->ePASSWORD()->setText(u"Heslo4"_s);
    QTest::mouseClick(window.loginPage()->btnPrihlaseni(), Qt::LeftButton);
    QTest::mouseClick(window.menuPage()->tile(MenuLayout::Material), Qt::LeftButton);
    auto *harnik = window.harnikPage();
    ASSERT_EQ(window.activePage(), harnik);
    QTest::mouseClick(harnik->btnOdpojitNastroj(), Qt::LeftButton);
    ASSERT_TRUE(harnik->isDisconnectPage());

    // T3 is in production on B1: the scan shows where, with the machine's name.
    QTest::mouseClick(harnik->btnScanNastrojOdpoj(), Qt::LeftButton);
    ASSERT_EQ(window.activePage(), window.scannerPage());
    ASSERT_TRUE(holdToCamera(window, codeImage(ZXing::BarcodeFormat::QRCode, u"t3"_s)));
    ASSERT_EQ(window.activePage(), harnik);
    // The scan must come back to the disconnect page and not to the tool screen's menu.
    ASSERT_TRUE(harnik->isDisconnectPage());
    EXPECT_EQ(harnik->eNastrojOdpoj()->text(), u"T3"_s);
    EXPECT_EQ(harnik->lPripojenKodpoj()->text(), u"B1"_s);
    EXPECT_EQ(harnik->lPripojenKnazev()->text(), u"Stroj B1"_s);

    // The confirmation is asked for inside the next click, so the answer has to be waiting.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    QTest::mouseClick(harnik->btnOdpojNastroj(), Qt::LeftButton);
    EXPECT_EQ(prompt.lastText(), u"OK"_s);
    EXPECT_TRUE(harnik->isMenuPage());
    EXPECT_EQ(db().scalar(u"SELECT Stav FROM Stroje WHERE EvidCislo = 'T3'"_s).toString(),
              u"Sklad"_s);
    // toString() gives an empty text for NULL as well, so the check accepts either way of storing
    // no machine.
    EXPECT_TRUE(
        db().scalar(u"SELECT PripojenK FROM Stroje WHERE EvidCislo = 'T3'"_s).toString().isEmpty());
}

// One list page serves three purposes in turn: tools to pick, machines to pick, and the plain
// machine list. The captions 3, 3 and 6 show that a filter set for a pick is changed for the next
// and gone afterwards.
TEST_P(ScanningWindowTest, TheToolFieldsPickToolsOrMachinesFromTheList)
{
    handheldtest::seedTools(db());
    writeDeviceSettings(u"USERNAME=Admin\nINST_NASTROJE=MAIN\n"_s);
    PocketaShell shell(settingsFile(), prompt);
    TfrmMain window(shell, prompt, output);
    // No frame source is set, as everything here is picked from the list and nothing is scanned.
    window.show();
    window.loginPage()->ePASSWORD()->setText(u"Heslo4"_s);
    QTest::mouseClick(window.loginPage()->btnPrihlaseni(), Qt::LeftButton);
    QTest::mouseClick(window.menuPage()->tile(MenuLayout::Material), Qt::LeftButton);
    auto *harnik = window.harnikPage();
    QTest::mouseClick(harnik->btnPripojitNastroj(), Qt::LeftButton);
    handheld::maintenance::MachineScreen &machines = *window.machineScreen();
    auto *list = machines.page();

    // The tool field lists the tools.
    QTest::mouseClick(harnik->eNastrojPripoj(), Qt::LeftButton);
    ASSERT_EQ(window.activePage(), list) << prompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(list->caption()->text(), u"NÁSTROJE [3]"_s);
    // Moves the list to the row that the button then takes, so a failed search must stop the test.
    ASSERT_TRUE(machines.NajdiStrojVSeznamu(u"T1"_s));
    // Cleared so that the warning checked after the pick can only come from the pick itself.
    prompt.clear();
    QTest::mouseClick(list->btnVyberStroj(), Qt::LeftButton);
    ASSERT_EQ(window.activePage(), harnik);
    EXPECT_FALSE(harnik->isMenuPage());
    EXPECT_EQ(harnik->eNastrojPripoj()->text(), u"T1"_s);
    // Picking a tool gives the same warning as scanning it.
    EXPECT_EQ(prompt.lastText(), u"Tento nástroj je již připojen ke stroji \"B1\""_s);

    // The machine field lists the machines in service.
    QTest::mouseClick(harnik->eStrojPripoj(), Qt::LeftButton);
    ASSERT_EQ(window.activePage(), list);
    EXPECT_EQ(list->caption()->text(), u"STROJE [3]"_s);
    // The search fails because T2 is not in this list, although the database has it: the filter
    // works on the rows and not just on the caption.
    EXPECT_FALSE(machines.NajdiStrojVSeznamu(u"T2"_s));
    ASSERT_TRUE(machines.NajdiStrojVSeznamu(u"A2"_s));
    QTest::mouseClick(list->btnVyberStroj(), Qt::LeftButton);
    ASSERT_EQ(window.activePage(), harnik);
    EXPECT_EQ(harnik->eStrojPripoj()->text(), u"A2"_s);

    // Back: the tool screen's menu page, then the app's menu; after the
    // picks the list holds every machine again.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(window.activePage(), harnik);
    EXPECT_TRUE(harnik->isMenuPage());
    QTest::keyClick(&window, Qt::Key_Escape);
    ASSERT_EQ(window.activePage(), window.menuPage());
    QTest::mouseClick(window.menuPage()->tile(MenuLayout::Stroje), Qt::LeftButton);
    ASSERT_EQ(window.activePage(), list);
    EXPECT_EQ(list->caption()->text(), u"STROJE [6]"_s);
}

// The code is taken apart into the three fields, and the connection test starts without a further
// click.
TEST_P(ScanningWindowTest, ASettingsCodeFillsTheAddressAndTestsIt)
{
    writeDeviceSettings();
    PocketaShell shell(settingsFile(), prompt);
    TfrmMain window(shell, prompt, output);
    window.scanning().setFrameSource(&camera);
    window.show();
    auto *param = window.paramPage();
    QTest::mouseClick(param->btnURIscan(), Qt::LeftButton);
    // Nothing listens on the loopback's port 2001: the test fails at once.
    ASSERT_TRUE(holdToCamera(
        window, codeImage(ZXing::BarcodeFormat::QRCode, u"http://127.0.0.1:2001/svc/DB2"_s)));
    ASSERT_EQ(window.activePage(), param);
    EXPECT_EQ(param->Edit_IP()->text(), u"127.0.0.1"_s);
    EXPECT_EQ(param->Edit_Name()->text(), u"svc"_s);
    EXPECT_EQ(param->Edit_DB()->text(), u"DB2"_s);
    // The button itself carries the outcome, and it is already there when the scanner page has
    // closed.
    EXPECT_EQ(param->btnTestSpojeni()->text(),
              u"Test spojení - spojení se serverem se nezdařilo!"_s);
}

TEST_P(ScanningWindowTest, BackFromTheScannerStopsTheCamera)
{
    writeDeviceSettings();
    PocketaShell shell(settingsFile(), prompt);
    TfrmMain window(shell, prompt, output);
    window.scanning().setFrameSource(&camera);
    window.show();
    QTest::mouseClick(window.paramPage()->btnURIscan(), Qt::LeftButton);
    ASSERT_EQ(window.activePage(), window.scannerPage());
    // Leaves the scanner without a code: the window returns to the page that opened it, and the
    // camera must not go on running behind it.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(camera.running);
    EXPECT_EQ(window.activePage(), window.paramPage());
}

// The size passes through two starts of the program: chosen by default, changed during a scan,
// written to the file, and given to the camera by a second shell and window built on the same
// file.
TEST_P(ScanningWindowTest, TheCameraResolutionIsChosenOnTheScannerScreenAndKept)
{
    writeDeviceSettings();
    // Out of order and with 640 x 480 twice. The list shows three entries, the largest first, and
    // keeps the faster of the two equal sizes, 30 frames over 15.
    camera.offered = {{1920, 1080, 30}, {640, 480, 15}, {1280, 720, 30}, {640, 480, 30}};
    camera.current = {1920, 1080};
    {
        // The inner block ends the first shell and window before the second pair is built, as when
        // the program is closed and started again.
        PocketaShell shell(settingsFile(), prompt);
        TfrmMain window(shell, prompt, output);
        window.scanning().setFrameSource(&camera);
        window.show();
        auto *scanner = window.scannerPage();
        QComboBox *list = scanner->pbRozliseni();
        ASSERT_EQ(list->count(), 3);
        EXPECT_EQ(list->itemText(0), u"1920 x 1080 x 30fps "_s);
        EXPECT_EQ(list->itemText(2), u"640 x 480 x 30fps "_s);
        // Nothing stored yet: the middle entry.
        EXPECT_EQ(list->currentIndex(), 1);
        // The default is applied and not merely shown: the camera had 1920 x 1080 before.
        EXPECT_EQ(camera.current, QSize(1280, 720));
        EXPECT_EQ(scanner->lCamResolution()->text(), u"Rozlišení snímače: 1280 x 720"_s);

        // Chosen while scanning: the view starts again with the new size.
        QTest::mouseClick(window.loginPage()->btnLoginQR(), Qt::LeftButton);
        ASSERT_EQ(window.activePage(), scanner);
        // Remembered so that the check below proves exactly one restart for one change of size.
        const int starts = camera.starts;
        list->setFocus();
        // One step down from the middle entry, index 1 to 2, which is 640 x 480.
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(camera.current, QSize(640, 480));
        EXPECT_EQ(camera.starts, starts + 1);
        EXPECT_TRUE(camera.running);
        EXPECT_EQ(window.activePage(), scanner);
        EXPECT_EQ(scanner->lCamResolution()->text(), u"Rozlišení snímače: 640 x 480"_s);
        // Stored at once, before any save.
        const auto stored = handheld::shell::PocketaSettings::read(settingsFile());
        // Read back from the file while the window is still open, so the value cannot come from a
        // save on closing.
        EXPECT_EQ(QSize(stored.camWidth, stored.camHeight), QSize(640, 480));
        QTest::keyClick(&window, Qt::Key_Escape);
    }

    // The next start gives the camera the stored size again.
    camera.current = {1920, 1080};
    // Counts from zero, so one application means that the stored size goes to the camera directly,
    // without the default being tried first.
    camera.applied = 0;
    PocketaShell shell(settingsFile(), prompt);
    TfrmMain window(shell, prompt, output);
    window.scanning().setFrameSource(&camera);
    // Known as soon as the frame source is set; this window is never shown.
    EXPECT_EQ(window.scannerPage()->pbRozliseni()->currentIndex(), 2);
    EXPECT_EQ(camera.current, QSize(640, 480));
    EXPECT_EQ(camera.applied, 1);
    EXPECT_EQ(window.scannerPage()->lCamResolution()->text(), u"Rozlišení snímače: 640 x 480"_s);
}

VELMARIS_INSTANTIATE_BACKENDS(ScanningWindowTest);

} // namespace
