/*
 * A scanned code is followed from its raw text to the screen that receives it. The first tests
 * need no database: they split text, cut label prefixes, parse the settings address, run a scanner
 * script and decode drawn images. ScanDispatchTest then joins the parts: FrameScanner decodes
 * camera frames, its signal hands the text to ScanDispatcher, and the dispatcher passes it to the
 * target chosen by setTarget(). Recording classes take the place of the screens and the browser,
 * so each test reads there what arrived. A camera code that was delivered uses up the chosen
 * target, so it has to be set again before the next one.
 */
#include "CodeImages.h"
#include "HandheldServiceFixture.h"

#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "core/services/DesktopOpener.h"
#include "core/services/DocumentStore.h"
#include "handheld/scanning/BarcodeDecoder.h"
#include "handheld/scanning/FrameScanner.h"
#include "handheld/scanning/LoginScanTarget.h"
#include "handheld/scanning/MachineScanTarget.h"
#include "handheld/scanning/ScanDispatcher.h"
#include "handheld/scanning/ScanLookup.h"
#include "handheld/scanning/ScanTargets.h"
#include "handheld/scanning/ScanText.h"
#include "handheld/scanning/ServiceAddressScanTarget.h"
#include "handheld/scanning/ZbarScanner.h"


#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace handheld::scanning;

