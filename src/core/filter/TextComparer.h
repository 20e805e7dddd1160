#pragma once

#include "core/db/Collation.h"

#include <QString>

namespace core::filter {

// Compares text in memory exactly as the database does under a collation:
// the same ICU rules, code point order for the binary collation, and code
// point order between equal strings of a deterministic collation.
class TextComparer
{
public:
    // Negative, zero or positive.
    static int compare(const QString &a, const QString &b, db::Collation collation);
    // Code point order (UTF-8 byte order).
    static int compareCodePoints(const QString &a, const QString &b);
};

} // namespace core::filter
