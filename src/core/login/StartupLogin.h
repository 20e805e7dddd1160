#pragma once

#include "core/login/AutoLogin.h"
#include "core/login/PasswordHash.h"

#include <QString>

#include <functional>

class QSettings;

namespace core {
struct AppContext;
}

namespace core::login {

class DirectorySignOn;
class LoginUi;
class OsAccount;
struct LoginSession;
struct LoginSettings;

// The connection a login went over, for the rights object.
struct ConnectionIdentity
{
    QString aliasName;
    QString serverName;
    quint8 protocol = 2;
};

// The login of the program's start: the first administrator of a new
// database, the automatic login, else the login dialog; then the rights
// object, the user list and the login log line. A service entry removes the
// start-up lock of the database logged into.
class StartupLogin
{
public:
    struct Options
    {
        bool skipAutoLogin = false; // the user asked for the dialog
        QString commandLineName;    // the login name given on the command line
        const OsAccount *account = nullptr;
        DirectorySignOn *directory = nullptr;
        AutoLogin::AddLoggedUser addLoggedUser;
        // The connection as it stands after the dialog, whose database box may
        // have switched to another alias; unset keeps the one given.
        std::function<ConnectionIdentity()> currentConnection;
    };

    StartupLogin(AppContext &context, LoginSession &session, const PasswordHash &hasher,
                 ConnectionIdentity connection, LoginUi &ui, Options options);

    // True when a user is logged in and the rights object was built.
    bool run();

    // What follows every successful login of the main window's component.
    bool secffDataAfterLogin(const QString &loginName);

    // The built-in service user: the name proposed in an empty user box and
    // named by the service-right message.
    static QString serviceLoginName(const QSettings &registry);

private:
    std::optional<QString> dialogLogin(const LoginSettings &settings);

    AppContext &m_context;
    LoginSession &m_session;
    const PasswordHash &m_hasher;
    ConnectionIdentity m_connection;
    LoginUi &m_ui;
    Options m_options;
};

} // namespace core::login
