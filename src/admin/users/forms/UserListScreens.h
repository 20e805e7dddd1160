#pragma once

#include "ui/forms/CodeListDialog.h"

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core

namespace admin::users {

// "Číselník - Skupiny uživatelů": the user groups the user form's "Skupina"
// picks from.
extern const ui::forms::CodeListDialog::Definition TfrmCisUisGroup;

// The lists that hang on user accounts: the user groups, the notification
// positions and groups, a user's departments (argument: the user's number)
// and operators (argument: the user's number for the administration; none
// for the logged-in user's password maintenance, which its caller opens only
// when he has operators: TfrmOperatori::hasOperators).
void registerUserListScreens(core::ScreenRegistry &screens, core::AppContext &context);

} // namespace admin::users
