/*
 * Joins one scan session to the pages that ask for scans and to the targets that take the codes. A
 * request enters through scan(), which copies the current settings into the session, makes a
 * camera if one is needed and starts the session for a named target. The dispatcher hands a code
 * to the target registered under that name, and signals from the session then update the scanner
 * page and the navigation. The navigation state belongs to the shell and is shared with the main
 * form, so a change of screen here is followed by screenChanged. Tool connections, photos and the
 * camera resolution are handled here too.
 */
#include "handheld/shell/forms/ScanningWiring.h"

#include "handheld/remote/RemoteDatabase.h"
#include "handheld/remote/RemoteError.h"

#include "handheld/scanning/CameraFrameSource.h"
#include "handheld/scanning/ScanTargets.h"
#include "handheld/scanning/forms/FoundAnimation.h"
#include "handheld/scanning/forms/ScannerPage.h"
#include "handheld/shell/BackKey.h"
#include "handheld/shell/HandheldTexts.h"
#include "handheld/shell/IniSection.h"
#include "handheld/shell/PocketaShell.h"
#include "handheld/shell/ServiceAddress.h"
#include "handheld/maintenance/tools/ToolConnection.h"
#include "handheld/maintenance/tools/ToolDisconnect.h"
#include "handheld/shell/forms/HarnikPage.h"
#include "handheld/shell/forms/LoginPage.h"
#include "handheld/shell/forms/ParamPage.h"

#include "core/app/Prompt.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <stdexcept>

using namespace Qt::StringLiterals;
using handheld::scanning::ScanTargets::toolConnect;
using handheld::scanning::ScanTargets::toolMachine;

