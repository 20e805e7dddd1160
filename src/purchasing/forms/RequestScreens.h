#pragma once

#include "purchasing/orders/OrderContext.h"

#include <functional>
#include <optional>

namespace core {
class ScreenRegistry;
struct AppContext;
} // namespace core

namespace purchasing {

class TfrmObjednavky;

// What turning a request or an enquiry into an order needs of the order
// screens: a series taken, among those of the range when one is given
// (false: none, nothing to do), then the order form shown on it.
struct OrderEntry
{
    std::function<bool(std::optional<orders::OrderContext::OfferedRange>)> chooseSeries;
    std::function<TfrmObjednavky *()> showOrders;
};

// The requests "TfrmPozadavky", the register of request lines
// "TfrmEvidPozadR" and the enquiries "TfrmPoptavky".
void registerRequestScreens(core::ScreenRegistry &screens, core::AppContext &context,
                            OrderEntry orders);

} // namespace purchasing
