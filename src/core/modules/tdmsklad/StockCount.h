#pragma once

#include "core/services/Money.h"

#include <optional>

namespace core::modules::tdmsklad {

// What a count splits into against the book quantity: a shortage valued at
// the stock price, a surplus valued at the entered price, and the counted
// value. Absent values are emptied.
struct StockCount
{
    std::optional<double> manko;
    std::optional<services::Money> mankoKc;
    std::optional<double> prebytek;
    std::optional<services::Money> prebytekKc;
    services::Money invStavKc;

    static StockCount of(double ucStav, double invStav, services::Money invCena,
                         services::Money aktCenaNaSkladu);
};

} // namespace core::modules::tdmsklad
