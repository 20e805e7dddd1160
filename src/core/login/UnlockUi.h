#pragma once

#include <QString>

namespace core::login {

class UnlockDialogLogic;

// The unlock dialog of a locked program; the desktop shows the login form in
// unlock mode, tests script it.
class UnlockUi
{
public:
    virtual ~UnlockUi() = default;

    // Shows the dialog with the logged user's name fixed; true when it closed
    // with OK. False also when it was cancelled or its close timer ran out
    // (the logic has then not refused anything).
    virtual bool showUnlockDialog(UnlockDialogLogic &logic, const QString &loggedUser) = 0;
    // Brings the open dialog to the front.
    virtual void raiseUnlockDialog() = 0;
};

} // namespace core::login
