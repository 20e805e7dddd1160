#pragma once

#include <QCoreApplication>

namespace core {
struct AppContext;
}
namespace core::login {
struct LoginSession;
}

namespace core::lifecycle {

class ShutDownWindow;
struct CurrentUser;

// The end of the program when the user closes the main window: whether the
// window may close, the logout time in the login record, and the release of
// the connection and the rights object.
class ShutDown
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    ShutDown(AppContext &context, ShutDownWindow &window, const CurrentUser &user);

    // The close query: refuses while a failure report is unsaved or when the
    // user does not confirm; otherwise closes the screens, records the logout
    // and allows the close. An error while preparing ends the program.
    bool FormCloseQuery();
    // At the window's destruction: an open transaction is rolled back, the
    // connection closed and the rights object freed.
    void FormDestroy(login::LoginSession &session);

private:
    AppContext &m_context;
    ShutDownWindow &m_window;
    const CurrentUser &m_user;
};

} // namespace core::lifecycle
