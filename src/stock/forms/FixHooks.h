#pragma once

#include "stock/forms/StockServices.h"

#include <functional>

class QWidget;

namespace core {
struct AppContext;
}

namespace stock {

// The parts of "Fixovat" the stock forms share with the running program: the
// guard against a fix on another workstation (with its waiting window over
// `owner`) and the messaging marker, which sets `markerSet` while it is on.
std::function<bool()> fixGuard(core::AppContext &context, const StockServices &services,
                               QWidget *owner);
std::function<void(bool on)> fixMarker(core::AppContext &context, const StockServices &services,
                                       bool &markerSet);

} // namespace stock