namespace handheld::shell {

namespace {

// Opens and reads the file again on each call. A key that is not in the section gives an empty
// string, and spaces around a value are dropped.
QString iniValue(const QString &file, const QString &key)
{
    IniSection ini(file, u"Main"_s);
    ini.read();
    return ini.text(key, {}).trimmed();
}

} // namespace

// Members are initialised in the order the header declares them, not in the order of this list.
// The clock must stay declared before the dispatcher, the dispatcher, frames and zbar before the
// session, and the lookup before the tool targets, because each of these is handed to the later
// one by its constructor. The login and address targets get this object through its private base
// interfaces, so a code they accept comes back to signIn() or enterServiceAddress().
ScanningWiring::ScanningWiring(PocketaShell &shell, core::Prompt &prompt, LoginPage &login,
                               ParamPage &param, scanning::ScannerPage &scanner, HarnikPage &harnik,
                               QObject *parent)
    : QObject(parent)
    , m_shell(shell)
    , m_prompt(prompt)
    , m_login(login)
    , m_param(param)
    , m_scannerPage(scanner)
    , m_harnik(harnik)
    , m_lookup(shell.database())
    , m_dispatcher(m_clock)
    , m_zbar(QCoreApplication::applicationDirPath())
    , m_session(m_dispatcher, m_frames, m_zbar, prompt)
    , m_loginTarget(*this)
    , m_addressTarget(*this, prompt)
    , m_toolTarget(scanning::ToolScanTarget::Step::ToolToConnect, m_lookup, harnik, prompt)
    , m_toolMachineTarget(scanning::ToolScanTarget::Step::MachineToConnect, m_lookup, harnik,
                          prompt)
    , m_toolOffTarget(scanning::ToolScanTarget::Step::ToolToDisconnect, m_lookup, harnik, prompt)
    , m_photos(m_monitor, m_cameraProgram)
{
    // The dispatcher gets plain pointers to members of this object. The name used here is the same
    // string that scan() receives, so a target missing from this list, or not registered by
    // another screen, cannot be reached by a scan.
    m_dispatcher.registerTarget(scanning::ScanTargets::login, &m_loginTarget);
    m_dispatcher.registerTarget(scanning::ScanTargets::settings, &m_addressTarget);
    m_dispatcher.registerTarget(toolConnect, &m_toolTarget);
    m_dispatcher.registerTarget(toolMachine, &m_toolMachineTarget);
    m_dispatcher.registerTarget(scanning::ScanTargets::toolDisconnect, &m_toolOffTarget);
    // Passed as a function, not as a value, so the photo handler gets the screen that is active
    // when it asks.
    m_photos.setActiveScreen([this] { return activeScreenName(); });
    // Read once, so a changed command in the file counts from the next time this object is built.
    m_cameraProgram.setCommand(iniValue(shell.settingsFile(), cameraCommandKey));

    connect(&m_session, &scanning::ScanSession::started, &m_scannerPage,
            &scanning::ScannerPage::cameraStarted);
    connect(&m_session, &scanning::ScanSession::stopped, &m_scannerPage,
            &scanning::ScannerPage::cameraStopped);
    connect(&m_session, &scanning::ScanSession::frameShown, &m_scannerPage,
            &scanning::ScannerPage::showFrame);
    connect(&m_session, &scanning::ScanSession::fpsChanged, &m_scannerPage,
            &scanning::ScannerPage::showFps);
    connect(&m_session, &scanning::ScanSession::logChanged, &m_scannerPage,
            &scanning::ScannerPage::showLog);
    connect(&m_session, &scanning::ScanSession::found, m_scannerPage.PlotGrid(),
            &scanning::FoundAnimation::play);
    connect(&m_session, &scanning::ScanSession::dispatched, this,
            [this](const QString &target, bool continuing) {
                m_scannerPage.btnZavriScanner()->setVisible(continuing);
                dispatched(target, continuing);
            });
    // The scanner screen is entered when the session reports its start, not when scan() is called,
    // so a scan that does not start leaves the user where they were. A restart on the scanner
    // screen, as after a change of resolution, passes the check and sends no second screenChanged.
    connect(&m_session, &scanning::ScanSession::started, this, [this] {
        if (m_shell.navigation().active != Screen::Scanner) {
            m_shell.navigation().visible.insert(Screen::Scanner);
            m_shell.navigation().active = Screen::Scanner;
            Q_EMIT screenChanged();
        }
    });
    connect(&m_scannerPage, &scanning::ScannerPage::resolutionChosen, this,
            &ScanningWiring::chooseResolution);
    // The way back is worked out from the dispatcher's target before the session is closed.
    // Clearing scanTarget also forgets what the form would scan again after a return from the
    // background. A target without a screen of its own leads to the menu.
    connect(&m_scannerPage, &scanning::ScannerPage::closeRequested, this, [this] {
        const Screen back = BackKey::scanReturn(m_dispatcher.target());
        m_scannerPage.btnZavriScanner()->hide();
        m_session.close();
        m_shell.navigation().scanTarget.clear();
        showScreen(back == Screen::None ? Screen::Menu : back);
    });
    connect(&m_monitor, &scanning::FolderMonitor::folderChanged, this,
            [this](const scanning::FolderItem &item) { m_photos.folderChanged(item); });

    // In the background the camera stops; back on the scanner screen it scans again.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                // Any state but active stops the camera, so losing the focus is enough. The form's
                // AppEvent() reacts to hidden and suspended alone. On the return isLive() keeps a
                // session that is still running from being started a second time.
                if (state != Qt::ApplicationActive)
                    m_session.stop();
                else if (m_shell.navigation().active == Screen::Scanner && !m_session.isLive())
                    m_session.scan(m_dispatcher.target());
            });
    connect(&m_harnik, &HarnikPage::scanRequested, this, &ScanningWiring::scan);
    connect(&m_harnik, &HarnikPage::connectPageRequested, this, &ScanningWiring::openConnectPage);
    connect(&m_harnik, &HarnikPage::connectRequested, this, &ScanningWiring::connectTool);
    connect(&m_harnik, &HarnikPage::disconnectPageRequested, this,
            &ScanningWiring::openDisconnectPage);
    connect(&m_harnik, &HarnikPage::disconnectRequested, this, &ScanningWiring::disconnectTool);
    connect(&m_harnik, &HarnikPage::attachedToChanged, this, &ScanningWiring::showAttachedName);
}

ScanningWiring::~ScanningWiring()
{
    // m_camera is declared after m_session and is therefore destroyed before it. Stopping here
    // ends the work on frames while the camera still exists.
    m_session.stop();
}

