#pragma once

#include <QColor>
#include <QPalette>

namespace ui::forms {

// A colour of layout files and grid styles on this platform: red in the low
// byte; system colours (high byte 0xFF) map to the palette's roles.
QColor gridColour(qint64 value, const QPalette &palette);

} // namespace ui::forms
