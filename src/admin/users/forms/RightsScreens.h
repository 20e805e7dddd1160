#pragma once

namespace core {
struct AppContext;
} // namespace core
namespace shell {
class Shell;
}
namespace admin::users {

// The rights screens of the user administration: role rights (TfrmPrava),
// menu rights (TfrmMainMenu) and tab rights (TfrmZalozkyRights), each opened
// with the user code as argument, and the rights registers of the main menu.
void registerRightsScreens(shell::Shell &shell, core::AppContext &context);

} // namespace admin::users
