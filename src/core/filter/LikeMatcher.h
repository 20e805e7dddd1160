#pragma once

#include <QString>

namespace core::filter {

// LIKE in memory: '%' any run, '_' one code point, '\' makes the next
// character literal; everything else compares code point by code point.
class LikeMatcher
{
public:
    static bool matches(const QString &text, const QString &pattern);
    // A pattern in which every character of `text` stands for itself.
    static QString escaped(const QString &text);
};

} // namespace core::filter
