#pragma once

namespace core {
struct AppContext;
} // namespace core
namespace shell {
class Shell;
}

namespace admin::users {

struct RegisteredClientsSource;

// The user administration's screens of the main menu: the users (TfrmUIS),
// the user picker, the logged users (TfrmPrihlaseniUIS), the machine rights (TfrmStrojeRights, argument: the user
// to open on), the saved-filter manager and the lists that hang on users
// (registerUserListScreens).
void registerUserScreens(shell::Shell &shell, core::AppContext &context,
                         const RegisteredClientsSource &registeredClients);

} // namespace admin::users