namespace {

using handheldtest::codeImage;

TEST(ScanTextTest, TakesTheCodeApartAsReadersWriteIt)
{
    struct Case
    {
        QString text, firstLine, code, rest;
    };
    const QList<Case> cases{
        {u"A1"_s, u"A1"_s, u"A1"_s, {}},
        {u" A1\t\r\nhttps://x.cz"_s, u" A1\t"_s, u"A1"_s, u"\r\nhttps://x.cz"_s},
        {u"A1\n\rB"_s, u"A1"_s, u"A1"_s, u"\n\rB"_s},
        {u"A1\rB\nC"_s, u"A1"_s, u"A1"_s, u"\rB\nC"_s},
        {u"A1\nB\rC"_s, u"A1\nB"_s, u"A1\nB"_s, u"\rC"_s}, // CR is searched before LF
        {u"1\u00002345"_s, u"12345"_s, u"1\u00002345"_s, {}},
        {{}, {}, {}, {}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ScanText::firstLine(c.text), c.firstLine) << c.text.toStdString();
        const auto parts = ScanText::split(c.text);
        EXPECT_EQ(parts.code, c.code) << c.text.toStdString();
        EXPECT_EQ(parts.rest, c.rest) << c.text.toStdString();
    }
}

// "X_Y_1234" becomes "1234", cut at the last underscore and not the first. A code without an
// underscore passes unchanged. The company name is matched without regard to case or to what
// follows it, and an empty name leaves the rule off.
TEST(ScanTextTest, LabelRuleAppliesOnlyForTheOneCompany)
{
    struct Case
    {
        QString company, code, result;
    };
    const QList<Case> cases{
        {u"Brantovela a.s."_s, u"X_Y_1234"_s, u"1234"_s},
        {u"BRANTOVELA"_s, u"1234"_s, u"1234"_s},
        {u"Jiná firma"_s, u"X_Y_1234"_s, u"X_Y_1234"_s},
        {{}, u"X_1"_s, u"X_1"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ScanText::applyLabelRule(c.code, c.company), c.result) << c.company.toStdString();
}

TEST(ScanTextTest, SettingsCodeFillsServerServiceAndDatabase)
{
    struct Case
    {
        QString code;
        bool valid;
        QString ip, name, database;
    };
    const QList<Case> cases{
        {u"http://10.0.0.5:2001/nexusdb/PLANT"_s, true, u"10.0.0.5"_s, u"nexusdb"_s, u"PLANT"_s},
        {u" http://server:2001/svc/DB2 "_s, true, u"server"_s, u"svc"_s, u"DB2"_s},
        {u"http://10.0.0.5:2001"_s, true, u"10.0.0.5"_s, {}, {}},
        {u"http://10.0.0.5:2002/nexusdb/PLANT"_s, false, {}, {}, {}},
        {u"https://10.0.0.5:2001/nexusdb/PLANT"_s, false, {}, {}, {}},
        {{}, false, {}, {}, {}},
    };
    for (const Case &c : cases) {
        const auto uri = ServiceUriCode::parse(c.code);
        // An assertion, because the lines below read the value and must not run when a valid code
        // failed to parse.
        ASSERT_EQ(uri.has_value(), c.valid) << c.code.toStdString();
        if (!uri)
            continue;
        EXPECT_EQ(uri->ip, c.ip);
        EXPECT_EQ(uri->name, c.name);
        EXPECT_EQ(uri->database, c.database);
        EXPECT_EQ(uri->url, c.code.trimmed());
    }
}

class ZbarScannerTest : public ::testing::Test
{
protected:
    // A stand-in for the scanner program under "ZBar/bin/" printing output.
    void fakeProgram(const QByteArray &output)
    {
        // Can be called repeatedly in one test: mkpath() accepts an existing folder, and opening
        // for writing replaces the previous script.
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(u"ZBar/bin"_s));
        QFile file(m_dir.filePath(u"ZBar/bin/zbarcam"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The script fails unless its first argument is /dev/video0, so scan(0) has to pass that
        // device. The output is used as a printf format: "\\n" in a case becomes a line end, and a
        // percent sign would be taken as a directive.
        file.write("#!/bin/sh\n[ \"$1\" = /dev/video0 ] || exit 1\nprintf '" + output
                   + "'\nsleep 30\n");
        file.close();
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    }
    QTemporaryDir m_dir;
};

TEST_F(ZbarScannerTest, FirstOutputGivesTheCodeAndTheProgramIsEnded)
{
    struct Case
    {
        QByteArray output;
        QString code;
    };
    // A format name before the colon is removed, and a line without one is the code as it stands.
    // The library's complaint also contains a colon, yet it gives neither a code nor an error.
    const QList<Case> cases{
        {"QR-Code:12345\\n", u"12345"_s},
        {"12345\\n", u"12345"_s},
        {"libtbd: cannot open /dev/video0\\n", {}},
    };
    for (const Case &c : cases) {
        fakeProgram(c.output);
        // The script sleeps for 30 seconds, so the limit of 20 seconds below can only be met if
        // scan() ends the program itself.
        QElapsedTimer timer;
        timer.start();
        const auto result = ZbarScanner(m_dir.path()).scan(0);
        EXPECT_TRUE(result.error.isEmpty());
        EXPECT_EQ(result.code, c.code) << c.output.constData();
        // The program sleeps on after its output; it is not waited for.
        EXPECT_LT(timer.elapsed(), 20000);
    }
}

TEST_F(ZbarScannerTest, MissingProgramIsNamedInTheMessage)
{
    // fakeProgram() is not called, so the folder is empty and the path set next leads to no file.
    ZbarScanner scanner(m_dir.path());
    scanner.setProgram(m_dir.filePath(u"ZBar/bin/zbarcam"_s));
    const auto result = scanner.scan(0);
    EXPECT_TRUE(result.code.isEmpty());
    // The message carries the full path, which tells the user where the program is expected.
    EXPECT_EQ(result.error, u"Nenalezen soubor "_s + m_dir.filePath(u"ZBar/bin/zbarcam"_s));
}

// A chosen format excludes the others: a QR code read with choice 5 gives an empty text, not an
// error. Choices 18 and 19 behave like 0 and read either kind. The QR text comes back with its
// line break intact, which the machine target needs to find the link.
TEST(BarcodeDecoderTest, ReadsTheChosenFormatOnly)
{
    const QImage qr = codeImage(ZXing::BarcodeFormat::QRCode, u"A1\r\nhttps://example.com/a1"_s);
    const QImage code128 = codeImage(ZXing::BarcodeFormat::Code128, u"MAT-0042"_s, 400, 120);
    // A null image has to give an empty text, like an image without a code.
    const QImage none;
    struct Case
    {
        const char *what;
        int choice;
        const QImage &image;
        QString text;
    };
    const QList<Case> cases{
        {"QR as QR", 12, qr, u"A1\r\nhttps://example.com/a1"_s},
        {"Code128 as Code128", 5, code128, u"MAT-0042"_s},
        {"QR as Auto", 0, qr, u"A1\r\nhttps://example.com/a1"_s},
        {"Code128 with MSI, read as Auto", 18, code128, u"MAT-0042"_s},
        {"QR with PLESSEY, read as Auto", 19, qr, u"A1\r\nhttps://example.com/a1"_s},
        {"QR when Code128 is chosen", 5, qr, {}},
        {"Code128 when QR is chosen", 12, code128, {}},
        {"no image", 12, none, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(BarcodeDecoder(c.choice).decode(c.image), c.text) << c.what;
}

// The browser as the machine label's second line reaches it.
class RecordingOpener final : public core::services::DesktopOpener
{
public:
    // Nothing is recorded here, so a link sent this way instead of through openUrl() would leave
    // opened empty and fail its case.
    Result openFile(const QString &) override { return Result::NoAssociatedProgram; }
    bool openUrl(const QUrl &url) override
    {
        opened << url;
        return true;
    }
    QList<QUrl> opened;
};

class RecordingSelection final : public MachineSelection,
                                 public CredentialsEntry,
                                 public ServiceAddressEntry
{
public:
    explicit RecordingSelection(handheld::remote::RemoteDatabase &database)
        : m_database(database)
    {
    }
    void selectMachine(const QString &evidCislo) override { selected << evidCislo; }
    void signIn(const QString &user, const QString &password) override
    {
        // Really signs in on the server, so the login test also proves that user and password were
        // split correctly.
        refused = m_database.login(user, password, {}).refused;
        signedIn = user;
    }
    void enterServiceAddress(const ServiceUriCode &uri) override { address = uri; }

    QStringList selected;
    QString signedIn;
    // Starts as "none" so that a test can tell a login never tried from one accepted, which leaves
    // this text empty.
    QString refused = u"none"_s;
    std::optional<ServiceUriCode> address;

private:
    handheld::remote::RemoteDatabase &m_database;
};

class ScanDispatchTest : public handheldtest::HandheldServiceFixture
{
protected:
    void SetUp() override
    {
        HandheldServiceFixture::SetUp();
        // The base may have skipped the test, and then there is no server to log in to.
        if (IsSkipped())
            return;
        // Two clients are needed: this one is signed in and serves the lookups, while loginDevice
        // is only connected, so that the login code has something left to do.
        device = loggedIn(u"Admin"_s, u"Heslo4"_s);
        loginDevice = client();
        loginDevice->connectService();
        lookup = std::make_unique<ScanLookup>(*device);
        screens = std::make_unique<RecordingSelection>(*loginDevice);
        // Links go through the document store, which either calls the opener or tells the prompt
        // why the link was not opened.
        links = std::make_unique<core::services::DocumentStore>(QString(), opener, prompt);
        machines = std::make_unique<MachineScanTarget>(*lookup, *screens, *links, prompt);
        login = std::make_unique<LoginScanTarget>(*screens);
        address = std::make_unique<ServiceAddressScanTarget>(*screens, prompt);
        dispatcher.registerTarget(ScanTargets::machines, machines.get());
        dispatcher.registerTarget(ScanTargets::login, login.get());
        dispatcher.registerTarget(ScanTargets::settings, address.get());
        // The sound is only counted, which lets a test show that a code arrived silently.
        dispatcher.setSound([this] { ++sounds; });
        // Joins decoding to dispatching: what the scanner reads goes to whichever target is set at
        // that moment.
        QObject::connect(&scanner, &FrameScanner::decoded, &scanner,
                         [this](const QString &text) { dispatcher.dispatchCamera(text); });
        // Switched on last, when the targets and the connection are in place.
        scanner.setActive(true);
    }
    void TearDown() override
    {
        // Both clients go before the base fixture does. After a skipped SetUp() the pointers are
        // null and the resets do nothing.
        device.reset();
        loginDevice.reset();
        HandheldServiceFixture::TearDown();
    }
    // Four frames of the image from the camera: the fourth is decoded.
    void showToCamera(const QImage &image)
    {
        for (int i = 0; i < 4; ++i)
            scanner.frame(image);
        // Decoding may still be running after the last frame; without this wait the checks would
        // look at the screens too early.
        scanner.waitForDecoding();
    }

    core::FixedClock clock{QDateTime(QDate(2024, 3, 1), QTime(10, 15, 30))};
    core::ScriptedPrompt prompt;
    RecordingOpener opener;
    std::unique_ptr<handheld::remote::RemoteDatabase> device;
    std::unique_ptr<handheld::remote::RemoteDatabase> loginDevice;
    std::unique_ptr<ScanLookup> lookup;
    std::unique_ptr<RecordingSelection> screens;
    std::unique_ptr<core::services::DocumentStore> links;
    std::unique_ptr<MachineScanTarget> machines;
    std::unique_ptr<LoginScanTarget> login;
    std::unique_ptr<ServiceAddressScanTarget> address;
    // Declared after the clock because it is built from it, and members are initialised in order
    // of declaration.
    ScanDispatcher dispatcher{clock};
    FrameScanner scanner;
    int sounds = 0;
};

TEST_P(ScanDispatchTest, CameraCodesReachTheMachineScreen)
{
    struct Case
    {
        const char *what;
        QImage image;
        int choice;
        bool openLink;
        QStringList selected;
        QList<QUrl> opened;
        QString message;
        // False in every row, also where openLink was true: one long tap counts for one scan, and
        // the next code selects a machine again.
        bool flagAfter;
    };
    // The same two-line label gives different results by the flag alone: with it the link is
    // opened and no machine selected, without it A2 is selected and the link ignored. A link that
    // is not a web address reaches neither the browser nor the machine screen.
    const QList<Case> cases{
        {"QR, lower case",
         codeImage(ZXing::BarcodeFormat::QRCode, u"a1"_s),
         12,
         false,
         {u"A1"_s},
         {},
         {},
         false},
        {"Code128",
         codeImage(ZXing::BarcodeFormat::Code128, u"B1"_s, 300, 100),
         5,
         false,
         {u"B1"_s},
         {},
         {},
         false},
        {"unknown",
         codeImage(ZXing::BarcodeFormat::QRCode, u"x"_s),
         12,
         false,
         {},
         {},
         u"Stroj \"x\" nenalezen!"_s,
         false},
        {"web address with the long tap",
         codeImage(ZXing::BarcodeFormat::QRCode, u"A2\r\nhttps://example.com/a2"_s),
         12,
         true,
         {},
         {QUrl(u"https://example.com/a2"_s)},
         {},
         false},
        {"web address without it",
         codeImage(ZXing::BarcodeFormat::QRCode, u"A2\r\nhttps://example.com/a2"_s),
         12,
         false,
         {u"A2"_s},
         {},
         {},
         false},
        {"another scheme is only shown",
         codeImage(ZXing::BarcodeFormat::QRCode, u"A2\r\nfile:///bin/sh"_s),
         12,
         true,
         {},
         {},
         u"Odkaz nelze otevřít:\r\nfile:///bin/sh"_s,
         false},
    };
    for (const Case &c : cases) {
        screens->selected.clear();
        opener.opened.clear();
        prompt.clear();
        scanner.setFormatChoice(c.choice);
        machines->setOpenLink(c.openLink);
        // Needed in each pass, since the previous code has cleared the target; the last check of
        // the loop shows this even for an unknown machine.
        dispatcher.setTarget(ScanTargets::machines);
        showToCamera(c.image);
        EXPECT_EQ(screens->selected, c.selected) << c.what;
        EXPECT_EQ(opener.opened, c.opened) << c.what;
        // The prompt was cleared above, so an empty text here means that nothing was said in this
        // case.
        EXPECT_EQ(prompt.lastText(), c.message) << c.what;
        EXPECT_EQ(machines->openLink(), c.flagAfter) << c.what;
        EXPECT_TRUE(dispatcher.target().isEmpty()) << c.what;
    }
}

// The code is "Admin/Heslo4", split at the slash. The user may appear in the log, the password
// must be in neither the device's log nor the server's.
TEST_P(ScanDispatchTest, LoginCodeSignsInAndTheLogKeepsThePasswordOut)
{
    dispatcher.setTarget(ScanTargets::login);
    showToCamera(codeImage(ZXing::BarcodeFormat::QRCode, u"Admin/Heslo4"_s));
    EXPECT_EQ(screens->signedIn, u"Admin"_s);
    EXPECT_TRUE(screens->refused.isEmpty());
    // Asserted before first() is called, which must not be used on an empty list.
    ASSERT_EQ(dispatcher.log().size(), 1);
    EXPECT_TRUE(dispatcher.log().first().endsWith(u" Admin"_s));
    EXPECT_FALSE(dispatcher.log().first().contains(u"Heslo4"_s));
    EXPECT_FALSE(server->log().contains(u"Heslo4"_s));
}

TEST_P(ScanDispatchTest, SettingsCodeNeedsTheServicePort)
{
    dispatcher.setTarget(ScanTargets::settings);
    // Goes straight to the dispatcher, as reading the image adds nothing here. The address lacks
    // only the port, and the message quotes it in full.
    dispatcher.dispatchCamera(u"http://10.0.0.5/nexusdb/PLANT"_s);
    EXPECT_EQ(prompt.lastText(),
              u"QR kód neobsahuje platnou URI\r\n \"http://10.0.0.5/nexusdb/PLANT\""_s);
    EXPECT_FALSE(screens->address.has_value());

    // Chosen again because the code before has used the target up.
    dispatcher.setTarget(ScanTargets::settings);
    dispatcher.dispatchCamera(u"http://10.0.0.5:2001/nexusdb/PLANT"_s);
    ASSERT_TRUE(screens->address.has_value());
    EXPECT_EQ(screens->address->database, u"PLANT"_s);
}

TEST_P(ScanDispatchTest, LabelRuleAndUnofferedTargets)
{
    // For the one company the part after the last "_" is the machine.
    dispatcher.setCompanyName(u"Brantovela s.r.o."_s);
    dispatcher.setTarget(ScanTargets::machines);
    EXPECT_TRUE(dispatcher.dispatchCamera(u"HALA_2_b1"_s));
    // "HALA_2_b1" is first cut to "b1" and then looked up, which gives the stored spelling "B1".
    EXPECT_EQ(screens->selected, QStringList{u"B1"_s});

    // A target nobody offers keeps the camera running and is kept.
    dispatcher.setTarget(ScanTargets::repairMachine);
    EXPECT_FALSE(dispatcher.dispatchCamera(u"A1"_s));
    EXPECT_EQ(dispatcher.target(), ScanTargets::repairMachine);
    // Both codes are logged, also the one that found no target.
    EXPECT_EQ(dispatcher.log().size(), 2);

    // The outside program's code: no sound, no log, the target stays.
    const int soundsBefore = sounds;
    dispatcher.setTarget(ScanTargets::machines);
    EXPECT_TRUE(dispatcher.dispatchZbar(u"a2"_s));
    // The lookup works for this path as for the camera: "a2" arrives as "A2".
    EXPECT_EQ(screens->selected.last(), u"A2"_s);
    EXPECT_EQ(sounds, soundsBefore);
    EXPECT_EQ(dispatcher.target(), ScanTargets::machines);
}

VELMARIS_INSTANTIATE_BACKENDS(ScanDispatchTest);

} // namespace
