/*
 * Chooses an invoice's shade in the list from its mark, then its rounded remainder, then its
 * amount.
 */
#include "costs/invoices/InvoiceListRules.h"

#include <cstdlib>

namespace costs::invoices {

using namespace Qt::StringLiterals;

InvoiceShade shadeOf(core::services::Money amount, core::services::Money remaining,
                     const QString &mark)
{
    if (mark == u"Z"_s)
        return InvoiceShade::Done;
    // Whole hundredths, half away from zero: 0.004 is no remainder.
    constexpr qint64 hundredth = core::services::Money::unitsPerWhole / 100;
    const qint64 units = remaining.units();
    // 0.0049 gives 0 and 0.0050 gives 1; the absolute value makes an overcharged invoice count as
    // Remaining too.
    const qint64 cents = (std::llabs(units) + hundredth / 2) / hundredth;
    if (cents != 0)
        return InvoiceShade::Remaining;
    return amount.units() > 0 ? InvoiceShade::Done : InvoiceShade::Plain;
}

} // namespace costs::invoices
