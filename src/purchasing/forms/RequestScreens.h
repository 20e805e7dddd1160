#pragma once

#include <functional>

namespace core {
class ScreenRegistry;
struct AppContext;
} // namespace core

namespace purchasing {

class TfrmObjednavky;

// What turning a request into an order needs of the order screens: a series
// taken (false: none, nothing to do), then the order form shown on it.
struct OrderEntry
{
    std::function<bool()> chooseSeries;
    std::function<TfrmObjednavky *()> showOrders;
};

// The requests "TfrmPozadavky" and the register of request lines
// "TfrmEvidPozadR".
void registerRequestScreens(core::ScreenRegistry &screens, core::AppContext &context,
                            OrderEntry orders);

} // namespace purchasing
