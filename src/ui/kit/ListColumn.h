#pragma once

#include <QString>

namespace ui::kit {

// One column of a list screen: the field it shows, its Czech title (marked
// with QT_TRANSLATE_NOOP in the screen's context, translated when shown) and
// its width in characters (0: the field's own).
struct ListColumn
{
    QString field;
    const char *title = nullptr;
    int width = 0;
};

} // namespace ui::kit
