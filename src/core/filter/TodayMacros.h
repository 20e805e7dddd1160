#pragma once

#include <QDate>
#include <QString>

namespace core::filter {

// Puts days into the "(Today)", "(Today-N)" and "(Today+N)" macros of a
// filter text, in any letter case, as each apply of a stored filter does. A
// "(Today" in another form turns every "Today" into the day. Throws
// FilterError when N is not a whole number.
class TodayMacros
{
public:
    static QString resolve(const QString &text, QDate today);
    // Whether a text holds the word "today" in any case (then a stored filter
    // needs resolving before it is applied).
    static bool contains(const QString &text);
};

} // namespace core::filter