// The source is not owned here: the caller keeps it alive for as long as the session uses it.
// scan() does so by moving its camera into m_camera afterwards.
void ScanningWiring::setFrameSource(scanning::FrameSource *camera)
{
    m_session.setFrameSource(camera);
    m_frameSource = camera;
    prepareResolutions();
}

// Three cases. A stored size with both sides positive is applied as it is. A stored 0 x 0 means no
// choice yet, so the middle entry is taken and saved: with 5 entries index 2, with 4 entries also
// index 2. Otherwise, for instance with one side zero or an empty list, the camera keeps its own
// size and the label just shows it.
void ScanningWiring::prepareResolutions()
{
    m_resolutions.update(m_frameSource);
    const PocketaSettings &settings = m_shell.settings();
    const QSize stored(settings.camWidth, settings.camHeight);
    m_scannerPage.showResolutions(m_resolutions.labels(), m_resolutions.indexOf(stored));
    const int count = int(m_resolutions.settings().size());
    if (stored.width() > 0 && stored.height() > 0) {
        m_resolutions.applyStored(stored);
    } else if (stored.isNull() && count > 0) {
        m_scannerPage.pbRozliseni()->setCurrentIndex(count / 2);
        // chooseResolution() also saves the size and updates the label, so the rest of this method
        // is not needed after it.
        chooseResolution(count / 2);
        return;
    }
    showResolution();
}

// The session is stopped before the camera's size changes and started again afterwards, and then
// just on the scanner screen; elsewhere the new size waits for the next scan. An index of -1,
// which a combo box gives when nothing is selected, is ignored. If the entry yields no valid size,
// the stored width and height stay as they were.
void ScanningWiring::chooseResolution(int index)
{
    if (index < 0 || !m_frameSource)
        return;
    m_session.stop();
    const QSize size = m_resolutions.apply(index);
    if (size.isValid()) {
        PocketaSettings &settings = m_shell.settings();
        settings.camWidth = size.width();
        settings.camHeight = size.height();
        m_session.setCaptureSize(size);
    }
    showResolution();
    if (m_shell.navigation().active == Screen::Scanner)
        m_session.scan(m_dispatcher.target());
    m_shell.writeSettings();
}

void ScanningWiring::showResolution()
{
    // Shows what the camera reports, not what the settings hold, so the two can differ. Without a
    // camera or a valid size the label is emptied.
    const QSize size = m_frameSource ? m_frameSource->captureSize() : QSize();
    m_scannerPage.lCamResolution()->setText(
        size.isValid() ? HandheldTexts::text(HandheldTexts::RozliseniSnimace)
                             + u"%1 x %2"_s.arg(size.width()).arg(size.height())
                       : QString());
}

// Offers are kept in the order of the calls, which is also the order of the entries in the form's
// scan menu. Offering the same target twice on a screen would list it twice.
void ScanningWiring::offer(Screen screen, const Offer &offer)
{
    m_offers[screen].append(offer);
}

QList<ScanningWiring::Offer> ScanningWiring::readyOffers(Screen screen) const
{
    QList<Offer> ready;
    for (const Offer &offer : m_offers.value(screen)) {
        // An offer without a condition counts as ready. The conditions are asked anew on each
        // call, so the result follows what is on the screen at that moment.
        if (!offer.ready || offer.ready())
            ready << offer;
    }
    return ready;
}

