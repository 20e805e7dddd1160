/*
 * Decides which materials are due for ordering and words the quantity, from the stock and two
 * limits. Both methods read an empty limit as 0, but shown also asks whether the minimum is empty,
 * so the two can differ: a stock of 0 with a minimum of 0 and no maximum is shown with an empty
 * text.
 */
#include "core/modules/tdmsklad/MaterialsToOrder.h"

#include <QLocale>

namespace core::modules::tdmsklad {

using namespace Qt::StringLiterals;

namespace {

QString number(double value)
{
    return QLocale().toString(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

bool MaterialsToOrder::shown(const Levels &levels)
{
    const double minimum = levels.minimum.toDouble();
    const double maximum = levels.maximum.toDouble();
    if (levels.stock < minimum)
        return true;
    if (levels.stock < maximum && levels.minimum.isNull())
        return true;
    return levels.stock == minimum && !levels.minimum.isNull() && minimum == 0;
}

QString MaterialsToOrder::toOrder(const Levels &levels)
{
    const double stock = levels.stock;
    const double minimum = levels.minimum.toDouble();
    const double maximum = levels.maximum.toDouble();
    if (stock < minimum && maximum == 0)
        return number(minimum - stock);
    if (stock < maximum && minimum == 0)
        return u"Max. "_s + number(maximum - stock);
    // Both limits are above the stock here: stock 3, minimum 5 and maximum 10 give "2 - 7".
    if (stock < minimum && stock < maximum)
        return number(minimum - stock) + u" - "_s + number(maximum - stock);
    return {};
}

} // namespace core::modules::tdmsklad
