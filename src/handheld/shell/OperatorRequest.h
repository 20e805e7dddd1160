#pragma once

#include <QString>

namespace handheld::shell {

// An operator's request for a setter's visit: the report type and text the
// tap on a machine reports (vOperatorTyp, vOperatorPopis), kept from the
// code-list row of the group "Operator" as "type;text".
struct OperatorRequest
{
    QString typ;
    QString popis;

    // The part before the first ";" is the type, the rest the text; without
    // a ";" the whole name is the text and there is no type.
    static OperatorRequest fromNazev(const QString &nazev);
};

} // namespace handheld::shell
