#pragma once

namespace core::login {

class ProgramUnlockLogic;

// The window of the lock's login; the desktop shows a dialog, tests script it.
class ProgramUnlockUi
{
public:
    virtual ~ProgramUnlockUi() = default;
    // Shows the login until the logic lets somebody in (true) or the login
    // fails or is cancelled (false).
    virtual bool showUnlockDialog(ProgramUnlockLogic &logic) = 0;
};

} // namespace core::login
