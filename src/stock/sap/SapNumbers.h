#pragma once

#include "core/services/Money.h"

#include <QString>
#include <QVariant>

namespace stock::sap {

// Numbers as the ERP system and its exports write them: a number value, or
// text with a decimal comma or point, blanks or no-break spaces between the
// thousands and an optional "Kč". Empty text is 0; anything else throws
// std::runtime_error naming the text.
double sapQuantity(const QVariant &value);
core::services::Money sapMoney(const QVariant &value);

// The unit price of a quantity's value, to four decimals; quantity > 0.
core::services::Money sapPrice(const QVariant &value, double quantity);

} // namespace stock::sap
