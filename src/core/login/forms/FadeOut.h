#pragma once

class QWidget;

namespace core::login {

// Lets a window leave with a fade: a picture of it shrinks to its centre and
// fades away on its own while the program goes on, and is freed at the end.
// The window itself can close at once.
void fadeOut(QWidget &window, int durationMs);

} // namespace core::login
