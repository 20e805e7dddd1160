#pragma once

#include "core/data/FilterExpression.h"

#include <QStringList>

namespace shell {

// The filter of a list for a restricted user: the list's own compiled filter
// and each compiled rights condition, all required. The parts are combined as
// compiled conditions with their bound values, never as text, so nothing a
// caller writes can reach into the rights condition.
class RightsBoundFilter
{
public:
    // A compiler that compiles the list's text with base and adds each of the
    // required texts, compiled alone with base.
    static core::data::FilterCompiler compiler(core::data::FilterCompiler base,
                                               QStringList required);
    // A compiler whose filter lets no record through, whatever the text.
    static core::data::FilterCompiler nothing();
};

} // namespace shell
