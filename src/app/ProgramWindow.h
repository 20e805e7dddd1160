#pragma once

#include "core/connection/ConnectionSettings.h"
#include "core/log/forms/TfrmVypis.h"
#include "core/login/ProgramLockMenu.h"
#include "core/login/StartupProgramLock.h"
#include "core/login/forms/DialogLoginUi.h"
#include "core/login/forms/DialogProgramUnlockUi.h"
#include "core/login/forms/DialogUnlockUi.h"
#include "core/session/MessagingSession.h"
#include "core/session/SessionGuard.h"
#include "core/session/TableChangeNotices.h"
#include "reporting/reports/FilterCaptions.h"
#include "reporting/reports/PrintState.h"
#include "shell/forms/MainWindowLifecycle.h"
#include "shell/forms/TfrmMain.h"
#include "ui/filters/FilterServices.h"

#include <memory>

namespace core {
struct AppContext;
}
namespace core::benchmark {
struct BenchmarkHooks;
}
namespace core::lifecycle {
class GuardedApplication;
}
namespace reporting {
class ReportingServices;
}

namespace app {

class CurrentDataLayer;
class LoginPhase;
struct ProgramServices;

// The desktop program's third phase: the main window with the services that
// live as long as it does (filters, listing, prints, program lock, messaging,
// session guard, the window's lifecycle) and every screen and command
// registered on it. From here on an error escaping an event handler goes to
// the window's error handler.
class ProgramWindow
{
public:
    ProgramWindow(core::lifecycle::GuardedApplication &app, core::AppContext &context,
                  LoginPhase &login, CurrentDataLayer &data);
    ProgramWindow(const ProgramWindow &) = delete;
    ProgramWindow &operator=(const ProgramWindow &) = delete;
    ~ProgramWindow();

    shell::TfrmMain &window() { return m_frmMain; }
    const QString &alias() const { return m_alias; }
    core::login::StartupProgramLock &programLock() { return m_programLock; }
    core::session::MessagingSession &messaging() { return *m_messaging; }
    core::session::SessionGuard &guard() { return m_guard; }
    shell::MainWindowLifecycle &lifecycle() { return m_lifecycle; }

    // The logged user's code on the print services.
    void setPrintUser(int kodUis);
    // Changes the logged user's password in its form.
    void changePassword();

private:
    void buildPrints();
    void showMessagingState();
    core::login::TRxnxLoginForm::Environment reloginEnvironment();
    core::benchmark::BenchmarkHooks benchmarkHooks();
    shell::MainWindowLifecycle::Services lifecycleServices();
    void packTables();
    void checkForUpdates();
    ProgramServices programServices();

    core::lifecycle::GuardedApplication &m_app;
    core::AppContext &m_context;
    LoginPhase &m_login;
    CurrentDataLayer &m_data;
    const core::connection::ConnectionSettings m_database;
    const QString m_alias;
    shell::TfrmMain m_frmMain;
    ui::filters::FilterServices m_filterServices;
    core::log::TfrmVypis m_frmVypis;
    // The main window's print state and list filter texts outlive the data
    // modules; the print services are made again with them.
    reporting::PrintState m_printState;
    reporting::FilterCaptions m_filterCaptions;
    std::unique_ptr<reporting::ReportingServices> m_prints;
    core::login::DialogProgramUnlockUi m_unlockUi;
    core::login::StartupProgramLock m_programLock;
    const std::unique_ptr<core::session::MessagingSession> m_messaging;
    core::session::SessionGuard m_guard;
    // The other workstations hear of what this one writes, and its registers
    // of what they write.
    core::session::TableChangeNotices m_tableChanges;
    // The restore check and log out and in again keep the database the
    // program runs on: their login form cannot switch it.
    core::login::DialogLoginUi m_reloginUi;
    core::login::DialogUnlockUi m_passwordLockUi;
    shell::MainWindowLifecycle m_lifecycle;
    core::login::ProgramLockMenu m_lockMenu;
};

} // namespace app