// The offers of all screens are searched, not just those of the active one, because a page can
// also ask for a scan by its own button. A target offered with an unmet condition stops here
// without a message: the stock document's material scan ends here while no store is chosen.
// Targets that nobody offers, such as the login, pass.
void ScanningWiring::scan(const QString &target)
{
    for (const QList<Offer> &offers : std::as_const(m_offers)) {
        for (const Offer &offer : offers) {
            if (offer.target == target && offer.ready && !offer.ready())
                return;
        }
    }
    // The settings are copied in before each scan, so a change made on the settings screen needs
    // no further call to take effect.
    const PocketaSettings &settings = m_shell.settings();
    m_session.setScanner(settings.scannerIndex);
    m_session.setCamera(settings.cameraIndex);
    m_session.setCaptureSize({settings.camWidth, settings.camHeight});
    m_frames.setFormatChoice(settings.barcodeIndex);
    const auto &user = m_shell.user();
    m_dispatcher.setCompanyName(user ? user->param(u"Nazev"_s).toString() : QString());
    // With scanner index 1 no camera is made. Otherwise one is made when the session has no
    // source, or when the camera made here was for another index: m_cameraIndex 0 with a setting
    // of 1 replaces it. A source given from outside through setFrameSource() leaves m_camera null
    // and is kept whatever the index says.
    if (settings.scannerIndex != 1
        && (!m_session.hasFrameSource() || (m_camera && m_cameraIndex != settings.cameraIndex))) {
        auto camera = std::make_unique<scanning::CameraFrameSource>(settings.cameraIndex);
        // Checked on the local object before it is handed over, so a failure leaves the former
        // source, m_camera and scanTarget unchanged.
        if (!camera->hasCamera()) {
            m_prompt.message(tr("Kamera nenalezena."));
            return;
        }
        // The session must point to the new camera before the move, because the move destroys the
        // old one.
        setFrameSource(camera.get());
        m_camera = std::move(camera);
        m_cameraIndex = settings.cameraIndex;
    }
    // Remembered for the form, which scans for this target again when the app returns from the
    // background on the scanner screen.
    m_shell.navigation().scanTarget = target;
    m_scannerPage.btnZavriScanner()->hide();
    m_session.scan(target);
}

// An address field that still holds the unedited template counts as empty.
void ScanningWiring::scanLogin()
{
    const QString address = m_param.eURL()->toPlainText().trimmed();
    if (address.isEmpty() || address == ServiceAddress::addressTemplate) {
        m_prompt.message(HandheldTexts::text(HandheldTexts::ZadejteServer));
        return;
    }
    scan(scanning::ScanTargets::login);
}

// Stops the session and leaves the navigation alone; the callers in the form change the screen
// themselves.
void ScanningWiring::leaveScanner()
{
    m_session.stop();
}

void ScanningWiring::dispatched(const QString &target, bool continuing)
{
    // The outside program's path keeps the screen that asked; a counting
    // target runs the program again until it reads nothing.
    if (m_shell.navigation().active != Screen::Scanner) {
        // The zero timer puts the next run on the event loop, after this signal has returned. A
        // direct call would start a scan from inside the handling of the last one, one level
        // deeper for each code read.
        if (continuing)
            QTimer::singleShot(0, this, [this, target] { scan(target); });
        return;
    }
    const Screen screen = BackKey::scanReturn(target);
    m_shell.navigation().visible.remove(Screen::Scanner);
    showScreen(screen == Screen::None ? Screen::Menu : screen);
}

// The navigation must be complete before the signal goes out, because the form's showActive()
// reads it at once. The scanner is also taken out of the visible screens.
void ScanningWiring::showScreen(Screen screen)
{
    m_shell.navigation().visible.remove(Screen::Scanner);
    m_shell.navigation().visible.insert(screen);
    m_shell.navigation().active = screen;
    Q_EMIT screenChanged();
}

// The form's login reads the user name and password from these two fields, so they are filled
// before the signal. The shell is told first that this login comes from a code.
void ScanningWiring::signIn(const QString &user, const QString &password)
{
    m_login.eUSERNAME()->setText(user);
    m_login.ePASSWORD()->setText(password);
    m_shell.markCodeLogin();
    Q_EMIT signInRequested();
}

// All four fields are filled before the test button is looked at, so a connection test reads the
// complete address from the page.
void ScanningWiring::enterServiceAddress(const scanning::ServiceUriCode &uri)
{
    m_param.eURL()->setPlainText(uri.url);
    m_param.Edit_IP()->setText(uri.ip);
    m_param.Edit_Name()->setText(uri.name);
    m_param.Edit_DB()->setText(uri.database);
    // The settings screen is still behind the scanner: the button's own state counts.
    if (!m_param.btnTestSpojeni()->isHidden())
        Q_EMIT connectionTestRequested();
}

bool ScanningWiring::opensToolScreen() const
{
    return m_shell.toolTile();
}

// The page and the toolMenuPage flag have to agree, since the form's showActive() applies the flag
// again each time it runs. A page switched without its flag would jump back at the next refresh.
void ScanningWiring::openToolScreen()
{
    m_harnik.showMenuPage(true);
    m_shell.navigation().toolMenuPage = true;
    m_shell.show(Screen::Harnik);
    Q_EMIT screenChanged();
}

