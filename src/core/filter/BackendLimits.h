#pragma once

#include "core/filter/Ast.h"

namespace core::filter {

// What a checked condition must also meet so that SQLite, PostgreSQL and the
// evaluator in memory all run it alike: every comparison reads a field (two
// bound values leave PostgreSQL no type to compare by), a whole number stays
// inside its column's range, a case fold (Upper, Lower) meets a field only
// under the fold's own collation (PostgreSQL refuses two explicit
// collations), and no text holds a NUL character. Throws FilterError.
class BackendLimits
{
public:
    static void check(const Condition &condition);
};

} // namespace core::filter
