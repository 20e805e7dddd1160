/*
 * Packs four font styles into one number and back; setting also clears, so 5 (1 + 4) turns bold
 * and underline on and the others off.
 */
#include "ui/overrides/StoredFont.h"

namespace ui::overrides::StoredFont {

int styleBits(const QFont &font)
{
    return (font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) | (font.underline() ? 4 : 0)
        | (font.strikeOut() ? 8 : 0);
}

void setStyleBits(QFont &font, int bits)
{
    font.setBold(bits & 1);
    font.setItalic(bits & 2);
    font.setUnderline(bits & 4);
    font.setStrikeOut(bits & 8);
}

} // namespace ui::overrides::StoredFont
