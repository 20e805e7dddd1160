#pragma once

#include <QtGlobal>

namespace ui::kit {

// How a whole list row is drawn: its colours as layout files and the
// settings store them (red in the lowest byte, system colours in the high
// byte), bold and underlined.
struct RowLook
{
    qint64 background = 0;
    qint64 font = 0;
    bool bold = false;
    bool underline = false;

    bool operator==(const RowLook &) const = default;
};

} // namespace ui::kit
