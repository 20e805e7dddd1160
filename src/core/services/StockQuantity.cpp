#include "core/services/StockQuantity.h"

#include "core/services/Money.h"

namespace core::services {

using namespace Qt::StringLiterals;

double roundQuantity(double quantity)
{
    // Money rounds exactly this way, reading the double as the decimal it prints as.
    return Money::fromDouble(quantity).toDouble();
}

double stockAfterMovement(const QString &zn, double before, double quantity)
{
    if (zn == u"P"_s)
        return before + quantity;
    if (zn == u"V"_s || zn == u"M"_s)
        return before - quantity;
    return before;
}

} // namespace core::services
