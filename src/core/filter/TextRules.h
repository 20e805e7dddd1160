#pragma once

#include "core/db/Collation.h"
#include "core/filter/Ast.h"

#include <optional>

namespace core::filter {

// How a condition compares text, the same in memory and in SQL: under the
// collation of the text field it reads (case-sensitive ones made
// case-insensitive when the condition ignores case), and patterns on text
// folded as that collation equates letters.
class TextRules
{
public:
    static db::Collation collation(const Condition &condition);
    // The folding of a pattern match; none: code point by code point.
    static std::optional<db::TextFold> likeFold(const Condition &condition);
};

} // namespace core::filter
