#pragma once

#include "handheld/scanning/FolderMonitor.h"
#include "handheld/scanning/FrameScanner.h"
#include "handheld/scanning/CameraApplication.h"
#include "handheld/scanning/CameraResolutions.h"
#include "handheld/scanning/LoginScanTarget.h"
#include "handheld/scanning/PhotoHandler.h"
#include "handheld/scanning/ScanDispatcher.h"
#include "handheld/scanning/ScanLookup.h"
#include "handheld/scanning/ScanSession.h"
#include "handheld/scanning/ServiceAddressScanTarget.h"
#include "handheld/scanning/ToolScanTarget.h"
#include "handheld/scanning/ZbarScanner.h"
#include "handheld/shell/NavigationState.h"

#include "core/app/Clock.h"

#include <QHash>
#include <QObject>

#include <memory>

namespace core {
class Prompt;
}
namespace core::services {
class DesktopOpener;
}

namespace handheld::scanning {
class FrameSource;
class ScannerPage;
} // namespace handheld::scanning

namespace handheld::shell {

class HarnikPage;
class LoginPage;
class ParamPage;
class PocketaShell;

// What the form holds for scanning, photos and the tool screen: the scan
// session with its targets, the photo folder's monitor and the camera
// program. The form shows the pages; this moves between them.
class ScanningWiring : public QObject,
                       private scanning::CredentialsEntry,
                       private scanning::ServiceAddressEntry
{
    Q_OBJECT

public:
    // The camera program's command in "Pocketa.ini"; none by default.
    static inline const QString cameraCommandKey = QStringLiteral("CAMERA_APP");

    ScanningWiring(PocketaShell &shell, core::Prompt &prompt, LoginPage &login, ParamPage &param,
                   scanning::ScannerPage &scanner, HarnikPage &harnik, QObject *parent = nullptr);
    ~ScanningWiring() override;

    scanning::ScanSession &session() { return m_session; }
    scanning::ScanDispatcher &dispatcher() { return m_dispatcher; }
    scanning::ScanLookup &lookup() { return m_lookup; }
    scanning::PhotoHandler &photos() { return m_photos; }
    // The camera; tests give one that shows images. A new camera's
    // resolutions fill the scanner screen's pop-up and the stored one applies.
    void setFrameSource(scanning::FrameSource *camera);
    const scanning::CameraResolutions &resolutions() const { return m_resolutions; }
    // pbRozliseniChange: the entry's resolution becomes the camera's and the
    // stored one; a live view starts again with it.
    void chooseResolution(int index);
    void setSound(std::function<void()> sound) { m_dispatcher.setSound(std::move(sound)); }

    // A scan a screen offers through the form's scan button: its label, the
    // target, and what the screen needs first (its store chosen, say).
    struct Offer
    {
        QString label;
        QString target;
        std::function<bool()> ready;
    };
    void offer(Screen screen, const Offer &offer);
    bool offersScans(Screen screen) const { return m_offers.contains(screen); }
    // The offers of the screen that it is ready for.
    QList<Offer> readyOffers(Screen screen) const;

    // Skenovat for a scan button's target; nothing while its screen is not
    // ready for it.
    void scan(const QString &target);
    // The login screen's scan button: only with a service address.
    void scanLogin();
    // The back key leaves the scanner: the camera stops.
    void leaveScanner();

    // MATERIÁL opens the tool screen in the tool installation.
    bool opensToolScreen() const;
    void openToolScreen();
    void openConnectPage();
    void connectTool();
    void openDisconnectPage();
    void disconnectTool();
    // The machine list's pick for a tool screen's field (its scan target):
    // the field filled as by a scan of the number, with its warnings.
    void toolPicked(const QString &target, const QString &evidCislo);

    // A photo button: watches the photo folder and opens the camera program.
    void takePhoto();
    // The form's photo button on a screen that takes photos.
    void offerPhoto(Screen screen, std::function<void()> photo)
    {
        m_photoButtons.insert(screen, std::move(photo));
    }
    bool offersPhoto(Screen screen) const { return m_photoButtons.contains(screen); }
    void photoButton(Screen screen) const;

Q_SIGNALS:
    // The navigation changed: the form shows the active screen.
    void screenChanged();
    // A login code filled the fields: the form signs in (TimerLogin).
    void signInRequested();
    void connectionTestRequested();

private:
    void signIn(const QString &user, const QString &password) override;
    void enterServiceAddress(const scanning::ServiceUriCode &uri) override;
    void dispatched(const QString &target, bool continuing);
    void showScreen(Screen screen);
    // lPripojenKChange.
    void showAttachedName(const QString &pripojenK);
    // The camera's resolution list and the stored or middle entry.
    void prepareResolutions();
    void showResolution();
    QString activeScreenName() const;

    PocketaShell &m_shell;
    core::Prompt &m_prompt;
    LoginPage &m_login;
    ParamPage &m_param;
    scanning::ScannerPage &m_scannerPage;
    HarnikPage &m_harnik;
    core::SystemClock m_clock;
    scanning::ScanLookup m_lookup;
    scanning::ScanDispatcher m_dispatcher;
    scanning::FrameScanner m_frames;
    scanning::ZbarScanner m_zbar;
    scanning::ScanSession m_session;
    std::unique_ptr<scanning::FrameSource> m_camera;
    scanning::FrameSource *m_frameSource = nullptr;
    scanning::CameraResolutions m_resolutions;
    int m_cameraIndex = 0; // the settings' camera m_camera was made for
    scanning::LoginScanTarget m_loginTarget;
    scanning::ServiceAddressScanTarget m_addressTarget;
    scanning::ToolScanTarget m_toolTarget;
    scanning::ToolScanTarget m_toolMachineTarget;
    scanning::ToolScanTarget m_toolOffTarget;
    scanning::FolderMonitor m_monitor;
    scanning::CameraApplication m_cameraProgram;
    scanning::PhotoHandler m_photos;
    QHash<Screen, QList<Offer>> m_offers;
    QHash<Screen, std::function<void()>> m_photoButtons;
};

} // namespace handheld::shell
