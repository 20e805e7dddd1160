#pragma once

#include "core/services/Money.h"
#include "core/services/StockQuantity.h"

#include <QString>

namespace handheld::stock {

// The code of a list item "[code] text": the text between the leading "["
// and the first "]"; empty for any other text.
QString codeInBrackets(const QString &item);

using core::services::roundQuantity;

// The cumulated movements of a stock or catalogue row the average price is
// computed from.
struct StockTotals
{
    double pocStav = 0;
    core::services::Money pocStavKc;
    double prijem = 0;
    core::services::Money prijemKc;
    double vydej = 0;
    core::services::Money vydejKc;
};

// The average price: value over quantity of the opening stock (when there is
// one) plus receipts minus issues; 0 when no quantity is left.
core::services::Money averagePrice(const StockTotals &totals);

} // namespace handheld::stock
