#pragma once

#include <QString>
#include <QVariant>

namespace ui::kit {

// One column of a list screen: the field it shows, its Czech title (marked
// with QT_TRANSLATE_NOOP in the screen's context, translated when shown; none:
// the field's label), its width in characters (0: the field's own), the code
// list ("Table/Field") the filter bar offers values from, whether it is
// shown before the user's layout says otherwise, and the colour (a QColor) of
// its title's text when the screen marks a group of columns.
struct ListColumn
{
    QString field;
    const char *title = nullptr;
    int width = 0;
    QString valueSource = {};
    bool visible = true;
    QVariant titleColour = {};
};

} // namespace ui::kit
