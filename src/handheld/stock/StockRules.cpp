/*
 * Cuts the code out of a bracketed list item.
 */
#include "handheld/stock/StockRules.h"

namespace handheld::stock {

QString codeInBrackets(const QString &item)
{
    if (!item.startsWith(u'['))
        return {};
    const qsizetype end = item.indexOf(u']');
    // For "[A1] x", end is 3 and mid(1, 2) gives "A1".
    return end < 0 ? QString() : item.mid(1, end - 1);
}

} // namespace handheld::stock
