#pragma once

#include <QFont>

namespace ui::overrides {

// Font style bits as stored: 1 bold, 2 italic, 4 underline, 8 strike-out.
namespace StoredFont {

int styleBits(const QFont &font);
void setStyleBits(QFont &font, int bits);

} // namespace StoredFont

} // namespace ui::overrides
