#include "handheld/stock/StockRules.h"

using core::services::Money;

namespace handheld::stock {

QString codeInBrackets(const QString &item)
{
    if (!item.startsWith(u'['))
        return {};
    const qsizetype end = item.indexOf(u']');
    return end < 0 ? QString() : item.mid(1, end - 1);
}

Money averagePrice(const StockTotals &t)
{
    const bool withOpening = t.pocStav > 0;
    const double quantity = (withOpening ? t.pocStav : 0) + t.prijem - t.vydej;
    const Money value = (withOpening ? t.pocStavKc : Money()) + t.prijemKc - t.vydejKc;
    if (roundQuantity(quantity) <= 0)
        return {};
    return Money::fromDouble(value.toDouble() / quantity);
}

} // namespace handheld::stock
