#pragma once

#include "core/services/Money.h"

namespace core::services {

// The cumulated movements of a stock or catalogue row the average price is
// computed from.
struct StockTotals
{
    double pocStav = 0;
    Money pocStavKc;
    double prijem = 0;
    Money prijemKc;
    double vydej = 0;
    Money vydejKc;
};

// The average price: value over quantity of the opening stock (when there is
// one) plus receipts minus issues; 0 when no quantity is left.
Money averagePrice(const StockTotals &totals);

} // namespace core::services
