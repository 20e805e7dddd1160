/*
 * Converts typed amounts into the head's currency fields and remembers the positive ones; both
 * functions work only on their arguments and keep no state between calls.
 */
#include "stock/CurrencyCopy.h"

#include <cmath>

using core::services::Money;

namespace stock {

bool convertCurrency(double rate, bool toEuro, const CurrencyAmounts &typed, CurrencyFields &fields)
{
    // Written as a negation so that a NaN rate is refused too, as it fails every comparison.
    if (!(rate > 0))
        return false;
    const std::pair<double, Money *> parts[] = {
        {typed.invoice, &fields.opisCenaF},
        {typed.customs, &fields.cloNakl},
        {typed.other, &fields.ostNakl},
    };
    for (const auto &[amount, field] : parts) {
        // At a rate of 25, an amount of 100 becomes 4 in euros and 2500 in the other direction.
        if (toEuro)
            *field = Money::fromDouble(amount / rate);
        else if (amount > 0)
            *field = Money::fromDouble(amount * rate);
    }
    return true;
}

void rememberAmounts(const CurrencyAmounts &typed, CurrencyAmounts &remembered)
{
    const auto keep = [](double amount, double &into) {
        if (amount > 0)
            into = Money::fromDouble(amount).toDouble();
    };
    keep(typed.invoice, remembered.invoice);
    keep(typed.customs, remembered.customs);
    keep(typed.other, remembered.other);
}

} // namespace stock
