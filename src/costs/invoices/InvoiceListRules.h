#pragma once

#include "core/services/Money.h"

#include <QString>

namespace costs::invoices {

// How an invoice's line stands in the list: still to break down (Param
// ColHlaNev), done (ColHlaVyr) or plain. The remainder counts to 2 decimals;
// an invoice marked "Z" is always done.
enum class InvoiceShade { Plain, Remaining, Done };

InvoiceShade shadeOf(core::services::Money amount, core::services::Money remaining,
                     const QString &mark);

} // namespace costs::invoices
