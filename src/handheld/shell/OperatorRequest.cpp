/*
 * Splits a code-list name at its first semicolon only: "A;B;C" gives type "A" and text "B;C".
 */
#include "handheld/shell/OperatorRequest.h"

namespace handheld::shell {

OperatorRequest OperatorRequest::fromNazev(const QString &nazev)
{
    const qsizetype separator = nazev.indexOf(u';');
    if (separator < 0)
        return {QString(), nazev};
    return {nazev.left(separator), nazev.mid(separator + 1)};
}

} // namespace handheld::shell
