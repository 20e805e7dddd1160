/*
 * Turns a stored colour number into a QColor: 0xFF000005 takes the palette's Base, as does its
 * negative 32-bit form, while 0x00FF8000 gives red 0, green 128 and blue 255.
 */
#include "ui/forms/GridColours.h"

namespace ui::forms {

QColor gridColour(qint64 value, const QPalette &palette)
{
    if ((value & 0xFF000000) == 0xFF000000 || value < 0) {
        switch (value & 0xFF) {
        case 5: return palette.color(QPalette::Base);
        case 15: return palette.color(QPalette::Button);
        case 22: return palette.color(QPalette::Light);
        case 24: return palette.color(QPalette::ToolTipBase);
        default: return palette.color(QPalette::Window);
        }
    }
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

} // namespace ui::forms
