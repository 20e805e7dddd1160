#pragma once

#include <QIcon>
#include <QStyle>

namespace ui::forms {

// A standard icon of the application's style, made once per process: the
// style loads and decodes its pictures again on every call, and every
// navigator, dialog and tool bar of a register asks for its icons.
QIcon standardIcon(QStyle::StandardPixmap pixmap);

} // namespace ui::forms
