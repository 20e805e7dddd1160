#pragma once

#include <QString>

namespace core::services {

// Stock quantities are kept to 4 decimals, ties to the even digit.
double roundQuantity(double quantity);

// The stock a movement leaves behind: a receipt ("P") adds the quantity, an
// issue ("V") and a transfer out ("M") take it away; any other sign moves
// nothing. Not rounded.
double stockAfterMovement(const QString &zn, double before, double quantity);

} // namespace core::services
