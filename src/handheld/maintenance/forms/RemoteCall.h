#pragma once

#include <functional>

class QLabel;

namespace core {
class Prompt;
}

namespace handheld::maintenance {

// Runs a remote read of a screen; its error is shown and false returned.
bool runRemote(core::Prompt &prompt, const std::function<void()> &call);
// WaitShow: the wait sign painted before the work that follows.
void showWait(QLabel &wait);

} // namespace handheld::maintenance
