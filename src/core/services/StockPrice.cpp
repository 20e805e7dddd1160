/*
 * Opening stock of zero or less is left out together with its value.
 */
#include "core/services/StockPrice.h"

#include "core/services/StockQuantity.h"

namespace core::services {

Money averagePrice(const StockTotals &t)
{
    const bool withOpening = t.pocStav > 0;
    const double quantity = (withOpening ? t.pocStav : 0) + t.prijem - t.vydej;
    const Money value = (withOpening ? t.pocStavKc : Money()) + t.prijemKc - t.vydejKc;
    // Rounded first, so a floating-point remnant below 0.00005 counts as no stock.
    if (roundQuantity(quantity) <= 0)
        return {};
    return Money::fromDouble(value.toDouble() / quantity);
}

} // namespace core::services
