#pragma once

#include <QString>

namespace purchasing::orders {

// The order list's filter: the series filter of the opening (FiltrRadyObj)
// and the user's condition, both required. The user's text must be one
// complete group of its own: a bracket closed before it was opened (as in
// "a = 1) OR (b = 2") would end the series' group early and list other
// series' orders, so it is refused with the parser's own message.
struct SeriesListFilter
{
    // Throws core::filter::FilterError for brackets that do not pair.
    static QString joined(const QString &series, const QString &user);
};

} // namespace purchasing::orders