void ScanningWiring::openConnectPage()
{
    m_harnik.showMenuPage(false);
    m_shell.navigation().toolMenuPage = false;
}

// Nothing is done without a logged-in user, whose name is passed to the connection. The page
// returns to its menu when the connection succeeded; otherwise it stays, with the typed numbers
// left in the fields.
void ScanningWiring::connectTool()
{
    const auto &user = m_shell.user();
    if (!user)
        return;
    maintenance::ToolConnection connection(m_shell.database(), m_prompt, m_clock);
    if (connection.connect(m_harnik.eNastrojPripoj()->text().trimmed(),
                           m_harnik.eStrojPripoj()->text().trimmed(), user->loginName)) {
        m_harnik.showMenuPage(true);
        m_shell.navigation().toolMenuPage = true;
    }
}

// The flag is false here as on the connect page. showActive() tells the two apart by asking the
// page itself whether it is the disconnect page.
void ScanningWiring::openDisconnectPage()
{
    m_harnik.showDisconnectPage();
    m_shell.navigation().toolMenuPage = false;
}

void ScanningWiring::showAttachedName(const QString &pripojenK)
{
    // A machine the user's rights do not reach shows no name.
    try {
        const auto rows =
            m_shell.database().query(u"tblStrojeKod"_s, {{u"EvidCislo"_s, pripojenK}});
        // The first row counts only if its number equals the requested one exactly; a different
        // number or no row clears the name. When the query fails, the error is shown and the
        // former name stays.
        const bool same = rows.count() > 0 && rows.value(0, u"EvidCislo"_s).toString() == pripojenK;
        m_harnik.setAttachedName(same ? rows.value(0, u"Nazev"_s).toString() : QString());
    } catch (const remote::RemoteError &error) {
        m_prompt.error(error.text());
    }
}

// Turns the name of a target into the object that fills the matching field. A name other than the
// three tool targets is ignored.
void ScanningWiring::toolPicked(const QString &target, const QString &evidCislo)
{
    scanning::ToolScanTarget *field = target == toolConnect ? &m_toolTarget
        : target == toolMachine                             ? &m_toolMachineTarget
        : target == scanning::ScanTargets::toolDisconnect   ? &m_toolOffTarget
                                                            : nullptr;
    if (field)
        field->receive(evidCislo, {}, scanning::ScanTarget::Path::Camera);
}

// The counterpart of connectTool(). The machine's number is taken from a label here, not from a
// field the user types in.
void ScanningWiring::disconnectTool()
{
    const auto &user = m_shell.user();
    if (!user)
        return;
    maintenance::ToolDisconnect disconnect(m_shell.database(), m_prompt, m_clock);
    if (disconnect.disconnect(m_harnik.eNastrojOdpoj()->text().trimmed(),
                              m_harnik.lPripojenKodpoj()->text(), user->loginName)) {
        m_harnik.showMenuPage(true);
        m_shell.navigation().toolMenuPage = true;
    }
}

// A runtime_error raised while the folder watch or the program starts is turned into a message
// here, so it does not escape into the signal handling that called this slot.
void ScanningWiring::takePhoto()
{
    try {
        m_photos.startCamera(m_shell.settings().photoFolder);
    } catch (const std::runtime_error &error) {
        m_prompt.error(QString::fromStdString(error.what()));
    }
}

void ScanningWiring::photoButton(Screen screen) const
{
    // A screen without an entry gives an empty function, which is tested before the call.
    if (const auto photo = m_photoButtons.value(screen))
        photo();
}

// The photo handler is given these names through the function set in the constructor. A screen not
// listed gives an empty name, so a new screen with photos needs its own case.
QString ScanningWiring::activeScreenName() const
{
    switch (m_shell.navigation().active) {
    case Screen::NewHlas: return u"TabNewHlas"_s;
    case Screen::Oprava: return u"TabOprava"_s;
    case Screen::NevyrHlas: return u"TabNevyrHlas"_s;
    case Screen::Stroje: return u"TabStroje"_s;
    case Screen::Material: return u"TabMaterial"_s;
    default: return {};
    }
}

} // namespace handheld::shell
