#pragma once

#include <QString>

namespace core::filter {

// Puts the logged user's login name into the "CurrUis" macro of a rights
// filter, in any letter case, as a quoted text value with inner quotes
// doubled. Only the macro as a word of its own is replaced, never inside a
// quoted value or a bracketed name, so a login can only ever become one value
// of the filter.
class CurrentUserMacro
{
public:
    static QString resolve(const QString &text, const QString &login);
};

} // namespace core::filter
