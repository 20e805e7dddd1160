/*
 * Puts a value into a column's footer template; without a template the value stands alone.
 */
#include "ui/grid/GridColumn.h"

namespace ui::grid {

QString GridColumn::footerDisplay(const QString &valueText) const
{
    if (footerText.isEmpty())
        return valueText;
    QString text = footerText;
    return text.replace(u'%', valueText);
}

} // namespace ui::grid
