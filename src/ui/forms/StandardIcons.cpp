/*
 * Caches the style's standard icons by their enum value, for one style at a time.
 */
#include "ui/forms/StandardIcons.h"

#include <QApplication>
#include <QHash>
#include <QPointer>

namespace ui::forms {

QIcon standardIcon(QStyle::StandardPixmap pixmap)
{
    static QPointer<QStyle> madeBy;
    static QHash<int, QIcon> icons;
    QStyle *style = QApplication::style();
    // The QPointer becomes null when its style is deleted, so a new style at the same address is
    // not mistaken for the old one.
    if (madeBy != style) {
        // Another style draws other icons.
        icons.clear();
        madeBy = style;
    }
    auto found = icons.constFind(int(pixmap));
    if (found == icons.constEnd())
        found = icons.insert(int(pixmap), style->standardIcon(pixmap));
    return *found;
}

} // namespace ui::forms
