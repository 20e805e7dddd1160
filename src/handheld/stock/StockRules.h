#pragma once

#include "core/services/StockQuantity.h"

#include <QString>

namespace handheld::stock {

// The code of a list item "[code] text": the text between the leading "["
// and the first "]"; empty for any other text.
QString codeInBrackets(const QString &item);

using core::services::roundQuantity;

} // namespace handheld::stock
