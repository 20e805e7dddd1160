/*
 * Compares a counted quantity with the book quantity and values the difference. With 10 in the
 * books at a price of 5, a count of 8 gives a shortage of 2 worth 10 and a counted value of 40; a
 * count of 12 entered at 6 gives a surplus worth 12 and a counted value of 62.
 */
#include "core/modules/tdmsklad/StockCount.h"

namespace core::modules::tdmsklad {

using services::Money;

StockCount StockCount::of(double ucStav, double invStav, Money invCena, Money aktCenaNaSkladu)
{
    StockCount count;
    const Money bookValue = Money::product(ucStav, aktCenaNaSkladu);
    if (invStav < ucStav) {
        count.manko = ucStav - invStav;
        count.mankoKc = Money::product(*count.manko, aktCenaNaSkladu);
        count.invStavKc = bookValue - *count.mankoKc;
    } else if (invStav > ucStav) {
        count.prebytek = invStav - ucStav;
        count.prebytekKc = Money::product(*count.prebytek, invCena);
        count.invStavKc = bookValue + *count.prebytekKc;
    } else {
        count.invStavKc = bookValue;
    }
    return count;
}

} // namespace core::modules::tdmsklad
