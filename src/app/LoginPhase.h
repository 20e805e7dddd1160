#pragma once

#include "admin/directory/InstallationSettings.h"
#include "admin/directory/LoggedAccountTakeOver.h"
#include "app/DesktopProgram.h"
#include "core/connection/ConnectionSettings.h"
#include "core/login/LoginSession.h"
#include "core/login/OsAccount.h"
#include "core/login/PasswordHash.h"
#include "core/login/StartupLogin.h"
#include "core/login/forms/TRxnxLoginForm.h"
#include "core/startup/DatabaseConnector.h"
#include "core/startup/StartupSchema.h"
#include "core/startup/forms/DialogServerChooser.h"

#include <future>
#include <memory>
#include <optional>
#include <tuple>

namespace core {
struct AppContext;
}
namespace shell {
class TfrmSplash;
}

namespace app {

// The desktop program's first phase: connects to the database, prepares a new
// one, brings the login tables up to date and logs the user in. Keeps the
// session and what the later phases log in again with.
class LoginPhase
{
public:
    LoginPhase(core::AppContext &context, const ProgramOptions &options,
               std::unique_ptr<shell::TfrmSplash> &splash);
    LoginPhase(const LoginPhase &) = delete;
    LoginPhase &operator=(const LoginPhase &) = delete;

    // False when the start ended (its errors have been shown).
    bool run();

    // The login form's database box, close timer, language and Advent picture.
    core::login::TRxnxLoginForm::Environment
    loginEnvironment(const core::connection::ConnectionSettings &connection);
    // The stored connection, or the command line's.
    core::connection::ConnectionSettings currentConnection() const;
    // Closes the connection and connects again; false when that failed.
    bool reconnect();

    static core::login::ConnectionIdentity
    identity(const core::connection::ConnectionSettings &settings);

    core::login::LoginSession session;
    const core::login::PasswordHash hasher;
    const admin::directory::InstallationSettings installationSettings;
    // Takes an unknown operating-system account over at the automatic login;
    // the main window's first showing completes it from the template user.
    admin::directory::LoggedAccountTakeOver takeOver;

private:
    bool login();
    // The server's aliases for the login form's database box, listed on a
    // worker while the start checks the database (a connection of its own).
    void listAliasesAhead();

    // What the list depends on: protocol, server, port and the database
    // reached through.
    using AliasSource = std::tuple<quint8, QString, int, QString>;
    static AliasSource aliasSource(const core::connection::ConnectionSettings &connection);
    struct AliasesAhead
    {
        AliasSource of;
        std::future<QStringList> aliases;
    };

    core::AppContext &m_context;
    const ProgramOptions &m_options;
    std::unique_ptr<shell::TfrmSplash> &m_splash;
    core::startup::DialogServerChooser m_chooser;
    core::startup::DatabaseConnector m_connector;
    core::startup::StartupSchema m_schema;
    const core::login::SystemOsAccount m_osAccount;
    std::optional<AliasesAhead> m_aliasesAhead;
};

} // namespace app
